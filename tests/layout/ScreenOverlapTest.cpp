// Every screen of the game, opened headless with the widest names of data/ filled in and looked at
// through the recording renderer: no text may leave its window, run under a button or another
// text of its window, no hint or note may cover a window's title, its buttons or another note, and
// no hint may cover a screen it does not explain (ScreenLayout.h says how each is found). A layout
// the game fixes on purpose is in kAllowed with its reason; an overlap found and not yet mended is
// in kToBeMended, naming its fault, and must still be found: a mend takes it off the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GClock.h"
#include "GUI_Avatar.h"
#include "GUI_AvatarBuilder.h"
#include "GUI_AvatarLayer.h"
#include "GUI_AfterWorkScreen.h"
#include "GUI_Assets.h"
#include "GUI_Attribute.h"
#include "GUI_AttributeGraph.h"
#include "GUI_AttributeWatcher.h"
#include "GUI_BeerPostMortem.h"
#include "GUI_BookReading.h"
#include "GUI_BoredomWatcher.h"
#include "GUI_ButtonText.h"
#include "GUI_CommuteBackScreen.h"
#include "GUI_CommuteInScreen.h"
#include "GUI_CommuteMethodChooser.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_Credits.h"
#include "GUI_DescriptionDebugger.h"
#include "GUI_Crossword.h"
#include "GUI_Dentist.h"
#include "GUI_EndGame.h"
#include "GUI_EventTicket.h"
#include "GUI_HelpWindow.h"
#include "GUI_JobBrowser.h"
#include "GUI_JobInstanceDetails.h"
#include "GUI_JobOffer.h"
#include "GUI_JobSearch.h"
#include "GUI_MatchReport.h"
#include "GUI_MemoryWatcher.h"
#include "GUI_Message.h"
#include "GUI_MobilePhoneInbox.h"
#include "GUI_NPC.h"
#include "GUI_NPCIcon.h"
#include "GUI_NPCIconParts.h"
#include "GUI_NPCMessage.h"
#include "GUI_NoMoneyDialog.h"
#include "GUI_PetDetails.h"
#include "GUI_PetNameDialog.h"
#include "GUI_PhoneMessage.h"
#include "GUI_Postit.h"
#include "GUI_ProjectDetails.h"
#include "GUI_Promotion.h"
#include "GUI_RomanceSummary.h"
#include "GUI_RomanticOffer.h"
#include "GUI_RoyaltyReport.h"
#include "GUI_Rumours.h"
#include "GUI_Skills.h"
#include "GUI_SocialInvitation.h"
#include "GUI_SurfWeb.h"
#include "GUI_TeamInvite.h"
#include "GUI_Tutorial.h"
#include "GUI_Tennis.h"
#include "GUI_TutorialWindow.h"
#include "GUI_VideoGame.h"
#include "GUI_WokeUpScreen.h"
#include "GUI_WorkDayScreen.h"
#include "GUI_YearlyReview.h"
#include "GTimer.h"
#include "Timing.h"
#include "CInput.h"
#include "GTranslation.h"
#include "SIM_Asset.h"
#include "SIM_Attribute.h"
#include "SIM_Book.h"
#include "SIM_Boredom.h"
#include "SIM_CommuteMethod.h"
#include "SIM_Dentist.h"
#include "SIM_FriendGenerator.h"
#include "SIM_Industry.h"
#include "SIM_JobBase.h"
#include "SIM_JobOffer.h"
#include "SIM_Memory.h"
#include "SIM_Skill.h"
#include "SIM_PetBase.h"
#include "SIM_Relationship.h"
#include "SIM_Romance.h"
#include "SIM_SaveGame.h"
#include "SIM_RoyaltyStream.h"
#include "SIM_ScheduledEvents.h"
#include "SIM_SocialInvitation.h"
#include "SIM_TVInstance.h"
#include "V2.h"
#include "GUI_EveningClassDetails.h"
#include "GUI_EveningClassPostMortem.h"
#include "GUI_EveningClasses.h"
#include "GUI_GUI.h"
#include "GUI_HintHelp.h"
#include "GUI_IconButton.h"
#include "GUI_MovieChooser.h"
#include "GUI_RestaurantChooser.h"
#include "GUI_RestaurantInstance.h"
#include "GUI_SchoolPicker.h"
#include "GUI_ShoppingScreen.h"
#include "GUI_SocialActivityChooser.h"
#include "GUI_SoloActivityChooser.h"
#include "GUI_WaiterDialog.h"
#include "HOOK_EveningClassType.h"
#include "SIM_Finances.h"
#include "SIM_Movie.h"
#include "SIM_OutingInstances.h"
#include "SIM_Restaurant.h"
#include "SIM_SIM.h"
#include "SIM_RestaurantInstance.h"
#include "SIM_SocialiseInstance.h"
#include "SIM_SocialiseType.h"
#include "SIM_SoloActivityType.h"
#include "SIM_Vede.h"
#include "GUI_LayerPicker.h"
#include "GUI_MenuNew.h"
#include "GUI_NameEditor.h"
#include "GUI_WindowManager.h"
#include "Game.h"
#include "HeadlessPlayer.h"
#include "LibTextEngine.h"
#include "SIM_GameConfig.h"
#include "SIM_NPC.h"
#include "SIM_Names.h"
#include "ScreenLayout.h"
#include "TestSupport.h"

