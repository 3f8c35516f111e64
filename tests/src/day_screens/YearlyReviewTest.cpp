// The yearly review and the end-of-game screen: what the page says for a year's statistics, the
// candles for an age, and how each screen's buttons hand the night back to the day turn.
#include <gtest/gtest.h>

#include <string>

#include "CInput.h"
#include "D3DEngine.h"
#include "GClock.h"
#include "GTimer.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_ControlPanel.h"
#include "GUI_EndGame.h"
#include "GUI_GUI.h"
#include "GUI_IconButton.h"
#include "GUI_YearReviewStat.h"
#include "GUI_YearlyReview.h"
#include "Game.h"
#include "HeadlessPlayer.h"
#include "SIM_Date.h"
#include "SIM_SIM.h"
#include "SIM_Statistics.h"
#include "SIM_Vede.h"

namespace {

// A clock moved by hand; ReviewTestClock is installed through GClock::Set only in the timer test,
// and TearDown clears it again.
uint32_t g_reviewClock = 0;
uint32_t ReviewTestClock() { return g_reviewClock; }

// Puts the mouse on the element's centre and lets the GUI handle one click; the result is
// CheckClick's, which the tests expect to be true when a button sits under the mouse.
bool PressReviewButton(const GUI_BaseElement* element) {
  GetInput()->mouseX = element->GetCenterX();
  GetInput()->mouseY = element->GetCenterY();
  return GUI_GetGUI()->CheckClick();
}

class YearlyReview : public ::testing::Test {
 protected:
  void SetUp() override { HeadlessPlayer::StartNewGame(5); }
  // Closes any review still open and removes the hand-moved clock, so neither leaks into the next
  // test.
  void TearDown() override {
    GUI_YearlyReview::Close();
    GClock::Set(nullptr);
  }

