// The application shell headless: mode switching and its music, the forwarders, pause and resume,
// the currency, the full-screen switch rule, a new game, and a whole start-up and quit.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "CInput.h"
#include "D3DEngine.h"
#include "GClock.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_GUI.h"
#include "GUI_GameModeBase.h"
#include "GUI_Sounds.h"
#include "GUI_WokeUpScreen.h"
#include "Game.h"
#include "HeadlessPlayer.h"
#include "Paths.h"
#include "PlayerActionsLog.h"
#include "PrivateProfile.h"
#include "SIM_SIM.h"
#include "SIM_PlayerOptions.h"
#include "TestSupport.h"
#include "WholeFile.h"
#include "winmain.h"

using namespace testsupport;

namespace {

// A mode that writes down what the shell asks of it, and can change the mode on one of them.
class RecordingMode : public GUI_GameModeBase {
 public:
  explicit RecordingMode(std::string music) : m_music(std::move(music)) {}
  void Draw() override { Record("Draw"); }
  void HandleKey(unsigned key) override { Record("HandleKey " + std::to_string(key)); }
  void ProcessInput() override { Record("ProcessInput"); }
  bool CheckClick() override {
    Record("CheckClick");
    return true;
  }
  void Activate() override { Record("Activate"); }
  void Deactivate() override { Record("Deactivate"); }
  void MouseWheelUp() override { Record("MouseWheelUp"); }
  void MouseWheelDown() override { Record("MouseWheelDown"); }
  std::string GetBestMusic() override {
    Record("GetBestMusic");
    return m_music;
  }
  // The call on which this mode hands over to another.
  void SwitchOn(std::string call, int mode) {
    m_switchOn = std::move(call);
    m_switchTo = mode;
  }
  std::vector<std::string> calls;

 private:
  void Record(std::string call) {
    calls.push_back(call);
    if (call == m_switchOn) GetGame()->SetGameMode(m_switchTo);
  }
  std::string m_music;
  std::string m_switchOn;
  int m_switchTo = 0;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetD3DEngine()->Initialise(nullptr, nullptr, 1024, 768, 32, false, true);
    Game::SetModeObject(Game::GAMEMODE_MAINMENU, &menu);
    Game::SetModeObject(Game::GAMEMODE_OPTIONS, &options);
    // The sound manager asks a mode for its music only while the music toggle is on.
    SIM_GetPlayerOptions()->SetToggle(SIM_PlayerOptions::TOGGLE_MUSIC, true);
  }
  void TearDown() override {
    Game::SetModeObject(Game::GAMEMODE_MAINMENU, nullptr);
    Game::SetModeObject(Game::GAMEMODE_OPTIONS, nullptr);
  }
  RecordingMode menu{"Results Menu.ogg"};
  RecordingMode options{"options.ogg"};
};

using Calls = std::vector<std::string>;

TEST_F(ShellTest, BeforeAnyModeTheMusicIsTheMenuMusic) {
  EXPECT_EQ(GetGame()->GetCurrentMode(), nullptr);
  EXPECT_EQ(GetGame()->GetBestMusic(), "Results Menu.ogg");
}

TEST_F(ShellTest, AChangeOfModeDeactivatesTheOldOneAndRestartsTheMusic) {
  Game* game = GetGame();
  game->SetGameMode(Game::GAMEMODE_MAINMENU);
  EXPECT_EQ(menu.calls, (Calls{"GetBestMusic", "Activate"}));
  menu.calls.clear();

  game->SetGameMode(Game::GAMEMODE_OPTIONS);
  EXPECT_EQ(menu.calls, (Calls{"Deactivate"}));
  EXPECT_EQ(options.calls, (Calls{"GetBestMusic", "Activate"}));
  EXPECT_EQ(game->GetGameMode(), Game::GAMEMODE_OPTIONS);
  EXPECT_EQ(game->GetBestMusic(), "options.ogg");
}

