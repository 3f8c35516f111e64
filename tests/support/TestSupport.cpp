/*
 * Shared test helpers. Paths are built from the source and fixture folder macros, and whole files
 * are read and written in binary mode. The write faults switch the file writers' seams on and off.
 * A forked process claims a folder and holds the claim until killed. A folder's contents can be
 * listed so that a test can compare a snapshot taken before and after.
 */
#include "TestSupport.h"

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "WholeFile.h"

namespace fs = std::filesystem;

namespace testsupport {

std::string RepoPath(const std::string& relative) { return std::string(VORLA2_SOURCE_DIR) + "/" + relative; }
std::string FixturePath(const std::string& relative) { return std::string(VORLA2_FIXTURES_DIR) + "/" + relative; }

std::string ReadFile(const std::string& path) {
  // Binary mode keeps CRs; a file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  fs::path p(path);
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

bool Exists(const std::string& path) { return fs::exists(path); }

const std::vector<WriteFault>& WriteFaults() {
  static const std::vector<WriteFault> faults = {
      {"read-only folder", [](bool on) { wholefile::RefuseWrites(on); }},
      {"full disk", [](bool on) { wholefile::FailWritesAfter(on ? 3 : -1); }},
  };
  return faults;
}

OtherProcessClaiming::OtherProcessClaiming(const std::string& folder, uid_t asUser, gid_t asGroup) {
  int told[2];
  // If the pipe cannot be made no child is forked, so m_pid stays -1 and m_got stays Unlocked.
  if (pipe(told) != 0) return;
  m_pid = fork();
  if (m_pid == 0) {
    // Groups are dropped before the gid and the gid before the uid, because once the uid is no
    // longer root the group calls would fail.
    if (asUser != 0 && (setgroups(0, nullptr) != 0 || setresgid(asGroup, asGroup, asGroup) != 0 ||
                        setresuid(asUser, asUser, asUser) != 0))
      _exit(1);
    const char got = (char)ClaimFolder(folder);
    if (write(told[1], &got, 1) != 1) _exit(1);
    // The child waits here forever so the claim stays held until Kill.
    for (;;) pause();
  }
  char got = 0;
  // The single byte from the child is cast back to the claim it got.
  if (m_pid > 0 && read(told[0], &got, 1) == 1) m_got = (FolderClaim)got;
  close(told[0]);
  close(told[1]);
}

void OtherProcessClaiming::Kill() {
  if (m_pid <= 0) return;
  kill(m_pid, SIGKILL);
  waitpid(m_pid, nullptr, 0);
  // Setting m_pid to -1 makes a second Kill, or the destructor after Kill, do nothing.
  m_pid = -1;
}

std::string FilesUnder(const std::string& folder) {
  // A set sorts the lines, so the walk order cannot make two equal folders differ.
  std::set<std::string> lines;
  std::error_code ec;
  // With the error_code overloads a missing folder gives an empty list instead of throwing.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path& path = it->path();
    std::string line = path.lexically_relative(folder).string();
    if (it->is_symlink()) {
      line += " -> " + fs::read_symlink(path, ec).string();
    } else if (it->is_regular_file()) {
      const auto time = fs::last_write_time(path, ec).time_since_epoch().count();
      line += " " + std::to_string(fs::file_size(path, ec)) + " " + std::to_string(time) + " " + ReadFile(path.string());
    }
    lines.insert(line);
  }
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

}  // namespace testsupport