namespace {

using layout::Finding;

using layout::kLeaves;
using layout::kShowsThrough;
using layout::kUnderButton;
using layout::kUnderNote;

// Not an overlap, but what a row of the avatar builder shows must read as the name of a piece of
// clothing: a number in it reads as a code.
constexpr const char* kNotAName = "reads as a code, not a name";
// Nor is this: a change that comes to nothing written to its decimals ("down by 0.00", "-0.0")
// tells of a change that did not happen; a report leaves such a line out. A level or a price of
// nothing ("$ 0.00", "Progress: 0.00%") is news.
constexpr const char* kNothing = "tells of a change of nothing";

bool TellsOfNothing(const std::string& text) {
  static const std::regex zero("(by |(^|[^0-9.,])[-+])0\\.0+%?($|[^0-9])");
  return std::regex_search(text, zero);
}

struct Known {
  const char* group;    // the test that opens the screen ("" any)
  const char* window;   // the window's class
  const char* text;     // part of the text, or "[label]" of a button under a note ("" any)
  const char* problem;  // "" any
  const char* other;    // part of what it meets ("" any)
  const char* reason;   // why the layout stands, or which fault it is
};

// Layouts the game fixes so that they overlap.
const Known kAllowed[] = {
    {"", "GUI_AttributeWatcher", "", "", "",
     "a developer's window nothing in play opens: a fixed frame and lines 12 pixels apart in a 16-point font, "
     "so a long list runs into itself and out of the frame"},
    {"", "GUI_BoredomWatcher", "", "", "", "the same developer's window, for a person's boredom"},
    {"", "GUI_NPC", "", kUnderButton, "Summary",
     "a person's window sets its title 12 pixels below its top in 24 points and its tab buttons 33 below: a "
     "long name's descender reaches the top of the tab under it with no pixel between"},
    {"", "GUI_NPC", "", kUnderButton, "Interests", "the same title over the second tab"},
    {"", "GUI_MemoryWatcher", "", "", "",
     "the same developer's window, for a friend's memories, 250 pixels wide and titled with the friend's "
     "full name, which a long name runs past up to the close button"},
};

// Overlaps found and not yet mended, each naming its fault. Each is still found by its test: a
// mend that clears one takes it off this list. Every overlap this check has found is mended.
const std::vector<Known> kToBeMended = {};

// The hints each screen brings, which may lie over it: they explain it. Any other hint over a
// screen (a full-screen window or a dialog) covers none of its texts or buttons; over the in-game
// screen's panels any hint may lie.
const std::map<std::string, std::set<std::string>> kScreensHints = {
    {"GUI_CommuteMethodChooser", {"commute_dialog"}},
    {"GUI_EveningClasses", {"classes_dialog", "calendar_entry"}},
    {"GUI_EveningClassDetails", {"classes_dialog", "calendar_entry"}},
    {"GUI_SchoolPicker", {"classes_dialog"}},
    {"GUI_JobInstanceDetails", {"jobinstance_dialog"}},
    {"GUI_JobSearch", {"jobsearch_dialog"}},
    {"GUI_MovieChooser", {"moviechoose_dialog"}},
    {"GUI_PostMortem", {"postmortem_gen", "postmortem_eff"}},
    {"GUI_RestaurantInstance", {"restaurant_menu"}},
    {"GUI_ShoppingScreen", {"shopping"}},
    {"GUI_SocialActivityChooser", {"social_dialog", "icon_backgrounds"}},
    {"GUI_SocialInvitation", {"invite_dialog"}},
    {"GUI_SoloActivityChooser", {"solo_dialog"}},
    // The morning a player wakes up ill, and the page that tells of it.
    {"GUI_WokeUpScreen", {"ill", "ill_stress"}},
    {"GUI_WorkDayScreen", {"workday"}},
};

bool ExplainedBy(const std::string& screen, const std::string& hint) {
  const auto it = kScreensHints.find(screen);
  return it != kScreensHints.end() && it->second.count(hint) > 0;
}

bool Matches(const Known& k, const Finding& f) {
  return f.window == k.window && (!k.problem[0] || f.problem == k.problem) &&
         f.text.find(k.text) != std::string::npos && f.other.find(k.other) != std::string::npos;
}

std::string CurrentTest() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// The widest of the strings in the text engine's "anime16" (any of the game's fonts ranks them
// nearly alike).
std::string Widest(const std::vector<std::string>& texts) {
  LibTextEngine* engine = GetTextEngine();
  engine->SetCurrentFont("anime16.dds", 16.0f);
  std::string widest;
  for (const std::string& t : texts)
    if (engine->GetStringLength(t) > engine->GetStringLength(widest)) widest = t;
  return widest;
}

std::vector<std::string> NamesOf(const std::list<SIM_Name*>& pool) {
  std::vector<std::string> names;
  for (const SIM_Name* n : pool) names.push_back(n->Get());
  return names;
}

// The texts of a section of data/strings.ini (the titles a project draws from).
std::vector<std::string> Section(const std::string& name) {
  std::vector<std::string> texts;
  std::istringstream in(testsupport::ReadFile(testsupport::RepoPath("data/strings.ini")));
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') inside = line == "[" + name + "]";
    else if (inside && line.find('=') != std::string::npos) texts.push_back(line.substr(line.find('=') + 1));
  }
  return texts;
}

// A text of the game with a pet's name put in, as the game puts it in (the town's goes in where
// the text is drawn).
std::string Personal(const char* key) {
  std::string text = GTranslation::GetString(key);
  GTranslation::ReplaceToken(text, "<PETNAME>", Widest(NamesOf(SIM_Names::FemaleForenames)));
  return text;
}

// Keeps the `keep` widest names of the pool.
void KeepWidest(std::list<SIM_Name*>& pool, size_t keep) {
  LibTextEngine* engine = GetTextEngine();
  engine->SetCurrentFont("anime16.dds", 16.0f);
  std::vector<SIM_Name*> names(pool.begin(), pool.end());
  std::stable_sort(names.begin(), names.end(), [engine](const SIM_Name* a, const SIM_Name* b) {
    return engine->GetStringLength(a->Get()) > engine->GetStringLength(b->Get());
  });
  pool.clear();
  for (size_t i = 0; i < names.size(); ++i) {
    if (i < keep) pool.push_back(names[i]);
    else delete names[i];
  }
}

class Overlaps : public ::testing::Test {
 protected:
  // A new game whose people and town carry the widest names of data/.
  void SetUp() override {
    HeadlessPlayer::StartNewGame(5);
    GetGame()->SetTownName(Widest(NamesOf(SIM_Names::TownNames)).c_str());
    for (auto* pool : {&SIM_Names::MaleForenames, &SIM_Names::FemaleForenames, &SIM_Names::Surnames})
      KeepWidest(*pool, 3);
    for (SIM_NPC* npc : SIM_NPC::All) npc->ChooseName();
    SIM_GetGameConfig()->SetAvatarForeName(Widest(NamesOf(SIM_Names::MaleForenames)));
    SIM_GetGameConfig()->SetAvatarLastName(Widest(NamesOf(SIM_Names::Surnames)));
  }

