#include "HeadlessJobs.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "GDebug.h"
#include "GUI_JobBrowser.h"
#include "GUI_JobInstanceDetails.h"
#include "GUI_JobOffer.h"
#include "GUI_JobSearch.h"
#include "GUI_PhoneMessage.h"
#include "HeadlessStyle.h"
#include "HeadlessPlayer.h"
#include "SIM_Health.h"
#include "SIM_Industry.h"
#include "SIM_JobBase.h"
#include "SIM_JobInstance.h"
#include "SIM_JobOffer.h"
#include "SIM_SIM.h"
#include "SIM_Vede.h"

HeadlessJobs::Counts HeadlessJobs::TheCounts;

namespace {

// What the job held pays now, grade and all.
float HeadlessCurrentSalary() {
  const SIM_JobInstance* instance = SIM_GetVede()->GetJobInstance();
  return instance && instance->GetCurrentJob() ? instance->GetCurrentSalary() : 0.0f;
}

// A job of the player's calling is taken for a little less than it earns now; from one, only a job
// paying far more tempts it away.
constexpr float kCallingPay = 0.8f;
constexpr float kLeaveCallingFor = 1.5f;

// A job worth the move: it starts above what the player earns now, or (for a careerist, in the
// line of work it studies for) it starts near that and leads higher than the job held; a calling
// counts as said above.
bool HeadlessWorthIt(const SIM_JobBase* job) {
  const float now = HeadlessCurrentSalary();
  const HeadlessStyle& style = HeadlessStyle::Current();
  const SIM_JobBase* held = SIM_GetVede()->GetJob();
  const bool inCalling = HeadlessStyle::IsCalling(held);
  if (HeadlessStyle::IsCalling(job))
    return job->GetMinSalary() >= kCallingPay * now && !(inCalling && job->GetMaxSalary() <= held->GetMaxSalary());
  if (inCalling) return job->GetMinSalary() > kLeaveCallingFor * now;
  if (job->GetMinSalary() > now) return true;
  return !style.industry.empty() && job->GetIndustryName() == style.industry && held &&
         job->GetMinSalary() >= 0.9f * now && job->GetMaxSalary() > held->GetMaxSalary();
}

SIM_Industry* HeadlessIndustryToSearch() {
  // A careerist looks in its own line of work two evenings in three; a player with a calling looks
  // where it lies every other evening.
  const HeadlessStyle& style = HeadlessStyle::Current();
  if (!style.industry.empty() && std::rand() % 3 != 0)
    if (SIM_Industry* own = SIM_Industry::GetIndustry(style.industry)) return own;
  if (!style.calling.empty() && std::rand() % 2 == 0) {
    const std::string& wanted = style.calling[(size_t)std::rand() % style.calling.size()];
    for (const SIM_JobBase* job : SIM_JobBase::AllJobs)
      if (job->GetName() == wanted)
        if (SIM_Industry* industry = SIM_Industry::GetIndustry(job->GetIndustryName())) return industry;
  }
  return SIM_Industry::All[std::rand() % SIM_Industry::All.size()];
}

void HeadlessLogNewJob(SIM_JobBase* job, const char* how) {
  GetDebug()->DebugOut(GFormat("Headless player takes job GUID %d (%s)", job->GetGUID(), how).c_str());
}
}  // namespace

void HeadlessJobs::StartGame() { TheCounts = Counts(); }

bool HeadlessJobs::SearchForJob() {
  const int oneIn = std::max(1, HeadlessStyle::Current().searchOneIn);
  if (!SIM_GetHealth()->IsHealthy() || SIM_Industry::All.empty() || std::rand() % oneIn != 0) return false;
  // The career window's search button, then one industry's icon: leaving the chooser uses the
  // evening and opens the industry's browser.
  SIM_Industry* industry = HeadlessIndustryToSearch();
  GUI_JobInstanceDetails::Create(0);
  HeadlessPlayer::BetweenPresses();
  GUI_JobInstanceDetails::JobSearch(0);
  GUI_JobSearch::SetIndustry(industry);
  GUI_JobBrowser* browser = GUI_JobBrowser::PTheWindow;
  if (!browser) return true;
  HeadlessPlayer::BetweenPresses();
  // The adverts, paged through: the best paid one he meets the requirements of, if it is worth
  // the move, is applied for; closing the browser ends the evening's GUI step either way.
  // A job of its calling goes before the others.
  SIM_JobBase* best = nullptr;
  for (SIM_JobBase* job : SIM_JobBase::ValidJobs) {
    if (!job->MeetsPrerequisites() || !HeadlessWorthIt(job)) continue;
    const bool calling = HeadlessStyle::IsCalling(job), bestCalling = HeadlessStyle::IsCalling(best);
    if (!best || (calling && !bestCalling) || (calling == bestCalling && job->GetMinSalary() > best->GetMinSalary()))
      best = job;
  }
  if (!best) {
    GUI_JobBrowser::Close();
    return true;
  }
  while (browser->GetJob() != best && browser->GetPosition() + 1 < SIM_JobBase::ValidJobs.size())
    GUI_JobBrowser::NextType(0);
  ++TheCounts.applications;
  GetDebug()->DebugOut(GFormat("Headless player applies for job GUID %d", best->GetGUID()).c_str());
  GUI_JobBrowser::ChooseJob(0);
  return true;
}

void HeadlessJobs::OpenAnswers() {
  const std::vector<GUI_PhoneMessage*> messages(GUI_PhoneMessage::All.begin(), GUI_PhoneMessage::All.end());
  for (GUI_PhoneMessage* message : messages) {
    if (message->GetType() == GUI_PhoneMessage::PHONE_JOBOFFER) {
      // The offer window shows the answer; closing it, by either button, ends the offer and its
      // message.
      message->Open();
      GUI_JobOffer* window = GUI_JobOffer::PTheWindow;
      if (!window) continue;
      HeadlessPlayer::BetweenPresses();
      SIM_JobOffer* offer = window->GetOffer();
      if (!offer->Offered()) {
        ++TheCounts.rejections;
        GUI_JobOffer::Close();
        continue;
      }
      ++TheCounts.offers;
      if (offer->GetJob() && HeadlessWorthIt(offer->GetJob())) {
        HeadlessLogNewJob(offer->GetJob(), "offer");
        ++TheCounts.changes;
        GUI_JobOffer::Accept(0);
      } else {
        GUI_JobOffer::Reject(0);
      }
    } else if (message->GetType() == GUI_PhoneMessage::PHONE_JOBUNLOCK) {
      // The friend's tip: taken at once when it pays better, and either way the message goes.
      ++TheCounts.unlocks;
      SIM_JobBase* job = message->GetExtraJob();
      message->Open();
      if (!GUI_JobUnlock::PTheWindow) continue;
      HeadlessPlayer::BetweenPresses();
      if (job && HeadlessWorthIt(job)) {
        HeadlessLogNewJob(job, "friend");
        ++TheCounts.changes;
        GUI_JobUnlock::Accept(0);
      } else {
        GUI_JobUnlock::Reject(0);
      }
    }
  }
}
