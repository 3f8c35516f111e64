/*
 * Loads the job and industry tables, keeps the job lists and runs the player's work day. Open
 * closes any earlier tables, loads the base jobs and then every mod table, loads the industries,
 * warns about unknown industries and draws today's availability. Each listed job joins AllJobs
 * when it is built and leaves every list in its destructor. UnlockableJobs holds unlockable jobs
 * until Offer, and ValidJobs is refilled for the job browser. ProcessWork pays a working day and
 * may make a colleague a friend.
 */
#include "SIM_JobBase.h"

#include <algorithm>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "ExitCleanup.h"
#include "GDebug.h"
#include "GFileList.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "GUI_EventList.h"
#include "Game.h"
#include "SIM_Finances.h"
#include "SIM_FriendGenerator.h"
#include "SIM_GlobalVariable.h"
#include "SIM_Industry.h"
#include "SIM_JobEvent.h"
#include "SIM_JobInstance.h"
#include "SIM_NPC.h"
#include "SIM_PortraitDatabase.h"
#include "SIM_Relationship.h"
#include "SIM_Script.h"
#include "SIM_TurnMarks.h"
#include "SIM_Date.h"
#include "SIM_Vede.h"

// Every listed job in the order it was made; lookups scan it from the front.
std::vector<SIM_JobBase*> SIM_JobBase::AllJobs;
// Refilled by each RebuildValidJobsList call.
std::vector<SIM_JobBase*> SIM_JobBase::ValidJobs;
std::vector<SIM_JobBase*> SIM_JobBase::UnlockableJobs;

namespace {
const char* const kJobsFile = "data/simulation/jobs.csv";
const char* const kIndustriesFile = "data/simulation/industries.csv";
// Working days in a year: 365 x 5 / 7.
constexpr float kWorkingDaysPerYear = 260.7143f;
// Longer prerequisite fields are cut to this many characters before they are read.
constexpr size_t kMaxPrerequisiteLength = 127;

void ReleaseJobsAtExit() { SIM_JobBase::Close(); }

// Takes out every occurrence; a job that is not in the list leaves it unchanged.
void Remove(std::vector<SIM_JobBase*>& list, SIM_JobBase* job) {
  list.erase(std::remove(list.begin(), list.end(), job), list.end());
}

float JobTuning(const char* key) { return SIM_GetGlobalVariables()->Get(key); }

// "  a b \n" gives "a b"; text made only of whitespace gives "".
std::string Trimmed(const std::string& text) {
  size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string::npos) return std::string();
  size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(start, end - start + 1);
}

// The numbers each column of a job row allows. Salaries are yearly; the ladder's top is checked
// against the row's own start. Chances clamp, as a modder writing 1.5 means "always"; a number
// no job could mean skips the row.
constexpr CSVNumberRule kGUIDColumn = CSVNumberRule("GUID", 0, 2147483647).Whole();
constexpr double kMostSalary = 10000000.0;
constexpr CSVNumberRule kSalaryColumn = CSVNumberRule("starting salary", 0, kMostSalary);
constexpr CSVNumberRule kTopSalaryColumn = CSVNumberRule("top salary", 0, kMostSalary);
constexpr CSVNumberRule kTipColumn = CSVNumberRule("tips, low", 0, 100000).Whole();
constexpr CSVNumberRule kSuitColumn = CSVNumberRule("suit", 0, 1).Whole();
constexpr CSVNumberRule kUnlockableColumn = CSVNumberRule("unlockable", 0, 1).Whole();
constexpr CSVNumberRule kChanceColumn = CSVNumberRule("chance of being advertised", 0, 1).Clamped();
// Multiplied by the tuning "GV_JOBFRIEND_FREQUENCY" before it is a chance.
constexpr CSVNumberRule kColleagueColumn = CSVNumberRule("colleague friend frequency", 0, 100).Clamped();
constexpr CSVNumberRule kSpareColumn = CSVNumberRule("spare", -1000000, 1000000);
constexpr CSVNumberRule kWeightColumn = CSVNumberRule("influence weight", -10, 10);
// A threshold may be on the income, so it is bounded like a salary.
constexpr CSVNumberRule kThresholdColumn = CSVNumberRule("prerequisite value", -kMostSalary, kMostSalary);

