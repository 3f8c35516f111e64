/*
 * Follows the player's stay in one job. It keeps a rolling history of daily performance, the grade
 * that sets the salary, and the counters behind promotion, firing and new friends. ProcessWorkDay
 * is the daily step: it shifts the history, records today's performance, may fire or promote, then
 * draws and triggers a work story of a matching type. Every story comes through SIM_JobEvent and
 * has its script run at once. A story already chosen that day by firing or promotion stops the
 * ordinary one from being drawn. ResolveFirings runs afterwards and moves a fired player into a
 * randomly chosen job.
 */
#include "SIM_JobInstance.h"

#include "GDebug.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "GUI_EventList.h"
#include "GUI_PhoneMessage.h"
#include "GUI_Sounds.h"
#include "SIM_GlobalVariable.h"
#include "SIM_JobBase.h"
#include "SIM_JobEvent.h"
#include "SIM_NPC.h"
#include "SIM_NamedValue.h"
#include "SIM_Script.h"
#include "SIM_SmallTalk.h"
#include "SIM_TurnMarks.h"
#include "SIM_Statistics.h"
#include "SIM_Vede.h"
#include "SIM_Vorla.h"

SIM_JobInstance::SIM_JobInstance() { ResetData(); }

SIM_JobInstance::SIM_JobInstance(SIM_JobBase* job) {
  ResetData();
  m_job = job;
}

SIM_JobInstance* SIM_JobInstance::Create(SIM_JobBase* job) { return new SIM_JobInstance(job); }

void SIM_JobInstance::ResetData() {
  m_event = nullptr;
  m_job = nullptr;
  m_newFriend = nullptr;
  for (Day& day : m_history) day = Day();
  m_validDays = 0;
  m_grade = 0;
  m_fired = false;
  // This starting average is replaced by CalcAvePerformance on the first work day.
  m_avePerformance = 0.5f;
  m_daysInJob = 0;
  m_daysSincePromotion = 0;
  m_daysSinceLastFriend = 0;
  m_friendsMade = 0;
}

float SIM_JobInstance::GetCurrentSalary() const {
  GAssert(m_job != nullptr, __FILE__, __LINE__);
  if (!m_job) return 0.0f;
  const float min = m_job->GetMinSalary();
  // Grade 0 pays the minimum, and each grade adds a fifth of the range. With min 1000 and max
  // 2000, grade 3 gives 1000 + 3 * 200 = 1600, and grade 5 reaches the maximum.
  return min + (float)m_grade * ((m_job->GetMaxSalary() - min) / 5.0f);
}

void SIM_JobInstance::CalcAvePerformance() {
  float sum = 0.0f;
  m_validDays = 0;
  for (const Day& day : m_history) {
    if (!day.valid) continue;
    sum += day.performance;
    ++m_validDays;
  }
  // Only possible before any work day, because ProcessWorkDay marks slot 0 valid before calling
  // this.
  if (m_validDays == 0) {
    m_avePerformance = 0.0f;
    GWarning("No valid job data", __FILE__, __LINE__);
    return;
  }
  m_avePerformance = sum / (float)m_validDays;
}

bool SIM_JobInstance::TooSoonToPromote() const {
  // The tuning value is truncated, so a gap of 7.9 acts as 7.
  return m_daysSincePromotion < (int)SIM_GetGlobalVariables()->Get("GV_PROMOTION_MINGAP");
}

bool SIM_JobInstance::CheckForPromotion() {
  // Promotion needs at least 10 valid days in the history.
  if (m_validDays < 10 || AtTopGrade() || TooSoonToPromote()) return false;
  if (!m_job || m_job->GetMaxSalary() == m_job->GetMinSalary()) return false;
  if (m_avePerformance < 0.25f) return false;
  // The daily chance is a twentieth of the average: an average of 0.6 gives 3% a day. Below an
  // average of 0.25 there is no chance at all.
  if (!GRandom::IsChance(m_avePerformance / 20.0f)) return false;
  Promote();
  return true;
}

void SIM_JobInstance::TakeStory(const char* type) {
  // A null story leaves m_event null; GetEventByType has already warned.
  m_event = SIM_JobEvent::GetEventByType(type);
  if (m_event) m_event->Trigger();
}