TEST_F(ShellTest, SettingTheCurrentModeAgainOnlyActivatesIt) {
  Game* game = GetGame();
  game->SetGameMode(Game::GAMEMODE_MAINMENU);
  menu.calls.clear();
  game->SetGameMode(Game::GAMEMODE_MAINMENU);
  EXPECT_EQ(menu.calls, (Calls{"Activate"}));
}

TEST_F(ShellTest, ANumberWithoutAModeKeepsTheCurrentOneAndReactivatesIt) {
  Game* game = GetGame();
  game->SetGameMode(Game::GAMEMODE_MAINMENU);
  menu.calls.clear();
  game->SetGameMode(7);
  EXPECT_EQ(game->GetGameMode(), 7);
  EXPECT_EQ(game->GetCurrentMode(), &menu);
  EXPECT_EQ(menu.calls, (Calls{"Activate"}));
}

TEST_F(ShellTest, InputReachesTheCurrentModeThroughTheInputManager) {
  Game* game = GetGame();
  game->SetGameMode(Game::GAMEMODE_MAINMENU);
  menu.calls.clear();
  CInput* input = GetInput();
  input->OnLeftButton(true);
  input->OnKeyDown(36);
  input->OnWheel(1);
  input->OnRightButton(true);  // a right click reaches only the in-game mode
  input->Process();
  input->OnLeftButton(false);
  input->OnRightButton(false);
  input->OnWheel(-1);
  input->Process();
  EXPECT_EQ(menu.calls, (Calls{"CheckClick", "HandleKey 36", "MouseWheelUp", "MouseWheelDown"}));
}

uint32_t g_shellNow = 50000;
uint32_t ShellClock() { return g_shellNow; }

// What a menu takes that opens another screen is the menu's: the rest of that pass (keys, the
// wheel, the button) does not reach the screen it opened, which starts with the button up.
TEST_F(ShellTest, ThePassThatChangesTheModeEndsWithTheScreenThatHandledIt) {
  GClock::Set(ShellClock);
  Game* game = GetGame();
  CInput* input = GetInput();
  game->SetGameMode(Game::GAMEMODE_MAINMENU);
  menu.SwitchOn("CheckClick", Game::GAMEMODE_OPTIONS);
  menu.calls.clear();

  // The click that opens the options, with a key and the wheel in the same pass.
  input->OnMouseMove(540.0f, 330.0f);
  input->OnLeftButton(true);
  input->OnKeyDown(0);
  input->OnKeyUp(0);
  input->OnWheel(2);
  input->OnRightButton(true);
  input->Process();
  EXPECT_EQ(menu.calls, (Calls{"CheckClick", "Deactivate"}));
  EXPECT_EQ(options.calls, (Calls{"GetBestMusic", "Activate"}));
  EXPECT_FALSE(input->leftDown);

  // Held over the next passes and let go: the options see neither a press nor a release.
  input->Process();
  input->OnRightButton(false);
  input->OnLeftButton(false);
  input->Process();
  EXPECT_FALSE(input->leftDown);
  EXPECT_EQ(options.calls, (Calls{"GetBestMusic", "Activate"}));

  // The next click at once and on the same spot is the options' own, not the second of a double click.
  g_shellNow += 10;
  input->OnLeftButton(true);
  input->Process();
  EXPECT_FALSE(input->IsDoubleClick());
  input->OnLeftButton(false);
  input->Process();
  EXPECT_EQ(options.calls, (Calls{"GetBestMusic", "Activate", "CheckClick"}));

  // A key that changes the mode: the keys typed after it in the same pass go nowhere.
  options.SwitchOn("HandleKey 53", Game::GAMEMODE_MAINMENU);
  options.calls.clear();
  menu.calls.clear();
  input->OnKeyDown(53);
  input->OnKeyUp(53);
  input->OnKeyDown(36);
  input->OnKeyUp(36);
  input->Process();
  input->Process();
  EXPECT_EQ(options.calls, (Calls{"HandleKey 53", "Deactivate"}));
  EXPECT_EQ(menu.calls, (Calls{"GetBestMusic", "Activate"}));

  // And the wheel: its next notches in that pass are lost too.
  menu.SwitchOn("MouseWheelDown", Game::GAMEMODE_OPTIONS);
  menu.calls.clear();
  options.calls.clear();
  input->OnWheel(-3);
  input->Process();
  EXPECT_EQ(menu.calls, (Calls{"MouseWheelDown", "Deactivate"}));
  EXPECT_EQ(options.calls, (Calls{"GetBestMusic", "Activate"}));
  GClock::Set(nullptr);
}

