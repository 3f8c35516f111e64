// The day turn headless: a new game's set-up and its loading bar, the buttons of a working day,
// the evening slots, the night's steps in their order and where the yearly review and the end of
// the game stop it. The moments the turn reaches record their marks (SIM_TurnMarks), so the order in
// which the day reaches them stays visible.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "D3DEngine.h"
#include "GUI_AfterWorkScreen.h"
#include "GUI_Avatar.h"
#include "GUI_EndGame.h"
#include "GUI_EventList.h"
#include "GUI_HintHelp.h"
#include "GUI_Sounds.h"
#include "GUI_WindowManager.h"
#include "GUI_YearlyReview.h"
#include "Game.h"
#include "GameFrame.h"
#include "HeadlessPlayer.h"
#include "ProcessBase.h"
#include "SIM_Attribute.h"
#include "SIM_Date.h"
#include "SIM_Dirt.h"
#include "SIM_Finances.h"
#include "SIM_Health.h"
#include "SIM_JobBase.h"
#include "SIM_NamedValue.h"
#include "SIM_PlayerOptions.h"
#include "SIM_SIM.h"
#include "SIM_SaveGame.h"
#include "SIM_ScheduledEvents.h"
#include "SIM_Script.h"
#include "SIM_Skill.h"
#include "SIM_TurnMarks.h"
#include "SIM_TimeChunk.h"
#include "SIM_Vede.h"
#include "SIM_Weather.h"
#include "SimCoreTestSupport.h"
#include "TestSupport.h"

namespace {

using Calls = std::vector<std::string>;

// Stand-ins that the town's people reach while they are made or live their day (their icons and
// lines, the romance, the invitations): what they do inside one step of the turn is not the
// turn's order, so the comparisons leave them out.
const std::set<std::string> kInsidePeople = {
    "GUI_NPCIcon::Create",           "GUI_Relationship::Create",     "SIM_NPC::ConsiderInvitingVede",
    "SIM_Romance::GetPartner",       "SIM_Romance::GetDumped",       "SIM_Industry::BoostsType",
    "GUI_PhoneMessage::PrepareNPCMessage", "GUI_PhoneMessage::CreateNewFriend",
    // What the diary pages read while they compose their texts.
    "SIM_Description::PopulateFeelingCandidates", "SIM_Description::SelectAdjectives",
};

Calls TurnCalls() {
  Calls calls;
  for (const std::string& name : SIM_TurnMarks::GetCalls()) {
    if (!kInsidePeople.count(name)) calls.push_back(name);
  }
  return calls;
}

// The recorded calls against the expected order, exactly: every expected name must be recorded,
// and nothing else. A name that goes missing fails here rather than dropping its check without a
// word: whoever rewrites a marked function keeps its TURN_MARK() at the same moment (it costs
// nothing while recording is off), or changes the expected list here on purpose.
void ExpectInOrder(const Calls& recorded, const Calls& expected) { EXPECT_EQ(recorded, expected); }

// A new game on the headless player's fixed first day (day-step 3 of month 0, a Monday), with the
// turn's marks recording from here on.
class DayTurn : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessPlayer::StartNewGame(7);
    // Whether the player's character earns a special event's invitation today depends on the
    // figure and names the new-game screen drew: not the turn's order, so none comes here.
    SIM_SpecialEvent::TriggerDelay = 1000;
    SIM_TurnMarks::Clear();
    SIM_TurnMarks::SetRecording(true);
  }
  void TearDown() override {
    SIM_TurnMarks::SetRecording(false);
    SIM_TurnMarks::SetObserver(nullptr);
    GUI_YearlyReview::Close();
  }
  static SIM_SIM* Sim() { return SIM_GetSim(); }
  static Calls Recorded() { return TurnCalls(); }
  // A leg or the work day runs scripts, which change the player's mood as often as they apply
  // effects, and a leg may have to find another way: inside the step, not the turn's order.
  static Calls LegCalls() {
    Calls calls;
    for (const std::string& name : TurnCalls()) {
      if (name != "GUI_Avatar::SetMood" && name != "SIM_CommuteMethod::CheckValidMethod") calls.push_back(name);
    }
    return calls;
  }
  static void SetDayOfWeek(int day) { SIM_Date::PPresentDay->SetDayOfWeek(day); }
  // The date one day-step after today.
  static SIM_Date Tomorrow() {
    SIM_Date date = *SIM_Date::PPresentDay;
    date.IncrementDays(1);
    return SIM_Date(date.GetDay(), date.GetMonth(), date.GetYear());
  }
};

// ---------------------------------------------------------------------------------------------
// A new game

