// The commute: one leg's fare, weather stress and incidents, the rules of which ways to work the
// player may choose, and the fallback to walking (or the bus) once a way is no longer possible.
// Each test starts a fresh game with the shipped table and sets the day up by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CSV.h"
#include "GDebug.h"
#include "GUI_EventList.h"
#include "HeadlessPlayer.h"
#include "SIM_Attribute.h"
#include "SIM_Commute.h"
#include "SIM_CommuteMethod.h"
#include "SIM_Date.h"
#include "SIM_Finances.h"
#include "SIM_GlobalVariable.h"
#include "SIM_JobBase.h"
#include "SIM_NamedValue.h"
#include "SIM_SIM.h"
#include "SIM_Statistics.h"
#include "SIM_Vede.h"
#include "SIM_Weather.h"
#include "TestSupport.h"

namespace {

class Commute : public ::testing::Test {
 protected:
  // Each leg below starts on a sunny Monday morning (day 0) in the commute-in turn, two miles from
  // work, with 500 in cash, sober and with no events.
  void SetUp() override {
    HeadlessPlayer::StartNewGame(5);
    SIM_Date::PPresentDay->SetDayOfWeek(0);
    SIM_GetWeather()->SetNewWeather(SIM_Weather::WEATHER_SUN);
    SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_COMMUTEIN);
    Job()->SetCommuteDistance(2.0f);
    SIM_GetFinances()->SetCash(500.0f);
    SetAlcohol(0.0f);
    GUI_GetEventList()->Clear();
  }

  static SIM_JobBase* Job() { return SIM_GetVede()->GetJob(); }
  // A name missing from the table marks the test failed here.
  static SIM_CommuteMethod* Method(const char* name) {
    SIM_CommuteMethod* method = SIM_CommuteMethod::GetByName(name);
    EXPECT_NE(method, nullptr) << name;
    return method;
  }
  static std::string Current() {
    SIM_CommuteMethod* method = SIM_CommuteMethod::GetCurrent();
    return method ? method->GetName() : "(none)";
  }
  static void Use(const char* name) { Method(name)->MakeCurrent(); }
  static void SetAlcohol(float value) { SIM_Attribute::GetAttribute("alcohol")->SetValue(value); }
  static bool HasEvent(const std::string& key) {
    const auto& events = GUI_GetEventList()->GetEvents();
    return std::find(events.begin(), events.end(), key) != events.end();
  }
  // The stress the commute has added so far.
  static float CommuteStress() {
    // Only stress effects named "commute" are summed, so other stress in the game doesn't count.
    float total = 0.0f;
    for (SIM_Effect* effect : SIM_Attribute::GetAttribute("stress")->GetEffects()) {
      if (effect->GetDebugName() == "commute") total += effect->GetEffect();
    }
    return total;
  }
  static float Cash() { return SIM_GetFinances()->GetCash(); }
  static void Leg() { SIM_GetCommute()->ProcessCommute(); }
};

