// The NPC's side of invitations: deciding to invite the player, organising the evening with its
// own friends, and taking offence when the player does not come.
#include <algorithm>
#include <cstdlib>

#include "GDebug.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "GUI_NPCIcon.h"
#include "GUI_NPCIconParts.h"
#include "GUI_PhoneMessage.h"
#include "SIM_GlobalVariable.h"
#include "SIM_Health.h"
#include "SIM_NPC.h"
#include "SIM_Relationship.h"
#include "SIM_Romance.h"
#include "SIM_SIM.h"
#include "SIM_Script.h"
#include "SIM_SocialInvitation.h"
#include "SIM_SocialiseType.h"
#include "SIM_Vede.h"

namespace {
// Reads one tuning value from the global variable table by key; every chance, delay and penalty in
// this file comes through it.
float InviteGV(const char* key) { return SIM_GetGlobalVariables()->Get(key); }

// Snubs count more, and sulk longer, the more the evening mattered.
struct SnubSeverity {
  float multiplier;
  int weight;
};
SnubSeverity SeverityOf(SIM_SocialInvitation::IMPORTANCE importance) {
  switch (importance) {
    case SIM_SocialInvitation::IMPORTANCE_IMPORTANT:
      return {2.0f, 2};
    case SIM_SocialInvitation::IMPORTANCE_BIRTHDAY:
      return {2.5f, 3};
    default:
      return {1.0f, 1};
  }
}

// Snub compares the weighted count against this with >=, so the fourth unit of weight ends the
// friendship.
constexpr int kSnubsToLoseAFriend = 4;
constexpr int kMaxHostedHeads = 6;  // the NPC and the player included
}  // namespace

// The chance grows with days unseen, is capped at 1, and is zero with no link. Example: 10 days at
// GV_NPC_INVITEPROB 0.05 gives p 0.5; a strength of 0.1 is raised to 0.25; five friendships give a
// divisor of 3, so 0.5 * 0.25 / 3 ≈ 0.042. Up to three friendships the divisor stays 1.
float SIM_NPC::GetInviteChance() {
  const float p = std::clamp((float)m_daysSinceSeen * InviteGV("GV_NPC_INVITEPROB"), 0.0f, 1.0f);
  SIM_Vede* vede = SIM_GetVede();
  const SIM_Relationship* link = GetRelationship(vede);
  if (!link) return 0.0f;
  const float strength = std::max(link->GetStrength(), 0.25f);
  const int divisor = std::max(vede->CountFriendships() - 2, 1);
  return p * strength / (float)divisor;
}

void SIM_NPC::ConsiderInvitingVede() {
  // Nothing happens on the first turn, for an NPC that is not a direct friend, or while the player
  // is unwell.
  if (SIM_GetSim()->GetTurnCount() == 0 || !DirectFriendOfVede() || !SIM_GetHealth()->IsHealthy()) return;
  // A birthday always throws an evening, without rolling the invite chance.
  if (IsBirthdayToday()) {
    OrganiseEvent();
    return;
  }
  const SIM_Relationship* link = GetRelationship(SIM_GetVede());
  GAssert(link != nullptr, __FILE__, __LINE__);
  if (!link) return;
  if (GRandom::IsChance(GetInviteChance())) OrganiseEvent();
}

int SIM_NPC::GetInviterPaysCost(SIM_SocialiseType* type) {
  // Example: host cost 20 and 10 a head gives 30; no host cost and 10 a head gives 20.
  const int32_t perHead = type->GetEffectiveCostPerHead();
  const int32_t host = type->GetHostCost();
  return host + perHead + (host == 0 ? perHead : 0);
}

void SIM_NPC::OrganiseEvent() {
  if (SIM_SocialiseType* type = SIM_SocialiseType::ChooseForNPC(this)) HostEvent(type);
}