std::vector<float> g_framesAtCall;
void NoteFrames(const std::string& name) {
  if (!kInsidePeople.count(name)) g_framesAtCall.push_back(GetD3DEngine()->GetFrames());
}

TEST(DayTurnReset, SetsUpEveryServiceInOrderBetweenTheLoadingBarsSteps) {
  GetGame()->InitApp();
  SIM_SIM* sim = SIM_GetSim();
  sim->SetMode(SIM_SIM::TURNMODE_DAYENDED);
  sim->SetTurnCount(77);
  sim->SetSlots(2, 2);
  sim->SetTenYearsUp(true);

  SIM_TurnMarks::SetRecording(true);
  SIM_TurnMarks::SetObserver(NoteFrames);
  const float before = GetD3DEngine()->GetFrames();
  sim->Reset();
  SIM_TurnMarks::SetObserver(nullptr);

  // Each call with the number of loading-bar frames drawn before it. The bar itself is drawn
  // (GUI_LoadingScreen::DrawBar) at 0.0 after the named-value clear-out, then at 0.125, 0.25, 0.375,
  // 0.5, 0.6, 0.75 and 0.85, and at 1.0 at the very end. The player's set-up reaches the job, the
  // commute, the description, the friends and the avatar's mood on its way. First of all the screens
  // let go of the game left: its notes (with the classes' reminders) and its phone messages.
  const std::vector<std::pair<std::string, int>> expected = {
      {"HOOK_EveningClassType::ClearReminders", 0},
      {"GUI_Postit::Close", 0},
      {"GUI_PhoneMessage::Clear", 0},
      {"SIM_SocialiseType::Open", 0},
      {"SIM_SoloActivityType::Open", 0},
      {"SIM_AchievementBase::Open", 0},
      {"SIM_JobBase::Open", 0},
      {"SIM_JobUnlocks::Reset", 0},
      {"GUI_LoadingScreen::DrawBar", 0},
      {"SIM_SocialInvitation::Clear", 1},
      {"SIM_Relationship::AllowPromotions", 1},
      {"SIM_Romance::Reset", 1},
      {"SIM_BowlingTeam::Reset", 1},
      {"SIM_PortraitDatabase::Open", 1},
      {"GUI_LoadingScreen::DrawBar", 1},
      {"SIM_RoyaltyStream::Open", 2},
      {"GUI_Crossword::ClearSeenIDs", 2},
      {"SIM_JobBase::GetJobByGUID", 2},
      {"SIM_CommuteMethod::CheckValidMethod", 2},
      {"SIM_Description::Compose", 2},
      {"SIM_Industry::ClearGlobalFlags", 2},
      {"SIM_CommuteMethod::SetMethodByName", 2},
      {"GUI_Avatar::SetMood", 2},
      {"SIM_SocialiseInstance::Open", 2},
      {"SIM_SoloActivityInstance::Open", 2},
      {"GUI_LoadingScreen::DrawBar", 2},
      {"SIM_NPC::Open", 3},
      {"GUI_Avatar::SetMood", 3},  // the friends made change the player's mood
      {"GUI_LoadingScreen::DrawBar", 3},
      {"HOOK_EveningClassType::Open", 4},
      {"GUI_Dirt::Process", 4},
      {"SIM_Crime::Initialise", 4},
      {"GUI_LoadingScreen::DrawBar", 4},
      {"SIM_Rumour::Open", 5},
      {"SIM_Restaurant::Open", 5},
      {"GUI_LoadingScreen::DrawBar", 5},
      {"SIM_Movie::Open", 6},
      {"SIM_FoodMemory::Open", 6},
      {"GUI_LoadingScreen::DrawBar", 6},
      {"SIM_PetFood::Open", 7},
      {"SIM_Asset::Open", 7},
      {"SIM_Magazine::Open", 7},
      {"SIM_JobEvent::Open", 7},
      {"GUI_Avatar::SetMood", 7},
      {"GUI_LoadingScreen::DrawBar", 7},
      {"GUI_NPCIcon::PositionAll", 8},
      {"GUI_NPCIcon::PositionAll", 8},
      {"SIM_Description::Compose", 8},
      {"GUI_LoadingScreen::DrawBar", 8},
  };
  Calls names;
  std::map<std::string, std::vector<int>> framesBefore;  // by name, for each of its calls in turn
  for (const auto& [name, frames] : expected) {
    names.push_back(name);
    framesBefore[name].push_back(frames);
  }
  const Calls calls = TurnCalls();
  ExpectInOrder(calls, names);
  std::map<std::string, size_t> callsSoFar;
  for (size_t i = 0; i < calls.size(); ++i) {
    const std::vector<int>& frames = framesBefore[calls[i]];
    const size_t n = callsSoFar[calls[i]]++;
    ASSERT_LT(n, frames.size()) << calls[i];
    EXPECT_EQ(g_framesAtCall[i] - before, static_cast<float>(frames[n])) << calls[i];
  }
  EXPECT_EQ(GetD3DEngine()->GetFrames() - before, 9.0f);

  EXPECT_EQ(sim->GetTurnMode(), SIM_SIM::TURNMODE_WOKEUP);
  EXPECT_EQ(sim->GetTurnCount(), 0);
  EXPECT_EQ(sim->GetSlots(), 1);
  EXPECT_EQ(sim->GetSlotsUsed(), 0);
  EXPECT_FALSE(sim->IsTenYearsUp());
  EXPECT_FALSE(sim->ArePreBedTasksDone());
  EXPECT_FLOAT_EQ(SIM_GetFinances()->GetCash(), 750.0f);  // half of GV_STARTINGCASH
  ASSERT_NE(SIM_GetVede()->GetJob(), nullptr);
}

