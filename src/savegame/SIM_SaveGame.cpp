#include "SIM_SaveGame.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "GDebug.h"
#include "Game.h"
#include "SIM_NamedValue.h"
#include "SIM_StandInLog.h"
#include "WholeFile.h"

SIM_SaveGame* SIM_GetSaveGame() {
  static SIM_SaveGame instance;
  return &instance;
}

// ---------------------------------------------------------------------------------------------
// Saving

bool SIM_SaveGame::SaveGame(const char* name) {
  // The day turn's tests watch for the night's save at this moment.
  SIM_StandInLog::Record("SIM_SaveGame::SaveGame");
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
  return WriteFile(path, Compose());
}

std::string SIM_SaveGame::Compose() {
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
  std::string text;
  text.swap(m_text);
  return text;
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

std::string SIM_SaveGame::Escape(const std::string& value) {
  if (value.find_first_of("&<>\n\r") == std::string::npos) return value;
  std::string out;
  out.reserve(value.size() + 16);
  for (char c : value) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default: out += c;
    }
  }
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
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string SIM_SaveGame::FormatInt(long long value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// ---------------------------------------------------------------------------------------------
// Primitives

void SIM_SaveGame::SaveString(const std::string& text) {
  m_text += text;
  m_text += '\n';
}

void SIM_SaveGame::SaveKeyValue(const char* key, const std::string& value) {
  m_text += '<';
  m_text += key;
  m_text += '>';
  m_text += Escape(value);
  m_text += "</";
  m_text += key;
  m_text += ">\n";
}

void SIM_SaveGame::SaveKeyValue(const char* key, int value) { SaveKeyValue(key, FormatInt(value)); }

void SIM_SaveGame::SaveKeyValue(const char* key, float value) { SaveKeyValue(key, FormatFloat(value)); }

std::string SIM_SaveGame::JoinFloats(const std::vector<float>& values, size_t from) {
  std::string text;
  for (size_t i = from; i < values.size(); ++i) {
    text += FormatFloat(values[i]);
    text += ',';
  }
  return text;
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
