#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "FolderLock.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

std::string Folder(const char* name) { return testsupport::TestRoot() + "/" + name; }

// The number of a process that has ended.
std::string DeadPid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return std::to_string(child);
}

// What another process finds when it claims `folder` now.
FolderClaim ClaimInAnotherProcess(const std::string& folder) { return testsupport::OtherProcessClaiming(folder).Got(); }

}  // namespace

// While one process holds a folder, another is refused; the lock ends with the process that held
// it, even one killed outright.
TEST(FolderLock, AFolderIsHeldByOneProcessAtATimeUntilItDies) {
  const std::string folder = Folder("user");
  testsupport::OtherProcessClaiming holder(folder);
  ASSERT_EQ(holder.Got(), FolderClaim::Held);
  EXPECT_TRUE(fs::exists(folder + "/" + kFolderLockName));
  EXPECT_EQ(ClaimFolder(folder), FolderClaim::Busy);
  EXPECT_EQ(ClaimFolder(folder), FolderClaim::Busy);
  holder.Kill();
  EXPECT_EQ(ClaimFolder(folder), FolderClaim::Held);
  EXPECT_EQ(ClaimInAnotherProcess(folder), FolderClaim::Busy);
}

// A process claims its own folder again, by the same path or another (a link), and still holds it
// after; a folder claimed after it takes its place.
TEST(FolderLock, AProcessHoldsOneFolderAndClaimsItAgainByAnyPath) {
  const std::string first = Folder("first");
  const std::string second = Folder("second");
  const std::string link = Folder("link");
  ASSERT_EQ(ClaimFolder(first), FolderClaim::Held);
  fs::create_directory_symlink(first, link);
  for (const std::string& path : {first, link}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ClaimFolder(path), FolderClaim::Held);
    EXPECT_EQ(ClaimInAnotherProcess(first), FolderClaim::Busy);
  }
  ASSERT_EQ(ClaimFolder(second), FolderClaim::Held);
  EXPECT_EQ(ClaimInAnotherProcess(second), FolderClaim::Busy);
  EXPECT_EQ(ClaimInAnotherProcess(first), FolderClaim::Held);
}

// A folder where no lock file can be made is played in unlocked, with the reason; the folder held
// before stays held.
TEST(FolderLock, AFolderWithoutALockFileIsPlayedInUnlocked) {
  const std::string held = Folder("held");
  const std::string odd = Folder("odd");
  ASSERT_EQ(ClaimFolder(held), FolderClaim::Held);
  fs::create_directories(odd + "/" + kFolderLockName);
  std::string why;
  EXPECT_EQ(ClaimFolder(odd, &why), FolderClaim::Unlocked);
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(ClaimInAnotherProcess(held), FolderClaim::Busy);
}

// A player's lock file that the player may only read (mode 0444) locks all the same: of two copies
// of the game started by that player, the second finds the folder held, until the first is gone.
// Root writes any file, so the copies play as an ordinary user.
TEST(FolderLock, AReadOnlyLockFileHoldsTheFolderAsWell) {
  uid_t user = geteuid();
  gid_t group = getegid();
  if (user == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "no user 'nobody' to play as an ordinary user";
    user = nobody->pw_uid;
    group = nobody->pw_gid;
  }
  const std::string folder = Folder("readonly");
  const std::string lock = folder + "/" + kFolderLockName;
  fs::create_directories(folder);
  testsupport::WriteFile(lock, "");
  ASSERT_EQ(chmod(testsupport::TestRoot().c_str(), 0755), 0);
  ASSERT_EQ(chown(folder.c_str(), user, group), 0);
  ASSERT_EQ(chown(lock.c_str(), user, group), 0);
  ASSERT_EQ(chmod(lock.c_str(), 0444), 0);

  testsupport::OtherProcessClaiming first(folder, user, group);
  ASSERT_EQ(first.Got(), FolderClaim::Held);
  EXPECT_EQ(testsupport::OtherProcessClaiming(folder, user, group).Got(), FolderClaim::Busy);
  EXPECT_EQ(ClaimFolder(folder), FolderClaim::Busy);
  first.Kill();
  EXPECT_EQ(testsupport::OtherProcessClaiming(folder, user, group).Got(), FolderClaim::Held);
}

