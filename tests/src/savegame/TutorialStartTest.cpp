// The tutorial begun from the main menu starts its game as the tutorial of a freshly started program
// does, whatever was loaded or played before it: its character is named and numbered as a new game
// names and numbers a player, and its town is the program's own, in what the game holds and in
// every text it shows, never a loaded game's. It wears the figure the player last built, which
// after a load is the loaded player's, so the fresh program it is compared with is given that
// figure too. A new game after the tutorial takes the town its new-game screen gives, and a save
// loaded after it shows its own town. A fresh program is a process of its own: each case, and the
// child processes of the comparison, the fresh one started on the user folder as the load left it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "D3DEngine.h"
#include "DrawRecorder.h"
#include "GUI_Avatar.h"
#include "GUI_AvatarLayer.h"
#include "GUI_ControlPanel.h"
#include "GUI_MenuIntro.h"
#include "GUI_MenuMain.h"
#include "GUI_MenuNew.h"
#include "GUI_NameEditor.h"
#include "GUI_SoloActivityChooser.h"
#include "GUI_Tutorial.h"
#include "GUI_TutorialWindow.h"
#include "GUI_WindowManager.h"
#include "Game.h"
#include "GameFrame.h"
#include "SIM_GameConfig.h"
#include "SIM_NPC.h"
#include "SIM_SoloActivityType.h"
#include "SIM_Vede.h"
#include "SaveGameTestSupport.h"
#include "WorkTestSupport.h"

namespace {

// The save loaded before the tutorial, and its town.
const char* const kTutorialFixture = "after_work";
const char* const kFixtureTown = "Millbrook";
const char* const kFixtureForename = "Darren";
// The same random draws from the tutorial's start on, in either program.
constexpr unsigned kTutorialSeed = 21;

std::string TutorialExchange(const std::string& name) {
  return testsupport::TestRoot() + "/exchange/" + name + ".txt";
}

// The figure the builder holds, a slot a line: the layer's name and its tint. Read from the builder
// itself: asking the player would make one before the game does, which numbers it and draws its
// birthday early.
std::string FigureText() {
  std::string text;
  for (int slot = 0; slot < AVATAR_LAYER_COUNT; ++slot) {
    const GUI_AvatarLayer* layer = GUI_GetAvatar()->GetLayer(slot);
    const LibColor tint = layer ? layer->GetColorTint() : LibColor();
    text += GFormat("%d|%s|%d|%d|%d\n", slot, layer ? layer->GetGUIName().c_str() : "", tint.r, tint.g, tint.b);
  }
  return text;
}

// Dresses the builder's figure as FigureText wrote it.
bool DressAs(const std::string& figure) {
  std::istringstream lines(figure);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> field;
    std::istringstream parts(line);
    for (std::string part; std::getline(parts, part, '|');) field.push_back(part);
    if (field.size() != 5) return false;
    if (field[1].empty()) continue;
    GUI_GetAvatar();  // the layers are read as the builder is made
    GUI_AvatarLayer* layer = GUI_AvatarLayer::Find(field[1]);
    if (!layer) return false;
    layer->SetColors(std::atoi(field[2].c_str()), std::atoi(field[3].c_str()), std::atoi(field[4].c_str()), 255);
    GUI_GetAvatar()->SetLayer(AVATARLAYER(std::atoi(field[0].c_str())), layer);
  }
  return true;
}

// The texts drawn by `draw`, one per line.
std::string TextsDrawnBy(void (*draw)()) {
  DrawRecorder& recorder = D3DEngine::GetRecorder();
  recorder.SetEnabled(true);
  recorder.Clear();
  draw();
  std::string texts;
  for (const DrawRecord& record : recorder.Filter(DrawKind::Text)) texts += record.text + "\n";
  recorder.SetEnabled(false);
  return texts;
}

// The last line of the debug log that holds `text`.
std::string LastLogLineWith(const std::string& text) {
  std::ifstream log(GetDebug()->GetPath());
  std::string last;
  for (std::string line; std::getline(log, line);)
    if (line.find(text) != std::string::npos) last = line;
  return last;
}

// The tutorial begun from the main menu, and what its first evening holds and shows, a line each,
// each led by what it is: the town, the names and set-up the game was started with, the figure, the
// line the log gives the new game, the first step's window, what a frame draws, every page of the
// solo chooser (the shops and the park are named after the town), the digest, the generator's next
// draw and the whole save the game would write.
std::vector<std::string> TutorialEvening() {
  std::srand(kTutorialSeed);
  GUI_MenuMain::Tutorial(0);
  std::vector<std::string> lines;
  auto add = [&lines](const std::string& what, const std::string& text) {
    std::istringstream each(text);
    for (std::string line; std::getline(each, line);) lines.push_back(what + ": " + line);
  };
  add("running", GUI_Tutorial::IsRunning() ? "yes" : "no");
  add("town", GetGame()->GetTownName());
  const SIM_GameConfig* config = SIM_GetGameConfig();
  add("names", config->GetAvatarForeName() + " " + config->GetAvatarLastName());
  add("texture", config->GetAvatarTexture());
  for (int var = 0; var < SIM_GameConfig::CONFIGVAR_COUNT; ++var)
    add("set-up", std::to_string(config->GetRawVariable(var)));
  add("figure", FigureText());
  // The log's time stamp, if any, is not the game's.
  const std::string logged = LastLogLineWith("New game: ");
  add("logged", logged.substr(logged.find("New game: ")));
  if (const GUI_TutorialWindow* window = GUI_TutorialWindow::PTheWindow)
    add("step window", window->GetTitle() + " / " + window->GetText());
  add("frame", TextsDrawnBy(gameframe::Draw));
  add("digest", HeadlessPlayer::Hex(HeadlessPlayer::Digest()));
  add("next draw", std::to_string(std::rand()));
  add("save", SIM_GetSaveGame()->Compose());

  GUI_GetWindowManager()->CloseAllDialogs();
  GUI_SoloActivityChooser::Create();
  if (const GUI_SoloActivityChooser* solo = GUI_SoloActivityChooser::PTheWindow) {
    for (size_t page = 0; page < solo->GetList().size(); ++page) {
      add("solo page " + solo->GetType()->GetName(), TextsDrawnBy([] { GUI_GetWindowManager()->Draw(); }));
      GUI_SoloActivityChooser::NextActivity(0);
    }
  }
  GUI_SoloActivityChooser::Close();
  return lines;
}

