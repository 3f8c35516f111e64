// <finances>: the player's cash.

#include "SIM_Finances.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"

void SIM_SaveGame::SaveFinances() {
  SaveGroup group(this, "finances");
  SaveKeyValue("cash", SIM_GetFinances()->GetCash());
}

// The cash is read before Reset and set after it, so the reset clears the rest of the finances
// without losing the loaded amount.
void SIM_LoadGame::LoadFinances() {
  Seek("finances");
  float cash = 0.0f;
  LoadFloat(&cash, "cash");
  SIM_GetFinances()->Reset();
  SIM_GetFinances()->SetCash(cash);
  Seek("/finances");
}
