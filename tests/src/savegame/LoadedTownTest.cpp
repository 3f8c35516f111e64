// Every text a player can open after a load names the loaded game's town: the solo chooser's pages,
// the social chooser's help, the park, the dentist's reminder, the bowling team, the town's gossip,
// the employer and the job adverts, whether the load is the program's first or follows another
// game of another town.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "D3DEngine.h"
#include "DrawRecorder.h"
#include "GUI_HelpButton.h"
#include "GUI_JobBrowser.h"
#include "GUI_JobInstanceDetails.h"
#include "GUI_NPCMessage.h"
#include "GUI_PhoneMessage.h"
#include "GUI_SocialActivityChooser.h"
#include "GUI_SoloActivityChooser.h"
#include "GUI_WindowManager.h"
#include "Game.h"
#include "SIM_BowlingTeam.h"
#include "SIM_Dentist.h"
#include "SIM_EventQuality.h"
#include "SIM_Industry.h"
#include "SIM_JobBase.h"
#include "SIM_NPC.h"
#include "SIM_Rumour.h"
#include "SIM_SocialiseType.h"
#include "SIM_SoloActivityType.h"
#include "SIM_WalkPark.h"
#include "SaveGameTestSupport.h"

namespace {

struct Town {
  const char* fixture;
  const char* name;
};
// Two saves alike but for the town (the second's other names hold ampersands too).
const Town kMillbrook = {"after_work", "Millbrook"};
const Town kBath = {"raw_ampersand", "Bath & Wells"};
// The program's own town before any game names one.
const char* const kDefaultTown = "Zevuzoziro";

bool LoadTown(const Town& town) {
  HeadlessPlayer::StartApplication();
  testsupport::WriteFile(SIM_SaveGame::PathOf(town.fixture),
                         testsupport::ReadFile(testsupport::FixturePath(std::string("savegame/") + town.fixture + ".xml")));
  std::srand(3);
  if (!SIM_GetLoadGame()->LoadGame(town.fixture)) return false;
  // On to the evening, where the choosers open.
  HeadlessPlayer::PlayToEndOfDay(true);
  return true;
}

// Every text the windows draw, one per line.
std::string DrawnTexts() {
  DrawRecorder& recorder = D3DEngine::GetRecorder();
  recorder.SetEnabled(true);
  recorder.Clear();
  GUI_GetWindowManager()->Draw();
  std::string texts;
  for (const DrawRecord& record : recorder.Filter(DrawKind::Text)) texts += record.text + "\n";
  recorder.SetEnabled(false);
  return texts;
}

// A name that a wrapped text breaks over two lines is still shown: the break reads as the space it
// stands for.
bool Holds(std::string text, const std::string& part) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text.find(part) != std::string::npos;
}

// What a player opens, drawn: the town shown is the loaded one, and no other town nor an unfilled
// token shows; `named` says whether the loaded town must be among the texts.
void ExpectShowsOnly(const Town& town, const std::string& what, const std::string& texts, bool named = true) {
  SCOPED_TRACE(what + " drew:\n" + texts);
  if (named) {
    EXPECT_TRUE(Holds(texts, town.name)) << what << " does not name " << town.name;
  }
  for (const char* other : {kMillbrook.name, kBath.name, kDefaultTown}) {
    if (std::string(other) != town.name) {
      EXPECT_FALSE(Holds(texts, other)) << what << " names " << other;
    }
  }
  EXPECT_FALSE(Holds(texts, "<TOWNNAME>")) << what << " shows the token unfilled";
}

// Opens one thing over the loaded game's screen (whatever was open before is closed first) and
// returns what the windows draw.
std::string Opened(const std::function<void()>& open) {
  GUI_GetWindowManager()->CloseAllDialogs();
  open();
  return DrawnTexts();
}

// A paged window drawn page by page (`next` turns the page): each page whose text as written
// (`written` gives the page's name and that text) speaks of the town names it. Returns how many do.
int ExpectPagesShowOnly(const Town& town, size_t pages,
                        const std::function<std::pair<std::string, std::string>()>& written,
                        const std::function<void()>& next) {
  int naming = 0;
  for (size_t page = 0; page < pages; ++page) {
    const auto [name, text] = written();
    const bool speaks = Holds(text, "<TOWNNAME>");
    naming += speaks;
    ExpectShowsOnly(town, name, DrawnTexts(), speaks);
    next();
  }
  return naming;
}

