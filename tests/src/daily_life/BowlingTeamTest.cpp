// The bowling team headless: joining and the match dates it brings, a match played on its day, a
// missed match that ends the membership for good, the invitation's two answers, and a member's
// game saved and loaded.
#include <gtest/gtest.h>

#include <string>

#include "SaveGameTestSupport.h"
#include "GTranslation.h"
#include "GUI_MatchReport.h"
#include "GUI_PhoneMessage.h"
#include "GUI_TeamInvite.h"
#include "GUI_WindowManager.h"
#include "Game.h"
#include "HeadlessPlayer.h"
#include "HeadlessSolo.h"
#include "SIM_BowlingTeam.h"
#include "SIM_Date.h"
#include "SIM_SIM.h"
#include "SIM_LoadGame.h"
#include "SIM_NamedValue.h"
#include "SIM_SaveGame.h"
#include "SIM_ScheduledEvents.h"
#include "SIM_Vede.h"

// Tests the bowling team inside a headless game by calling SIM_BowlingTeam directly (JoinTeam,
// NextDay, Reset) and the match hook. Results are read back from four places: the "bowlingmatch"
// entries in the scheduled events, the match-report windows, the phone messages and the
// "bowlingteam" global. MatchesAhead gives each appointment as a day offset from the present day,
// so after MoveTo the offsets count from the new day. TearDown clears phone messages and closes
// every window, so reports and invitations from one test do not reach the next.
void SIM_HookBowlingMatch();

namespace {

class BowlingTeam : public ::testing::Test {
 protected:
  // Reset and Clear run after StartNewGame, so each test starts off the team with no appointments,
  // whatever the new game set up.
  void SetUp() override {
    HeadlessPlayer::StartNewGame(5);
    GetGame()->SetTownName("Elmstead");
    Team()->Reset();
    SIM_GetScheduledEvents()->Clear();
  }
  void TearDown() override {
    GUI_PhoneMessage::ClearAll();
    GUI_GetWindowManager()->CloseAll();
  }

