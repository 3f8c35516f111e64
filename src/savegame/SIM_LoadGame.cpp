/*
 * Loads a save in three stages: it reads the file with a cap on its size, parses and checks every
 * line into m_lines, then resets the game and runs the section readers in turn. The readers share
 * one cursor, m_pos. Each read primitive looks only at the line under it and moves on only on a
 * match, so the sections must be read in the order the file holds them. A failure before the reset
 * goes through Refuse and leaves the running game as it was; once Parse passes, the load returns
 * true. Number parsing helpers and the putting back of the file's order of named-value lists live
 * here too.
 */
#include "SIM_LoadGame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <list>

#include "FamilyList.h"
#include "FreedMemory.h"
#include "GDebug.h"
#include "SIM_JobBase.h"
#include "SIM_NamedValue.h"
#include "SIM_SIM.h"
#include "SIM_SaveGame.h"
#include "SIM_SocialiseType.h"
#include "SIM_Vede.h"
#include "Singleton.h"

SIM_LoadGame* SIM_GetLoadGame() { return StaticInstance<SIM_LoadGame>(); }

// ---------------------------------------------------------------------------------------------
// Loading

bool SIM_LoadGame::Refuse(FAILURE failure, const std::string& name, const std::string& why) {
  m_failure = failure;
  // With a reason the text reads as the failure's name, then ": ", then the reason; an empty
  // reason leaves just the name.
  m_failureText = why.empty() ? FailureName(failure) : std::string(FailureName(failure)) + ": " + why;
  GWarning(("Failed to load the save \"" + name + "\": " + m_failureText).c_str(), __FILE__, __LINE__);
  return false;
}

bool SIM_LoadGame::LoadGame(const char* name) {
  // A null name counts as empty and is refused as LOAD_BAD_NAME.
  const std::string game = name ? name : "";
  if (game.empty()) return Refuse(LOAD_BAD_NAME, game, "");
  return LoadFromPath(SIM_SaveGame::PathOf(game), game);
}

bool SIM_LoadGame::LoadFromPath(const std::string& path, const std::string& name) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::error_code error;
    // This tells a file that exists but cannot be opened apart from one that is absent. The
    // error_code overload of exists does not throw, and an error there counts as missing.
    return Refuse(std::filesystem::exists(path, error) ? LOAD_UNREADABLE : LOAD_MISSING, name, path);
  }
  // A file far larger than a save is refused by its size, before a byte of it is read; the reading
  // stops there too, should it grow meanwhile.
  std::error_code sizeError;
  // When the size cannot be found, the buffer starts empty and the whole file comes through the
  // chunked loop below.
  const auto size = std::filesystem::file_size(path, sizeError);
  const std::string tooLarge = "the file is far too large (" + path + ")";
  if (!sizeError && size > (uintmax_t)kMaxSaveBytes) return Refuse(LOAD_DAMAGED, name, tooLarge);
  std::string text;
  text.resize(sizeError ? 0 : (size_t)size);
  file.read(text.data(), (std::streamsize)text.size());
  // gcount trims the buffer to the bytes actually read, in case the file shrank after its size was
  // taken.
  text.resize((size_t)file.gcount());
  char more[64 * 1024];
  // The file is read on in 64 KiB chunks for a file that grew or whose size was unknown, and
  // refused as soon as the total passes kMaxSaveBytes.
  while (!file.bad() && file.read(more, sizeof more).gcount() > 0) {
    text.append(more, (size_t)file.gcount());
    if ((long long)text.size() > kMaxSaveBytes) return Refuse(LOAD_DAMAGED, name, tooLarge);
  }
  // bad() marks an input error, not the ordinary end of the file.
  if (file.bad()) return Refuse(LOAD_UNREADABLE, name, path);
  return LoadFromText(text, name, path);
}

