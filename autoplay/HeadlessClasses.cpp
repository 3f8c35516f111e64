#include "HeadlessClasses.h"

#include <vector>

#include "GRandom.h"
#include "HeadlessStyle.h"
#include "GUI_ButtonText.h"
#include "GUI_EveningClassDetails.h"
#include "GUI_EveningClassPostMortem.h"
#include "GUI_EveningClasses.h"
#include "GUI_SchoolPicker.h"
#include "GUI_SoloActivityChooser.h"
#include "HOOK_EveningClassType.h"
#include "HeadlessPlayer.h"
#include "SIM_Finances.h"

HeadlessClasses::Counts HeadlessClasses::Tally;

namespace {
// A player with a school of its own tries another now and then.
constexpr float kOtherSchoolChance = 0.2f;
}  // namespace

void HeadlessClasses::FinishOpenReport() {
  GUI_EveningClassPostMortem* report = GUI_EveningClassPostMortem::PTheWindow;
  if (!report) return;
  HeadlessPlayer::BetweenPresses();
  if (!report->IsProgressForm()) ++Tally.completed;
  GUI_EveningClassPostMortem::Finished(0);
}

bool HeadlessClasses::SpendEvening() { return TakeLesson() || SignUp(); }

bool HeadlessClasses::SignUp() {
  // How keen the player is to sign up on a free evening, for how many courses at once and with
  // what savings for weeks of fees, is its style's.
  const HeadlessStyle& style = HeadlessStyle::Current();
  if ((int)HOOK_EveningClassType::Enrolled.size() >= style.courses || SIM_GetFinances()->GetCash() < style.savingsToEnrol ||
      !GRandom::IsChance(style.enrol))
    return false;
  return Enrol();
}

bool HeadlessClasses::TakeLesson() {
  for (HOOK_EveningClassType* cls : HOOK_EveningClassType::Enrolled) {
    if (!cls->IsAvailable()) continue;
    // As the reminder note would: the chooser opens on the class.
    GUI_SoloActivityChooser::ScrollToActivity(cls->GetName().c_str());
    GUI_SoloActivityChooser* chooser = GUI_SoloActivityChooser::PTheWindow;
    if (!chooser) return false;
    if (chooser->GetType() != cls || !chooser->GetStartButton()->IsEnabled()) {
      GUI_SoloActivityChooser::Close();
      return false;
    }
    ++Tally.lessons;
    GUI_SoloActivityChooser::StartActivity(0);
    FinishOpenReport();
    return true;
  }
  return false;
}

bool HeadlessClasses::Enrol() {
  GUI_SchoolPicker::Create();
  if (!GUI_SchoolPicker::IsOpen()) return false;
  HeadlessPlayer::BetweenPresses();
  struct School {
    const char* name;
    HOOK_EveningClassType::ClassList* classes;
  };
  const School schools[] = {{"DRAMA", &HOOK_EveningClassType::DramaClasses},
                            {"MEDICAL", &HOOK_EveningClassType::MedicalClasses},
                            {"LAW", &HOOK_EveningClassType::LawClasses},
                            {"TECHNICAL", &HOOK_EveningClassType::TechnicalClasses},
                            {"ADULT", &HOOK_EveningClassType::AdultClasses}};
  // The style's own school, mostly; now and then, or without one, a school drawn.
  const std::string& own = HeadlessStyle::Current().school;
  HOOK_EveningClassType::ClassList* school = schools[(int)GRandom::RandReal(0.0f, 4.999f)].classes;
  if (!own.empty() && !GRandom::IsChance(kOtherSchoolChance))
    for (const School& candidate : schools)
      if (own == candidate.name) school = candidate.classes;
  // The school's button, as a click would: the list opens and the picker closes.
  GUI_SchoolPicker::Close();
  GUI_EveningClasses::Create();
  GUI_EveningClasses* list = GUI_EveningClasses::PTheWindow;
  if (!list) return false;
  list->SelectSchool(school);
  std::vector<HOOK_EveningClassType*> open;
  for (HOOK_EveningClassType* cls : list->GetDisplayList()) {
    if (cls->IsEnrollable()) open.push_back(cls);
  }
  // Only what the first page shows can be clicked without turning it.
  if (open.size() > (size_t)GUI_EveningClasses::kStripsPerPage) open.resize(GUI_EveningClasses::kStripsPerPage);
  if (open.empty()) {
    GUI_EveningClasses::Close();
    return false;
  }
  list->ShowDetails(open[(size_t)GRandom::RandReal(0.0f, (float)open.size() - 0.001f)]);
  HeadlessPlayer::BetweenPresses();
  GUI_ButtonText* enrol = list->GetDetails()->GetEnrollButton();
  if (!enrol->IsVisible()) {
    GUI_EveningClasses::Close();
    return false;
  }
  ++Tally.enrolments;
  enrol->GetCallback()(enrol->GetArgument());  // closes the list and uses the slot
  return true;
}
