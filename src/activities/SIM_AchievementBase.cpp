/*
 * Holds a project's progress, its quality samples and its drawn title, plus a game-wide list of
 * earned achievement keys. AddProgress adds randomised progress and calls the overridable Complete
 * once the total reaches 1.0. Restore puts saved state back.
 */
#include "SIM_AchievementBase.h"

#include <algorithm>
#include <numeric>

#include "GRandom.h"
#include "GTranslation.h"
#include "GUI_Message.h"
#include "SIM_TurnMarks.h"

std::vector<std::string> SIM_AchievementBase::AchievementStrings;

// The qualified call runs the base Reset during construction.
SIM_AchievementBase::SIM_AchievementBase(const char* titles) : m_titles(titles) { SIM_AchievementBase::Reset(); }

void SIM_AchievementBase::Reset() {
  m_progress = 0.0f;
  m_quality = 0.0f;
  m_chunks.clear();
  m_guiname = GTranslation::GetRandomString(m_titles);
}

void SIM_AchievementBase::Complete() {}

bool SIM_AchievementBase::AddProgress(float amount) {
  // An amount of 0.2 adds between 0.18 and 0.22; nothing here lowers the total again.
  m_progress += amount * GRandom::RandReal(0.9f, 1.1f);
  if (m_progress < 1.0f) return false;
  Complete();
  return true;
}

float SIM_AchievementBase::GetQuality() const {
  if (m_chunks.empty()) return 0.0f;  // a project judged without an evening has nothing to its name
  // Samples {0.5, 1.0} give a mean of 0.75; m_quality plays no part.
  return std::accumulate(m_chunks.begin(), m_chunks.end(), 0.0f) / (float)m_chunks.size();
}

void SIM_AchievementBase::Restore(float progress, float quality, const std::string& guiname,
                                  const std::vector<float>& chunks) {
  m_progress = progress;
  m_quality = quality;
  m_guiname = guiname;
  m_chunks = chunks;
}

void SIM_AchievementBase::ShowOutcome(const char* textKey, const char* titleKey, const char* token) const {
  std::string text = GTranslation::GetString(textKey);
  GTranslation::ReplaceToken(text, token, m_guiname);
  GUI_Message::Create(text, GTranslation::GetString(titleKey));
}

void SIM_AchievementBase::Open() {
  // The day turn's tests watch for this moment of a new game.
  TURN_MARK();
  AchievementStrings.clear();
}

void SIM_AchievementBase::AddAchievement(const char* key) {
  if (!key) return;
  // A key already earned is ignored, so each key appears once.
  if (std::find(AchievementStrings.begin(), AchievementStrings.end(), key) != AchievementStrings.end()) return;
  AchievementStrings.emplace_back(key);
}
