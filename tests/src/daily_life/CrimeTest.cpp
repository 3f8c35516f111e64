// Crime headless: the mugging test's guards in their order (the countdown falls while they hold),
// the fighting skill's three outcomes at their edges, the money a thief takes, the burglary's
// alarm before its dog, and a new game that forgets the last crime.
#include <gtest/gtest.h>

#include <string>

#include "GUI_EventList.h"
#include "Game.h"
#include "HeadlessPlayer.h"
#include "SIM_CommuteMethod.h"
#include "SIM_Crime.h"
#include "SIM_Date.h"
#include "SIM_Finances.h"
#include "SIM_Health.h"
#include "SIM_JobBase.h"
#include "SIM_NamedValue.h"
#include "SIM_SIM.h"
#include "SIM_SmallTalk.h"
#include "SIM_TurnMarks.h"
#include "SIM_Vede.h"

namespace {

constexpr int kLawEnforcementJob = 1801;  // the traffic warden

class Crime : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessPlayer::StartNewGame(3);
    // Far enough into the game that the last crime is no bar.
    SIM_GetSim()->SetTurnCount(100);
    // With the turn at 100 and the last crime at 0, the 20-turn minimum interval is long past.
    C()->SetLastCrimeTurn(0);
    // Out of work and on foot, so neither a law-enforcement job nor a car or taxi guards the
    // player.
    SIM_GetVede()->SetJob(SIM_JobBase::OutOfWork());
    SIM_CommuteMethod::SetMethodByName("walk");
    // Muscles of 0.2 and no fighting skill, so a mugging robs the player.
    SetValue("muscles", 0.2f);
    SetValue("kungfu", 0.0f);
    SetValue("kickboxing", 0.0f);
    SIM_NamedValueList::ForceGlobal("alarm", 0.0f);
    SIM_NamedValueList::ForceGlobal("dog", 0.0f);
    SIM_GetHealth()->Initialise();
    // 1000 in cash gives round numbers for what a thief leaves.
    SIM_GetFinances()->SetCash(1000.0f);
    GUI_GetEventList()->Clear();
    SIM_GetSmallTalk()->Clear();
    // A Monday: burglars work weekdays.
    while (SIM_Date::PPresentDay->GetDayOfWeek() != 0) SIM_Date::PPresentDay->IncrementDays(1);
  }

  static SIM_Crime* C() { return SIM_GetCrime(); }
  static void SetValue(const char* name, float value) { SIM_GetVede()->GetNamedValue(name, true)->SetValue(value); }
  static bool Event(const char* key) { return GUI_GetEventList()->HasEvent(key); }
  static bool Talk(const std::string& key) {
    for (const SIM_SmallTalkEvent* event : SIM_GetSmallTalk()->GetTempEvents()) {
      // Only items with this key and a duration of exactly 4 count.
      if (event->key == key && event->duration == 4.0f) return true;
    }
    return false;
  }
  static int TurnCount() { return SIM_GetSim()->GetTurnCount(); }
};

TEST_F(Crime, InitialiseDrawsBothCountdownsFromTheTuningAndKeepsTheLastCrime) {
  C()->SetLastCrimeTurn(42);
  // Fifty draws check the ranges: mugging 40 to 120 days, burglary 60 to 180.
  for (int i = 0; i < 50; ++i) {
    C()->Initialise();
    ASSERT_GE(C()->GetDaysToNextMugging(), 40);
    ASSERT_LE(C()->GetDaysToNextMugging(), 120);
    ASSERT_GE(C()->GetDaysToNextBurglary(), 60);
    ASSERT_LE(C()->GetDaysToNextBurglary(), 180);
  }
  // Initialise leaves the last crime turn alone, and the minimum interval is 20.
  EXPECT_EQ(C()->GetLastCrimeTurn(), 42);
  EXPECT_EQ(C()->GetMinInterval(), 20);
}