TEST_F(ShellTest, PauseDeactivatesAndResumeActivatesTheCurrentMode) {
  Game* game = GetGame();
  game->SetGameMode(Game::GAMEMODE_MAINMENU);
  menu.calls.clear();
  game->Pause();
  game->Resume();
  EXPECT_EQ(menu.calls, (Calls{"Deactivate", "Activate"}));
}

// Another application in front stops the frames and nothing else: the music plays on and the
// mode stays active; coming back refreshes the music volume and re-activates the mode.
TEST_F(ShellTest, AnotherApplicationInFrontStopsOnlyTheFrames) {
  Game* game = GetGame();
  BActive = game->InitApp();
  ASSERT_EQ(game->GetCurrentMode(), &menu);
  menu.calls.clear();

  ApplicationDeactivated();
  EXPECT_FALSE(BActive);
  EXPECT_EQ(menu.calls, Calls{});
  EXPECT_FALSE(GUI_GetSounds()->IsMusicMuted());

  ApplicationActivated();
  EXPECT_TRUE(BActive);
  EXPECT_EQ(menu.calls, (Calls{"Activate"}));
}

TEST_F(ShellTest, TheCurrencyKeepsThreeCharactersAndTheOptionsTheWholeText) {
  Game* game = GetGame();
  game->SetCurrency("EUR");
  EXPECT_STREQ(game->GetCurrency(), "EUR");
  game->SetCurrency("Euro");
  EXPECT_STREQ(game->GetCurrency(), "Eur");
  EXPECT_EQ(SIM_GetPlayerOptions()->GetString(0).substr(0, 3), "Eur");
  game->SetCurrency("\xA3");
  EXPECT_STREQ(game->GetCurrency(), "\xA3");
}

TEST_F(ShellTest, FullScreenCannotBeLeftOnALowDisplay) {
  const char* file = "data\\config.ziz";
  WritePrivateProfileInt("config", "IsWindowed", 0, file);
  canGoWindowed = false;
  GetGame()->ToggleFullscreen();
  EXPECT_EQ(GetPrivateProfileInt("config", "IsWindowed", -1, file), 0);

  canGoWindowed = true;
  GetGame()->ToggleFullscreen();
  EXPECT_EQ(GetPrivateProfileInt("config", "IsWindowed", -1, file), 1);
  EXPECT_TRUE(GetD3DEngine()->GetIsWindowed());

  canGoWindowed = false;  // from a window, full screen is always allowed
  GetGame()->ToggleFullscreen();
  EXPECT_EQ(GetPrivateProfileInt("config", "IsWindowed", -1, file), 0);
  EXPECT_FALSE(GetD3DEngine()->GetIsWindowed());
  EXPECT_EQ(GetD3DEngine()->GetScreenWidth(), 1024);
  canGoWindowed = true;
}

TEST_F(ShellTest, ANewGameEntersTheInGameModeUnderTheDefaultName) {
  Game* game = GetGame();
  game->SetGameMode(Game::GAMEMODE_MAINMENU);
  game->StartNewGame();
  EXPECT_EQ(game->GetGameMode(), Game::GAMEMODE_INGAME);
  EXPECT_EQ(game->GetCurrentMode(), GUI_GetGUI());
  EXPECT_TRUE(game->GetGameInProgress());
  EXPECT_EQ(game->GetCurrentGameName(), "Untitled");
  EXPECT_EQ(menu.calls.back(), "Deactivate");
}

