/*
 * Handles job applications. Create settles the outcome at once from GetJobChance, which also
 * stores the worst handicap in LastReason for the rejection text. Each offer waits in All. Every
 * night ProcessAll first deletes offers that have rung and whose call has left the phone, then
 * counts down the pending ones. Due offers are handed to the phone as job-offer messages. Accept
 * moves the player into the job and swaps the industry flags. The rejection script runs once per
 * offer. After a load, RaiseAnsweredCalls makes new calls for rung offers the phone no longer
 * holds.
 */
#include "SIM_JobOffer.h"

#include <algorithm>

#include "GDebug.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "GUI_PhoneMessage.h"
#include "SIM_GlobalVariable.h"
#include "SIM_Health.h"
#include "SIM_JobBase.h"
#include "SIM_NPC.h"
#include "SIM_NamedValue.h"
#include "SIM_Script.h"
#include "SIM_TurnMarks.h"
#include "SIM_Vede.h"

// GetJobChance writes this and Create reads it right after, so the value matters only between
// those two calls.
SIM_JobOffer::REJECTREASON SIM_JobOffer::LastReason = SIM_JobOffer::REASON_OTHER;

namespace {
void DeleteJobOffersAtExit() { SIM_JobOffer::DeleteAll(); }

// Whether the phone still holds the call about this offer, delivered or held back.
bool PhoneHoldsOffer(const SIM_JobOffer* offer) {
  // Both delivered and held-back messages count.
  for (const std::list<GUI_PhoneMessage*>* list : {&GUI_PhoneMessage::All, &GUI_PhoneMessage::Pending}) {
    for (const GUI_PhoneMessage* message : *list) {
      if (message->GetType() == GUI_PhoneMessage::PHONE_JOBOFFER && message->GetSubject() == offer) return true;
    }
  }
  return false;
}
}  // namespace

SIM_JobOffer::SIM_JobOffer() : FamilyMember(this, DeleteJobOffersAtExit) {}

SIM_JobOffer::SIM_JobOffer(SIM_JobBase* job, bool offered, REJECTREASON reason)
    : FamilyMember(this, DeleteJobOffersAtExit),
      m_job(job),
      m_offered(offered),
      m_pending(true),
      m_daysToWait(2),
      m_reason(reason) {
  GAssert(job != nullptr, __FILE__, __LINE__);
}

SIM_JobOffer::~SIM_JobOffer() = default;

SIM_JobOffer* SIM_JobOffer::Create(SIM_JobBase* job) {
  if (!job) {
    GWarning("Null job offer", __FILE__, __LINE__);
    return nullptr;
  }
  const float chance = GetJobChance();
  const bool offered = GRandom::IsChance(chance);
  // The reason is stored even when the application succeeds.
  return new SIM_JobOffer(job, offered, LastReason);
}

float SIM_JobOffer::GetJobChance() {
  // Ill health means a flat 0 with reason ILL, and the handicaps are not weighed.
  if (!SIM_GetHealth()->IsHealthy()) {
    LastReason = REASON_ILL;
    return 0.0f;
  }
  SIM_Vede* vede = SIM_GetVede();
  // In the order of REJECTREASON; ill health counts only above, as a flat refusal.
  const float handicaps[6] = {
      0.2f * vede->GetValue("alcohol"),
      0.2f * (1.0f - vede->GetValue("confidence")),
      0.2f * vede->GetValue("tiredness"),
      0.2f * (1.0f - vede->GetValue("happiness")),
      0.0f,
      0.2f * (1.0f - vede->GetValue("optimism")),
  };
  float chance = 1.0f;
  // Ties go to the first handicap: only a strictly greater one takes over.
  float worst = -1.0f;
  int reason = 0;
  // Take alcohol 0.5, confidence 0.3, tiredness 0, happiness 0.8 and optimism 0.5. The handicaps
  // are 0.1, 0.14, 0, 0.04, 0 and 0.1, so the chance falls to 0.62 and confidence is the worst.
  for (int i = 0; i < 6; ++i) {
    chance -= handicaps[i];
    if (handicaps[i] > worst) {
      worst = handicaps[i];
      reason = i;
    }
  }
  LastReason = (REJECTREASON)reason;
  // Persuasion is added after the reason is fixed, so it can raise the chance without changing the
  // reason. In the example above, persuasion 0.4 lifts 0.62 to 0.72.
  chance += 0.25f * vede->GetValue("persuasion");
  return std::clamp(chance, 0.0f, 1.0f);
}

