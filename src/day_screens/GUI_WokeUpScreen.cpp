/*
 * Builds the morning page and sends the player into the day. The day, health and job decide
 * whether it is a working day, and so the tooltip, callback and second button passed to the diary
 * page. MorningMessage picks the text by a fixed order of rules. ComposeFrameTexts rebuilds the
 * trip plan only when it differs from what is shown. Both day buttons close the change markers and
 * the page before the sim moves on.
 */
#include "GUI_WokeUpScreen.h"

#include <cstdio>
#include <vector>

#include "GRandom.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_ChangeNotifier.h"
#include "GUI_CommuteMethodChooser.h"
#include "SIM_Commute.h"
#include "SIM_CommuteMethod.h"
#include "SIM_Date.h"
#include "SIM_Dirt.h"
#include "SIM_Health.h"
#include "SIM_JobBase.h"
#include "SIM_NamedValue.h"
#include "SIM_PetBase.h"
#include "SIM_SIM.h"
#include "SIM_TurnMarks.h"
#include "SIM_Vede.h"

namespace {

// Indexed by GetDayOfWeek, 0 for Monday to 6 for Sunday, which is why 5 and up counts as the
// weekend.
const char* const kDayKeys[7] = {"DAY_MONDAY", "DAY_TUESDAY",  "DAY_WEDNESDAY", "DAY_THURSDAY",
                                 "DAY_FRIDAY", "DAY_SATURDAY", "DAY_SUNDAY"};

bool IsUnemployed() {
  SIM_JobBase* job = SIM_GetVede()->GetJob();
  return !job || job->IsUnemployed();
}

// A healthy working morning: drunk, tired, a dirty home, the dog, or an ordinary one.
std::string HealthyMorning() {
  SIM_Vede* vede = SIM_GetVede();
  // Order matters: a player who is both drunk and tired gets the drunk message.
  if (vede->GetValue("alcohol") > 0.75f) return GTranslation::GetString("WOKEUP_WORKDAY_MESSAGE_DRUNK");
  if (vede->GetValue("tiredness") > 0.75f) return GTranslation::GetString("WOKEUP_WORKDAY_MESSAGE_TIRED");
  if (SIM_Dirt::GetDirtValue()->GetValue() > 0.5f) return GTranslation::GetString("WOKEUP_WORKDAY_DIRTY");
  // The 25% dog chance is tried only when drinking, tiredness and dirt have not already picked a
  // message.
  if (SIM_NamedValueList::Globals.IsTrue("dog") && GRandom::IsChance(0.25f)) {
    // The flag may outlive the dog for a day; without it the morning is an ordinary one.
    SIM_PetBase* dog = SIM_PetBase::GetByName("dog");
    if (dog && dog->IsOwned()) {
      std::string message = GTranslation::GetString("WOKEUP_WORKDAY_DOG");
      GTranslation::ReplaceToken(message, "<DOGNAME>", dog->GetPetName());
      dog->PlaySound();
      return message;
    }
  }
  return GTranslation::GetString("WOKEUP_WORKDAY_MESSAGE");
}

// The first rule that holds: no job, the weekend, a working morning, or the illness that keeps
// the player at home. Then the comment on an unwashed player, and no token is left showing.
std::string MorningMessage() {
  const SIM_Date* today = SIM_Date::PPresentDay;
  std::string message;
  if (IsUnemployed()) {
    message = GTranslation::GetString("WORKDAY_UNEMPLOYED");
  } else if (today && today->GetDayOfWeek() >= 5) {
    message = GTranslation::GetString("WEEKEND_MESSAGE");
  } else if (SIM_GetHealth()->IsHealthy()) {
    message = HealthyMorning();
  } else {
    // A state other than 1 to 3 leaves the message empty.
    switch (SIM_GetHealth()->GetState()) {
      case 1: message = GTranslation::GetString("SICKDAY_MESSAGE_COLD"); break;
      case 2: message = GTranslation::GetString("SICKDAY_MESSAGE_ILL"); break;
      case 3: message = GTranslation::GetString("SICKDAY_MESSAGE_STRESS"); break;
      default: break;
    }
  }
  if (SIM_GetVede()->GetValue("_cleanliness") < 0.2f) {
    GTranslation::ReplaceToken(message, "<CLEANLINESS_COMMENT>", GTranslation::GetString("WOKEUP_UNCLEAN"));
  }
  // The cleanliness token is filled only below 0.2; otherwise this removes it.
  GTranslation::ClearTokens(message);
  return message;
}

}  // namespace

