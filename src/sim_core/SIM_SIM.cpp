#include "SIM_SIM.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "GDebug.h"
#include "GTranslation.h"
#include "HOOK_EveningClassType.h"
#include "ProcessBase.h"
#include "SIM_AchievementBase.h"
#include "SIM_Alcohol.h"
#include "SIM_Asset.h"
#include "SIM_Attribute.h"
#include "SIM_BowlingTeam.h"
#include "SIM_Calendar.h"
#include "SIM_CharacterType.h"
#include "SIM_Charity.h"
#include "SIM_Cheats.h"
#include "SIM_Commute.h"
#include "SIM_CommuteMethod.h"
#include "SIM_Crime.h"
#include "SIM_Date.h"
#include "SIM_Dentist.h"
#include "SIM_Description.h"
#include "SIM_Dirt.h"
#include "SIM_Finances.h"
#include "SIM_FoodMemory.h"
#include "SIM_GameConfig.h"
#include "SIM_GlobalVariable.h"
#include "SIM_Health.h"
#include "SIM_InterestType.h"
#include "SIM_JobBase.h"
#include "SIM_JobEvent.h"
#include "SIM_JobInstance.h"
#include "SIM_JobOffer.h"
#include "SIM_JobUnlocks.h"
#include "SIM_Magazine.h"
#include "SIM_MagazineAsset.h"
#include "SIM_Movie.h"
#include "SIM_NPC.h"
#include "SIM_NamedValue.h"
#include "SIM_Names.h"
#include "SIM_PetBase.h"
#include "SIM_PetFood.h"
#include "SIM_PlayerOptions.h"
#include "SIM_PortraitDatabase.h"
#include "SIM_Relationship.h"
#include "SIM_Restaurant.h"
#include "SIM_Romance.h"
#include "SIM_Projects.h"
#include "SIM_RoyaltyStream.h"
#include "SIM_Rumour.h"
#include "SIM_SaveGame.h"
#include "SIM_ScheduledEvents.h"
#include "SIM_Script.h"
#include "SIM_Skill.h"
#include "SIM_SmallTalk.h"
#include "SIM_SocialInvitation.h"
#include "SIM_Subsidies.h"
#include "SIM_SocialiseInstance.h"
#include "SIM_SocialiseType.h"
#include "SIM_SoloActivityInstance.h"
#include "SIM_SoloActivityType.h"
#include "SIM_Statistics.h"
#include "SIM_TimeChunkType.h"
#include "SIM_Vede.h"
#include "SIM_Vorla.h"
#include "SIM_Weather.h"
#include "Singleton.h"
#include "Timing.h"

int SIM_SIM::TestLastYear = 0;

namespace {
// The player's job, or null when there is none at all.
SIM_JobBase* PlayerJob() { return SIM_GetVede()->GetJob(); }

// Without any job the player is as free as the unemployed (and is paid the same benefit).
bool PlayerUnemployed() {
  SIM_JobBase* job = PlayerJob();
  return !job || job->IsUnemployed();
}
}  // namespace

SIM_SIM* SIM_GetSim() { return StaticInstance<SIM_SIM>(); }

// ---------------------------------------------------------------------------------------------
// Life cycle

void SIM_SIM::Open() {
  if (m_opened) return;
  SIM_GetGlobalVariables()->Load();
  SIM_GetPlayerOptions()->Load();
  std::srand(timeGetTime());

  SIM_PetBase::Open();
  SIM_Date::Open();
  SIM_InterestType::Open();
  SIM_JobBase::Open();
  SIM_Names::Open();
  SIM_CharacterType::Open();
  SIM_Asset::Open();
  SIM_GetWeather()->Open();
  SIM_CommuteMethod::Open();
  m_opened = true;
}

