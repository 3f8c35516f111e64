// <romance>: the partner and the romance's counters.

#include <algorithm>
#include <string>

#include "SIM_LoadGame.h"
#include "SIM_NPC.h"
#include "SIM_Romance.h"
#include "SIM_SaveGame.h"

// The romantic credit is the day's own and is not kept.
void SIM_SaveGame::SaveRomance() {
  const SIM_Romance* romance = SIM_GetRomance();
  SaveGroup group(this, "romance");
  SaveKeyValue("partner", romance->GetPartner() ? romance->GetPartner()->GetSLID() : -1);
  SaveKeyValue("duration", (int)romance->GetRomanceDuration());
  SaveKeyValue("cynicism", romance->GetCynicism());
  SaveKeyValue("daysapart", (int)romance->GetDaysApart());
  SaveKeyValue("dayssincelastnag", (int)romance->GetDaysSinceLastNag());
}

// A partner who is not in the town any more leaves the player single.
void SIM_LoadGame::LoadRomance() {
  // The "_romance" flag came back with the globals; only a partner who is gone changes it.
  SIM_Romance* romance = SIM_GetRomance();
  // The day's turn of the romance follows the people's links read before it, as in a program whose
  // first load makes the romance here, not where an earlier game of the program made it.
  romance->MoveToEnd();
  romance->Reset();
  Seek("romance");
  const int line = CurrentLine();
  int partner = -1, duration = 0, daysApart = 0, sinceNag = 0;
  float cynicism = 0.0f;
  LoadInt(&partner, "partner");
  LoadInt(&duration, "duration");
  LoadFloat(&cynicism, "cynicism");
  LoadInt(&daysApart, "daysapart");
  LoadInt(&sinceNag, "dayssincelastnag");
  Seek("/romance");
  if (partner >= 0) {
    SIM_NPC* npc = dynamic_cast<SIM_NPC*>(SIM_Person::GetBySLID(partner));
    if (npc) {
      romance->SetRomanticPartner(npc);
    } else {
      Warn("the romantic partner, SLID", std::to_string(partner), line);
      romance->SetRomanticPartner(nullptr);
      return;
    }
  }
  // The counters outlive a partner who dumped the player (they are cleared when the next romance
  // begins), so they come back whether or not there is one: after the partner, whose setting
  // starts them afresh.
  romance->SetRomanceDuration(std::max(0, duration));
  romance->SetCynicism(std::max(0.0f, std::min(1.0f, cynicism)));
  romance->SetDaysApart(std::max(0, daysApart));
  romance->SetDaysSinceLastNag(std::max(0, sinceNag));
}