void ExpectEveryTextNames(const Town& town) {
  ASSERT_EQ(GetGame()->GetTownName(), town.name);
  // The screen alone names no town: what follows is each window's own.
  ExpectShowsOnly(town, "the screen", Opened([] {}), false);

  // The solo chooser, page by page.
  GUI_GetWindowManager()->CloseAllDialogs();
  GUI_SoloActivityChooser::Create();
  const GUI_SoloActivityChooser* solo = GUI_SoloActivityChooser::PTheWindow;
  ASSERT_NE(solo, nullptr);
  ASSERT_FALSE(solo->GetList().empty());
  const int pages = ExpectPagesShowOnly(
      town, solo->GetList().size(),
      [solo] { return std::pair("the solo page " + solo->GetType()->GetName(), solo->GetType()->GetDescription()); },
      [] { GUI_SoloActivityChooser::NextActivity(0); });
  EXPECT_GE(pages, 2) << "the shops and the park are open from the start";
  GUI_SoloActivityChooser::Close();

  ExpectShowsOnly(town, "the social chooser's help", Opened([] {
                    GUI_SocialActivityChooser::Create();
                    ASSERT_NE(GUI_SocialActivityChooser::PTheWindow, nullptr);
                    for (GUI_ButtonBase* button : GUI_SocialActivityChooser::PTheWindow->GetButtons())
                      if (dynamic_cast<GUI_HelpButton*>(button)) button->Click();
                  }));
  GUI_SocialActivityChooser::Close();

  ExpectShowsOnly(town, "the walk in the park", Opened([] { SIM_WalkPark::WalkInPark(); }));
  ExpectShowsOnly(town, "the dentist's reminder", Opened([] {
                    SIM_GetDentist()->TriggerMessage();
                    GUI_PhoneMessage::All.back()->Open();
                  }));
  ExpectShowsOnly(town, "the bowling team's goodbye", Opened([] {
                    SIM_GetBowlingTeam()->LeaveTeam();
                    GUI_PhoneMessage::All.back()->Open();
                  }));
  ExpectShowsOnly(town, "the career window", Opened([] { GUI_JobInstanceDetails::Create(0); }));

  // The adverts of an industry whose employers are the town's, advert by advert.
  GUI_GetWindowManager()->CloseAllDialogs();
  GUI_JobBrowser::Create(SIM_Industry::GetIndustry("medical"));
  const GUI_JobBrowser* browser = GUI_JobBrowser::PTheWindow;
  ASSERT_NE(browser, nullptr);
  ASSERT_NE(browser->GetJob(), nullptr);
  const int adverts = ExpectPagesShowOnly(
      town, SIM_JobBase::ValidJobs.size(),
      [browser] { return std::pair("the advert of " + browser->GetJob()->GetName(), browser->GetJob()->GetEmployerName()); },
      [] { GUI_JobBrowser::NextType(0); });
  EXPECT_GE(adverts, 1);
  GUI_JobBrowser::Close();

  // The town's gossip about a poor week at the concert hall, told by a friend one line at a time.
  SIM_EventQuality* concerts = nullptr;
  for (SIM_EventQuality* quality : SIM_EventQuality::All)
    if (quality->GetEventType()->GetName() == "concert") concerts = quality;
  ASSERT_NE(concerts, nullptr);
  concerts->SetBand(0.1f, 0.2f);
  for (int told = 0; told < 20; ++told) concerts->GenerateRumours();
  std::string gossip;
  while (!SIM_Rumour::All.empty()) {
    gossip += Opened([] { GUI_NPCMessage::ShowNextRumour(SIM_NPC::All.front()); });
  }
  ExpectShowsOnly(town, "the gossip", gossip);
  GUI_GetWindowManager()->CloseAllDialogs();
}

class LoadedTown : public ::testing::TestWithParam<Town> {};

// The load is the program's first.
TEST_P(LoadedTown, EveryTextNamesItInAFreshProgram) {
  ASSERT_TRUE(LoadTown(GetParam())) << SIM_GetLoadGame()->GetFailureText();
  ExpectEveryTextNames(GetParam());
  savetest::ExpectCleanLog();
}

INSTANTIATE_TEST_SUITE_P(Saves, LoadedTown, ::testing::Values(kMillbrook, kBath),
                         [](const ::testing::TestParamInfo<Town>& each) { return std::string(each.param.fixture); });

// One game after another in one sitting, and back to the first.
TEST(LoadedTowns, EveryTextNamesTheTownOfTheGameLoadedLast) {
  for (const Town& town : {kMillbrook, kBath, kMillbrook}) {
    SCOPED_TRACE(town.name);
    ASSERT_TRUE(LoadTown(town)) << SIM_GetLoadGame()->GetFailureText();
    ExpectEveryTextNames(town);
  }
  savetest::ExpectCleanLog();
}

}  // namespace
