// <unlocks>: the activities alone and with others unlocked, and the points towards the next.

#include <string>

#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "SIM_SocialiseType.h"
#include "SIM_SoloActivityType.h"
#include "SIM_TimeChunkType.h"

namespace {

// GetByName would report a save naming a type the table lost as an error; a warning is enough.
SIM_SoloActivityType* FindSoloType(const std::string& name) {
  for (SIM_SoloActivityType* type : SIM_SoloActivityType::All) {
    if (type->GetName() == name) return type;
  }
  return nullptr;
}

}  // namespace

// A solo or social type is written once it was unlocked (a type with a threshold that is no longer
// locked).
void SIM_SaveGame::SaveUnlocks() {
  SaveGroup group(this, "unlocks");
  {
    SaveGroup solo(this, "solo");
    for (SIM_SoloActivityType* type : SIM_SoloActivityType::All) {
      if (type->GetUnlockThreshold() == 0.0f || type->IsLocked()) continue;
      SaveGroup entry(this, "type");
      SaveKeyValue("name", type->GetName());
    }
  }
  {
    SaveGroup social(this, "social");
    for (SIM_SocialiseType* type : SIM_SocialiseType::All) {
      if (type->GetUnlockThreshold() == 0.0f || type->IsLocked()) continue;
      SaveGroup entry(this, "type");
      SaveKeyValue("name", type->GetName());
    }
  }
  SaveKeyValue("unlockpoints", SIM_TimeChunkType::UnlockPoints);
}

void SIM_LoadGame::LoadUnlocks() {
  Seek("unlocks");
  if (CheckNextTag("solo")) {
    Seek("solo");
    while (CheckNextTag("type")) {
      const int line = CurrentLine();
      Seek("type");
      const std::string name = LoadVar("name");
      Seek("/type");
      SIM_SoloActivityType* type = FindSoloType(name);
      if (!type) {
        Warn("solo activity", name, line);
        continue;
      }
      type->SetLocked(false);
    }
    Seek("/solo");
  }
  if (CheckNextTag("social")) {
    Seek("social");
    while (CheckNextTag("type")) {
      const int line = CurrentLine();
      Seek("type");
      const std::string name = LoadVar("name");
      Seek("/type");
      SIM_SocialiseType* type = FindSocialType(name);
      if (!type) {
        Warn("social event type", name, line);
        continue;
      }
      type->SetLocked(false);
    }
    Seek("/social");
  }
  LoadFloat(&SIM_TimeChunkType::UnlockPoints, "unlockpoints");
  Seek("/unlocks");
}
