// vorla2-sim [--days N] [--seed S] [--reload-every K] [--user-folder DIR]: plays N nights (600 by
// default, ten years) of a new game with the random seed S (1 by default), or until the game ends,
// without a window.
// vorla2-sim --report [--seeds A-B] [--jobs J] [--days N]: plays the games of seeds A to B (1-24
// by default), J at a time (4 by default), and prints the balance report over them
// (HeadlessBalance): the same seeds print the same report, however many play at once. With --check
// it exits 1 when the games leave an evening kind, event or screen hook unreached or end a year with
// cash below zero (the CI's check, on a few seeds: HeadlessBalance::Check).
// With K above 0, every K-th morning the game is saved, loaded back and played on. Prints one line per
// in-game year, then what the town did (invitations received and how they were answered, friends
// made and lost, romances begun), the job hunt (applications, answers, friends' tips, jobs taken), the appointments kept
// (charity runs, dentist's visits) and last "days=<n> end=<yes|no> digest=<hex>". Two runs with the same seed print
// the same digest.
// Every game plays in a process and a folder of its own, made in the temporary folder: the data
// linked in (so its debug log lands there), its settings, and its user folder, unless --user-folder
// names one. The environment never chooses the user folder: a player whose desktop sets
// XDG_DATA_HOME keeps their saved games. The folder is removed after the game, also when SIGINT or
// SIGTERM stops it; a game that fails keeps it, and its debug log's path is printed. A game dies
// with this program however it ends; killed outright (SIGKILL), the program leaves the game's
// folder behind, as nothing is left to remove it. Exits 1 when a game fails (its debug log reports
// an assertion or an error, a save of it could not be written, the nightly autosave too, or it
// dies; a save that failed is one line on stderr, however many nights it failed), 2 on bad usage,
// 3 when another copy of the game holds the named user folder, 4 when the named user folder (or a
// folder in it) cannot be made or written, a full disk among them. A named folder where no lock can
// be taken is played in, with a warning on stderr.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FolderLock.h"
#include "GDebug.h"
#include "Game.h"
#include "HeadlessBalance.h"
#include "HeadlessClasses.h"
#include "HeadlessCrossword.h"
#include "HeadlessJobs.h"
#include "HeadlessPets.h"
#include "HeadlessProjects.h"
#include "HeadlessReport.h"
#include "HeadlessSolo.h"
#include "HeadlessPlayer.h"
#include "HeadlessTownLife.h"
#include "HeadlessVideoGame.h"
#include "HeadlessWebTV.h"
#include "Paths.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: vorla2-sim [--days N] [--seed S] [--reload-every K] [--user-folder DIR]\n"
               "       vorla2-sim --report [--seeds A-B] [--jobs J] [--days N] [--check]\n");
  return 2;
}

// The exit codes of a game that never began: its named user folder is another copy's, or cannot be
// made or written. The game has said which and why.
constexpr int kFolderHeld = 3;
constexpr int kFolderUnusable = 4;
bool NeverBegan(int status) {
  return WIFEXITED(status) && (WEXITSTATUS(status) == kFolderHeld || WEXITSTATUS(status) == kFolderUnusable);
}

// A whole non-negative number, or -1.
long ParseCount(const char* text) {
  if (!text || !*text) return -1;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  if (*end || value < 0) return -1;
  return value;
}

// "A-B" with A <= B, or a single seed; false when it is neither.
bool ParseSeeds(const char* text, long& first, long& last) {
  if (!text) return false;
  const char* dash = std::strchr(text, '-');
  if (!dash) {
    first = last = ParseCount(text);
    return first >= 0;
  }
  first = ParseCount(std::string(text, dash).c_str());
  last = ParseCount(dash + 1);
  return first >= 0 && last >= first;
}