void Warn(const std::string& text) { GWarnOnce(text, text.c_str(), __FILE__, __LINE__); }

// The daily availability draw over every listed job.
void DrawAvailability() {
  // A chance of 0 is never drawn and 1 is always drawn. NextDayAll also steps the reapply
  // countdowns, so each draw counts as a day.
  for (SIM_JobBase* job : SIM_JobBase::AllJobs) job->SetAvailableToday(GRandom::IsChance(job->GetAvailabilityChance()));
  SIM_JobBase::NextDayAll();
}
}  // namespace

SIM_JobBase::SIM_JobBase() {
  // The job joins AllJobs before Load runs, so Load's duplicate GUID check has to skip the job
  // itself.
  RegisterExitCleanup(ReleaseJobsAtExit);
  AllJobs.push_back(this);
}

// An unlisted job is in no list and registers no exit cleanup.
SIM_JobBase::SIM_JobBase(Unlisted) : m_listed(false) {}

SIM_JobBase::~SIM_JobBase() {
  // An unlisted job has no list entries to remove.
  if (!m_listed) return;
  Remove(AllJobs, this);
  Remove(ValidJobs, this);
  if (m_unlockable) Remove(UnlockableJobs, this);
}

// ---------------------------------------------------------------------------------------------
// Loading

bool SIM_JobBase::Load(CSV& csv, const std::string& origin) {
  // Stored first so that a later row's duplicate-GUID warning can name where this job came from.
  SetOrigin(origin);
  double number = 0.0;
  // GUID 0 is let past the range so that it gets its own word below.
  if (!csv.GetNextNumber(kGUIDColumn, number)) return false;
  m_guid = (int)number;
  if (m_guid == kOutOfWorkGUID) {
    GWarnRow(origin, GFormat("column %d (GUID): 0 is the game's own out-of-work job; the row is skipped", csv.Column()));
    return false;
  }
  // Saves name jobs by GUID: a second job under one would take the first one's place in them.
  for (const SIM_JobBase* job : AllJobs) {
    // Skips itself, because the constructor has already listed it.
    if (job == this || job->m_guid != m_guid) continue;
    GWarnRow(origin, GFormat("column %d (GUID): %d is already the GUID of job \"%s\" (%s); the row is skipped",
                             csv.Column(), m_guid, job->GetName().c_str(), job->GetOrigin().c_str()));
    return false;
  }
  std::string name = csv.GetNextString();
  if (name.empty()) {
    Warn(GFormat("%s: job without a name; row skipped", origin.c_str()));
    return false;
  }
  SetName(name);
  SetSource(name);
  SetDescription("");
  // For the name "chef", the daily script is "jobs/chef.txt".
  m_dailyScript = "jobs/" + name + ".txt";

  {
    CSV list;
    list.Initialise(csv.GetNextToken(), ',', CSV::FieldOrigin(origin, "categories").c_str());
    while (!list.Finished()) {
      std::string category = list.GetNextToken();
      if (!category.empty()) m_categories.push_back(category);
    }
    // Every loaded job gets "default", so events tagged "default" suit every job.
    m_categories.push_back("default");
  }

  SetGUIName(csv.GetNextString());
  m_maleTitle = csv.GetNextString();
  m_femaleTitle = csv.GetNextString();
  m_employerName = csv.GetNextString();
  // The employer name is cut to 2047 characters.
  if (m_employerName.size() > 2047) m_employerName.resize(2047);
  m_workplace = csv.GetNextString();
  m_industryName = csv.GetNextString();
  m_adTemplate = csv.GetNextString();
  if (!csv.GetNextNumber(kSalaryColumn, number)) return false;
  m_minSalary = (float)number;
  // The ladder climbs from the starting salary; a top below it would pay less at each promotion.
  // The bound is the text's own value: as a float it can round above an equal top.
  CSVNumberRule top = kTopSalaryColumn;
  top.min = number;
  if (!csv.GetNextNumber(top, number)) return false;
  m_maxSalary = (float)number;

  // With "N/A" the tips stay 0, and GetTodaysEarnings adds no tip.
  const std::string tips = csv.GetNextString();
  if (tips != "N/A") {
    CSV pair;
    pair.Initialise(tips.c_str(), ',');
    CSVNumberRule high = kTipColumn;
    high.column = "tips, high";
    // Both tip numbers report the tips column. For "5,20" the low tip is 5, and the high tip must
    // then be at least 5.
    if (!CSV::CheckNumber(pair.GetNextString(), kTipColumn, origin, csv.Column(), number)) return false;
    m_tipLow = (float)number;
    high.min = static_cast<double>(m_tipLow);
    if (!CSV::CheckNumber(pair.GetNextString(), high, origin, csv.Column(), number)) return false;
    m_tipHigh = (float)number;
  }
  if (!csv.GetNextNumber(kSuitColumn, number)) return false;
  // Any nonzero value means true.
  m_requiresSuit = number != 0.0;
  if (!csv.GetNextNumber(kUnlockableColumn, number)) return false;
  m_unlockable = number != 0.0;
  if (!csv.GetNextNumber(kChanceColumn, number)) return false;
  m_availabilityChance = (float)number;
  if (!csv.GetNextNumber(kColleagueColumn, number)) return false;
  m_colleagueFriendFrequency = (float)number;
  if (!csv.GetNextNumber(kSpareColumn, number)) return false;
  m_spareNumber = (float)number;
  csv.GetNextToken();  // a column no rule reads

  if (!ReadInfluencesAndPrerequisites(csv, origin)) return false;
  if (csv.Problems() > 0) return false;  // CSV has named the row already

  // Better paid jobs lie farther from home.
  const float t = std::clamp(m_minSalary / 50000.0f, 0.0f, 1.0f);
  m_commuteDistance = GRandom::RandReal(0.5f + 12.5f * t, 10.5f + 20.0f * t);
  // Play state starts afresh; a last tip of -1 means no tip has been drawn yet.
  m_lastTip = -1.0f;
  m_employed = 1;
  m_availableToday = false;
  m_daysUntilReapply = 0;
  m_lastEarnings = 0.0f;
  if (m_unlockable) UnlockableJobs.push_back(this);
  return true;
}