  void TearDown() override {
    const std::string group = CurrentTest();
    std::set<const Known*> seen;
    for (const auto& [f, screen] : m_found) {
      const Known* known = nullptr;
      for (const Known& k : kAllowed)
        if (Matches(k, f)) known = &k;
      for (const Known& k : kToBeMended)
        if (group == k.group && Matches(k, f)) known = &k;
      if (known) seen.insert(known);
      else ADD_FAILURE() << screen << ": " << f.Describe();
    }
    for (const Known& k : kToBeMended) {
      if (group == k.group && !seen.count(&k))
        ADD_FAILURE() << "no longer found: " << k.window << " \"" << k.text << "\" " << k.problem << " \"" << k.other
                      << "\" (" << k.reason << "): take it off the list of overlaps to be mended";
    }
  }

  // Opens a screen, looks at it and closes it again.
  void LookAt(const std::string& screen, const std::function<void()>& open) {
    open();
    ExpectOpen(screen);
    Look(screen);
    CloseScreens();
  }

  // Some window of the game's own (not a panel of the in-game screen) is open: the screen to be
  // looked at opened.
  static void ExpectOpen(const std::string& screen) {
    GUI_WindowManager* manager = GUI_GetWindowManager();
    const auto opened = [](GUI_WindowBase* w) { return w->GetCloseOnRestart(); };
    EXPECT_TRUE(std::any_of(manager->GetWindows().begin(), manager->GetWindows().end(), opened) ||
                manager->HasFullscreen())
        << screen << " did not open";
  }

  // The screen as it stands now, looked at.
  void Look(const std::string& screen, const std::vector<GUIButtonList*>& held = {}) {
    const layout::Screen shot = layout::Shoot(held);
    Keep(layout::Check(shot, ExplainedBy), screen);
    for (const layout::Window& w : shot)
      for (const layout::Text& t : w.texts)
        if (TellsOfNothing(t.text)) Keep({{w.name, t.text, kNothing, "", t.ink.Describe()}}, screen);
  }

  // The screen looked at now and then a few times a quarter of a second apart, on a clock of the
  // test's own, for what moves under its texts.
  void LookWhileItMoves(const std::string& screen) {
    ExpectOpen(screen);
    Look(screen);
    const GClock::Source previous = GClock::Get();
    g_clock = previous ? previous() : timeGetTime();
    GClock::Set(&TestClock);
    layout::Screen before = layout::Shoot({});
    for (int i = 0; i < 6; ++i) {
      g_clock += 250;
      layout::Screen after = layout::Shoot({});
      Keep(layout::CheckMotion(before, after), screen);
      before = std::move(after);
    }
    GClock::Set(previous);
  }

  // Each overlap once, with the first screen that showed it.
  void Keep(const std::vector<Finding>& found, const std::string& screen) {
    for (const Finding& f : found) {
      const std::string key = f.window + "|" + f.text + "|" + f.problem + "|" + f.other;
      if (m_keys.insert(key).second) m_found.push_back({f, screen});
    }
  }

  static uint32_t TestClock() { return g_clock; }
  static inline uint32_t g_clock = 0;

  // Every window the screens left open goes, as a player closes them before the next.
  static void CloseScreens() { GUI_GetWindowManager()->CloseOnRestart(); }
  static void CloseHints() {
    while (!GUI_HintHelp::AllWindows.empty()) delete GUI_HintHelp::AllWindows.front();
  }
  // The evening of the first day, with money for anything.
  static void ToEvening() {
    HeadlessPlayer::PlayToEndOfDay(true);
    CloseScreens();
    SIM_GetFinances()->SetCash(100000.0f);
  }
  // Nine friends of the player, alike in strength: they stand in the player's order.
  static std::vector<SIM_NPC*> NineFriends() {
    SIM_Vede* vede = SIM_GetVede();
    for (int met = 0; met < 9 && vede->CountFriendships() < 9; ++met) SIM_GetFriendGenerator()->MeetNewFriend();
    CloseScreens();
    std::vector<SIM_NPC*> friends;
    for (SIM_Relationship* link : vede->GetRelationships()) {
      if (!link->IsFriendship()) continue;
      link->SetStrength(0.5f);
      friends.push_back(dynamic_cast<SIM_NPC*>(link->GetOther(vede)));
    }
    GUI_NPCIcon::PositionAll();
    return friends;
  }
  // The player's friends, widest names first (every NPC is one after SetUp's renaming).
  static std::vector<SIM_NPC*> Friends(size_t count) {
    std::vector<SIM_NPC*> friends;
    for (SIM_NPC* npc : SIM_NPC::All)
      if (npc->IsIntroduced() && !npc->IsHidden() && friends.size() < count) friends.push_back(npc);
    return friends;
  }

  std::vector<std::pair<Finding, std::string>> m_found;
  std::set<std::string> m_keys;
};

}  // namespace

