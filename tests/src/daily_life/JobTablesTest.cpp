// The job and industry tables: what a row becomes, the job browser's list, mod jobs, bad rows and
// a table without the start job.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game.h"
#include "SIM_Industry.h"
#include "SIM_JobBase.h"
#include "WorkTestSupport.h"

namespace {

using worktest::CountLogLines;

// Fixture with no members of its own; the first test calls no Start and relies on the tables the
// WorkGame fixture has loaded, while the later ones call Start with their own job table.
class JobTables : public worktest::WorkGame {};

// A built-in row checked field by field: the employer keeps its <TOWNNAME> placeholder unreplaced,
// and categories end with "default" after the row's own ones.
TEST_F(JobTables, ARowBecomesAJob) {
  SIM_JobBase* clerk = Job(1112);
  ASSERT_NE(clerk, nullptr);
  EXPECT_EQ(clerk->GetName(), "clerk");
  EXPECT_EQ(clerk->GetGUIName(), "Clerk");
  EXPECT_EQ(clerk->GetCategories(), (std::vector<std::string>{"office", "desk", "default"}));
  EXPECT_EQ(clerk->GetEmployerName(), "<TOWNNAME> Council") << "the town is named where it is shown";
  EXPECT_EQ(clerk->GetWorkplace(), "the town hall");
  EXPECT_EQ(clerk->GetIndustryName(), "sales");
  EXPECT_EQ(clerk->GetAdTemplate(), "plain");
  EXPECT_EQ(clerk->GetDailyScript(), "jobs/clerk.txt");
  EXPECT_EQ(clerk->GetMinSalary(), 13000.0f);
  EXPECT_EQ(clerk->GetMaxSalary(), 26000.0f);
  EXPECT_EQ(clerk->GetTipLow(), 5.0f);
  EXPECT_EQ(clerk->GetTipHigh(), 15.0f);
  EXPECT_FALSE(clerk->IsUnemployed());
  EXPECT_EQ(clerk->GetDesc(0), "Clerk");
  EXPECT_TRUE(clerk->GetRejectText().size() > 0);

  // Row 1201 is the counter-case: no tips, so both bounds read 0, and one prerequisite, test_flag.
  SIM_JobBase* extra = Job(1201);
  EXPECT_EQ(extra->GetCategories(), (std::vector<std::string>{"stage", "default"}));
  EXPECT_EQ(extra->GetTipLow(), 0.0f);
  EXPECT_EQ(extra->GetTipHigh(), 0.0f);
  EXPECT_TRUE(extra->RequiresSuit());
  ASSERT_EQ(extra->GetPreRequisites().size(), 1u);
  EXPECT_EQ(extra->GetPreRequisites()[0]->name, "test_flag");

  // Industries are looked up by name; a name with no industry row, such as plumbing, gives
  // nullptr.
  SIM_Industry* sales = SIM_Industry::GetIndustry("sales");
  ASSERT_NE(sales, nullptr);
  EXPECT_EQ(sales->GetGUIName(), "Sales");
  EXPECT_TRUE(sales->BoostsType("cynic"));
  EXPECT_TRUE(sales->BoostsType("joker"));
  EXPECT_FALSE(sales->BoostsType("diva"));
  EXPECT_EQ(sales->GetJobOfferText(), "You got the job at <EMPLOYERNAME>.");
  EXPECT_EQ(sales->GetJobRejectionText(), "No luck this time.");
  EXPECT_EQ(SIM_Industry::GetIndustry("plumbing"), nullptr);
}

// Row 1400's influence fields are test_talent 0.5, "ab", an empty field and happiness 0.25; only
// the two well-formed pairs become influences, and the two pairs after the first # become
// prerequisites.
TEST_F(JobTables, InfluencesEndAtTheFirstHashAndTheRestArePrerequisites) {
  const std::string jobs = std::string(worktest::kJobs) +
                           "#,1400,odd,,Odd job,Odd,Odd,Odds Ltd,the yard,sales,plain,0,60000,N/A,0,0,1,1,1,0,"
                           "\"test_talent,0.5\",\"ab\",,\"happiness,0.25\",#,\"test_flag,0.5\",\"happiness,0.1\"\n"
                           "#,1401,far,,Far job,Far,Far,Far Ltd,the tower,sales,plain,60000,90000,N/A,0,0,1,1,1,0,\"test_talent,1\",#\n";
  Start(jobs, worktest::kIndustries, worktest::OneStoryOfEachType());
  SIM_JobBase* odd = Job(1400);
  ASSERT_NE(odd, nullptr);
  // The categories column of row 1400 is empty, so only "default" is left.
  EXPECT_EQ(odd->GetCategories(), std::vector<std::string>{"default"});
  ASSERT_EQ(odd->GetInfluences().size(), 2u);
  EXPECT_EQ(odd->GetInfluences()[0].GetAttribute(), "test_talent");
  EXPECT_FLOAT_EQ(odd->GetInfluences()[0].GetWeight(), 0.5f);
  EXPECT_EQ(odd->GetInfluences()[1].GetAttribute(), "happiness");
  ASSERT_EQ(odd->GetPreRequisites().size(), 2u);
  EXPECT_EQ(odd->GetPreRequisites()[1]->name, "happiness");

  // Better paid jobs lie farther away: minimum 0 within 0.5-10.5 miles, 50000 or more 13-30.5.
  EXPECT_GE(odd->GetCommuteDistance(), 0.5f);
  EXPECT_LE(odd->GetCommuteDistance(), 10.5f);
  // Row 1401 starts at 60000, above the 50000 bound, so its distance must fall in the far band.
  EXPECT_GE(Job(1401)->GetCommuteDistance(), 13.0f);
  EXPECT_LE(Job(1401)->GetCommuteDistance(), 30.5f);
}

// Rows 1500 and 1501 each leave one of their two title fields empty, and each is expected only for
// the one gender that row serves.
TEST_F(JobTables, TheBrowserListsTodaysJobsOfOneIndustryForThePlayersGender) {
  const std::string jobs = std::string(worktest::kJobs) +
                           "#,1500,seamstress,,Seamstress,,Seamstress,Stitch,the shop,sales,plain,1,1,N/A,0,0,1,1,1,0,#\n"
                           "#,1501,doorman,,Doorman,Doorman,,Grand,the door,sales,plain,1,1,N/A,0,0,1,1,1,0,#\n";
  Start(jobs, worktest::kIndustries, worktest::OneStoryOfEachType());
  auto listed = [](int guid) {
    for (SIM_JobBase* job : SIM_JobBase::ValidJobs) {
      if (job->GetGUID() == guid) return true;
    }
    return false;
  };
  for (SIM_GENDER gender : {SIM_MALE, SIM_FEMALE}) {
    Vede()->SetGender(gender);
    // ValidJobs is static and only changes on a rebuild, so it is rebuilt after every gender
    // change before the lambda reads it.
    SIM_JobBase::RebuildValidJobsList("sales", false);
    EXPECT_EQ(listed(1500), gender == SIM_FEMALE);
    EXPECT_EQ(listed(1501), gender == SIM_MALE);
    // Ledger 1300 from the shared table fills every title field, so it is listed for both genders.
    EXPECT_TRUE(listed(1300));
    EXPECT_FALSE(listed(1112)) << "the job held";
    EXPECT_FALSE(listed(1201)) << "another industry";
  }

  // An application hides the job for seven daily updates.
  Job(1300)->Apply();
  // Apply sets a seven-day wait and each UpdateAvailability takes one off: after update 3 the
  // count is 4, and the job shows again only at update 7, when it reaches 0.
  for (int update = 1; update <= 7; ++update) {
    SIM_JobBase::UpdateAvailability();
    EXPECT_EQ(Job(1300)->GetDaysUntilReapply(), 7 - update);
    SIM_JobBase::RebuildValidJobsList("sales", false);
    EXPECT_EQ(listed(1300), update == 7) << "after update " << update;
  }
}

TEST_F(JobTables, ModJobsFollowTheBuiltInOnesAndABrokenRowIsSkippedWithOneWarning) {
  const std::string folder = GetGame()->GetModJobsDir();
  testsupport::WriteFile(folder + "/a.csv",
                         "#,1112,modclerk,,Mod clerk,Clerk,Clerk,Mods,the shed,sales,plain,1,1,N/A,0,0,1,1,1,0,#\n"
                         "#,5000,modder,,Modder,Modder,Modder,Mods,the shed,sales,plain,1,1,N/A,0,0,1,1,1,0,#\n");
  testsupport::WriteFile(folder + "/b.csv",
                         "Broken rows\n"
                         "#,5001,long,,Long,Long,Long,Mods,the shed,sales,plain,1,1,N/A,0,0,1,1,1,0," +
                             std::string(20000, 'x') + ",#\n"
                             "#,50O2,typo,,Typo,Typo,Typo,Mods,the shed,sales,plain,1,1,N/A,0,0,1,1,1,0,#\n"
                             "#,5003,short,,Short\n"
                             "#,5004,fine,,Fine,Fine,Fine,Mods,the shed,sales,plain,1,1,N/A,0,0,1,1,1,0,#\n");
  // Open reads the tables again; row 5004 after the broken ones still loads, so a bad row does not
  // end the file.
  SIM_JobBase::Open();

  EXPECT_EQ(Job(1112)->GetName(), "clerk");
  ASSERT_NE(Job(5000), nullptr);
  ASSERT_NE(Job(5004), nullptr);
  EXPECT_EQ(Job(5001), nullptr);
  EXPECT_EQ(Job(5003), nullptr);
  std::vector<std::string> names;
  // AllJobs keeps load order: the built-in jobs first, then mod rows in file order.
  for (SIM_JobBase* job : SIM_JobBase::AllJobs) names.push_back(job->GetName());
  // The mod's 1112 is taken by the built-in clerk, and saves know jobs by GUID: the row is skipped.
  EXPECT_EQ(names, (std::vector<std::string>{"clerk", "extra", "ledger", "modder", "fine"}));
  EXPECT_EQ(CountLogLines("a.csv:1: column 2 (GUID): 1112 is already the GUID of job \"clerk\""), 1);
  for (int line : {2, 3, 4}) {
    EXPECT_EQ(CountLogLines("b.csv:" + std::to_string(line)), 1) << "line " << line;
  }
}

TEST_F(JobTables, BadRowsOfTheJobTableGetOneWarningNamingFileAndLine) {
  const std::string jobs = std::string(worktest::kJobs) +
                           "#,11l3,typo,,Typo,Typo,Typo,Typos,the desk,sales,plain,1,1,N/A,0,0,1,1,1,0,#\n"
                           "#,1600,plumber,,Plumber,Plumber,Plumber,Pipes,the van,plumbing,plain,1,1,N/A,0,0,1,1,1,0,#\n"
                           "#,0,nobody,,Nobody,Nobody,Nobody,None,nowhere,sales,plain,1,1,N/A,0,0,1,1,1,0,#\n";
  Start(jobs, worktest::kIndustries, worktest::OneStoryOfEachType());
  const std::string file = "data/simulation/jobs.csv:";
  EXPECT_EQ(CountLogLines(file + "5: column 2 (GUID): \"11l3\" is not a whole number"), 1);
  EXPECT_EQ(CountLogLines(file + "6: job \"plumber\" names the unknown industry \"plumbing\""), 1);
  EXPECT_EQ(CountLogLines(file + "7: column 2 (GUID): 0 is the game's own out-of-work job"), 1);
  // Three built-in jobs plus the plumber; the typo row and the GUID 0 row are dropped.
  EXPECT_EQ(SIM_JobBase::AllJobs.size(), 4u);  // the plumber works on, out of the browser's sight
  ASSERT_NE(Job(1600), nullptr);
  // GUID 0 resolves to the out-of-work job, which is never one of AllJobs.
  EXPECT_EQ(Job(0), SIM_JobBase::OutOfWork());
  // Row warnings go to the log, but none of them counts as a problem for the headless player.
  EXPECT_TRUE(HeadlessPlayer::LogProblems().empty());
}

TEST_F(JobTables, WithoutTheStartJobThePlayerIsOutOfWork) {
  // The only job row is ledger 1300, so the start job 1112 is absent.
  Start("#,1300,ledger,office,Ledger,Ledger,Ledger,Flat Co,the office,sales,plain,1,1,N/A,0,0,1,1,1,0,#\n",
        worktest::kIndustries, worktest::OneStoryOfEachType());
  SIM_JobBase* job = Vede()->GetJob();
  // With the start job missing, the player falls back to OutOfWork, with GUID 0, no salary and no
  // earnings.
  ASSERT_EQ(job, SIM_JobBase::OutOfWork());
  EXPECT_TRUE(job->IsUnemployed());
  EXPECT_EQ(job->GetGUID(), 0);
  EXPECT_EQ(Vede()->GetJobInstance()->GetCurrentSalary(), 0.0f);
  EXPECT_EQ(job->GetTodaysEarnings(), 0.0f);
  for (SIM_JobBase* listed : SIM_JobBase::AllJobs) EXPECT_NE(listed, job);
  std::vector<std::string> problems = HeadlessPlayer::LogProblems();
  // The missing start job is the only problem logged, and its text begins with "Could not find
  // job".
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Could not find job"), std::string::npos);
}

}  // namespace
