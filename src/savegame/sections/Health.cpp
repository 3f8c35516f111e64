// <health>: the player's illness and the days it has left.

#include <algorithm>

#include "SIM_Health.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"

void SIM_SaveGame::SaveHealth() {
  SaveGroup group(this, "health");
  SaveKeyValue("state", SIM_GetHealth()->GetState());
  SaveKeyValue("duration", SIM_GetHealth()->GetDaysLeft());
}

void SIM_LoadGame::LoadHealth() {
  Seek("health");
  int state = 0, duration = 0;
  LoadInt(&state, "state");
  LoadInt(&duration, "duration");
  Seek("/health");
  // The state is clamped between HEALTHY and STRESS_ILLNESS and the days left never go below zero;
  // a saved duration of -3 comes back as 0.
  SIM_GetHealth()->SetState(ClampInt(state, SIM_Health::HEALTHY, SIM_Health::STRESS_ILLNESS), std::max(0, duration));
}