// Fields before the first one starting with '#' are influences ("attribute,weight"), and fields
// after it are prerequisites; the '#' field itself is not stored.
bool SIM_JobBase::ReadInfluencesAndPrerequisites(CSV& csv, const std::string& origin) {
  bool prerequisites = false;
  while (!csv.Finished()) {
    std::string field = csv.GetNextString();
    if (prerequisites) {
      if (field.empty()) continue;
      if (field.size() > kMaxPrerequisiteLength) field.resize(kMaxPrerequisiteLength);
      // "name,value" or "name,<value": the value is checked here, the term made by the base.
      const size_t comma = field.find(',');
      if (comma != std::string::npos) {
        std::string value = Trimmed(field.substr(comma + 1));
        // The '<' is dropped only for the check; AddPreRequisite gets the whole field, e.g.
        // "income,<30000" checks 30000.
        if (!value.empty() && value[0] == '<') value.erase(0, 1);
        double threshold = 0.0;
        // A field without a comma, or with an empty value, is passed on unchecked.
        if (!value.empty() && !CSV::CheckNumber(value, kThresholdColumn, origin, csv.Column(), threshold)) return false;
      }
      AddPreRequisite(field.c_str(), false, false);
      continue;
    }
    if (!field.empty() && field[0] == '#') {
      prerequisites = true;
      continue;
    }
    // Fields of two characters or fewer, such as "a,", are skipped without a warning.
    if (field.size() <= 2) continue;  // an empty column
    size_t comma = field.find(',');
    std::string attribute = Trimmed(field.substr(0, comma));
    // A malformed influence costs only itself; the row is still kept.
    if (comma == std::string::npos || attribute.empty()) {
      Warn(GFormat("%s: influence \"%s\" is not \"attribute,weight\"; ignored", origin.c_str(), field.c_str()));
      continue;
    }
    double weight = 0.0;
    // A bad weight, e.g. 20 in "intelligence,20", refuses the whole row.
    if (!CSV::CheckNumber(field.substr(comma + 1), kWeightColumn, origin, csv.Column(), weight)) return false;
    m_influences.emplace_back(attribute, (float)weight);
  }
  return true;
}