// Shut-down saves the player's options; before start-up has read them that would put the defaults
// over the player's file, so a shut-down without a start-up does nothing.
TEST(DayTurnLifeCycle, ShutDownSavesOnlyWhatStartUpOpened) {
  const std::string path = SIM_GetPlayerOptions()->GetFilePath();
  testsupport::WriteFile(path, "[toggles]\nENABLEAUTOSAVE=0\n");
  SIM_SIM* sim = SIM_GetSim();
  sim->Close();
  EXPECT_EQ(testsupport::ReadFile(path), "[toggles]\nENABLEAUTOSAVE=0\n");

  sim->Open();
  EXPECT_TRUE(sim->IsOpen());
  EXPECT_FALSE(SIM_GetPlayerOptions()->GetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE));
  ASSERT_NE(SIM_Date::PPresentDay, nullptr);
  SIM_GetPlayerOptions()->SetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE, true);
  sim->Open();  // a second start-up reads nothing again
  EXPECT_TRUE(SIM_GetPlayerOptions()->GetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE));
  sim->Close();
  EXPECT_FALSE(sim->IsOpen());
  SIM_GetPlayerOptions()->SetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE, false);
  SIM_GetPlayerOptions()->Load();
  EXPECT_TRUE(SIM_GetPlayerOptions()->GetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE));
}

// ---------------------------------------------------------------------------------------------
// The day's buttons

// The player's attributes are recomputed after the drinking habit (the mood), then the town's
// people live their day.
const Calls kPrepareForEvening = {"GUI_Avatar::SetOverriden",
                                   "SIM_JobInstance::ResolveFirings",
                                   "HOOK_EveningClassType::GenerateReminders",
                                   "SIM_Restaurant::CalculateTableAvailabilityAll",
                                   "SIM_Asset::ProcessAll",
                                   "SIM_Alcohol::Process",
                                   "GUI_Avatar::SetMood",
                                   "SIM_NPC::ProcessAllNPCS",
                                   "SIM_Relationship::AllowPromotions",
                                   "SIM_Description::Compose",
                                   "GUI_NPCIcon::PositionAll",
                                   "GUI_MobilePhone::CheckRinging",
                                   "GUI_HintHelp::CheckSnubIconHint"};

Calls Concat(Calls a, const Calls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(DayTurn, AWorkingDayGoesThroughEveryScreenToTheEndOfTheDay) {
  ASSERT_TRUE(HeadlessPlayer::IsWorkingDay());
  ASSERT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_WOKEUP);

  Sim()->ProcessCommuteIn();
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_COMMUTEIN);
  ExpectInOrder(LegCalls(), {"SIM_Commute::ProcessCommute", "GUI_CommuteInScreen::Create"});

  SIM_TurnMarks::Clear();
  Sim()->ProcessWorkDay();
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_WORKDAY);
  ExpectInOrder(LegCalls(), {"SIM_JobInstance::ProcessWorkDay", "GUI_WorkDayScreen::Create"});

  SIM_TurnMarks::Clear();
  Sim()->ProcessCommuteBack();
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_COMMUTEBACK);
  ExpectInOrder(LegCalls(), {"SIM_Crime::CheckForMugging", "SIM_Commute::ProcessCommute",
                             "GUI_CommuteBackScreen::Create"});

  // Nothing to tell after work: the evening is prepared at once.
  SIM_TurnMarks::Clear();
  GUI_GetEventList()->SetAfterWorkEvent(false);
  Sim()->ProcessAfterWork();
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_EVENING);
  ExpectInOrder(Recorded(), Concat({"SIM_Crime::CheckForBurglary"}, kPrepareForEvening));
  EXPECT_FALSE(GUI_GetAvatar()->IsOverriden());

  // One slot on a weekday: the evening's activity ends the day.
  EXPECT_EQ(Sim()->GetSlots(), 1);
  EXPECT_TRUE(Sim()->IsEvening());
  SIM_TurnMarks::Clear();
  SIM_TimeChunk().ProcessChunk();
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_DAYENDED);
  EXPECT_TRUE(Sim()->IsDayFinished());
  EXPECT_EQ(Sim()->GetActivitiesRemaining(), 0);
  ExpectInOrder(Recorded(), {"HOOK_EveningClassType::ClearReminders", "SIM_NPC::SetNobodyBusy",
                             "SIM_SocialInvitation::SnubOthers"});
}