// Escape in the main menu, then the question's OK: the frame of the OK releases everything.
void QuitFromTheMainMenu(Game* game) {
  const float frames = GetD3DEngine()->GetFrames();
  GetInput()->OnKeyDown(53);
  game->GameProc();
  EXPECT_TRUE(BActive);
  EXPECT_EQ(GetD3DEngine()->GetFrames(), frames + 1.0f);
  ASSERT_NE(GUI_ConfirmDialog::PTheWindow, nullptr);
  GetInput()->OnKeyUp(53);
  const GUI_ButtonText* ok = GUI_ConfirmDialog::PTheWindow->GetOkButton();
  GetInput()->OnMouseMove(ok->GetCenterX(), ok->GetCenterY());
  GetInput()->OnLeftButton(true);
  game->GameProc();
  EXPECT_FALSE(BActive);
  EXPECT_EQ(GetD3DEngine()->GetFrames(), frames + 1.0f);
}

TEST(ShellStartUp, StartsUpIntoTheMainMenuAndQuitsFromTheFrameThatAskedForIt) {
  Game* game = GetGame();
  BActive = game->InitApp();
  ASSERT_TRUE(BActive);
  EXPECT_TRUE(game->IsInitialised());
  EXPECT_EQ(game->GetGameMode(), Game::GAMEMODE_MAINMENU);
  EXPECT_FALSE(game->GetGameInProgress());
  EXPECT_EQ(game->GetTownName(), "Zevuzoziro");

  std::string user = GetUserFolder();
  EXPECT_EQ(game->GetUserDir(), user);
  EXPECT_EQ(game->GetSaveGamesDir(), user + "/savegames");
  EXPECT_EQ(game->GetModJobsDir(), user + "/mods/jobs");
  EXPECT_EQ(game->GetModClassesDir(), user + "/mods/classes");
  for (const char* sub : {"savegames", "avatars", "mods", "mods/layers", "mods/classes", "mods/jobs", "mods/scripts",
                          "mods/bitmaps", "mods/portraits_m", "mods/portraits_f"}) {
    EXPECT_TRUE(Exists(user + "/" + sub)) << sub;
  }

  // The loading bar was drawn at 0, 0.25, 0.5 and 1.0: four frames before the first game frame.
  EXPECT_EQ(GetD3DEngine()->GetFrames(), 4.0f);
  game->GameProc();
  EXPECT_EQ(GetD3DEngine()->GetFrames(), 5.0f);

  // Escape in the main menu asks first; the question's OK quits, and that very frame releases
  // everything and draws nothing.
  std::string logPath = GetDebug()->GetPath();
  QuitFromTheMainMenu(game);
  EXPECT_EQ(GetD3DEngine()->GetFrames(), 6.0f);
  EXPECT_FALSE(GetDebug()->IsOpen());
  EXPECT_TRUE(Exists(user + "/player_actions.txt"));

  std::string log = ReadFile(logPath);
  EXPECT_EQ(log.rfind("----DEBUG FILE----\n", 0), 0u);
  EXPECT_NE(log.find("\nVorla 2 Debug File. App version " + game->GetVersionString() + "\n"), std::string::npos);
  EXPECT_EQ(log.substr(log.size() - 13), "END DEBUG---\n");
}