void SIM_JobBase::LoadJobsFromCSV(const char* path, bool mod) {
  CSpreadsheet table(path);
  for (size_t i = 0; i < table.size(); ++i) {
    // The table reader has cut and reported an over-long row: what is left of it is no job.
    if ((int)table[i].size() >= CSV::kMaxLine - 1) continue;
    CSV csv;
    csv.StartRow(table[i], table.Origin(i));
    // The job is listed from construction, so deleting it on failure also takes it out of AllJobs.
    SIM_JobBase* job = new SIM_JobBase();
    // The script check runs only for mod rows, and only after Load has succeeded.
    if (!job->Load(csv, table.Origin(i)) || (mod && !SIM_Script::CheckNumbers(job->m_dailyScript, table.Origin(i), 0)))
      delete job;
  }
}

void SIM_JobBase::LoadModdedJobs() {
  const std::string folder = GetGame()->GetModJobsDir();
  if (folder.empty()) return;  // no user folder yet: "/*.csv" would be the root's files
  GFileList files;
  files.AddFiles((folder + "/*.csv").c_str());
  for (const std::string& name : files.Names()) {
    // Base jobs are loaded first, so a mod row that reuses a base GUID is the one skipped.
    LoadJobsFromCSV(GFormat("%s/%s", folder.c_str(), name.c_str()).c_str(), true);
  }
}

void SIM_JobBase::Open() {
  TURN_MARK();
  // Clears earlier tables so that reopening does not list each job twice.
  Close();
  LoadJobsFromCSV(kJobsFile);
  LoadModdedJobs();
  // Industries are loaded after the jobs; the check below needs both.
  CSpreadsheet table(kIndustriesFile);
  for (size_t i = 0; i < table.size(); ++i) {
    CSV csv;
    csv.StartRow(table[i], table.Origin(i));
    SIM_Industry* industry = new SIM_Industry();
    if (!industry->Load(csv, table.Origin(i))) delete industry;
  }
  // A job of an industry nobody knows still works; it is only missing from the job browser.
  for (SIM_JobBase* job : AllJobs) {
    if (!SIM_Industry::GetIndustry(job->m_industryName)) {
      Warn(GFormat("%s: job \"%s\" names the unknown industry \"%s\"", job->GetOrigin().c_str(),
                   job->GetName().c_str(), job->m_industryName.c_str()));
    }
  }
  DrawAvailability();
}

void SIM_JobBase::Close() {
  while (!AllJobs.empty()) delete AllJobs.back();
  ValidJobs.clear();
  UnlockableJobs.clear();
  // Industries are freed together with the jobs.
  SIM_Industry::CloseAll();
}

// ---------------------------------------------------------------------------------------------
// The lists

void SIM_JobBase::UpdateAvailability() {
  TURN_MARK();
  DrawAvailability();
}

void SIM_JobBase::NextDayAll() {
  for (SIM_JobBase* job : AllJobs) {
    // Countdowns stop at 0.
    if (job->m_daysUntilReapply > 0) --job->m_daysUntilReapply;
  }
}

void SIM_JobBase::RebuildValidJobsList(const std::string& industry, bool requireValid) {
  ValidJobs.clear();
  // The job the player holds now is never offered again.
  SIM_JobBase* current = SIM_GetVede()->GetJob();
  for (SIM_JobBase* job : AllJobs) {
    if (job->m_industryName != industry || job == current || job->m_daysUntilReapply > 0) continue;
    // A locked job cannot be applied for: only a friend's word opens it.
    if (!job->SuitsMilosGender() || job->m_unlockable) continue;
    // With requireValid the job must pass ValidForVede (unlocked, prerequisites, reapply wait,
    // availability); without it, only today's availability counts.
    if (requireValid ? !job->ValidForVede() : !job->m_availableToday) continue;
    ValidJobs.push_back(job);
  }
}