TEST_F(DayTurn, NewsAfterWorkWaitForTheAfterWorkPagesContinueButton) {
  Sim()->ProcessCommuteIn();
  Sim()->ProcessWorkDay();
  Sim()->ProcessCommuteBack();
  SIM_TurnMarks::Clear();
  GUI_GetEventList()->SetAfterWorkEvent(true);

  Sim()->ProcessAfterWork();
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_EVENING);
  EXPECT_TRUE(GUI_AfterWorkScreen::IsOpen());
  EXPECT_FALSE(GUI_GetEventList()->HasAfterWorkEvent());
  ExpectInOrder(Recorded(), {"SIM_Crime::CheckForBurglary", "GUI_AfterWorkScreen::Create"});

  SIM_TurnMarks::Clear();
  GUI_AfterWorkScreen::Continue(0);
  EXPECT_FALSE(GUI_AfterWorkScreen::IsOpen());
  ExpectInOrder(Recorded(), kPrepareForEvening);
}

TEST_F(DayTurn, WakingUpOutOfWorkPaysTheBenefitAndAppliesTheUnemployedJob) {
  SIM_JobBase* job = SIM_GetVede()->GetJob();
  const float cash = SIM_GetFinances()->GetCash();
  Sim()->ProcessWakeUp();
  EXPECT_FLOAT_EQ(SIM_GetFinances()->GetCash(), cash);

  SIM_JobBase* unemployed = SIM_JobBase::OutOfWork();
  unemployed->AddModifier("boredom,0.2,1.0");
  SIM_GetVede()->SetJob(unemployed);
  const float boredom = SIM_GetVede()->GetValue("boredom");
  Sim()->SetMode(SIM_SIM::TURNMODE_DAYENDED);
  SIM_TurnMarks::Clear();

  Sim()->ProcessWakeUp();
  EXPECT_FLOAT_EQ(SIM_GetFinances()->GetCash(), cash + 25.0f);  // GV_UNEMPLOYMENT_BENEFIT
  EXPECT_GT(SIM_GetVede()->GetValue("boredom"), boredom + 0.1f);
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_WOKEUP);
  // The unemployed job's modifiers recompute the player's attributes.
  ExpectInOrder(Recorded(),
                {"GUI_Avatar::SetMood", "GUI_WokeUpScreen::Create"});
  EXPECT_FALSE(HeadlessPlayer::IsWorkingDay());
  SIM_GetVede()->SetJob(job);
}

// ---------------------------------------------------------------------------------------------
// Evening slots

TEST_F(DayTurn, WeekendsAndUnemploymentGiveTwoSlotsWorkingDaysOne) {
  SIM_JobBase* unemployed = SIM_JobBase::OutOfWork();
  SIM_JobBase* job = SIM_GetVede()->GetJob();
  struct Case {
    int dayOfWeek;
    bool employed;
    int slots;
  };
  const Case cases[] = {{0, true, 1}, {4, true, 1}, {5, true, 2}, {6, true, 2}, {2, false, 2}, {6, false, 2}};
  for (const Case& c : cases) {
    SetDayOfWeek(c.dayOfWeek);
    SIM_GetVede()->SetJob(c.employed ? job : unemployed);
    Sim()->CalculateMaxActivities();
    EXPECT_EQ(Sim()->GetSlots(), c.slots) << "day " << c.dayOfWeek << (c.employed ? " at work" : " out of work");
  }
  // Ill on a working day: the player stays at home with the one slot of a working day.
  SIM_GetVede()->SetJob(job);
  SetDayOfWeek(1);
  SIM_GetHealth()->SetState(SIM_Health::ILL, 0);
  Sim()->CalculateMaxActivities();
  EXPECT_EQ(Sim()->GetSlots(), 1);
  EXPECT_FALSE(HeadlessPlayer::IsWorkingDay());
}

