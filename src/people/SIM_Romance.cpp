/*
 * Tracks the player's one romantic partner and the romance's running state: credit, cynicism,
 * duration and day counters. Process, the daily step, fades credit, turns it into link strength,
 * runs the romance script scaled by that strength and may send a nag. Gifts change the link by
 * their cost against today's earnings. AdjustStrength on the link can call GetDumped, so the
 * partner can vanish in the middle of Process.
 */
#include "SIM_Romance.h"

#include <algorithm>

#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_NPCMessage.h"
#include "GUI_PhoneMessage.h"
#include "GUI_RomanticOffer.h"
#include "SIM_Asset.h"
#include "SIM_GlobalVariable.h"
#include "SIM_JobBase.h"
#include "SIM_NPC.h"
#include "SIM_NamedValue.h"
#include "SIM_Relationship.h"
#include "SIM_Script.h"
#include "SIM_TurnMarks.h"
#include "SIM_Vede.h"
#include "Singleton.h"

namespace {
float RomanceGV(const char* key) { return SIM_GetGlobalVariables()->Get(key); }

void SetRomanceFlag(bool together) { SIM_NamedValueList::ForceGlobal("_romance", together ? 1.0f : 0.0f); }
}  // namespace

SIM_Romance* SIM_GetRomance() {
  // Heap-made: the day's pass (ProcessBase) holds it until the program ends.
  return LastingInstance<SIM_Romance>();
}

SIM_Romance::SIM_Romance() = default;
SIM_Romance::~SIM_Romance() = default;

bool SIM_Romance::IsCurrentPartner(const SIM_Person* person) const {
  // A null person never matches, even while there is no partner.
  return person && m_partner && person == static_cast<const SIM_Person*>(m_partner);
}

void SIM_Romance::Reset() {
  TURN_MARK();
  m_partner = nullptr;
  m_duration = 0;
  m_cynicism = 0.0f;
  m_romanticCredit = 0.0f;
  m_daysSinceLastNag = 0;
  m_daysApart = 0;
}

void SIM_Romance::SetRomanticPartner(SIM_NPC* npc) {
  // The counters restart only when the partner changes; setting the same NPC again keeps them.
  if (npc != m_partner) Reset();
  m_partner = npc;
  SetRomanceFlag(npc != nullptr);
}

void SIM_Romance::RomanticOffer(SIM_NPC* npc) {
  GAssert(npc != nullptr, __FILE__, __LINE__);
  GAssert(!HasPartner(), __FILE__, __LINE__);
  if (!npc || HasPartner()) return;
  GUI_RomanticOffer::Create(npc);
}

void SIM_Romance::ApplyRomanticCredit(float amount) {
  m_romanticCredit = std::clamp(m_romanticCredit + amount, -1.0f, 1.0f);
}

void SIM_Romance::Process() {
  if (!m_partner || m_partner->IsHidden()) return;
  SIM_Relationship* link = m_partner->GetRelationship(SIM_GetVede());
  GAssert(link != nullptr, __FILE__, __LINE__);
  if (!link) return;

  // Credit first fades by the daily rate. Above 0.5 it adds 0.02 to the link, below -0.5 it takes
  // away 0.07, and in between it does nothing.
  m_romanticCredit = std::clamp(m_romanticCredit - RomanceGV("GV_ROMANCE_CREDIT_DEGRADE"), -1.0f, 1.0f);
  if (m_romanticCredit > 0.5f) {
    link->AdjustStrength(0.02f);
  } else if (m_romanticCredit < -0.5f) {
    link->AdjustStrength(-0.07f);
  }
  // The link may have dumped the player just now.
  if (!m_partner) return;

  const float bustUp = RomanceGV("GV_ROMANCE_BUSTUP_THRESHHOLD");
  // Where the link stands between the bust-up threshold and 1: a threshold of 0.3 with strength
  // 0.65 gives 0.35 / 0.7 = 0.5. Below the threshold the value is negative, and a threshold of 1
  // or more gives 0.
  const float scale = bustUp < 1.0f ? (link->GetStrength() - bustUp) / (1.0f - bustUp) : 0.0f;
  SIM_GetScript()->RunScript("romance_effects.txt", scale);

  ++m_duration;
  // Cynicism shrinks by 8% a day, so 0.5 becomes 0.46.
  m_cynicism = std::clamp(m_cynicism * 0.92f, 0.0f, 1.0f);
  ++m_daysSinceLastNag;
  ++m_daysApart;
  ConsiderNag();
}

