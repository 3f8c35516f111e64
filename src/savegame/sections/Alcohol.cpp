// <alcohol>: the player's drinking.

#include "SIM_Alcohol.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"

// Writes and reads the <alcohol> group, which holds the addiction strength, the alcoholic flag and
// the blood alcohol in that order. The loader reads the three values into locals, restores them
// together, and only then calls PostLoad.
void SIM_SaveGame::SaveAlcohol() {
  SaveGroup group(this, "alcohol");
  const SIM_Alcohol* alcohol = HOOK_GetAlcohol();
  SaveKeyValue("addictionstrength", alcohol->GetAddictionStrength());
  SaveKeyValue("alcoholic", alcohol->IsAlcoholic());
  SaveKeyValue("bloodalcohol", alcohol->GetBloodAlcohol());
}

void SIM_LoadGame::LoadAlcohol() {
  Seek("alcohol");
  float addictionStrength = 0.0f;
  bool alcoholic = false;
  float bloodAlcohol = 0.0f;
  LoadFloat(&addictionStrength, "addictionstrength");
  LoadBool(&alcoholic, "alcoholic");
  LoadFloat(&bloodAlcohol, "bloodalcohol");
  Seek("/alcohol");
  SIM_Alcohol* alcohol = HOOK_GetAlcohol();
  alcohol->Restore(addictionStrength, alcoholic, bloodAlcohol);
  alcohol->PostLoad();
}