// Each guard alone keeps the mugger away while the countdown goes on falling.
TEST_F(Crime, EachGuardPreventsAMuggingWhileTheCountdownFalls) {
  struct Case {
    const char* what;
    void (*arrange)();
    bool mugged;
  };
  // With the turn at 100, a crime 19 turns back is inside the 20-turn interval and one 20 turns
  // back is not.
  const Case cases[] = {
      {"nothing in the way", [] {}, true},
      {"muscles of exactly 0.5 do not protect", [] { SetValue("muscles", 0.5f); }, true},
      {"muscles above 0.5", [] { SetValue("muscles", 0.51f); }, false},
      {"a crime too recently", [] { C()->SetLastCrimeTurn(TurnCount() - 19); }, false},
      {"the minimum interval just passed", [] { C()->SetLastCrimeTurn(TurnCount() - 20); }, true},
      {"a job in law enforcement", [] { SIM_GetVede()->SetJob(SIM_JobBase::GetJobByGUID(kLawEnforcementJob)); }, false},
      {"going home by car", [] { SIM_CommuteMethod::SetMethodByName("car"); }, false},
      {"going home by taxi", [] { SIM_CommuteMethod::SetMethodByName("taxi"); }, false},
  };
  for (const Case& c : cases) {
    // SetUp runs again for each case, as each arrange changes shared game state.
    SetUp();
    c.arrange();
    // From 1 the check brings the countdown to 0, which sets the mugging off unless a guard holds.
    C()->SetDaysToNextMugging(1);
    C()->CheckForMugging();
    EXPECT_EQ(Event("EVENT_MUGGED"), c.mugged) << c.what;
    if (c.mugged) {
      // A mugging records this turn as the last crime and draws a new countdown of at least 40.
      EXPECT_EQ(C()->GetLastCrimeTurn(), TurnCount()) << c.what;
      EXPECT_GE(C()->GetDaysToNextMugging(), 40) << c.what;
    } else {
      // A guarded check still counts down: 0, then -1 on the next.
      EXPECT_EQ(C()->GetDaysToNextMugging(), 0) << c.what;
      C()->CheckForMugging();
      EXPECT_EQ(C()->GetDaysToNextMugging(), -1) << c.what;  // still falling
    }
  }
  // The GUID used for law enforcement is checked to really be in that industry.
  ASSERT_NE(SIM_JobBase::GetJobByGUID(kLawEnforcementJob), nullptr);
  EXPECT_EQ(SIM_JobBase::GetJobByGUID(kLawEnforcementJob)->GetIndustryName(), "lawenforcement");
}

TEST_F(Crime, ACountdownAboveZeroWaits) {
  // From 2 the first check reaches 1 and waits; the second reaches 0 and mugs.
  C()->SetDaysToNextMugging(2);
  C()->CheckForMugging();
  EXPECT_FALSE(Event("EVENT_MUGGED"));
  C()->CheckForMugging();
  EXPECT_TRUE(Event("EVENT_MUGGED"));
}

TEST_F(Crime, TheFightingSkillDecidesTheMuggingsOutcome) {
  struct Case {
    float kungfu, kickboxing;
    const char* event;
    const char* talk;
    bool robbed;
  };
  // The better of kung fu and kickboxing counts: above 0.9 the mugger is arrested, above 0.5 up to
  // 0.9 defeated, and at 0.5 the player is robbed.
  const Case cases[] = {
      {0.91f, 0.0f, "EVENT_MUGGERARRESTED", "SMALLTALK_MUGGER_ARRESTED", false},
      {0.0f, 0.95f, "EVENT_MUGGERARRESTED", "SMALLTALK_MUGGER_ARRESTED", false},  // the better of the two
      {0.9f, 0.0f, "EVENT_MUGGERDEFEATED", "SMALLTALK_MUGGER_DEFEATED", false},
      {0.51f, 0.3f, "EVENT_MUGGERDEFEATED", "SMALLTALK_MUGGER_DEFEATED", false},
      {0.5f, 0.5f, "EVENT_MUGGED", "SMALLTALK_MUGGED", true},
  };
  for (const Case& c : cases) {
    SetUp();
    SetValue("kungfu", c.kungfu);
    SetValue("kickboxing", c.kickboxing);
    C()->Mugged();
    // Exactly one event is raised, the outcome's own.
    EXPECT_EQ(GUI_GetEventList()->GetEvents(), std::vector<std::string>{c.event}) << c.kungfu << "/" << c.kickboxing;
    EXPECT_TRUE(Talk(c.talk)) << c.talk;
    const float cash = SIM_GetFinances()->GetCash();
    if (c.robbed) {
      // Robbed, the player keeps between 5% and 25% of the 1000, that is 50 to 250; otherwise all
      // of it.
      EXPECT_GE(cash, 1000.0f * 0.05f - 0.01f);
      EXPECT_LE(cash, 1000.0f * 0.25f + 0.01f);
    } else {
      EXPECT_FLOAT_EQ(cash, 1000.0f);
    }
  }
}

