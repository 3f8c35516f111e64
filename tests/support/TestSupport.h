#pragma once
// Shared helpers for the tests. Every test process runs in a fresh temporary world made by
// TestMain.cpp: a home folder (HOME and XDG_* point into it) and a resources folder whose data/
// mirrors the repository's data/ through symlinks, so files the game creates land in the
// temporary folder and never in the repository or the real user folder.
#include <sys/types.h>

#include <string>
#include <vector>

#include "FolderLock.h"

namespace testsupport {

const std::string& TestRoot();        // the temporary folder of this process
const std::string& ResourcesRoot();   // VORLA2_DATA_DIR for this process
std::string RepoPath(const std::string& relative);
std::string FixturePath(const std::string& relative);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);  // makes missing folders
bool Exists(const std::string& path);

// The faults of a player's disk that the file writers must survive, each switched on and off
// through the writers' seams: a read-only folder, and a disk that fills part way through a file.
struct WriteFault {
  const char* what;
  void (*set)(bool on);
};
const std::vector<WriteFault>& WriteFaults();

// Another process that claims a folder (ClaimFolder), as another copy of the game would, and holds
// what it got until it is killed: by Kill, outright as a crash kills, or at the end of the scope.
// With a user other than 0 it claims as that user (which this process, root, can become); a process
// that cannot become the user gets Unlocked.
class OtherProcessClaiming {
 public:
  explicit OtherProcessClaiming(const std::string& folder, uid_t asUser = 0, gid_t asGroup = 0);
  ~OtherProcessClaiming() { Kill(); }
  OtherProcessClaiming(const OtherProcessClaiming&) = delete;
  OtherProcessClaiming& operator=(const OtherProcessClaiming&) = delete;
  FolderClaim Got() const { return m_got; }
  pid_t Pid() const { return m_pid; }
  void Kill();

 private:
  pid_t m_pid = -1;
  FolderClaim m_got = FolderClaim::Unlocked;
};

// A list of the files and links under `folder` with the size, time and text of each: equal lists
// mean nothing there was written, made or removed.
std::string FilesUnder(const std::string& folder);

}  // namespace testsupport
