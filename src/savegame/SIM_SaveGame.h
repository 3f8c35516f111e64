#pragma once
// The save file: one game as tagged text, one item a line, either a bare tag ("<health>",
// "</health>") or an element ("<cash>12.5</cash>"), in sections of a fixed order that the loader
// (SIM_LoadGame) reads front to back. SIM_SaveGame writes it from the live state of every
// subsystem and hands out the save identities (SLID) by which the file names persons.
//
// Values are escaped ("&" "<" ">" as "&amp;" "&lt;" "&gt;", every control byte by its number, a line
// feed as "&#10;"), other bytes pass unchanged (the game's text is single-byte); numbers are written
// without the locale, floats with the digits that read back the very same value. Every number keeps
// to the range the loader allows it (SIM_LoadGame's table of values): one the game holds outside it,
// or a float that is not finite, is written at the nearest end of the range, with one warning, so
// that the file is never one the game refuses.
//
// A save goes to a temporary file beside "<name>.xml" first (ReplaceFileWhole), every write checked,
// flushed and synced, and is then renamed over it: a kill or a full disk mid-save leaves the previous save whole.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "SIM_LoadGame.h"
#include "WholeFile.h"

class SIM_Attribute;
class SIM_Boredom;
class SIM_NamedValueList;
class SIM_NPC;
class SIM_Person;

class SIM_AchievementBase;

class SIM_SaveGame {
 public:
  // The loader takes the number after the first six characters as the major version and refuses
  // any other major version than its own.
  static constexpr const char* kVersion = "Vorla 2.0.0";
  static constexpr int kMajorVersion = 2;
  // The history of an attribute keeps its newest values up to this many.
  static constexpr int kHistoryValues = 60;

  // Saves the running game as "<name>.xml" in the save-games folder. False when the name is empty
  // or the file cannot be written: the previous save of that name is left as it was, the reason
  // goes to the debug log once and GetLastError says it.
  bool SaveGame(const char* name);
  // The same to any path (tests and benchmarks).
  bool SaveToPath(const std::string& path);
  // The whole file's text for the running game.
  std::string Compose();

  const std::string& GetLastError() const { return m_lastError; }
  const std::string& GetLastName() const { return m_lastName; }
  int GetSaveCount() const { return m_saves; }  // saves asked for, written or not

  // The named saves (SaveGame) of this run whose file could not be written, by name: how many times,
  // and the system's reason the last time. A save that works later leaves its record as it was: a
  // tool's run in which a save was lost has failed, however it went on (the player is told in the
  // game's own way).
  struct Failures {
    int count = 0;
    std::string reason;
  };
  const std::map<std::string, Failures>& GetFailures() const { return m_failures; }

  // The next save identity of a person: the counter's value, then the counter moves on.
  int CreateSLID() { return m_slidCounter++; }
  // The loader sets the counter from the saved "TopSLID"; a negative value keeps it.
  void SetSLID(int value);
  int GetSLIDCounter() const { return m_slidCounter; }

  // --- The save-games folder
  // "<folder>/<name>.xml".
  static std::string PathOf(const std::string& name);
  // The names of the "*.xml" files of the folder without the extension, sorted by name.
  static std::vector<std::string> ListSaves();
  static bool Exists(const std::string& name);
  // Removes "<name>.xml"; false (one line in the debug log) when there is no such save or it
  // cannot be removed.
  static bool DeleteSave(const std::string& name);

  // A test seam: every save fails once this many bytes are written (a full disk); -1 turns it off.
  static void FailWritesAfter(long bytes) { wholefile::FailWritesAfter(bytes); }

  // --- The text of one value
  static std::string Escape(const std::string& value);
  static std::string Unescape(const std::string& value);
  // Locale-free, the shortest text that reads back the same float.
  static std::string FormatFloat(float value);
  static std::string FormatInt(long long value);

  // --- Primitives: each appends one line to the file being composed, straight into its text (a
  // save writes some ten thousand values every night). Keys and group tags are string literals:
  // the rule of each pair is kept by their addresses.
  void SaveString(std::string_view text);
  void SaveKeyValue(const char* key, std::string_view value);
  void SaveKeyValue(const char* key, const char* value) { SaveKeyValue(key, std::string_view(value ? value : "")); }
  void SaveKeyValue(const char* key, int value);
  void SaveKeyValue(const char* key, float value);
  void SaveKeyValue(const char* key, bool value) { SaveKeyValue(key, value ? 1 : 0); }
  // Whole numbers joined by commas ("1,2,2007").
  void SaveInts(const char* key, std::initializer_list<long long> values);
  // A whole number and a value joined by a comma ("1,0.75").
  void SaveIntAndFloat(const char* key, long long whole, float value);
  // The values from `from` on, each followed by a comma.
  void SaveFloats(const char* key, const std::vector<float>& values, size_t from = 0);
  // A group `listTag` holding a group `itemTag` for each of `items` that `keep` lets through (every
  // one, without `keep`), its values written by `write`.
  template <class Items, class Keep, class Write>
  void SaveList(const char* listTag, const char* itemTag, const Items& items, Keep keep, Write write) {
    SaveGroup list(this, listTag);
    for (const auto& item : items) {
      if (!keep(item)) continue;
      SaveGroup group(this, itemTag);
      write(item);
    }
  }
  template <class Items, class Write>
  void SaveList(const char* listTag, const char* itemTag, const Items& items, Write write) {
    SaveList(listTag, itemTag, items, [](const auto&) { return true; }, write);
  }