TEST_F(DayTurn, OnATwoSlotDayOnlyTheSecondSlotIsTheEvening) {
  Sim()->SetMode(SIM_SIM::TURNMODE_EVENING);
  Sim()->SetSlots(2, 0);
  EXPECT_FALSE(Sim()->IsEvening());
  EXPECT_EQ(Sim()->GetActivitiesRemaining(), 2);

  Sim()->EndDay();
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_EVENING);
  EXPECT_TRUE(Sim()->IsEvening());
  EXPECT_EQ(Sim()->GetActivitiesRemaining(), 1);
  // Told on the evening's own screen, once the first activity's screens have gone.
  const auto& waiting = GUI_HintHelp::GetPendingOverEvening();
  EXPECT_TRUE(std::any_of(waiting.begin(), waiting.end(), [](auto* hint) { return hint->key == "weekend"; }));

  Sim()->EndDay();
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_DAYENDED);
  EXPECT_EQ(Sim()->GetActivitiesRemaining(), 0);

  // A one-slot day: the slot is the evening and ends the day.
  Sim()->SetMode(SIM_SIM::TURNMODE_EVENING);
  Sim()->SetSlots(1, 0);
  EXPECT_TRUE(Sim()->IsEvening());
  Sim()->EndDay();
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_DAYENDED);
}

// Appointments move on (a past one is dropped) before the evening on a one-slot day, and between
// the two slots on a two-slot day.
TEST_F(DayTurn, ScheduledEventsAdvanceBeforeTheOnlySlotOrBetweenTwo) {
  SIM_ScheduledEvents* events = SIM_GetScheduledEvents();
  const SIM_Date yesterday(2, 0, 2006);
  for (int slots : {1, 2}) {
    events->ScheduleEvent("dentist", yesterday, "DENTIST_APPOINTMENT");
    ASSERT_EQ(events->GetEvents().size(), 1u);
    Sim()->SetSlots(slots, 0);
    Sim()->PrepareForEvening();
    EXPECT_EQ(events->GetEvents().size(), slots == 1 ? 0u : 1u) << slots << " slot(s)";
    Sim()->EndDay();
    EXPECT_EQ(events->GetEvents().size(), 0u) << slots << " slot(s)";
  }
}

// ---------------------------------------------------------------------------------------------
// The end of the day and the night

TEST_F(DayTurn, PreBedTasksReadTheMagazinesOnceADay) {
  HeadlessPlayer::PlayToEndOfDay();
  for (int i = 0; i < 3; ++i) Sim()->ProcessPreBedTasks();
  EXPECT_EQ(SIM_TurnMarks::Count("SIM_MagazineAsset::ProcessMagazines"), 1);
  EXPECT_TRUE(Sim()->ArePreBedTasksDone());

  Sim()->NextDay();
  EXPECT_FALSE(Sim()->ArePreBedTasksDone());
  HeadlessPlayer::PlayToEndOfDay();
  for (int i = 0; i < 2; ++i) Sim()->ProcessPreBedTasks();
  EXPECT_EQ(SIM_TurnMarks::Count("SIM_MagazineAsset::ProcessMagazines"), 2);
}

TEST_F(DayTurn, TheAutosaveFollowsThePlayersOption) {
  SIM_PlayerOptions* options = SIM_GetPlayerOptions();
  for (bool autosave : {false, true}) {
    options->SetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE, autosave);
    const int saves = SIM_GetSaveGame()->GetSaveCount();
    HeadlessPlayer::PlayToEndOfDay();
    SIM_TurnMarks::Clear();
    Sim()->NextDay();
    EXPECT_EQ(SIM_TurnMarks::Count("SIM_SaveGame::SaveGame"), autosave ? 1 : 0);
    EXPECT_EQ(SIM_GetSaveGame()->GetSaveCount(), saves + (autosave ? 1 : 0));
  }
  EXPECT_EQ(SIM_GetSaveGame()->GetLastName(), "autosave");
}

// What the night's observers saw at each recorded moment.
struct Moment {
  std::string name;
  int day;
  float skill;
  size_t history;
  bool telephone;
  bool preBed;
  int turn;
  int slotsUsed;
};
std::vector<Moment> g_moments;

void NoteMoment(const std::string& name) {
  g_moments.push_back({name, SIM_Date::PPresentDay->GetDay(), SIM_Skill::GetSkill("muscles")->GetValue(),
                       SIM_Attribute::GetAttribute("happiness")->GetHistory().size(),
                       GUI_GetSounds()->IsPlaying("data/sounds/telephone.ogg"), SIM_GetSim()->ArePreBedTasksDone(),
                       SIM_GetSim()->GetTurnCount(), SIM_GetSim()->GetSlotsUsed()});
}

class RecordingProcess : public ProcessBase {
 public:
  void Process() override { SIM_TurnMarks::Record("daily processes"); }
};

