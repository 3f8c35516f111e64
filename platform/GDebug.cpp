/*
 * Keeps the one debug log and the failure reporters built on it. GetDebug hands out a single
 * engine that is never freed. Each public engine call takes the one log mutex, and the private
 * WriteHeld expects it already held. Lines go to the file and are flushed at once; while Hold has
 * outnumbered Release, they gather in m_held until a flush point instead. The first Hold also
 * installs crash-signal handlers that write the gathered bytes out. Warnings and errors append the
 * calling thread's GDataPlace trail, and the Once variants consult never-freed sets of seen keys
 * under the same mutex.
 */
#include "GDebug.h"

#include <signal.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "Alert.h"
#include "Launch.h"
#include "Paths.h"
#include "Version.h"

namespace fs = std::filesystem;

namespace {

const char* kSupportAddress = "support@vorla2.example";
char g_bugReport[512] = {0};

// Never destroyed, like the engine itself: objects released at exit still report through them.
std::mutex& LogMutex() {
  // Built on the first call; a function-local static is initialised once even when threads race to
  // it, so every caller gets the same mutex.
  static auto* m = new std::mutex;
  return *m;
}

// Held lines go out once this many bytes have gathered.
constexpr size_t kHeldBytes = 64 * 1024;

// The signals of a crash, on which the held lines are written before the program ends.
constexpr int kCrashSignal[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Five signals, so this is 5: it sizes the saved-actions array and bounds both loops over the
// signals.
constexpr int kCrashSignals = sizeof kCrashSignal / sizeof kCrashSignal[0];

// One saved action per entry of kCrashSignal, at the same index: Hold fills them, and
// WriteHeldOnCrash restores the one for the signal it caught.
struct sigaction* PreviousCrashActions() {
  static struct sigaction actions[kCrashSignals];
  return actions;
}

// Warnings, errors, stand-ins and the reporters' own keys.
constexpr int kSeenSets = 4;

// `which` must lie in 0 to 3: GWarnOnce uses 0, GErrorOnce 1 and GFirstSighting 3, so a key seen
// by one never silences another.
std::set<std::string>& SeenSet(int which) {
  static auto* sets = new std::set<std::string>[kSeenSets];
  return sets[which];
}

// Any non-empty value other than exactly "0" counts: "1", "yes" and "00" are on; unset, "" and "0"
// are off.
bool EnvOn(const char* name) {
  const char* v = std::getenv(name);
  return v && v[0] && std::strcmp(v, "0") != 0;
}

// The log lives beside the data when that folder is writable, otherwise in the user folder.
FILE* OpenLogFile(std::string& pathOut) {
  // The error code absorbs a failed create_directories; whether fopen then succeeds is what
  // decides.
  std::error_code ec;
  std::string candidates[2];
  const std::string& resources = GetResourcesDir();
  // With no resources folder, slot 0 stays empty and is skipped below, so only the user folder is
  // tried.
  if (!resources.empty()) candidates[0] = resources + "/debugdata";
  candidates[1] = GetUserFolder() + "/debugdata";
  for (const std::string& dir : candidates) {
    if (dir.empty()) continue;
    fs::create_directories(dir, ec);
    std::string path = dir + "/debug.txt";
    // Mode "w" truncates, so every open starts a fresh log; the first folder that opens wins and
    // its path is kept for GetPath.
    if (FILE* f = std::fopen(path.c_str(), "w")) {
      pathOut = path;
      return f;
    }
  }
  // Neither opened: the path is emptied and the log stays closed, so DebugOut drops every line.
  pathOut.clear();
  return nullptr;
}

// The open data places of this thread, outermost first.
std::vector<std::string>& DataPlaces() {
  // Each thread has its own stack, so scopes on one thread never appear in another's trail and
  // need no lock.
  thread_local std::vector<std::string> places;
  return places;
}

// insert reports true only when the key was absent, and the lock makes two racing callers with one
// key get a single true. It takes the non-recursive log mutex, so it must not be called with that
// mutex held.
bool FirstSighting(std::set<std::string>& seen, const std::string& key) {
  std::lock_guard<std::mutex> lock(LogMutex());
  return seen.insert(key).second;
}

}  // namespace

GDebugEngine* GetDebug() {
  // Never destroyed: reports made by other objects' destructors at exit still find it.
  static GDebugEngine* engine = new GDebugEngine;
  return engine;
}

void CheckDebugHeap(bool) {}

// Construction pushes and destruction pops, so scoped objects keep the vector a stack; each must
// die on the thread that made it.
GDataPlace::GDataPlace(const std::string& place) { DataPlaces().push_back(place); }

GDataPlace::~GDataPlace() { DataPlaces().pop_back(); }

std::string GDataPlace::Trail() {
  const std::vector<std::string>& places = DataPlaces();
  if (places.empty()) return "";
  std::string trail = " (at ";
  // Walks from the back so the innermost place comes first: places {"a", "b"} give " (at b; from
  // a)".
  for (size_t i = places.size(); i-- > 0;) {
    trail += places[i];
    if (i > 0) trail += "; from ";
  }
  return trail + ")";
}

void GDebugEngine::Initialise() {
  std::lock_guard<std::mutex> lock(LogMutex());
  // Lines held for the old file are written to it before it closes, since reopening truncates.
  WriteHeld();
  if (m_file) std::fclose(m_file);
  m_file = OpenLogFile(m_path);
  if (!m_file) return;
  std::fputs("----DEBUG FILE----\n", m_file);
  struct utsname info;
  if (uname(&info) == 0) std::fprintf(m_file, "%s Version: %s %s\n", info.sysname, info.release, info.machine);
  std::fflush(m_file);
}

void GDebugEngine::DebugOut(const char* text, bool urgent) {
  std::lock_guard<std::mutex> lock(LogMutex());
  if (!m_file) return;
  if (m_holds > 0) {
    // A null text still yields a line break.
    m_held += text ? text : "";
    m_held += '\n';
    // An urgent line or the 64 KB mark writes everything gathered so far, in order, so the urgent
    // line lands after the lines held before it.
    if (urgent || m_held.size() >= kHeldBytes) WriteHeld();
    return;
  }
  std::fputs(text ? text : "", m_file);
  std::fputc('\n', m_file);
  // Every unheld line is flushed at once, which lets the crash handler write to the raw descriptor
  // without stdio buffering in between.
  std::fflush(m_file);
}

void GDebugEngine::WriteHeld() {
  if (m_file && !m_held.empty()) {
    std::fwrite(m_held.data(), 1, m_held.size(), m_file);
    std::fflush(m_file);
  }
  // Cleared even when no file is open, so lines held with no log to go to are dropped.
  m_held.clear();
}

// Only what a signal handler may do: the held lines go straight to the file's descriptor (the
// file's own buffer is empty, as every write is flushed), then the handler before this one takes
// the signal as it would have (the fault happens again when the handler returns; an abort ends
// the program anyway).
void GDebugEngine::WriteHeldOnCrash(int signal) {
  GDebugEngine* engine = GetDebug();
  if (engine->m_file && !engine->m_held.empty()) {
    const int fd = fileno(engine->m_file);
    const char* data = engine->m_held.data();
    size_t left = engine->m_held.size();
    while (left > 0) {
      // write may take only part of the data; the loop advances past what was written and stops at
      // an error or a zero.
      const ssize_t n = ::write(fd, data, left);
      if (n <= 0) break;
      data += n;
      left -= (size_t)n;
    }
  }
  for (int i = 0; i < kCrashSignals; ++i) {
    // SA_RESETHAND already put the default action back before the handler ran; restoring the saved
    // action passes the signal on to whatever handled it before.
    if (kCrashSignal[i] == signal) sigaction(signal, &PreviousCrashActions()[i], nullptr);
  }
}

void GDebugEngine::Hold() {
  std::lock_guard<std::mutex> lock(LogMutex());
  ++m_holds;
  // Read and set under the lock, so the handlers are installed once per process, on the first
  // hold; later holds only count.
  static bool handlersSet = false;
  if (handlersSet) return;
  handlersSet = true;
  struct sigaction action = {};
  action.sa_handler = WriteHeldOnCrash;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND lets the handler run only once per signal.
  action.sa_flags = SA_RESETHAND;
  for (int i = 0; i < kCrashSignals; ++i) sigaction(kCrashSignal[i], &action, &PreviousCrashActions()[i]);
}

void GDebugEngine::Release() {
  std::lock_guard<std::mutex> lock(LogMutex());
  // An extra Release stays at zero and still writes whatever is held.
  if (m_holds > 0) --m_holds;
  if (m_holds == 0) WriteHeld();
}

void GDebugEngine::Shutdown() {
  std::lock_guard<std::mutex> lock(LogMutex());
  // Held lines go out before the trailer so they precede it; afterwards the closed file makes
  // DebugOut drop lines.
  WriteHeld();
  if (!m_file) return;
  std::fputs("END DEBUG---\n", m_file);
  std::fclose(m_file);
  m_file = nullptr;
}

void GDebugEngine::ResetFile() {
  std::lock_guard<std::mutex> lock(LogMutex());
  // Same as Initialise except that no system line follows the header.
  WriteHeld();
  if (m_file) std::fclose(m_file);
  m_file = OpenLogFile(m_path);
  if (!m_file) return;
  std::fputs("----DEBUG FILE----\n", m_file);
  std::fflush(m_file);
}

// Duplicates are kept, and IsSet scans linearly; neither takes the log mutex.
void GDebugEngine::SetFlag(const std::string& name) { m_flags.push_back(name); }

bool GDebugEngine::IsSet(const std::string& name) const {
  for (const std::string& f : m_flags)
    if (f == name) return true;
  return false;
}

std::string GFormat(const char* fmt, ...) {
  if (!fmt) return "";
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  // A va_list can be walked only once, so a copy measures the length: "%d" with 42 gives needed 2,
  // a 3-byte buffer for the terminator, then size 2. A zero or negative length returns "".
  int needed = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string out;
  if (needed > 0) {
    out.resize((size_t)needed + 1);
    std::vsnprintf(out.data(), out.size(), fmt, args);
    out.resize((size_t)needed);
  }
  va_end(args);
  return out;
}

bool IsWindowless() { return EnvOn("VORLA2_HEADLESS"); }
bool DrawsEveryFrame() { return EnvOn("VORLA2_DRAW_EVERY_FRAME"); }
int FirstEveningActivities() {
  if (!EnvOn("VORLA2_TEST_FIRST_EVENING")) return 0;
  // Any on value is 1 unless atoi reads 2 or more: "1" and "yes" give 1, and "5" gives 2.
  return std::atoi(std::getenv("VORLA2_TEST_FIRST_EVENING")) >= 2 ? 2 : 1;
}
std::vector<double> TestCrosswordSeconds() {
  std::vector<double> seconds;
  const char* list = std::getenv("VORLA2_TEST_CROSSWORD_SECONDS");
  // "30,12.5" gives {30, 12.5}; an unreadable or non-positive number ("30,x", "0") empties the
  // whole list, and text after a number without a comma is skipped, so "30 abc" gives {30}.
  for (const char* at = list; at && *at;) {
    char* end = nullptr;
    const double value = std::strtod(at, &end);
    if (end == at || value <= 0.0) return {};
    seconds.push_back(value);
    at = *end == ',' ? end + 1 : end + std::strlen(end);
  }
  return seconds;
}
int TestLastDayOfYear() {
  const char* value = std::getenv("VORLA2_TEST_LAST_DAY_OF_YEAR");
  const int year = value ? std::atoi(value) : 0;
  // Values outside 1 to 10, or not numeric, give 0.
  return year >= 1 && year <= 10 ? year : 0;
}
bool IsNonInteractive() { return EnvOn("VORLA2_NONINTERACTIVE") || IsWindowless(); }

void GWarning(const char* text, const char* file, int line) {
  // Urgent, so it reaches the file even while held; the format's own "\n" plus DebugOut's break
  // leave a blank line after each warning.
  GetDebug()->DebugOut(
      GFormat("%s%s:%s %d\n", text ? text : "", GDataPlace::Trail().c_str(), file ? file : "", line).c_str(), true);
}

void GError(const char* text, const char* file, int line) {
  std::string message = GFormat("%s%s:%s %d", text ? text : "", GDataPlace::Trail().c_str(), file ? file : "", line);
  // The alert comes before the log line, and unlike a warning the message carries no extra line
  // break.
  ShowAlert("Error", message, {"OK"}, 0);
  GetDebug()->DebugOut(message.c_str(), true);
}

const char* GetBugReport() { return g_bugReport; }

void GAssert(bool condition, const char* file, int line) {
  if (condition) return;
  // snprintf cuts the report at 511 characters; each failed assertion overwrites the previous one.
  std::snprintf(g_bugReport, sizeof g_bugReport, "Assertion failure:filename:%s,linenum:%d,build:%s",
                file ? file : "", line, GetAppVersionString());
  int choice = ShowAlert("Problem encountered",
                         "An error has occured in this game. It may be possible to ignore the problem and "
                         "continue playing. Before doing so, we ask that you click the email button below "
                         "which tells us about the problem",
                         {"Attempt to continue", "Email developer"}, 0);
  // Index 1 is the second button.
  if (choice == 1) GAssertEmail();
  GetDebug()->DebugOut(g_bugReport, true);
}

void GAssertEmail() { LaunchEmail("bugreport", g_bugReport, kSupportAddress); }

void WindowsError(const char* function) {
  std::string message = GFormat(
      "Sorry, a fatal error occurred in the function '%s'. Please tell us about it at %s, "
      "naming the function, so that we can put it right.",
      function ? function : "", kSupportAddress);
  // Logged before the alert so the line is on disk if the program dies there; _Exit below runs no
  // exit handlers or destructors.
  GetDebug()->DebugOut(message.c_str(), true);
  ShowAlert("Fatal Error", message, {"OK"}, 0);
  std::_Exit(1);
}

bool GWarnOnce(const std::string& key, const char* text, const char* file, int line) {
  // Only the first call with a key reports; the key is the caller's, independent of the text.
  if (!FirstSighting(SeenSet(0), key)) return false;
  GWarning(text, file, line);
  return true;
}

void GWarnRow(const std::string& origin, const std::string& what) {
  // The key is "origin:what" and the text "origin: what"; the file and line reported are this
  // file's.
  GWarnOnce(origin + ":" + what, (origin + ": " + what).c_str(), __FILE__, __LINE__);
}

bool GErrorOnce(const std::string& key, const char* text, const char* file, int line) {
  if (!FirstSighting(SeenSet(1), key)) return false;
  GError(text, file, line);
  return true;
}

bool GFirstSighting(const std::string& key) { return FirstSighting(SeenSet(3), key); }

void GForgetSightings() {
  std::lock_guard<std::mutex> lock(LogMutex());
  // Clears all four sets, including any index not used by the functions here.
  for (int i = 0; i < kSeenSets; ++i) SeenSet(i).clear();
}