// A plain test without a new game: Close empties the method table and Load reads one row by hand.
TEST(CommuteMethodRow, ColumnsAreReadInTheTablesOrderWithStressAsRainCloudSunSnow) {
  SIM_CommuteMethod::Close();
  SIM_CommuteMethod method;
  // The quoted description keeps its comma, "1" and "MP3" set the two flags, and the spaces after
  // "iq" are trimmed.
  method.Load("#,tram,Tram,\"Rails, bells\",rode the tram,Tram today.,1,MP3,data/sounds/x.ogg,12.5,0.5,2,"
              "0.4,0.3,0.2,0.1,one.txt,mile.txt,bored.txt,iq  ");
  EXPECT_EQ(method.GetName(), "tram");
  EXPECT_EQ(method.GetDescription(), "Rails, bells");
  EXPECT_EQ(method.GetVerbData(), "rode the tram");
  EXPECT_TRUE(method.MaySwitchForWayHome());
  EXPECT_TRUE(method.CanUseMP3());
  EXPECT_FLOAT_EQ(method.GetRange(), 12.5f);
  EXPECT_FLOAT_EQ(method.GetStress(SIM_Weather::WEATHER_RAIN), 0.4f);
  EXPECT_FLOAT_EQ(method.GetStress(SIM_Weather::WEATHER_CLOUD), 0.3f);
  EXPECT_FLOAT_EQ(method.GetStress(SIM_Weather::WEATHER_SUN), 0.2f);
  EXPECT_FLOAT_EQ(method.GetStress(SIM_Weather::WEATHER_SNOW), 0.1f);
  // Weather 4 lies beyond the four stress columns and gives no stress.
  EXPECT_FLOAT_EQ(method.GetStress(4), 0.0f);
  EXPECT_EQ(method.GetOneOffScript(), "one.txt");
  EXPECT_EQ(method.GetPerMileScript(), "mile.txt");
  EXPECT_EQ(method.GetBoredomScript(), "bored.txt");
  EXPECT_EQ(method.GetRequiredValue(), "iq");
  // The columns 0.5 and 2 set the fare: one mile costs 2, ten miles cost 5.
  EXPECT_FLOAT_EQ(method.GetCost(1.0f), 2.0f);  // the minimum fare
  EXPECT_FLOAT_EQ(method.GetCost(10.0f), 5.0f);
}

TEST_F(Commute, AWeekendLegChargesNothingAndAddsNoStress) {
  Use("bus");
  SIM_GetWeather()->SetNewWeather(SIM_Weather::WEATHER_SNOW);
  // A weekday leg first, so there is a fare and stress for the weekend legs to leave alone.
  Leg();
  const float cost = SIM_GetCommute()->GetTodaysCost();
  ASSERT_GT(cost, 0.0f);
  const float cash = Cash();
  const float stress = CommuteStress();
  // Saturday and Sunday (5 and 6) charge nothing, add no stress and leave today's cost at the
  // weekday value.
  for (int day : {5, 6}) {
    SIM_Date::PPresentDay->SetDayOfWeek(day);
    Leg();
    EXPECT_FLOAT_EQ(Cash(), cash) << "day " << day;
    EXPECT_FLOAT_EQ(CommuteStress(), stress) << "day " << day;
    EXPECT_FLOAT_EQ(SIM_GetCommute()->GetTodaysCost(), cost) << "day " << day;
  }
}

TEST_F(Commute, AWeekdayLegPaysTheFareAndTakesTheWeathersStress) {
  Use("bus");
  SIM_GetWeather()->SetNewWeather(SIM_Weather::WEATHER_SNOW);
  Leg();
  // The expected fare is two miles by bus.
  const float fare = Method("bus")->GetCost(2.0f);
  EXPECT_FLOAT_EQ(SIM_GetCommute()->GetTodaysCost(), fare);
  EXPECT_FLOAT_EQ(Cash(), 500.0f - fare);
  EXPECT_FLOAT_EQ(CommuteStress(), Method("bus")->GetStress(SIM_Weather::WEATHER_SNOW));
}

TEST_F(Commute, AnUmbrellaQuartersTheRainsStressOnFootOrByBus) {
  SIM_GetWeather()->SetNewWeather(SIM_Weather::WEATHER_RAIN);
  const float rain = Method("walk")->GetStress(SIM_Weather::WEATHER_RAIN);
  ASSERT_GT(rain, 0.0f);
  Use("walk");
  Leg();
  // Without an umbrella the leg takes the full rain stress and raises no umbrella event.
  EXPECT_FLOAT_EQ(CommuteStress(), rain);
  EXPECT_FALSE(HasEvent("USED_UMBRELLA"));

  SIM_NamedValueList::ForceGlobal("umbrella", 1.0f);
  Leg();
  // With one, the second leg adds only a quarter: with rain stress r, the total is r + r/4.
  EXPECT_FLOAT_EQ(CommuteStress(), rain + rain / 4.0f);
  EXPECT_TRUE(HasEvent("USED_UMBRELLA"));
  EXPECT_FLOAT_EQ(SIM_GetStatistics()->GetFloatCounter("MILES_WALKED_TO_WORK"), 16.0f);
}

