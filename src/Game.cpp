#include "Game.h"

#include <cstdio>
#include <cstring>

#include "Alert.h"
#include "CInput.h"
#include "D3DEngine.h"
#include "Display.h"
#include "FolderLock.h"
#include "GDIText.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_Credits.h"
#include "GUI_CurrencyChooser.h"
#include "GUI_GUI.h"
#include "GUI_GameModeBase.h"
#include "GUI_LoadingScreen.h"
#include "GUI_MenuIntro.h"
#include "GUI_MenuLoad.h"
#include "GUI_MenuMain.h"
#include "GUI_MenuNew.h"
#include "GUI_MenuOptions.h"
#include "GUI_MenuSave.h"
#include "GUI_ScreenFader.h"
#include "GUI_Sounds.h"
#include "GUI_Tutorial.h"
#include "GUI_WokeUpScreen.h"
#include "LibTextChunkList.h"
#include "LibTextEngine.h"
#include "MacFile.h"
#include "Paths.h"
#include "PlayerActionsLog.h"
#include "PrivateProfile.h"
#include "PublisherLogo.h"
#include "SIM_GameConfig.h"
#include "SIM_PlayerOptions.h"
#include "SIM_SIM.h"
#include "SIM_Script.h"
#include "SIM_Statistics.h"
#include "Singleton.h"
#include "SmartTexture.h"
#include "UserFiles.h"
#include "Version.h"
#include "winmain.h"

namespace {

constexpr int MODECOUNT = 10;
GUI_GameModeBase* g_modeOverride[MODECOUNT] = {};

const char* kConfigFile = "data\\config.ziz";

std::string Formatted(const char* format, const std::string& folder) {
  char path[1024];
  std::snprintf(path, sizeof path, format, folder.c_str());
  return path;
}

}  // namespace

Game* GetGame() { return LastingInstance<Game>(); }

void Game::SetTownName(const char* name) {
  m_townName = name ? name : "";
  GTranslation::SetGameToken("<TOWNNAME>", m_townName);
}

Game::Game() {
  m_version = GetAppVersionString();
  SetTownName(kDefaultTownName);

  int width = 0, height = 0;
  if (GetMainDisplaySize(&width, &height)) canGoWindowed = height > 768;

  // The input manager knows no game: tell it where clicks, keys and the wheel go.
  CInputRoutes routes;
  routes.checkClick = [] { GetGame()->CheckClick(); };
  routes.checkRightClick = [] { GetGame()->CheckRightClick(); };
  routes.mouseWheelUp = [] { GetGame()->MouseWheelUp(); };
  routes.mouseWheelDown = [] { GetGame()->MouseWheelDown(); };
  routes.handleKey = [](unsigned key) { GetGame()->HandleKey(key); };
  routes.leftMouseUp = [] { GUI_GetGUI()->LeftMouseUp(); };
  GetInput()->SetRoutes(routes);
}

bool Game::InitApp() {
  m_screenScale = 1.0f;

  // Before anything is written: the log itself may live in the user folder, and a second copy of
  // the game must leave the first one's folder (and log) as it found them.
  if (!MakeUserFolder() || !ClaimUserFolder()) return false;
  GetDebug()->Initialise();
  char banner[2048];
  std::snprintf(banner, sizeof banner, "Vorla 2 Debug File. App version %s", m_version.c_str());
  GetDebug()->DebugOut(banner);
  for (const std::string& note : UserFolderClaimNotes()) GetDebug()->DebugOut(note.c_str());

  if (!InitDirectories()) return false;
  GetPlayerActionsLog()->Load();
  Init3D();
  GetPublisherLogo()->Run();

  GUI_LoadingScreen* loading = GUI_GetLoadingScreen();
  loading->Draw(0.0f);
  InitText();
  GetInput()->Initialise(gInstance, gWnd);
  loading->Draw(0.25f);
  SIM_GetSim()->Open();
  loading->Draw(0.5f);
  GUI_GetGUI()->Open();
  loading->Draw(1.0f);

  m_gameInProgress = false;
  m_initialised = true;
  // The field holds three characters and a terminator; a longer text is cut, never left open.
  std::string currency = SIM_GetPlayerOptions()->GetString(0);
  std::snprintf(m_currency, sizeof m_currency, "%s", currency.c_str());

  SetGameMode(GAMEMODE_MAINMENU);
  TellUserFolderUnlocked();
  return true;
}

