/*
 * Holds the player's birthday party. The guest count comes from each NPC's relationship to the
 * player. A count above or below four runs a cheering or depressing script, scaled by its distance
 * from four. The party script and the player's own birthday step always follow.
 */
#include "SIM_Birthday.h"

#include <algorithm>

#include "GDebug.h"
#include "GUI_ChangeNotifier.h"
#include "SIM_GlobalVariable.h"
#include "SIM_NPC.h"
#include "SIM_Relationship.h"
#include "SIM_Script.h"
#include "SIM_TurnMarks.h"
#include "SIM_Vede.h"
#include "Singleton.h"

SIM_Birthday* SIM_GetBirthday() { return StaticInstance<SIM_Birthday>(); }

// An NPC with no relationship to the player never comes. One comes when the link is stronger than
// BIRTHDAY_ATTEND_MIN, or stronger than the second threshold while not snubbed.
int SIM_Birthday::CountGuests() {
  SIM_GlobalVariable* variables = SIM_GetGlobalVariables();
  const float fond = variables->Get("BIRTHDAY_ATTEND_MIN");
  const float fondIfNotSnubbed = variables->Get("BIRTHDAY_ATTEND_MIN_IFNOT_SNUBBED");
  SIM_Vede* vede = SIM_GetVede();
  int guests = 0;
  for (SIM_NPC* npc : SIM_NPC::All) {
    const SIM_Relationship* link = npc->GetRelationship(vede);
    if (!link) continue;
    const float strength = link->GetStrength();
    if (strength > fond || (strength > fondIfNotSnubbed && !npc->IsSnubbed())) ++guests;
  }
  return guests;
}

// Five guests give 0.25 × 2 = 0.5, and seven or more reach the cap of 1.
float SIM_Birthday::GoodScale(int guests) { return std::clamp(0.25f * (float)(guests - 3), 0.0f, 1.0f); }

// No guests give 1 and three give 0.25; ProcessBirthday uses it only below four.
float SIM_Birthday::DepressingScale(int guests) { return std::clamp(0.25f * (float)(4 - guests), 0.0f, 1.0f); }

void SIM_Birthday::ProcessBirthday() {
  TURN_MARK();
  m_partyGuests = CountGuests();
  GUI_ChangeNotifier::CloseAll();
  SIM_Script* script = SIM_GetScript();
  // Four guests is an ordinary party: it neither cheers nor depresses.
  if (m_partyGuests > 4) script->RunScript("birthday_good.txt", GoodScale(m_partyGuests));
  if (m_partyGuests < 4) script->RunScript("birthday_depressing.txt", DepressingScale(m_partyGuests));
  script->RunScript("birthday_party.txt", 1.0f);
  SIM_GetVede()->Birthday();
  GetDebug()->DebugOut(("Birthday party: " + std::to_string(m_partyGuests) + " guests").c_str());
}