bool WriteTutorialEvening(const std::string& name) {
  std::string text;
  for (const std::string& line : TutorialEvening()) text += line + "\n";
  testsupport::WriteFile(TutorialExchange(name), text);
  return true;
}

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

TEST(TutorialAfterLoad, IsTheTutorialOfAFreshProgram) {
  const std::string root = testsupport::TestRoot();
  ASSERT_TRUE(savetest::InChild([&] {
    savetest::PlayInCopyOf(root + "/home", root + "/home-after-load");
    if (!LoadAndLeave()) return false;
    testsupport::WriteFile(TutorialExchange("figure"), FigureText());
    std::filesystem::copy(root + "/home-after-load", root + "/home-as-left", std::filesystem::copy_options::recursive);
    return WriteTutorialEvening("after a load");
  }));
  // A player who built the loaded player's figure and went to the tutorial first thing.
  ASSERT_TRUE(savetest::InChild([&] {
    savetest::PlayInCopyOf(root + "/home-as-left", root + "/home-fresh");
    HeadlessPlayer::StartApplication();
    return DressAs(testsupport::ReadFile(TutorialExchange("figure"))) && WriteTutorialEvening("fresh");
  }));

  const std::vector<std::string> fresh = savetest::Lines(testsupport::ReadFile(TutorialExchange("fresh")));
  const std::vector<std::string> after = savetest::Lines(testsupport::ReadFile(TutorialExchange("after a load")));
  ASSERT_FALSE(fresh.empty());
  EXPECT_EQ(fresh.front(), "running: yes");
  EXPECT_TRUE(savetest::OnlyIn(fresh, after).empty() && savetest::OnlyIn(after, fresh).empty())
      << savetest::Differences(fresh, after, "a load");

  // The town named in the game and in what it shows is the program's own, in both.
  for (const std::vector<std::string>* lines : {&fresh, &after}) {
    int named = 0;
    for (const std::string& line : *lines) {
      EXPECT_EQ(line.find(kFixtureTown), std::string::npos) << line;
      named += line.find(Game::kDefaultTownName) != std::string::npos;
    }
    EXPECT_GE(named, 4) << "the town, the log's line, the save and the solo chooser's pages name it";
  }
  EXPECT_NE(std::find(after.begin(), after.end(), std::string("town: ") + Game::kDefaultTownName), after.end());
}

// After the tutorial, a new game set up on its screen is of the screen's town and a load of its own.
TEST(TutorialAfterLoad, ANewGameOrALoadAfterItHasItsOwnTown) {
  ASSERT_TRUE(LoadAndLeave());
  GUI_MenuMain::Tutorial(0);
  ASSERT_TRUE(GUI_Tutorial::IsRunning());
  ASSERT_EQ(GetGame()->GetTownName(), Game::kDefaultTownName);
  GUI_Tutorial::Quit();

  GUI_MenuNew* screen = GUI_MenuNew::Offer();
  screen->GetTownEditor()->SetName("Brackwater");
  GUI_MenuNew::Start(0);
  GUI_MenuIntro::Start(0);
  EXPECT_EQ(GetGame()->GetTownName(), "Brackwater");
  EXPECT_NE(LastLogLineWith("New game: ").find(" of Brackwater"), std::string::npos);

  GUI_MenuMain::Tutorial(0);
  ASSERT_TRUE(GUI_Tutorial::IsRunning());
  EXPECT_EQ(GetGame()->GetTownName(), Game::kDefaultTownName);
  GUI_Tutorial::Quit();
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame(kTutorialFixture)) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(GetGame()->GetTownName(), kFixtureTown);
  HeadlessPlayer::PlayToEndOfDay(true);
  GUI_SoloActivityChooser::Create();
  bool named = false;
  for (size_t page = 0; GUI_SoloActivityChooser::PTheWindow && page < GUI_SoloActivityChooser::PTheWindow->GetList().size();
       ++page) {
    const std::string texts = TextsDrawnBy([] { GUI_GetWindowManager()->Draw(); });
    EXPECT_EQ(texts.find(Game::kDefaultTownName), std::string::npos) << texts;
    named |= texts.find(kFixtureTown) != std::string::npos;
    GUI_SoloActivityChooser::NextActivity(0);
  }
  EXPECT_TRUE(named) << "the solo chooser names the loaded town";
  GUI_SoloActivityChooser::Close();
  savetest::ExpectCleanLog();
}

}  // namespace
