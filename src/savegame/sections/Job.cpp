// <job_instance>, <jobs_applied>, <jobs_offered>, <jobs_unlocked> and <jobdistances>: the player's
// job and its record, the applications waiting, the offers, the jobs unlocked and each job's
// distance from home.

#include <algorithm>
#include <string>
#include <vector>

#include "SIM_JobBase.h"
#include "SIM_JobInstance.h"
#include "SIM_JobOffer.h"
#include "SIM_JobUnlocks.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "SIM_Vede.h"

void SIM_SaveGame::SaveJob() {
  SIM_Vede* vede = SIM_GetVede();
  const SIM_JobInstance* instance = vede->GetJobInstance();
  // Without a job the player is out of work: neutral values, and the out-of-work job.
  const SIM_JobBase* job = instance ? instance->GetJob() : nullptr;
  {
    SaveGroup group(this, "job_instance");
    SaveKeyValue("grade", instance ? instance->GetCurrentGrade() : 0);
    SaveKeyValue("daysinjob", instance ? instance->GetDaysInJob() : 0);
    SaveKeyValue("dayssincepromotion", instance ? instance->GetDaysSincePromotion() : 0);
    SaveKeyValue("dayssincefriend", instance ? instance->GetDaysSinceLastFriend() : 0);
    SaveKeyValue("friendsmade", instance ? instance->GetFriendsMade() : 0);
    for (int day = 0; day < SIM_JobInstance::kHistoryDays; ++day) {
      SaveGroup record(this, "jobperf");
      const bool valid = instance && instance->IsHistoryValid(day);
      const float performance = instance ? instance->GetHistoryPerformance(day) : 0.0f;
      SaveIntAndFloat("data", valid ? 1 : 0, performance);
    }
    SaveKeyValue("jobguid", job ? job->GetGUID() : SIM_JobBase::kOutOfWorkGUID);
  }
  auto waiting = [](const SIM_JobBase* applied) { return applied->GetDaysUntilReapply() != 0; };
  SaveList("jobs_applied", "job", SIM_JobBase::AllJobs, waiting, [this](const SIM_JobBase* applied) {
    SaveKeyValue("name", applied->GetGUID());
    SaveKeyValue("appliedtimer", applied->GetDaysUntilReapply());
  });
  // Every offer, the answered ones too: their call is back in the phone after a load.
  auto forAJob = [](const SIM_JobOffer* offer) { return offer->GetJob() != nullptr; };
  SaveList("jobs_offered", "job_offer", SIM_JobOffer::All, forAJob, [this](const SIM_JobOffer* offer) {
    SaveKeyValue("jobid", offer->GetJob()->GetGUID());
    SaveKeyValue("offered", offer->Offered());
    SaveKeyValue("active", offer->IsPending());
    SaveKeyValue("reject", offer->RejectEffectsApplied());
    SaveKeyValue("daystowait", offer->GetDaysToWait());
    SaveKeyValue("reason", (int)offer->GetReason());
  });
  SaveList("jobs_unlocked", "job", SIM_GetJobUnlocks()->GetUnlockedJobs(),
           [this](const SIM_JobBase* unlocked) { SaveKeyValue("id", unlocked->GetGUID()); });
  SaveList("jobdistances", "job", SIM_JobBase::AllJobs, [this](const SIM_JobBase* each) {
    SaveKeyValue("id", each->GetGUID());
    SaveKeyValue("dist", each->GetCommuteDistance());
  });
}

