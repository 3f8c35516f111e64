// vorla2-sim [--days N] [--seed S] [--reload-every K]: plays N nights (600 by default, ten years)
// of a new game with the random seed S (1 by default), or until the game ends, without a window.
// vorla2-sim --report [--seeds A-B] [--jobs J] [--days N]: plays the games of seeds A to B (1-24
// by default), J at a time (4 by default) in processes of their own, each with a data and user
// folder of its own, and prints the balance report over them (HeadlessBalance): the same seeds
// print the same report, however many play at once. With --check it exits 1 when the games leave
// an evening kind, event or screen hook unreached or end a year with cash below zero (the CI's
// check, on a few seeds: HeadlessBalance::Check).
// With K above 0, every K-th morning the game is saved, loaded back and played on. Prints one line per
// in-game year, then what the town did (invitations received and how they were answered, friends
// made and lost, romances begun), the job hunt (applications, answers, friends' tips, jobs taken), the appointments kept
// (charity runs, dentist's visits) and last "days=<n> end=<yes|no> digest=<hex>". Two runs with the same seed print
// the same digest. A single game plays in a user folder of its own, removed after, unless
// XDG_DATA_HOME names one: a player's saved games are never written over. Exits 1 when the debug
// log reports an assertion or an error, 2 on bad usage.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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
               "usage: vorla2-sim [--days N] [--seed S] [--reload-every K]\n"
               "       vorla2-sim --report [--seeds A-B] [--jobs J] [--days N] [--check]\n");
  return 2;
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

// The game's user folder and settings inside `folder`.
void PlayIn(const fs::path& folder) {
  setenv("XDG_DATA_HOME", (folder / "user").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  ResetPathCache();
}

// A single game plays in a private folder unless the environment names a user folder: `made` is
// that folder, to be removed after, or empty when the caller named one. False when none could be
// made.
bool UsePrivateUserFolder(fs::path& made) {
  made.clear();
  const char* named = std::getenv("XDG_DATA_HOME");
  if (named && named[0] == '/') return true;
  made = MakePrivateFolder("vorla2-sim");
  if (made.empty()) return false;
  PlayIn(made);
  return true;
}

// One game played in a child process whose data folder is a link to the real one and whose user
// folder is its own, so that no two games share a debug log or a saved game.
struct Child {
  pid_t pid = -1;
  unsigned seed = 0;
  fs::path folder;
};

Child StartGameProcess(unsigned seed, int days, const std::string& resources) {
  Child child;
  child.seed = seed;
  child.folder = MakePrivateFolder("vorla2-report");
  if (child.folder.empty()) return child;
  std::error_code ec;
  fs::create_directory_symlink(fs::path(resources) / "data", child.folder / "data", ec);
  // The autosave's files and fsyncs change nothing in the game but take most of a game's time on
  // a busy disk: the report's games play with it off, as a player may choose in the options.
  fs::create_directories(child.folder / "user" / "Vorla 2", ec);
  std::ofstream((child.folder / "user" / "Vorla 2" / "player_options.txt").string()) << "[toggles]\nENABLEAUTOSAVE = 0\n";
  std::fflush(stdout);
  child.pid = fork();
  if (child.pid != 0) return child;
  setenv("VORLA2_DATA_DIR", child.folder.c_str(), 1);
  setenv("VORLA2_HEADLESS", "1", 1);
  PlayIn(child.folder);
  HeadlessPlayer::Run(days, seed, nullptr);
  std::ofstream((child.folder / "report.txt").string()) << HeadlessReport::Write(HeadlessReport::Get());
  const std::vector<std::string> problems = HeadlessPlayer::LogProblems();
  for (const std::string& line : problems) std::fprintf(stderr, "seed %u: %s\n", seed, line.c_str());
  std::fflush(stderr);
  _exit(problems.empty() ? 0 : 1);
}

int Report(long first, long last, long processes, int days, bool check) {
  const std::string resources = GetResourcesDir();
  if (resources.empty()) {
    std::fprintf(stderr, "vorla2-sim: no data folder found\n");
    return 1;
  }
  std::map<unsigned, HeadlessReport::Game> games;
  std::map<pid_t, Child> running;
  bool failed = false;
  long next = first;
  while (next <= last || !running.empty()) {
    while (next <= last && (long)running.size() < processes) {
      Child child = StartGameProcess((unsigned)next++, days, resources);
      if (child.pid < 0) {
        std::fprintf(stderr, "vorla2-sim: could not start the game of seed %u\n", child.seed);
        failed = true;
        continue;
      }
      running[child.pid] = child;
    }
    int status = 0;
    const pid_t pid = wait(&status);
    auto it = running.find(pid);
    if (it == running.end()) break;
    const Child child = it->second;
    running.erase(it);
    std::ifstream file((child.folder / "report.txt").string());
    std::stringstream text;
    text << file.rdbuf();
    HeadlessReport::Game game;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !HeadlessReport::Read(text.str(), game)) {
      std::fprintf(stderr, "vorla2-sim: the game of seed %u failed\n", child.seed);
      failed = true;
    } else {
      games[child.seed] = game;
    }
    std::error_code ec;
    fs::remove_all(child.folder, ec);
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

}  // namespace

int main(int argc, char** argv) {
  long days = 600;
  long seed = 1;
  long reloadEvery = 0;
  long firstSeed = 1, lastSeed = 24, processes = 4;
  bool report = false, check = false;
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
  if (check && !report) return Usage();
  if (report) return Report(firstSeed, lastSeed, processes, (int)days, check);

  // No window, no sound device, no alert that waits for an answer.
  setenv("VORLA2_HEADLESS", "1", 1);
  // The game autosaves every night and keeps avatars, hints and options in the user folder: played
  // in a player's own, it would write over their saved game. Unless the caller names a folder
  // (XDG_DATA_HOME, as the tests and benches do), the game plays in a private one, removed after.
  fs::path privateFolder;
  if (!UsePrivateUserFolder(privateFolder)) return 1;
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

  int problems = HeadlessPlayer::CountLogProblems();
  if (problems > 0) {
    std::fprintf(stderr, "vorla2-sim: %d assertion or error lines in %s\n", problems, GetDebug()->GetPath().c_str());
  }
  GetGame()->ReleaseResources();
  if (!privateFolder.empty()) {
    std::error_code ec;
    fs::remove_all(privateFolder, ec);
  }
  return problems > 0 ? 1 : 0;
}