// The menus, the new-game screen with every layer of the avatar builder in its row, the intro.
TEST_F(Overlaps, FrontEnd) {
  Game* game = GetGame();
  // Games saved under the names a player gives them: who and where, and when.
  const std::string who = SIM_GetGameConfig()->GetAvatarForeName() + " " + SIM_GetGameConfig()->GetAvatarLastName();
  for (const std::string& name : {who + " in " + game->GetTownName(), who + ", the morning after the party", who})
    ASSERT_TRUE(SIM_GetSaveGame()->SaveGame(name.c_str())) << name;
  for (int mode : {Game::GAMEMODE_MAINMENU, Game::GAMEMODE_OPTIONS, Game::GAMEMODE_CURRENCY, Game::GAMEMODE_SAVE,
                   Game::GAMEMODE_LOAD, Game::GAMEMODE_INTRO}) {
    game->SetGameMode(mode);
    Look("game mode " + std::to_string(mode));
  }
  game->SetGameMode(Game::GAMEMODE_CREDITS);
  {
    std::vector<GUIButtonList*> held;
    if (auto* credits = dynamic_cast<GUI_Credits*>(game->GetCurrentMode()))
      for (GUI_CreditWindow* w : credits->GetCreditWindows()) held.push_back(w);
    Look("credits", held);
  }

  game->SetGameMode(Game::GAMEMODE_NEWGAME);
  GUI_MenuNew* screen = GUI_MenuNew::Get();
  GUI_AvatarBuilder* builder = screen->GetBuilder();
  screen->GetForenameEditor()->SetName(SIM_GetGameConfig()->GetAvatarForeName().c_str());
  screen->GetSurnameEditor()->SetName(SIM_GetGameConfig()->GetAvatarLastName().c_str());
  screen->GetTownEditor()->SetName(game->GetTownName().c_str());
  const std::vector<GUIButtonList*> held = {screen->GetForenameEditor(), screen->GetSurnameEditor(),
                                            screen->GetTownEditor(), builder};
  Look("new game", held);
  // Every layer of each gender in its row: one skin of each gender, then every row's options.
  GUI_AvatarBuilder::SetLayer(AVATAR_SKIN);
  const std::list<GUI_AvatarLayer*> skins = builder->GetOptions();
  std::set<int> genders;
  for (GUI_AvatarLayer* skin : skins) {
    if (!genders.insert((int)skin->GetGender()).second) continue;
    GUI_AvatarBuilder::SetLayer(AVATAR_SKIN);
    while (GUI_GetAvatar()->GetLayer(AVATAR_SKIN) != skin) builder->NextOption();
    for (GUI_LayerPicker* row : builder->GetRows()) {
      GUI_AvatarBuilder::SetLayer(row->GetSlot());
      for (size_t i = 0; i < builder->GetOptions().size(); ++i) {
        builder->NextOption();
        Look("avatar builder", held);
        const GUI_AvatarLayer* shown = GUI_GetAvatar()->GetLayer(row->GetSlot());
        if (shown && shown->GetGUIName().find_first_of("0123456789") != std::string::npos)
          Keep({{"GUI_LayerPicker", shown->GetGUIName(), kNotAName, "", shown->GetPath()}}, "avatar builder");
      }
    }
  }
}

// The evening's choosers and what they lead to: every activity of the solo chooser, every
// evening of the social one with friends dropped on it, the schools and every course of each,
// every film, restaurant and dish, the shop's departments, the bar brawl and each social evening's
// report.
TEST_F(Overlaps, Evenings) {
  ToEvening();
  GUI_SoloActivityChooser::Create();
  ExpectOpen("solo chooser");
  if (GUI_SoloActivityChooser* solo = GUI_SoloActivityChooser::PTheWindow) {
    for (size_t i = 0; i < solo->GetList().size(); ++i) {
      Look("solo chooser: " + (solo->GetType() ? solo->GetType()->GetName() : std::string("none")));
      GUI_SoloActivityChooser::NextActivity(0);
    }
  }
  CloseScreens();

  GUI_SocialActivityChooser::Create();
  ExpectOpen("social chooser");
  if (GUI_SocialActivityChooser* social = GUI_SocialActivityChooser::PTheWindow) {
    for (SIM_NPC* npc : Friends(4)) GUI_SocialActivityChooser::ForceDropIcon(npc);
    for (size_t i = 0; i < social->GetOffered().size() && GUI_SocialActivityChooser::PTheWindow; ++i) {
      Look("social chooser: " + social->GetType()->GetName());
      GUI_SocialActivityChooser::NextPlace(social);
    }
  }
  CloseScreens();

  LookAt("school picker", [&] { GUI_SchoolPicker::Create(); });
  for (HOOK_EveningClassType::ClassList* school :
       {&HOOK_EveningClassType::DramaClasses, &HOOK_EveningClassType::MedicalClasses,
        &HOOK_EveningClassType::LawClasses, &HOOK_EveningClassType::TechnicalClasses,
        &HOOK_EveningClassType::AdultClasses}) {
    CloseScreens();
    GUI_EveningClasses::Create();
    ExpectOpen("class list");
    GUI_EveningClasses* list = GUI_EveningClasses::PTheWindow;
    if (!list) continue;
    list->SelectSchool(school);
    for (int page = 0; page < 8; ++page) {
      Look("class list");
      for (HOOK_EveningClassType* cls : std::vector<HOOK_EveningClassType*>(list->GetDisplayList().begin(),
                                                                           list->GetDisplayList().end())) {
        list->ShowDetails(cls);
        Look("class details: " + cls->GetName());
      }
      if (!list->GetNextButton()->IsEnabled()) break;
      GUI_EveningClasses::NextPage(0);
    }
    CloseScreens();
  }
  for (HOOK_EveningClassType* cls : HOOK_EveningClassType::AllClasses) {
    LookAt("class report: " + cls->GetName(), [&] { GUI_EveningClassPostMortem::Create(cls, 0.5f); });
  }

  // The films three at a time, as the programme shows them.
  std::vector<SIM_Movie*> films(SIM_Movie::Movies.begin(), SIM_Movie::Movies.end());
  for (size_t first = 0; first < films.size(); first += SIM_Movie::kShowing) {
    for (size_t k = 0; k < (size_t)SIM_Movie::kShowing; ++k)
      SIM_Movie::CurrentlyShowing[k] = films[std::min(first + k, films.size() - 1)];
    auto* evening = new SIM_MovieInstance;  // owned by the evenings' list
    evening->SetType(SIM_SocialiseType::GetTypeByName("cinema"));
    evening->SetHost(SIM_GetVede());
    evening->ProcessChunk();
    ExpectOpen("film chooser");
    for (int k = 0; k < SIM_Movie::kShowing && GUI_MovieChooser::PTheWindow; ++k) {
      Look("film chooser: " + GUI_MovieChooser::PTheWindow->GetShownMovie()->GetGUIName());
      GUI_MovieChooser::NextMovie(0);
    }
    CloseScreens();
  }

  // Each restaurant in the chooser, its waiter and its menu.
  for (const char* name : {"chineserestaurant", "pizzeria"}) {
    auto* outing = dynamic_cast<SIM_RestaurantInstance*>(SIM_SocialiseInstance::Create(
        std::list<SIM_Person*>(), SIM_SocialiseType::GetTypeByName(name), SIM_GetVede()));
    ExpectOpen("restaurant chooser");
    if (!outing) continue;
    for (size_t i = 0; i < SIM_Restaurant::All.size() && GUI_RestaurantChooser::PTheWindow; ++i) {
      Look(std::string("restaurant chooser: ") + GUI_RestaurantChooser::PTheWindow->GetCurrent()->GetGUIName());
      GUI_RestaurantChooser::NextRestaurant(0);
    }
    for (SIM_Restaurant* restaurant : SIM_Restaurant::All) {
      GUI_WaiterDialog::Create(outing, restaurant);
      ExpectOpen("waiter");
      Look("waiter: " + restaurant->GetGUIName());
      delete GUI_WaiterDialog::PTheWindow;
      outing->AcceptTable(restaurant);
      ExpectOpen("menu");
      Look("menu: " + restaurant->GetGUIName());
      GUI_RestaurantInstance::Close();
    }
    CloseScreens();
  }

  GUI_ShoppingScreen::Create();
  ExpectOpen("shop");
  if (GUI_ShoppingScreen* shop = GUI_ShoppingScreen::PTheWindow) {
    for (SHOPPINGTAB tab : {SHOPPINGTAB_GENERAL, SHOPPINGTAB_PETS, SHOPPINGTAB_BOOKS, SHOPPINGTAB_MUSIC}) {
      shop->SetCurrentTab(tab);
      for (int page = 0; page < 12; ++page) {
        Look("shop, department " + std::to_string((int)tab));
        const int before = shop->GetPage();
        GUI_ShoppingScreen::ScrollRight(0);
        if (shop->GetPage() == before) break;
      }
    }
  }
  CloseScreens();

  // The bar brawl's report, which only a night at the pub can end in.
  LookAt("bar brawl", [] {
    auto* pub = new SIM_BeerInstance;  // owned by the evenings' list
    pub->SetType(SIM_SocialiseType::GetTypeByName("pub"));
    GUI_BeerPostMortem::Create(pub);
  });

  // Every kind of evening out with four friends, to its report (or its own screen first).
  for (SIM_SocialiseType* type : SIM_SocialiseType::All) {
    ToEvening();
    std::list<SIM_Person*> guests;
    for (SIM_NPC* npc : Friends(4)) guests.push_back(npc);
    LookAt("evening out: " + type->GetName(), [&] { SIM_SocialiseInstance::Create(guests, type, SIM_GetVede()); });
  }
}

