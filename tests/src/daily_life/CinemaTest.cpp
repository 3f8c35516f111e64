// The cinema headless: the programme moving through the running order week by week, the rumours of
// plainly good and bad films, reviews that need film knowledge, the table read (and a missing one),
// the two ways to an evening at the films, and the programme and seen films kept by a saved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SaveGameTestSupport.h"
#include "GDebug.h"
#include "GUI_MovieChooser.h"
#include "GUI_Sounds.h"
#include "GUI_PostMortem.h"
#include "GUI_WindowManager.h"
#include "HeadlessPlayer.h"
#include "SIM_Attribute.h"
#include "SIM_Date.h"
#include "SIM_LoadGame.h"
#include "SIM_Movie.h"
#include "SIM_NPC.h"
#include "SIM_NamedValue.h"
#include "SIM_OutingInstances.h"
#include "SIM_Rumour.h"
#include "SIM_SIM.h"
#include "SIM_SocialInvitation.h"
#include "SIM_SaveGame.h"
#include "SIM_SocialiseType.h"
#include "SIM_Statistics.h"
#include "SIM_Vede.h"
#include "TestSupport.h"
#include "WorkTestSupport.h"

namespace {

using worktest::CountLogLines;
using worktest::DataPath;

// Films named by one letter, in that running order, showing from the first.
std::vector<SIM_Movie*> CinemaOrder(const std::string& names) {
  // Close comes first so the letters given are the whole running order; the "AB" case at the end
  // of the first test depends on the earlier five films being gone.
  SIM_Movie::Close();
  std::vector<SIM_Movie*> films;
  // GUIDs count up from 1 in letter order, so each film made here has its own GUID.
  int guid = 1;
  for (char name : names) {
    auto* film = new SIM_Movie;
    film->SetGUIName(std::string(1, name));
    film->SetGUID(guid++);
    SIM_Movie::Movies.push_back(film);
    films.push_back(film);
  }
  // The running order is pointed back at its first film and the programme is rebuilt from it, so
  // the first letters are showing at once, before any day passes.
  SIM_Movie::CurrentMovieIt = SIM_Movie::Movies.begin();
  SIM_Movie::UpdateCurrentlyShowing();
  return films;
}

std::string CinemaProgramme() {
  std::string shown;
  // An empty slot prints as "-", so a cinema with no films reads "---" for its three slots.
  for (SIM_Movie* film : SIM_Movie::CurrentlyShowing) shown += film ? film->GetGUIName() : "-";
  return shown;
}

// One night of the date step on the given day of the week.
void CinemaNight(int dayOfWeek) {
  // The day is set before NextDay, which moves the programme only when that day is 5, as the first
  // test shows.
  SIM_Date::PPresentDay->SetDayOfWeek(dayOfWeek);
  SIM_Movie::NextDay();
}

int CinemaRumours() {
  int count = 0;
  // The comparison adds one for each film rumour and nothing for any other kind.
  for (SIM_Rumour* rumour : SIM_Rumour::All) count += rumour->GetType() == SIM_Rumour::RUMOUR_MOVIE;
  return count;
}

class Cinema : public ::testing::Test {
 protected:
  // Every test starts a new headless game, so the shipped film table is loaded again and earlier
  // changes to films, rumours and globals are gone.
  void SetUp() override { HeadlessPlayer::StartNewGame(5); }
  // Closing all windows after each test keeps windows a test opened, such as the movie chooser,
  // from staying open into the next.
  void TearDown() override { GUI_GetWindowManager()->CloseAll(); }
};

TEST_F(Cinema, TheProgrammeMovesOnOneFilmOnDayFiveOnlyAndComesRound) {
  CinemaOrder("ABCDE");
  EXPECT_EQ(CinemaProgramme(), "ABC");
  for (int day : {0, 1, 2, 3, 4, 6}) CinemaNight(day);
  EXPECT_EQ(CinemaProgramme(), "ABC") << "only the first day after the working week moves it";
  CinemaNight(5);
  EXPECT_EQ(CinemaProgramme(), "BCD");
  // Five moves in all from ABCDE: BCD after the first, then CDE, DEA and EAB, and back to ABC
  // after the fourth week here.
  for (int week = 0; week < 4; ++week) CinemaNight(5);
  EXPECT_EQ(CinemaProgramme(), "ABC");

  // Two films fill three slots: A, B, then A again.
  CinemaOrder("AB");
  EXPECT_EQ(CinemaProgramme(), "ABA") << "two films fill three slots by coming round";
}

TEST_F(Cinema, OnlyPlainlyGoodOrBadFilmsStartRumoursAndEachProgrammeReplacesThem) {
  struct Case {
    float quality;
    const char* key;  // the section the rumour comes from, or null for none
  };
  // The edges 0.3 and 0.7 start no rumour; only quality below 0.3 or above 0.7 starts one. The key
  // is tested here only for being null.
  for (const Case& c : {Case{0.29f, "RUMOUR_BAD_MOVIE"}, Case{0.3f, nullptr}, Case{0.7f, nullptr}, Case{0.71f, "RUMOUR_GOOD_MOVIE"}}) {
    // Clearing films and film rumours on each pass makes the count start from zero.
    SIM_Movie::Close();
    SIM_Rumour::KillRumours(SIM_Rumour::RUMOUR_MOVIE);
    SIM_Movie film;
    film.SetGUIName("Fishbowl");
    film.SetQuality(c.quality);
    film.CreateRumours();
    ASSERT_EQ(CinemaRumours(), c.key ? 1 : 0) << c.quality;
    if (!c.key) continue;
    // The new rumour is the last one added, and its subject is the film on the stack.
    SIM_Rumour* rumour = SIM_Rumour::All.back();
    EXPECT_EQ(rumour->GetSubject(), &film);
    EXPECT_NE(rumour->GetText().find("Fishbowl"), std::string::npos) << rumour->GetText();
    // A '<' left in the text would be a token the rumour did not fill in.
    EXPECT_EQ(rumour->GetText().find('<'), std::string::npos) << "no token left: " << rumour->GetText();
    // The rumours are killed here, before the film leaves scope at the end of the pass, so none is
    // left pointing at it.
    SIM_Rumour::KillRumours(SIM_Rumour::RUMOUR_MOVIE);
  }
  std::vector<SIM_Movie*> films = CinemaOrder("ABCD");
  // All four films are plainly good, so each film that is showing starts one rumour.
  for (SIM_Movie* film : films) film->SetQuality(0.9f);
  SIM_Movie::UpdateCurrentlyShowing();
  // Two updates after the qualities are set would give six rumours if they piled up; three shows
  // that each update replaces the rumours of the programme before it.
  SIM_Movie::UpdateCurrentlyShowing();
  EXPECT_EQ(CinemaRumours(), 3) << "one per film showing, the last programme's gone";
}

TEST_F(Cinema, AReviewIsReadOnlyWithMoreFilmKnowledgeThanTheFilmAsks) {
  SIM_Movie film;
  // The knowledge must be strictly above the threshold: 0.2 reads nothing and 0.21 reads the
  // review.
  film.SetReviewThreshold(0.2f);
  // With no knowledge global at all, the review is not read either.
  ASSERT_FALSE(SIM_NamedValueList::Globals.HasValue("glob_movieknowledge")) << "a new game knows no films";
  EXPECT_FALSE(film.ReadReview());
  SIM_NamedValueList::ForceGlobal("glob_movieknowledge", 0.2f);
  EXPECT_FALSE(film.ReadReview());
  SIM_NamedValueList::ForceGlobal("glob_movieknowledge", 0.21f);
  EXPECT_TRUE(film.ReadReview());
  film.SetQuality(0.95f);
  film.GenerateReview();
  EXPECT_FALSE(film.GetReview().empty());
}

TEST_F(Cinema, TheTableGivesEveryFilmItsEffectsAndABrokenOrMissingTableOneWarning) {
  // The per-film checks below would pass on an empty table, so at least eight films are required
  // first.
  ASSERT_GE(SIM_Movie::Movies.size(), 8u) << "the shipped table";
  for (SIM_Movie* film : SIM_Movie::Movies) {
    EXPECT_FALSE(film->GetDescription().empty()) << film->GetGUIName();
    EXPECT_GT(film->GetModifierValue("glob_movieknowledge"), 0.0f) << film->GetGUIName();
  }
  const std::string table = DataPath("simulation/cinema_test.csv");
  // The first row's description and effect fields are quoted and keep their commas; the second row
  // has no title and is the one to be warned about.
  testsupport::WriteFile(table,
                         "#,7,Seven,\"A film, with commas.\",,\"happiness,0.1,0.5\",\"boredom,-0.1\"\n"
                         "#,8,,no title,,\n");
  // Counting the warning before and after means earlier log lines don't matter, and exactly one
  // warning must be added.
  const int before = CountLogLines("a film without a title");
  SIM_Movie::Open("data/simulation/cinema_test.csv");
  EXPECT_EQ(CountLogLines("a film without a title"), before + 1);
  // The warning names the file and its row, 2.
  EXPECT_NE(testsupport::ReadFile(GetDebug()->GetPath()).find("cinema_test.csv:2"), std::string::npos);
  // The untitled row is skipped, leaving only film 7.
  ASSERT_EQ(SIM_Movie::Movies.size(), 1u);
  SIM_Movie* seven = SIM_Movie::GetByGUID(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->GetDescription(), "A film, with commas.");
  EXPECT_FLOAT_EQ(seven->GetModifierValue("boredom"), -0.1f);
  // One film fills all three slots, so its name shows three times.
  EXPECT_EQ(CinemaProgramme(), "SevenSevenSeven");

  const int empty = CountLogLines("the cinema shows nothing");
  // A missing file gives one warning and an empty table, with none of the films from before.
  SIM_Movie::Open("data/simulation/no_such_films.csv");
  EXPECT_EQ(CountLogLines("the cinema shows nothing"), empty + 1);
  EXPECT_TRUE(SIM_Movie::Movies.empty());
  EXPECT_EQ(CinemaProgramme(), "---");
  CinemaNight(5);  // a week on with nothing to show
  EXPECT_EQ(CinemaProgramme(), "---");
}

TEST_F(Cinema, AFriendsInvitationCountsAFilmSeenButMarksNoFilm) {
  SIM_SocialiseType* type = SIM_SocialiseType::GetTypeByName("cinema");
  ASSERT_NE(type, nullptr);
  ASSERT_FALSE(SIM_NPC::All.empty());
  SIM_NPC* host = SIM_NPC::All.front();
  const int seen = SIM_GetStatistics()->GetIntCounter("MOVIES_SEEN");
  // Accepted from the inbox, as the player (and the headless player) does.
  SIM_SocialInvitation* invitation = SIM_SocialInvitation::Create(host, type, SIM_SocialInvitation::IMPORTANCE_NORMAL);
  ASSERT_NE(invitation, nullptr);
  invitation->Accept();
  // Creating from the invitation returns the base type; the cast gives null, and the assert stops
  // the test, when the evening is not a cinema one.
  auto* evening = dynamic_cast<SIM_MovieInstance*>(SIM_SocialiseInstance::Create(invitation));
  ASSERT_NE(evening, nullptr) << "a cinema invitation makes a cinema evening";
  // A guest's evening counts one more film seen, although no film is chosen and none is marked
  // seen.
  EXPECT_EQ(SIM_GetStatistics()->GetIntCounter("MOVIES_SEEN"), seen + 1);
  EXPECT_EQ(GUI_MovieChooser::PTheWindow, nullptr) << "the guest does not choose";
  EXPECT_EQ(evening->GetChosen(), nullptr);
  for (SIM_Movie* film : SIM_Movie::Movies) EXPECT_FALSE(film->Seen()) << film->GetGUIName();
  EXPECT_GE(evening->GetEventQuality(), 0.0f);
  EXPECT_LE(evening->GetEventQuality(), 1.0f);
}

TEST_F(Cinema, AHostedEveningWaitsForTheFilmThenTakesItsQualityAndMarksItSeen) {
  SIM_SocialiseType* type = SIM_SocialiseType::GetTypeByName("cinema");
  ASSERT_NE(type, nullptr);
  // Slots used and films seen are read first, so the changes below are measured from them.
  const int slots = SIM_GetSim()->GetSlotsUsed();
  const int seen = SIM_GetStatistics()->GetIntCounter("MOVIES_SEEN");
  auto* evening = new SIM_MovieInstance;
  evening->SetType(type);
  evening->SetHost(SIM_GetVede());
  // Hosting opens the chooser and waits: until WatchMovie runs, no slot is used and no film is
  // counted.
  evening->ProcessChunk();
  ASSERT_NE(GUI_MovieChooser::PTheWindow, nullptr);
  EXPECT_EQ(SIM_GetSim()->GetSlotsUsed(), slots) << "nothing runs until a film is watched";
  EXPECT_EQ(SIM_GetStatistics()->GetIntCounter("MOVIES_SEEN"), seen);

  SIM_Movie* film = SIM_Movie::CurrentlyShowing[0];
  film->SetQuality(0.8f);
  evening->SetChosen(film);
  // Popcorn is off here; the evening's quality is expected to be exactly the film's 0.8.
  evening->SetAtePopcorn(false);
  evening->WatchMovie();
  EXPECT_TRUE(film->Seen());
  EXPECT_EQ(SIM_GetStatistics()->GetIntCounter("MOVIES_SEEN"), seen + 1);
  EXPECT_FLOAT_EQ(evening->GetEventQuality(), 0.8f);
  EXPECT_EQ(SIM_GetSim()->GetSlotsUsed(), slots + 1);
}

TEST_F(Cinema, PopcornHasItsScriptOnlyWhenTakenAndTheProjectorRunsEitherWay) {
  SIM_SocialiseType* type = SIM_SocialiseType::GetTypeByName("cinema");
  ASSERT_NE(type, nullptr);
  // Counts effects named "Popcorn" to tell whether the popcorn script ran.
  const auto popcornEffects = [] {
    int count = 0;
    for (SIM_Effect* effect : SIM_Effect::All) count += effect->GetDebugName() == "Popcorn";
    return count;
  };
  for (bool popcorn : {false, true}) {
    GUI_PostMortem::Close();  // the report of the evening before
    // A beep is played first, so the projector can be the last sound only if WatchMovie played it
    // in this pass.
    GUI_GetSounds()->PlaySound("data/sounds/beep.ogg", false);
    const int before = popcornEffects();
    auto* evening = new SIM_MovieInstance;
    evening->SetType(type);
    evening->SetHost(SIM_GetVede());
    // Each pass chooses a different film: the first slot without popcorn, the second with it.
    evening->SetChosen(SIM_Movie::CurrentlyShowing[popcorn ? 1 : 0]);
    evening->SetAtePopcorn(popcorn);
    evening->WatchMovie();
    // Popcorn adds effects only when taken; the projector sound plays either way.
    EXPECT_EQ(popcornEffects() > before, popcorn) << "popcorn " << popcorn;
    EXPECT_EQ(GUI_GetSounds()->GetLastPlayed(), "data/sounds/projector.ogg") << "popcorn " << popcorn;
  }
}

TEST_F(Cinema, ASavedGameKeepsTheProgrammeAndTheFilmsSeen) {
  std::vector<int> order;
  // GUIDs in table order, compared again after loading.
  for (SIM_Movie* film : SIM_Movie::Movies) order.push_back(film->GetGUID());
  // Two weeks on, so the programme saved is not the one a new game starts with.
  CinemaNight(5);
  CinemaNight(5);
  SIM_Movie::CurrentlyShowing[0]->SetSeen(true);
  SIM_Movie::CurrentlyShowing[2]->SetSeen(true);
  const std::string programme = CinemaProgramme();
  const std::string seen = SIM_Movie::GUIDList(true);
  // Two commas fix the seen list's size before saving, so the check after loading compares more
  // than empty lists.
  ASSERT_EQ(std::count(seen.begin(), seen.end(), ','), 2);

  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("cinema")) << SIM_GetSaveGame()->GetLastError();
  const std::string first = savetest::SaveFile("cinema");
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("cinema")) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(CinemaProgramme(), programme);
  EXPECT_EQ(SIM_Movie::GUIDList(true), seen);
  std::vector<int> loaded;
  for (SIM_Movie* film : SIM_Movie::Movies) loaded.push_back(film->GetGUID());
  EXPECT_EQ(loaded, order);
  // A second save after loading must match the first byte for byte, so loading lost or reordered
  // nothing the save writes.
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("cinema2"));
  EXPECT_EQ(savetest::SaveFile("cinema2"), first);
}

TEST_F(Cinema, ASavedFilmNoLongerInTheTableIsReportedAndSkipped) {
  std::vector<int> order;
  for (SIM_Movie* film : SIM_Movie::Movies) order.push_back(film->GetGUID());
  const int second = order[1];
  // 9999 stands first in the saved order and in the seen list, for a film the table no longer has.
  std::vector<int> saved = {9999, second};
  const int before = CountLogLines("the saved film 9999");
  // By the checks below, the unknown film is reported once, the saved film goes first, starts the
  // programme and is marked seen.
  SIM_Movie::Restore(saved, second, {9999, second}, "test.xml:5");
  EXPECT_EQ(CountLogLines("the saved film 9999"), before + 1);
  // Films the saved order does not name are kept, so the table's size is unchanged.
  EXPECT_EQ(SIM_Movie::Movies.size(), order.size()) << "no film is lost";
  EXPECT_EQ(SIM_Movie::Movies.front()->GetGUID(), second);
  EXPECT_EQ(SIM_Movie::CurrentlyShowing[0]->GetGUID(), second);
  EXPECT_TRUE(SIM_Movie::GetByGUID(second)->Seen());
}

}  // namespace
