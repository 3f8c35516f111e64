// A new game started from the menu after another game of the same sitting: the new-game screen, the
// intro and the first morning show nothing of the game left (its home's dirt, its snowy day's
// colours, its drink, its rain and snow, its figure and names), as they show in a program just
// started.
#include <gtest/gtest.h>

#include <string>

#include "D3DEngine.h"
#include "GUI_AdvancedBackdrop.h"
#include "GUI_Backdrop.h"
#include "GUI_Dirt.h"
#include "GUI_MenuIntro.h"
#include "GUI_Avatar.h"
#include "GUI_AvatarBuilder.h"
#include "GUI_MenuNew.h"
#include "GUI_NameEditor.h"
#include "GUI_Palette.h"
#include "GUI_Rain.h"
#include "GUI_Sounds.h"
#include "Game.h"
#include "GameFrame.h"
#include "HeadlessPlayer.h"
#include "SIM_Dirt.h"
#include "SIM_NamedValue.h"
#include "SIM_SIM.h"
#include "SIM_Vede.h"
#include "SIM_Weather.h"
#include "SaveGameTestSupport.h"

namespace {

constexpr const char* kWindLoop = "data/sounds/cold_wind_loop.ogg";

// The weather is the simulation's to reset with the rest of a new game; this step of the reset
// stands in for it, so the screens alone are under test here.
void ClearTheWeather() {
  for (int type = 0; type < SIM_Weather::WEATHER_COUNT; ++type) SIM_GetWeather()->ForceIntensity(type, 0.0f);
}

// A game played to its first evening and left for the menu as a player leaves it: the home as
// dirty as it gets, rain and snow falling at their heaviest under the colours of a snowy day, and
// the player drunk enough to see the skyline sway.
void LeaveAStormyDirtyDrunkenGame() {
  HeadlessPlayer::StartNewGame(3);
  HeadlessPlayer::PlayToEndOfDay(true);
  SIM_Dirt::GetDirtValue()->SetValue(1.0f);
  GUI_GetDirt()->Process();
  SIM_GetWeather()->ForceIntensity(SIM_Weather::WEATHER_RAIN, 1.0f);
  SIM_GetWeather()->ForceIntensity(SIM_Weather::WEATHER_SNOW, 1.0f);
  SIM_GetWeather()->UpdateWindSound();
  GUI_GetPalette()->NextDay();  // the snowy day's colours, as its night sets them
  SIM_GetVede()->GetNamedValue("alcohol", true)->SetValue(0.9f);
  GUI_Backdrop::Refresh();
  while (GUI_GetRain()->GetIntensity() < 1.0f) gameframe::Draw();
  ASSERT_TRUE(GUI_GetBackdrop()->IsDrunk());
  ASSERT_GT(GUI_GetDirt()->GetDirtLevel(), 0.9f);
  GetGame()->SetGameMode(Game::GAMEMODE_MAINMENU);
  gameframe::Draw();
}

// The tint of a panel's tiles in the sprite packing, red lowest, without its alpha.
uint32_t PanelTint(const LibColor& colour) { return colour.GetD3DColor() & 0xFFFFFFu; }

struct NewGameStep {
  const char* screen;
  void (*open)();
  bool panels;   // the screen draws panels (the builder's, the names', the feelings')
  bool sky;      // the sky
  bool weather;  // the rain and the snow over it
};

const NewGameStep kNewGameSteps[] = {
    {"the new-game screen", [] { GetGame()->SetGameMode(Game::GAMEMODE_NEWGAME); }, true, false, false},
    {"the intro", [] { GUI_MenuNew::Start(0); }, false, true, false},
    {"the first morning", [] { GUI_MenuIntro::Start(0); }, true, true, true},
};

TEST(NewGameAfterAGame, ItsScreensShowNothingOfTheGameLeft) {
  LeaveAStormyDirtyDrunkenGame();
  SIM_SIM::AddResetStep(ClearTheWeather);
  const GUI_Palette usual;
  const uint32_t usualTints[] = {PanelTint(usual.GetColor(GUI_Palette::PALETTE_0)),
                                 PanelTint(usual.GetColor(GUI_Palette::PALETTE_1))};
  const uint32_t snowyTints[] = {PanelTint(GUI_GetPalette()->GetColor(GUI_Palette::PALETTE_0)),
                                 PanelTint(GUI_GetPalette()->GetColor(GUI_Palette::PALETTE_1))};
  ASSERT_NE(snowyTints[0], usualTints[0]) << "the game left must have had a snowy day's colours";

  DrawRecorder& recorder = D3DEngine::GetRecorder();
  recorder.SetEnabled(true);
  for (const NewGameStep& step : kNewGameSteps) {
    SCOPED_TRACE(step.screen);
    step.open();
    recorder.Clear();
    gameframe::Draw();
    int stains = 0, snowyPanels = 0, panels = 0, skylines = 0, drops = 0, flakes = 0;
    for (const DrawRecord& r : recorder.LastFrame()) {
      stains += r.texture.find("dirt_top") != std::string::npos;
      if (r.texture.find("attrib_dialog") != std::string::npos) {
        const uint32_t tint = r.colour & 0xFFFFFFu;
        snowyPanels += tint == snowyTints[0] || tint == snowyTints[1];
        panels += tint == usualTints[0] || tint == usualTints[1];
      }
      if (r.texture.find("skyline_buildings") != std::string::npos) ++skylines;
      if (r.kind == DrawKind::Triangles && r.texture.find("raindrop2") != std::string::npos) drops += r.count / 6;
      if (r.kind == DrawKind::Triangles && r.texture.find("snowflake2") != std::string::npos) flakes += r.count / 6;
    }
    EXPECT_EQ(stains, 0) << "the dirty home's stains over the panels";
    EXPECT_EQ(snowyPanels, 0) << "panel tiles in a snowy day's colours";
    if (step.panels) {
      EXPECT_GT(panels, 0) << "no panel drawn in the usual colours";
    }
    if (step.sky) {
      // A new game's day is clear until its first night draws the weather, and its player sober:
      // the day's sky, the skyline one still picture rather than the drunk's swaying grid.
      EXPECT_EQ(GUI_GetAdvancedBackdrop()->GetTargetStyle(), GUI_AdvancedBackdrop::STYLE_DAY);
      EXPECT_EQ(GUI_GetAdvancedBackdrop()->GetCurrentStyle(), GUI_AdvancedBackdrop::STYLE_DAY);
      EXPECT_EQ(skylines, 1);
    }
    if (step.weather) {
      EXPECT_EQ(drops, 0) << "the rain of the game left still falls";
      EXPECT_EQ(flakes, 0);
      EXPECT_FALSE(GUI_GetRain()->IsPlaying());
      EXPECT_FALSE(GUI_GetSounds()->IsPlaying(kWindLoop));
    }
  }
  recorder.SetEnabled(false);
  SIM_SIM::RemoveResetStep(ClearTheWeather);
}

// What the new-game screen offers the player: the three names and the figure, each slot's layer
// and tint.
std::string ScreenOffers() {
  const GUI_MenuNew* screen = GUI_MenuNew::PTheWindow;
  if (!screen) return "no screen";
  return std::string(screen->GetForenameEditor()->GetName()) + " " + screen->GetSurnameEditor()->GetName() + " of " +
         screen->GetTownEditor()->GetName() + "\n" + GUI_GetAvatar()->PresetText();
}

// The player chooses New game from the main menu, the random draws seeded alike in every program.
void ChooseNewGameFromTheMenu() {
  std::srand(2);
  GetGame()->SetGameMode(Game::GAMEMODE_MAINMENU);
  GetGame()->SetGameMode(Game::GAMEMODE_NEWGAME);
}

std::string ScreenFile(const std::string& name) { return testsupport::TestRoot() + "/" + name + ".txt"; }

struct GameBeforeNewGame {
  const char* what;
  // Plays it; gives the names and figure its player had, "" when it could not be played.
  std::string (*play)();
};

std::string PlayerOfTheGame() {
  return SIM_GetVede()->GetFullNameAsWritten() + " of " + GetGame()->GetTownName() + "\n" + GUI_GetAvatar()->PresetText();
}

std::string LoadTheFixture(const char* fixture) {
  testsupport::WriteFile(SIM_SaveGame::PathOf("loaded"),
                         testsupport::ReadFile(testsupport::FixturePath(std::string("savegame/") + fixture)));
  if (!SIM_GetLoadGame()->LoadGame("loaded")) return "";
  return PlayerOfTheGame();
}

const GameBeforeNewGame kGamesBeforeNewGame[] = {
    {"a save loaded", [] { return LoadTheFixture("previous_game_300_nights.xml"); }},
    {"a new game played a day",
     [] {
       HeadlessPlayer::StartNewGame(3);
       HeadlessPlayer::PlayDay();
       return PlayerOfTheGame();
     }},
    {"the new-game screen visited, then a save loaded",
     [] {
       GetGame()->SetGameMode(Game::GAMEMODE_NEWGAME);
       GetGame()->SetGameMode(Game::GAMEMODE_MAINMENU);
       return LoadTheFixture("no_optional.xml");
     }},
};

// After a game of the sitting, New game offers what a program's first New game offers (the figures
// the player's folder keeps being the same): a fresh draw of figure and names, none of the game's.
// The draws are seeded so that the fresh figure is none of the games'.
TEST(NewGameAfterAGame, TheScreenOffersAFreshFigureAndNamesAsAFirstNewGameDoes) {
  for (const GameBeforeNewGame& before : kGamesBeforeNewGame) {
    SCOPED_TRACE(before.what);
    ASSERT_TRUE(savetest::InChild([&before] {
      HeadlessPlayer::StartApplication();
      const std::string player = before.play();
      ChooseNewGameFromTheMenu();
      testsupport::WriteFile(ScreenFile("player"), player);
      testsupport::WriteFile(ScreenFile("after"), ScreenOffers());
      return !player.empty();
    }));
    // A program started on the folder as the game before left it.
    ASSERT_TRUE(savetest::InChild([] {
      HeadlessPlayer::StartApplication();
      ChooseNewGameFromTheMenu();
      testsupport::WriteFile(ScreenFile("fresh"), ScreenOffers());
      return true;
    }));
    const std::string offered = testsupport::ReadFile(ScreenFile("after"));
    const std::string player = testsupport::ReadFile(ScreenFile("player"));
    EXPECT_EQ(offered, testsupport::ReadFile(ScreenFile("fresh")));
    const std::string forename = player.substr(0, player.find(' '));
    EXPECT_EQ(offered.find(forename), std::string::npos) << "the game's forename offered: " << offered;
    EXPECT_NE(offered.substr(offered.find('\n')), player.substr(player.find('\n'))) << "the game's figure offered";
  }
}

// Back to the menu and New game again, with no game between: the screen is the one left, with the
// player's names and figure as the player made them.
TEST(NewGameAfterAGame, WithNoGameBetweenTheScreenKeepsThePlayersEdits) {
  HeadlessPlayer::StartApplication();
  GetGame()->SetGameMode(Game::GAMEMODE_NEWGAME);
  GUI_MenuNew* screen = GUI_MenuNew::PTheWindow;
  ASSERT_NE(screen, nullptr);
  screen->GetForenameEditor()->SetName("Zelda");
  screen->GetTownEditor()->SetName("Elsewhere");
  screen->GetBuilder()->NextOption();
  const std::string made = ScreenOffers();
  GetGame()->SetGameMode(Game::GAMEMODE_MAINMENU);
  GetGame()->SetGameMode(Game::GAMEMODE_NEWGAME);
  EXPECT_EQ(GUI_MenuNew::PTheWindow, screen);
  EXPECT_EQ(ScreenOffers(), made);
}

}  // namespace