void SIM_Romance::ConsiderNag() {
  if (!m_partner) return;
  // Both counts must strictly exceed the truncated settings. A nag resets only the nag counter, so
  // nags recur every gap for as long as the days apart stay high.
  if (m_daysApart > (int)RomanceGV("ROMANCE_DAYSAPART_BEFORE_NAG") &&
      m_daysSinceLastNag > (int)RomanceGV("ROMANCE_NAG_GAP")) {
    GUI_PhoneMessage::PrepareNPCMessage(m_partner, GTranslation::GetRandomString("ROMANCE_APART_NAG"));
    m_daysSinceLastNag = 0;
  }
}

void SIM_Romance::BuyGift(SIM_Asset* gift) {
  if (!gift || !m_partner) return;
  SIM_JobBase* job = SIM_GetVede()->GetJob();
  // A player without a job counts as earning nothing today.
  BuyGift(gift, job ? job->GetTodaysEarnings() : 0.0f);
}

void SIM_Romance::BuyGift(SIM_Asset* gift, float earnings) {
  if (!gift || !m_partner) return;
  SIM_Relationship* link = m_partner->GetRelationship(SIM_GetVede());
  if (!link) return;

  float boost = RomanceGV("GV_GIFT_REL_BOOST") * (1.0f - m_cynicism);
  // A day without earnings makes any gift a generous one (and never a division by zero).
  const float ratio = earnings > 0.0f ? gift->GetPurchaseCost() / (2.0f * earnings) : 1.0f;
  boost *= ratio;
  const float strength = link->GetStrength();
  if (ratio < 0.3f && strength > 0.7f) boost = -0.15f;

  const char* answer = "ROMANCE_GIFT_AVERAGE";
  // The answers are checked in order, so a cynical partner gives the cynical answer whatever the
  // price. A cost of 150 against earnings of 100 gives a ratio of 0.75 and the expensive answer.
  if (m_cynicism > 0.7f) {
    answer = "ROMANCE_GIFT_CYNICAL";
  } else if (ratio < 0.3f) {
    answer = "ROMANCE_GIFT_CHEAP";
  } else if (ratio > 0.6f) {
    answer = "ROMANCE_GIFT_EXPENSIVE";
  } else if (strength > 0.5f) {
    answer = "ROMANCE_GIFT_HAPPY";
  }
  GUI_NPCMessage::Create(m_partner, GTranslation::GetString(answer));

  link->AdjustStrength(std::clamp(boost, -1.0f, 1.0f));
  m_cynicism = std::clamp(m_cynicism + RomanceGV("GV_GIFT_CYNICISM"), 0.0f, 1.0f);
  ApplyRomanticCredit(RomanceGV("GV_ROMANCE_CREDIT_GIFT"));
  gift->DisposeOf();
}

void SIM_Romance::GetDumped() {
  GAssert(m_partner != nullptr, __FILE__, __LINE__);
  if (!m_partner) return;
  SIM_NPC* former = m_partner;
  std::string text =
      GTranslation::GetRandomString(former->GetGender() == SIM_FEMALE ? "ROMANCE_DUMPED_FORAGUY" : "ROMANCE_DUMPED_FORAGAL");
  GTranslation::ReplaceToken(text, "<RAVEZIRER>", SIM_GetVede()->GetForeName());
  GUI_PhoneMessage::PrepareNPCMessage(former, text);
  // While compatibility stays zero, CheckForRomance never offers this NPC again. Credit and
  // cynicism are kept until the next new partner's Reset.
  former->SetRomanticCompatibility(0.0f);
  m_partner = nullptr;
  SetRomanceFlag(false);
  SIM_GetScript()->StoreScript("dumped_by_partner.txt");
  m_duration = 0;
}

void SIM_Romance::DumpCurrentPartner() {
  GAssert(m_partner != nullptr, __FILE__, __LINE__);
  if (!m_partner) return;
  SIM_NPC* former = m_partner;
  // Cleared first: hiding the NPC may end the link, which must not dump the player back.
  m_partner = nullptr;
  SetRomanceFlag(false);
  m_duration = 0;
  // Unlike GetDumped, no message or script follows; the NPC is hidden instead.
  former->Hide();
}
