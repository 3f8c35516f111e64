#include "SIM_SaveGame.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "GDebug.h"
#include "Game.h"
#include "SIM_NamedValue.h"
#include "SIM_TurnMarks.h"
#include "Singleton.h"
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
  return SaveToPath(PathOf(m_lastName));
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
  Fail("Cannot save the game to " + path + ": " + why);
  return false;
}

void SIM_SaveGame::SetSLID(int value) {
  GAssert(value >= 0, __FILE__, __LINE__);
  if (value >= 0) m_slidCounter = value;
}

// ---------------------------------------------------------------------------------------------
// The folder

std::string SIM_SaveGame::PathOf(const std::string& name) { return GetGame()->GetSaveGamesDir() + "/" + name + ".xml"; }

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
    const char* form;
    switch (value[i]) {
      case '&': form = "&amp;"; break;
      case '<': form = "&lt;"; break;
      case '>': form = "&gt;"; break;
      case '\n': form = "&#10;"; break;
      case '\r': form = "&#13;"; break;
      default: continue;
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
// Only the five forms the writer makes are turned back; any other "&" is text (older saves wrote
// a town's "&" as it was).
std::string SIM_SaveGame::Unescape(const std::string& value) {
  if (value.find('&') == std::string::npos) return value;
  static const struct {
    const char* form;
    char c;
  } kForms[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&#10;", '\n'}, {"&#13;", '\r'}};
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size();) {
    bool matched = false;
    if (value[i] == '&') {
      for (const auto& form : kForms) {
        const size_t length = std::strlen(form.form);
        if (value.compare(i, length, form.form) == 0) {
          out += form.c;
          i += length;
          matched = true;
          break;
        }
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

void SIM_SaveGame::SaveTag(const char* opening, const char* tag) {
  m_text += opening;
  m_text += tag;
  m_text += ">\n";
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
  OpenElement(key);
  AppendEscaped(m_text, value);
  CloseElement(key);
}

void SIM_SaveGame::SaveKeyValue(const char* key, int value) {
  OpenElement(key);
  AppendInt(m_text, value);
  CloseElement(key);
}

void SIM_SaveGame::SaveKeyValue(const char* key, float value) {
  OpenElement(key);
  AppendFloat(m_text, value);
  CloseElement(key);
}

void SIM_SaveGame::SaveInts(const char* key, std::initializer_list<long long> values) {
  OpenElement(key);
  bool first = true;
  for (long long value : values) {
    if (!first) m_text += ',';
    first = false;
    AppendInt(m_text, value);
  }
  CloseElement(key);
}

void SIM_SaveGame::SaveIntAndFloat(const char* key, long long whole, float value) {
  OpenElement(key);
  AppendInt(m_text, whole);
  m_text += ',';
  AppendFloat(m_text, value);
  CloseElement(key);
}

void SIM_SaveGame::SaveFloats(const char* key, const std::vector<float>& values, size_t from) {
  OpenElement(key);
  for (size_t i = from; i < values.size(); ++i) {
    AppendFloat(m_text, values[i]);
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