void SIM_JobInstance::Promote() {
  ++m_grade;
  SIM_GetSmallTalk()->AddTempEvent("SMALLTALK_PROMOTION", 4);
  m_daysSincePromotion = 0;
  // The bonus scales with the new grade: reaching grade 3 pays three times VORLA_PROMOTION.
  SIM_GetVorla()->AddEarnedVorla((float)m_grade * SIM_GetGlobalVariables()->Get("VORLA_PROMOTION"));
  SIM_GetScript()->RunScript("promotion.txt", 1.0f);
  // This sets m_event, so ProcessWorkDay then skips its ordinary story for the day.
  TakeStory("promotion");
  GUI_GetSounds()->PlaySound("data/sounds/promotion_applause.ogg", false);
  if (SIM_NPC* friendNpc = SIM_NPC::GetBestFriend()) {
    GUI_PhoneMessage::CreateNPCMessage(friendNpc, GTranslation::GetString("PROMOTION_FRIEND_MESSAGE"));
  }
  SIM_GetStatistics()->ChangeCounter(1, "PROMOTIONS");
}

void SIM_JobInstance::FireVede() {
  TakeStory("fired");
  m_fired = true;
}

void SIM_JobInstance::SetNewFriend(SIM_NPC* npc) {
  GAssert(npc != nullptr, __FILE__, __LINE__);
  m_newFriend = npc;
  TakeStory("newfriend");
  ++m_friendsMade;
  m_daysSinceLastFriend = 0;
}

void SIM_JobInstance::ProcessWorkDay() {
  TURN_MARK();
  // Cleared before the job check, so a day without a job also ends with no story and no new
  // friend.
  m_event = nullptr;
  m_newFriend = nullptr;
  if (!m_job) return;

  // Moves every day one slot older and drops the oldest, freeing slot 0 for today.
  for (int day = kHistoryDays - 1; day > 0; --day) m_history[day] = m_history[day - 1];
  m_performance = m_job->GetTodaysPerformance();
  m_history[0] = {true, m_performance};
  GUI_GetEventList()->ClearEvent("MISSED_BUS");
  CalcAvePerformance();
  ++m_daysSinceLastFriend;
  m_job->ProcessWork();

  // Firing is checked only after more than 10 days in the job, so the first days cannot end in the
  // sack.
  if (m_daysInJob > 10) {
    m_fired = m_job->CheckForFiring();
    if (m_fired) FireVede();
  }
  // The gap grows only on a day that is neither a firing nor a promotion; Promote resets it to 0.
  if (!m_fired && !CheckForPromotion()) ++m_daysSincePromotion;

  const char* type = "default";
  // The first day wins over performance. Otherwise 0.39 gives "bad_performance", 0.61 gives
  // "good_performance", and anything from 0.4 to 0.6 inclusive stays "default".
  if (m_daysInJob == 0) {
    type = "firstday";
  } else if (m_performance < 0.4f) {
    type = "bad_performance";
  } else if (m_performance > 0.6f) {
    type = "good_performance";
  }
  if (!m_event) TakeStory(type);

  // Counted after the story type is chosen, so the first work day sees 0.
  ++m_daysInJob;
  SIM_GetScript()->RunScript(m_job->GetDailyScript(), 1.0f);
  // Once the days exceed the tuning value, the boredom script runs every work day.
  if ((float)m_daysInJob > SIM_GetGlobalVariables()->Get("JOB_DAYS_BEFORE_BOREDOM")) {
    SIM_GetScript()->RunScript("stuck_in_boring_job.txt", 1.0f);
  }
}

void SIM_JobInstance::ResolveFirings() {
  TURN_MARK();
  SIM_Vede* vede = SIM_GetVede();
  SIM_JobInstance* instance = vede->GetJobInstance();
  if (!instance || !instance->m_fired) return;
  // The old industry flag is cleared while the instance and its job are still reachable.
  if (SIM_JobBase* job = instance->m_job) SIM_NamedValueList::ForceGlobal("industry_" + job->GetIndustryName(), 0.0f);
  SIM_JobBase* next = SIM_JobBase::ChooseRandom();
  vede->SetJob(next);  // deletes `instance`
  // Only next is used from here on, because SetJob has deleted the instance.
  SIM_NamedValueList::ForceGlobal("industry_" + next->GetIndustryName(), 1.0f);
}
