// <vorla>: the activities the player has done once at least.

#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "SIM_Vorla.h"

void SIM_SaveGame::SaveVorla() {
  SaveGroup group(this, "vorla");
  for (const std::string& name : SIM_GetVorla()->GetUniqueActivities()) {
    SaveGroup item(this, "activity");
    SaveKeyValue("name", name);
  }
}

void SIM_LoadGame::LoadVorla() {
  Seek("vorla");
  ForEachGroup("activity", [&](int) {
    SIM_GetVorla()->AddUniqueActivity(LoadVar("name"));
  });
  Seek("/vorla");
}
