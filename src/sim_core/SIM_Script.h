#pragma once
// The command-script interpreter: the glue between content and code. A script is a list of
// instructions "Name(arg,arg,...)" separated by ";", given inline or as the name of a ".txt" file
// in "data/simulation/scripts/" (then the user's "mods/scripts/"). Its commands apply effects to
// the player, call hooks, steer the activity choosers, play sounds and drive the tutorial.
#include <string>
#include <unordered_map>
#include <vector>

typedef void (*SIM_ScriptFunction)(int);

struct SIM_ScriptableFunction {
  std::string name;
  SIM_ScriptFunction function = nullptr;
};

class SIM_Script {
 public:
  static constexpr int MAX_ARGUMENTS = 5;
  // The tokenizer's limit: a longer script is refused.
  static constexpr size_t MAX_SCRIPT_LENGTH = 16384;

  // Runs a script now; `scale` weighs every ApplyEffect amount. An empty text does nothing.
  void RunScript(const std::string& text, float scale);
  void StoreScript(const std::string& text) { m_stored.push_back(text); }
  // Runs every stored script in order with scale 1.0 and leaves the list empty. Scripts stored
  // while they run wait for the next call.
  void RunStoredScripts();
  // A registered function takes precedence over the built-in commands of the same name.
  void AddScriptableFunction(SIM_ScriptFunction function, const std::string& name);
  // A script file is read the first time it runs and kept for the game; a new game or a load
  // forgets the kept files, so that it reads the data (and the mods) as they are then.
  void ForgetFiles();

  void ParseInstruction(std::string& instruction);
  void Execute();

  // Whether every number a script gives an effect is one play can take: an amount a finite number
  // from -SIM_Vede::kMostEffect to kMostEffect, a degrade one from 0 to 1 (1 lasts), each written as
  // a number or naming a tuning variable the game has. A reader of a mod's table asks this of the
  // script a row holds or names, so that a number no effect can take never reaches play. Each such
  // number gets one warning naming `origin` (the row's "file:line") and where the number lies: the
  // row's `column` for a script the field holds, the file's own line and column for a ".txt" name.
  // False when the row is to be skipped. A file that is not there passes: running it reports it.
  static bool CheckNumbers(const std::string& script, const std::string& origin, int column);

  float GetScale() const { return m_scale; }
  const std::string& GetInstructionName() const { return m_instructionName; }
  const std::string& GetArgument(int index) const;  // 0-based; "" outside the slots
  const std::vector<std::string>& GetStoredScripts() const { return m_stored; }

 private:
  // The script text of a ".txt" name and the path it was read from, or false after reporting the
  // missing file once.
  bool ReadScriptFile(const std::string& name, std::string& out, std::string& path);
  // The text of a ".txt" name's file as it lies there (the data's first, then the mods'), with
  // anything that is no character of the game's text blanked; false when there is no such file.
  static bool ReadScriptText(const std::string& name, std::string& text, std::string& path);
  // The lines of a script file joined as they run; `starts`, when given, gets where each line
  // begins in the joined text.
  static std::string JoinLines(const std::string& text, std::vector<size_t>* starts = nullptr);
  // The command's name and its arguments, the slots it leaves out empty; false when it gives more
  // than MAX_ARGUMENTS (the rest are dropped).
  static bool ReadInstruction(const std::string& instruction, std::string& name,
                              std::string (&arguments)[MAX_ARGUMENTS]);
  struct ScriptFile {
    std::string path;  // where it was read from
    std::vector<std::string> instructions;
  };
  // The kept file of that name, read now if it is not kept yet; nullptr (reported once) when
  // there is no such file or it is too long.
  const ScriptFile* FindScriptFile(const std::string& name);
  // Splits `script` at its ";" into `instructions`; false, reported once, when it is too long.
  // `text` is what was asked to run, for the report.
  static bool Split(const std::string& text, const std::string& script, std::vector<std::string>& instructions);
  float ReadAmount(const std::string& argument) const;  // "_KEY" is a tuning variable
  int ReadInt(int index) const;

  std::vector<SIM_ScriptableFunction> m_functions;
  std::unordered_map<std::string, ScriptFile> m_files;
  std::string m_instructionName;
  std::string m_arguments[MAX_ARGUMENTS];
  float m_scale = 1.0f;
  std::vector<std::string> m_stored;
  int m_depth = 0;  // scripts run from inside a command of another script
  std::string m_scriptName;  // the running script's file, or its first characters when inline
};

SIM_Script* SIM_GetScript();