// The activities of an evening at home and what the player owns: both crosswords, the video game,
// the web and the remote, every possession's details (books, magazines, gifts, pets, the rest),
// reading, a pet's naming, the projects and the royalty report.
TEST_F(Overlaps, Activities) {
  ToEvening();
  for (GUI_Crossword::DIFFICULTY d : {GUI_Crossword::DIFFICULTY_EASY, GUI_Crossword::DIFFICULTY_CRYPTIC}) {
    GUI_Crossword::Create(d);
    LookWhileItMoves("crossword");
    CloseScreens();
  }
  GUI_VideoGame::Create();
  LookWhileItMoves("video game");
  // The game over without a plane shot down: its result.
  if (GUI_VideoGame* played = GUI_VideoGame::PTheWindow) {
    played->EndGame();
    Look("a video game that scored nothing");
  }
  CloseScreens();
  // The first activity of a weekend evening, started from the chooser as a player starts it.
  for (const char* game : {"crossword", "videogame"}) {
    ToEvening();
    SIM_GetSim()->SetSlots(2, 0);
    GUI_SoloActivityChooser::ScrollToActivity(game);
    CloseHints();  // read and closed before the start button can be pressed
    LookAt(std::string("a weekend evening's ") + game, [&] { GUI_SoloActivityChooser::StartActivity(0); });
  }
  GUI_SurfWeb::Create();
  LookWhileItMoves("web");
  CloseScreens();
  SIM_TVInstance::Create(SIM_SoloActivityType::GetByName("watchtv"));
  LookWhileItMoves("remote");
  CloseScreens();

  for (SIM_PetBase* pet : SIM_PetBase::All) pet->SetPetName(Widest(NamesOf(SIM_Names::FemaleForenames)));
  for (SIM_Asset* asset : std::vector<SIM_Asset*>(SIM_Asset::All.begin(), SIM_Asset::All.end())) {
    asset->SetOwned(true);
    asset->Clicked();
    ExpectOpen("details: " + asset->GetName());
    Look("details: " + asset->GetName());
    if (GUI_PetDetails::PTheWindow) {
      GUI_PetNameDialog::Create(GUI_PetDetails::PTheWindow);
      Look("pet name: " + asset->GetName());
    }
    CloseScreens();
  }
  for (SIM_Book* book : SIM_Book::All) {
    for (bool readable : {true, false}) {
      LookAt("reading: " + book->GetName(), [&] { GUI_BookReading::Create(book, 40, 0.5f, readable); });
    }
  }
  LookAt("theory", [&] { GUI_ScienceTheoryDetails::Create(); });
  LookAt("story", [&] { GUI_JournalistStoryDetails::Create(); });
  SIM_RoyaltyStream::Create(Widest(Section("screenplays")), 123456.0f, SIM_RoyaltyStream::TYPE_SCREENPLAY);
  SIM_RoyaltyStream::Create(Widest(Section("songtitles")), 123456.0f, SIM_RoyaltyStream::TYPE_SONG);
  LookAt("royalties", [&] { GUI_RoyaltyReport::Create(); });
}

