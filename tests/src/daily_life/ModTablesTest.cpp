// Mod tables with bad numbers, ids taken twice and prerequisites that name nothing: every such row
// of the user's mods/jobs and mods/classes is skipped, or its value clamped, with one warning that
// names the file, the line and the column. Each case is one row of a mod file. The numbers of a
// mod's scripts are checked so too, and the game plays on without an alert.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game.h"
#include "HOOK_EveningClassType.h"
#include "HeadlessPlayer.h"
#include "Paths.h"
#include "SIM_Attribute.h"
#include "SIM_JobBase.h"
#include "WorkTestSupport.h"

namespace {

// A mod job row: GUID, name and, from the starting salary on, the numbers given.
std::string ModJobRow(const std::string& guid, const std::string& name, const std::string& salaries = "100,200",
                      const std::string& tips = "N/A", const std::string& flags = "0,0,0.5,1,1",
                      const std::string& tail = "\"happiness,0.5\",#") {
  return "#," + guid + "," + name + ",,Mod job,Modder,Modder,Mods,the shed,sales,plain," + salaries + "," + tips + "," +
         flags + ",0," + tail + "\n";
}

// A mod class row: months, seven day flags, prerequisites and progress as given.
std::string ModClassRow(const std::string& name, const std::string& fee = "5", const std::string& months = "-1,-1",
                        const std::string& days = "1,0,0,0,0,0,0", const std::string& tail = "#,0.1",
                        const std::string& script = "") {
  return "#,ADULT," + name + ",About " + name + ",\"" + script + "\"," + fee + "," + months + "," + days + ",," + tail +
         "\n";
}

struct ModCase {
  const char* name;    // the job's or class's name: what the row would make
  std::string row;
  int column;          // the column the warning names; 0 for a row that loads without one
  bool loads;          // kept (clamped or clean) or skipped
};

// Every line of the debug log that holds `text`.
std::vector<std::string> LogLinesWith(const std::string& text) {
  std::vector<std::string> lines;
  const std::string log = testsupport::ReadFile(GetDebug()->GetPath());
  size_t start = 0;
  while (start < log.size()) {
    size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    const std::string line = log.substr(start, end - start);
    if (line.find(text) != std::string::npos) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

class ModTables : public worktest::WorkGame {
 protected:
  // Writes the rows below a header line into the mod file and reads every table again.
  static void WriteAndOpen(const std::string& folder, const std::vector<ModCase>& cases) {
    std::string text = "Rows of a careless modder\n";
    for (const ModCase& c : cases) text += c.row;
    testsupport::WriteFile(folder + "/careless.csv", text);
    SIM_JobBase::Open();
    HOOK_EveningClassType::Open();
  }

  // One warning for the row's line, naming the column; none for a clean row.
  static void ExpectOneWarning(const std::string& folder, const ModCase& c, int line) {
    const std::vector<std::string> lines = LogLinesWith(folder + "/careless.csv:" + std::to_string(line) + ":");
    if (c.column == 0) {
      EXPECT_TRUE(lines.empty()) << lines.front();
      return;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("column " + std::to_string(c.column) + " ("), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.loads ? "taken as" : "the row is skipped"), std::string::npos) << lines[0];
  }

  static SIM_JobBase* JobNamed(const std::string& name) {
    for (SIM_JobBase* job : SIM_JobBase::AllJobs) {
      if (job->GetName() == name) return job;
    }
    return nullptr;
  }
};

TEST_F(ModTables, BadNumbersAndTakenGUIDsOfModJobsAreSkippedOrClampedWithOneWarning) {
  const std::vector<ModCase> cases = {
      {"fine", ModJobRow("5000", "fine"), 0, true},
      {"huge_pay", ModJobRow("5001", "huge_pay", "99999999999999999999999,99999999999999999999999"), 12, false},
      {"beyond_double", ModJobRow("5002", "beyond_double", "1e309,1e309"), 12, false},
      {"nan_pay", ModJobRow("5003", "nan_pay", "nan,200"), 12, false},
      {"inf_pay", ModJobRow("5004", "inf_pay", "100,inf"), 13, false},
      {"owes_pay", ModJobRow("5005", "owes_pay", "-5,200"), 12, false},
      {"top_below_start", ModJobRow("5006", "top_below_start", "300,200"), 13, false},
      {"one_grade", ModJobRow("5013", "one_grade", "37244.898,37244.898"), 0, true},  // no float rounding between
      {"guid_too_big", ModJobRow("2147483648", "guid_too_big"), 2, false},
      {"guid_negative", ModJobRow("-1", "guid_negative"), 2, false},
      {"guid_of_start_job", ModJobRow("1112", "guid_of_start_job"), 2, false},  // saves store GUIDs
      {"guid_twice", ModJobRow("5000", "guid_twice"), 2, false},
      {"tip_word", ModJobRow("5007", "tip_word", "100,200", "\"5,lots\""), 14, false},
      {"suit_maybe", ModJobRow("5008", "suit_maybe", "100,200", "N/A", "2,0,0.5,1,1"), 15, false},
      {"always_open", ModJobRow("5009", "always_open", "100,200", "N/A", "0,0,1.5,1,1"), 17, true},
      {"friendly", ModJobRow("5010", "friendly", "100,200", "N/A", "0,0,0.5,1e30,1"), 18, true},
      {"nan_weight", ModJobRow("5011", "nan_weight", "100,200", "N/A", "0,0,0.5,1,1", "\"happiness,nan\",#"), 21,
       false},
      {"inf_threshold", ModJobRow("5012", "inf_threshold", "100,200", "N/A", "0,0,0.5,1,1", "#,\"confidence,<inf\""),
       22, false},
  };
  const std::string folder = GetGame()->GetModJobsDir();
  WriteAndOpen(folder, cases);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(JobNamed(cases[i].name) != nullptr, cases[i].loads);
    ExpectOneWarning(folder, cases[i], (int)i + 2);
  }
  EXPECT_EQ(SIM_JobBase::GetJobByGUID(1112)->GetName(), "clerk");
  EXPECT_EQ(SIM_JobBase::GetJobByGUID(5000)->GetName(), "fine");
  EXPECT_FLOAT_EQ(JobNamed("always_open")->GetAvailabilityChance(), 1.0f);
  EXPECT_FLOAT_EQ(JobNamed("friendly")->GetColleagueFriendFrequency(), 100.0f);
}

TEST_F(ModTables, BadMonthsNamesAndPrerequisitesOfModClassesAreSkippedOrClampedWithOneWarning) {
  const std::vector<ModCase> cases = {
      {"mod_fine", ModClassRow("mod_fine"), 0, true},
      {"month_99", ModClassRow("month_99", "5", "99,-1"), 7, false},
      {"month_minus_99", ModClassRow("month_minus_99", "5", "-1,-99"), 8, false},
      {"nan_month", ModClassRow("nan_month", "5", "nan,-1"), 7, false},
      {"day_word", ModClassRow("day_word", "5", "-1,-1", "1,yes,0,0,0,0,0"), 10, false},
      {"drama_intro", ModClassRow("drama_intro"), 3, false},  // a built-in class's name
      {"mod_fine", ModClassRow("mod_fine"), 3, false},        // a mod class's name, again
      {"needs_nothing", ModClassRow("needs_nothing", "5", "-1,-1", "1,0,0,0,0,0,0", "nosuchcourse,#,0.1"), 17, false},
      // Its prerequisite was skipped just above: it can never be taken either.
      {"needs_skipped", ModClassRow("needs_skipped", "5", "-1,-1", "1,0,0,0,0,0,0", "mod_fine,needs_nothing,#,0.1"), 18,
       false},
      {"needs_mod", ModClassRow("needs_mod", "5", "-1,-1", "1,0,0,0,0,0,0", "mod_fine,drama_intro,#,0.1"), 0, true},
      {"pays_you", ModClassRow("pays_you", "-5"), 6, true},
      {"one_lesson", ModClassRow("one_lesson", "5", "-1,-1", "1,0,0,0,0,0,0", "#,5.0"), 18, true},
      {"nan_progress", ModClassRow("nan_progress", "5", "-1,-1", "1,0,0,0,0,0,0", "#,nan"), 18, false},
  };
  const std::string folder = GetGame()->GetModClassesDir();
  WriteAndOpen(folder, cases);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name + std::string(" on line ") + std::to_string(i + 2));
    if (cases[i].column != 3) {
      EXPECT_EQ(HOOK_EveningClassType::GetClassByName(cases[i].name) != nullptr, cases[i].loads);
    }
    ExpectOneWarning(folder, cases[i], (int)i + 2);
  }
  // The names taken twice still belong to their first rows.
  EXPECT_NE(HOOK_EveningClassType::GetClassByName("drama_intro")->GetOrigin().find("data/simulation"),
            std::string::npos);
  EXPECT_NE(HOOK_EveningClassType::GetClassByName("mod_fine")->GetOrigin().find("careless.csv:2"), std::string::npos);
  EXPECT_FLOAT_EQ(HOOK_EveningClassType::GetClassByName("pays_you")->GetCost(), 0.0f);
  EXPECT_FLOAT_EQ(HOOK_EveningClassType::GetClassByName("one_lesson")->GetModifiers().front()->GetValue(), 1.0f);
}

