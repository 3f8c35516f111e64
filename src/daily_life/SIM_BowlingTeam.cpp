/*
 * Keeps the player's bowling team membership. Joining sets the global value "bowlingteam" and
 * schedules a match 10 to 13 days ahead. Attending plays the match and schedules the next one.
 * Each day on the team lifts confidence and eases loneliness until a match date passes unattended,
 * which drops the player.
 */
#include "SIM_BowlingTeam.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ActivityHooks.h"
#include "GDebug.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "GUI_MatchReport.h"
#include "GUI_PhoneMessage.h"
#include "GUI_Postit.h"
#include "GUI_Sounds.h"
#include "SIM_AchievementBase.h"
#include "SIM_GlobalVariable.h"
#include "SIM_NamedValue.h"
#include "SIM_ScheduledEvents.h"
#include "SIM_Script.h"
#include "SIM_TurnMarks.h"
#include "SIM_Vede.h"
#include "Singleton.h"

SIM_BowlingTeam* SIM_GetBowlingTeam() { return StaticInstance<SIM_BowlingTeam>(); }

void SIM_BowlingTeam::Reset() {
  TURN_MARK();
  m_onTeam = false;
  // m_hasBeenOnTeam survives LeaveTeam and is cleared only here.
  m_hasBeenOnTeam = false;
}

void SIM_BowlingTeam::JoinTeam() {
  m_onTeam = true;
  SIM_NamedValueList::ForceGlobal("bowlingteam", 1.0f);
  m_hasBeenOnTeam = true;
  SIM_AchievementBase::AddAchievement("ACH_JOIN_BOWL");
  ArrangeNextMatch();
  GetDebug()->DebugOut("Bowling team: joined");
}

void SIM_BowlingTeam::ArrangeNextMatch() {
  // rand() % 4 adds 0 to 3, so the match falls 10 to 13 days after today.
  const int days = 10 + std::rand() % 4;
  m_nextMatch.Set(SIM_Date::PPresentDay);
  m_nextMatch.IncrementDays(days);
  SIM_GetScheduledEvents()->ScheduleEvent("bowlingmatch", m_nextMatch, GTranslation::GetString("BOWLING_REMINDER"));
}

void SIM_BowlingTeam::Attended() {
  ArrangeNextMatch();
  GUI_Postit::RemoveByText(GTranslation::GetString("BOWLING_REMINDER"));
  SIM_Vede* vede = SIM_GetVede();
  // Confidence, energy and bowling skill add up and alcohol takes away, clamped to 0..1: 0.6 + 0.5
  // − 0.3 + 0.2 gives 1.0.
  const float form = std::clamp(
      vede->GetValue("confidence") + vede->GetValue("_energy") - vede->GetValue("alcohol") + vede->GetValue("bowling"),
      0.0f, 1.0f);
  const float score = Score(form, GRandom::RandReal(0.0f, 0.5f));
  // A score between 0.5 and 0.6 still raises the skill without counting as a win.
  if (score > 0.5f) {
    const float gain = SIM_GetGlobalVariables()->Get("GV_GAMESKILL_GAIN") * GRandom::RandReal(0.9f, 1.1f);
    vede->ApplyEffect("bowling", gain, 0.95f, "bowling");
  }
  // Scores from 0.4 to 0.6 run neither script; the match report is made either way.
  if (score > 0.6f) {
    SIM_GetScript()->RunScript("won_bowling_match.txt", 1.0f);
  } else if (score < 0.4f) {
    SIM_GetScript()->RunScript("lost_bowling_match.txt", 1.0f);
  }
  GUI_MatchReport::Create(score);
}

void SIM_BowlingTeam::LeaveTeam() {
  m_onTeam = false;
  SIM_NamedValueList::ForceGlobal("bowlingteam", 0.0f);
  GUI_PhoneMessage::CreateTextureMessage("bowling.dds", GTranslation::GetString("BOWLING_LEAVE_TEXT"),
                                         GTranslation::GetString("BOWLING_LEAVE_TITLE"),
                                         GTranslation::GetString("BOWLING_TEAM_SENDER"));
  SIM_AchievementBase::AddAchievement("ACH_LEAVE_BOWL");
  SIM_GetScript()->RunScript("bowling_team_kicked_off.txt", 1.0f);
  GetDebug()->DebugOut("Bowling team: dropped after a missed match");
}

void SIM_BowlingTeam::NextDay() {
  TURN_MARK();
  if (!m_onTeam) return;
  SIM_Vede* vede = SIM_GetVede();
  vede->ApplyEffect("confidence", 0.14f, 0.0f, "bowlingteam");
  vede->ApplyEffect("loneliness", -0.14f, 0.0f, "bowlingteam");
  // Attended moves m_nextMatch forward, so a date in the past means the match was missed.
  if (m_nextMatch.IsInPast()) LeaveTeam();
}

// The match is played, then the alley is heard.
void SIM_HookBowlingMatch() {
  SIM_GetBowlingTeam()->Attended();
  GUI_GetSounds()->PlaySound("data/sounds/bowling.ogg", false);
}
