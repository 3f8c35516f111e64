// The tutorial begun from the main menu starts its game as the tutorial of a freshly started program
// does, whatever was loaded or played before it: its character is named and numbered as a new game
// names and numbers a player. A fresh program is a process of its own: each case here.
#include <set>
#include <string>

#include "GUI_ControlPanel.h"
#include "GUI_MenuMain.h"
#include "GUI_Tutorial.h"
#include "Game.h"
#include "SIM_GameConfig.h"
#include "SIM_NPC.h"
#include "SIM_Vede.h"
#include "SaveGameTestSupport.h"
#include "WorkTestSupport.h"

namespace {

// The save loaded before the tutorial, its town and its player's forename.
const char* const kTutorialFixture = "after_work";
const char* const kFixtureTown = "Millbrook";
const char* const kFixtureForename = "Darren";

// The fixture loaded as the load menu loads it, played to its evening and left through the control
// panel's quit, as a player leaves a game for the main menu.
bool LoadAndLeave() {
  HeadlessPlayer::StartApplication();
  testsupport::WriteFile(SIM_SaveGame::PathOf(kTutorialFixture),
                         testsupport::ReadFile(testsupport::FixturePath(std::string("savegame/") + kTutorialFixture + ".xml")));
  if (!SIM_GetLoadGame()->LoadGame(kTutorialFixture) || GetGame()->GetTownName() != kFixtureTown) return false;
  HeadlessPlayer::PlayToEndOfDay(true);
  GUI_ControlPanel::QuitGame(0);
  return GetGame()->GetGameMode() == Game::GAMEMODE_MAINMENU;
}

// The player is numbered first and the town's people after it, as in a new game: the tutorial's
// first game of a program makes its player as a new game does, not before the game begins.
TEST(TutorialInAFreshProgram, NumbersItsPlayerFirstAndItsPeopleAfter) {
  HeadlessPlayer::StartApplication();
  GUI_MenuMain::Tutorial(0);
  ASSERT_TRUE(GUI_Tutorial::IsRunning());
  EXPECT_EQ(SIM_GetVede()->GetSLID(), 0);
  std::set<int> numbers = {SIM_GetVede()->GetSLID()};
  ASSERT_FALSE(SIM_NPC::All.empty());
  for (const SIM_NPC* npc : SIM_NPC::All)
    EXPECT_TRUE(numbers.insert(npc->GetSLID()).second) << npc->GetFullName() << " has the number " << npc->GetSLID();
}

// The loaded player's forename is no reason to name the tutorial's character otherwise: with every
// forename of the pool the loaded player's, the tutorial's character still gets it.
TEST(TutorialAfterLoad, NamesItsCharacterWhateverTheLoadedPlayerWasCalled) {
  for (const char* pool : {"simulation/maleforenames.csv", "simulation/femaleforenames.csv"})
    worktest::ReplaceData(pool, std::string("Columns: #,forename\n#,") + kFixtureForename + "\n");
  ASSERT_TRUE(LoadAndLeave());
  ASSERT_EQ(SIM_GetVede()->GetForeNameAsWritten(), kFixtureForename);
  GUI_MenuMain::Tutorial(0);
  ASSERT_TRUE(GUI_Tutorial::IsRunning());
  EXPECT_EQ(SIM_GetGameConfig()->GetAvatarForeName(), kFixtureForename);
  EXPECT_EQ(SIM_GetVede()->GetForeNameAsWritten(), kFixtureForename);
}

}  // namespace