// The first of a weekend's two evenings spent on an activity with a screen of its own, started
// from the chooser: the hints that come are looked at over the screen as they open, then read and
// closed; the weekend's, which that evening brings, covers nothing of the screen.
TEST_F(Overlaps, AWeekendsFirstEvening) {
  for (const char* activity : {"shopping", "surfweb", "watchtv"}) {
    ToEvening();
    SIM_GetSim()->SetSlots(2, 0);
    for (GUI_HintHelp::HintData* hint : GUI_HintHelp::All)
      if (hint->key == "weekend") hint->seen = false;
    GUI_SoloActivityChooser::ScrollToActivity(activity);
    ASSERT_NE(GUI_SoloActivityChooser::PTheWindow, nullptr);
    ASSERT_NE(GUI_SoloActivityChooser::PTheWindow->GetType(), nullptr);
    ASSERT_EQ(GUI_SoloActivityChooser::PTheWindow->GetType()->GetName(), activity);
    CloseHints();
    GUI_SoloActivityChooser::StartActivity(0);
    ExpectOpen(activity);
    // Each hint as it comes, looked at over the screen, then read and closed.
    for (int frame = 0; frame < 4; ++frame) {
      GUI_HintHelp::ShowPending();
      Look(std::string("a weekend's first evening: ") + activity);
      CloseHints();
    }
    CloseScreens();
  }
}

// The town's side: the phone and its inbox with a message of every kind, a friend's details, an
// invitation, a romantic offer and the romance, the rumours, the team's invitation, a friend who
// cannot pay, the career window, the job search in every industry with every advert, an offer, a
// rejection and a friend's tip, a promotion, the special events.
TEST_F(Overlaps, Town) {
  ToEvening();
  const std::vector<SIM_NPC*> friends = Friends(4);
  ASSERT_FALSE(friends.empty());
  SIM_NPC* pal = friends[0];

  SIM_JobBase* job = SIM_JobBase::AllJobs.back();
  for (const char* key : {"CHARITYRUN_PHONEMESSAGE", "PROMOTION_FRIEND_MESSAGE", "NPC_TOOMANYSNUBS"})
    GUI_PhoneMessage::CreateNPCMessage(pal, Personal(key));
  GUI_PhoneMessage::CreateRumour(pal);
  GUI_PhoneMessage::CreateJobUnlock(pal, job);
  GUI_PhoneMessage::CreateJobOffer(new SIM_JobOffer(job, true, SIM_JobOffer::REASON_OTHER));
  GUI_PhoneMessage::CreateSocialInvite(
      SIM_SocialInvitation::Create(pal, SIM_SocialiseType::GetTypeByName("dinnerparty"),
                                   SIM_SocialInvitation::IMPORTANCE_NORMAL));
  GUI_PhoneMessage::CreateRoyaltyReport();
  SIM_GetDentist()->TriggerMessage();
  GUI_MobilePhoneInbox::Create();
  ExpectOpen("phone inbox");
  Look("phone inbox");
  const std::vector<GUI_PhoneMessage*> messages(GUI_PhoneMessage::All.begin(), GUI_PhoneMessage::All.end());
  for (GUI_PhoneMessage* message : messages) LookAt("phone message", [&] { message->Open(); });

  for (SIM_NPC* npc : friends) LookAt("friend: " + npc->GetFullName(), [&] { GUI_NPC::Create(npc); });
  LookAt("invitation", [&] {
    GUI_SocialInvitation::Create(SIM_SocialInvitation::Create(pal, SIM_SocialiseType::GetTypeByName("houseparty"),
                                                              SIM_SocialInvitation::IMPORTANCE_IMPORTANT));
  });
  LookAt("no money", [&] { GUI_NoMoneyDialog::Create(SIM_SocialiseType::GetTypeByName("chineserestaurant"), pal); });
  LookAt("romantic offer", [&] { GUI_RomanticOffer::Create(pal); });
  SIM_GetRomance()->SetRomanticPartner(pal);
  LookAt("romance", [&] { GUI_RomanceSummary::Create(); });
  for (SIM_NPC* npc : friends) GUI_NPCMessage::ShowNextRumour(npc);
  ExpectOpen("rumour");
  Look("rumour");
  CloseScreens();
  LookAt("rumour list", [&] { GUI_Rumours::Create(); });
  LookAt("team invitation", [&] { GUI_TeamInvite::Create(); });
  for (float result : {0.0f, 0.5f, 1.0f}) {
    LookAt("match report", [&] { GUI_MatchReport::Create(result); });
  }

  GUI_JobInstanceDetails::Create(0);
  ExpectOpen("career");
  Look("career");
  GUI_JobInstanceDetails::JobSearch(0);
  ExpectOpen("job search");
  Look("job search");
  for (SIM_Industry* industry : SIM_Industry::All) {
    GUI_JobSearch::SetIndustry(industry);
    GUI_JobBrowser* browser = GUI_JobBrowser::PTheWindow;
    if (!browser) continue;
    for (size_t i = 0; i < SIM_JobBase::ValidJobs.size(); ++i) {
      Look("job advert: " + industry->GetName());
      GUI_JobBrowser::NextType(0);
    }
    GUI_JobBrowser::GoBack(0);
  }
  CloseScreens();
  // An employer's answers and a friend's tip, opened from their messages as the phone opens them.
  for (bool offered : {true, false}) {
    LookAt(offered ? "job offered" : "job refused", [&] {
      GUI_PhoneMessage::CreateJobOffer(new SIM_JobOffer(job, offered, SIM_JobOffer::REASON_TIREDNESS))->Open();
    });
  }
  LookAt("friend's tip", [&] { GUI_PhoneMessage::CreateJobUnlock(pal, job)->Open(); });
  LookAt("promotion", [&] { GUI_Promotion::Create(); });
  for (SIM_SpecialEvent* event : SIM_SpecialEvent::All) {
    LookAt("special event: " + event->GetName(), [&] { GUI_SpecialEvent::Create(event); });
    LookAt("special event report: " + event->GetName(), [&] { GUI_SpecialEventPostMortem::Create(event); });
  }
}

