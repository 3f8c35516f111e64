#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "FolderLock.h"
#include "TestSupport.h"
#include "WholeFile.h"

namespace fs = std::filesystem;

namespace {

std::string FreshFolder(const char* name) {
  const std::string folder = testsupport::TestRoot() + "/" + name;
  fs::create_directories(folder);
  return folder;
}

std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

}  // namespace

// Two programs replacing one file at the same moments (two copies of the game writing their shared
// preferences): every write of each succeeds, the file is always one of the two texts whole, and
// nothing is left beside it.
TEST(WholeFile, TwoProcessesReplacingOneFileNeverMixTheirWrites) {
  const std::string folder = FreshFolder("shared");
  const std::string path = folder + "/preferences.ini";
  // Large enough that writes overlap; each text is one letter throughout, so a mix shows.
  const std::string ours(256 * 1024, 'a');
  const std::string theirs(256 * 1024, 'b');
  constexpr int kWrites = 300;
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    char start;
    close(go[1]);
    if (read(go[0], &start, 1) != 1) _exit(3);
    int failed = 0;
    for (int i = 0; i < kWrites; ++i) failed += ReplaceFileWhole(path, theirs) ? 0 : 1;
    _exit(failed == 0 ? 0 : 1);
  }
  close(go[0]);
  ASSERT_EQ(write(go[1], "g", 1), 1);
  close(go[1]);
  int failed = 0, mixed = 0;
  for (int i = 0; i < kWrites; ++i) {
    failed += ReplaceFileWhole(path, ours) ? 0 : 1;
    const std::string seen = testsupport::ReadFile(path);
    mixed += (seen == ours || seen == theirs) ? 0 : 1;
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(failed, 0) << "of this process's writes failed";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process's writes failed";
  EXPECT_EQ(mixed, 0) << "reads found neither text whole";
  const std::string last = testsupport::ReadFile(path);
  EXPECT_TRUE(last == ours || last == theirs);
  EXPECT_EQ(Listing(folder), std::set<std::string>{"preferences.ini"});
}

// What a process that died mid-write leaves beside the file breaks no later save: the old fixed
// temporary name, another process's temporary (left by the save: that process may yet be alive, in
// another copy of the game), and one under this process's own name from an earlier process of the
// same number, even a link to another file (which stays as it was). Once the folder is locked, no
// other copy writes there: the temporaries of ended processes go, in the folders the game writes
// them in (a link as a link), while those of live processes, this one's among them, stay.
TEST(WholeFile, TemporariesLeftByDeadProcessesBreakNoSave) {
  const std::string folder = FreshFolder("stale");
  const std::string saves = FreshFolder("stale/savegames");
  const std::string path = saves + "/autosave.xml";
  const std::string victim = folder + "/victim.txt";
  testsupport::WriteFile(victim, "not to be touched");

  // A process that began a save and died before its rename.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    testsupport::WriteFile(wholefile::TempPathOf(path), "<half a sa");
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const std::set<std::string> left = Listing(saves);
  ASSERT_EQ(left.size(), 1u);
  const std::string dead = saves + "/" + *left.begin();
  ASSERT_NE(dead, wholefile::TempPathOf(path));
  testsupport::WriteFile(path + ".tmp", "<half of an old save");

  const std::string own = wholefile::TempPathOf(path);
  struct Leftover {
    const char* what;
    bool link;
  };
  for (const Leftover& leftover : {Leftover{"a file", false}, Leftover{"a link", true}}) {
    SCOPED_TRACE(leftover.what);
    fs::remove(own);
    if (leftover.link) fs::create_symlink(victim, own);
    else testsupport::WriteFile(own, "<half a save of an earlier process with this number");
    const std::string text = std::string("<save>") + leftover.what + "</save>";
    std::string why;
    ASSERT_TRUE(ReplaceFileWhole(path, text, &why)) << why;
    EXPECT_EQ(testsupport::ReadFile(path), text);
    EXPECT_FALSE(fs::exists(fs::symlink_status(own)));
    EXPECT_EQ(testsupport::ReadFile(victim), "not to be touched");
    EXPECT_EQ(testsupport::ReadFile(dead), "<half a sa");
  }

  const std::string deadPid = dead.substr(path.size() + 1, dead.size() - path.size() - 5);
  const std::string deadOptions = folder + "/player_options.txt." + deadPid + ".tmp";
  const std::string deadLink = folder + "/avatars/user_1234.txt." + deadPid + ".tmp";
  testsupport::WriteFile(deadOptions, "[config]");
  fs::create_directories(folder + "/avatars");
  fs::create_symlink(victim, deadLink);
  const pid_t alive = fork();
  ASSERT_GE(alive, 0);
  if (alive == 0) {
    pause();
    _exit(0);
  }
  const std::string livePid = saves + "/theirs.xml." + std::to_string(alive) + ".tmp";
  testsupport::WriteFile(livePid, "<being written");
  testsupport::WriteFile(own, "<being written by this process");

  EXPECT_EQ(ClaimFolder(folder), FolderClaim::Held);
  kill(alive, SIGKILL);
  waitpid(alive, nullptr, 0);
  for (const std::string& gone : {dead, deadOptions, deadLink}) EXPECT_FALSE(fs::exists(fs::symlink_status(gone))) << gone;
  for (const std::string& kept : {livePid, own, path + ".tmp"}) EXPECT_TRUE(fs::exists(kept)) << kept;
  for (const std::string& kept : {livePid, own, path + ".tmp", path}) EXPECT_TRUE(fs::exists(kept)) << kept;
  EXPECT_EQ(testsupport::ReadFile(victim), "not to be touched");
}
