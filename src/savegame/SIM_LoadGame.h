#pragma once
// Reading a save file (SIM_SaveGame.h) back into the game. The whole file is read and checked
// before anything of the running game is touched: every line a bare tag or an element, every
// group closed, the mandatory sections present and in order, "misc" holding "TopSLID" and
// "TurnCount", and the header's major version the game's own. A file that fails is refused with
// one line in the debug log naming the save and the reason, and the game goes on as it was.
//
// Every value is checked then too, as what its element holds: a number is the whole text, finite
// and within the range the game gives that value (with room for older saves), a flag 0 or 1, an id
// a whole number not below 0, a list its numbers between commas; no value holds a raw control byte
// (they come escaped). A bit flipped, a run of zeros or an edit in a file whose tags still line up is
// refused so, with the line, before a value of it could reach the game. The writer keeps to the
// same table (SIM_SaveGame), so a file the game writes is one it reads.
//
// A file that passes replaces the running game: the simulation's content is reset (the reset of a
// new game, SIM_SIM::ResetGame, less what the file gives), each section's reader rebuilds its
// subsystem in file order, and the game opens in the turn it was saved in.
// Within a section the reader is forgiving, as old saves need: a missing element reads as 0 or
// empty, a missing optional section keeps what the reset gave, and a group naming something the
// game no longer has (an asset, a job, a layer, a type...) is skipped with one warning.
#include <string>
#include <vector>

class SIM_AchievementBase;
class SIM_Attribute;
class SIM_Boredom;
class SIM_NamedValueList;
class SIM_Person;
class SIM_SocialiseType;
class SIM_TimeChunkType;

class SIM_LoadGame {
 public:
  enum FAILURE {
    LOAD_OK = 0,
    LOAD_BAD_NAME = 1,    // no name given
    LOAD_MISSING = 2,     // no such save
    LOAD_UNREADABLE = 3,  // the file is there but cannot be read
    LOAD_DAMAGED = 4,     // cut short or not a save of this game
    LOAD_VERSION = 5,     // made by another major version of the game
  };

  // What an element's value must be, by its tag and the group it stands in.
  enum VALUE {
    TEXT = 0,    // anything printable
    INT,         // a whole number
    ID,          // a whole number, 0 or more
    ID_OR_NONE,  // the same, or -1 for none
    FLOAT,       // a finite number
    BOOL,        // 0 or 1
    INTS,        // whole numbers between commas
    IDS,         // ids between commas
    FLOATS,      // finite numbers between commas
  };

  // The numbers a value may hold.
  struct Range {
    double low;
    double high;
  };
  // What an element holds, by the group it stands in and its tag: the type, the number of items a
  // list must have (0: any, an empty list too) and the range of its numbers (for a list of fixed
  // length, one range per item; otherwise the first serves every item).
  struct ValueRule {
    const char* group;
    const char* key;
    VALUE type;
    size_t items;
    Range range[3];
    const Range& RangeOf(size_t item) const { return items > 1 && item < 3 ? range[item] : range[0]; }
  };
  // The rule of an element, or null for text.
  static const ValueRule* FindValueRule(const char* group, const char* key);
  // Whether the value is what the rule asks; `why` says what is wrong.
  static bool CheckRule(const ValueRule& rule, const std::string& value, std::string* why);
  // A file longer than this is not one of ours: refused before it is read.
  static constexpr long long kMaxSaveBytes = 64ll * 1024 * 1024;

  // One line of the file.
  struct Line {
    enum KIND { OPEN = 0, CLOSE = 1, ELEMENT = 2 };
    KIND kind = OPEN;
    std::string tag;
    std::string value;   // unescaped, exactly as saved
    int number = 0;      // from 1
    VALUE type = TEXT;   // what the value was checked to be (elements)
  };

  // Loads "<name>.xml" of the save-games folder. False when refused: the running game is as it
  // was, and GetFailure / GetFailureText say why.
  bool LoadGame(const char* name);
  // The same from any path; `name` becomes the current game's name.
  bool LoadFromPath(const std::string& path, const std::string& name);
  // The same from the file's text; `origin` names it in reports.
  bool LoadFromText(const std::string& text, const std::string& name, const std::string& origin);

  // Splits and checks a file's text; LOAD_OK or LOAD_DAMAGED / LOAD_VERSION with the reason.
  static FAILURE Parse(const std::string& text, std::vector<Line>* lines, std::string* why);
  // The reason in plain words, for the debug log.
  static const char* FailureName(FAILURE failure);

  FAILURE GetFailure() const { return m_failure; }
  const std::string& GetFailureText() const { return m_failureText; }
  // The turn mode the last load restored; -1 when its file had none (a day-ended start).
  int GetLoadedTurnMode() const { return m_turnMode; }