  static SIM_BowlingTeam* Team() { return SIM_GetBowlingTeam(); }
  static int Today() { return SIM_Date::PPresentDay->GetDaysAsInt(); }
  // The days from today of every "bowlingmatch" appointment, in order.
  static std::vector<int> MatchesAhead() {
    std::vector<int> days;
    for (const auto* data : SIM_GetScheduledEvents()->GetEvents()) {
      if (data->key == "bowlingmatch") days.push_back(data->date.GetDaysAsInt() - Today());
    }
    return days;
  }
  // MoveTo sets the present day. Today and MatchesAhead then measure from the new day.
  static void MoveTo(const SIM_Date& date) { SIM_Date::PPresentDay->Set(&date); }
  static std::vector<GUI_MatchReport*> Reports() {
    std::vector<GUI_MatchReport*> reports;
    for (GUI_WindowBase* window : GUI_GetWindowManager()->GetWindows()) {
      if (auto* report = dynamic_cast<GUI_MatchReport*>(window)) reports.push_back(report);
    }
    return reports;
  }
};

TEST_F(BowlingTeam, JoiningSchedulesTheFirstMatchTenToThirteenDaysAhead) {
  bool seen[4] = {};
  // Each of the forty rounds joins from a clean state. The bounds are asserted before indexing, so
  // seen stays within 0..3; an offset of 12, for example, marks seen[2]. The loop after this one
  // expects all four offsets to have come up at least once.
  for (int i = 0; i < 40; ++i) {
    SIM_GetScheduledEvents()->Clear();
    Team()->Reset();
    Team()->JoinTeam();
    ASSERT_TRUE(Team()->IsOnTeam());
    ASSERT_TRUE(Team()->HasBeenOnTeam());
    const std::vector<int> ahead = MatchesAhead();
    ASSERT_EQ(ahead.size(), 1u);
    ASSERT_GE(ahead[0], 10);
    ASSERT_LE(ahead[0], 13);
    EXPECT_EQ(Team()->GetNextMatchDate().GetDaysAsInt() - Today(), ahead[0]);
    seen[ahead[0] - 10] = true;
  }
  for (bool s : seen) EXPECT_TRUE(s);
  EXPECT_FLOAT_EQ(SIM_NamedValueList::Globals.GetValue("bowlingteam"), 1.0f);
}

TEST_F(BowlingTeam, AMatchOnItsDayArrangesTheNextAndGainsSkillOnlyAboveHalf) {
  Team()->JoinTeam();
  // Each round jumps to the booked day and runs the hook. ahead.back() is the newly arranged
  // match, 10 to 13 days past the match day. The "bowling" value must rise when the report's score
  // is above 0.5 and stay unchanged otherwise.
  for (int match = 0; match < 12; ++match) {
    MoveTo(Team()->GetNextMatchDate());
    const float before = SIM_GetVede()->GetValue("bowling");
    SIM_HookBowlingMatch();
    const std::vector<int> ahead = MatchesAhead();
    ASSERT_FALSE(ahead.empty());
    EXPECT_GE(ahead.back(), 10);
    EXPECT_LE(ahead.back(), 13);
    const std::vector<GUI_MatchReport*> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const float score = reports[0]->GetResult();
    EXPECT_GE(score, 0.0f);
    EXPECT_LE(score, 1.0f);
    const float after = SIM_GetVede()->GetValue("bowling");
    if (score > 0.5f) {
      EXPECT_GT(after, before) << score;
    } else {
      EXPECT_EQ(after, before) << score;
    }
    // Deleting the report keeps the next round's check at exactly one report window.
    delete reports[0];  // read; the game's own panels stay, as in play
    Team()->NextDay();  // the match was played: still on the team
    EXPECT_TRUE(Team()->IsOnTeam());
  }
}

TEST_F(BowlingTeam, TheScoreSpansHalfTheFormPlusTheDraw) {
  struct Case {
    float form, draw, score;
  } cases[] = {{1.0f, 0.0f, 0.5f}, {1.0f, 0.5f, 1.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.5f}, {0.6f, 0.25f, 0.55f}};
  // Each case fits form / 2 + draw. For example, form 0.6 and draw 0.25 give 0.3 + 0.25 = 0.55,
  // and form 1 with draw 0.5 gives the top score of 1.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(SIM_BowlingTeam::Score(c.form, c.draw), c.score);
}

TEST_F(BowlingTeam, AMissedMatchEndsTheMembershipForGood) {
  Team()->JoinTeam();
  const float confidence = SIM_GetVede()->GetValue("confidence");
  // A day on the team, with no match that day, raises "confidence".
  Team()->NextDay();  // a day on the team before the match
  EXPECT_TRUE(Team()->IsOnTeam());
  EXPECT_GT(SIM_GetVede()->GetValue("confidence"), confidence);

  // The hook is never called, so on the day after the match date NextDay finds the match missed.
  // Membership ends and the global drops to 0, but HasBeenOnTeam stays true.
  SIM_Date dayAfter = Team()->GetNextMatchDate();
  dayAfter.IncrementDays(1);
  MoveTo(dayAfter);
  Team()->NextDay();
  EXPECT_FALSE(Team()->IsOnTeam());
  EXPECT_TRUE(Team()->HasBeenOnTeam());
  EXPECT_FLOAT_EQ(SIM_NamedValueList::Globals.GetValue("bowlingteam"), 0.0f);
  ASSERT_FALSE(GUI_PhoneMessage::All.empty());
  const GUI_PhoneMessage* message = GUI_PhoneMessage::All.back();
  EXPECT_EQ(message->GetTexture(), "bowling.dds");
  EXPECT_EQ(message->GetTitle(), GTranslation::GetString("BOWLING_LEAVE_TITLE"));
  EXPECT_EQ(message->GetSender(), GTranslation::GetString("BOWLING_TEAM_SENDER"));
  EXPECT_EQ(message->GetText(), GTranslation::GetString("BOWLING_LEAVE_TEXT")) << "the town is named where it is shown";

  // Off the team, the days pass without a second message.
  const size_t messages = GUI_PhoneMessage::All.size();
  Team()->NextDay();
  EXPECT_EQ(GUI_PhoneMessage::All.size(), messages);
}

TEST_F(BowlingTeam, TheInvitationJoinsOnAcceptAndLeavesAllAsItWasOnReject) {
  GUI_TeamInvite::Create();
  GUI_TeamInvite* first = GUI_TeamInvite::PTheWindow;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTitle(), GTranslation::GetString("BOWLING_TEAM_TITLE"));
  EXPECT_EQ(first->GetText(), GTranslation::GetString("BOWLING_TEAM_TEXT"));
  EXPECT_TRUE(first->IsModal());