class RecordingEffect : public SIM_Effect {
 public:
  RecordingEffect() : SIM_Effect(0.5f, 1.0f, "test") {}
  void Process() override { SIM_TurnMarks::Record("effects"); }
};

void RecordGrind(int) { SIM_TurnMarks::Record("daily_grind.txt"); }

// The moment of a call; a moment that was never recorded fails the test (see ExpectInOrder), and the
// checks made there then look at an empty moment rather than vanishing.
Moment At(const std::string& name) {
  for (const Moment& m : g_moments) {
    if (m.name == name) return m;
  }
  ADD_FAILURE() << "never recorded: " << name;
  return Moment{name, -1, -1.0f, 0, false, false, -1, -1};
}

TEST_F(DayTurn, TheNightRunsEveryStepInItsOrder) {
  // Observers of the night's own steps: the effects, the daily script, the daily processes; the
  // skill, the date and the attributes' history are looked at in every recorded moment.
  const std::string grind = testsupport::ResourcesRoot() + "/data/simulation/scripts/daily_grind.txt";
  std::remove(grind.c_str());
  testsupport::WriteFile(grind, "RecordGrind();\n");
  SIM_GetScript()->AddScriptableFunction(RecordGrind, "RecordGrind");
  RecordingProcess* process = new RecordingProcess();
  RecordingEffect* effect = new RecordingEffect();
  SIM_GetVede()->ApplyEffect("muscles", 0.5f, 1.0f, "test");
  ASSERT_NE(SIM_Skill::GetSkill("muscles"), nullptr);
  const float skill = SIM_Skill::GetSkill("muscles")->GetValue();
  SIM_GetPlayerOptions()->SetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE, true);

  HeadlessPlayer::PlayToEndOfDay();
  Sim()->ProcessPreBedTasks();
  GUI_GetSounds()->PlaySound("data/sounds/telephone.ogg", true);
  const int day = SIM_Date::PPresentDay->GetDay();
  const size_t history = SIM_Attribute::GetAttribute("happiness")->GetHistory().size();
  const int turn = Sim()->GetTurnCount();
  SIM_TurnMarks::Clear();
  SIM_TurnMarks::SetObserver(NoteMoment);

  Sim()->NextDay();

  ExpectInOrder(Recorded(), {"GUI_PhoneMessage::Clear",
                               "GUI_MobilePhoneInbox::Close",
                               "GUI_SoloActivityChooser::Close",
                               "GUI_BookDetails::Close",
                               "GUI_RestaurantChooser::Close",
                               "GUI_RoyaltyReport::Close",
                               "GUI_PhoneMessage::Clear",
                               "HOOK_EveningClassType::ClearReminders",
                               "GUI_Postit::Close",
                               "SIM_PetBase::ClearReminders",
                               "SIM_SocialInvitation::Clear",
                               "GUI_SocialInvitation::Clear",
                               "GUI_PostMortem::Close",
                               "effects",
                               "daily_grind.txt",
                               "GUI_Dirt::Process",
                               "SIM_JobOffer::ProcessAll",
                               "SIM_JobBase::UpdateAvailability",
                               "SIM_JobUnlocks::NextDay",
                               "daily processes",
                               "SIM_NPC::ResetFlatteredByInviteAll",
                               "SIM_Movie::NextDay",
                               "SIM_Restaurant::GenerateRumoursAll",
                               "SIM_BowlingTeam::NextDay",
                               "SIM_Magazine::UpdateAll",
                               "SIM_Charity::NextDay",
                               "SIM_Dentist::NextDay",
                               "SIM_SmallTalk::NextDay",
                               "GUI_PhoneMessage::InputPending",
                               "GUI_Avatar::ComputeAdjustedWidth",
                               "SIM_SaveGame::SaveGame",
                               "GUI_WokeUpScreen::Create"});

  // The telephone is silenced before the effects, and the skills decay after the daily processes,
  // at the skill's own nightly rate.
  EXPECT_FALSE(At("effects").telephone);
  EXPECT_FALSE(At("effects").preBed);
  EXPECT_FLOAT_EQ(At("daily processes").skill, skill);
  EXPECT_EQ(At("daily processes").day, day);
  EXPECT_FLOAT_EQ(At("SIM_NPC::ResetFlatteredByInviteAll").skill, skill * 0.98f);
  EXPECT_EQ(At("SIM_NPC::ResetFlatteredByInviteAll").day, day);
  // The date moves before the magazines; the attributes take their night after the dentist.
  EXPECT_EQ(At("SIM_Magazine::UpdateAll").day, (day + 1) % SIM_Date::DAYS_PER_MONTH);
  EXPECT_EQ(At("SIM_Dentist::NextDay").history, history);
  EXPECT_EQ(At("SIM_SmallTalk::NextDay").history, history + 1);
  // The slots are counted afresh before the save, the turn after it.
  EXPECT_EQ(At("SIM_SaveGame::SaveGame").slotsUsed, 0);
  EXPECT_EQ(At("SIM_SaveGame::SaveGame").turn, turn);
  EXPECT_EQ(At("GUI_WokeUpScreen::Create").turn, turn + 1);
  EXPECT_EQ(Sim()->GetTurnCount(), turn + 1);
  EXPECT_EQ(SIM_Date::PPresentDay->GetDay(), (day + 1) % SIM_Date::DAYS_PER_MONTH);
  EXPECT_EQ(SIM_Attribute::GetAttribute("happiness")->GetHistory().size(), history + 1);
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_WOKEUP);

  delete effect;
  delete process;
}

