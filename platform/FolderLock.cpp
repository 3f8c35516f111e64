#include "FolderLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "Alert.h"
#include "GDebug.h"
#include "Paths.h"
#include "UserFiles.h"
#include "WholeFile.h"

const char* const kFolderLockName = ".lock";

namespace {

// What taking a lock cleared in its folder.
struct LeftTemporaries {
  int removed = 0;
  int kept = 0;     // that could not be removed,
  std::string why;  // for this reason
};

// The lock held by this process: its open file (kept open until the process ends, when the system
// drops the lock) and the file's identity, so that a folder claimed again by another path is known.
// A process forked from the holder inherits the open file but is another program in the folder:
// the lock is its own only when it took it itself.
struct HeldFolderLock {
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
  pid_t owner = 0;
  LeftTemporaries left;  // what taking the lock cleared in the folder
};
HeldFolderLock g_heldFolderLock;
std::optional<FolderClaim> g_userFolderClaim;  // none before the first claim
std::string g_userFolderNote;

// A process that may still be writing: alive, or alive under another user (whose game may share
// the folder). Our own process counts, so a write of ours is never pulled from under it.
bool MayBeWriting(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// The temporaries of the game's own whole-file writes (UserFiles.h) that processes now ended left in
// `folder`: with the lock held no other copy of the game writes there, and nothing will ever rename
// them. Only the folders the game writes in are looked at, not those of mods; a link in the folder is
// not followed, and a link named as such a temporary goes as a link. The folder itself may be a
// link: the player's way to keep the user folder elsewhere, where the game writes all the same.
LeftTemporaries ClearLeftTemporaries(const std::string& folder) {
  namespace fs = std::filesystem;
  LeftTemporaries left;
  for (const std::string& written : UserFileFolders()) {
    const fs::path where = written.empty() ? fs::path(folder) : fs::path(folder) / written;
    std::error_code ec;
    if (!fs::is_directory(written.empty() ? fs::status(where, ec) : fs::symlink_status(where, ec))) continue;
    // An entry that cannot be read ends its folder's listing, and nothing more.
    for (fs::directory_iterator it(where, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
      std::string file;
      long writer = 0;
      std::error_code typeError;
      if (!wholefile::TemporaryOf(it->path().filename().string(), &file, &writer) || !IsUserFileName(written, file) ||
          fs::is_directory(it->symlink_status(typeError)) || MayBeWriting((pid_t)writer))
        continue;
      if (::unlink(it->path().c_str()) == 0) {
        ++left.removed;
      } else {
        ++left.kept;
        left.why = std::strerror(errno);
      }
    }
  }
  return left;
}

}  // namespace

FolderClaim ClaimFolder(const std::string& folder, std::string* why) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = folder + "/" + kFolderLockName;
  // Close-on-exec: a program the game starts (the web browser) must not inherit the lock and keep
  // the folder locked after the game has ended.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A lock needs no writing: a lock file the player may only read (or one on a read-only disk)
  // locks as well.
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    const int writeError = errno;
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // No lock file to read either: the reason is why none could be made.
    if (fd < 0 && errno == ENOENT) errno = writeError;
  }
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
  g_heldFolderLock = {fd, file.st_dev, file.st_ino, ::getpid(), ClearLeftTemporaries(folder)};
  return FolderClaim::Held;
}

bool ClaimUserFolder() {
  const std::string folder = GetUserFolder();
  std::string why;
  const FolderClaim claim = ClaimFolder(folder, &why);
  const std::string noteBefore = g_userFolderNote;
  g_userFolderClaim = claim;
  switch (claim) {
    case FolderClaim::Held:
      g_userFolderNote = "User folder locked: " + folder;
      return true;
    case FolderClaim::Unlocked:
      g_userFolderNote = GFormat("User folder not locked (%s: %s): a second copy of the game would not be stopped",
                                 folder.c_str(), why.c_str());
      // Once, though the game claims its folder both before its window opens and as it starts.
      if (g_userFolderNote != noteBefore) std::fprintf(stderr, "Vorla 2: warning: %s\n", g_userFolderNote.c_str());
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

std::vector<std::string> UserFolderClaimNotes() {
  std::vector<std::string> notes;
  if (!g_userFolderNote.empty()) notes.push_back(g_userFolderNote);
  const LeftTemporaries& left = g_heldFolderLock.left;
  if (g_userFolderClaim == FolderClaim::Held && (left.removed > 0 || left.kept > 0)) {
    std::string note = GFormat("Removed %d temporary file(s) that ended programs left in the user folder", left.removed);
    if (left.kept > 0) note += GFormat("; %d could not be removed (%s)", left.kept, left.why.c_str());
    notes.push_back(note);
  }
  return notes;
}

bool UserFolderUnlocked() { return g_userFolderClaim == FolderClaim::Unlocked; }
