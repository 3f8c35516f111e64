/*
 * Holds the game's configuration variables as whole percentages and hands them out as fractions.
 * IncreaseVar raises one by 6 points, capped at 100, and pays for the rise by taking 2 points at a
 * time from the others.
 */
#include "SIM_GameConfig.h"

#include "GDebug.h"
#include "Singleton.h"

SIM_GameConfig* SIM_GetGameConfig() { return StaticInstance<SIM_GameConfig>(); }

SIM_GameConfig::SIM_GameConfig() = default;

float SIM_GameConfig::GetVariable(int var) const {
  if (var < 0 || var >= CONFIGVAR_COUNT) {
    GWarning("asked for invalid game config var", __FILE__, __LINE__);
    return 0.0f;
  }
  // Values are stored as percentages, so 56 reads as 0.56; an invalid index warns and reads 0.
  return m_variables[var] * 0.01f;
}

int SIM_GameConfig::GetRawVariable(int var) const {
  if (var < 0 || var >= CONFIGVAR_COUNT) return 0;
  return m_variables[var];
}

void SIM_GameConfig::IncreaseVar(int var) {
  if (var < 0 || var >= CONFIGVAR_COUNT) {
    GWarning("asked for invalid game config var", __FILE__, __LINE__);
    return;
  }
  // A variable already at 100 is left alone, and nothing is taken from the rest.
  if (m_variables[var] > 99) return;

  const int step = 6;
  int gain = step;
  m_variables[var] += step;
  if (m_variables[var] > 100) {
    gain -= m_variables[var] - 100;
    m_variables[var] = 100;
  }

  int taken = 0;
  bool tookSome = true;
  while (taken < gain && tookSome) {
    tookSome = false;
    for (int other = 0; other < CONFIGVAR_COUNT && taken < step; ++other) {
      // Variables below 2 are skipped; raising one from 50 to 56 takes 2 from each of the first
      // three others that can give it.
      if (other == var || m_variables[other] < 2) continue;
      m_variables[other] -= 2;
      taken += 2;
      tookSome = true;
    }
  }
}
