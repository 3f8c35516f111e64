#pragma once
// One program at a time in a user folder. Two copies of the game in one folder write their saves,
// options and avatars over each other's; so a run holds an advisory lock on a file in the folder
// for as long as it lives. The system drops the lock when the process ends, however it ends: a
// crash never leaves the folder locked. What a crash does leave, a half-written file's temporary,
// is cleared when the lock is next taken.
#include <string>
#include <vector>

// The file in a user folder that carries the lock.
extern const char* const kFolderLockName;

enum class FolderClaim {
  Held,      // this process holds the folder's lock (taken now, or already held)
  Busy,      // another process holds it
  Unlocked,  // no lock could be taken (no lock file can be made, or the file system has no locks)
};

// The lock of `folder` (made when missing) for this process, which holds one folder at a time:
// taking another gives up the one held before. A lock file that cannot be written is locked all the
// same. `why` gets the system's reason for Unlocked. Taking the lock removes the temporaries of the
// game's own whole-file writes (UserFiles.h) that processes now ended left in the folder.
FolderClaim ClaimFolder(const std::string& folder, std::string* why = nullptr);

// The user folder (GetUserFolder) claimed for this run, before anything is written there. When
// another copy holds it, the player is told (an alert, and a line on stderr) and the answer is
// false: the caller quits without writing anything, in the folder or elsewhere. A folder that
// cannot be locked at all is played in unlocked, as before locks, with a line on stderr.
bool ClaimUserFolder();
// What ClaimUserFolder found, for the debug log once it is open (none before any claim): a line on
// the lock, and one on the temporaries cleared when there were any.
std::vector<std::string> UserFolderClaimNotes();
// Whether ClaimUserFolder found that no lock can be taken in the user folder; the game then tells
// the player in its own words once its texts are read.
bool UserFolderUnlocked();