// A night moves the game on where the player cannot see it, and the morning's page it opens shuts
// every dialog. A hint the night brings (the second night books the first appointments on the
// calendar; a night finds the home grown grubby) opens no window there: nothing is logged or marked
// through the day's pages, and the hint opens, logged and marked once, on the evening's own screen.
// The evenings pass without an activity, which might book something itself (a class).
TEST_F(DayTurn, ANightsHintWaitsThroughTheDaysPagesForTheEvening) {
  const std::string hints = GUI_HintHelp::HintsFilePath();
  auto logged = [](const std::string& text) {
    const std::string log = testsupport::ReadFile(GetDebug()->GetPath());
    int count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  };
  const char* waiting = nullptr;
  HeadlessPlayer::SetBetweenPresses([&waiting] {
    gameframe::Draw();
    if (!waiting || !GUI_GetWindowManager()->HasFullscreen()) return;
    for (GUI_HintHelp* hint : GUI_HintHelp::AllWindows) EXPECT_NE(hint->GetHint()->key, waiting) << "over a page";
  });
  auto toNight = [] {
    HeadlessPlayer::PlayToEndOfDay(true);
    while (!Sim()->IsDayFinished()) Sim()->EndDay();
  };
  auto night = [] {
    Sim()->NextDay();
    HeadlessPlayer::BetweenPresses();
  };
  struct Case {
    const char* key;
    void (*arrange)();  // after the day, before its night
  };
  const Case cases[] = {
      {"calendar_entry", [] {}},
      {"dirt_threshhold", [] { SIM_Dirt::GetDirtValue()->SetValue(0.7f); }},
  };
  // The first night dates the appointments from the game's first day; the next books them.
  toNight();
  night();
  ASSERT_EQ(logged("Booked: "), 0);
  for (const Case& c : cases) {
    const std::string opened = std::string("Hint: ") + c.key + " at";
    const std::string mark = std::string("\n") + c.key + " = 1\n";
    waiting = c.key;
    toNight();
    c.arrange();
    night();
    EXPECT_EQ(testsupport::ReadFile(hints).find(mark), std::string::npos) << c.key << ": used up by the night";
    EXPECT_EQ(logged(opened), 0) << c.key;

    HeadlessPlayer::PlayToEndOfDay(true);
    GUI_HintHelp* shown = nullptr;
    for (int frame = 0; frame < 5 && !shown; ++frame) {
      gameframe::Draw();
      for (GUI_HintHelp* hint : GUI_HintHelp::AllWindows) {
        if (hint->GetHint()->key == c.key) shown = hint;
      }
      // Another hint of the evening, read and closed.
      if (!shown && !GUI_HintHelp::AllWindows.empty()) delete GUI_HintHelp::AllWindows.front();
    }
    EXPECT_NE(shown, nullptr) << c.key << " not shown on the evening";
    if (!shown) continue;
    EXPECT_EQ(logged(opened), 1) << c.key;
    EXPECT_NE(testsupport::ReadFile(hints).find(mark), std::string::npos) << c.key;
    delete shown;
  }
  EXPECT_GT(logged("Booked: "), 0);
  HeadlessPlayer::SetBetweenPresses(nullptr);
}