void SIM_LoadGame::LoadJob() {
  SIM_Vede* vede = SIM_GetVede();
  Seek("job_instance");
  int grade = 0, daysInJob = 0, daysSincePromotion = 0, daysSinceFriend = 0, friendsMade = 0;
  LoadInt(&grade, "grade");
  LoadInt(&daysInJob, "daysinjob");
  LoadInt(&daysSincePromotion, "dayssincepromotion");
  LoadInt(&daysSinceFriend, "dayssincefriend");
  LoadInt(&friendsMade, "friendsmade");
  struct Record {
    bool valid = false;
    float performance = 0.0f;
  } history[SIM_JobInstance::kHistoryDays];
  for (int day = 0; CheckNextTag("jobperf"); ++day) {
    Seek("jobperf");
    const std::vector<std::string> data = SplitList(LoadVar("data"));
    Seek("/jobperf");
    if (day >= SIM_JobInstance::kHistoryDays) continue;
    history[day].valid = !data.empty() && ToInt(data[0]) != 0;
    history[day].performance = data.size() > 1 ? ToFloat(data[1]) : 0.0f;
  }
  // The job of that id; none, with a warning naming it and the line, when the tables lost it.
  auto knownJob = [this](int id, int line) {
    SIM_JobBase* job = SIM_JobBase::GetJobByGUID(id, false);
    if (!job) Warn("job", std::to_string(id), line);
    return job;
  };
  const int line = CurrentLine();
  int guid = 0;
  LoadInt(&guid, "jobguid");
  Seek("/job_instance");
  SIM_JobBase* job = knownJob(guid, line);
  // A job the tables no longer hold: the player is out of work.
  if (!job) job = SIM_JobBase::OutOfWork();
  vede->SetJob(job);
  if (SIM_JobInstance* instance = vede->GetJobInstance()) {
    instance->SetGrade(ClampInt(grade, 0, SIM_JobInstance::kTopGrade));
    instance->SetDaysInJob(daysInJob);
    instance->SetDaysSincePromotion(daysSincePromotion);
    instance->SetDaysSinceLastFriend(daysSinceFriend);
    instance->SetFriendsMade(friendsMade);
    for (int day = 0; day < SIM_JobInstance::kHistoryDays; ++day) instance->SetHistory(day, history[day].valid, history[day].performance);
    instance->CalcAvePerformance();
  }

  Seek("jobs_applied");
  ForEachGroup("job", [&](int jobLine) {
    int applied = 0, timer = 0;
    LoadInt(&applied, "name");
    LoadInt(&timer, "appliedtimer");
    if (SIM_JobBase* found = knownJob(applied, jobLine)) found->SetDaysUntilReapply(std::max(0, timer));
  });
  Seek("/jobs_applied");

  // The applications of the game left name jobs of the tables just replaced.
  SIM_JobOffer::DeleteAll();
  Seek("jobs_offered");
  ForEachGroup("job_offer", [&](int offerLine) {
    int id = 0, daysToWait = 0, reason = SIM_JobOffer::REASON_OTHER;
    bool offered = false, pending = false, rejected = false;
    LoadInt(&id, "jobid");
    LoadBool(&offered, "offered");
    LoadBool(&pending, "active");
    LoadBool(&rejected, "reject");
    LoadInt(&daysToWait, "daystowait");
    LoadInt(&reason, "reason");
    SIM_JobBase* offeredJob = knownJob(id, offerLine);
    if (!offeredJob) return;
    SIM_JobOffer* offer = new SIM_JobOffer();
    offer->m_job = offeredJob;
    offer->m_offered = offered;
    offer->m_pending = pending;
    offer->m_rejectEffectsApplied = rejected;
    offer->m_daysToWait = std::max(0, daysToWait);
    offer->m_reason = (SIM_JobOffer::REJECTREASON)ClampInt(reason, 0, SIM_JobOffer::REASON_OTHER);
  });
  Seek("/jobs_offered");

  // The list points into the tables that were replaced, and a second load must not add to it.
  SIM_JobUnlocks* unlocks = SIM_GetJobUnlocks();
  unlocks->Reset();
  Seek("jobs_unlocked");
  ForEachGroup("job", [&](int jobLine) {
    int id = 0;
    LoadInt(&id, "id");
    if (SIM_JobBase* found = knownJob(id, jobLine)) unlocks->AddUnlocked(found);
  });
  Seek("/jobs_unlocked");

  if (Seek("jobdistances")) {
    ForEachGroup("job", [&](int jobLine) {
      int id = 0;
      float distance = 0.0f;
      LoadInt(&id, "id");
      LoadFloat(&distance, "dist");
      if (SIM_JobBase* found = knownJob(id, jobLine)) found->SetCommuteDistance(distance);
    });
    Seek("/jobdistances");
  }
}