SIM_JobBase* SIM_JobBase::GetJobByGUID(int guid, bool complain) {
  TURN_MARK();
  for (SIM_JobBase* job : AllJobs) {
    if (job->m_guid == guid) return job;
  }
  // Load refuses GUID 0, so AllJobs never holds it and the lookup falls through to the out-of-work
  // job.
  if (guid == kOutOfWorkGUID) return OutOfWork();
  // Each missing GUID logs its error once.
  if (complain) GErrorOnce(GFormat("job %d", guid), "Could not find job", __FILE__, __LINE__);
  return nullptr;
}

SIM_JobBase* SIM_JobBase::ChooseRandom() {
  // With no job 1112, one error is logged and the out-of-work job is returned.
  SIM_JobBase* job = GetJobByGUID(kStartJobGUID, true);
  return job ? job : OutOfWork();
}

SIM_JobBase* SIM_JobBase::OutOfWork() {
  // Built on the first call and kept after that. Being unlisted, it is never deleted by Close.
  static SIM_JobBase* job = [] {
    SIM_JobBase* j = new SIM_JobBase(Unlisted{});
    j->SetName("unemployed");
    j->SetSource("unemployed");
    // Employed 0 makes IsUnemployed true.
    j->m_employed = 0;
    j->m_guid = kOutOfWorkGUID;
    // Gives it the "default" category, so "default" events still suit it.
    j->m_categories.push_back("default");
    return j;
  }();
  return job;
}

// ---------------------------------------------------------------------------------------------
// One job

bool SIM_JobBase::SuitsMilosGender() const {
  // Any gender other than male uses the female title. A job whose title for the player's gender is
  // empty is left out of the browser.
  return SIM_GetVede()->GetGender() == SIM_MALE ? !m_maleTitle.empty() : !m_femaleTitle.empty();
}

// Gender 0 gives the male title; any other value gives the female title.
std::string SIM_JobBase::GetDesc(int gender) const { return gender == 0 ? m_maleTitle : m_femaleTitle; }

bool SIM_JobBase::ValidForVede() {
  // After Apply sets 7, the job stays invalid until seven countdown steps have passed.
  if (m_unlockable || !MeetsPrerequisites() || m_daysUntilReapply >= 1) return false;
  return m_availableToday;
}

// Unlocks the job for good, so RebuildValidJobsList can list it.
void SIM_JobBase::Offer() {
  m_unlockable = false;
  Remove(UnlockableJobs, this);
}

std::string SIM_JobBase::GetRejectText() const {
  // An empty reject text falls back to the translated default.
  return m_rejectText.empty() ? std::string(GTranslation::GetString("JOBOFFER_REJECT_TEXT")) : m_rejectText;
}

bool SIM_JobBase::SuitableEvent(const SIM_JobEvent* event) const {
  for (const std::string& category : m_categories) {
    // A single shared category is enough.
    if (event->HasCategory(category)) return true;
  }
  return false;
}

void SIM_JobBase::CopyPreReqs() {
  for (SIM_JobBase* job : AllJobs) {
    // Takes the first job with this name, which may be this job itself.
    if (job->GetName() != GetName()) continue;
    // Copied first: the list may be this job's own.
    std::vector<TypeModifier> copies;
    for (const TypeModifier* term : job->m_prerequisites) copies.push_back(*term);
    for (const TypeModifier& term : copies) m_prerequisites.push_back(new TypeModifier(term));
    return;
  }
  // Nothing is copied when no job has this name.
  GWarning("Failed to find existing job for rpereqs copy", __FILE__, __LINE__);
}

// ---------------------------------------------------------------------------------------------
// The work day

float SIM_JobBase::GetTodaysPerformance() {
  // E.g. weights 0.5 on a value of 0.8 and 0.3 on a value of 0.5 give 0.55; a missed bus makes
  // that 0.363.
  SIM_Vede* vede = SIM_GetVede();
  float sum = 0.0f;
  for (const SIM_JobPerformanceInfluence& influence : m_influences) {
    sum += vede->GetValue(influence.GetAttribute()) * influence.GetWeight();
  }
  if (GUI_GetEventList()->HasEvent("MISSED_BUS")) sum *= 0.66f;
  // Kept within 0 to 1.
  return std::clamp(sum, 0.0f, 1.0f);
}

