#pragma once
// The application object: start-up, the frame, the game modes, the switch between window and
// full screen, pause and resume, and the release of everything at the end. One object, made by
// the first GetGame() and never freed.
#include <string>

class GUI_GameModeBase;

class Game {
 public:
  enum GAMEMODE {
    GAMEMODE_MAINMENU = 0,
    GAMEMODE_OPTIONS = 1,
    GAMEMODE_CURRENCY = 2,
    GAMEMODE_NEWGAME = 3,
    GAMEMODE_INTRO = 4,
    GAMEMODE_SAVE = 5,
    GAMEMODE_LOAD = 6,
    GAMEMODE_CREDITS = 8,
    GAMEMODE_INGAME = 9,
  };

  // The town of a program that has begun no game, and of the tutorial, which has no new-game screen
  // to name one.
  static constexpr const char* kDefaultTownName = "Zevuzoziro";

  Game();

  // The start-up sequence. False, with nothing written anywhere, when another copy of the game
  // holds the user folder (ClaimUserFolder has told the player) or the user folder cannot be made
  // or written (MakeUserFolder); false as well, the player told, when a folder in it that the game
  // writes in cannot be (InitDirectories). Otherwise true: failures inside the other steps are
  // reported by the steps.
  bool InitApp();
  // The user folder made when missing, before anything is locked or written in it. False when it
  // cannot be made, entered or written: nothing played could be saved, the player is told which
  // folder and why, and the game must end.
  static bool MakeUserFolder();
  // The folders of the user folder, made when missing. False, the player told as above, when one
  // the game writes in (the saves, the built figures) cannot be made or written. The mods are only
  // read: a mods folder that cannot be made or read is a warning in the debug log, and the game
  // plays without what it holds.
  bool InitDirectories();
  void Init3D();
  void InitText();

  // One frame: input, then the current mode's input and drawing, the fader and the flip; when a
  // quit was asked for during input, everything is released instead.
  void GameProc();

  // Stores the number and makes its mode current; a number without a mode keeps the current one.
  // A change of mode deactivates the old one and restarts the music; the mode set is always
  // activated, also when it was current already. The rest of the frame's input is dropped: no
  // click, key or wheel of the frame that set the mode reaches the mode set.
  void SetGameMode(int mode);
  int GetGameMode() const { return m_gameMode; }
  GUI_GameModeBase* GetCurrentMode() const { return m_currentMode; }

  void StartNewGame();
  // A new game as the new-game screen's Start (with the names and figure it was made with) and
  // the intro's Start begin one, opened on its first evening as a game saved then opens: the
  // morning's page closed and the evening prepared as the day's last page prepares it, with that
  // many activities (1, or 2 as at a weekend). Only the window tests start this way
  // (FirstEveningActivities), to reach an evening's screens at once.
  void StartOnFirstEvening(int activities);
  void ToggleFullscreen();
  void RebuildSurfaces();
  void Pause();
  void Resume();
  void Quit();  // only clears the active flag; the frame that called it releases everything
  void ReleaseResources();

  // Forwarders of the input manager to the current mode.
  void HandleKey(unsigned key);
  void CheckClick();
  void CheckRightClick();  // reaches only the in-game mode
  void MouseWheelUp();
  void MouseWheelDown();

  // The current mode's music, or "Results Menu.ogg" before there is one.
  std::string GetBestMusic();

  // The currency symbol: at most three characters are kept; the whole text goes to the options.
  void SetCurrency(const char* text);
  const char* GetCurrency() const { return m_currency; }

  float AdjustForScreenRes(float value) const { return value * m_screenScale; }

  std::string GetUserDir() const { return m_userDir; }
  std::string GetSaveGamesDir() const { return m_saveGamesDir; }
  std::string GetModJobsDir() const { return m_modJobsDir; }
  std::string GetModClassesDir() const { return m_modClassesDir; }
  std::string GetTownName() const { return m_townName; }
  std::string GetCurrentGameName() const { return m_currentGameName; }
  std::string GetVersionString() const { return m_version; }
  bool GetGameInProgress() const { return m_gameInProgress; }
  bool IsInitialised() const { return m_initialised; }
  // Also what "<TOWNNAME>" shows in every text from now on.
  void SetTownName(const char* name);
  void SetCurrentGameName(const char* name) { m_currentGameName = name ? name : ""; }
  void SetGameInProgress(bool inProgress) { m_gameInProgress = inProgress; }

  // Puts another object in place of a mode's own (null gives the mode back its own). For tools
  // and tests that drive the shell with modes of their own.
  static void SetModeObject(int mode, GUI_GameModeBase* object);

 private:
  GUI_GameModeBase* ModeObject(int mode) const;
  void TellUserFolderUnlocked();

  float m_screenScale = 1.0f;
  char m_currency[4] = {0};
  GUI_GameModeBase* m_currentMode = nullptr;
  bool m_gameInProgress = false;
  std::string m_saveGamesDir;
  std::string m_userDir;
  std::string m_modJobsDir;
  std::string m_modClassesDir;
  std::string m_townName;
  std::string m_currentGameName;
  std::string m_version;
  bool m_initialised = false;
  int m_gameMode = GAMEMODE_MAINMENU;
};

Game* GetGame();
