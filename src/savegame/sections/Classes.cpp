// <classes>: the evening classes the player is enrolled in.

#include <string>

#include "GDebug.h"
#include "HOOK_EveningClassType.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"

// The classes the player is enrolled in, in order of enrolment; the progress in each is one of the
// player's values and is saved with them.
void SIM_SaveGame::SaveClasses() {
  SaveList("classes", "class", HOOK_EveningClassType::Enrolled,
           [this](const HOOK_EveningClassType* cls) { SaveKeyValue("name", cls->GetName()); });
}

// The classes are rebuilt and the saved enrolments made again; a class that no table holds any
// longer is reported and left out.
void SIM_LoadGame::LoadClasses() {
  Seek("classes");
  HOOK_EveningClassType::Enrolled.clear();
  HOOK_EveningClassType::Open();
  ForEachGroup("class", [&](int line) {
    const std::string name = LoadVar("name");
    HOOK_EveningClassType* cls = HOOK_EveningClassType::GetClassByName(name.c_str());
    if (!cls) {
      GWarning((m_origin + ":" + std::to_string(line) + ": Failed to find enrolled class \"" + name + "\"; skipped").c_str(),
               __FILE__, __LINE__);
      return;
    }
    if (!cls->IsEnrolled()) cls->Enroll();
  });
  Seek("/classes");
}
