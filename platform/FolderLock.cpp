#include "FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "Alert.h"
#include "GDebug.h"
#include "Paths.h"

const char* const kFolderLockName = ".lock";

namespace {

// The lock held by this process: its open file (kept open until the process ends, when the system
// drops the lock) and the file's identity, so that a folder claimed again by another path is known.
// A process forked from the holder inherits the open file but is another program in the folder:
// the lock is its own only when it took it itself.
struct HeldFolderLock {
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
  pid_t owner = 0;
};
HeldFolderLock g_heldFolderLock;
std::string g_userFolderNote;

}  // namespace

FolderClaim ClaimFolder(const std::string& folder, std::string* why) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = folder + "/" + kFolderLockName;
  // Close-on-exec: a program the game starts (the web browser) must not inherit the lock and keep
  // the folder locked after the game has ended.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (why) *why = std::strerror(errno);
    return FolderClaim::Unlocked;
  }
  struct stat file {};
  if (::fstat(fd, &file) == 0 && g_heldFolderLock.fd >= 0 && g_heldFolderLock.owner == ::getpid() &&
      file.st_dev == g_heldFolderLock.device && file.st_ino == g_heldFolderLock.inode) {
    // A second lock on a second open file would be refused, by our own first one.
    ::close(fd);
    return FolderClaim::Held;
  }
  int result = 0;
  do result = ::flock(fd, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return FolderClaim::Busy;
    if (why) *why = std::strerror(error);
    return FolderClaim::Unlocked;
  }
  if (g_heldFolderLock.fd >= 0) ::close(g_heldFolderLock.fd);
  g_heldFolderLock = {fd, file.st_dev, file.st_ino, ::getpid()};
  return FolderClaim::Held;
}

bool ClaimUserFolder() {
  const std::string folder = GetUserFolder();
  std::string why;
  switch (ClaimFolder(folder, &why)) {
    case FolderClaim::Held:
      g_userFolderNote = "User folder locked: " + folder;
      return true;
    case FolderClaim::Unlocked:
      g_userFolderNote = GFormat("User folder not locked (%s: %s): a second copy of the game would not be stopped",
                                 folder.c_str(), why.c_str());
      std::fprintf(stderr, "Vorla 2: %s\n", g_userFolderNote.c_str());
      return true;
    case FolderClaim::Busy:
      break;
  }
  g_userFolderNote = "Vorla 2 is already running in the user folder " + folder;
  const std::string title = "Vorla 2 is already running";
  const std::string message = "Another copy of Vorla 2 is already using the user folder\n" + folder +
                              "\n\nOnly one copy of the game can play in a user folder at a time. "
                              "This copy will quit without changing anything.";
  // A message box is seen by the player, not by a terminal or a script that started the game.
  if (!IsNonInteractive()) std::fprintf(stderr, "%s: this copy quits without changing anything\n", g_userFolderNote.c_str());
  ShowAlert(title, message, {"Quit"}, 0);
  return false;
}

std::string UserFolderClaimNote() { return g_userFolderNote; }
