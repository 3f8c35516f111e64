/*
 * Holds an NPC's invitation of the player to an evening of some SIM_SocialiseType, kept in the
 * shared All list. Create sets its cost to the player, ComposeInviteText builds the phone text,
 * and the player answers with Accept or PleadPoverty. SnubOthers then rejects every invitation not
 * yet accepted, so that evening is paid for and resolved without the player. Clear frees them all.
 */
#include "SIM_SocialInvitation.h"

#include <algorithm>
#include <vector>

#include "FamilyList.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_PhoneMessage.h"
#include "SIM_Finances.h"
#include "SIM_GlobalVariable.h"
#include "SIM_NPC.h"
#include "SIM_Relationship.h"
#include "SIM_Script.h"
#include "SIM_SmallTalk.h"
#include "SIM_SocialiseType.h"
#include "SIM_TurnMarks.h"
#include "SIM_Statistics.h"
#include "SIM_Vede.h"

namespace {
// Not Clear: the day-turn record it writes to is gone by the time exit handlers run.
void DeleteInvitationsAtExit() {
  while (!SIM_SocialInvitation::All.empty()) delete SIM_SocialInvitation::All.front();
}
}  // namespace

SIM_SocialInvitation* SIM_SocialInvitation::Create(SIM_NPC* inviter, SIM_SocialiseType* type, IMPORTANCE importance) {
  GAssert(inviter != nullptr, __FILE__, __LINE__);
  GAssert(type != nullptr, __FILE__, __LINE__);
  if (!inviter || !type) return nullptr;
  // Returns null, after the asserts, when the inviter or the type is missing.
  return new SIM_SocialInvitation(inviter, type, importance);
}

// Invitations still open when the program ends (a game quit in the evening) are freed with it.
SIM_SocialInvitation::SIM_SocialInvitation(SIM_NPC* inviter, SIM_SocialiseType* type, IMPORTANCE importance)
    : FamilyMember(this, DeleteInvitationsAtExit), m_inviter(inviter), m_type(type), m_importance(importance) {
  // The effective cost: a "VARIABLE" evening never charges its raw marker.
  m_cost = std::max<int32_t>(type->GetEffectiveCostPerHead(), 0);
}

SIM_SocialInvitation::~SIM_SocialInvitation() = default;

void SIM_SocialInvitation::SetInviterPays(bool pays) {
  // Call this before ComposeInviteText, which reads the flag for the <OFFER> token.
  m_inviterPays = pays;
  if (pays) m_cost = 0;
}

void SIM_SocialInvitation::ComposeInviteText() {
  SIM_SmallTalk* smallTalk = SIM_GetSmallTalk();
  std::string text = GTranslation::GetString("SOCIAL_INVITATION_INTRO");
  GTranslation::ReplaceToken(text, "<SALUTATION>", smallTalk->GetSalutation(m_inviter));
  GTranslation::ReplaceToken(text, "<RAVEZIRER>", smallTalk->GetRavezIrer(m_inviter));
  GTranslation::ReplaceToken(text, "<SMALLTALK>", smallTalk->GetString(m_inviter));
  GTranslation::ReplaceToken(text, "<INVITE>", m_type->GetInvite());
  const char* signoff = m_importance == IMPORTANCE_IMPORTANT  ? "SIGNOFF_IMPORTANT"
                        : m_importance == IMPORTANCE_BIRTHDAY ? "SIGNOFF_BIRTHDAY"
                                                              : "SIGNOFF_NORMAL";
  GTranslation::ReplaceToken(text, "<SIGNOFF>", GTranslation::GetRandomString(signoff));
  GTranslation::ReplaceToken(text, "<OFFER>", m_inviterPays ? GTranslation::GetString("SOCIAL_PAYOFFER") : "");
  m_inviteText = text;
}

bool SIM_SocialInvitation::Accept() {
  if (!IsAnswerable()) return false;
  m_accepted = true;
  SIM_Relationship* link = m_inviter->GetRelationship(SIM_GetVede());
  // When the inviter pays, they spend the per-head share and the link's balance drops by the same
  // amount: a share of 15 moves the balance by -15.
  if (m_inviterPays) {
    const int32_t share = std::max<int32_t>(m_type->GetEffectiveCostPerHead(), 0);
    m_inviter->SpendMoney((float)share);
    if (link) link->AdjustBalance(-(float)share);
  }
  // Only important and birthday invitations strengthen the link; normal ones add nothing.
  if (link) {
    if (m_importance == IMPORTANCE_IMPORTANT) {
      link->AdjustStrength(SIM_GetGlobalVariables()->Get("GV_IMPORTANTINVITE_ACCEPT_BOOST"));
    } else if (m_importance == IMPORTANCE_BIRTHDAY) {
      link->AdjustStrength(SIM_GetGlobalVariables()->Get("GV_BIRTHDAYINVITE_ACCEPT_BOOST"));
    }
  }
  SIM_GetStatistics()->ChangeCounter(1, "INVITES_ACCEPTED");
  GUI_PhoneMessage::DeleteInvite(this);
  return true;
}

void SIM_SocialInvitation::PleadPoverty() {
  // A second answer, or one after the lapse, would snub a friend who has already taken offence.
  if (!IsAnswerable()) return;
  m_pleadedPoverty = true;
  // Cash at or above the cost makes the plea a false one: a cost of 40 with cash of 50 runs the
  // script, while cash of 25 does not.
  if (!((float)m_cost > SIM_GetFinances()->GetCash())) {
    SIM_GetScript()->RunScript("falsely_pleaded_poverty.txt", 1.0f);
  }
  // m_rejected stays false, so SnubOthers still calls Reject. HandleSnub then skips the full snub,
  // but the evening's spending still happens.
  m_inviter->MitigatedSnub(this);
}

void SIM_SocialInvitation::HandleSnub() {
  if (!m_pleadedPoverty) m_inviter->Snub(this);
}

void SIM_SocialInvitation::Reject() {
  if (m_accepted || m_rejected) return;
  m_rejected = true;
  HandleSnub();
  // The evening goes ahead without the player.
  const int32_t share = std::max<int32_t>(m_type->GetEffectiveCostPerHead(), 0);
  const int32_t hostCost = m_type->GetHostCost();
  // The host pays the host cost when it is positive, otherwise one share. With a host cost of 0
  // and a share of 15, the inviter and each other attendee pay 15.
  m_inviter->SpendMoney((float)(hostCost > 0 ? hostCost : share));
  for (SIM_NPC* guest : m_attendees) {
    if (guest != m_inviter) guest->SpendMoney((float)share);
  }
  // Every attendee is resolved, the inviter included if listed.
  for (SIM_NPC* guest : m_attendees) m_type->ResolveEvent(guest);
  SIM_GetStatistics()->ChangeCounter(1, "INVITES_REJECTED");
}

void SIM_SocialInvitation::SnubOthers() {
  TURN_MARK();
  // A snub may end a friendship, which touches no invitation; still, walk a copy.
  const std::vector<SIM_SocialInvitation*> invitations(All.begin(), All.end());
  for (SIM_SocialInvitation* invitation : invitations) {
    if (!invitation->m_accepted) invitation->Reject();
  }
}

void SIM_SocialInvitation::Clear() {
  TURN_MARK();
  DeleteAll(All);
}