bool SIM_LoadGame::LoadFromText(const std::string& text, const std::string& name, const std::string& origin) {
  std::vector<Line> lines;
  std::string why;
  // Parse checks the whole text before any state of the game changes.
  const FAILURE failure = Parse(text, &lines, &why);
  if (failure != LOAD_OK) return Refuse(failure, name, why);

  // The per-load state starts afresh; m_turnMode stays -1 unless the turn section sets it.
  m_failure = LOAD_OK;
  m_failureText.clear();
  m_lines.swap(lines);
  m_pos = 0;
  m_origin = origin;
  m_acts = 0;
  m_maxActs = 1;
  m_turnMode = -1;
  m_night = false;
  m_effectsLoaded = 0;
  m_effectsSkipped = 0;
  m_degradesMended = 0;

  // Nothing of the load is seen until the loaded game's first frame.
  const SIM_SIM::OutOfSight unseen;
  ShowProgress(0.0f);
  // The game is reset before the reading, so the readers fill a fresh game rather than merging
  // into the old one.
  SIM_GetSim()->ResetGame(SIM_SIM::START_LOAD);
  ReadSections();
  // Degrades that were brought into range produce a single warning per load, giving the first
  // one's line and value and the total count.
  if (m_degradesMended > 0) {
    GWarning(GFormat("%s:%d: <degrade> of <sim_effect> \"%g\" is outside 0 to 1; it and every such degrade of the "
                     "file (%d) are taken as the nearest end",
                     m_origin.c_str(), m_firstMendedLine, (double)m_firstMendedDegrade, m_degradesMended)
                 .c_str(),
             __FILE__, __LINE__);
  }
  // The lines are no longer needed once every section has read them.
  m_lines.clear();
  ShowProgress(0.85f);
  Rebuild(name);
  // The game before this one was deleted by the reset: its pages go back to the system here, once
  // the new game stands, so that a sitting of many loads holds no more than one.
  GiveBackFreedMemory();
  return true;
}

void SIM_LoadGame::ReadSections() {
  // Seek's result is ignored here, because Parse has already checked that the mandatory sections
  // are present and in order.
  Seek("xml");
  LoadHeader();
  LoadGameData();
  // The jobs are read afresh before the player; until the job section the player is out of work,
  // as the job held points into the old table.
  SIM_GetVede()->SetJob(SIM_JobBase::OutOfWork());
  // The jobs table is read again so that LoadJob can point into the new one.
  SIM_JobBase::Open();
  ShowProgress(0.1f);
  // This order must match the section order of the file, because the cursor never searches ahead.
  LoadVede();
  ShowProgress(0.25f);
  LoadFinances();
  LoadNPCS();
  LoadRelationships();
  ShowProgress(0.5f);
  LoadJob();
  LoadVorla();
  LoadCommute();
  ShowProgress(0.62f);
  LoadAssets();
  LoadCrime();
  LoadDate();
  LoadGlobals();
  LoadHealth();
  ShowProgress(0.7f);
  LoadRomance();
  LoadStatistics();
  LoadAlcohol();
  LoadBooks();
  LoadSpecialEvents();
  LoadAchievements();
  ShowProgress(0.75f);
  LoadBowlingTeam();
  LoadClasses();
  LoadUnlocks();
  LoadMisc();
  LoadTurn();
  LoadAppointments();
}

void SIM_LoadGame::RestoreSavedOrders() {
  RestoreOrder(SIM_NamedValueList::Globals, m_globalOrder);
  RestoreOrder(SIM_GetVede()->GetSkills(), m_skillOrder);
}

void SIM_LoadGame::RestoreOrder(SIM_NamedValueList& list, const std::vector<std::string>& names) {
  // The pointers are copied before RemoveAll so every value can be added back.
  const std::list<SIM_NamedValue*> now = list.GetRawList();
  std::vector<SIM_NamedValue*> ordered;
  for (const std::string& name : names) {
    for (SIM_NamedValue* value : now) {
      // Each name takes the first value of that name not already taken, so duplicate names take
      // distinct values; a name the list lacks is passed over.
      if (value->GetName() == name && std::find(ordered.begin(), ordered.end(), value) == ordered.end()) {
        ordered.push_back(value);
        break;
      }
    }
  }
  // Values the file did not name are added first, in their current order, and the file's values
  // follow in the file's order.
  list.RemoveAll();
  for (SIM_NamedValue* value : now) {
    if (std::find(ordered.begin(), ordered.end(), value) == ordered.end()) list.AddValue(value);
  }
  for (SIM_NamedValue* value : ordered) list.AddValue(value);
}

// ---------------------------------------------------------------------------------------------
// Reading

bool SIM_LoadGame::Seek(const char* tag) {
  if (m_pos >= m_lines.size()) return false;
  const Line& line = m_lines[m_pos];
  // A tag starting with '/' looks for a closing line of the rest of the name, so "/npc" matches
  // the close of "npc".
  const bool closing = tag[0] == '/';
  const Line::KIND kind = closing ? Line::CLOSE : Line::OPEN;
  if (line.kind != kind || line.tag != (closing ? tag + 1 : tag)) return false;
  ++m_pos;
  return true;
}

bool SIM_LoadGame::CheckNextTag(const char* tag) const {
  return m_pos < m_lines.size() && m_lines[m_pos].kind == Line::OPEN && m_lines[m_pos].tag == tag;
}

std::string SIM_LoadGame::LoadVar(const char* key) {
  if (m_pos >= m_lines.size()) return std::string();
  const Line& line = m_lines[m_pos];
  // Only an element with exactly this tag is taken; any other line leaves the cursor where it is.
  if (line.kind != Line::ELEMENT || line.tag != key) return std::string();
  ++m_pos;
  return line.value;
}

