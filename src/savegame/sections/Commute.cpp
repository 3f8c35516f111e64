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

// A way the table does not have (or none written) leaves the player on the table's first, as a
// program that has played no game has it, never on the way of a game played before the load.
void SIM_LoadGame::LoadCommute() {
  Seek("commute");
  const int line = CurrentLine();
  const std::string name = LoadVar("name");
  Seek("/commute");
  if (SIM_CommuteMethod::All.empty()) return;
  SIM_CommuteMethod* method = SIM_CommuteMethod::GetByName(name);
  if (!method) {
    if (!name.empty()) Warn("commute method", name, line);
    method = SIM_CommuteMethod::All.front();
  }
  method->MakeCurrent();
}