void SIM_NPC::HostEvent(SIM_SocialiseType* type) {
  if (!type) return;

  SIM_SocialInvitation::IMPORTANCE importance = SIM_SocialInvitation::IMPORTANCE_NORMAL;
  // Both conditions are needed: more days since the last important evening than the tuning delay,
  // then a one-in-eight roll. The counter resets only then; a birthday overrides the importance
  // afterwards without resetting it.
  if ((float)m_daysSinceImportantInvite > InviteGV("GV_IMPORTANT_INVITE_DELAY") && GRandom::IsChance(0.125f)) {
    importance = SIM_SocialInvitation::IMPORTANCE_IMPORTANT;
    m_daysSinceImportantInvite = 0;
  }
  if (IsBirthdayToday()) importance = SIM_SocialInvitation::IMPORTANCE_BIRTHDAY;

  SIM_SocialInvitation* invitation = SIM_SocialInvitation::Create(this, type, importance);
  GAssert(invitation != nullptr, __FILE__, __LINE__);
  if (!invitation) return;
  invitation->AddAttendee(this);
  m_busy = true;

  const int cap = std::min((int)type->GetMaxAttendees(), kMaxHostedHeads);
  // Starts at 2 because the host and the player are counted before any guest; with a cap of 4 at
  // most two guests can join.
  int heads = 2;
  SIM_Vede* vede = SIM_GetVede();
  // A copy: an answer may change the NPC's links.
  const std::list<SIM_Relationship*> links = m_relationships;
  for (SIM_Relationship* link : links) {
    if (heads >= cap) break;
    if (!link->Alive()) continue;
    SIM_Person* other = link->GetOther(this);
    if (!other || other == vede) continue;
    // Player-made links that are not friendships are passed over. Dead links, the player, hidden
    // NPCs and persons that are not NPCs are never asked; each guest answers through AcceptInvite
    // and is marked busy only on acceptance.
    if (link->IsPlayerCreated() && !link->IsFriendship()) continue;
    SIM_NPC* guest = dynamic_cast<SIM_NPC*>(other);
    if (!guest || guest->IsHidden()) continue;
    if (guest->AcceptInvite(type, this)) {
      invitation->AddAttendee(guest);
      guest->SetBusy(true);
      ++heads;
    }
  }

  const SIM_Relationship* withVede = GetRelationship(vede);
  // The host offers to pay only with a positive balance with the player, a strength above 0.5 and
  // enough cash for GetInviterPaysCost; a zero cost never sets the flag.
  if (withVede && withVede->GetBalance() > 0.0f && withVede->GetStrength() > 0.5f) {
    const int cost = GetInviterPaysCost(type);
    if (cost > 0 && m_cash >= (float)cost) invitation->SetInviterPays(true);
  }

  // The text is composed only after the guests and the payment are settled, so it can reflect
  // both.
  invitation->ComposeInviteText();
  GUI_PhoneMessage::CreateSocialInvite(invitation);
  std::string line = GFormat("Event %s organised by %s", type->GetName().c_str(), m_fullName.c_str());
  if (line.size() > 255) line.resize(255);
  GetDebug()->DebugOut(line.c_str());
}

void SIM_NPC::RefreshSnubIcon() {
  if (m_icon && m_icon->GetSnubIcon()) m_icon->GetSnubIcon()->Refresh(GetForeName(), m_snubCause);
}

void SIM_NPC::Snub(SIM_SocialInvitation* invitation) {
  if (!invitation) return;
  const SIM_SocialInvitation::IMPORTANCE importance = invitation->GetImportance();
  // An understanding NPC forgives an ordinary evening completely: a message, but no sulk, no link
  // penalty and no count.
  if (importance == SIM_SocialInvitation::IMPORTANCE_NORMAL && HasAttribute("understanding")) {
    GUI_PhoneMessage::PrepareNPCMessage(this, GTranslation::GetString("NPC_UNDERSTANDING_NOTSNUBBED"));
    return;
  }
  const SnubSeverity severity = SeverityOf(importance);
  // Sulk days are 5 to 7 times the multiplier, truncated. Example: a birthday with a draw of 7
  // gives 17.5, so 17 days.
  m_snubDelay = (int)((float)(5 + std::rand() % 3) * severity.multiplier);

  m_snubCause = invitation->GetType() ? invitation->GetType()->GetGUIName() : std::string();
  RefreshSnubIcon();

  SIM_Vede* vede = SIM_GetVede();
  SIM_Relationship* link = GetRelationship(vede);
  if (link) {
    link->AdjustStrength(InviteGV("GV_SNUBRELEFFECT") * severity.multiplier);
    // The link may have ended the friendship by itself just now.
    if (!link->IsFriendship()) return;
  }

  m_snubCount += severity.weight;
  SIM_Romance* romance = SIM_GetRomance();
  const bool partner = romance->IsCurrentPartner(this);
  // Reaching the limit ends the friendship: the link is zeroed, unmarked and the NPC demoted; a
  // partner dumps the player, any other friend sends a message.
  if (m_snubCount >= kSnubsToLoseAFriend) {
    if (link) {
      link->SetStrength(0.0f);
      link->SetFriendship(false);
      DemoteFromFriend();
    }
    if (partner) {
      romance->GetDumped();
    } else {
      GUI_PhoneMessage::PrepareNPCMessage(this, GTranslation::GetString("NPC_TOOMANYSNUBS"));
    }
    GUI_NPCIcon::PositionAll();
    SIM_GetScript()->StoreScript("lost_a_friend.txt");
    return;
  }

  switch (importance) {
    case SIM_SocialInvitation::IMPORTANCE_IMPORTANT:
      if (partner) {
        std::string text = GTranslation::GetString("SNUBBED_IMPORTANT_PARTNER");
        GTranslation::ReplaceToken(text, "<RAVEZIRER>", vede->GetForeName());
        GUI_PhoneMessage::PrepareNPCMessage(this, text);
      } else {
        GUI_PhoneMessage::PrepareNPCMessage(this, GTranslation::GetRandomString("SNUBBED_IMPORTANT"));
      }
      break;
    case SIM_SocialInvitation::IMPORTANCE_BIRTHDAY:
      GUI_PhoneMessage::PrepareNPCMessage(this, GTranslation::GetRandomString("SNUBBED_BIRTHDAY"));
      break;
    default:
      if (HasAttribute("neurotic")) {
        GUI_PhoneMessage::PrepareNPCMessage(this, GTranslation::GetString("NPC_SNUBBED_NEUROTIC"));
      }
      break;
  }
}

void SIM_NPC::MitigatedSnub(SIM_SocialInvitation* invitation) {
  // Each refusal for want of money adds one. The third calls Snub, which adds the full weight on
  // top, so a third refusal of a normal evening can take the count from 2 to 4 and end the
  // friendship.
  ++m_snubCount;
  if (m_snubCount > 2) Snub(invitation);
}