// A player never reads stderr: a folder that a second copy could play in as well is said over the
// window, once the texts are read. Without a window the alert would only be a second line on stderr
// after ClaimUserFolder's, which gives the system's reason too (and the debug log has it).
void Game::TellUserFolderUnlocked() {
  if (!UserFolderUnlocked() || IsNonInteractive()) return;
  std::string text = GTranslation::GetString("USERFOLDER_UNLOCKED_TEXT");
  GTranslation::ReplaceToken(text, "<FOLDER>", GetUserFolder());
  ShowAlert(GTranslation::GetString("USERFOLDER_UNLOCKED_TITLE"), text, {GTranslation::GetString("OK")}, 0,
            AlertKind::Warning);
}

namespace {

// The player, told in the game's words that `folder` cannot be used and why, before the game ends.
// The words are the data's, read here if they were not yet; the built-in ones stand in for any the
// data lacks (a missing text reads as its key).
void TellUnusableFolder(const std::string& folder, const std::string& why) {
  auto words = [](const char* key, const char* builtIn) {
    const std::string text = GTranslation::GetString(key);
    return text.empty() || text == key ? std::string(builtIn) : text;
  };
  std::string text = words("USERFOLDER_UNUSABLE_TEXT",
                           "Vorla 2 cannot use the folder <FOLDER> (<REASON>), so nothing could be saved. "
                           "The game closes.");
  // The folder last: a name of the player's that reads like a token stays as it is.
  GTranslation::ReplaceToken(text, "<REASON>", why);
  GTranslation::ReplaceToken(text, "<FOLDER>", folder);
  // For the log, once it is open: a box the player closed leaves no line of its own.
  GetDebug()->DebugOut(GFormat("User folder unusable: %s: %s", folder.c_str(), why.c_str()).c_str(), true);
  ShowAlert(words("USERFOLDER_UNUSABLE_TITLE", "Vorla 2 cannot use your folder"), text,
            {words("USERFOLDER_UNUSABLE_QUIT", "Quit")}, 0);
}

// `folder` made when missing, or the player told why it cannot be.
bool MakeFolderOrTell(const std::string& folder) {
  std::string why;
  if (MakeWritableFolder(folder, &why)) return true;
  TellUnusableFolder(folder, why);
  return false;
}

// A folder of mods, made when missing for the player to fill, or a warning in the log. The game only
// reads the mods, and they are the player's to add: mods of another user's or on a read-only disk
// play as they are, and a folder that cannot be made or read (a link to shared mods that are not
// there) costs the game what it would hold, not the game itself.
bool MakeModsFolderOrWarn(const std::string& folder) {
  std::string why;
  if (MakeReadableFolder(folder, &why)) return true;
  const std::string text = GFormat("Mods folder %s cannot be used (%s); the game plays on without what it cannot "
                                   "read there",
                                   folder.c_str(), why.c_str());
  GWarning(text.c_str(), __FILE__, __LINE__);
  return false;
}

}  // namespace

bool Game::MakeUserFolder() {
  // The start-up asks before the window opens and again as the game starts: the folder found usable
  // the first time is not probed (a byte written and synced) a second time.
  static std::string usable;
  const std::string folder = GetUserFolder();
  if (folder == usable) return true;
  if (!MakeFolderOrTell(folder)) return false;
  usable = folder;
  return true;
}

bool Game::InitDirectories() {
  // The user folder itself was made and found writable before it was claimed (MakeUserFolder).
  m_userDir = GetUserFolder();
  // The folders the game writes in, made when missing; false once one cannot be: nothing could be
  // saved in it.
  bool made = true;
  auto folder = [&made](const std::string& path) {
    made = made && MakeFolderOrTell(path);
    return path;
  };
  m_saveGamesDir = folder(UserFileFolder(m_userDir, UserFile::SavedGame));
  folder(UserFileFolder(m_userDir, UserFile::AvatarPreset));
  if (!made) return false;
  // Nothing is ever written in the mods: a mods folder is only read. The folders in one that cannot
  // be used are not looked at: its one warning covers them.
  const bool mods = MakeModsFolderOrWarn(Formatted("%s/mods", m_userDir));
  auto modsFolder = [mods](const std::string& path) {
    if (mods) MakeModsFolderOrWarn(path);
    return path;
  };
  modsFolder(Formatted("%s/mods/layers", m_userDir));
  m_modClassesDir = modsFolder(Formatted("%s/mods/classes", m_userDir));
  m_modJobsDir = modsFolder(Formatted("%s/mods/jobs", m_userDir));
  modsFolder(Formatted("%s/mods/scripts", m_userDir));
  modsFolder(Formatted("%s/mods/bitmaps", m_userDir));
  // The portrait database also reads the player's own portraits; make the folders they go in.
  modsFolder(Formatted("%s/mods/portraits_m", m_userDir));
  modsFolder(Formatted("%s/mods/portraits_f", m_userDir));
  return true;
}