  static SIM_SIM* Sim() { return SIM_GetSim(); }
  static SIM_Statistics* Stats() { return SIM_GetStatistics(); }
  // Copies the present day, moves the copy one day on and builds a fresh date from its day, month
  // and year, leaving the present day itself untouched.
  static SIM_Date Tomorrow() {
    SIM_Date date = *SIM_Date::PPresentDay;
    date.IncrementDays(1);
    return SIM_Date(date.GetDay(), date.GetMonth(), date.GetYear());
  }
  // The day played to its end and the end-day button pressed, the milestone set for tonight.
  static void PlayToNight(SIM_Date* milestone) {
    *milestone = Tomorrow();
    // The order matters: the day is played out, the pre-bed tasks run, and only then does
    // NextDay(0) end the day, so the night crosses the milestone set just before.
    HeadlessPlayer::PlayToEndOfDay();
    Sim()->ProcessPreBedTasks();
    GUI_ControlPanel::NextDay(0);
  }
};

TEST_F(YearlyReview, TheSummaryFollowsTheSharesOfTheEvenings) {
  struct Case {
    int solo, social, classes;
    const char* key;
  };
  // Each share is a count over solo + social + classes. In the last row, 8/20 = 0.4, 7/20 = 0.35
  // and 5/20 = 0.25, so no share reaches its bound and the text is well balanced. The second row,
  // 9/20 = 0.45 alone and 11/20 = 0.55 social, shows that the solitary check runs first.
  const Case cases[] = {
      {0, 0, 0, "YEAR_REVIEW_SUMMARY_WELLBALANCED"},  // nothing done: every share 0
      {9, 11, 0, "YEAR_REVIEW_SUMMARY_SOLITARY"},     // alone exactly 0.45 comes before social 0.55
      {8, 9, 3, "YEAR_REVIEW_SUMMARY_SOCIABLE"},      // social exactly 0.45
      {7, 7, 6, "YEAR_REVIEW_SUMMARY_BOOKWORM"},      // classes exactly 0.3
      {8, 7, 5, "YEAR_REVIEW_SUMMARY_WELLBALANCED"},
  };
  for (const Case& c : cases) {
    Stats()->SetCounter("DAYS_SOLO", c.solo);
    Stats()->SetCounter("DAYS_SOCIAL", c.social);
    Stats()->SetCounter("CLASSESATTENDED", c.classes);
    // The window is created again for each case, so the summary is worked out from the counters
    // just set.
    GUI_YearlyReview::Create();
    GUI_YearlyReview* review = GUI_YearlyReview::PTheWindow;
    ASSERT_NE(review, nullptr);
    // The expected text is the translation with both adjective tokens blanked; the check that
    // follows makes sure no token in angle brackets survives.
    std::string expected = GTranslation::GetString(c.key);
    GTranslation::ReplaceToken(expected, "<ADJECTIVE1>", "");
    GTranslation::ReplaceToken(expected, "<ADJECTIVE2>", "");
    EXPECT_EQ(review->GetSummary(), expected) << c.solo << "/" << c.social << "/" << c.classes;
    EXPECT_EQ(review->GetSummary().find('<'), std::string::npos);
  }
}

// The candles are the age less twenty, held between 0 and 10: age 20 gives 0, 21 gives 1, and 31
// would give 11 but is capped at 10.
TEST_F(YearlyReview, TheCakeCarriesACandleForEveryYearPastTwentyUpToTen) {
  const struct {
    int age, candles;
  } cases[] = {{20, 0}, {21, 1}, {31, 10}};
  // Only with the recorder on does Draw leave records; clearing it before each Draw counts just
  // that frame's quads.
  D3DEngine::GetRecorder().SetEnabled(true);
  for (const auto& c : cases) {
    SIM_GetVede()->SetAge(c.age);
    GUI_YearlyReview::Create();
    DrawRecorder& recorder = D3DEngine::GetRecorder();
    recorder.Clear();
    GUI_YearlyReview::PTheWindow->Draw();
    int drawn = 0;
    for (const DrawRecord& quad : recorder.Filter(DrawKind::Quad)) {
      if (quad.texture.find("birthday_candle") != std::string::npos) ++drawn;
    }
    EXPECT_EQ(drawn, c.candles) << "age " << c.age;
    EXPECT_TRUE(recorder.FindTexture("birthday_cake.dds") || recorder.FindTexture("birthday_cake.png"));
  }

  // Ten candles stand in rows of three, four and three, each row 10 pixels lower, on the cake.
  const GUI_YearlyReview* review = GUI_YearlyReview::PTheWindow;
  // These positions belong to the window from the last case, age 31, so all ten candles are lit.
  // Within a row the candles are 33 pixels apart.
  const float cx = review->GetCake().GetCenterX();
  const float top = review->GetCake().Top();
  const float expected[10][2] = {{cx - 33, top - 5},  {cx, top - 5},      {cx + 33, top - 5},  {cx - 50, top + 5},
                                 {cx - 17, top + 5},  {cx + 16, top + 5}, {cx + 49, top + 5},  {cx - 30, top + 15},
                                 {cx + 3, top + 15}, {cx + 36, top + 15}};
  for (int i = 0; i < GUI_YearlyReview::MAX_CANDLES; ++i) {
    EXPECT_FLOAT_EQ(review->GetCandle(i).GetCenterX(), expected[i][0]) << i;
    EXPECT_FLOAT_EQ(review->GetCandle(i).GetCenterY(), expected[i][1]) << i;
  }
}

// The counters and activity counts are set before Create, because the page reads them when it is
// built.
TEST_F(YearlyReview, ThePageShowsTheGuestsTheFavouriteAndTheStatistics) {
  Stats()->SetCounter("BOOKS_READ", 3);
  Stats()->SetCounter("CASH_EARNED", 1234.9f);
  Stats()->SetActivityCount("watchtv", "Television", 2);
  Stats()->SetActivityCount("walkpark", "A walk in the park", 5);
  GUI_YearlyReview::Create();
  const GUI_YearlyReview* review = GUI_YearlyReview::PTheWindow;

  // Nobody came to the stand-in party.
  std::string guests = GTranslation::GetString("YEAR_REVIEW_PARTY_GUESTS");
  // With no guests, the count token is replaced by the "none" string.
  GTranslation::ReplaceToken(guests, "<NUMGUESTS>", GTranslation::GetString("YEAR_REVIEW_GUESTS_NONE"));
  EXPECT_EQ(review->GetPartyGuestsText(), guests);
  // The favourite is the activity with the higher count, 5 park walks against 2 evenings of
  // television, shown by its display name after " : ".
  EXPECT_EQ(review->GetFavoriteText(), std::string(GTranslation::GetString("YEAR_REVIEW_FAVORITE")) + " : A walk in the park");

  // The rows are picked from the window's children in the order they were added, and that order
  // fixes which statistic sits at which index.
  std::vector<const GUI_YearReviewStat*> rows;
  for (const GUI_WindowBase* child : review->GetChildren()) {
    if (auto* row = dynamic_cast<const GUI_YearReviewStat*>(child)) rows.push_back(row);
  }
  ASSERT_EQ(rows.size(), 16u);
  // Two columns of eight rows each. The first row sits 140 below the cake, and row 7 is 140 lower
  // still, which is seven steps of 20. The left column starts 20 in from the panel, the right one
  // at the panel's middle.
  const float firstY = review->GetCake().Bottom() + 140.0f;
  const RECT& panel = review->GetPanel();
  EXPECT_EQ(rows[0]->GetRect()->left, panel.left + 20);
  EXPECT_EQ(rows[0]->GetRect()->top, (int)firstY);
  EXPECT_EQ(rows[7]->GetRect()->top, (int)firstY + 140);
  EXPECT_EQ(rows[8]->GetRect()->left, (panel.left + panel.right) / 2);
  EXPECT_EQ(rows[8]->GetRect()->top, (int)firstY);
  EXPECT_EQ(rows[1]->GetValue(), "3");      // books read
  EXPECT_EQ(rows[10]->GetValue(), "1234");  // cash earned, truncated
  EXPECT_EQ(rows[13]->GetValue(), "32");    // two evenings of television, sixteen hours each
  EXPECT_EQ(rows[13]->GetLabel(), GTranslation::GetString("STATISTIC_TVHOURS"));
}

TEST_F(YearlyReview, TheReviewsContinueOpensTheMorningAndResumesThePlayTimer) {
  // The play timer on a clock moved by hand: an hour of play, then the review.
  GClock::Set(&ReviewTestClock);
  // The clock starts at 1000 ms, and then one hour, 3,600,000 ms, passes on the running timer.
  g_reviewClock = 1000;
  Stats()->GetTimer().StartTimer();
  g_reviewClock += 3600000;
  // The year-end milestone falls tonight, so the night opens the yearly review and not the
  // end-game screen.
  PlayToNight(&SIM_Date::EndYearDate);
  GUI_YearlyReview* review = GUI_YearlyReview::PTheWindow;
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(GUI_EndGame::PTheWindow, nullptr);
  EXPECT_TRUE(Stats()->GetTimer().IsPaused());
  // The hour, and whatever the day's evening played against the clock (a crossword's seconds).
  const double played = Stats()->GetTimer().GetElapsed();
  EXPECT_GE(played, 3600000.0);
  // The hour plus whatever the evening played, bounded at ten extra minutes (600,000 ms).
  EXPECT_LT(played, 3600000.0 + 600000.0);
  g_reviewClock += 60000;  // a minute spent reading the page
  const int turn = Sim()->GetTurnCount();
  const int day = SIM_Date::PPresentDay->GetDay();

  GUI_IconButton* next = review->GetContinueButton();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->IsFadeFirst());
  // The callback is called directly with 0 instead of through a click.
  next->GetCallback()(0);
  EXPECT_EQ(GUI_YearlyReview::PTheWindow, nullptr);
  // Continuing only wakes the player: the night has already run, so neither the turn count nor the
  // day moves.
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_WOKEUP);
  EXPECT_EQ(Sim()->GetTurnCount(), turn);
  EXPECT_EQ(SIM_Date::PPresentDay->GetDay(), day);
  // The timer goes on from the hour played; the minute on the page is not counted.
  EXPECT_FALSE(Stats()->GetTimer().IsPaused());
  g_reviewClock += 1000;
  Stats()->GetTimer().Update();
  // Only the 1000 ms after resuming are added, which shows that the 60,000 ms spent on the page
  // while paused are dropped.
  EXPECT_DOUBLE_EQ(Stats()->GetTimer().GetElapsed(), played + 1000.0);
}

