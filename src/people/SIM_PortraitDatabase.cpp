/*
 * Keeps the portrait file names for men and women, each as a full list and as a pool of names not
 * yet given out. Open fills both from the built-in folders and then from the player's mod folders.
 * People draw from the pool, SetUsed takes a name out of it and ReusePortrait hands one back. Once
 * a pool is empty, draws fall back to the full list, so portraits repeat rather than run out.
 */
#include "SIM_PortraitDatabase.h"

#include <algorithm>
#include <cstdlib>

#include "GDebug.h"
#include "GFileList.h"
#include "Game.h"
#include "GameText.h"
#include "SIM_TurnMarks.h"
#include "Singleton.h"

SIM_PortraitDatabase* SIM_GetPortraits() { return StaticInstance<SIM_PortraitDatabase>(); }

void SIM_PortraitDatabase::Close() {
  m_allMale.clear();
  m_allFemale.clear();
  m_unusedMale.clear();
  m_unusedFemale.clear();
}

void SIM_PortraitDatabase::Open() {
  TURN_MARK();
  // Emptied first so that a second Open does not add every name twice.
  Close();
  FillList(m_allMale, m_unusedMale, "data/bitmaps/male_portraits/*.png");
  FillList(m_allFemale, m_unusedFemale, "data/bitmaps/female_portraits/*.png");
  // The player's own portraits come after the built-in ones.
  const std::string user = GetGame()->GetUserDir();
  FillList(m_allMale, m_unusedMale, (user + "/mods/portraits_m/*.png").c_str());
  FillList(m_allFemale, m_unusedFemale, (user + "/mods/portraits_f/*.png").c_str());
  // Checked after the mod folders are read, so portraits found only there also silence the
  // warning.
  if (m_allMale.empty()) {
    GWarnOnce("no male portraits", "No portraits in data/bitmaps/male_portraits/: men get no portrait", __FILE__,
              __LINE__);
  }
  if (m_allFemale.empty()) {
    GWarnOnce("no female portraits", "No portraits in data/bitmaps/female_portraits/: women get no portrait",
              __FILE__, __LINE__);
  }
}

void SIM_PortraitDatabase::FillList(std::vector<std::string>& all, std::vector<std::string>& unused,
                                    const char* pattern) {
  GFileList files;
  files.AddFiles(pattern);
  for (const std::string& name : files.Names()) {
    // Files whose names contain "_grey" never enter either list.
    if (name.find("_grey") != std::string::npos) continue;
    // A portrait's name is kept in saves and drawn by name: one holding a byte that is no character
    // of the game's text (a control byte, a byte the code page leaves undefined) is left out.
    const auto bad = std::find_if(name.begin(), name.end(), [](char c) { return !IsGameTextByte((unsigned char)c); });
    if (bad != name.end()) {
      const std::string text = GFormat("%s: the file name \"%s\" holds the byte 0x%02x at column %zu, which is no "
                                       "character of the game's text; the portrait is left out",
                                       pattern, name.c_str(), (unsigned)(unsigned char)*bad, (size_t)(bad - name.begin()) + 1);
      // The message doubles as the once-key, so each distinct bad file is reported once; the
      // column is counted from 1.
      GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
      continue;
    }
    // Each accepted name goes into both the full list and the unused pool.
    all.push_back(name);
    unused.push_back(name);
  }
}

std::string SIM_PortraitDatabase::GetRandom(std::vector<std::string>& list, bool remove) {
  // An empty list yields an empty name, which ReusePortrait later ignores.
  if (list.empty()) return "";
  std::string name = list[(size_t)std::rand() % list.size()];
  // Erases every copy equal to the drawn name, not just the drawn slot.
  if (remove) list.erase(std::remove(list.begin(), list.end(), name), list.end());
  return name;
}

std::string SIM_PortraitDatabase::GetMalePortrait() {
  // Only draws: the name stays in the pool until SetUsed takes it out.
  return GetRandom(m_unusedMale.empty() ? m_allMale : m_unusedMale, false);
}

std::string SIM_PortraitDatabase::GetFemalePortrait() {
  return GetRandom(m_unusedFemale.empty() ? m_allFemale : m_unusedFemale, false);
}

void SIM_PortraitDatabase::SetUsed(const std::string& name, SIM_GENDER gender) {
  // Any gender other than SIM_MALE uses the female pool.
  std::vector<std::string>& pool = gender != SIM_MALE ? m_unusedFemale : m_unusedMale;
  pool.erase(std::remove(pool.begin(), pool.end(), name), pool.end());
}

void SIM_PortraitDatabase::ReusePortrait(const std::string& name, SIM_GENDER gender) {
  if (name.empty()) return;  // a person drawn when there were no portraits
  (gender != SIM_MALE ? m_unusedFemale : m_unusedMale).push_back(name);
}
