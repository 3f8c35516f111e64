/*
 * Checks the player actions log singleton. Log keeps distinct, non-empty entries in order and
 * compares them case-sensitively. Save writes one entry per line to player_actions.txt in the user
 * folder. Load replaces the list with the file's lines, with trailing spaces and CR removed and
 * blank or repeated lines skipped. The second test runs Save under several write faults. Each
 * failed Save must add exactly one "Cannot write <path>: " line to the debug log, with no
 * assertion, no stderr alert and no bug report, and the earlier file must stay as it was.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GDebug.h"
#include "Paths.h"
#include "PlayerActionsLog.h"
#include "TestSupport.h"

namespace {
std::string ActionsFile() { return GetUserFolder() + "/player_actions.txt"; }
}  // namespace

TEST(PlayerActionsLog, RecordsOnceAndRoundTrips) {
  PlayerActionsLog* log = GetPlayerActionsLog();
  // Both calls return the same pointer, so there is one shared log.
  EXPECT_EQ(log, GetPlayerActionsLog());
  log->Load();  // absent file: empty
  EXPECT_TRUE(log->Actions().empty());
  log->Save();
  // Saving an empty log still writes a file, and that file is empty.
  EXPECT_EQ(testsupport::ReadFile(ActionsFile()), "");

  log->Log("clicked npc icon");
  // The repeated entry is dropped and the empty string is ignored. The differently cased entry is
  // kept because matching is exact.
  log->Log("clicked npc icon");
  log->Log("");
  log->Log("Clicked NPC icon");
  EXPECT_EQ(log->Actions(), (std::vector<std::string>{"clicked npc icon", "Clicked NPC icon"}));
  log->Save();
  EXPECT_EQ(testsupport::ReadFile(ActionsFile()), "clicked npc icon\nClicked NPC icon\n");

  // After removing trailing spaces and CR, the first line equals the third, and the blank line is
  // skipped, so only two entries remain.
  testsupport::WriteFile(ActionsFile(), "clicked npc icon   \r\n\nclicked npc icon\nsecond\n");
  log->Load();
  EXPECT_EQ(log->Actions(), (std::vector<std::string>{"clicked npc icon", "second"}));
  EXPECT_TRUE(log->HasDone("second"));
  EXPECT_FALSE(log->HasDone("third"));
}

// A folder the game cannot write (read-only, full, or a file standing where the folder should be)
// costs one line in the debug log and never the bug-report alert; a file already there stays whole.
TEST(PlayerActionsLog, AFileThatCannotBeWrittenIsOneLogLineAndNoAssertion) {
  PlayerActionsLog* log = GetPlayerActionsLog();
  log->Log("kept");
  log->Save();
  log->Log("something");
  std::vector<testsupport::WriteFault> faults = testsupport::WriteFaults();
  faults.push_back({"a file in the folder's place", [](bool on) {
                      // Being static, this is captured only on the first call, before any fault is
                      // on, so switching the fault off always restores the original value.
                      static const std::string saved = std::getenv("XDG_DATA_HOME");
                      const std::string base = testsupport::TestRoot() + "/blocked";
                      // Puts a regular file where the "Vorla 2" folder would have to be created
                      // under the new data home.
                      testsupport::WriteFile(base + "/Vorla 2", "not a folder");
                      setenv("XDG_DATA_HOME", on ? base.c_str() : saved.c_str(), 1);
                    }});
  for (const testsupport::WriteFault& fault : faults) {
    SCOPED_TRACE(fault.what);
    // Remembers the log's size so the checks look only at what this one Save adds.
    const size_t before = testsupport::ReadFile(GetDebug()->GetPath()).size();
    fault.set(true);
    const std::string path = ActionsFile();
    testing::internal::CaptureStderr();
    log->Save();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    fault.set(false);
    const std::string added = testsupport::ReadFile(GetDebug()->GetPath()).substr(before);
    EXPECT_EQ(added.find("Assertion failure"), std::string::npos) << added;
    EXPECT_EQ(stderrText.find("Problem encountered"), std::string::npos) << stderrText;
    EXPECT_STREQ(GetBugReport(), "");
    const size_t line = added.find("Cannot write " + path + ": ");
    EXPECT_NE(line, std::string::npos) << added;
    // Searching again from just past the first match proves there is exactly one "Cannot write"
    // line.
    EXPECT_EQ(added.find("Cannot write", line + 1), std::string::npos) << added;
  }
  EXPECT_EQ(testsupport::ReadFile(ActionsFile()), "kept\n");
}
