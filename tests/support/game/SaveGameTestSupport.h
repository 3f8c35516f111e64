#pragma once
// What the savegame's tests share: a headless game of a seed played for some nights, and the file
// of a save read back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GDebug.h"
#include "GUI_EndGame.h"
#include "GUI_YearlyReview.h"
#include "HeadlessPlayer.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "TestSupport.h"

namespace savetest {

// A new game of the seed (or the game as it stands) played for `nights` nights; a yearly review or
// the end of the game is passed with its continue button, as a player would.
inline void PlayNights(int nights, unsigned seed = 1, bool newGame = true) {
  if (newGame) HeadlessPlayer::StartNewGame(seed);
  for (int night = 0; night < nights; ++night) {
    switch (HeadlessPlayer::PlayDay()) {
      case HeadlessPlayer::NIGHT_YEARLYREVIEW: GUI_YearlyReview::Continue(0); break;
      case HeadlessPlayer::NIGHT_GAMEOVER: GUI_EndGame::Continue(0); break;
      case HeadlessPlayer::NIGHT_MORNING: break;
    }
  }
}

inline std::string SaveFile(const std::string& name) { return testsupport::ReadFile(SIM_SaveGame::PathOf(name)); }

// The top-level sections of a file's text, in order.
inline std::vector<std::string> Sections(const std::string& text) {
  std::vector<SIM_LoadGame::Line> lines;
  std::string why;
  EXPECT_EQ(SIM_LoadGame::Parse(text, &lines, &why), SIM_LoadGame::LOAD_OK) << why;
  std::vector<std::string> sections;
  int depth = 0;
  for (const SIM_LoadGame::Line& line : lines) {
    if (line.kind == SIM_LoadGame::Line::OPEN && depth++ == 1) sections.push_back(line.tag);
    if (line.kind == SIM_LoadGame::Line::CLOSE) --depth;
  }
  return sections;
}

// The debug log's lines that hold the text.
inline int LogLinesWith(const std::string& text) {
  std::ifstream log(GetDebug()->GetPath());
  int count = 0;
  for (std::string line; std::getline(log, line);) count += line.find(text) != std::string::npos;
  return count;
}

// Runs `work` in a child process, a program of its own as a player's next start of the game is; true
// when it returned true. Nothing of the child's game reaches this process but through files.
inline bool InChild(const std::function<bool()>& work) {
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid == 0) _exit(work() ? 0 : 1);
  int status = 0;
  waitpid(pid, &status, 0);
  return pid > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The home folder the process plays in (its user folder, options and saved figures) becomes a copy
// of `from`: a child's program starts where a player left the last one.
inline void PlayInCopyOf(const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
  setenv("HOME", to.c_str(), 1);
  setenv("XDG_DATA_HOME", (to + "/.local/share").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (to + "/.config").c_str(), 1);
  setenv("XDG_CACHE_HOME", (to + "/.cache").c_str(), 1);
}

// A text's lines, in order.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of `side` that `other` does not hold, in their order.
inline std::vector<std::string> OnlyIn(const std::vector<std::string>& side, const std::vector<std::string>& other) {
  std::map<std::string, int> held;
  for (const std::string& line : other) ++held[line];
  std::vector<std::string> only;
  for (const std::string& line : side) {
    if (held[line] > 0) {
      --held[line];
    } else {
      only.push_back(line);
    }
  }
  return only;
}

// What a fresh program's lines and those of the same play after `afterWhat` do not share: how many,
// and the first of each side.
inline std::string Differences(const std::vector<std::string>& fresh, const std::vector<std::string>& after,
                               const std::string& afterWhat) {
  const std::vector<std::string> onlyFresh = OnlyIn(fresh, after), onlyAfter = OnlyIn(after, fresh);
  std::string text = std::to_string(onlyFresh.size()) + " of the fresh program's lines differ after " + afterWhat +
                     "; the first:\n";
  for (size_t i = 0; i < onlyFresh.size() && i < 20; ++i) text += "  fresh: " + onlyFresh[i] + "\n";
  for (size_t i = 0; i < onlyAfter.size() && i < 20; ++i) text += "  " + afterWhat + ": " + onlyAfter[i] + "\n";
  return text;
}

inline void ExpectCleanLog() {
  for (const std::string& line : HeadlessPlayer::LogProblems()) ADD_FAILURE() << line;
}

}  // namespace savetest
