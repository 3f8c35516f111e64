// <bowling>: the player's place on the bowling team.

#include "SIM_BowlingTeam.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"

// The match date is not kept: a loaded member gets a fresh one.
void SIM_SaveGame::SaveBowlingTeam() {
  SaveGroup group(this, "bowling");
  SaveKeyValue("onteam", SIM_GetBowlingTeam()->IsOnTeam());
  SaveKeyValue("beenonteam", SIM_GetBowlingTeam()->HasBeenOnTeam());
}

void SIM_LoadGame::LoadBowlingTeam() {
  SIM_BowlingTeam* team = SIM_GetBowlingTeam();
  team->Reset();
  Seek("bowling");
  bool onTeam = false;
  bool beenOnTeam = false;
  LoadBool(&onTeam, "onteam");
  LoadBool(&beenOnTeam, "beenonteam");
  team->SetFlags(onTeam, beenOnTeam);
  Seek("/bowling");
  if (onTeam) team->ArrangeNextMatch();
}
