/*
 * Runs semicolon-separated command scripts given inline or as a ".txt" file, which is read once
 * and kept split into instructions in m_files. RunScript sets the effect weight and the name used
 * in reports, then hands each instruction to ParseInstruction. ParseInstruction reads the name and
 * up to five arguments into m_arguments for Execute, which looks first at registered functions,
 * then at the built-in commands. A run nested in another restores the outer weight and name when
 * it ends. CheckNumbers reads the same text without running it, checking each ApplyEffect amount
 * and degrade against fixed ranges or known tuning variables.
 */
#include "SIM_Script.h"

#include <algorithm>
#include <cstdio>

#include "CSV.h"
#include "GDebug.h"
#include "GUI_BaseElement.h"
#include "GUI_NamedObject.h"
#include "GUI_SocialActivityChooser.h"
#include "GUI_SoloActivityChooser.h"
#include "GUI_Sounds.h"
#include "GUI_TutHighlighter.h"
#include "GUI_Tutorial.h"
#include "GUI_TutorialWindow.h"
#include "GameText.h"
#include "MacFile.h"
#include "Paths.h"
#include "SIM_FunctionTable.h"
#include "SIM_GlobalVariable.h"
#include "SIM_SmallTalk.h"
#include "SIM_Vede.h"
#include "Singleton.h"
#include "StringUtils.h"
#include "Win32Types.h"

namespace {
const char* const kScriptFolder = "data/simulation/scripts/";

// Returns empty for all-whitespace text, so such a piece counts as no instruction.
std::string TrimStart(const std::string& text) {
  size_t start = text.find_first_not_of(" \t\r\n");
  return start == std::string::npos ? std::string() : text.substr(start);
}

// The numbers of an effect that play can take; a degrade of 1 lasts.
constexpr CSVNumberRule kEffectAmount =
    CSVNumberRule("ApplyEffect's amount", -(double)SIM_Vede::kMostEffect, (double)SIM_Vede::kMostEffect);
// Amount limits are symmetric around 0; the degrade runs from 0 to 1.
constexpr CSVNumberRule kEffectDegrade = CSVNumberRule("ApplyEffect's degrade", 0, 1);
}  // namespace

SIM_Script* SIM_GetScript() { return StaticInstance<SIM_Script>(); }

// An index outside 0..4 yields a reference to a static empty string rather than reading past the
// array.
const std::string& SIM_Script::GetArgument(int index) const {
  static const std::string none;
  return (index >= 0 && index < MAX_ARGUMENTS) ? m_arguments[index] : none;
}

// Appended, so when one name is registered twice the first registration wins in Execute.
void SIM_Script::AddScriptableFunction(SIM_ScriptFunction function, const std::string& name) {
  m_functions.push_back({name, function});
}

bool SIM_Script::ReadScriptText(const std::string& name, std::string& text, std::string& path) {
  // The data folder is tried first; only when it has no such file is the user's mods folder tried,
  // and path then names the mod copy. On failure path keeps the data folder's path, which the
  // missing-file report names.
  path = kScriptFolder + name;
  FILE* file = Mac_fopen(path.c_str(), "rt");
  if (!file) {
    std::string modPath = GetUserFolder() + "/mods/scripts/" + name;
    file = std::fopen(modPath.c_str(), "rt");
    if (file) path = modPath;
  }
  if (!file) return false;
  char buffer[4096];
  // Reads in 4096-byte chunks until fread returns 0, appending to whatever text already holds.
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
  std::fclose(file);
  // A mod's script names values the save keeps: they hold the game's characters only.
  BlankNonTextBytes(text, path);
  return true;
}

