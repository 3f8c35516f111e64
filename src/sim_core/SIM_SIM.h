#pragma once
// The simulation's top object and the state machine of one in-game day. It opens the simulation's
// data at start-up, resets every service for a new game or a load and closes them at shut-down.
// The day moves only when the player presses a button: each day-cycle screen calls one turn
// operation, which updates the world, records the new turn mode and opens the next screen. NextDay
// is the night: the one place where every subsystem's daily update runs, in a fixed order.
#include <cstdint>

class SIM_SIM {
 public:
  enum TURNMODE : int32_t {
    TURNMODE_WOKEUP = 0,       // the morning diary page is open
    TURNMODE_COMMUTEIN = 1,    // on the way to work
    TURNMODE_WORKDAY = 2,      // at work
    TURNMODE_COMMUTEBACK = 3,  // on the way home
    TURNMODE_EVENING = 4,      // the after-work page and the evening's activities
    TURNMODE_DAYENDED = 5,     // no slot left: only the end-day button remains
  };

  // A test setting (1 to 10; 0 for none), set by the shell from the window tests' switch: a new
  // game plays the last day of that year of the game.
  static int TestLastYear;

  SIM_SIM() = default;
  SIM_SIM(const SIM_SIM&) = delete;
  SIM_SIM& operator=(const SIM_SIM&) = delete;

  // How a game starts: made from the tables, or read from a save.
  enum START { START_NEW_GAME = 0, START_LOAD = 1 };

  // Start-up (once; a second call does nothing), new game, shut-down.
  void Open();
  void Reset();  // ResetGame(START_NEW_GAME)
  void Close();
  bool IsOpen() const { return m_opened; }
  // The games, new or loaded, started in this program so far.
  int32_t GamesStarted() const { return m_gamesStarted; }
  // The game started last followed another of this program. A program's first game makes the
  // player, its figure and the projects as it starts, drawing as it makes them; a game after another
  // draws alike where it makes them anew.
  bool StartedAfterAnother() const { return m_gamesStarted > 1; }
  // What the last game held goes, for a new game and a load alike: the one list of what a start
  // resets. A new game then has its player, town and day made; a load has them read from the file
  // after it. The steps added with AddResetStep come last, on either start.
  void ResetGame(START start);
  // A step every start takes (a test's own value); removed again by its function.
  static void AddResetStep(void (*step)());
  static void RemoveResetStep(void (*step)());

  // While one lives, the game moves on where the player cannot see it (the night, a load): the
  // first-time hints launched meanwhile wait for a screen the player sees, rather than open in a
  // window the next screen shuts unseen (GUI_HintHelp::OutOfSight; SIM_SIMScreens.cpp).
  class OutOfSight {
   public:
    OutOfSight();
    ~OutOfSight();
    OutOfSight(const OutOfSight&) = delete;
    OutOfSight& operator=(const OutOfSight&) = delete;
  };

  TURNMODE GetTurnMode() const { return m_mode; }
  void SetMode(TURNMODE mode) { m_mode = mode; }
  bool IsAfterWork() const { return m_mode == TURNMODE_EVENING; }
  bool IsDayFinished() const { return m_mode == TURNMODE_DAYENDED; }

  // Days played since the new game.
  int32_t GetTurnCount() const { return m_turnCount; }
  void SetTurnCount(int32_t count) { m_turnCount = count; }
  bool IsTenYearsUp() const { return m_tenYearsUp; }
  void SetTenYearsUp(bool up) { m_tenYearsUp = up; }
  bool ArePreBedTasksDone() const { return m_preBedTasksDone; }
  // From the end-day button to the morning's wake-up: a save taken now (the autosave) resumes
  // with the morning.
  bool IsNight() const { return m_night; }

  // The day's evening slots (1, or 2 when unemployed or at the weekend) and how many are used;
  // the savegame restores both.
  void SetSlots(int32_t slots, int32_t used) {
    m_slots = slots;
    m_slotsUsed = used;
  }
  int32_t GetSlots() const { return m_slots; }
  int32_t GetSlotsUsed() const { return m_slotsUsed; }
  int32_t GetActivitiesRemaining() const { return m_slots - m_slotsUsed; }
  // The current slot is the day's last one: on a two-slot day only the second is the evening.
  bool IsEvening() const { return m_slots == 1 || (m_slots > 1 && m_slotsUsed == m_slots - 1); }

  // The turn operations, each the action of one screen's button.
  void ProcessWakeUp();       // the night's last step, or the yearly review's continue button
  void ProcessCommuteIn();    // wake-up page: commute
  void ProcessWorkDay();      // commute-in page: start work
  void ProcessCommuteBack();  // work-day page: go home
  void ProcessAfterWork();    // commute-back page: continue
  void PrepareForEvening();   // after-work page: continue; wake-up page: stay at home
  void EndDay();              // an evening activity is over
  void ReallyEndDay();        // no slot is left
  void ProcessPreBedTasks();  // the end-of-day prompt (acts once a day)
  void NextDay();             // the end-day button: the night
  // The night after its date step: the day's slots, the autosave, the turn count and, unless the
  // yearly review holds it back, the morning. The end-of-game screen's continue button runs it for
  // the night that ended the game, which is never saved.
  void FinishNight(bool endOfGameNight = false);
  void CalculateMaxActivities();
  // The nightly save under "autosave" when the player's option is on. A failure is logged each
  // night and told to the player once, until a save works again; the night goes on either way.
  // False when the option is on and the save failed.
  bool Autosave();

 private:
  // What the turn asks of the screens, each at its point of the turn (SIM_SIMScreens.cpp, the one
  // file of the turn that includes screens).
  static void OpenDayPage(TURNMODE mode);  // the page of the mode; none for the day's end
  static bool HasAfterWorkNews();          // a break-in, a mess or a lonely pet to tell after work
  static void CloseTheDaysWindows();       // at night: what the day left open, its calls and its offers
  static void ScreensNextDay();            // the palette of the new weather, held-back messages, the avatar
  static bool IsEndOfGameOpen();
  static bool IsYearlyReviewOpen();
  static void TellAutosaveFailed();
  static void HighlightEndDay();
  // A hint about the evening itself: it opens on the evening's own screen.
  static void ShowHint(const char* name);
  static void CheckSnubHint();
  static void CheckPhoneRinging();
  static void WearWorkClothes(bool on);
  static void PositionPeople();  // the friends' icons round the avatar
  static void ShowDirt();        // the home's dirt as it now is
  static void ShowLoading(float progress);
  static void LeaveGameScreens();  // the first step of a reset: nothing on screen points into the game
  static void ForgetCrosswordsSeen();
  static void CloseNewGameScreen();
  static bool IsTutorialRunning();
  static void StopMusic();

  bool m_opened = false;
  bool m_tenYearsUp = false;
  bool m_preBedTasksDone = false;
  bool m_night = false;
  TURNMODE m_mode = TURNMODE_WOKEUP;
  int32_t m_turnCount = 0;
  int32_t m_slots = 1;
  int32_t m_slotsUsed = 0;
  bool m_autosaveFailureTold = false;
  int32_t m_gamesStarted = 0;
};

SIM_SIM* SIM_GetSim();