void SIM_JobOffer::ProcessAll() {
  TURN_MARK();
  // An answer that rang and was not opened before the night cleared the phone has lapsed: nothing
  // could open it any more, and a loaded game would ring it again.
  const std::vector<SIM_JobOffer*> offers = All;
  // The loop runs over a copy, because each delete removes the offer from All.
  for (SIM_JobOffer* offer : offers) {
    if (!offer->m_pending && !PhoneHoldsOffer(offer)) delete offer;
  }
  for (size_t i = 0; i < All.size(); ++i) All[i]->Process();
}

void SIM_JobOffer::DeleteAll() {
  while (!All.empty()) delete All.back();
}

void SIM_JobOffer::RaiseAnsweredCalls() {
  for (SIM_JobOffer* offer : All) {
    // Only offers that have rung get a new call; pending ones will ring through Process.
    if (!offer->m_pending && !PhoneHoldsOffer(offer)) GUI_PhoneMessage::CreateJobOffer(offer);
  }
}

bool SIM_JobOffer::IsLive(const SIM_JobOffer* offer) {
  return offer && std::find(All.begin(), All.end(), offer) != All.end();
}

const char* SIM_JobOffer::GetReasonKey(int reason) {
  static const char* const kKeys[] = {"JOB_REASON_ALCOHOL",   "JOB_REASON_CONFIDENCE", "JOB_REASON_TIREDNESS",
                                      "JOB_REASON_HAPPINESS", "JOB_REASON_ILL",        "JOB_REASON_OPTIMISM"};
  // Any value outside 0..5, REASON_OTHER included, maps to the generic key.
  return reason >= 0 && reason < 6 ? kKeys[reason] : "JOB_REASON_OTHER";
}

void SIM_JobOffer::Process() {
  if (!m_pending) return;
  // A fresh offer waits 2 nights: 1 after the first, 0 after the second, when it rings. Loaded
  // offers are not pending and never ring here.
  if (--m_daysToWait > 0) return;
  Ring();
}

void SIM_JobOffer::Ring() {
  // Marked as rung before the message exists. From now on ProcessAll deletes the offer once the
  // phone no longer holds its call.
  m_pending = false;
  GetDebug()->DebugOut(GFormat("Job %s for GUID %d rings", m_offered ? "offer" : "rejection",
                               m_job ? m_job->GetGUID() : -1)
                           .c_str());
  GUI_PhoneMessage::CreateJobOffer(this);
}

void SIM_JobOffer::ApplyOfferedEffects() { SIM_GetScript()->RunScript("job_offered.txt", 1.0f); }

void SIM_JobOffer::ApplyRejectEffects() {
  // The flag keeps the rejection script to one run, however often the rejection is shown.
  if (m_rejectEffectsApplied) return;
  m_rejectEffectsApplied = true;
  SIM_GetScript()->RunScript("job_rejection.txt", 1.0f);
}

void SIM_JobOffer::Accept() {
  if (!m_job) return;
  SIM_Vede* vede = SIM_GetVede();
  // The old job's industry flag is cleared before SetJob replaces the job.
  if (SIM_JobBase* old = vede->GetJob()) SIM_NamedValueList::ForceGlobal("industry_" + old->GetIndustryName(), 0.0f);
  vede->SetJob(m_job);
  SIM_NamedValueList::ForceGlobal("industry_" + m_job->GetIndustryName(), 1.0f);
  const float stress = SIM_GetGlobalVariables()->Get("GV_NEWJOB_STRESS");
  // Stress is scaled down by confidence: with GV_NEWJOB_STRESS 10 and confidence 0.3, the amount
  // is 10 - 3 = 7.
  vede->ApplyEffect("stress", stress - vede->GetValue("confidence") * stress, 0.75f, "new job");
  if (SIM_NPC* bestFriend = SIM_NPC::GetBestFriend()) {
    GUI_PhoneMessage::PrepareNPCMessage(bestFriend, GTranslation::GetString("NEWJOB_FRIEND_MESSAGE"));
  }
}