// Taking the lock clears what the game's own whole-file writes left half-done when their process
// died, in the folders it writes them in, and nothing else: the player's files and a mod's that only
// look like such leftovers (a name, a number, ".tmp") stay, as does a leftover of the game's own name
// in a folder where the game never writes it, and one whose process still runs.
TEST(FolderLock, TakingTheLockClearsOnlyWhatTheGamesOwnWritesLeft) {
  const std::string folder = Folder("user");
  const std::string dead = DeadPid();
  const std::string alive = std::to_string(getpid());
  struct Planted {
    std::string path;  // in the user folder
    bool leftover;     // the game's own, whose writer has ended
  };
  const Planted planted[] = {
      // The game's own: the options, the beginner's actions, the hints, saves and a built figure.
      {"player_options.txt." + dead + ".tmp", true},
      {"player_actions.txt." + dead + ".tmp", true},
      {"hints.txt." + dead + ".tmp", true},
      {"savegames/autosave.xml." + dead + ".tmp", true},
      {"savegames/holiday.2019.xml." + dead + ".tmp", true},
      {"avatars/user_0318.txt." + dead + ".tmp", true},
      // The player's and the mods', whatever their numbers.
      {"holiday.2019.tmp", false},
      {"savegames/notes.4000000.tmp", false},
      {"savegames/backup.20240101.tmp", false},
      {"mods/readme.31337.tmp", false},
      {"notes.txt." + dead + ".tmp", false},
      {"avatars/mine.txt." + dead + ".tmp", false},
      {"savegames/autosave.txt." + dead + ".tmp", false},
      {"mods/jobs/jobs.csv." + dead + ".tmp", false},
      // The game's names where the game does not write them.
      {"autosave.xml." + dead + ".tmp", false},
      {"savegames/hints.txt." + dead + ".tmp", false},
      {"mods/player_options.txt." + dead + ".tmp", false},
      {"mods/savegames/autosave.xml." + dead + ".tmp", false},
      {"debugdata/player_options.txt." + dead + ".tmp", false},
      // Being written by a process that runs.
      {"savegames/autosave.xml." + alive + ".tmp", false},
  };
  for (const Planted& file : planted) testsupport::WriteFile(folder + "/" + file.path, "<half");

  ASSERT_EQ(ClaimFolder(folder), FolderClaim::Held);
  for (const Planted& file : planted)
    EXPECT_EQ(fs::exists(folder + "/" + file.path), !file.leftover) << file.path;
}

// A user folder the player keeps elsewhere and reaches through a link is swept as a folder of its
// own: the leftovers of dead processes at its top and in its savegames go. A savegames in it that is
// itself a link (to saves shared with another machine, say) is not entered, whatever holds the link:
// the files behind it stay.
TEST(FolderLock, AUserFolderReachedThroughALinkIsSweptButALinkInsideItIsNotFollowed) {
  const std::string dead = DeadPid();
  const std::string options = "player_options.txt." + dead + ".tmp";
  const std::string save = "autosave.xml." + dead + ".tmp";
  struct Layout {
    const char* what;
    bool linkedFolder;  // the user folder is a link to a folder elsewhere
    bool linkedSaves;   // its savegames is a link to a folder elsewhere
  };
  for (const Layout& layout : {Layout{"a linked user folder", true, false}, Layout{"a linked savegames", false, true},
                               Layout{"both linked", true, true}}) {
    SCOPED_TRACE(layout.what);
    const std::string base = Folder(layout.what);
    const std::string real = base + "/real";
    const std::string saves = layout.linkedSaves ? base + "/shared saves" : real + "/savegames";
    const std::string user = layout.linkedFolder ? base + "/linked" : real;
    testsupport::WriteFile(real + "/" + options, "[half");
    testsupport::WriteFile(saves + "/" + save, "<half");
    if (layout.linkedSaves) fs::create_directory_symlink(saves, real + "/savegames");
    if (layout.linkedFolder) fs::create_directory_symlink(real, user);

    ASSERT_EQ(ClaimFolder(user), FolderClaim::Held);
    EXPECT_FALSE(fs::exists(real + "/" + options));
    EXPECT_EQ(fs::exists(saves + "/" + save), layout.linkedSaves);
    EXPECT_EQ(fs::exists(user + "/savegames/" + save), layout.linkedSaves);
  }
}