TEST_F(Commute, DrunkDrivingIsCaughtOnlyOnTheMorningLegAboveThreeQuarters) {
  SIM_NamedValueList::ForceGlobal("cheapcar", 1.0f);
  struct Case {
    float alcohol;
    SIM_SIM::TURNMODE mode;
    bool caught;
  };
  // Above 0.75 is caught and 0.75 is not; the same 0.76 on the way home, in the work-day turn, is
  // not.
  const Case cases[] = {
      {0.75f, SIM_SIM::TURNMODE_COMMUTEIN, false},
      {0.76f, SIM_SIM::TURNMODE_COMMUTEIN, true},
      {0.76f, SIM_SIM::TURNMODE_WORKDAY, false},  // the way home
  };
  for (const Case& c : cases) {
    // The car, the events and the mode are set afresh on each pass so one case doesn't carry into
    // the next.
    Use("car");
    GUI_GetEventList()->Clear();
    SetAlcohol(c.alcohol);
    SIM_GetSim()->SetMode(c.mode);
    Leg();
    EXPECT_EQ(HasEvent("CAUGHT_DRUNK_DRIVING"), c.caught) << c.alcohol << " in turn mode " << (int)c.mode;
  }
}

TEST_F(Commute, TheDrunkDrivingFineIsThreeDaysPayAtMostTwoHundred) {
  SIM_JobBase* start = Job();
  SIM_NamedValueList::ForceGlobal("cheapcar", 1.0f);
  int guid = 77;  // saves name jobs by GUID, so each test job takes one of its own
  // The fine is three days' pay capped at 200: 100 a day gives 300, capped to 200; 50 a day gives
  // 150.
  for (const auto& [pay, fine] : {std::pair{100.0f, 200.0f}, std::pair{50.0f, 150.0f}}) {
    // A job whose day at work pays `pay`: a one-grade salary of that many working days' share.
    const float salary = pay * 260.7143f / SIM_GetGlobalVariables()->Get("GV_FIN_DISPOSABLEPERC");
    CSV row;
    // The salary is written with three decimals, so the day's pay is checked only to within 0.001.
    row.Initialise(GFormat("%d,tester,,Tester,Tester,Tester,Test,the test,sales,plain,%.3f,%.3f,N/A,0,0,0,0,0,0,#",
                           guid++, (double)salary, (double)salary), ',', "test row");
    SIM_JobBase& job = *new SIM_JobBase();  // the job list owns it
    ASSERT_TRUE(job.Load(row, "test row"));
    job.SetCommuteDistance(2.0f);
    // The test job replaces the player's, which is put back at the end.
    SIM_GetVede()->SetJob(&job);
    ASSERT_NEAR(job.GetTodaysEarnings(), pay, 1e-3f);
    SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_COMMUTEIN);
    Use("car");
    SIM_GetFinances()->SetCash(500.0f);
    // 0.9 is above the 0.75 edge, so the morning leg is caught.
    SetAlcohol(0.9f);
    Leg();
    // The cash pays both the car's fare and the fine.
    EXPECT_FLOAT_EQ(Cash(), 500.0f - Method("car")->GetCost(2.0f) - fine) << "pay " << pay;
  }
  SIM_GetVede()->SetJob(start);
}

TEST_F(Commute, AWayNoLongerPossibleFallsBackToWalkingOrTheBusAndStays) {
  // A car with no money for the fare: on foot.
  SIM_NamedValueList::ForceGlobal("cheapcar", 1.0f);
  Use("car");
  // With no cash the car can't be paid for; the leg falls back to walking and charges nothing.
  SIM_GetFinances()->SetCash(0.0f);
  Leg();
  EXPECT_EQ(Current(), "walk");
  EXPECT_FLOAT_EQ(Cash(), 0.0f);

  // A job beyond walking distance: the bus, paid for even with an empty purse.
  const float far = Method("walk")->GetRange() + 5.0f;
  // Beyond walking range the leg takes the bus, and its fare drives the cash below zero.
  Job()->SetCommuteDistance(far);
  Leg();
  EXPECT_EQ(Current(), "bus");
  EXPECT_FLOAT_EQ(Cash(), -Method("bus")->GetCost(far));
  // Back in range and with cash, the bus stays the method; the fallback is not undone.
  Job()->SetCommuteDistance(1.0f);
  SIM_GetFinances()->SetCash(500.0f);
  Leg();
  EXPECT_EQ(Current(), "bus") << "the change stays after the leg";
}