std::string SIM_Script::JoinLines(const std::string& text, std::vector<size_t>* starts) {
  // Lines are joined without a separator, so one instruction may run over several lines.
  std::string joined;
  // Using <= lets the piece after the last newline be visited: "a\nb" gives starts {0, 1} and
  // "ab", while "a\n" adds an empty last line starting at 1.
  for (size_t begin = 0; begin <= text.size();) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    if (starts) starts->push_back(joined.size());
    joined += TrimEnd(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return joined;
}

bool SIM_Script::ReadScriptFile(const std::string& name, std::string& out, std::string& path) {
  std::string text;
  if (!ReadScriptText(name, text, path)) {
    GErrorOnce("script:" + path, GFormat("Failed to find %s", path.c_str()).c_str(), __FILE__, __LINE__);
    return false;
  }
  out += JoinLines(text);
  return true;
}

// The instructions of a script, or false after reporting one that is too long.
bool SIM_Script::Split(const std::string& text, const std::string& script, std::vector<std::string>& instructions) {
  // The test is >=, so at most MAX_SCRIPT_LENGTH - 1 characters pass, the limit the report states.
  if (script.size() >= MAX_SCRIPT_LENGTH) {
    std::string what = text.size() > 60 ? text.substr(0, 60) + "..." : text;
    GErrorOnce("script too long:" + what,
               GFormat("Script of %zu characters refused (the limit is %zu): %s", script.size(),
                       MAX_SCRIPT_LENGTH - 1, what.c_str())
                   .c_str(),
               __FILE__, __LINE__);
    return false;
  }
  CSV csv;
  csv.SetPreserveQuotes(true);
  csv.Initialise(script.c_str(), ';');
  while (!csv.Finished()) {
    // Empty pieces are dropped: "A;;B;" yields just "A" and "B".
    std::string piece = TrimStart(csv.GetNextString());
    if (!piece.empty()) instructions.push_back(piece);
  }
  return true;
}

const SIM_Script::ScriptFile* SIM_Script::FindScriptFile(const std::string& name) {
  auto known = m_files.find(name);
  if (known != m_files.end()) return &known->second;
  ScriptFile file;
  std::string script;
  // A failed read or split is not kept, so a later run tries the file again; the reports stay
  // once-only by their keys.
  if (!ReadScriptFile(name, script, file.path) || !Split(name, script, file.instructions)) return nullptr;
  return &m_files.emplace(name, std::move(file)).first->second;
}

void SIM_Script::ForgetFiles() { m_files.clear(); }

void SIM_Script::RunScript(const std::string& text, float scale) {
  if (text.empty()) return;
  // Saved for finish. Example: an outer script at scale 0.5 runs a hook that runs another at 2;
  // m_depth is still 1 after the inner run, so m_scale returns to 0.5. At depth 0 it resets to 1.
  const float outerScale = m_scale;
  // A script started from inside a command (a hook that runs its own script) must not change the
  // weight of the instructions that follow in the outer script.
  auto finish = [&]() { m_scale = m_depth > 0 ? outerScale : 1.0f; };
  m_scale = scale;

  // A file's instructions are kept (a command may run another script meanwhile, which can add to
  // the kept files: the copy is the running script's own).
  std::vector<std::string> instructions;
  std::string scriptName;
  // Any text containing ".txt" anywhere is taken as a file name.
  if (text.find(".txt") != std::string::npos) {
    const ScriptFile* file = FindScriptFile(text);
    if (!file) {
      finish();
      return;
    }
    instructions = file->instructions;
    scriptName = file->path;
  } else {
    scriptName = "script \"" + (text.size() > 60 ? text.substr(0, 60) + "..." : text) + "\"";
    if (!Split(text, text, instructions)) {
      finish();
      return;
    }
  }

  // Whatever an instruction reports, however deep in the game, names the script and the
  // instruction; a script run from inside a command names the outer one too.
  const std::string outerName = m_scriptName;
  m_scriptName = scriptName;
  // Raised only around the loop, so finish, called after it is lowered again, sees whether this
  // run sits inside another.
  ++m_depth;
  for (size_t i = 0; i < instructions.size(); ++i) {
    // Instructions are numbered from 1 in reports.
    GDataPlace place(GFormat("%s, instruction %zu: %s", scriptName.c_str(), i + 1, TrimEnd(instructions[i]).c_str()));
    ParseInstruction(instructions[i]);
  }
  --m_depth;
  m_scriptName = outerName;
  finish();
}

void SIM_Script::RunStoredScripts() {
  std::vector<std::string> scripts;
  // The swap empties m_stored before any script runs, so scripts stored meanwhile go into the
  // fresh list.
  scripts.swap(m_stored);
  for (const std::string& script : scripts) RunScript(script, 1.0f);
}

bool SIM_Script::ReadInstruction(const std::string& instruction, std::string& name,
                                 std::string (&arguments)[MAX_ARGUMENTS]) {
  // Every instruction starts from empty slots: an argument it leaves out reads as empty (0), never
  // as what an earlier instruction gave.
  for (std::string& argument : arguments) argument.clear();
  // Without "(", the whole trimmed instruction is the name and every argument stays empty.
  size_t open = instruction.find('(');
  if (open == std::string::npos) {
    name = TrimEnd(instruction);
    return true;
  }
  name = TrimEnd(instruction.substr(0, open));
  std::string argumentText = instruction.substr(open + 1);
  // The last ")" ends the arguments. "ApplyEffect(Stress, 2, 0.5)" gives name "ApplyEffect" and
  // arguments "Stress", "2", "0.5", "", "".
  size_t close = argumentText.rfind(')');
  if (close != std::string::npos) argumentText.resize(close);

  CSV csv;
  csv.Initialise(argumentText.c_str(), ',');
  for (int slot = 0; !csv.Finished(); ++slot) {
    std::string argument = TrimStart(csv.GetNextString());
    // Reading stops at a sixth argument; the first five are already stored.
    if (slot == MAX_ARGUMENTS) return false;
    arguments[slot] = argument;
  }
  return true;
}

void SIM_Script::ParseInstruction(std::string& instruction) {
  instruction = TrimStart(instruction);
  GetDebug()->DebugOut(GFormat("ParseInstruction [%s]", instruction.c_str()).c_str());
  if (!ReadInstruction(instruction, m_instructionName, m_arguments)) {
    GWarnOnce("script arguments:" + m_scriptName + ":" + m_instructionName,
              GFormat("%s: more than %d arguments; the rest are ignored", m_instructionName.c_str(), MAX_ARGUMENTS)
                  .c_str(),
              __FILE__, __LINE__);
  }
  // Execute runs even after the too-many-arguments warning, using the first five.
  Execute();
}

bool SIM_Script::CheckNumbers(const std::string& script, const std::string& origin, int column) {
  std::string joined = script;
  std::string path;
  std::vector<size_t> starts;  // of the file's lines in `joined`
  // For a file, the joined text is built with line starts so a number's position maps back to the
  // file; a file that cannot be read passes.
  if (script.find(".txt") != std::string::npos) {
    std::string text;
    if (!ReadScriptText(script, text, path)) return true;
    joined = JoinLines(text, &starts);
    if (joined.size() >= MAX_SCRIPT_LENGTH) {
      GWarnRow(origin, GFormat("%s: a script of %zu characters (the limit is %zu); the row is skipped", path.c_str(),
                               joined.size(), MAX_SCRIPT_LENGTH - 1));
      return false;
    }
  }
  std::vector<std::string> instructions;
  if (!Split(script, joined, instructions)) return false;

  bool usable = true;
  size_t from = 0;
  for (const std::string& instruction : instructions) {
    // Searching from the end of the previous match maps repeated identical instructions to
    // successive places; when not found, the position stays at from.
    const size_t found = joined.find(instruction, from);
    const size_t at = found == std::string::npos ? from : found;
    from = at + instruction.size();
    std::string name;
    std::string arguments[MAX_ARGUMENTS];
    ReadInstruction(instruction, name, arguments);
    if (name != "ApplyEffect") continue;
    // Where each argument begins in the instruction, for a file's column.
    size_t cursor = std::min(instruction.find('('), instruction.size());
    // Slot 0 is the effect name and only moves the cursor past it; slot 1 is the amount and slot 2
    // the degrade.
    for (int slot = 0; slot < 3; ++slot) {
      const size_t begins = std::min(instruction.find(arguments[slot], cursor), instruction.size());
      cursor = begins + arguments[slot].size();
      if (slot == 0) continue;
      const CSVNumberRule& rule = slot == 1 ? kEffectAmount : kEffectDegrade;
      std::string where = column > 0 ? GFormat("column %d (%s)", column, rule.column) : rule.column;
      if (!starts.empty()) {
        const size_t offset = at + begins;
        const size_t line = (size_t)(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin());
        where = GFormat("%s:%zu, column %zu (%s)", path.c_str(), line, offset - starts[line - 1] + 1, rule.column);
      }
      const std::string& text = arguments[slot];
      // A name starting with "_" only has to be a tuning variable the game has; its value is not
      // range-checked here.
      if (!text.empty() && text[0] == '_') {
        if (SIM_GetGlobalVariables()->Has(text)) continue;
        GWarnRow(origin, GFormat("%s: \"%s\" is no tuning variable of the game; the row is skipped", where.c_str(),
                                 text.c_str()));
        usable = false;
        continue;
      }
      CSVNumberRule placed = rule;
      placed.column = where.c_str();
      double value = 0.0;
      // CheckNumber comes first so every bad number gets its warning even once the row is already
      // unusable.
      usable = CSV::CheckNumber(text, placed, origin, 0, value) && usable;
    }
  }
  return usable;
}

float SIM_Script::ReadAmount(const std::string& argument) const {
  // "_KEY" is read from the tuning variables; anything else is parsed as a float.
  if (!argument.empty() && argument[0] == '_') return SIM_GetGlobalVariables()->Get(argument);
  return CSV::ParseFloat(argument.c_str());
}

int SIM_Script::ReadInt(int index) const { return CSV::ParseInt(m_arguments[index].c_str()); }

void SIM_Script::Execute() {
  GetDebug()->DebugOut(GFormat("SimScript::Execute:FunctionName [%s]", m_instructionName.c_str()).c_str());

  // A registered function is called with 0 and reads its arguments through the accessors; an entry
  // with a null pointer still hides the built-in command of that name.
  for (const SIM_ScriptableFunction& registered : m_functions) {
    if (registered.name == m_instructionName) {
      if (registered.function) registered.function(0);
      return;
    }
  }

  const std::string& name = m_instructionName;
  const std::string* a = m_arguments;
  if (name == "ApplyEffect") {
    // Only the amount takes the script's scale: at scale 0.5, "ApplyEffect(Stress,4,0.9)" applies
    // 2 with degrade 0.9.
    float amount = ReadAmount(a[1]) * m_scale;
    float degrade = ReadAmount(a[2]);
    SIM_GetVede()->ApplyEffect(a[0], amount, degrade, a[3]);
  } else if (name == "Call") {
    SIM_GetFunctionTable()->Trigger(a[0]);
  } else if (name == "SelectSocial") {
    GUI_SocialActivityChooser::ScrollToActivity(a[0].c_str());
  } else if (name == "SelectSolo") {
    GUI_SoloActivityChooser::ScrollToActivity(a[0].c_str());
  } else if (name == "PlayGenderSound") {
    // Gender 0 takes the first file; any other value takes the second.
    const std::string& file = SIM_GetVede()->GetGender() == 0 ? a[0] : a[1];
    GUI_GetSounds()->PlaySound(("data/sounds/" + file).c_str(), false);
  } else if (name == "PlaySound") {
    GUI_GetSounds()->PlaySound(("data/sounds/" + a[0]).c_str(), false);
  } else if (name == "OverrideMusic") {
    GUI_GetSounds()->OverrideMusic(("data/sounds/" + a[0]).c_str(), ReadInt(1) != 0);
  } else if (name == "TutorialWindow") {
    GUI_TutorialWindow::Create(a[0], a[1], ReadInt(2) != 0, ReadInt(3), ReadInt(4));
  } else if (name == "Highlight") {
    GUI_TutHighlighter::SetHighlight(a[0].c_str());
  } else if (name == "HighlightRect") {
    RECT rect;
    // The four integers are left, top, right and bottom.
    SetRect(&rect, ReadInt(0), ReadInt(1), ReadInt(2), ReadInt(3));
    GUI_TutHighlighter::SetHighlight(rect);
  } else if (name == "AllowButton") {
    if (GUI_BaseElement* element = GUI_NamedObject::GetByName(a[0].c_str())) GUI_Tutorial::AddClickable(element);
  } else if (name == "CloseWindow") {
    // The named element is destroyed outright.
    if (GUI_BaseElement* element = GUI_NamedObject::GetByName(a[0].c_str())) delete element;
  } else if (name == "AddSmalltalk") {
    SIM_GetSmallTalk()->AddTempEvent(a[0], ReadInt(1));
  } else {
    // Once per name and script: the same typing error in another script is another place to fix.
    GWarnOnce("script function:" + m_scriptName + ":" + name,
              GFormat("Unknown scripted function \"%s\"", name.c_str()).c_str(), __FILE__, __LINE__);
  }
}
