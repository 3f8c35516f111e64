// <relationships>: the links between people, the player's among them, named by the persons' save
// identities.

#include <string>

#include "ProcessBase.h"
#include "SIM_LoadGame.h"
#include "SIM_Person.h"
#include "SIM_Relationship.h"
#include "SIM_SaveGame.h"

// Each link that passes `live` becomes one "relationship" group, naming both persons by SLID. A
// dead link, or one missing either person, is never written, so no null person is dereferenced.
void SIM_SaveGame::SaveRelationships() {
  auto live = [](const SIM_Relationship* link) { return link->Alive() && link->GetPers1() && link->GetPers2(); };
  SaveList("relationships", "relationship", SIM_Relationship::All, live, [this](const SIM_Relationship* link) {
    SaveKeyValue("pers1_id", link->GetPers1()->GetSLID());
    SaveKeyValue("pers2_id", link->GetPers2()->GetSLID());
    SaveKeyValue("strength", link->GetStrength());
    SaveKeyValue("balance", link->GetBalance());
    SaveKeyValue("playercreated", link->IsPlayerCreated());
    SaveKeyValue("friendship", link->IsFriendship());
    SaveKeyValue("meeting", link->GetMeetingCount());
  });
}

void SIM_LoadGame::LoadRelationships() {
  Seek("relationships");
  // The town was closed with its links; a link left over (the player with nobody) goes too.
  for (SIM_Relationship* link : SIM_Relationship::All) {
    // Deleting first means a loaded file replaces the links rather than adding to them.
    if (link->Alive()) link->Delete();
  }
  ProcessBase::Cleanup();
  ForEachGroup("relationship", [&](int line) {
    int id1 = 0, id2 = 0, meeting = 0;
    float strength = 0.0f, balance = 0.0f;
    bool playerCreated = false, friendship = false;
    LoadInt(&id1, "pers1_id");
    LoadInt(&id2, "pers2_id");
    LoadFloat(&strength, "strength");
    LoadFloat(&balance, "balance");
    LoadBool(&playerCreated, "playercreated");
    LoadBool(&friendship, "friendship");
    LoadInt(&meeting, "meeting");
    SIM_Person* a = SIM_Person::GetBySLID(id1);
    SIM_Person* b = SIM_Person::GetBySLID(id2);
    // If `a` is missing, id1 is reported; otherwise id2 is. For example, ids 5 and 5 find the same
    // person, and the warning names 5 as id2.
    if (!a || !b || a == b) {
      Warn("the person of a relationship, SLID", std::to_string(a ? id2 : id1), line);
      return;
    }
    SIM_Relationship* link = SIM_Relationship::Create(a, b);
    // If no link is created, the group is dropped without a warning.
    if (!link) return;
    link->SetStrength(strength);
    link->SetFriendship(friendship);
    // The saved balance is reached by adjusting by the difference: a new link at 0.2 with 0.5
    // saved gets AdjustBalance(0.3).
    link->AdjustBalance(balance - link->GetBalance());
    link->SetPlayerCreated(playerCreated);
    link->SetMeetingCount(meeting);
  });
  Seek("/relationships");
}