// A lesson script whose effect play cannot take (an amount beyond the one the game allows or no
// finite number, a degrade outside 0 to 1 that makes an effect last for ever or swing, a tuning
// variable the game lacks) skips its row with one warning naming the file, the line and the column
// where the number lies: the row's script column, or the line and column in the mod's script file
// that the row names. A mod job's daily script is checked so too. The lessons of every class that
// loads are then played on evenings of a headless game without an alert.
TEST_F(ModTables, BadNumbersInTheScriptsOfModsAreWarnedWhereTheyLieAndNeverReachPlay) {
  struct ScriptCase {
    const char* name;
    const char* script;
    std::string where;  // in the one warning; "" for a row that loads
  };
  const std::string scripts = GetUserFolder() + "/mods/scripts/";
  // The bad degrade is on the third line, an instruction running over two.
  testsupport::WriteFile(scripts + "careless_lesson.txt",
                         "ApplyEffect(stress,0.01,0.5,careless);\n  ApplyEffect(happiness,\n0.01,1e9,careless);\n");
  const std::vector<ScriptCase> cases = {
      {"huge_amount", "ApplyEffect(stress,5000,0.9,h);", "column 5 (ApplyEffect's amount): \"5000\""},
      {"inf_amount", "ApplyEffect(stress,0.01,0.9,h);ApplyEffect(stress,inf,0.9,h);",
       "column 5 (ApplyEffect's amount): \"inf\""},
      {"nan_amount", "ApplyEffect(stress,nan,0.9,h);", "column 5 (ApplyEffect's amount): \"nan\""},
      {"swinging_degrade", "ApplyEffect(stress,0.01,-5,h);", "column 5 (ApplyEffect's degrade): \"-5\""},
      {"endless_degrade", "ApplyEffect(stress,0.01,inf,h);", "column 5 (ApplyEffect's degrade): \"inf\""},
      {"untuned_degrade", "ApplyEffect(stress,0.01,_NO_SUCH_DEGRADE,h);",
       "column 5 (ApplyEffect's degrade): \"_NO_SUCH_DEGRADE\""},
      {"script_file", "careless_lesson.txt", scripts + "careless_lesson.txt:3, column 6 (ApplyEffect's degrade): \"1e9\""},
      {"fine_lesson", "ApplyEffect(stress,-999,_DEGRADE_FAST,h);ApplyEffect(happiness,0.01,1,h);", ""},
  };
  std::string table = "Lessons of a careless modder\n";
  for (const ScriptCase& c : cases) table += ModClassRow(c.name, "5", "-1,-1", "1,1,1,1,1,1,1", "#,0.1", c.script);
  const std::string classes = GetGame()->GetModClassesDir() + "/careless.csv";
  testsupport::WriteFile(classes, table);
  testsupport::WriteFile(GetGame()->GetModJobsDir() + "/careless.csv", "Jobs\n" + ModJobRow("5000", "careless_job"));
  testsupport::WriteFile(scripts + "jobs/careless_job.txt", "ApplyEffect(stress,1e30,0.9,careless);\n");
  // A new game reads the mods, as a player's would.
  Start(worktest::kJobs, worktest::kIndustries, worktest::OneStoryOfEachType());

  for (size_t i = 0; i < cases.size(); ++i) {
    const ScriptCase& c = cases[i];
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = LogLinesWith(classes + ":" + std::to_string(i + 2) + ":");
    HOOK_EveningClassType* cls = HOOK_EveningClassType::GetClassByName(c.name);
    EXPECT_EQ(cls != nullptr, c.where.empty());
    if (c.where.empty()) {
      EXPECT_TRUE(lines.empty()) << lines.front();
      continue;
    }
    EXPECT_EQ(lines.size(), 1u);
    if (lines.size() != 1) continue;
    EXPECT_NE(lines[0].find(c.where), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("the row is skipped"), std::string::npos) << lines[0];
  }
  EXPECT_EQ(JobNamed("careless_job"), nullptr);
  EXPECT_EQ(LogLinesWith(scripts + "jobs/careless_job.txt:1, column 20 (ApplyEffect's amount): \"1e30\"").size(), 1u);

  // Before these checks every row loaded: enrolled in them all, the player took the first one's
  // lesson on the first free evening.
  for (HOOK_EveningClassType* cls : HOOK_EveningClassType::AllClasses)
    if (cls->GetOrigin().find(classes) == 0) cls->Enroll();
  for (int night = 0; night < 3; ++night) HeadlessPlayer::PlayDay();
  EXPECT_GT(SIM_GetVede()->GetValue("fine_lesson"), 0.0f) << "no lesson was played";
  for (const std::string& line : HeadlessPlayer::LogProblems()) ADD_FAILURE() << line;
  for (SIM_Attribute* attribute : SIM_Attribute::All)
    for (const SIM_Effect* effect : attribute->GetEffects())
      EXPECT_TRUE(effect->GetDegrade() >= 0.0f && effect->GetDegrade() <= 1.0f) << attribute->GetName();
}

}  // namespace