// The window tests' start: past the main menu, the new-game screen and the intro, a new game in its
// first evening with no morning page over it, with one activity or two.
TEST(ShellStartUp, TheFirstEveningStartOpensANewGameOnItsEvening) {
  Game* game = GetGame();
  BActive = game->InitApp();
  ASSERT_TRUE(BActive);
  for (int activities : {1, 2}) {
    game->StartOnFirstEvening(activities);
    EXPECT_EQ(game->GetGameMode(), Game::GAMEMODE_INGAME) << activities;
    EXPECT_TRUE(game->GetGameInProgress()) << activities;
    EXPECT_EQ(SIM_GetSim()->GetTurnMode(), SIM_SIM::TURNMODE_EVENING) << activities;
    EXPECT_EQ(SIM_GetSim()->GetActivitiesRemaining(), activities);
    EXPECT_EQ(GUI_WokeUpScreen::PTheWindow, nullptr) << activities;
    game->GameProc();
    EXPECT_TRUE(BActive) << activities;
    EXPECT_EQ(game->GetGameMode(), Game::GAMEMODE_INGAME) << activities;
  }
  EXPECT_NE(ReadFile(GetDebug()->GetPath()).find("\nNew game: "), std::string::npos);
}

// The files the game writes at quit, in a user folder it cannot write (read-only, or a full disk):
// each gets one line in the debug log, what was there stays whole, and no bug-report alert rises.
void QuitWithAUserFolderThatTakesNothing(const WriteFault& fault) {
  Game* game = GetGame();
  BActive = game->InitApp();
  ASSERT_TRUE(BActive);
  game->GameProc();
  const std::string user = GetUserFolder();
  const std::string options = ReadFile(user + "/player_options.txt");
  ASSERT_FALSE(options.empty());
  SIM_GetPlayerOptions()->SetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE, false);
  GetPlayerActionsLog()->Log("clicked npc icon");
  const std::string logPath = GetDebug()->GetPath();
  const size_t logBefore = ReadFile(logPath).size();

  fault.set(true);
  testing::internal::CaptureStderr();
  QuitFromTheMainMenu(game);
  const std::string stderrText = testing::internal::GetCapturedStderr();
  fault.set(false);

  const std::string log = ReadFile(logPath).substr(logBefore);
  EXPECT_EQ(log.find("Assertion failure"), std::string::npos) << log;
  EXPECT_EQ(stderrText.find("Problem encountered"), std::string::npos) << stderrText;
  EXPECT_STREQ(GetBugReport(), "");
  auto count = [&log](const std::string& text) {
    int n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Failed to save variables to " + user + "/player_options.txt"), 1) << log;
  EXPECT_EQ(count("Cannot write " + user + "/player_actions.txt"), 1) << log;
  EXPECT_EQ(log.substr(log.size() - 13), "END DEBUG---\n");
  EXPECT_EQ(ReadFile(user + "/player_options.txt"), options);
  EXPECT_FALSE(Exists(user + "/player_actions.txt"));
  EXPECT_FALSE(Exists(wholefile::TempPathOf(user + "/player_options.txt")));
}