void SIM_SIM::Close() {
  // Saving options that were never loaded would overwrite the player's file with the defaults.
  if (!m_opened) return;
  SIM_SpecialEvent::Close();
  SIM_CommuteMethod::Close();
  SIM_Movie::Close();
  SIM_Rumour::Close();
  SIM_JobBase::Close();
  SIM_GetSmallTalk()->Clear();
  SIM_Asset::Close();
  SIM_SoloActivityInstance::Close();
  SIM_SoloActivityType::Close();
  SIM_SocialiseType::Close();
  SIM_SocialiseInstance::Close();
  SIM_NPC::Close();
  SIM_InterestType::Close();
  SIM_Names::Close();
  SIM_CharacterType::Close();
  GTranslation::Close();
  SIM_GetGlobalVariables()->Save();
  SIM_GetPlayerOptions()->Save();
  StopMusic();
  m_opened = false;
}

void SIM_SIM::Reset() { ResetGame(START_NEW_GAME); }

namespace {
std::vector<void (*)()> g_addedResetSteps;
}  // namespace

void SIM_SIM::AddResetStep(void (*step)()) { g_addedResetSteps.push_back(step); }

void SIM_SIM::RemoveResetStep(void (*step)()) {
  g_addedResetSteps.erase(std::remove(g_addedResetSteps.begin(), g_addedResetSteps.end(), step), g_addedResetSteps.end());
}