  // --- Reading, each at the current line: nothing is ever searched for
  // The bare tag is next: consumed, true; otherwise nothing moves.
  bool Seek(const char* tag);
  bool CheckNextTag(const char* tag) const;
  // The element's value when it is next (consumed), else "" and nothing moves.
  std::string LoadVar(const char* key);
  void LoadInt(int* value, const char* key);
  void LoadFloat(float* value, const char* key);
  void LoadBool(bool* value, const char* key);
  void LoadString(std::string* value, const char* key);
  // Reads each `tag` group that comes next, in turn: `read(line)` takes the group's values and acts
  // on them (`line`, where the group opens, is for its warnings), and the group's closing tag is
  // passed after it.
  template <class Read>
  void ForEachGroup(const char* tag, Read read) {
    const std::string closing = std::string("/") + tag;
    while (CheckNextTag(tag)) {
      const int line = CurrentLine();
      Seek(tag);
      read(line);
      Seek(closing.c_str());
    }
  }
  // Skips a group whose opening tag is next, whatever it holds.
  void SkipGroup();
  // One past the closing tag of the group that opens at `first` (the end when it never closes).
  static size_t GroupEnd(const std::vector<Line>& lines, size_t first);
  // One warning naming the file, the line and the name, and the group is skipped by the caller.
  void Warn(const std::string& what, const std::string& name, int line) const;
  int CurrentLine() const;

  // Numbers as the file writes them, the whole text and nothing else: false (and the value
  // untouched) for anything else, for a float also when it is not finite.
  static bool ReadInt(const std::string& text, int* value);
  static bool ReadFloat(const std::string& text, float* value);
  // The same, giving 0 for what is not such a number.
  static int ToInt(const std::string& text);
  static float ToFloat(const std::string& text);
  // "1,2,3," or "1,2,3" split at the commas.
  static std::vector<std::string> SplitList(const std::string& text);
  // The attribute effects the last load gave the game, and those the file held under attributes
  // the game does not have (skipped with a warning).
  int GetEffectsLoaded() const { return m_effectsLoaded; }
  int GetEffectsSkipped() const { return m_effectsSkipped; }

  // --- The section readers, in file order (each the partner of SIM_SaveGame's writer, in the same
  // file of src/savegame/sections/).
  void LoadHeader();
  void LoadGameData();
  void LoadVede();
  SIM_Attribute* LoadAttribute();  // null when skipped
  void LoadIdentity(SIM_Person* person);
  void LoadBoredom(SIM_Boredom* boredom);
  void LoadFinances();
  void LoadNPCS();
  void LoadNPC();
  void LoadRelationships();
  void LoadJob();
  void LoadVorla();
  void LoadCommute();
  void LoadAssets();
  void LoadMagazines();
  void LoadCrime();
  void LoadDate();
  void LoadGlobals();
  void LoadHealth();
  void LoadRomance();
  void LoadStatistics();
  void LoadAlcohol();
  void LoadBooks();
  void LoadSpecialEvents();
  void LoadAchievements();
  void LoadAchievement(const char* tag, SIM_AchievementBase* project);
  void LoadBowlingTeam();
  void LoadClasses();
  void LoadUnlocks();
  void LoadUnlockedTypes(const char* tag, const char* what, const std::vector<SIM_TimeChunkType*>& types);
  void LoadMisc();
  void LoadPets();  // the pets, then their meals
  void LoadMovies();
  void LoadTurn();
  void LoadAppointments();

 private:
  // The element's value when it is next (consumed), else "". A value of another type than the
  // reader takes it as is a gap in the table of values: asserted, and read as missing.
  std::string LoadTyped(const char* key, VALUE type);
  bool Refuse(FAILURE failure, const std::string& name, const std::string& why);
  void ReadSections();
  // After the reading: the game opens in the turn it was saved in (the only part of the loader
  // that opens screens).
  void Rebuild(const std::string& name);
  // The loading screen's bar, `done` from 0 to 1.
  static void ShowProgress(float done);
  // Every look-up of a named value moves it to the front of its list, so the reading and the
  // rebuilding shuffle the lists a file holds in their order (the game-wide values, the player's
  // skills, which the skills panel shows in that order): the file's order is put back last, and
  // saving again writes the same file. Values the file did not hold keep their place in front.
  void RestoreSavedOrders();
  static void RestoreOrder(SIM_NamedValueList& list, const std::vector<std::string>& names);

  // The element's type by the table of values (TEXT when it has no rule there), and whether its
  // value is one; `why` says what is wrong.
  static bool CheckValue(const std::string& group, Line* line, std::string* why);
  // "Vorla 2.0.0" gives 2, anything else -1.
  static int MajorVersion(const std::string& version);
  static int ClampInt(int value, int low, int high);
  // Looked up quietly: an unknown type is the loader's one warning, not the table's alert. The
  // readers look the other families up so, through FindByName (FamilyList.h).
  static SIM_SocialiseType* FindSocialType(const std::string& name);

  std::vector<Line> m_lines;
  size_t m_pos = 0;
  std::string m_origin;
  FAILURE m_failure = LOAD_OK;
  std::string m_failureText;
  float m_version = 0.0f;
  int m_acts = 0;
  int m_maxActs = 1;
  int m_turnMode = -1;
  bool m_night = false;
  int m_effectsLoaded = 0;
  int m_effectsSkipped = 0;
  // Effects whose degrade lay outside 0 to 1 and was brought to its nearest end; the first one's
  // line and value, for the load's one warning about them.
  int m_degradesMended = 0;
  int m_firstMendedLine = 0;
  float m_firstMendedDegrade = 0.0f;
  std::vector<std::string> m_globalOrder;  // the game-wide values in the file's order
  std::vector<std::string> m_skillOrder;   // the player's skills in the file's order
};

SIM_LoadGame* SIM_GetLoadGame();
