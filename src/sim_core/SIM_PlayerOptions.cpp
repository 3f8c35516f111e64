#include "SIM_PlayerOptions.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "CInput.h"
#include "CSV.h"
#include "GDebug.h"
#include "GFileList.h"
#include "IniLoader.h"
#include "Paths.h"
#include "Singleton.h"
#include "UserFiles.h"
#include "WholeFile.h"

namespace {
// The first start's values. A key the file lacks, or holds out of range, takes its value from here:
// a file cut short by a kill must not turn autosave or the music off for good.
constexpr float kDefaultOptions[SIM_PlayerOptions::OPTION_COUNT] = {1.0f, 1.0f, 0.5f};
constexpr bool kDefaultToggles[SIM_PlayerOptions::TOGGLE_COUNT] = {true, true, false, true, true};
const char* const kDefaultCurrency = "$";

std::string CutCurrency(const std::string& text) {
  return text.size() > SIM_PlayerOptions::MAX_CURRENCY ? text.substr(0, SIM_PlayerOptions::MAX_CURRENCY)
                                                       : text;
}

void WarnDefault(const std::string& path, const char* key, const std::string& what, const std::string& fallback) {
  GWarning(GFormat("%s: %s %s; the default %s is used", path.c_str(), key, what.c_str(), fallback.c_str()).c_str(),
           __FILE__, __LINE__);
}
}  // namespace

SIM_PlayerOptions* SIM_GetPlayerOptions() { return StaticInstance<SIM_PlayerOptions>(); }

SIM_PlayerOptions::SIM_PlayerOptions() {
  static const char* optionNames[OPTION_COUNT] = {"MASTERVOLUME", "MUSICVOLUME", "MOUSESPEED"};
  static const char* toggleNames[TOGGLE_COUNT] = {"ENABLEMUSIC", "ENABLEAUTOSAVE", "ENABLESAMESEX",
                                                  "ENABLEUSERDATA", "ENABLEBACKGROUND"};
  for (int i = 0; i < OPTION_COUNT; ++i) {
    m_options[i] = 0.0f;
    std::snprintf(m_optionNames[i], sizeof m_optionNames[i], "%s", optionNames[i]);
  }
  for (int i = 0; i < TOGGLE_COUNT; ++i) {
    m_toggles[i] = false;
    std::snprintf(m_toggleNames[i], sizeof m_toggleNames[i], "%s", toggleNames[i]);
  }
  m_stringNames[STRING_CURRENCY] = "CURRENCY";
  UpdateFilePath();
}

void SIM_PlayerOptions::UpdateFilePath() { m_filePath = UserFilePath(GetUserFolder(), UserFile::PlayerOptions); }