// The day's pages of a player in the job with the widest title, the way to work, the skills
// panel, the yearly review and the end of the game, the dentist and the tennis court.
TEST_F(Overlaps, DayPages) {
  std::vector<std::string> titles;
  for (SIM_JobBase* job : SIM_JobBase::AllJobs) titles.push_back(job->GetDesc(SIM_MALE));
  const std::string widest = Widest(titles);
  for (SIM_JobBase* job : SIM_JobBase::AllJobs)
    if (job->GetDesc(SIM_MALE) == widest) SIM_GetVede()->SetJob(job);
  CloseScreens();
  LookAt("morning", [&] { GUI_WokeUpScreen::Create(); });
  LookAt("commute in", [&] { GUI_CommuteInScreen::Create(); });
  LookAt("work day", [&] { GUI_WorkDayScreen::Create(); });
  LookAt("commute back", [&] { GUI_CommuteBackScreen::Create(); });
  LookAt("after work", [&] { GUI_AfterWorkScreen::Create(); });
  GUI_CommuteMethodChooser::Create();
  ExpectOpen("commute chooser");
  for (size_t i = 0; i < SIM_CommuteMethod::All.size() && GUI_CommuteMethodChooser::PTheWindow; ++i) {
    Look("commute chooser");
    GUI_CommuteMethodChooser::NextType(0);
  }
  CloseScreens();
  GUI_Skills::ToggleExpand(0);
  Look("skills, open");
  GUI_Skills::ToggleExpand(0);
  GUI_YearlyReview::Create();
  LookWhileItMoves("yearly review");
  CloseScreens();
  GUI_EndGame::Create();
  LookWhileItMoves("end of the game");
  CloseScreens();
  LookAt("dentist", [&] { GUI_Dentist::Create(); });
  GUI_Tennis::Create();
  LookWhileItMoves("tennis");
  GUI_Tennis::Close();
  CloseScreens();
}

// The panels of the in-game screen and the small windows over them: the attribute graph and every
// attribute's details, the game's messages, the quit question, every help text, the watchers a
// developer opens, and the notes stuck on the scene with every window they can meet.
TEST_F(Overlaps, Panels) {
  ToEvening();
  LookAt("attribute graph", [&] { GUI_AttributeGraph::Create(0); });
  for (SIM_Attribute* attribute : SIM_Attribute::All) {
    LookAt("attribute: " + attribute->GetName(), [&] { GUI_Attribute::Create(attribute); });
  }
  // The game's messages, each with its own title.
  const std::pair<const char*, const char*> messages[] = {
      {"BECOME_ALCOHOLIC_MESSAGE", "BECOME_ALCOHOLIC_TITLE"}, {"RECOVER_ALCOHOLIC_MESSAGE", "RECOVER_ALCOHOLIC_TITLE"},
      {"AUTOSAVE_FAILED_TEXT", "AUTOSAVE_FAILED_TITLE"},     {"BOWLING_LEAVE_TEXT", "BOWLING_LEAVE_TITLE"},
      {"CHARITYRUN_PHONEMESSAGE", "CHARITYRUN_TITLE"},       {"BECOME_ALCOHOLIC_MESSAGE", "UNLOCKED_ACTIVITY_TITLE"}};
  for (const auto& [text, title] : messages) {
    LookAt(std::string("message: ") + title, [&] { GUI_Message::Create(Personal(text), Personal(title)); });
  }
  LookAt("picture message", [&] {
    GUI_TextureMessage::Create("asset_cat.dds", Personal("CAT_ATEFISH_TEXT"), Personal("CAT_ATEFISH_TITLE"));
  });
  LookAt("quit question", [&] {
    GUI_ConfirmDialog::Create(GTranslation::GetString("CONFIRM_ATTEMPT_QUIT_TEXT"),
                              GTranslation::GetString("CONFIRM_ATTEMPT_QUIT_TITLE"), [](int) {});
  });
  for (const char* key : {"HELP_EVENINGCLASSES", "HELP_INVESTIGATESTORY", "HELP_JOBOFFERED", "HELP_JOBREJECTED",
                          "HELP_JOBSEARCH", "HELP_SCIENCETHEORY", "HELP_SOCIALACTIVITY", "HELP_SOLOACTIVITY",
                          "NEXTDAY_DISABLED"}) {
    LookAt(std::string("help: ") + key, [&] { GUI_HelpWindow::Create(key, V2(500.0f, 300.0f)); });
  }
  // The developer's watchers, each with a full list.
  SIM_Attribute* watched = SIM_Attribute::All.front();
  SIM_NPC* remembering = Friends(1).front();
  for (SIM_SocialiseType* type : SIM_SocialiseType::All) {
    watched->AddEffect(0.1f, 0.01f, type->GetName());
    SIM_GetVede()->GetBoredom()->AddEffect(type->GetName(), 0.1f);
    remembering->GetMemory()->AddEventMemory(type, 0.5f);
  }
  LookAt("attribute watcher", [&] { GUI_AttributeWatcher::Create(watched); });
  LookAt("boredom watcher", [&] { GUI_BoredomWatcher::Create(SIM_GetVede()->GetBoredom()); });
  LookAt("memory watcher", [&] { GUI_MemoryWatcher::Create(remembering->GetMemory(), remembering); });
  LookAt("description debugger", [&] { GUI_DescriptionDebugger::Create(); });

  // Every place taken by a note, then each window of the left-hand side and each chooser under
  // them.
  GUI_Postit::Close();
  GUI_Postit::Create(GTranslation::GetString("REMINDER_EVENING_CLASS"), GUI_Postit::TYPE_EVENINGCLASS);
  GUI_Postit::Create(GTranslation::GetString("DENTIST_REMINDER"), GUI_Postit::TYPE_SCHEDULEDEVENT);
  GUI_Postit::Create(GTranslation::GetString("DENTIST_REMINDER"), GUI_Postit::TYPE_SCHEDULEDEVENT);
  GUI_Postit::Create(GTranslation::GetString("REMINDER_EVENING_CLASS"), GUI_Postit::TYPE_EVENINGCLASS);
  Look("notes");
  const std::pair<const char*, void (*)()> under[] = {
      {"solo chooser", [] { GUI_SoloActivityChooser::Create(); }},
      {"social chooser", [] { GUI_SocialActivityChooser::Create(); }},
      {"school picker", [] { GUI_SchoolPicker::Create(); }},
      {"class list", [] { GUI_EveningClasses::Create(); }},
      {"career", [] { GUI_JobInstanceDetails::Create(0); }},
      {"job search", [] { GUI_JobSearch::Create(); }},
      {"commute chooser", [] { GUI_CommuteMethodChooser::Create(); }},
      {"phone inbox", [] { GUI_MobilePhoneInbox::Create(); }},
  };
  for (const auto& [name, open] : under) {
    open();
    CloseHints();
    ExpectOpen(name);
    Look(std::string("notes over the ") + name);
    GUI_GetGUI()->CloseLeftHandWindows();
    GUI_EveningClasses::Close();
  }
}