TEST_F(DayTurn, TheEndOfTheGameStopsTheNightBeforeTheSlotsTheSaveAndTheTurn) {
  SIM_GetPlayerOptions()->SetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE, true);
  SIM_Date::EndGameDate = Tomorrow();
  HeadlessPlayer::PlayToEndOfDay();
  const int turn = Sim()->GetTurnCount();
  SIM_TurnMarks::Clear();

  Sim()->NextDay();
  ASSERT_NE(GUI_EndGame::PTheWindow, nullptr);
  EXPECT_TRUE(Sim()->IsTenYearsUp());
  EXPECT_EQ(Sim()->GetTurnCount(), turn);
  EXPECT_EQ(Sim()->GetSlotsUsed(), 1);
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_DAYENDED);
  const Calls calls = Recorded();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "GUI_Avatar::ComputeAdjustedWidth");
  EXPECT_EQ(SIM_TurnMarks::Count("SIM_SaveGame::SaveGame"), 0);
  EXPECT_EQ(SIM_TurnMarks::Count("GUI_WokeUpScreen::Create"), 0);

  // Playing on finishes that night, once: the slots, the turn and the morning; the night that
  // ended the game is never saved.
  SIM_TurnMarks::Clear();
  GUI_EndGame::Continue(0);
  EXPECT_EQ(GUI_YearlyReview::PTheWindow, nullptr);
  EXPECT_EQ(Sim()->GetTurnCount(), turn + 1);
  EXPECT_EQ(Sim()->GetSlotsUsed(), 0);
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_WOKEUP);
  EXPECT_EQ(SIM_TurnMarks::Count("SIM_SaveGame::SaveGame"), 0);
  EXPECT_EQ(SIM_TurnMarks::Count("GUI_WokeUpScreen::Create"), 1);
  EXPECT_EQ(SIM_TurnMarks::Count("SIM_Effect::ProcessAllEffects"), 0);
}

TEST_F(DayTurn, TheYearlyReviewHoldsBackOnlyTheMorning) {
  SIM_GetPlayerOptions()->SetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE, true);
  SIM_Date::EndYearDate = Tomorrow();
  HeadlessPlayer::PlayToEndOfDay();
  const int turn = Sim()->GetTurnCount();
  SIM_TurnMarks::Clear();

  Sim()->NextDay();
  ASSERT_NE(GUI_YearlyReview::PTheWindow, nullptr);
  EXPECT_EQ(GUI_EndGame::PTheWindow, nullptr);
  EXPECT_EQ(Sim()->GetTurnCount(), turn + 1);
  EXPECT_EQ(Sim()->GetSlotsUsed(), 0);
  EXPECT_EQ(SIM_TurnMarks::Count("SIM_SaveGame::SaveGame"), 1);
  EXPECT_EQ(SIM_TurnMarks::Count("GUI_WokeUpScreen::Create"), 0);
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_DAYENDED);

  GUI_YearlyReview::Continue(0);
  EXPECT_EQ(GUI_YearlyReview::PTheWindow, nullptr);
  EXPECT_EQ(SIM_TurnMarks::Count("GUI_WokeUpScreen::Create"), 1);
  EXPECT_EQ(Sim()->GetTurnMode(), SIM_SIM::TURNMODE_WOKEUP);
}

// ---------------------------------------------------------------------------------------------
// The end of an activity outdoors

// After this seed the next draw of the rain's intensity is exactly 0.25 (the C library's
// generator, found by search); the test checks that before it relies on it.
constexpr unsigned kSeedForRainOfAQuarter = 25301776;

TEST_F(DayTurn, AnEveningOutdoorsRisksAColdOnlyInMoreThanLightRain) {
  SIM_GetVede()->InitAttrib("health", 0.0f);  // any check for a cold then catches one
  SIM_GetVede()->RecalcAttributes();
  Sim()->SetTurnCount(10);
  struct Case {
    unsigned seed;
    bool outdoors;
    bool cold;
  };
  const Case cases[] = {{kSeedForRainOfAQuarter, true, false}, {1, true, true}, {1, false, false}};
  for (const Case& c : cases) {
    std::srand(c.seed);
    SIM_GetWeather()->SetNewWeather(SIM_Weather::WEATHER_RAIN);
    const float rain = SIM_GetWeather()->GetIntensity(SIM_Weather::WEATHER_RAIN);
    if (c.seed == kSeedForRainOfAQuarter) {
      ASSERT_EQ(rain, 0.25f);
    } else {
      ASSERT_GT(rain, 0.25f);
    }
    SIM_GetHealth()->Initialise();
    if (c.outdoors) SIM_NamedValueList::ForceGlobal("glob_outdoors", 1.0f);
    Sim()->SetMode(SIM_SIM::TURNMODE_EVENING);
    Sim()->SetSlots(2, 0);

    SIM_TimeChunk().ProcessChunk();
    EXPECT_EQ(Sim()->GetSlotsUsed(), 1);
    EXPECT_EQ(SIM_GetHealth()->GetState(), c.cold ? SIM_Health::COLD : SIM_Health::HEALTHY) << "rain " << rain;
    EXPECT_FALSE(SIM_NamedValueList::Globals.IsTrue("glob_outdoors"));
  }
}

}  // namespace
