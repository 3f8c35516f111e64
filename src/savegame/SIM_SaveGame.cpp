#include "SIM_SaveGame.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>

#include "GDebug.h"
#include "Game.h"
#include "SIM_NamedValue.h"
#include "SIM_TurnMarks.h"
#include "Singleton.h"
#include "UserFiles.h"
#include "WholeFile.h"

SIM_SaveGame* SIM_GetSaveGame() { return StaticInstance<SIM_SaveGame>(); }

// ---------------------------------------------------------------------------------------------
// Saving

bool SIM_SaveGame::SaveGame(const char* name) {
  // The day turn's tests watch for the night's save at this moment.
  TURN_MARK();
  m_lastName = name ? name : "";
  ++m_saves;
  m_lastError.clear();
  if (m_lastName.empty()) {
    Fail("A game cannot be saved without a name");
    return false;
  }
  if (SaveToPath(PathOf(m_lastName))) return true;
  Failures& failures = m_failures[m_lastName];
  ++failures.count;
  failures.reason = m_lastReason;
  return false;
}

bool SIM_SaveGame::SaveToPath(const std::string& path) {
  m_lastError.clear();
  ComposeText();
  return WriteFile(path, m_text);
}

std::string SIM_SaveGame::Compose() {
  ComposeText();
  return m_text;
}

void SIM_SaveGame::ComposeText() {
  m_text.clear();
  m_groups.clear();
  m_text.reserve(256 * 1024);
  SaveString("<xml>");
  SaveHeader();
  SaveGameData();
  SaveVede();
  SaveFinances();
  SaveNPCS();
  SaveRelationships();
  SaveJob();
  SaveVorla();
  SaveCommute();
  SaveAssets();
  SaveCrime();
  SaveDate();
  SaveGlobals();
  SaveHealth();
  SaveRomance();
  SaveStatistics();
  SaveAlcohol();
  SaveBooks();
  SaveSpecialEvents();
  SaveAchievements();
  SaveBowlingTeam();
  SaveClasses();
  SaveUnlocks();
  SaveMisc();
  SaveTurn();
  SaveAppointments();
  SaveString("</xml>");
}

void SIM_SaveGame::Fail(const std::string& why) {
  m_lastError = why;
  GWarning(why.c_str(), __FILE__, __LINE__);
}

// The old save is replaced only once the new one is whole on the disk.
bool SIM_SaveGame::WriteFile(const std::string& path, const std::string& text) {
  std::string why;
  if (ReplaceFileWhole(path, text, &why)) return true;
  m_lastReason = why;
  Fail("Cannot save the game to " + path + ": " + why);
  return false;
}

void SIM_SaveGame::SetSLID(int value) {
  GAssert(value >= 0, __FILE__, __LINE__);
  if (value >= 0) m_slidCounter = value;
}

// ---------------------------------------------------------------------------------------------
// The folder

std::string SIM_SaveGame::PathOf(const std::string& name) {
  return GetGame()->GetSaveGamesDir() + "/" + UserFileName(UserFile::SavedGame, name);
}

std::vector<std::string> SIM_SaveGame::ListSaves() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(GetGame()->GetSaveGamesDir(), error)) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    const std::string file = entry.path().filename().string();
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".xml") == 0) names.push_back(file.substr(0, file.size() - 4));
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool SIM_SaveGame::Exists(const std::string& name) {
  std::error_code error;
  return !name.empty() && std::filesystem::is_regular_file(PathOf(name), error);
}

