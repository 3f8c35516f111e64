// <commute>: the way the player gets to work.

#include <string>

#include "SIM_CommuteMethod.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"

void SIM_SaveGame::SaveCommute() {
  SaveGroup group(this, "commute");
  const SIM_CommuteMethod* method = SIM_CommuteMethod::GetCurrent();
  SaveKeyValue("name", method ? method->GetName() : std::string());
}

void SIM_LoadGame::LoadCommute() {
  Seek("commute");
  const int line = CurrentLine();
  const std::string name = LoadVar("name");
  Seek("/commute");
  if (name.empty() || SIM_CommuteMethod::All.empty()) return;
  if (!SIM_CommuteMethod::GetByName(name)) {
    Warn("commute method", name, line);
    return;
  }
  SIM_CommuteMethod::SetMethodByName(name);
}