TEST_F(Commute, WhatMakesAMethodSelectable) {
  // Possessions: the car needs any car, the bicycle a bicycle.
  EXPECT_FALSE(Method("car")->IsSelectable());
  EXPECT_FALSE(Method("bicycle")->IsSelectable());
  // Owning the mid-range car is enough, as any car will do.
  SIM_NamedValueList::ForceGlobal("midrangecar", 1.0f);
  SIM_NamedValueList::ForceGlobal("bicycle", 1.0f);
  EXPECT_TRUE(Method("car")->IsSelectable());
  EXPECT_TRUE(Method("bicycle")->IsSelectable());

  // Range: an unlimited method goes anywhere.
  Job()->SetCommuteDistance(Method("bicycle")->GetRange() + 1.0f);
  EXPECT_FALSE(Method("bicycle")->IsInRange());
  EXPECT_TRUE(Method("bus")->IsInRange());
  Job()->SetCommuteDistance(2.0f);

  // At work, only a method with the switch flag lets the player choose another way home.
  SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_WORKDAY);
  ASSERT_FALSE(Method("car")->MaySwitchForWayHome());
  ASSERT_TRUE(Method("bus")->MaySwitchForWayHome());
  // With the car current, which lacks the switch flag, the bus can't be picked for the way home;
  // the current car still can.
  Use("car");
  EXPECT_TRUE(Method("car")->IsSelectable());
  EXPECT_FALSE(Method("bus")->IsSelectable());
  // With the bus current, which has the flag, the other ways are open.
  Use("bus");
  EXPECT_TRUE(Method("car")->IsSelectable());
  EXPECT_TRUE(Method("walk")->IsSelectable());
}

TEST_F(Commute, PossessionsAreTestedBeforeTheRangeSoNoJobRaisesNoAssertion) {
  SIM_JobBase* start = Job();
  // With no job there is no distance to test; the unchanged count of log problems shows the
  // missing bicycle rules the method out before the range is checked.
  SIM_GetVede()->SetJob(nullptr);
  GForgetSightings();
  const int before = HeadlessPlayer::CountLogProblems();
  EXPECT_FALSE(Method("bicycle")->IsSelectable());
  EXPECT_EQ(HeadlessPlayer::CountLogProblems(), before);
  SIM_GetVede()->SetJob(start);
}

TEST_F(Commute, WithoutATableEveryLegIsFreeAfterOneWarning) {
  // A missing file and a file with only a header both leave the table empty.
  for (const char* file : {"no_such_commute.csv", "empty"}) {
    std::string path = file;
    if (path == "empty") {
      path = testsupport::TestRoot() + "/commute_empty.csv";
      testsupport::WriteFile(path, "Only a header line\n");
    }
    SIM_CommuteMethod::Open(path.c_str());
    EXPECT_TRUE(SIM_CommuteMethod::All.empty());
    EXPECT_EQ(SIM_CommuteMethod::GetCurrent(), nullptr);
    // Setting walk by name finds nothing, so the leg runs with no method.
    SIM_CommuteMethod::SetMethodByName("walk");
    Leg();
    // With no method the leg is free and the cash untouched.
    EXPECT_FLOAT_EQ(SIM_GetCommute()->GetTodaysCost(), 0.0f);
    EXPECT_FLOAT_EQ(Cash(), 500.0f);
    // The log names the path followed by ": no commute methods".
    EXPECT_NE(testsupport::ReadFile(GetDebug()->GetPath()).find(path + ": no commute methods"), std::string::npos);
  }
  // These warnings are not counted as log problems.
  EXPECT_EQ(HeadlessPlayer::CountLogProblems(), 0);
}

}  // namespace