void SIM_PlayerOptions::Load() {
  UpdateFilePath();
  if (!GFile::FileExists(m_filePath.c_str())) {
    for (int i = 0; i < OPTION_COUNT; ++i) m_options[i] = kDefaultOptions[i];
    for (int i = 0; i < TOGGLE_COUNT; ++i) m_toggles[i] = kDefaultToggles[i];
    Save();
    // The file keeps an empty currency, which reads back as "$" from the next start on; the first
    // session shows money the same way rather than with no currency at all.
    m_strings[STRING_CURRENCY] = kDefaultCurrency;
    return;
  }

  // The sliders run from 0 to 1; anything else was not written by the game.
  IniLoader config;
  config.LoadSection("config", m_filePath.c_str());
  for (int i = 0; i < OPTION_COUNT; ++i) {
    const std::string fallback = GFormat("%.2f", static_cast<double>(kDefaultOptions[i]));
    m_options[i] = kDefaultOptions[i];
    const std::string value = config.GetValue(m_optionNames[i]);
    if (!config.HasValue(m_optionNames[i]) || value.empty()) {
      WarnDefault(m_filePath, m_optionNames[i], "is missing", fallback);
      continue;
    }
    const float number = CSV::ParseFloat(value.c_str());
    if (!CSV::IsNumber(value) || !std::isfinite(number) || number < 0.0f || number > 1.0f) {
      WarnDefault(m_filePath, m_optionNames[i], "= " + value + " is not a value from 0 to 1", fallback);
      continue;
    }
    m_options[i] = number;
  }

  IniLoader toggles;
  toggles.LoadSection("toggles", m_filePath.c_str());
  for (int i = 0; i < TOGGLE_COUNT; ++i) {
    const char* fallback = kDefaultToggles[i] ? "1" : "0";
    m_toggles[i] = kDefaultToggles[i];
    const std::string value = toggles.GetValue(m_toggleNames[i]);
    if (!toggles.HasValue(m_toggleNames[i]) || value.empty()) {
      WarnDefault(m_filePath, m_toggleNames[i], "is missing", fallback);
      continue;
    }
    const int number = CSV::IsNumber(value, true) ? CSV::ParseInt(value.c_str()) : -1;
    if (number != 0 && number != 1) {
      WarnDefault(m_filePath, m_toggleNames[i], "= " + value + " is neither 0 nor 1", fallback);
      continue;
    }
    m_toggles[i] = number == 1;
  }

  // The first start writes an empty currency, which the ini reader cannot tell from none: either
  // reads "$" without a word.
  IniLoader strings;
  strings.LoadSection("strings", m_filePath.c_str());
  const std::string currency = strings.GetValue(m_stringNames[STRING_CURRENCY].c_str());
  m_strings[STRING_CURRENCY] = currency.empty() ? std::string(kDefaultCurrency) : CutCurrency(currency);

  GetInput()->SetMouseSpeed(m_options[OPTION_MOUSESPEED]);
}

// Written whole or not at all: a failed write keeps the file the last start read.
void SIM_PlayerOptions::Save() {
  UpdateFilePath();
  std::string text = "[config]\n";
  for (int i = 0; i < OPTION_COUNT; ++i) text += GFormat("%s = %.2f\n", m_optionNames[i], static_cast<double>(m_options[i]));
  text += "\n[toggles]\n";
  for (int i = 0; i < TOGGLE_COUNT; ++i) text += GFormat("%s = %d\n", m_toggleNames[i], m_toggles[i] ? 1 : 0);
  text += "\n[strings]\n";
  for (int i = 0; i < STRING_COUNT; ++i) text += m_stringNames[i] + " = " + m_strings[i] + "\n";
  std::error_code ec;
  std::filesystem::create_directories(GetUserFolder(), ec);
  std::string why;
  if (!ReplaceFileWhole(m_filePath, text, &why))
    GWarning(GFormat("Failed to save variables to %s: %s", m_filePath.c_str(), why.c_str()).c_str(), __FILE__, __LINE__);
}

float SIM_PlayerOptions::Get(int option) const {
  if (option < 0 || option >= OPTION_COUNT) return 0.0f;
  return m_options[option];
}

void SIM_PlayerOptions::Set(int option, float value) {
  if (option < 0 || option >= OPTION_COUNT) return;
  m_options[option] = value;
}

bool SIM_PlayerOptions::GetToggle(int toggle) const {
  if (toggle < 0 || toggle >= TOGGLE_COUNT) return false;
  return m_toggles[toggle];
}

void SIM_PlayerOptions::SetToggle(int toggle, bool on) {
  if (toggle < 0 || toggle >= TOGGLE_COUNT) return;
  m_toggles[toggle] = on;
}

std::string SIM_PlayerOptions::GetString(int id) const {
  if (id < 0 || id >= STRING_COUNT) return std::string();
  return m_strings[id];
}

void SIM_PlayerOptions::SetString(int id, const std::string& value) {
  if (id < 0 || id >= STRING_COUNT) return;
  m_strings[id] = (id == STRING_CURRENCY) ? CutCurrency(value) : value;
}
