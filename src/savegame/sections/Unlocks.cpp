// <unlocks>: the activities alone and with others unlocked, and the points towards the next.

#include <string>
#include <vector>

#include "FamilyList.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "SIM_SocialiseType.h"
#include "SIM_SoloActivityType.h"
#include "SIM_TimeChunkType.h"

namespace {

std::vector<SIM_TimeChunkType*> SoloTypes() {
  return {SIM_SoloActivityType::All.begin(), SIM_SoloActivityType::All.end()};
}

std::vector<SIM_TimeChunkType*> SocialTypes() {
  return {SIM_SocialiseType::All.begin(), SIM_SocialiseType::All.end()};
}

}  // namespace

// A solo or social type is written once it was unlocked (a type with a threshold that is no longer
// locked).
void SIM_SaveGame::SaveUnlocks() {
  SaveGroup group(this, "unlocks");
  auto unlocked = [](const SIM_TimeChunkType* type) { return type->GetUnlockThreshold() != 0.0f && !type->IsLocked(); };
  auto name = [this](const SIM_TimeChunkType* type) { SaveKeyValue("name", type->GetName()); };
  SaveList("solo", "type", SIM_SoloActivityType::All, unlocked, name);
  SaveList("social", "type", SIM_SocialiseType::All, unlocked, name);
  SaveKeyValue("unlockpoints", SIM_TimeChunkType::UnlockPoints);
}

void SIM_LoadGame::LoadUnlocks() {
  Seek("unlocks");
  LoadUnlockedTypes("solo", "solo activity", SoloTypes());
  LoadUnlockedTypes("social", "social event type", SocialTypes());
  LoadFloat(&SIM_TimeChunkType::UnlockPoints, "unlockpoints");
  Seek("/unlocks");
}

// A type the table no longer has is skipped with a warning naming it as `what`.
void SIM_LoadGame::LoadUnlockedTypes(const char* tag, const char* what, const std::vector<SIM_TimeChunkType*>& types) {
  if (!CheckNextTag(tag)) return;
  Seek(tag);
  ForEachGroup("type", [&](int line) {
    const std::string name = LoadVar("name");
    if (SIM_TimeChunkType* type = FindByName(types, name)) {
      type->SetLocked(false);
    } else {
      Warn(what, name, line);
    }
  });
  Seek((std::string("/") + tag).c_str());
}
