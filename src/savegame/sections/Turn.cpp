// <turn>: the turn of the day the game was saved in.

#include "SIM_LoadGame.h"
#include "SIM_SIM.h"
#include "SIM_SaveGame.h"

void SIM_SaveGame::SaveTurn() {
  SaveGroup group(this, "turn");
  SaveKeyValue("mode", (int)SIM_GetSim()->GetTurnMode());
  // Saved in the night (the autosave): the loaded game goes on with the morning.
  SaveKeyValue("night", SIM_GetSim()->IsNight());
}

void SIM_LoadGame::LoadTurn() {
  if (!Seek("turn")) return;
  int mode = SIM_SIM::TURNMODE_DAYENDED;
  LoadInt(&mode, "mode");
  m_turnMode = ClampInt(mode, SIM_SIM::TURNMODE_WOKEUP, SIM_SIM::TURNMODE_DAYENDED);
  LoadBool(&m_night, "night");
  Seek("/turn");
}