// A second copy of the game started on a user folder another copy plays in says so and quits
// before its window opens, having written nothing: not in the folder, not in the first copy's
// debug log, not in the preferences. Once the first copy has died, however it died, a copy starts,
// and clears the save the first left half-written, saying so in its log; the player's file and the
// mod's that only look like such leftovers stay.
TEST(ShellStartUp, ASecondCopyOnAHeldUserFolderSaysSoAndQuitsUntouched) {
  const std::string user = GetUserFolder();
  OtherProcessClaiming first(user);
  ASSERT_EQ(first.Got(), FolderClaim::Held);
  WriteFile(user + "/savegames/autosave.xml", "<the first copy's game/>");
  WriteFile(user + "/player_options.txt", "[toggles]\n");
  const std::string logPath = GetDebug()->GetPath();
  GetDebug()->Shutdown();  // as the first copy's log: open in another process, not this one
  // The home (user folder, preferences) and the resources' log folder: all a copy may write in.
  auto written = [] { return FilesUnder(TestRoot() + "/home") + FilesUnder(ResourcesRoot() + "/debugdata"); };
  const std::string before = written();

  Game* game = GetGame();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(PreFlightCheck());
  EXPECT_FALSE(game->InitApp());
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Vorla 2 is already running"), std::string::npos) << said;
  EXPECT_NE(said.find(user), std::string::npos) << said;
  EXPECT_FALSE(game->IsInitialised());
  EXPECT_FALSE(GetDebug()->IsOpen());
  EXPECT_EQ(written(), before);

  const std::string halfSaved = user + "/savegames/autosave.xml." + std::to_string(first.Pid()) + ".tmp";
  const std::string players[] = {user + "/savegames/notes." + std::to_string(first.Pid()) + ".tmp",
                                 user + "/mods/readme." + std::to_string(first.Pid()) + ".tmp"};
  first.Kill();
  WriteFile(halfSaved, "<the first copy's ga");
  for (const std::string& path : players) WriteFile(path, "the player's own");
  BActive = game->InitApp();
  ASSERT_TRUE(BActive);
  EXPECT_EQ(GetDebug()->GetPath(), logPath);
  const std::string log = ReadFile(logPath);
  EXPECT_NE(log.find("\nUser folder locked: " + user + "\n"), std::string::npos);
  EXPECT_NE(log.find("\nRemoved 1 temporary file(s) that ended programs left in the user folder\n"), std::string::npos)
      << log;
  EXPECT_FALSE(Exists(halfSaved));
  for (const std::string& path : players) EXPECT_EQ(ReadFile(path), "the player's own") << path;
  EXPECT_EQ(testsupport::OtherProcessClaiming(user).Got(), FolderClaim::Busy);
}

// A user folder where no lock can be taken (its lock file's name taken by a folder) is played in as
// before locks; without a window, where the player's alert would only be answered on stderr, the
// terminal gets the one warning line, with the system's reason, and the debug log keeps it.
TEST(ShellStartUp, AUserFolderThatCannotBeLockedIsPlayedInWithOneWarningLine) {
  const std::string user = GetUserFolder();
  std::filesystem::create_directories(user + "/" + kFolderLockName);
  Game* game = GetGame();
  testing::internal::CaptureStderr();
  EXPECT_TRUE(PreFlightCheck());
  BActive = game->InitApp();
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(BActive);
  EXPECT_EQ(game->GetGameMode(), Game::GAMEMODE_MAINMENU);
  const std::string warned = "Vorla 2: warning: User folder not locked (" + user + ": " + std::strerror(EISDIR) + ")";
  EXPECT_NE(said.find(warned), std::string::npos) << said;
  EXPECT_EQ(said.find(warned), said.rfind(warned)) << "the terminal told twice: " << said;
  const std::string alert = "[" + std::string(GTranslation::GetString("USERFOLDER_UNLOCKED_TITLE")) + "]";
  EXPECT_EQ(said.find(alert), std::string::npos) << "the alert answered on stderr as well: " << said;
  EXPECT_NE(ReadFile(GetDebug()->GetPath()).find("\nUser folder not locked (" + user), std::string::npos);
  // A warning, which fails no headless run: the game plays on well.
  EXPECT_EQ(HeadlessPlayer::LogProblems(), std::vector<std::string>{});
}

// A user folder, or a folder in it, that cannot be made (here a file of the player's has its name:
// root, who runs the tests, may write anything else) is named to the player with the system's
// reason, in the game's words; the game does not start, and no fatal report names a function. The
// user folder itself is found before anything is locked or written, and before the window opens.
void StartWithAFileInPlaceOf(const std::string& folder, bool beforeTheWindow) {
  WriteFile(folder, "the player's own");
  testing::internal::CaptureStderr();
  EXPECT_EQ(PreFlightCheck(), !beforeTheWindow);
  const bool started = GetGame()->InitApp();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(started);
  EXPECT_FALSE(GetGame()->IsInitialised());
  std::string text = GTranslation::GetString("USERFOLDER_UNUSABLE_TEXT");
  GTranslation::ReplaceToken(text, "<FOLDER>", folder);
  GTranslation::ReplaceToken(text, "<REASON>", std::strerror(ENOTDIR));
  const std::string alert = "[" + std::string(GTranslation::GetString("USERFOLDER_UNUSABLE_TITLE")) + "] ";
  EXPECT_NE(said.find(alert + text), std::string::npos) << said;
  EXPECT_EQ(said.find("fatal"), std::string::npos) << said;
  EXPECT_EQ(ReadFile(folder), "the player's own");
}