// A new folder of this program's own in the temporary folder ("<prefix>-XXXXXX"), or an empty
// path, with a line on stderr, when none could be made.
fs::path MakePrivateFolder(const char* prefix) {
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  std::string pattern = (temp / (std::string(prefix) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    std::fprintf(stderr, "vorla2-sim: cannot make a folder in %s: %s\n", temp.c_str(), std::strerror(errno));
    return {};
  }
  return pattern;
}

// --- Stopping on SIGINT and SIGTERM.
// The games play in child processes; this one waits for them with the signals blocked, and takes
// them only while it sleeps in WaitForGame, so a stop is seen between two steps, never inside one.
volatile std::sig_atomic_t g_stopSignal = 0;
extern "C" void OnStopSignal(int number) { g_stopSignal = number; }
extern "C" void OnGameEnded(int) {}

constexpr int kStopSignals[] = {SIGINT, SIGTERM};
sigset_t g_maskBefore;  // the mask this program was started with, which each game gets back
sigset_t g_sleepMask;   // the mask while waiting: the stop signals and the end of a game let in

void CatchSignals() {
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGCHLD);
  for (int number : kStopSignals) sigaddset(&blocked, number);
  sigprocmask(SIG_BLOCK, &blocked, &g_maskBefore);
  g_sleepMask = g_maskBefore;
  sigdelset(&g_sleepMask, SIGCHLD);
  struct sigaction action = {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = OnGameEnded;
  action.sa_flags = SA_NOCLDSTOP;
  sigaction(SIGCHLD, &action, nullptr);
  for (int number : kStopSignals) {
    struct sigaction before = {};
    sigaction(number, nullptr, &before);
    // A signal the caller ignores (a job started in the background by a script) stays ignored.
    if (before.sa_handler == SIG_IGN) continue;
    action.sa_handler = OnStopSignal;
    action.sa_flags = 0;
    sigaction(number, &action, nullptr);
    sigdelset(&g_sleepMask, number);
  }
}

// In a game's process: the signals as this program found them, so that a stop ends the game at once.
void RestoreSignals() {
  signal(SIGCHLD, SIG_DFL);
  for (int number : kStopSignals) {
    struct sigaction now = {};
    sigaction(number, nullptr, &now);
    if (now.sa_handler == OnStopSignal) signal(number, SIG_DFL);
  }
  sigprocmask(SIG_SETMASK, &g_maskBefore, nullptr);
}

// After the games have been stopped and their folders removed: this program ends by the signal that
// stopped it, as it would have without catching it.
[[noreturn]] void EndByStopSignal() {
  const int number = g_stopSignal;
  signal(number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(number);
  _exit(128 + number);
}

// One game played in a child process, in a folder of its own.
struct GameProcess {
  pid_t pid = -1;
  unsigned seed = 0;
  fs::path folder;
};

// A stop signal that came while this program was busy (starting games, ending one) and waits, blocked,
// taken now: the games got it too, and one it killed must not be reaped as a game that failed.
void TakePendingStop() {
  sigset_t pending;
  if (g_stopSignal || sigpending(&pending) != 0) return;
  for (int number : kStopSignals) {
    if (!sigismember(&pending, number) || sigismember(&g_sleepMask, number)) continue;
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, number);
    const timespec now = {0, 0};
    if (sigtimedwait(&only, nullptr, &now) == number) {
      g_stopSignal = number;
      return;
    }
  }
}

// The next game to end (its status in `status`), or -1 once a stop signal came or none is left.
pid_t WaitForGame(int& status) {
  for (;;) {
    TakePendingStop();
    if (g_stopSignal) return -1;
    const pid_t pid = waitpid(-1, &status, WNOHANG);
    if (pid != 0) return pid;
    sigsuspend(&g_sleepMask);
  }
}

// The games still running stopped by the signal that came, and their folders removed.
void StopGames(const std::map<pid_t, GameProcess>& running) {
  for (const auto& [pid, game] : running) kill(pid, g_stopSignal);
  for (const auto& [pid, game] : running) {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    std::error_code ec;
    fs::remove_all(game.folder, ec);
  }
}

// The folder of a game: the data linked in, so that the game's debug log (written beside the data)
// is its own; its settings; and its user folder, unless one is named.
fs::path MakeGameFolder(const char* prefix, const std::string& resources) {
  fs::path folder = MakePrivateFolder(prefix);
  if (folder.empty()) return folder;
  std::error_code ec;
  fs::create_directory_symlink(fs::path(resources) / "data", folder / "data", ec);
  fs::create_directories(folder / "user", ec);
  return folder;
}

// In the game's process: the game pointed at its folder, and at the named user folder if any.
void PlayIn(const fs::path& folder, const std::string& userFolder) {
  setenv("VORLA2_DATA_DIR", folder.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  setenv("VORLA2_HEADLESS", "1", 1);
  SetUserFolder(userFolder.empty() ? (folder / "user").string() : userFolder);
  ResetPathCache();
}

// The game of `seed` started in a child process that runs `play` in the game's folder and exits
// with its answer; pid -1 when it could not be started.
GameProcess StartGame(unsigned seed, const char* prefix, const std::string& resources, const std::string& userFolder,
                      const std::function<void(GameProcess&)>& prepare, const std::function<int()>& play) {
  GameProcess game;
  game.seed = seed;
  game.folder = MakeGameFolder(prefix, resources);
  if (game.folder.empty()) return game;
  if (prepare) prepare(game);
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t parent = getpid();
  game.pid = fork();
  if (game.pid != 0) {
    if (game.pid < 0) {
      std::error_code ec;
      fs::remove_all(game.folder, ec);
    }
    return game;
  }
  // The game ends with this program however it ends: killed outright (a CI's cancel, timeout -s
  // KILL), it can clear nothing up, but no game of it plays on holding a user folder. A parent
  // gone before the request took hold is seen at once, while the folder can still be cleared.
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) {
    std::error_code ec;
    fs::remove_all(game.folder, ec);
    _exit(1);
  }
  RestoreSignals();
  PlayIn(game.folder, userFolder);
  const int code = play();
  std::fflush(stdout);
  std::fflush(stderr);
  _exit(code);
}

// A game's end: its folder removed when it went well (or never began, its user folder held by
// another copy or unusable), kept with its debug log when it failed. True when it went well.
bool EndGame(const GameProcess& game, int status, const char* what) {
  const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (ok || NeverBegan(status)) {
    std::error_code ec;
    fs::remove_all(game.folder, ec);
    return ok;
  }
  const std::string how = WIFSIGNALED(status) ? GFormat("died of signal %d", WTERMSIG(status))
                                              : GFormat("failed (exit code %d)", WEXITSTATUS(status));
  const fs::path log = game.folder / "debugdata" / "debug.txt";
  std::error_code ec;
  if (fs::exists(log, ec))
    std::fprintf(stderr, "vorla2-sim: %s %s; its debug log is kept: %s\n", what, how.c_str(), log.c_str());
  else
    std::fprintf(stderr, "vorla2-sim: %s %s before writing a debug log; its folder is kept: %s\n", what, how.c_str(),
                 game.folder.c_str());
  return false;
}

// The data folder, or an empty string with a line on stderr.
std::string Resources() {
  std::string resources = GetResourcesDir();
  if (resources.empty()) std::fprintf(stderr, "vorla2-sim: no data folder found\n");
  return resources;
}

int Report(long first, long last, long processes, int days, bool check) {
  const std::string resources = Resources();
  if (resources.empty()) return 1;
  CatchSignals();
  // The autosave's files and fsyncs change nothing in the game but take most of a game's time on
  // a busy disk: the report's games play with it off, as a player may choose in the options.
  auto autosaveOff = [](GameProcess& game) {
    std::ofstream((game.folder / "user" / "player_options.txt").string()) << "[toggles]\nENABLEAUTOSAVE = 0\n";
  };
  std::map<unsigned, HeadlessReport::Game> games;
  std::map<pid_t, GameProcess> running;
  bool failed = false;
  long next = first;
  while (next <= last || !running.empty()) {
    while (next <= last && (long)running.size() < processes && !g_stopSignal) {
      const unsigned seed = (unsigned)next++;
      GameProcess game = StartGame(seed, "vorla2-report", resources, "", autosaveOff, [seed, days]() {
        HeadlessPlayer::Run(days, seed, nullptr);
        std::ofstream(GetResourcesDir() + "/report.txt") << HeadlessReport::Write(HeadlessReport::Get());
        std::vector<std::string> problems = HeadlessPlayer::LogProblems();
        for (const std::string& line : HeadlessPlayer::SaveFailures()) problems.push_back(line);
        for (const std::string& line : problems) std::fprintf(stderr, "seed %u: %s\n", seed, line.c_str());
        return problems.empty() ? 0 : 1;
      });
      if (game.pid < 0) {
        std::fprintf(stderr, "vorla2-sim: could not start the game of seed %u\n", game.seed);
        failed = true;
        continue;
      }
      running[game.pid] = game;
    }
    int status = 0;
    const pid_t pid = WaitForGame(status);
    if (g_stopSignal) {
      StopGames(running);
      EndByStopSignal();
    }
    auto it = running.find(pid);
    if (it == running.end()) break;
    const GameProcess game = it->second;
    running.erase(it);
    std::ifstream file((game.folder / "report.txt").string());
    std::stringstream text;
    text << file.rdbuf();
    HeadlessReport::Game played;
    const std::string what = GFormat("the game of seed %u", game.seed);
    if (!EndGame(game, status, what.c_str())) {
      failed = true;
    } else if (!HeadlessReport::Read(text.str(), played)) {
      std::fprintf(stderr, "vorla2-sim: %s left no report\n", what.c_str());
      failed = true;
    } else {
      games[game.seed] = played;
    }
  }
  std::vector<HeadlessReport::Game> ordered;
  for (const auto& [seed, game] : games) ordered.push_back(game);
  std::printf("%s", HeadlessBalance::Table(ordered).c_str());
  std::fflush(stdout);
  if (check)
    for (const std::string& fault : HeadlessBalance::Check(ordered)) {
      std::fprintf(stderr, "vorla2-sim: check: %s\n", fault.c_str());
      failed = true;
    }
  return failed ? 1 : 0;
}

// The single game, in the game's process: played and reported on stdout.
int PlaySingleGame(long days, long seed, long reloadEvery) {
  // Before the game writes anything: a named user folder may be one this user cannot write, or
  // another copy's; a folder in it may be one that cannot be made.
  if (!Game::MakeUserFolder()) return kFolderUnusable;
  if (!ClaimUserFolder()) return kFolderHeld;
  if (!HeadlessPlayer::StartApplication()) return kFolderUnusable;
  HeadlessPlayer::Result result =
      HeadlessPlayer::Run((int)days, (unsigned)seed, [](const std::string& line) { std::printf("%s\n", line.c_str()); },
                          (int)reloadEvery);
  const HeadlessTownLife::Counts& town = HeadlessTownLife::GetCounts();
  std::printf("town: invitations=%d accepted=%d pleaded=%d snubbed=%d friends_gained=%d friends_lost=%d romances=%d\n",
              town.posted, town.accepted, town.pleaded, town.lapsed, town.friendsGained, town.friendsLost,
              town.romances);
  const HeadlessJobs::Counts& jobs = HeadlessJobs::GetCounts();
  std::printf("jobs: applications=%d offers=%d rejections=%d unlocks=%d changes=%d\n", jobs.applications, jobs.offers,
              jobs.rejections, jobs.unlocks, jobs.changes);
  const std::map<std::string, int>& kept = HeadlessSolo::GetEvenings();
  auto keptOf = [&kept](const char* name) {
    auto it = kept.find(name);
    return it == kept.end() ? 0 : it->second;
  };
  std::printf("appointments: bowlingmatch=%d charityrun=%d dentist=%d\n", keptOf("bowlingmatch"), keptOf("charityrun"),
              keptOf("dentist"));
  const std::map<std::string, int>& pets = HeadlessPets::GetCounts();
  auto petsOf = [&pets](const char* name) {
    auto it = pets.find(name);
    return it == pets.end() ? 0 : it->second;
  };
  std::printf("pets: dog=%d cat=%d fish=%d food=%d homewithpets=%d walkpark=%d lost=%d\n", petsOf("dog"), petsOf("cat"),
              petsOf("fish"), petsOf("dogfood") + petsOf("catfood") + petsOf("fishfood"),
              petsOf("homewithpets") + keptOf("homewithpets"), petsOf("walkpark") + keptOf("walkpark"),
              HeadlessPets::Lost());
  std::printf("%s\n", HeadlessProjects::ReportLine().c_str());
  const HeadlessClasses::Counts& classes = HeadlessClasses::GetCounts();
  std::printf("classes: enrolments=%d lessons=%d completed=%d\n", classes.enrolments, classes.lessons,
              classes.completed);
  std::printf("%s\n", HeadlessWebTV::ReportLine().c_str());
  std::printf("video games: played=%d best_score=%d\n", HeadlessVideoGame::GamesPlayed(),
              HeadlessVideoGame::GetBestScore());
  std::printf("crosswords: solved=%d timedout=%d\n", HeadlessCrossword::GetSolved(), HeadlessCrossword::GetTimedOut());
  std::printf("days=%d end=%s digest=%s\n", result.days, result.ended ? "yes" : "no",
              HeadlessPlayer::Hex(result.digest).c_str());
  std::fflush(stdout);

  const int problems = HeadlessPlayer::CountLogProblems();
  if (problems > 0) std::fprintf(stderr, "vorla2-sim: %d assertion or error lines in the debug log\n", problems);
  const std::vector<std::string> lost = HeadlessPlayer::SaveFailures();
  for (const std::string& line : lost) std::fprintf(stderr, "vorla2-sim: %s\n", line.c_str());
  GetGame()->ReleaseResources();
  return problems > 0 || !lost.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  long days = 600;
  long seed = 1;
  long reloadEvery = 0;
  long firstSeed = 1, lastSeed = 24, processes = 4;
  bool report = false, check = false;
  std::string userFolder;
  for (int i = 1; i < argc; ++i) {
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (std::strcmp(argv[i], "--report") == 0) {
      report = true;
      continue;
    }
    if (std::strcmp(argv[i], "--check") == 0) {
      check = true;
      continue;
    }
    if (std::strcmp(argv[i], "--days") == 0) {
      days = ParseCount(value);
    } else if (std::strcmp(argv[i], "--seed") == 0) {
      seed = ParseCount(value);
    } else if (std::strcmp(argv[i], "--reload-every") == 0) {
      reloadEvery = ParseCount(value);
    } else if (std::strcmp(argv[i], "--user-folder") == 0) {
      if (!value || !value[0]) return Usage();
      std::error_code ec;
      userFolder = fs::absolute(value, ec).lexically_normal().string();
      if (ec) return Usage();
    } else if (std::strcmp(argv[i], "--seeds") == 0) {
      if (!ParseSeeds(value, firstSeed, lastSeed)) return Usage();
    } else if (std::strcmp(argv[i], "--jobs") == 0) {
      processes = ParseCount(value);
      if (processes < 1) return Usage();
    } else {
      return Usage();
    }
    if (days < 0 || seed < 0 || reloadEvery < 0) return Usage();
    ++i;
  }
  // The report's games each play in a user folder of their own.
  if ((check && !report) || (report && !userFolder.empty())) return Usage();
  if (report) return Report(firstSeed, lastSeed, processes, (int)days, check);

  const std::string resources = Resources();
  if (resources.empty()) return 1;
  CatchSignals();
  GameProcess game = StartGame((unsigned)seed, "vorla2-sim", resources, userFolder, nullptr,
                               [days, seed, reloadEvery]() { return PlaySingleGame(days, seed, reloadEvery); });
  if (game.pid < 0) {
    std::fprintf(stderr, "vorla2-sim: could not start the game\n");
    return 1;
  }
  int status = 0;
  const pid_t ended = WaitForGame(status);
  if (g_stopSignal) {
    StopGames({{game.pid, game}});
    EndByStopSignal();
  }
  if (ended != game.pid) {
    std::fprintf(stderr, "vorla2-sim: lost the game's process: %s\n", std::strerror(errno));
    return 1;
  }
  const bool ok = EndGame(game, status, "the game");
  if (NeverBegan(status)) return WEXITSTATUS(status);
  return ok ? 0 : 1;
}
