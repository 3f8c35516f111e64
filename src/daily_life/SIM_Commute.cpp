/*
 * Plays one commute leg for the current method. It charges the fare and applies weather stress,
 * softened by an umbrella. It handles the car's drunk-driving and traffic incidents and the missed
 * bus, runs the method's three scripts and may start a cold in the rain. Each incident is added to
 * the event list as a key, and most also run a script.
 */
#include "SIM_Commute.h"

#include <algorithm>

#include "GRandom.h"
#include "GUI_EventList.h"
#include "GUI_Sounds.h"
#include "SIM_CommuteMethod.h"
#include "SIM_Date.h"
#include "SIM_Finances.h"
#include "SIM_GlobalVariable.h"
#include "SIM_Health.h"
#include "SIM_JobBase.h"
#include "SIM_NamedValue.h"
#include "SIM_SIM.h"
#include "SIM_Script.h"
#include "SIM_TurnMarks.h"
#include "SIM_Statistics.h"
#include "SIM_Vede.h"
#include "SIM_Weather.h"
#include "Singleton.h"

namespace {
// A drunk driver's fine is three days' pay, but never more than this.
constexpr float kMaxDrunkDrivingFine = 200.0f;
constexpr float kMaxBoredom = 4.0f;
}  // namespace

SIM_Commute* SIM_GetCommute() { return StaticInstance<SIM_Commute>(); }

SIM_CommuteMethod* SIM_Commute::GetMethod() { return SIM_CommuteMethod::GetCurrent(); }

std::string SIM_Commute::GetMethodVerbData() {
  SIM_CommuteMethod* method = GetMethod();
  return method ? method->GetVerbData() : std::string();
}

void SIM_Commute::ProcessCommute() {
  TURN_MARK();
  // Days of the week above 4 have no commute; with no present day the leg still runs.
  if (SIM_Date::PPresentDay && SIM_Date::PPresentDay->GetDayOfWeek() > 4) return;

  // The method is checked before it is read, so a method lost since the last leg first falls back
  // to walking or the bus.
  SIM_CommuteMethod::CheckValidMethod();
  SIM_CommuteMethod* method = GetMethod();
  if (!method) {
    m_todaysCost = 0.0f;
    return;
  }
  SIM_Vede* vede = SIM_GetVede();
  SIM_JobBase* job = vede->GetJob();
  const float distance = job ? job->GetCommuteDistance() : 0.0f;
  const std::string name = method->GetName();
  const SIM_SIM::TURNMODE mode = SIM_GetSim()->GetTurnMode();
  const bool morning = mode == SIM_SIM::TURNMODE_COMMUTEIN;
  SIM_NamedValueList& globals = SIM_NamedValueList::Globals;
  GUI_EventList* events = GUI_GetEventList();
  SIM_Script* script = SIM_GetScript();

  m_todaysCost = method->GetCost(distance);
  // Only a positive cost is spent.
  if (m_todaysCost > 0.0f) SIM_GetFinances()->SpendCash(m_todaysCost);

  SIM_Weather* weather = SIM_GetWeather();
  const int weatherType = weather->GetType();
  const bool umbrella = globals.IsTrue("umbrella");
  float stress = method->GetStress(weatherType);
  // The umbrella quarters stress only for the bus or walking in rain.
  if ((name == "bus" || name == "walk") && umbrella && weatherType == SIM_Weather::WEATHER_RAIN) {
    stress /= 4.0f;
    events->AddEvent("USED_UMBRELLA");
  }

  if (name == "car") {
    // The drunk-driving check is for the morning leg only. Otherwise, and on the way home, the
    // traffic chance is drawn instead.
    if (vede->GetValue("alcohol") > 0.75f && morning) {
      events->AddEvent("CAUGHT_DRUNK_DRIVING");
      script->RunScript("drunk_driving.txt", 1.0f);
      GUI_GetSounds()->PlaySound("data/sounds/police.ogg", false);
      const float earnings = job ? job->GetTodaysEarnings() : 0.0f;
      // The fine is three days' earnings capped at 200: 50 a day gives 150, and 100 a day gives
      // 200.
      SIM_GetFinances()->SpendCash(std::min(3.0f * earnings, kMaxDrunkDrivingFine));
    } else if (GRandom::IsChance(SIM_GetGlobalVariables()->Get("BADTRAFFIC_CHANCE"))) {
      events->AddEvent("STUCK_IN_TRAFFIC");
      script->RunScript("stuck_in_traffic.txt", 1.0f);
    }
  }

  if (stress > 0.0f) vede->ApplyEffect("stress", stress, 0.0f, "commute");

  if (name == "bus" && morning &&
      vede->GetValue("tiredness") >= SIM_GetGlobalVariables()->Get("TIRED_MISS_BUS") && GRandom::IsChance(0.5f)) {
    events->AddEvent("MISSED_BUS");
    script->RunScript("missed_bus.txt", 1.0f);
  }

  // A 10-mile trip gives 2.5 with an MP3 player; without one it would give 10, capped to 4.
  float boredom = distance;
  if (method->CanUseMP3() && globals.IsTrue("mp3player")) {
    boredom /= 4.0f;
    events->AddEvent("USED_MP3");
  }
  boredom = std::min(boredom, kMaxBoredom);

  script->RunScript(method->GetOneOffScript(), 1.0f);
  script->RunScript(method->GetPerMileScript(), distance);
  script->RunScript(method->GetBoredomScript(), boredom);

  if (name == "walk") SIM_GetStatistics()->ChangeCounter(4.0f * distance, "MILES_WALKED_TO_WORK");

  // Rain without an umbrella risks a cold whatever the method, the car included.
  if (weatherType == SIM_Weather::WEATHER_RAIN && !umbrella) {
    const float intensity = weather->GetIntensity(SIM_Weather::WEATHER_RAIN);
    if (intensity > 0.0f) SIM_GetHealth()->CheckForCold(intensity);
  }
}

bool SIM_Commute::Muggable() const {
  SIM_CommuteMethod* method = GetMethod();
  // No method counts as muggable.
  if (!method) return true;
  const std::string name = method->GetName();
  return name != "car" && name != "taxi" && name != "motorbike";
}

void SIM_Commute::StartSound() const {
  SIM_CommuteMethod* method = GetMethod();
  if (method && !method->GetSound().empty()) GUI_GetSounds()->PlaySound(method->GetSound().c_str(), false);
}

void SIM_Commute::StopSound() const {
  SIM_CommuteMethod* method = GetMethod();
  if (method && !method->GetSound().empty()) GUI_GetSounds()->StopSound(method->GetSound().c_str());
}
