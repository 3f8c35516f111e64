/*
 * Builds the player's starting circle of friends and the friends the player meets later.
 * GenerateFriends makes GV_INITIALFRIENDS friends of the player, and each of them gets a few
 * friends of their own. MeetNewFriend adds one more friend with their sub-friends and announces
 * the friend in a message. Every link is made through Befriend, which marks it as a friendship at
 * once. A link is flagged player-created only when it joins the player to the new person.
 */
#include "SIM_FriendGenerator.h"

#include <cstdlib>

#include "GRandom.h"
#include "GTranslation.h"
#include "GUI_NPCIcon.h"
#include "GUI_NPCMessage.h"
#include "SIM_GlobalVariable.h"
#include "SIM_NPC.h"
#include "SIM_PortraitDatabase.h"
#include "SIM_Relationship.h"
#include "SIM_Vede.h"
#include "Singleton.h"

SIM_FriendGenerator* SIM_GetFriendGenerator() { return StaticInstance<SIM_FriendGenerator>(); }

namespace {
// A new link from `from` to `to` that starts as a friendship, whatever the gain threshold says.
SIM_Relationship* Befriend(SIM_Person* from, SIM_Person* to, float strength, bool playerCreated) {
  SIM_Relationship* link = SIM_Relationship::Create(from, to);
  // A null link from Create is passed back to the caller, and nothing is set on it.
  if (!link) return nullptr;
  link->SetStrength(strength);
  link->SetFriendship(true);
  link->SetPlayerCreated(playerCreated);
  return link;
}
}  // namespace

void SIM_FriendGenerator::GenerateFriends() {
  SIM_GetVede()->RecalcAttributes();
  // The global is a float, and the cast truncates it, so a value of 3.9 gives three friends.
  const int count = (int)SIM_GetGlobalVariables()->Get("GV_INITIALFRIENDS");
  for (int i = 0; i < count; ++i) GenerateSubFriends(CreateInitialFriend());
}

// Balances the genders of the player's friends. With fewer than two friends the gender is random.
// Two women and no man give a man, and two men and no woman give a woman. Any mix of men and women
// gives a random gender.
SIM_GENDER SIM_FriendGenerator::ChooseOptimumGender() const {
  int men = 0;
  int women = 0;
  for (const SIM_Relationship* link : SIM_GetVede()->GetRelationships()) {
    if (!link->IsFriendship()) continue;
    const SIM_Person* friendPerson = link->GetOther(SIM_GetVede());
    if (!friendPerson) continue;
    (friendPerson->GetGender() == SIM_MALE ? men : women)++;
  }
  if (men + women < 2) return SIM_RANDOMGENDER;
  if (men == 0) return SIM_MALE;
  if (women > 0) return SIM_RANDOMGENDER;
  return SIM_FEMALE;
}

SIM_NPC* SIM_FriendGenerator::CreateInitialFriend() {
  SIM_NPC* npc = SIM_NPC::CreateNew(ChooseOptimumGender());
  SIM_GetPortraits()->SetUsed(npc->GetPortraitTexture(), npc->GetGender());
  npc->ChooseName();
  npc->SetIntroduced(true);
  // Starting friends begin between 0.27 and 0.6 strength. Friends met later begin lower, at 0.27
  // to 0.35, while links to sub-friends range up to 1.0.
  Befriend(SIM_GetVede(), npc, GRandom::RandReal(0.27f, 0.6f), true);
  npc->FinishCreating();
  npc->GetInterests().UnhideAllInterests();
  return npc;
}

void SIM_FriendGenerator::GenerateSubFriends(SIM_NPC* npc) {
  if (!npc) return;
  // rand() % 3 is 0, 1 or 2, so extraverts get 4 to 6 sub-friends and others get 2 to 4.
  const int count = std::rand() % 3 + (npc->HasCharacterType("extravert") ? 4 : 2);
  for (int i = 0; i < count; ++i) {
    SIM_NPC* subFriend = SIM_NPC::CreateNew(SIM_RANDOMGENDER);
    subFriend->ChooseName();
    Befriend(npc, subFriend, GRandom::RandReal(0.27f, 1.0f), false);
    subFriend->FinishCreating();
  }
}

SIM_NPC* SIM_FriendGenerator::MeetNewFriend() {
  SIM_NPC* npc = SIM_NPC::CreateNew(SIM_RANDOMGENDER);
  Befriend(SIM_GetVede(), npc, GRandom::RandReal(0.27f, 0.35f), true);
  SIM_GetPortraits()->SetUsed(npc->GetPortraitTexture(), npc->GetGender());
  GenerateSubFriends(npc);
  npc->SetIntroduced(true);
  npc->ChooseName();
  npc->FinishCreating();
  // Twice on purpose, as the game always has: the turn's recorded marks count both placings.
  GUI_NPCIcon::PositionAll();
  GUI_NPCIcon::PositionAll();
  std::string text = GTranslation::GetString("MET_NEW_FRIEND_TEXT");
  GTranslation::ReplaceToken(text, "<FRIENDSNAME>", npc->GetFullName());
  if (GUI_NPCMessage* message = GUI_NPCMessage::Create(npc, text)) message->SetTitle(GTranslation::GetString("MET_NEW_FRIEND_TITLE"));
  return npc;
}