  GUI_TeamInvite::Reject(0);
  EXPECT_EQ(GUI_TeamInvite::PTheWindow, nullptr);
  EXPECT_FALSE(Team()->IsOnTeam());
  EXPECT_FALSE(Team()->HasBeenOnTeam());
  EXPECT_TRUE(MatchesAhead().empty());

  GUI_TeamInvite::Create();
  // Windows of the invite type are counted through the window manager, so a replaced invitation
  // still open would show up as 2.
  GUI_TeamInvite::Create();  // a second invitation replaces the first
  int open = 0;
  for (GUI_WindowBase* window : GUI_GetWindowManager()->GetWindows()) open += dynamic_cast<GUI_TeamInvite*>(window) != nullptr;
  EXPECT_EQ(open, 1);
  GUI_TeamInvite::Accept(0);
  EXPECT_EQ(GUI_TeamInvite::PTheWindow, nullptr);
  EXPECT_TRUE(Team()->IsOnTeam());
  EXPECT_EQ(MatchesAhead().size(), 1u);
}

TEST_F(BowlingTeam, AMembersGameLoadsWithOneFreshMatchAndSavesTheSameFile) {
  Team()->JoinTeam();
  // The first save is kept as file contents; the re-save after loading must match it exactly.
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("team")) << SIM_GetSaveGame()->GetLastError();
  const std::string first = savetest::SaveFile("team");

  // Reset before loading, so the on-team flags checked next can only come from the loaded file.
  Team()->Reset();
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("team")) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_TRUE(Team()->IsOnTeam());
  EXPECT_TRUE(Team()->HasBeenOnTeam());
  const std::vector<int> ahead = MatchesAhead();
  ASSERT_EQ(ahead.size(), 1u);
  EXPECT_GE(ahead[0], 10);
  EXPECT_LE(ahead[0], 13);
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("again"));
  EXPECT_EQ(savetest::SaveFile("again"), first);
}

TEST_F(BowlingTeam, TheHeadlessPlayerKeepsTheMatchOnItsEvening) {
  SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_EVENING);
  EXPECT_FALSE(HeadlessSolo::KeepAppointment()) << "nothing is booked yet";
  Team()->JoinTeam();
  const SIM_Date match = Team()->GetNextMatchDate();
  MoveTo(match);
  // Evening mode is set again after the move, before KeepAppointment runs; it finds the booked
  // match, plays it and counts it under "bowlingmatch".
  SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_EVENING);
  ASSERT_TRUE(HeadlessSolo::KeepAppointment());
  EXPECT_EQ(HeadlessSolo::GetEvenings().at("bowlingmatch"), 1);
  EXPECT_FALSE(Team()->GetNextMatchDate().IsSameDay(match)) << "the match was played and the next one arranged";
  EXPECT_TRUE(Reports().empty()) << "the match report was read and closed, as a player would";
}

}  // namespace