// The one list of what a start resets, in the new game's order. A step a load does not take is
// marked with the section of the file that gives the same (its reader takes the step itself where
// the reading needs it), or it makes what a load reads instead: the player, the town, a fresh
// draw. A load draws its own loading bar.
void SIM_SIM::ResetGame(START start) {
  const bool newGame = start == START_NEW_GAME;
  auto progress = [newGame](float done) {
    if (newGame) ShowLoading(done);
  };
  // Before anything of the game left is deleted.
  LeaveGameScreens();
  // A program's first game finds the player and the projects unmade and makes them as it starts;
  // a later new game makes anew those the games before it used.
  const bool afterAnother = m_gamesStarted > 0;
  ++m_gamesStarted;
  if (!newGame) {
    // What the new-game screen set up for a game before goes, and the screen with it: a load's
    // player is read from its file, and dressing the loaded figure finds no screen, as in a program
    // that has begun no game (a new game is set up on the screen, and leaves both to the game).
    *SIM_GetGameConfig() = SIM_GameConfig();
    CloseNewGameScreen();
  }
  // A load draws the crime countdowns (which <crime> replaces) before anything else: the random
  // draws of a reloaded game follow from that order. A new game draws them with the town's crime.
  if (!newGame) SIM_GetCrime()->Initialise();
  // The day's tasks before bed and the night are the game left's, and no file holds them: a save
  // made in the night goes on from its morning.
  m_preBedTasksDone = false;
  m_night = false;
  if (newGame) {
    // A failing autosave is told once until a save works again, whichever game is loaded meanwhile.
    m_autosaveFailureTold = false;
    m_tenYearsUp = false;  // a load: <date>
  }

  // The last game's weather goes with it: a new game's first night draws its own, a load reads it.
  SIM_GetWeather()->Reset();

  // Scripts are read afresh for each game, as the tables are, and the activities locked in them
  // with no points towards their unlocking (a load: <unlocks>).
  SIM_GetScript()->ForgetFiles();
  SIM_SocialiseType::Open();
  SIM_SoloActivityType::Open();
  SIM_TimeChunkType::ResetUnlockPoints();
  SIM_AchievementBase::Open();
  if (newGame) {
    // The last game's projects and drinking would otherwise carry into this one. A load: each
    // project from <achievements>, the drinking from <alcohol>, the jobs read afresh before <vede>,
    // the unlocks and offers with <jobs_offered> and <jobs_unlocked>.
    SIM_ResetAllProjects(afterAnother);
    HOOK_GetAlcohol()->Initialise();
    SIM_JobBase::Open();
    SIM_GetJobUnlocks()->Reset();
    SIM_JobOffer::DeleteAll();  // they name jobs of the tables just replaced
  }

  SIM_NamedValueList::Globals.Clear();
  SIM_Attribute::Clear();
  if (newGame) SIM_Skill::Clear();  // a load: <vede>
  progress(0.0f);

  if (newGame) SIM_GetStatistics()->Reset();  // a load: <statistics>
  SIM_SocialInvitation::Clear();
  SIM_Subsidies::Clear();          // offers name people of the game that was left
  // A friend the last game made this evening holds back none of this game's (one a day): no file
  // holds the block, and a program's first game starts without it.
  SIM_Relationship::AllowPromotions();
  if (newGame) SIM_Date::Reset();  // a load: <date>
  // The appointments of the last game go; their owners book them again.
  SIM_GetScheduledEvents()->Clear();
  if (newGame) {
    // A load: <romance> and <bowling>.
    SIM_GetRomance()->Reset();
    SIM_GetBowlingTeam()->Reset();
  }
  // The last game's people give their portraits back to the pool before it is made afresh, not
  // into it: the new town draws its faces from the whole pool (a load: <npcs>).
  SIM_NPC::Close();
  SIM_GetPortraits()->Open();
  SIM_GetCalendar()->Initialise();
  progress(0.125f);

  if (newGame) {
    // A load: <achievements> and <finances>.
    SIM_RoyaltyStream::Open();
    SIM_GetFinances()->Reset();
  }
  SIM_GetCommute()->Reset();  // no trip made yet; no file holds the day's fare
  ForgetCrosswordsSeen();
  if (newGame) {
    // A new player with a drawn job; a load: <vede>. The player is numbered first, its people after
    // it (a load: TopSLID).
    SIM_GetSaveGame()->SetSLID(0);
    if (afterAnother) SIM_GetVede()->MakeAnew();
    SIM_GetVede()->Initialise();
  }
  SIM_GetDirt()->Initialise();
  SIM_GetHealth()->Initialise();
  SIM_SocialiseInstance::Open();
  SIM_SoloActivityInstance::Open();
  progress(0.25f);

  SIM_GetVorla()->Initialise();
  if (newGame) SIM_NPC::Open();  // a new town; a load: <npcs>
  progress(0.375f);

  if (newGame) HOOK_EveningClassType::Open();  // a load: <classes>
  SIM_GetHealth()->Initialise();
  ShowDirt();
  if (newGame) {
    // The last game's crimes, charity run and dentist's appointment stay with it. A load: <crime>
    // and <appointments>.
    SIM_GetCrime()->Initialise();
    SIM_GetCrime()->ResetLastCrime();
    SIM_GetCharity()->Reset();
    SIM_GetDentist()->Reset();
  }
  progress(0.5f);

  SIM_Rumour::Open();
  // Read afresh, with their drawn texts, as a program's first game reads them; a load opens them in
  // its rebuilding.
  SIM_Restaurant::Close();
  if (newGame) SIM_Restaurant::Open();
  progress(0.6f);

  SIM_Movie::Open();
  if (newGame) {
    // A load: <events> and <foodmemories>, each opened by its reader.
    SIM_SpecialEvent::Open();
    SIM_FoodMemory::Open();
  }
  progress(0.75f);

  SIM_PetFood::Open();
  SIM_Asset::Open();
  SIM_Magazine::Open();
  if (newGame) {
    // A load takes these in its rebuilding, after the reading (the vorla's turn has nothing to do).
    SIM_JobEvent::Open();
    SIM_GetVede()->RecalcAttributes();
    SIM_GetVorla()->ProcessTurn();
  }
  progress(0.85f);

  if (newGame) {
    // A load: in its rebuilding.
    SIM_GetSmallTalk()->Clear();
    PositionPeople();
    PositionPeople();
  }
  SIM_GetDescription()->Initialise();
  if (newGame) SIM_GetDescription()->Compose();  // a load: in its rebuilding
  for (void (*step)() : g_addedResetSteps) step();
  if (!newGame) {
    // A program's first load makes the player as it reads the file, which names it.
    if (afterAnother) SIM_GetVede()->MakeAnew();
    return;
  }

  // A load: <misc>, <SIM_SIM> and <turn>.
  m_slotsUsed = 0;
  m_slots = 1;
  m_turnCount = 0;

  // A cheat may have dirtied the home: the mess shows from the first frame.
  if (SIM_Cheats::Load()) ShowDirt();

  // Window tests play the last day of a year of the game (1 to 10) to reach that year's review,
  // or the end of the game, in one day: the milestone is tomorrow and the player has had the
  // year's earlier birthdays. Nothing but a test sets it.
  if (TestLastYear > 0) {
    const int year = TestLastYear;
    if (year <= SIM_Date::YEARS_PER_GAME && SIM_Date::PPresentDay) {
      SIM_Date tomorrow = *SIM_Date::PPresentDay;
      tomorrow.IncrementDays(1);
      SIM_Date::EndYearDate = SIM_Date(tomorrow.GetDay(), tomorrow.GetMonth(), tomorrow.GetYear());
      if (year == SIM_Date::YEARS_PER_GAME) SIM_Date::EndGameDate = SIM_Date::EndYearDate;
      SIM_GetVede()->SetAge(SIM_GetVede()->GetAge() + year - 1);
    }
  }

  // The tutorial starts in the evening; the first morning's page is opened by the in-game mode.
  m_mode = IsTutorialRunning() ? TURNMODE_EVENING : TURNMODE_WOKEUP;
  ShowLoading(1.0f);
}