float SIM_JobBase::GetTodaysEarnings() {
  SIM_JobInstance* instance = SIM_GetVede()->GetJobInstance();
  const float salary = instance ? instance->GetCurrentSalary() : 0.0f;
  // A salary of 26071.43 with a disposable share of 0.5 gives 50 a day.
  float earnings = salary * JobTuning("GV_FIN_DISPOSABLEPERC") / kWorkingDaysPerYear;
  if (m_tipHigh > 0.0f) {
    const float performance = instance ? instance->GetPerformance() : 0.0f;
    // A performance of 0.5 with a draw of 1.0 gives a factor of 0.5, so tips of 5 to 20 pay 12.5.
    // The factor can reach 1.1, which puts the tip above the high end.
    const float factor = performance * GRandom::RandReal(0.9f, 1.1f);
    m_lastTip = m_tipLow + (m_tipHigh - m_tipLow) * factor;
    earnings += m_lastTip;
  }
  return earnings;
}

void SIM_JobBase::ProcessWork() {
  // Day-of-week values above 4 are days off; with no present date, every day is worked.
  if (SIM_Date::PPresentDay && SIM_Date::PPresentDay->GetDayOfWeek() > 4) return;
  m_lastEarnings = GetTodaysEarnings();
  SIM_GetFinances()->AddCash(m_lastEarnings);
  ProcessNewFriends();
}

void SIM_JobBase::ProcessNewFriends() {
  SIM_Vede* vede = SIM_GetVede();
  SIM_JobInstance* instance = vede->GetJobInstance();
  GAssert(instance != nullptr, __FILE__, __LINE__);
  // If the assertion does not stop the game, a missing instance still ends the step here.
  if (!instance) return;
  // A new colleague friend needs more than 9 days since the last one, fewer than 3 friends made in
  // this job, at least 5 days in the job and fewer than 6 friendships.
  if (instance->GetDaysSinceLastFriend() <= 9 || instance->GetFriendsMade() >= 3 || instance->GetDaysInJob() < 5 ||
      vede->CountFriendships() >= 6) {
    return;
  }
  if (JobTuning("MIN_EXTRAVERT_WORK_FRIEND") > vede->GetValue("extravert") ||
      JobTuning("MIN_HAPPINESS_WORK_FRIEND") > vede->GetValue("happiness")) {
    return;
  }
  // The column goes up to 100, so the tuning scales it to a chance; e.g. 10 × 0.01 gives 0.1.
  if (GRandom::IsChance(m_colleagueFriendFrequency * JobTuning("GV_JOBFRIEND_FREQUENCY"))) CreateColleague();
}

void SIM_JobBase::CreateColleague() {
  SIM_NPC* npc = SIM_NPC::CreateNew(SIM_RANDOMGENDER);
  SIM_GetPortraits()->SetUsed(npc->GetPortraitTexture(), npc->GetGender());
  SIM_Relationship* link = SIM_Relationship::Create(SIM_GetVede(), npc);
  // The new friendship starts weak, between 0.27 and 0.4.
  link->SetStrength(GRandom::RandReal(0.27f, 0.4f));
  link->SetPlayerCreated(true);
  npc->SetJob(this);
  npc->SetIntroduced(true);
  SIM_GetFriendGenerator()->GenerateSubFriends(npc);
  m_lastColleague = npc;
  npc->FinishCreating();
  // Without a job instance the colleague is still made, but it is not recorded as the new friend.
  if (SIM_JobInstance* instance = SIM_GetVede()->GetJobInstance()) instance->SetNewFriend(npc);
}

bool SIM_JobBase::CheckForFiring() {
  // Only actors lose their parts; every other trade keeps whoever turns up.
  if (m_industryName != "acting" || MeetsPrerequisites()) return false;
  SIM_JobInstance* instance = SIM_GetVede()->GetJobInstance();
  const float average = instance ? instance->GetAvePerformance() : 0.0f;
  // An average of 0.7 or more is never fired.
  if (average >= 0.7f) return false;
  // The player is fired with a chance of 1 - average; an average of 0.4 gives 60%.
  return !GRandom::IsChance(average);
}