// An end-game milestone tonight leaves the sim at day-ended, waiting on the end screen.
TEST_F(YearlyReview, PlayingOnAfterTheEndFinishesTheNightOnce) {
  PlayToNight(&SIM_Date::EndGameDate);
  GUI_EndGame* screen = GUI_EndGame::PTheWindow;
  ASSERT_NE(screen, nullptr);
  // The end screen is the same window that the review pointer holds.
  EXPECT_EQ(GUI_YearlyReview::PTheWindow, screen);
  EXPECT_TRUE(screen->IsEndGame());
  EXPECT_EQ(screen->GetContinueButton(), nullptr);  // no icon at the bottom right
  for (const GUI_ButtonText* button : {screen->GetMainMenuButton(), screen->GetContinueTextButton()}) {
    ASSERT_NE(button, nullptr);
    EXPECT_GE(button->GetRect()->left, screen->GetPanel().left);
    EXPECT_LE(button->GetRect()->right, screen->GetPanel().right);
    EXPECT_LE(button->GetRect()->bottom, screen->GetPanel().bottom);
  }
  EXPECT_TRUE(Stats()->GetTimer().IsPaused());
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_DAYENDED);
  const int turn = Sim()->GetTurnCount();
  const int day = SIM_Date::PPresentDay->GetDay();

  // Here a real click on the text button goes through the GUI, unlike the direct callback call
  // used for the review.
  EXPECT_TRUE(PressReviewButton(screen->GetContinueTextButton()));
  EXPECT_EQ(GUI_EndGame::PTheWindow, nullptr);
  EXPECT_EQ(GUI_YearlyReview::PTheWindow, nullptr);
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_WOKEUP);
  // Continuing past the end finishes the waiting night: the turn count goes up by one, the slots
  // are reset to 0, and the day is not advanced a second time.
  EXPECT_EQ(Sim()->GetTurnCount(), turn + 1);
  EXPECT_EQ(Sim()->GetSlotsUsed(), 0);
  EXPECT_EQ(SIM_Date::PPresentDay->GetDay(), day);  // no second night
  EXPECT_FALSE(Stats()->GetTimer().IsPaused());
  EXPECT_TRUE(Sim()->IsTenYearsUp());

  // The next year ends in a review again.
  PlayToNight(&SIM_Date::EndYearDate);
  EXPECT_EQ(GUI_EndGame::PTheWindow, nullptr);
  EXPECT_NE(GUI_YearlyReview::PTheWindow, nullptr);
}

// The main-menu button closes both windows and returns to the main menu with no game in progress.
TEST_F(YearlyReview, TheEndsMainMenuLeavesTheGame) {
  PlayToNight(&SIM_Date::EndGameDate);
  ASSERT_NE(GUI_EndGame::PTheWindow, nullptr);
  EXPECT_TRUE(PressReviewButton(GUI_EndGame::PTheWindow->GetMainMenuButton()));
  EXPECT_EQ(GUI_EndGame::PTheWindow, nullptr);
  EXPECT_EQ(GUI_YearlyReview::PTheWindow, nullptr);
  EXPECT_EQ(GetGame()->GetGameMode(), Game::GAMEMODE_MAINMENU);
  EXPECT_FALSE(GetGame()->GetGameInProgress());
}

}  // namespace