// ---------------------------------------------------------------------------------------------
// The day

void SIM_SIM::ProcessWakeUp() {
  m_night = false;
  SIM_Attribute::ClearRecentlyChanged();
  if (PlayerUnemployed()) {
    SIM_GetFinances()->AddCash(SIM_GetGlobalVariables()->Get("GV_UNEMPLOYMENT_BENEFIT"));
    if (SIM_JobBase* job = PlayerJob()) job->ApplyModifiers(1.0f);
  }
  m_mode = TURNMODE_WOKEUP;
  OpenDayPage(m_mode);
}

void SIM_SIM::ProcessCommuteIn() {
  SIM_JobBase* job = PlayerJob();
  if (job && job->RequiresSuit()) WearWorkClothes(true);
  SIM_Attribute::ClearRecentlyChanged();
  m_mode = TURNMODE_COMMUTEIN;
  SIM_GetCommute()->ProcessCommute();
  OpenDayPage(m_mode);
}

void SIM_SIM::ProcessWorkDay() {
  SIM_Attribute::ClearRecentlyChanged();
  if (SIM_JobInstance* instance = SIM_GetVede()->GetJobInstance()) instance->ProcessWorkDay();
  m_mode = TURNMODE_WORKDAY;
  OpenDayPage(m_mode);
}

void SIM_SIM::ProcessCommuteBack() {
  SIM_Attribute::ClearRecentlyChanged();
  SIM_GetCrime()->CheckForMugging();
  SIM_GetCommute()->ProcessCommute();
  m_mode = TURNMODE_COMMUTEBACK;
  OpenDayPage(m_mode);
}

void SIM_SIM::ProcessAfterWork() {
  SIM_GetCrime()->CheckForBurglary();
  if (HasAfterWorkNews()) {
    // The page's continue button prepares the evening.
    m_mode = TURNMODE_EVENING;
    OpenDayPage(m_mode);
    return;
  }
  PrepareForEvening();
}

void SIM_SIM::PrepareForEvening() {
  WearWorkClothes(false);
  // On a two-slot day the appointments move on between the slots instead (EndDay).
  if (m_slots == 1) SIM_GetScheduledEvents()->NextDay();
  SIM_JobInstance::ResolveFirings();
  SIM_Attribute::ClearRecentlyChanged();
  HOOK_EveningClassType::GenerateReminders();

  SIM_Restaurant::CalculateTableAvailabilityAll();
  SIM_Asset::ProcessAll();
  HOOK_GetAlcohol()->Process();
  SIM_GetVede()->RecalcAttributes();

  SIM_NPC::ProcessAllNPCS();
  SIM_GetVorla()->ProcessTurn();
  SIM_Relationship::AllowPromotions();
  SIM_GetDescription()->Compose();
  PositionPeople();

  SIM_SpecialEvent::CheckTriggerAll();
  CheckPhoneRinging();
  m_mode = TURNMODE_EVENING;
  CheckSnubHint();
}

