#include "WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace {
std::atomic<long> g_failAfterBytes{-1};
std::atomic<bool> g_refuseWrites{false};

// Writes all of the text, stopping at the first failure (or where the full-disk seam says).
bool WriteAll(int fd, const std::string& text) {
  const long failAfter = g_failAfterBytes.load();
  size_t written = 0;
  while (written < text.size()) {
    size_t chunk = text.size() - written;
    if (failAfter >= 0) {
      if ((long)written >= failAfter) {
        errno = ENOSPC;
        return false;
      }
      chunk = std::min(chunk, (size_t)(failAfter - (long)written));
    }
    const ssize_t n = ::write(fd, text.data() + written, chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    written += (size_t)n;
  }
  // An empty text is a file as well; the seam still fails it, as a full disk fails its sync.
  if (failAfter == 0 && text.empty()) {
    errno = ENOSPC;
    return false;
  }
  return true;
}
}  // namespace

void wholefile::FailWritesAfter(long bytes) { g_failAfterBytes = bytes; }
void wholefile::RefuseWrites(bool refuse) { g_refuseWrites = refuse; }

std::string wholefile::TempPathOf(const std::string& path) {
  return path + "." + std::to_string((long)::getpid()) + ".tmp";
}

bool wholefile::TemporaryOf(const std::string& name, std::string* file, long* writer) {
  constexpr std::string_view kSuffix = ".tmp";
  if (name.size() <= kSuffix.size() || name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
    return false;
  const size_t end = name.size() - kSuffix.size();
  size_t begin = end;
  while (begin > 0 && name[begin - 1] >= '0' && name[begin - 1] <= '9') --begin;
  // A process number (never more digits than one can have), after a dot that follows the file's name.
  if (begin == end || begin < 2 || name[begin - 1] != '.' || end - begin > 9) return false;
  const long pid = std::atol(name.substr(begin, end - begin).c_str());
  if (pid <= 0) return false;
  if (file) *file = name.substr(0, begin - 1);
  if (writer) *writer = pid;
  return true;
}

// Beside the file, so the rename stays on one file system.
bool ReplaceFileWhole(const std::string& path, const std::string& text, std::string* why) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  const std::string temp = wholefile::TempPathOf(path);
  int fd = -1;
  if (g_refuseWrites) {
    errno = EROFS;
  } else {
    // A file already there under this process's name was left by a process of the same number
    // that died mid-write: it is nobody's, and goes (even when it cannot be written to).
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0)
      fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  }
  if (fd < 0) {
    if (why) *why = std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, text);
  int error = ok ? 0 : errno;
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    std::remove(temp.c_str());
    if (why) *why = std::strerror(error ? error : EIO);
    return false;
  }
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}