void Game::Init3D() {
  int width = 1024;
  int height = 768;
  bool windowed = GetPrivateProfileInt("config", "IsWindowed", 0, kConfigFile) != 0;
  int displayWidth = 0, displayHeight = 0;
  if (!windowed && GetMainDisplaySize(&displayWidth, &displayHeight) && displayWidth == 1280 &&
      (displayHeight == 768 || displayHeight == 800)) {
    width = 1280;
  }
  D3DEngine* engine = GetD3DEngine();
  engine->Initialise(gWnd, nullptr, width, height, 32, false, false);
  m_screenScale = 1.0f;
  // The directories outlive a display switch; adding them again would only search them twice.
  if (engine->GetBitmapDirectories().empty()) {
    engine->AddBitmapDirectories("data/bitmaps", true);
    engine->AddBitmapDirectories(m_userDir, false);
  }
}

void Game::InitText() { GetTextEngine()->LoadFonts(); }

void Game::GameProc() {
  D3DEngine* engine = GetD3DEngine();
  engine->BeginRender();
  GetInput()->Process();
  if (BActive) {
    GUI_GetGUI()->UpdateRenderThrottle();
    if (m_currentMode) {
      m_currentMode->ProcessInput();
      m_currentMode->Draw();
    }
    GUI_GetFader()->Draw();
    engine->EndRender();
    engine->Flip();
  } else {
    // A quit was asked for during input: nothing more is drawn.
    ReleaseResources();
  }
}

GUI_GameModeBase* Game::ModeObject(int mode) const {
  if (mode >= 0 && mode < MODECOUNT && g_modeOverride[mode]) return g_modeOverride[mode];
  switch (mode) {
    case GAMEMODE_MAINMENU: return GUI_GetMenuMain();
    case GAMEMODE_OPTIONS: return GUI_GetMenuOptions();
    case GAMEMODE_CURRENCY: return GUI_GetCurrencyChooser();
    case GAMEMODE_NEWGAME: return GUI_MenuNew::Offer();
    case GAMEMODE_INTRO: return GUI_GetMenuIntro();
    case GAMEMODE_SAVE: return GUI_GetMenuSave();
    case GAMEMODE_LOAD: return GUI_GetMenuLoad();
    case GAMEMODE_CREDITS: return GUI_GetCredits();
    case GAMEMODE_INGAME: return GUI_GetGUI();
    default: return nullptr;
  }
}

void Game::SetModeObject(int mode, GUI_GameModeBase* object) {
  if (mode >= 0 && mode < MODECOUNT) g_modeOverride[mode] = object;
}

namespace {
const char* ModeName(int mode) {
  switch (mode) {
    case Game::GAMEMODE_MAINMENU: return "main menu";
    case Game::GAMEMODE_OPTIONS: return "options";
    case Game::GAMEMODE_CURRENCY: return "currency";
    case Game::GAMEMODE_NEWGAME: return "new game";
    case Game::GAMEMODE_INTRO: return "intro";
    case Game::GAMEMODE_SAVE: return "save";
    case Game::GAMEMODE_LOAD: return "load";
    case Game::GAMEMODE_CREDITS: return "credits";
    case Game::GAMEMODE_INGAME: return "in game";
    default: return "unknown";
  }
}
}  // namespace

void Game::SetGameMode(int mode) {
  // What was clicked or typed to get here was the last screen's: the new one starts clean.
  GetInput()->SwallowRestOfPass();
  // One line a screen, as the day's pages and the evening's windows log theirs: a run can be
  // followed from the log alone (the window tests' monkey steers by it).
  GetDebug()->DebugOut(GFormat("Game mode: %s", ModeName(mode)).c_str());
  m_gameMode = mode;
  GUI_GameModeBase* previous = m_currentMode;
  if (GUI_GameModeBase* next = ModeObject(mode)) m_currentMode = next;
  if (m_currentMode != previous) {
    if (previous) previous->Deactivate();
    GUI_GetSounds()->StartMusic();
  }
  if (m_currentMode) m_currentMode->Activate();
}