TEST_F(Crime, SmallChangeIsNotWorthTakingButTheCrimeStillHappens) {
  // 3.5 is too little for a mugger and 2 for a burglar; nothing is taken, but the crime's event
  // and small talk still come.
  SIM_GetFinances()->SetCash(3.5f);
  C()->Mugged();
  EXPECT_FLOAT_EQ(SIM_GetFinances()->GetCash(), 3.5f);
  EXPECT_TRUE(Event("EVENT_MUGGED"));
  EXPECT_TRUE(Talk("SMALLTALK_MUGGED"));

  SIM_GetFinances()->SetCash(2.0f);
  C()->Burgled();
  EXPECT_FLOAT_EQ(SIM_GetFinances()->GetCash(), 2.0f);
  EXPECT_TRUE(Event("EVENT_BURGLED"));
  EXPECT_TRUE(Talk("SMALLTALK_BURGLED"));
}

TEST_F(Crime, TheAlarmStopsTheBurglarBeforeTheDogGetsToHim) {
  struct Case {
    bool alarm, dog;
    const char* event;
  };
  // The alarm goes first: with it the break-in is only attempted, whatever the dog; without it the
  // dog defends, and only with neither is the house burgled.
  const Case cases[] = {
      {true, true, "EVENT_ATTEMPTEDBREAKIN"},
      {true, false, "EVENT_ATTEMPTEDBREAKIN"},
      {false, true, "EVENT_DOGDEFENDED"},
      {false, false, "EVENT_BURGLED"},
  };
  for (const Case& c : cases) {
    SetUp();
    SIM_NamedValueList::ForceGlobal("alarm", c.alarm ? 1.0f : 0.0f);
    SIM_NamedValueList::ForceGlobal("dog", c.dog ? 1.0f : 0.0f);
    // The after-work flag is cleared first, so the check below shows that the burglary set it.
    GUI_GetEventList()->SetAfterWorkEvent(false);
    C()->SetDaysToNextBurglary(1);
    C()->CheckForBurglary();
    EXPECT_EQ(GUI_GetEventList()->GetEvents(), std::vector<std::string>{c.event}) << c.alarm << c.dog;
    EXPECT_TRUE(GUI_GetEventList()->HasAfterWorkEvent());
    EXPECT_EQ(Talk("SMALLTALK_DOGDEFENDED"), std::string(c.event) == "EVENT_DOGDEFENDED");
    const float cash = SIM_GetFinances()->GetCash();
    if (std::string(c.event) == "EVENT_BURGLED") {
      // A burglary leaves 500 to 750 of the 1000; every outcome counts as the last crime and draws
      // a new countdown of at least 60.
      EXPECT_GE(cash, 500.0f - 0.01f);
      EXPECT_LE(cash, 750.0f + 0.01f);
    } else {
      EXPECT_FLOAT_EQ(cash, 1000.0f);
    }
    EXPECT_EQ(C()->GetLastCrimeTurn(), TurnCount());
    EXPECT_GE(C()->GetDaysToNextBurglary(), 60);
  }
}

TEST_F(Crime, NoBurglaryOnAnIllDayAWeekendOrTooSoonAfterTheLastCrime) {
  struct Case {
    const char* what;
    void (*arrange)();
  };
  // From Monday, five days on is Saturday, day 5; a crime 5 turns back is inside the 20-turn
  // interval.
  const Case cases[] = {
      {"ill", [] { SIM_GetHealth()->SetState(SIM_Health::COLD, 3); }},
      {"Saturday", [] { SIM_Date::PPresentDay->IncrementDays(5); }},
      {"a crime too recently", [] { C()->SetLastCrimeTurn(TurnCount() - 5); }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.arrange();
    C()->SetDaysToNextBurglary(1);
    C()->CheckForBurglary();
    EXPECT_TRUE(GUI_GetEventList()->GetEvents().empty()) << c.what;
    // Barred, the countdown still falls from 1 to 0 without a crime.
    EXPECT_EQ(C()->GetDaysToNextBurglary(), 0) << c.what;
  }
  // Once the bar lifts, the countdown that ran out lets the burglar in at once.
  SetUp();
  // A countdown well below zero still lets the burglar in on the first check with no bar.
  C()->SetDaysToNextBurglary(-6);
  C()->CheckForBurglary();
  EXPECT_TRUE(Event("EVENT_BURGLED"));
}

// The last crime of a game left behind does not hold off the first crimes of the next.
TEST_F(Crime, ANewGameForgetsTheLastCrime) {
  // StartNewGame puts the last crime turn back to 0, so the 500 set here holds off nothing.
  C()->SetLastCrimeTurn(500);
  HeadlessPlayer::StartNewGame(4);
  EXPECT_EQ(C()->GetLastCrimeTurn(), 0);
}

}  // namespace
