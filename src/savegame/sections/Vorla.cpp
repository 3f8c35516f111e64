// <vorla>: the activities the player has done once at least.

#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "SIM_Vorla.h"

void SIM_SaveGame::SaveVorla() {
  SaveList("vorla", "activity", SIM_GetVorla()->GetUniqueActivities(),
           [this](const std::string& name) { SaveKeyValue("name", name); });
}

void SIM_LoadGame::LoadVorla() {
  Seek("vorla");
  ForEachGroup("activity", [&](int) {
    SIM_GetVorla()->AddUniqueActivity(LoadVar("name"));
  });
  Seek("/vorla");
}