// The contact icons on the in-game screen: the most friends a player keeps (promotions stop at
// nine), the partner's heart on the last face and a sulking friend's marker, and a friend who knows
// every other person of the town.
TEST_F(Overlaps, FriendsAndAcquaintances) {
  ToEvening();
  const std::vector<SIM_NPC*> friends = NineFriends();
  ASSERT_EQ(friends.size(), 9u);
  SIM_GetRomance()->SetRomanticPartner(friends.back());
  friends.front()->SetSnubDelay(3);
  EXPECT_EQ(friends.back()->GetIcon()->GetPositionIndex(), 8) << "the partner's face is the column's last";
  Look("nine friends");

  SIM_NPC* pal = friends.front();
  for (SIM_NPC* npc : SIM_NPC::All)
    if (npc != pal && !npc->IsHidden() && !npc->DirectFriendOfVede() && !pal->GetRelationship(npc))
      SIM_Relationship::Create(pal, npc);
  GUI_NPCIcon::UnhighlightAll();
  pal->GetIcon()->Highlight();
  Look("a friend's acquaintances: the whole town");
}

// A long game's evening: nine friends with the partner's face on top, its heart under the mouse,
// and possessions along the top in one row, in two and in four; then the skills panel at its
// tallest, then expanded to its widest, with a friend of six acquaintances open beside it.
TEST_F(Overlaps, FacesBesideThePanels) {
  ToEvening();
  const std::vector<SIM_NPC*> friends = NineFriends();
  ASSERT_EQ(friends.size(), 9u);
  SIM_GetRomance()->SetRomanticPartner(friends.front());
  const GUI_LoveIcon* heart = friends.front()->GetIcon()->GetLoveIcon();
  const auto pointAtHeart = [heart] {
    GUI_NPCIcon::DrawAll();  // a frame: the faces stand where the evening's panels leave them room
    GetInput()->mouseX = heart->GetCenterX();
    GetInput()->mouseY = heart->GetCenterY();
  };
  size_t owned = 0;
  for (size_t possessions : {(size_t)3, (size_t)18, SIM_Asset::All.size()}) {
    for (SIM_Asset* asset : SIM_Asset::All)
      if (owned < possessions && !asset->IsOwned()) {
        asset->LoadAsOwned();
        ++owned;
      }
    GUI_GetAssets()->Refresh();
    pointAtHeart();
    Look("nine friends under " + std::to_string(owned) + " possessions");
  }

  // Seven skills to a column: the panel at its tallest and two columns wide, then every skill.
  SIM_NPC* pal = friends[1];
  const auto acquaintances = [pal] {
    int known = 0;
    for (SIM_Relationship* link : pal->GetRelationships())
      if (link->GetOther(pal) != SIM_GetVede() && !link->GetOther(pal)->DirectFriendOfVede()) ++known;
    return known;
  };
  for (SIM_NPC* npc : SIM_NPC::All) {
    if (acquaintances() < 6 && npc != pal && !npc->IsHidden() && !npc->DirectFriendOfVede() &&
        !pal->GetRelationship(npc))
      SIM_Relationship::Create(pal, npc);
  }
  ASSERT_EQ(acquaintances(), 6);
  GUI_NPCIcon::UnhighlightAll();
  pal->GetIcon()->Highlight();
  const auto learn = [](size_t skills) {
    for (SIM_SkillConfig* skill : SIM_SkillConfig::All)
      if ((size_t)SIM_GetVede()->CountSkills() < skills) SIM_GetVede()->ApplyEffect(skill->GetName(), 0.5f, 0.0f, "");
  };
  learn(14);
  pointAtHeart();
  Look("six acquaintances beside fourteen skills");
  learn(SIM_SkillConfig::All.size());
  GUI_Skills::ToggleExpand(0);
  ASSERT_TRUE(GUI_Skills::PTheWindow->IsExpanded());
  pointAtHeart();
  Look("six acquaintances beside every skill");
}

// The tutorial the game ships, step by step as a player follows it: Next where there is one,
// otherwise the button the step points at.
TEST_F(Overlaps, Tutorial) {
  GUI_Tutorial::Initialise();
  const size_t steps = GUI_Tutorial::GetSteps().size();
  for (size_t visited = 0; GUI_Tutorial::IsRunning() && visited <= steps; ++visited) {
    GUI_TutorialWindow* window = GUI_TutorialWindow::PTheWindow;
    ASSERT_NE(window, nullptr);
    Look("tutorial step " + std::to_string(GUI_Tutorial::GetCurrentStep()));
    GUI_BaseElement* target = window->HasNextButton() ? window->GetNextButton() : GUI_Tutorial::GetClickables().front();
    GetInput()->mouseX = target->GetCenterX();
    GetInput()->mouseY = target->GetCenterY();
    GUI_TutorialWindow::CheckClickAll();
    GUI_GetWindowManager()->CheckClick();
  }
  EXPECT_FALSE(GUI_Tutorial::IsRunning());
}

// Days played as a player plays them, looked at between every two presses and wherever an evening
// opens a screen: the day's pages, the choosers, the activities, the reports, and the hints as
// they come. A player reads a hint and closes it before pressing on.
TEST_F(Overlaps, PlayedDays) {
  HeadlessPlayer::SetBetweenPresses([this] {
    Look("played day " + std::to_string(SIM_GetSim()->GetTurnCount()));
    CloseHints();
  });
  for (int day = 0; day < 30; ++day) HeadlessPlayer::PlayDay();
  HeadlessPlayer::SetBetweenPresses(nullptr);
}
