#pragma once
// A player without a window: runs the real game with VORLA2_HEADLESS=1 and presses each day's
// buttons as a player would (wake up, commute in on a working day or stay at home, work, commute
// back, after work, each evening slot spent out with friends through the social chooser, on the
// job search now and then, or alone through the solo chooser, the answers from employers and
// friends opened from the phone, the end-of-day prompt, end day). With a fixed seed a whole game
// replays exactly, so the digest of the final state proves the simulation and the time it takes
// measures it. The program vorla2-sim and the tests drive it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class HeadlessPlayer {
 public:
  enum NIGHT {
    NIGHT_MORNING = 0,       // the next morning's page is open
    NIGHT_YEARLYREVIEW = 1,  // the yearly review is open
    NIGHT_GAMEOVER = 2,      // the end-of-game screen is open
  };
  struct Result {
    int days = 0;      // nights played
    int reviews = 0;   // yearly reviews seen
    bool ended = false;
    uint64_t digest = 0;
  };

  // Starts the application headless, once per process: the main menu, no game yet, as a player
  // finds it before choosing a new game or a saved one. False when the start fails (Game::InitApp:
  // the user folder cannot be used, the player told).
  static bool StartApplication();
  // Starts the application (StartApplication), then a new game whose every random draw
  // follows from the seed, set up through the new-game screen (a preset and three names drawn, its
  // Start, the intro's Start). The first day is the same fixed date in every run (a new game otherwise
  // starts in the month of the machine's clock).
  static void StartNewGame(unsigned seed);
  // Starts the application (StartApplication) and loads the save as a player does from the load
  // menu, to play it in the style of the seed. What the player noted of the games before (whom it
  // last went out with, the invitations it turned down, the fares) goes, as a player who starts the
  // program with that save knows nothing of them. False (the reason in the debug log) when the load
  // is refused.
  static bool LoadGame(const char* name, unsigned style);
  // Presses the day's buttons from where the day stands up to the end-of-day prompt, or with
  // `toEvening` only up to the in-game screen of the evening, its first activity not chosen yet.
  static void PlayToEndOfDay(bool toEvening = false);
  // One whole day: to the end-of-day prompt, then the end-day button and the night.
  static NIGHT PlayDay();
  // A new game played for up to `days` nights or to the end of the game. Every yearly review is
  // closed with its continue button. `print` gets one line per year and nothing else. With
  // `reloadEvery` K above 0, every K-th morning the game is saved, loaded back and played on.
  static Result Run(int days, unsigned seed, const std::function<void(const std::string&)>& print,
                    int reloadEvery = 0);
  // Saves the game under the name and loads it back, as a player would from the menus; false (with
  // an error in the debug log) when either fails.
  static bool SaveAndReload(const char* name);

  // A hash of the simulation's state: the date, the turn, the cash, every attribute with its
  // effects, the skills, the game-wide values, the character's names, layers and tints, the town
  // (every NPC, visible or gone, and every link), the held job, the way to work and the standing in
  // the job, the weather, health and the statistics.
  static uint64_t Digest();
  static std::string Hex(uint64_t value);
  // "year N: date=... turns=... cash=...", the main attributes, the town, and the held job with the
  // pay taken and the lowest cash since the last line.
  static std::string YearLine(int year);
  // The lines of the debug log that report an assertion or an error (error alerts included, not
  // those that only warn).
  static std::vector<std::string> LogProblems();
  static int CountLogProblems() { return (int)LogProblems().size(); }
  // One line for each save of the run that could not be written, however many times it failed
  // (the nightly autosave, which the game only warns of, among them): its name, how many times
  // and the system's reason. A run with any has failed.
  static std::vector<std::string> SaveFailures();
  // A working day: a job held, the player healthy, Monday to Friday.
  static bool IsWorkingDay();
  // Called after every button pressed and every night, as frames come between a player's clicks;
  // empty (the default) draws nothing.
  static void SetBetweenPresses(std::function<void()> frame);
  // Runs that hook: the day's presses call it, and so does each activity's player where a player
  // would look at the screen that opened before pressing anything on it.
  static void BetweenPresses();

 private:
  // The player's own notes of a game begun afresh (each activity's player and the year's fares).
  static void BeginNotes();
};