void SIM_SIM::EndDay() {
  ++m_slotsUsed;
  if (m_slotsUsed < m_slots) {
    SIM_GetDirt()->RefreshDirtCache();
    SIM_GetScheduledEvents()->NextDay();
    HOOK_EveningClassType::GenerateReminders();
    if (m_slots == 2) ShowHint("weekend");
    return;
  }
  ReallyEndDay();
}

void SIM_SIM::ReallyEndDay() {
  m_mode = TURNMODE_DAYENDED;
  // The evening is spent: a class missed tonight needs no reminder any more.
  HOOK_EveningClassType::ClearReminders();
  SIM_NPC::SetNobodyBusy();
  SIM_SocialInvitation::SnubOthers();
  HighlightEndDay();
}

void SIM_SIM::ProcessPreBedTasks() {
  if (m_preBedTasksDone) return;
  m_preBedTasksDone = true;
  SIM_MagazineAsset::ProcessMagazines();
}

void SIM_SIM::CalculateMaxActivities() {
  m_slots = 1;
  if (PlayerUnemployed()) m_slots = 2;
  if (SIM_Date::PPresentDay && SIM_Date::PPresentDay->GetDayOfWeek() > 4) m_slots = 2;
}

// ---------------------------------------------------------------------------------------------
// The night

void SIM_SIM::NextDay() {
  // Nothing of the night is seen until the morning's page (or the review) shows.
  const OutOfSight unseen;
  m_night = true;
  m_preBedTasksDone = false;

  // Whatever the day left open goes.
  CloseTheDaysWindows();

  SIM_Effect::ProcessAllEffects();
  SIM_GetScript()->RunScript("daily_grind.txt", 1.0f);
  ShowDirt();
  SIM_JobOffer::ProcessAll();
  SIM_JobBase::UpdateAvailability();
  SIM_GetJobUnlocks()->NextDay();
  ProcessBase::ProcessAll();
  SIM_Skill::NextDayAll();
  SIM_NPC::ResetFlatteredByInviteAll();

  // The date step: weather, dirt, health and the calendar, the weekly chain, and the end of a
  // year or of the game, which opens the review or the end-of-game screen.
  if (SIM_Date::PPresentDay) SIM_Date::PPresentDay->AddDays(1);

  SIM_Magazine::UpdateAll();
  SIM_GetCharity()->NextDay();
  SIM_GetDentist()->NextDay();
  SIM_Attribute::NextDayAll();
  SIM_GetSmallTalk()->NextDay();
  ScreensNextDay();

  // The end of the game: the rest of the night waits for the end-of-game screen's continue.
  if (IsEndOfGameOpen()) return;
  FinishNight();
}

void SIM_SIM::FinishNight(bool endOfGameNight) {
  m_slotsUsed = 0;
  CalculateMaxActivities();
  const bool autosaveFailed = !endOfGameNight && !Autosave();
  ++m_turnCount;

  // The review's continue button opens the morning instead.
  if (!IsYearlyReviewOpen()) ProcessWakeUp();
  // Told over the morning's page, where the player looks.
  if (autosaveFailed && !m_autosaveFailureTold) {
    m_autosaveFailureTold = true;
    TellAutosaveFailed();
  }
}

bool SIM_SIM::Autosave() {
  if (!SIM_GetPlayerOptions()->GetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE)) return true;
  SIM_SaveGame* saver = SIM_GetSaveGame();
  if (saver->SaveGame("autosave")) {
    m_autosaveFailureTold = false;
    return true;
  }
  GWarning(GFormat("Autosave failed (%s); the night goes on", saver->GetLastError().c_str()).c_str(), __FILE__,
           __LINE__);
  return false;
}