bool SIM_SaveGame::DeleteSave(const std::string& name) {
  const std::string path = PathOf(name);
  if (name.empty() || std::remove(path.c_str()) != 0) {
    GWarning(("Cannot delete the save " + path + ": " + std::strerror(errno)).c_str(), __FILE__, __LINE__);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Values

namespace {

// Each appends to the text in place: no value of the file is a string of its own.
void AppendEscaped(std::string& out, std::string_view value) {
  size_t plain = 0;  // the start of the run not yet copied
  for (size_t i = 0; i < value.size(); ++i) {
    const unsigned char c = (unsigned char)value[i];
    const char* form;
    char number[8];
    switch (c) {
      case '&': form = "&amp;"; break;
      case '<': form = "&lt;"; break;
      case '>': form = "&gt;"; break;
      default:
        if (c >= 0x20 && c != 0x7f) continue;
        // A control byte (a line break, a tab from a mod's table) by its number: the file's lines
        // hold none.
        std::snprintf(number, sizeof number, "&#%u;", (unsigned)c);
        form = number;
    }
    out.append(value.data() + plain, i - plain);
    out += form;
    plain = i + 1;
  }
  out.append(value.data() + plain, value.size() - plain);
}

// The shortest text of a float is the dearest value to write, and a night's save writes mostly the
// floats of the night before (an attribute's history moves on by one value a night): each text is
// kept, in a slot chosen by the float's bits, until another value needs the slot. The slots are
// small, so that the table stays in the processor's cache; a longer text is not kept.
class FloatTexts {
 public:
  void Append(std::string& out, float value) {
    if (m_slots.empty()) m_slots.resize(kSlots);
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Slot& slot = m_slots[(bits * 2654435761u) >> (32 - kSlotBits)];
    if (slot.length == 0 || slot.bits != bits) {
      char text[32];
      const auto result = std::to_chars(text, text + sizeof text, value);
      const size_t length = (size_t)(result.ptr - text);
      if (length > sizeof slot.text) {
        out.append(text, length);
        return;
      }
      std::memcpy(slot.text, text, length);
      slot.bits = bits;
      slot.length = (uint8_t)length;
    }
    out.append(slot.text, slot.length);
  }

 private:
  static constexpr int kSlotBits = 13;
  static constexpr size_t kSlots = (size_t)1 << kSlotBits;
  struct Slot {
    uint32_t bits = 0;
    uint8_t length = 0;  // 0: empty
    char text[11];       // "0.123456789" and shorter
  };
  std::vector<Slot> m_slots;
};

void AppendFloat(std::string& out, float value) {
  thread_local FloatTexts texts;
  texts.Append(out, value);
}

void AppendInt(std::string& out, long long value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

}  // namespace

std::string SIM_SaveGame::Escape(const std::string& value) {
  std::string out;
  out.reserve(value.size());
  AppendEscaped(out, value);
  return out;
}
// Only the forms the writer makes are turned back; any other "&" is text (a file written without
// escapes holds a town's "&" as it was).
std::string SIM_SaveGame::Unescape(const std::string& value) {
  if (value.find('&') == std::string::npos) return value;
  static const struct {
    const char* form;
    char c;
  } kForms[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size();) {
    if (value[i] != '&') {
      out += value[i++];
      continue;
    }
    bool matched = false;
    for (const auto& form : kForms) {
      const size_t length = std::strlen(form.form);
      if (value.compare(i, length, form.form) == 0) {
        out += form.c;
        i += length;
        matched = true;
        break;
      }
    }
    // "&#9;": a control byte's number as the writer writes it, no leading zero.
    if (!matched && value.compare(i, 2, "&#") == 0) {
      const size_t end = value.find(';', i + 2);
      const std::string digits = end == std::string::npos ? std::string() : value.substr(i + 2, end - i - 2);
      int code = -1;
      if (!digits.empty() && digits.size() <= 3 && (digits == "0" || digits[0] != '0') &&
          digits.find_first_not_of("0123456789") == std::string::npos)
        code = std::stoi(digits);
      if (code >= 0 && (code < 0x20 || code == 0x7f)) {
        out += (char)code;
        i = end + 1;
        matched = true;
      }
    }
    if (!matched) out += value[i++];
  }
  return out;
}

std::string SIM_SaveGame::FormatFloat(float value) {
  std::string text;
  AppendFloat(text, value);
  return text;
}

std::string SIM_SaveGame::FormatInt(long long value) {
  std::string text;
  AppendInt(text, value);
  return text;
}

// ---------------------------------------------------------------------------------------------
// Primitives

void SIM_SaveGame::SaveString(std::string_view text) {
  m_text += text;
  m_text += '\n';
}

void SIM_SaveGame::OpenGroup(const char* tag) {
  m_text += '<';
  m_text += tag;
  m_text += ">\n";
  m_groups.push_back(tag);
}

void SIM_SaveGame::CloseGroup(const char* tag) {
  m_text += "</";
  m_text += tag;
  m_text += ">\n";
  if (!m_groups.empty()) m_groups.pop_back();
}

const SIM_LoadGame::ValueRule* SIM_SaveGame::RuleOf(const char* key) {
  const char* group = m_groups.empty() ? "" : m_groups.back();
  // A night's save writes some ten thousand values under a few hundred pairs of names, each a
  // literal of its writer: the pairs are kept by their addresses.
  constexpr size_t kSlots = 512;
  if (m_ruleSlots.empty()) m_ruleSlots.resize(kSlots);
  const uintptr_t mix = (uintptr_t)group * 31u + (uintptr_t)key;
  RuleSlot& slot = m_ruleSlots[(size_t)((mix * 2654435761u) >> 7) % kSlots];
  if (slot.group != group || slot.key != key) slot = {group, key, SIM_LoadGame::FindValueRule(group, key)};
  return slot.rule;
}

double SIM_SaveGame::Kept(const char* key, const SIM_LoadGame::ValueRule* rule, size_t item, double value) {
  double low = -static_cast<double>(std::numeric_limits<float>::max());
  double high = static_cast<double>(std::numeric_limits<float>::max());
  if (rule) {
    low = rule->RangeOf(item).low;
    high = rule->RangeOf(item).high;
  }
  if (value >= low && value <= high) return value;
  // Not a number at all: 0, or the end of the range nearest it.
  const double kept = std::isnan(value) ? std::clamp(0.0, low, high) : std::clamp(value, low, high);
  const std::string group = m_groups.empty() ? std::string() : m_groups.back();
  const std::string text = GFormat("The game's <%s> of <%s> is %g, which a save cannot hold; saved as %g", key,
                                   group.c_str(), value, kept);
  GWarnOnce("save value:" + group + "/" + key, text.c_str(), __FILE__, __LINE__);
  return kept;
}

float SIM_SaveGame::KeptFloat(const char* key, const SIM_LoadGame::ValueRule* rule, size_t item, float value) {
  const double kept = Kept(key, rule, item, (double)value);
  if (kept == (double)value) return value;
  // The end of a range as a float may lie a hair outside it (0.1 does): the float inside.
  float inside = (float)kept;
  if (rule) {
    const SIM_LoadGame::Range& range = rule->RangeOf(item);
    if ((double)inside > range.high) inside = std::nextafter(inside, -std::numeric_limits<float>::infinity());
    if ((double)inside < range.low) inside = std::nextafter(inside, std::numeric_limits<float>::infinity());
  }
  return inside;
}

long long SIM_SaveGame::KeptInt(const char* key, const SIM_LoadGame::ValueRule* rule, size_t item, long long value) {
  if (!rule) return value;
  return (long long)Kept(key, rule, item, (double)value);
}

std::string SIM_SaveGame::KeptText(const char* key, const SIM_LoadGame::ValueRule& rule, std::string_view value) {
  const std::string text(value);
  std::string why;
  if (SIM_LoadGame::CheckRule(rule, text, &why)) return text;
  const bool list = rule.type == SIM_LoadGame::INTS || rule.type == SIM_LoadGame::IDS || rule.type == SIM_LoadGame::FLOATS;
  std::vector<std::string> items = list ? SIM_LoadGame::SplitList(text) : std::vector<std::string>{text};
  if (rule.items != 0) items.resize(rule.items);
  const bool whole = rule.type != SIM_LoadGame::FLOAT && rule.type != SIM_LoadGame::FLOATS;
  std::string kept;
  for (size_t i = 0; i < items.size(); ++i) {
    double number = 0.0;
    const char* end = items[i].data() + items[i].size();
    if (std::from_chars(items[i].data(), end, number).ptr != end) number = 0.0;
    if (whole) {
      AppendInt(kept, std::llround(Kept(key, &rule, i, number)));
    } else {
      AppendFloat(kept, KeptFloat(key, &rule, i, (float)number));
    }
    // A list of any length ends each item with a comma, as the writer's own lists do.
    if (list && (rule.items == 0 || i + 1 < items.size())) kept += ',';
  }
  return kept;
}

void SIM_SaveGame::OpenElement(const char* key) {
  m_text += '<';
  m_text += key;
  m_text += '>';
}

void SIM_SaveGame::CloseElement(const char* key) {
  m_text += "</";
  m_text += key;
  m_text += ">\n";
}

void SIM_SaveGame::SaveKeyValue(const char* key, std::string_view value) {
  const SIM_LoadGame::ValueRule* rule = RuleOf(key);
  OpenElement(key);
  if (rule) {
    AppendEscaped(m_text, KeptText(key, *rule, value));
  } else {
    AppendEscaped(m_text, value);
  }
  CloseElement(key);
}

void SIM_SaveGame::SaveKeyValue(const char* key, int value) {
  const SIM_LoadGame::ValueRule* rule = RuleOf(key);
  OpenElement(key);
  AppendInt(m_text, KeptInt(key, rule, 0, value));
  CloseElement(key);
}

void SIM_SaveGame::SaveKeyValue(const char* key, float value) {
  const SIM_LoadGame::ValueRule* rule = RuleOf(key);
  OpenElement(key);
  AppendFloat(m_text, KeptFloat(key, rule, 0, value));
  CloseElement(key);
}

void SIM_SaveGame::SaveInts(const char* key, std::initializer_list<long long> values) {
  const SIM_LoadGame::ValueRule* rule = RuleOf(key);
  OpenElement(key);
  size_t item = 0;
  for (long long value : values) {
    if (item > 0) m_text += ',';
    AppendInt(m_text, KeptInt(key, rule, item++, value));
  }
  CloseElement(key);
}

void SIM_SaveGame::SaveIntAndFloat(const char* key, long long whole, float value) {
  const SIM_LoadGame::ValueRule* rule = RuleOf(key);
  OpenElement(key);
  AppendInt(m_text, KeptInt(key, rule, 0, whole));
  m_text += ',';
  AppendFloat(m_text, KeptFloat(key, rule, 1, value));
  CloseElement(key);
}

void SIM_SaveGame::SaveFloats(const char* key, const std::vector<float>& values, size_t from) {
  const SIM_LoadGame::ValueRule* rule = RuleOf(key);
  OpenElement(key);
  for (size_t i = from; i < values.size(); ++i) {
    AppendFloat(m_text, KeptFloat(key, rule, i - from, values[i]));
    m_text += ',';
  }
  CloseElement(key);
}

void SIM_SaveGame::SaveNamedValues(SIM_SaveGame* save, const char* listTag, SIM_NamedValueList& list) {
  SaveGroup group(save, listTag);
  for (SIM_NamedValue* value : list.GetRawList()) {
    SaveGroup item(save, "skill");
    save->SaveKeyValue("name", value->GetName());
    save->SaveKeyValue("guiname", value->GetGUIName());
    save->SaveKeyValue("value", value->GetValue());
  }
}
