#include "Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::optional<std::string> g_resourcesDir;
std::string g_namedUserFolder;
bool g_probeWithNamedFile = false;

std::string StripTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// XDG variables count only when set to an absolute path.
std::string XdgDir(const char* variable, const char* fallbackUnderHome) {
  const char* value = std::getenv(variable);
  if (value && value[0] == '/') return StripTrailingSlashes(value);
  const char* home = std::getenv("HOME");
  std::string base = (home && home[0]) ? StripTrailingSlashes(home) : std::string("/tmp");
  return base + "/" + fallbackUnderHome;
}

fs::path ExecutableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return fs::current_path(ec);
  return exe.parent_path();
}

std::string FindResourcesDir() {
  const char* env = std::getenv("VORLA2_DATA_DIR");
  // Made absolute here, where it is read against this process's working folder: a program that
  // hands the folder on (vorla2-sim links it into a game's own folder) hands on the same one.
  if (env && env[0]) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(env, ec);
    return StripTrailingSlashes(ec ? std::string(env) : absolute.string());
  }

  std::error_code ec;
  fs::path exeDir = ExecutableDir();
  for (fs::path dir = exeDir; !dir.empty(); dir = dir.parent_path()) {
    if (fs::is_regular_file(dir / "data" / "strings.ini", ec)) return StripTrailingSlashes(dir.string());
    if (dir == dir.parent_path()) break;
  }
  fs::path installed = exeDir / ".." / "share" / "vorla2";
  if (fs::is_directory(installed, ec)) return StripTrailingSlashes(fs::weakly_canonical(installed, ec).string());
  return "";
}

}  // namespace

const std::string& GetResourcesDir() {
  if (!g_resourcesDir) g_resourcesDir = FindResourcesDir();
  return *g_resourcesDir;
}

std::string GetUserFolder() {
  if (!g_namedUserFolder.empty()) return g_namedUserFolder;
  return XdgDir("XDG_DATA_HOME", ".local/share") + "/Vorla 2";
}

void SetUserFolder(const std::string& folder) { g_namedUserFolder = folder.empty() ? "" : StripTrailingSlashes(folder); }

namespace {

// Whether `folder` keeps what is written in it; otherwise false with the system's number in `error`.
// A full disk refuses the probe's file (no inode left) or its byte (no block), at the latest when
// it is synced. The file has no name where the file system allows, so that a kill leaves nothing
// behind and a folder another copy plays in does not change. Elsewhere it takes a name no player's
// or mod's file has (kFolderProbePrefix and this process's number: hidden, and without the
// extension of any file the game reads), and goes at once.
bool ProbeFolder(const std::string& folder, int& error) {
  std::string named;
  int fd = g_probeWithNamedFile ? -1 : ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  // A file system without unnamed files says EOPNOTSUPP; a system without them, EISDIR.
  if (g_probeWithNamedFile || (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR))) {
    named = folder + "/" + kFolderProbePrefix + std::to_string((long)::getpid());
    fd = ::open(named.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // One already there was left by a process of the same number killed mid-probe: it goes.
    if (fd < 0 && errno == EEXIST && ::unlink(named.c_str()) == 0)
      fd = ::open(named.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  }
  if (fd < 0) {
    error = errno;
    return false;
  }
  error = 0;
  const char byte = 0;
  ssize_t written = 0;
  do written = ::write(fd, &byte, 1);
  while (written < 0 && errno == EINTR);
  if (written != 1) error = written < 0 ? errno : EIO;
  if (!error && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!named.empty()) ::unlink(named.c_str());
  return error == 0;
}

}  // namespace

const char* const kFolderProbePrefix = ".vorla2-probe.";

void paths::ProbeWithNamedFile(bool named) { g_probeWithNamedFile = named; }

bool MakeWritableFolder(const std::string& folder, std::string* why) {
  std::error_code made;
  fs::create_directories(folder, made);
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    // Why it could not be made; or, made by another meanwhile and gone again, that it is none.
    if (why) *why = made ? made.message() : std::strerror(ENOTDIR);
    return false;
  }
  // A folder of another user's, or on a read-only disk, is there but takes nothing.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    if (why) *why = std::strerror(errno);
    return false;
  }
  // A full disk lets the folder be written, but keeps nothing written in it.
  int error = 0;
  if (!ProbeFolder(folder, error)) {
    if (why) *why = std::strerror(error);
    return false;
  }
  return true;
}

std::string GetPreferencesPath() { return XdgDir("XDG_CONFIG_HOME", ".config") + "/Vorla 2/preferences.ini"; }

void ResetPathCache() { g_resourcesDir.reset(); }

bool MakeReadableFolder(const std::string& folder, std::string* why) {
  std::error_code made;
  fs::create_directories(folder, made);
  std::error_code found;
  if (!fs::is_directory(fs::status(folder, found))) {
    // A link to a folder that is not there "exists" to the maker: where it leads says why instead.
    if (why) {
      *why = made && made != std::errc::file_exists ? made.message()
             : found                                ? found.message()
                                                    : std::strerror(ENOTDIR);
    }
    return false;
  }
  // A folder of another user's, or on a read-only disk, is read all the same; one that cannot be
  // listed or entered shows nothing of what it holds.
  if (::access(folder.c_str(), R_OK | X_OK) != 0) {
    if (why) *why = std::strerror(errno);
    return false;
  }
  return true;
}
