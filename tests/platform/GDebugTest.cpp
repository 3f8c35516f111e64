/*
 * Tests the debug log that GetDebug() writes to debugdata/debug.txt under ResourcesRoot, along
 * with the alert, launch and non-interactive helpers next to it. Most tests call Initialise on the
 * one shared engine, make reports, then Shutdown and read the file back. A report is logged as
 * "message:file line", and a failed assertion also becomes the bug report. GDebugHold and Hold
 * keep plain lines back until the hold ends, a warning is made, the held text grows or the process
 * aborts. The death tests run their bodies in a child process, and the parent then reads the log
 * that child left.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Alert.h"
#include "GDebug.h"
#include "Launch.h"
#include "PlayerActionsLog.h"
#include "Version.h"
#include "TestSupport.h"
#include "WholeFile.h"

namespace {
std::string LogPath() { return testsupport::ResourcesRoot() + "/debugdata/debug.txt"; }

// Drops one trailing newline, then returns what follows the last '\n': "a\nb\n" gives "b", and
// text with no newline comes back whole.
std::string LastLine(const std::string& text) {
  std::string t = text;
  if (!t.empty() && t.back() == '\n') t.pop_back();
  size_t nl = t.rfind('\n');
  return nl == std::string::npos ? t : t.substr(nl + 1);
}
}  // namespace

TEST(GDebug, LogHasHeaderMessagesAndTrailer) {
  GDebugEngine* debug = GetDebug();
  // This is written before Initialise, and later the test expects it to be missing from the file.
  debug->DebugOut("before the log is open");
  debug->Initialise();
  ASSERT_TRUE(debug->IsOpen());
  EXPECT_EQ(debug->GetPath(), LogPath());
  debug->DebugOut("plain line");
  GWarning("a warning", "File.cpp", 12);
  testing::internal::CaptureStderr();
  GError("an error", "Other.cpp", 34);  // non-interactive: returns at once
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("an error:Other.cpp 34"), std::string::npos);

  GAssert(true, "Never.cpp", 1);
  testing::internal::CaptureStderr();
  // A failed assertion sets the bug report, with the build version in it, and also makes it the
  // log's newest line.
  GAssert(false, "Broken.cpp", 56);
  testing::internal::GetCapturedStderr();
  std::string report = "Assertion failure:filename:Broken.cpp,linenum:56,build:" + std::string(GetAppVersionString());
  EXPECT_EQ(GetBugReport(), report);
  EXPECT_EQ(LastLine(testsupport::ReadFile(LogPath())), report);

  debug->Shutdown();
  debug->DebugOut("after shutdown");
  std::string log = testsupport::ReadFile(LogPath());
  EXPECT_EQ(log.rfind("----DEBUG FILE----\n", 0), 0u);
  EXPECT_NE(log.find(" Version: "), std::string::npos);
  EXPECT_EQ(log.find("before the log is open"), std::string::npos);
  EXPECT_EQ(log.find("after shutdown"), std::string::npos);
  EXPECT_NE(log.find("\nplain line\na warning:File.cpp 12\n\n"), std::string::npos);
  EXPECT_NE(log.find("\nan error:Other.cpp 34\n"), std::string::npos);
  EXPECT_NE(log.find("Problem encountered"), std::string::npos);
  // The trailer is exactly 13 characters, "END DEBUG---\n".
  EXPECT_EQ(log.substr(log.size() - 13), "END DEBUG---\n");
}

TEST(GDebug, OnceReportsAreWrittenOncePerName) {
  GetDebug()->Initialise();
  // The once-reports are keyed by their first argument, not by the message. A repeat returns false
  // and writes nothing, so each message is counted once below.
  EXPECT_TRUE(GWarnOnce("tex:a.png", "missing a.png", "T.cpp", 1));
  EXPECT_FALSE(GWarnOnce("tex:a.png", "missing a.png", "T.cpp", 1));
  EXPECT_TRUE(GWarnOnce("tex:b.png", "missing b.png", "T.cpp", 1));
  testing::internal::CaptureStderr();
  EXPECT_TRUE(GErrorOnce("key", "bad key", "T.cpp", 2));
  EXPECT_FALSE(GErrorOnce("key", "bad key", "T.cpp", 2));
  testing::internal::GetCapturedStderr();
  GetDebug()->Shutdown();
  std::string log = testsupport::ReadFile(LogPath());
  auto count = [&](const std::string& what) {
    size_t n = 0;
    // The next search starts one past the last match, so overlapping matches count as well.
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("missing a.png"), 1u);
  EXPECT_EQ(count("missing b.png"), 1u);
  EXPECT_EQ(count("bad key:T.cpp 2\n"), 1u);
  EXPECT_EQ(GFormat("%s=%d", "n", 7), "n=7");
}

TEST(GDebug, HeldLinesComeOutInOrderWithAWarningAtTheEndAndWhenTheyGrow) {
  GDebugEngine* debug = GetDebug();
  debug->Initialise();
  auto log = [] { return testsupport::ReadFile(LogPath()); };
  {
    // Lines stay in memory while a hold is open. The warning below first writes what is held, then
    // itself.
    GDebugHold hold;
    debug->DebugOut("held one");
    EXPECT_EQ(log().find("held one"), std::string::npos);
    GWarning("a warning", "File.cpp", 3);  // goes out at once, after what it follows
    EXPECT_NE(log().find("\nheld one\na warning:File.cpp 3\n"), std::string::npos);
    debug->DebugOut("held two");
    {
      GDebugHold inner;
      debug->DebugOut("held three");
    }
    // Ending the inner hold writes nothing, because the outer one still holds. "held two" and
    // "held three" come out together only when it ends.
    EXPECT_EQ(log().find("held two"), std::string::npos);
  }
  EXPECT_NE(log().find("\nheld two\nheld three\n"), std::string::npos);

  GDebugHold hold;
  const std::string line(1000, 'x');
  for (int i = 0; i < 100; ++i) debug->DebugOut(line.c_str());
  // 100 lines of 1000 bytes come to about 100,000 bytes. The hold never ends here, yet the file is
  // expected to pass 65,536 bytes.
  EXPECT_GT(log().size(), 64u * 1024);
}

TEST(GDebugDeathTest, ACrashWritesTheHeldLinesFirst) {
  EXPECT_DEATH(
      {
        GetDebug()->Initialise();
        GetDebug()->Hold();
        GetDebug()->DebugOut("the last words");
        std::abort();
      },
      "");
  // The child aborted while holding, but its held line is still expected in the file.
  EXPECT_NE(testsupport::ReadFile(LogPath()).find("\nthe last words\n"), std::string::npos);
}

TEST(GDebug, NonInteractiveComesFromEitherVariable) {
  unsetenv("VORLA2_HEADLESS");
  unsetenv("VORLA2_NONINTERACTIVE");
  EXPECT_FALSE(IsNonInteractive());
  setenv("VORLA2_NONINTERACTIVE", "1", 1);
  EXPECT_TRUE(IsNonInteractive());
  EXPECT_FALSE(IsWindowless());
  testing::internal::CaptureStderr();
  // With no one to ask, the default index 2 is returned, and the answer "Maybe" is printed on
  // stderr.
  EXPECT_EQ(ShowAlert("Title", "Question", {"Yes", "No", "Maybe"}, 2), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("answered: Maybe"), std::string::npos);
  unsetenv("VORLA2_NONINTERACTIVE");
  setenv("VORLA2_HEADLESS", "1", 1);
  EXPECT_TRUE(IsNonInteractive());
}

// The system's message box shows each line whole, however wide: long lines are broken at spaces.
TEST(GDebug, AnAlertsLongLinesAreBrokenAtSpaces) {
  // Each message is wrapped at width 10. "exactly ten" is 11 characters and breaks, "exactly te"
  // is exactly 10 and does not, and a word longer than the width stands whole on its own line.
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"short line", "short line"},
      {"one two three four", "one two\nthree four"},
      {"one two\nthree four five", "one two\nthree four\nfive"},
      {"a /a/very/long/folder/name b", "a\n/a/very/long/folder/name\nb"},
      {"exactly ten", "exactly\nten"},
      {"exactly te", "exactly te"},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapAlertText(c.message, 10), c.shown) << c.message;
}

TEST(GDebugDeathTest, WindowsErrorEndsTheProgram) {
  EXPECT_EXIT(WindowsError("EnsureDirectoryExists"), ::testing::ExitedWithCode(1),
              "fatal error occurred in the function 'EnsureDirectoryExists'");
}

TEST(Launch, MailTextsAreEscaped) {
  // A space becomes %20, & becomes %26, = becomes %3D, ? becomes %3F, a newline becomes %0A and %
  // becomes %25.
  EXPECT_EQ(BuildMailtoUrl("bug report", "a&b=c?d\n100%", "help@example.org"),
            "mailto:help@example.org?subject=bug%20report&body=a%26b%3Dc%3Fd%0A100%25");
  EXPECT_FALSE(LaunchWebPage("https://example.org"));  // nothing opens in a test run
}

// A player's log names the places of its reports relative to the source tree: the build machine's
// folders are nobody's business. Reports made from the platform layer, the engine and this file.
TEST(GDebug, LoggedPlacesAreRelativeToTheSourceTree) {
  GetDebug()->Initialise();
  GWarnRow("table.csv:3", "a row fault");
  // Writes are refused around Save, and the log is expected to hold a report placed in
  // libsrc/PlayerActionsLog.cpp.
  wholefile::RefuseWrites(true);
  GetPlayerActionsLog()->Save();
  wholefile::RefuseWrites(false);
  GWarning("from the test", __FILE__, __LINE__);
  GetDebug()->Shutdown();
  const std::string log = testsupport::ReadFile(LogPath());
  // The absolute source folder must appear nowhere in the log. Each place must start at the tree's
  // top instead.
  EXPECT_EQ(log.find(VORLA2_SOURCE_DIR), std::string::npos) << log;
  EXPECT_NE(log.find("a row fault:platform/GDebug.cpp "), std::string::npos) << log;
  EXPECT_NE(log.find(":libsrc/PlayerActionsLog.cpp "), std::string::npos) << log;
  EXPECT_NE(log.find("from the test:tests/platform/GDebugTest.cpp "), std::string::npos) << log;
}
