#pragma once
// What one game of the headless player did, gathered for vorla2-sim's balance report: per year the
// money, the job and its work days by kind of story, friends and partner, the main attributes and
// the skills, the evenings by kind and why friends and partners were lost; over the whole game,
// which of the game's evening kinds, courses, events, work stories, hooks and achievements it
// reached, beside the list of all of them. The player calls Observe between its presses and after
// every night; everything else is read from the game.
#include <map>
#include <set>
#include <string>
#include <vector>

class HeadlessReport {
 public:
  struct Year {
    // "cash", "income", "grade", "attr.happiness", "skill.bowling", ... (see the .cpp).
    std::map<std::string, double> values;
    std::map<std::string, int> evenings;  // evenings chosen this year, by kind
    std::map<std::string, int> losses;    // "friend <cause>" and "partner <cause>", this year
    std::map<std::string, int> jobs;      // work days this year, by job GUID
    std::map<std::string, int> goodDays;  // of them told with a good-day story
    std::map<std::string, int> badDays;   // of them told with a bad-day story
    std::map<std::string, double> performance;  // the sum of their performances
  };
  struct Game {
    unsigned seed = 0;
    std::string style;
    std::vector<Year> years;
    // By group ("evening", "course", "event", "story", "hook", "achievement"): every name the
    // game holds, and the names this game reached.
    std::map<std::string, std::set<std::string>> catalog;
    std::map<std::string, std::set<std::string>> reached;
  };

  // A new game has just been set up.
  static void StartGame(unsigned seed, const std::string& style);
  // Between two presses of the day (`night` false) or after the night: what changed since the
  // last call is put down to what the player did in between.
  static void Observe(bool night);
  // The year's figures, at its last night.
  static void EndYear();
  // The catalog and what was reached, at the end of the game (or of the nights asked for).
  static void EndGame();
  // Something the player did that the game keeps no trace of (a special event attended).
  static void Reached(const std::string& group, const std::string& name);
  // An evening the game's statistics do not count by kind (reading, a special event).
  static void Evening(const std::string& kind);
  static const Game& Get();

  // One record a line, so that games played in other processes can be gathered: Write's text read
  // by Read gives the same game; false (and the game as far as it was read) on a malformed line.
  static std::string Write(const Game& game);
  static bool Read(const std::string& text, Game& game);

  // The achievement keys the game can award.
  static const std::vector<std::string>& Achievements();
  // The hooks that the game's data calls by name ("Call(key)" in a table or a script).
  static std::set<std::string> HooksCalledByData();
};