bool GUI_WokeUpScreen::IsWorkingDay() {
  // No present day also counts as not working.
  if (IsUnemployed() || !SIM_GetHealth()->IsHealthy()) return false;
  return SIM_Date::PPresentDay && SIM_Date::PPresentDay->GetDayOfWeek() <= 4;
}

std::string GUI_WokeUpScreen::DateTitle() {
  const SIM_Date* today = SIM_Date::PPresentDay;
  if (!today) return "";
  int day = today->GetDayOfWeek();
  // An out-of-range day falls back to Monday rather than reading outside the table.
  if (day < 0 || day > 6) day = 0;
  char title[256];
  std::snprintf(title, sizeof title, "%s %s %d", GTranslation::GetString(kDayKeys[day]),
                SIM_Date::GetMonthName(today->GetMonth()).c_str(), today->GetYear());
  return title;
}

void GUI_WokeUpScreen::Create() {
  TURN_MARK();
  Reopen();
}

GUI_WokeUpScreen::GUI_WokeUpScreen()
    : GUI_DiaryPage(IsWorkingDay() ? "TOOLTIP_WOKEUP_COMMUTEIN" : "TOOLTIP_WOKEUP_STAYHOME",
                    IsWorkingDay() ? CommuteIn : StayHome),
      GUI_TheWindow(this),
      m_workingDay(IsWorkingDay()) {
  SetShowCash(true);
  SetLayout(260.0f, 20.0f);
  SetTexts(DateTitle(), MorningMessage());
  // On a day off m_changeCommute stays null.
  if (m_workingDay) {
    ComposeFrameTexts();
    m_changeCommute = new GUI_ButtonText("CHANGE_COMMUTE", ChangeCommute, 0);
    m_changeCommute->SetTooltip("CHANGE_COMMUTE_TOOLTIP", 30);
    m_changeCommute->SetPosition(130.0f, 440.0f, 420.0f, 464.0f);
    AddButton(m_changeCommute);
  }
  StartWriting("waking up");
}

void GUI_WokeUpScreen::ComposeFrameTexts() {
  if (!m_workingDay) return;
  const SIM_CommuteMethod* method = SIM_Commute::GetMethod();
  // Static, so the reference on the next line stays valid when there is no method.
  static const std::string kNoPlan;
  const std::string& plan = method ? method->GetCurrentPlan() : kNoPlan;
  const std::vector<std::string>& shown = GetFurtherTexts();
  // Most frames the plan is the one already shown: nothing is copied.
  if (plan.empty() ? shown.empty() : shown.size() == 1 && shown.front() == plan) return;
  ClearFurtherTexts();
  if (!plan.empty()) AddFurtherText(plan);
}

GUI_WokeUpScreen::~GUI_WokeUpScreen() {
  ClearTheWindow();
  // Keeps the chooser from outliving the page it was opened over.
  GUI_CommuteMethodChooser::Close();
}

void GUI_WokeUpScreen::CommuteIn(int) {
  // The change markers go first, before the page closes and the sim moves on.
  GUI_ChangeNotifier::CloseAll();
  Close();
  SIM_GetSim()->ProcessCommuteIn();
}

void GUI_WokeUpScreen::StayHome(int) {
  GUI_ChangeNotifier::CloseAll();
  Close();
  SIM_GetSim()->PrepareForEvening();
}

void GUI_WokeUpScreen::ChangeCommute(int) { GUI_CommuteMethodChooser::Create(); }
