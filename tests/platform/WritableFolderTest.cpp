// The start-up check of a folder the game writes into: a folder on a disk that is full, out of room
// or out of files, is refused with the system's reason though it may be entered and written, with the
// probe's file unnamed and named alike; the probe leaves the folder as it found it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "Paths.h"
#include "TestSupport.h"

namespace {

using testsupport::FilesUnder;
using testsupport::TestRoot;

// Files of a single page each until the disk refuses the next byte.
void FillRoom(const std::string& disk) {
  const int fd = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0) << std::strerror(errno);
  const std::string page(4096, 'x');
  while (::write(fd, page.data(), page.size()) > 0) {
  }
  ::close(fd);
}

// Empty files until the disk refuses the next one.
void FillFiles(const std::string& disk) {
  for (int i = 0;; ++i) {
    const int fd = ::open((disk + "/file" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) break;
    ::close(fd);
  }
}

TEST(WritableFolder, AFolderOnAFullDiskIsRefusedWithTheSystemsReason) {
  // The disks are mounted in a mount namespace of this test process's own, gone with it.
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    GTEST_SKIP() << "no mount namespace of the test's own: " << std::strerror(errno);
  struct Disk {
    const char* what;
    const char* options;
    void (*fill)(const std::string& disk);
    bool keeps;
  };
  const Disk disks[] = {
      {"a disk with room", "size=64k", nullptr, true},
      {"a disk out of room", "size=64k", FillRoom, false},
      {"a disk out of files", "size=64k,nr_inodes=8", FillFiles, false},
  };
  int made = 0;
  for (bool named : {false, true}) {
    paths::ProbeWithNamedFile(named);
    for (const Disk& disk : disks) {
      SCOPED_TRACE(std::string(disk.what) + (named ? ", a named probe" : ", an unnamed probe"));
      const std::string mounted = TestRoot() + "/disk" + std::to_string(made++);
      const std::string folder = mounted + "/Vorla 2/savegames";
      ASSERT_TRUE(std::filesystem::create_directories(mounted));
      ASSERT_EQ(::mount("tmpfs", mounted.c_str(), "tmpfs", 0, disk.options), 0) << std::strerror(errno);
      // The folder there before the disk filled up: it can be entered and written in still.
      ASSERT_TRUE(std::filesystem::create_directories(folder));
      if (disk.fill) disk.fill(mounted);
      const std::string before = FilesUnder(mounted);
      std::string why;
      EXPECT_EQ(MakeWritableFolder(folder, &why), disk.keeps);
      EXPECT_EQ(why, disk.keeps ? "" : std::strerror(ENOSPC));
      EXPECT_EQ(FilesUnder(mounted), before);
      ::umount2(mounted.c_str(), MNT_DETACH);
    }
  }
  paths::ProbeWithNamedFile(false);
}

// Where the probe's file takes a name, it is one of the game's alone and goes at once; one of the
// same process number, left by a process killed mid-probe, goes with it. Every other file stays,
// another process's probe among them (that process may be probing now).
TEST(WritableFolder, ANamedProbeLeavesTheFolderAsItWas) {
  const std::string folder = TestRoot() + "/user";
  const std::string leftover = folder + "/" + kFolderProbePrefix + std::to_string(::getpid());
  const std::string others[] = {folder + "/" + kFolderProbePrefix + "1", folder + "/notes.txt"};
  for (const std::string& path : others) testsupport::WriteFile(path, "not this process's");
  const std::string before = FilesUnder(folder);
  testsupport::WriteFile(leftover, "");
  paths::ProbeWithNamedFile(true);
  std::string why;
  EXPECT_TRUE(MakeWritableFolder(folder, &why)) << why;
  paths::ProbeWithNamedFile(false);
  EXPECT_EQ(FilesUnder(folder), before);
  EXPECT_FALSE(testsupport::Exists(leftover));
}

}  // namespace