TEST(ShellStartUp, AUserFolderThatCannotBeMadeIsToldAndTheGameEnds) {
  GetDebug()->Shutdown();  // the log the test program opened: the game's is not opened at all
  StartWithAFileInPlaceOf(GetUserFolder(), true);
  EXPECT_FALSE(GetDebug()->IsOpen());
}

TEST(ShellStartUp, AFolderOfTheUserFolderThatCannotBeMadeIsToldAndTheGameEnds) {
  StartWithAFileInPlaceOf(GetUserFolder() + "/savegames", false);
}

// A mods folder, or a folder in it, that cannot be made (a file of the player's has its name) costs
// the game the mods it would hold, not the game, which is only read in: the game starts and plays a
// new game's evening, the debug log says once which folder and why, and the player's file stays. No
// folder in a mods folder that cannot be used is looked at. (A read-only mods folder plays too; root,
// who runs the tests, writes in any, so the vorla2-sim scripts play that as an ordinary user.)
void StartWithAFileInPlaceOfModsFolder(const std::string& folder) {
  WriteFile(folder, "the player's own");
  testing::internal::CaptureStderr();
  BActive = GetGame()->InitApp();
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(BActive) << said;
  EXPECT_EQ(said.find(GTranslation::GetString("USERFOLDER_UNUSABLE_TITLE")), std::string::npos) << said;
  EXPECT_EQ(GetGame()->GetGameMode(), Game::GAMEMODE_MAINMENU);
  GetGame()->StartOnFirstEvening(1);
  GetGame()->GameProc();
  EXPECT_TRUE(BActive);
  EXPECT_EQ(GetGame()->GetGameMode(), Game::GAMEMODE_INGAME);

  const std::string log = ReadFile(GetDebug()->GetPath());
  const std::string warned = "Mods folder " + folder + " cannot be used (" + std::strerror(ENOTDIR) + ")";
  EXPECT_NE(log.find("\n" + warned), std::string::npos) << log;
  EXPECT_EQ(log.find("Mods folder "), log.rfind("Mods folder ")) << "more than one warning: " << log;
  EXPECT_EQ(HeadlessPlayer::LogProblems(), std::vector<std::string>{});
  EXPECT_EQ(ReadFile(folder), "the player's own");
  EXPECT_TRUE(std::filesystem::is_directory(GetGame()->GetSaveGamesDir()));
}

TEST(ShellStartUp, AModsFolderThatCannotBeMadeIsAWarningAndTheGamePlays) {
  StartWithAFileInPlaceOfModsFolder(GetUserFolder() + "/mods");
}

TEST(ShellStartUp, AFolderOfTheModsThatCannotBeMadeIsAWarningAndTheGamePlays) {
  StartWithAFileInPlaceOfModsFolder(GetUserFolder() + "/mods/jobs");
}

// One start-up per process: the first fault here, the second in the next test.
TEST(ShellStartUp, AReadOnlyUserFolderAtQuitIsLoggedWithoutAnAlert) { QuitWithAUserFolderThatTakesNothing(WriteFaults()[0]); }

TEST(ShellStartUp, AFullDiskAtQuitIsLoggedWithoutAnAlert) { QuitWithAUserFolderThatTakesNothing(WriteFaults()[1]); }

}  // namespace