std::string SIM_LoadGame::LoadTyped(const char* key, VALUE type) {
  if (m_pos >= m_lines.size() || m_lines[m_pos].kind != Line::ELEMENT || m_lines[m_pos].tag != key) return std::string();
  const VALUE checked = m_lines[m_pos].type;
  // An INT reader also accepts ID and ID_OR_NONE values, since both are whole numbers. Any other
  // mismatch asserts and reads as missing without consuming the line.
  const bool integer = type == INT && (checked == INT || checked == ID || checked == ID_OR_NONE);
  if (checked != type && !integer) {
    GAssert(false, __FILE__, __LINE__);
    return std::string();
  }
  return LoadVar(key);
}

// A missing or malformed element gives 0.
void SIM_LoadGame::LoadInt(int* value, const char* key) { *value = ToInt(LoadTyped(key, INT)); }

void SIM_LoadGame::LoadFloat(float* value, const char* key) { *value = ToFloat(LoadTyped(key, FLOAT)); }

// Any non-zero whole number reads as true; a missing element reads as false.
void SIM_LoadGame::LoadBool(bool* value, const char* key) { *value = ToInt(LoadTyped(key, BOOL)) != 0; }

void SIM_LoadGame::LoadString(std::string* value, const char* key) { *value = LoadVar(key); }

void SIM_LoadGame::SkipGroup() {
  // The cursor moves only when an opening tag is next.
  if (m_pos < m_lines.size() && m_lines[m_pos].kind == Line::OPEN) m_pos = GroupEnd(m_lines, m_pos);
}

// Past the last line this gives 0, since line numbers start at 1.
int SIM_LoadGame::CurrentLine() const { return m_pos < m_lines.size() ? m_lines[m_pos].number : 0; }

void SIM_LoadGame::Warn(const std::string& what, const std::string& name, int line) const {
  GWarning((m_origin + ":" + std::to_string(line) + ": " + what + " \"" + name + "\" is not known; skipped").c_str(),
           __FILE__, __LINE__);
}

bool SIM_LoadGame::ReadInt(const std::string& text, int* value) {
  int read = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, read);
  // The whole text must be the number: "12abc", " 12" and "" are all refused, and so is a value
  // out of the int's range.
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return false;
  *value = read;
  return true;
}

bool SIM_LoadGame::ReadFloat(const std::string& text, float* value) {
  float read = 0.0f;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, read);
  // from_chars accepts "inf" and "nan", so the finiteness test is what refuses them.
  if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(read)) return false;
  *value = read;
  return true;
}

int SIM_LoadGame::ToInt(const std::string& text) {
  int value = 0;
  return ReadInt(text, &value) ? value : 0;
}

float SIM_LoadGame::ToFloat(const std::string& text) {
  float value = 0.0f;
  return ReadFloat(text, &value) ? value : 0.0f;
}

std::vector<std::string> SIM_LoadGame::SplitList(const std::string& text) {
  std::vector<std::string> items;
  size_t begin = 0;
  // A trailing comma adds no empty item, so "1,2,3," gives three items. "1,,2" does keep an empty
  // middle item, and "" gives none.
  while (begin < text.size()) {
    size_t comma = text.find(',', begin);
    if (comma == std::string::npos) comma = text.size();
    items.push_back(text.substr(begin, comma - begin));
    begin = comma + 1;
  }
  return items;
}

size_t SIM_LoadGame::GroupEnd(const std::vector<Line>& lines, size_t first) {
  // The depth counts nested groups. For OPEN a, OPEN b, CLOSE b, CLOSE a starting at 0, the result
  // is 4.
  int depth = 0;
  for (size_t i = first; i < lines.size(); ++i) {
    if (lines[i].kind == Line::OPEN) ++depth;
    if (lines[i].kind == Line::CLOSE && --depth == 0) return i + 1;
  }
  return lines.size();
}

int SIM_LoadGame::MajorVersion(const std::string& version) {
  // The number starts after the first six characters, which are not checked, and ends at the next
  // '.'. With no '.', find gives npos and substr takes the rest, so "Vorla 3" gives 3.
  if (version.size() <= 6) return -1;
  const std::string number = version.substr(6, version.find('.', 6) - 6);
  int major = -1;
  return ReadInt(number, &major) ? major : -1;
}

// For example, (15, 0, 10) gives 10; when low exceeds high, the result is low.
int SIM_LoadGame::ClampInt(int value, int low, int high) { return std::max(low, std::min(high, value)); }

SIM_SocialiseType* SIM_LoadGame::FindSocialType(const std::string& name) {
  // No GError is raised here: a null result is left to the caller, which skips the group with
  // Warn.
  return FindByName(SIM_SocialiseType::All, name);
}