  // --- The section writers, in file order. Each section has its reader of the same name in
  // SIM_LoadGame, in the same file of src/savegame/sections/; a subsystem still standing in writes
  // what it holds (an empty list, zeros).
  void SaveHeader();
  void SaveGameData();
  void SaveVede();
  void SaveAttribute(SIM_Attribute* attribute);
  void SaveIdentity(const SIM_Person* person);
  void SaveBoredom(SIM_Boredom* boredom);
  void SaveFinances();
  void SaveNPCS();
  void SaveNPC(SIM_NPC* npc);
  void SaveRelationships();
  void SaveJob();
  void SaveVorla();
  void SaveCommute();
  void SaveAssets();
  void SaveMagazines();
  void SaveCrime();
  void SaveDate();
  void SaveGlobals();
  void SaveHealth();
  void SaveRomance();
  void SaveStatistics();
  void SaveAlcohol();
  void SaveBooks();
  void SaveSpecialEvents();
  void SaveAchievements();
  void SaveAchievement(const char* tag, const SIM_AchievementBase* project);
  void SaveBowlingTeam();
  void SaveClasses();
  void SaveUnlocks();
  void SaveMisc();
  void SaveMovies();
  // After "misc", read only by a loader that knows it: the turn of the day.
  void SaveTurn();
  // After the turn, read only by a loader that knows it: the charity run's and dentist's dates.
  void SaveAppointments();

 private:
  // A bare opening tag on construction and its closing tag at the end of the scope.
  class SaveGroup {
   public:
    SaveGroup(SIM_SaveGame* save, const char* tag) : m_save(save), m_tag(tag) { m_save->OpenGroup(tag); }
    ~SaveGroup() { m_save->CloseGroup(m_tag); }
    SaveGroup(const SaveGroup&) = delete;
    SaveGroup& operator=(const SaveGroup&) = delete;

   private:
    SIM_SaveGame* m_save;
    const char* m_tag;
  };

  // "<tag>" or "</tag>" as a line; the group is the one the next elements stand in.
  void OpenGroup(const char* tag);
  void CloseGroup(const char* tag);
  // The rule of the element `key` in the group open now (null: text), looked up once for each
  // pair of names.
  const SIM_LoadGame::ValueRule* RuleOf(const char* key);
  // The number as the file may hold it: `item` of the element `key` under its rule, inside the rule's
  // range; without a rule, a float only made finite.
  double Kept(const char* key, const SIM_LoadGame::ValueRule* rule, size_t item, double value);
  float KeptFloat(const char* key, const SIM_LoadGame::ValueRule* rule, size_t item, float value);
  long long KeptInt(const char* key, const SIM_LoadGame::ValueRule* rule, size_t item, long long value);
  // A value written as text for an element that holds numbers, made to keep to its rule.
  std::string KeptText(const char* key, const SIM_LoadGame::ValueRule& rule, std::string_view value);
  // The start and the end of an element's line; the value goes between them.
  void OpenElement(const char* key);
  void CloseElement(const char* key);
  // The list as a group of "skill" items (the player's skills, a person's own values).
  static void SaveNamedValues(SIM_SaveGame* save, const char* listTag, SIM_NamedValueList& list);

  bool WriteFile(const std::string& path, const std::string& text);
  void Fail(const std::string& why);
  // Composes the running game's file in m_text.
  void ComposeText();

  // The file being composed. It keeps its room from one save to the next: a night's file is
  // about the size of the last one.
  std::string m_text;
  // The groups open while composing, innermost last.
  std::vector<const char*> m_groups;
  struct RuleSlot {
    const char* group = nullptr;
    const char* key = nullptr;
    const SIM_LoadGame::ValueRule* rule = nullptr;
  };
  std::vector<RuleSlot> m_ruleSlots;
  std::string m_lastName;
  std::string m_lastError;
  std::string m_lastReason;  // the system's part of the last error of a write
  std::map<std::string, Failures> m_failures;
  int m_saves = 0;
  int m_slidCounter = 0;
};

SIM_SaveGame* SIM_GetSaveGame();