void Game::StartNewGame() {
  m_currentGameName = GTranslation::GetString("DEFAULT");
  // The last game ends here: what is drawn while the new one is made (the loading bar's window)
  // shows none of its state, as in a program that has played no game.
  m_gameInProgress = false;
  SIM_GetSim()->Reset();
  // The names as the keyboard gave them, case and all: a log line to check typing against.
  const SIM_GameConfig* config = SIM_GetGameConfig();
  GetDebug()->DebugOut(GFormat("New game: %s %s of %s", config->GetAvatarForeName().c_str(),
                               config->GetAvatarLastName().c_str(), m_townName.c_str())
                           .c_str());
  GUI_GetGUI()->StartNewGame();
  SetGameMode(GAMEMODE_INGAME);
  m_gameInProgress = true;
  SIM_GetStatistics()->StartTimer();
  if (!GUI_Tutorial::IsRunning()) SIM_GetScript()->RunScript("birthday_party.txt", 1.0f);
}

void Game::StartOnFirstEvening(int activities) {
  GetDebug()->DebugOut(GFormat("Test start: a new game on its first evening, %d activities", activities).c_str());
  GUI_MenuNew::Start(0);
  GUI_MenuIntro::Start(0);
  GUI_WokeUpScreen::Close();
  SIM_GetSim()->SetSlots(activities == 2 ? 2 : 1, 0);
  SIM_GetSim()->PrepareForEvening();
}

void Game::ToggleFullscreen() {
  int windowed = GetPrivateProfileInt("config", "IsWindowed", 0, kConfigFile);
  if (windowed == 0 && !canGoWindowed) return;
  WritePrivateProfileInt("config", "IsWindowed", windowed == 1 ? 0 : 1, kConfigFile);
  GDIText::DeleteFonts();
  GetD3DEngine()->Release();
  Init3D();
  GetInput()->Initialise(gInstance, gWnd);
  RebuildSurfaces();
  GUI_GetGUI()->ResetScreenSize();
}

void Game::RebuildSurfaces() {
  GetDebug()->DebugOut("Begin RebuildSurfaces()");
  D3DEngine* engine = GetD3DEngine();
  engine->ReleaseAllSurfaces();
  engine->RestoreSurfaces();
  SmartTexture::RebuildAll();
  LibTextChunkList::RebuildAll();
  engine->RedrawNextFrame();
  GetDebug()->DebugOut("End RebuildSurfaces()");
}

void Game::Pause() {
  GUI_GetSounds()->MuteMusic();
  if (m_currentMode) m_currentMode->Deactivate();
}

void Game::Resume() {
  GUI_GetSounds()->RefreshMusicVolume();
  if (m_currentMode) m_currentMode->Activate();
}

void Game::Quit() { BActive = false; }

void Game::ReleaseResources() {
  GetPlayerActionsLog()->Save();
  GUI_GetGUI()->Close();
  SIM_GetSim()->Close();
  GetD3DEngine()->Release();
  GetDebug()->Shutdown();
  BActive = false;
  QuitEventLoop();
}

void Game::HandleKey(unsigned key) {
  if (m_currentMode) m_currentMode->HandleKey(key);
}

void Game::CheckClick() {
  if (m_currentMode) m_currentMode->CheckClick();
}

void Game::CheckRightClick() {
  if (m_currentMode && m_currentMode == GUI_GetGUI()) GUI_GetGUI()->CheckRightClick();
}

void Game::MouseWheelUp() {
  if (m_currentMode) m_currentMode->MouseWheelUp();
}

void Game::MouseWheelDown() {
  if (m_currentMode) m_currentMode->MouseWheelDown();
}

std::string Game::GetBestMusic() {
  if (!m_currentMode) return "Results Menu.ogg";
  return m_currentMode->GetBestMusic();
}

void Game::SetCurrency(const char* text) {
  if (!text) text = "";
  std::snprintf(m_currency, sizeof m_currency, "%s", text);
  SIM_GetPlayerOptions()->SetString(0, text);
}
