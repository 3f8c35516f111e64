/*
 * Builds the trip-home diary page from the day's event keys, picks its sounds, adds the fare line,
 * and plays the commute sound while the page is open. The destructor stops that sound and clears
 * the trip and mugging keys. The button then hands the turn to the after-work step.
 */
#include "GUI_CommuteBackScreen.h"

#include "GTranslation.h"
#include "GUI_ChangeNotifier.h"
#include "GUI_EventList.h"
#include "GUI_Sounds.h"
#include "SIM_Commute.h"
#include "SIM_SIM.h"
#include "SIM_TurnMarks.h"

namespace {
const char* const kPolice = "data/sounds/police.ogg";
const char* const kKungFu = "data/sounds/kungfu.ogg";
}  // namespace

void GUI_CommuteBackScreen::Create() {
  TURN_MARK();
  Reopen();
}

GUI_CommuteBackScreen::GUI_CommuteBackScreen()
    : GUI_DiaryPage("TOOLTIP_COMMUTEBACK_COMMUTEBACK", CommuteBack), GUI_TheWindow(this) {
  GUI_EventList* events = GUI_GetEventList();
  GUI_Sounds* sounds = GUI_GetSounds();
  std::string title;
  std::string message;
  // The mugging keys are checked in this order, and only the first one found is told. A mugging
  // plays the police sound alone; an arrest or a defeat adds the kung-fu sound.
  if (events->HasEvent("EVENT_MUGGED")) {
    sounds->PlaySound(kPolice, false);
    message = GTranslation::GetString("CRIME_TEXT_MUGGED");
    title = GTranslation::GetString("COMMUTINGHOME_MUGGED_TITLE");
  } else if (events->HasEvent("EVENT_MUGGERARRESTED")) {
    message = GTranslation::GetString("CRIME_TEXT_MUGGERARRESTED");
    title = GTranslation::GetString("COMMUTINGHOME_MUGGERARRESTED_TITLE");
    sounds->PlaySound(kPolice, false);
    sounds->PlaySound(kKungFu, false);
  } else if (events->HasEvent("EVENT_MUGGERDEFEATED")) {
    message = GTranslation::GetString("CRIME_TEXT_MUGGERDEFEATED");
    title = GTranslation::GetString("COMMUTINGHOME_MUGGERDEFEATED_TITLE");
    sounds->PlaySound(kPolice, false);
    sounds->PlaySound(kKungFu, false);
  } else {
    title = GTranslation::GetString("COMMUTINGHOMESCREEN_TITLE");
    message = GTranslation::GetString("COMMUTE_HOME_MESSAGE");
    GTranslation::ReplaceToken(message, "<UMBRELLA>",
                               events->HasEvent("USED_UMBRELLA") ? GTranslation::GetString("COMMUTE_HOME_UMBRELLA") : "");
    // Traffic replaces the whole message, dropping the umbrella line filled in above.
    if (events->HasEvent("STUCK_IN_TRAFFIC")) message = GTranslation::GetString("COMMUTE_HOME_TRAFFIC");
  }
  SetLayout(260.0f, 0.0f);
  SetTexts(title, message);
  const std::string cost = CommuteCostLine("WORKDAY_COMMUTEHOMECOST");
  if (!cost.empty()) AddFurtherText(cost);
  StartWriting("trip home");
  // It is stopped again in the destructor, so the sound lasts as long as the page.
  SIM_GetCommute()->StartSound();
}

GUI_CommuteBackScreen::~GUI_CommuteBackScreen() {
  ClearTheWindow();
  SIM_GetCommute()->StopSound();
  GUI_EventList* events = GUI_GetEventList();
  // Each key is cleared once, including USED_MP3, which this page never reads.
  for (const char* key : {"EVENT_MUGGED", "EVENT_MUGGERARRESTED", "EVENT_MUGGERDEFEATED", "STUCK_IN_TRAFFIC", "USED_MP3",
                          "USED_UMBRELLA"}) {
    events->ClearEvent(key);
  }
}

void GUI_CommuteBackScreen::CommuteBack(int) {
  GUI_ChangeNotifier::CloseAll();
  Close();
  SIM_GetSim()->ProcessAfterWork();
}
