// What the day turn asks of the screens, in one place: the pages it opens, the windows it closes at
// night, what the home and the people look like after a step, and the loading bar of a new game.
// SIM_SIM.cpp includes no screen; a call the turn makes to a screen is a member here, made at the
// same point of the turn as before.
#include "SIM_SIM.h"

#include "GTranslation.h"
#include "GUI_AfterWorkScreen.h"
#include "GUI_Avatar.h"
#include "GUI_BookDetails.h"
#include "GUI_ChangeNotifier.h"
#include "GUI_CommuteBackScreen.h"
#include "GUI_CommuteInScreen.h"
#include "GUI_ControlPanel.h"
#include "GUI_Crossword.h"
#include "GUI_Dirt.h"
#include "GUI_EndGame.h"
#include "GUI_EventList.h"
#include "GUI_GUI.h"
#include "GUI_HintHelp.h"
#include "GUI_LoadingScreen.h"
#include "GUI_MenuNew.h"
#include "GUI_Message.h"
#include "GUI_MobilePhone.h"
#include "GUI_MobilePhoneInbox.h"
#include "GUI_NPCIcon.h"
#include "GUI_Palette.h"
#include "GUI_PhoneMessage.h"
#include "GUI_PostMortem.h"
#include "GUI_Postit.h"
#include "GUI_RestaurantChooser.h"
#include "GUI_RoyaltyReport.h"
#include "GUI_SocialInvitation.h"
#include "GUI_SoloActivityChooser.h"
#include "GUI_Sounds.h"
#include "GUI_Tutorial.h"
#include "GUI_WokeUpScreen.h"
#include "GUI_WorkDayScreen.h"
#include "GUI_YearlyReview.h"
#include "SIM_PetBase.h"
#include "SIM_SocialInvitation.h"

void SIM_SIM::OpenDayPage(TURNMODE mode) {
  switch (mode) {
    case TURNMODE_WOKEUP:
      GUI_WokeUpScreen::Create();
      break;
    case TURNMODE_COMMUTEIN:
      GUI_CommuteInScreen::Create();
      break;
    case TURNMODE_WORKDAY:
      GUI_WorkDayScreen::Create();
      break;
    case TURNMODE_COMMUTEBACK:
      GUI_CommuteBackScreen::Create();
      break;
    case TURNMODE_EVENING:
      // The after-work page tells the day's news, once.
      GUI_AfterWorkScreen::Create();
      GUI_GetEventList()->SetAfterWorkEvent(false);
      break;
    case TURNMODE_DAYENDED:
      break;
  }
}

bool SIM_SIM::HasAfterWorkNews() { return GUI_GetEventList()->HasAfterWorkEvent(); }

void SIM_SIM::CloseTheDaysWindows() {
  GUI_ChangeNotifier::CloseAll();
  GUI_PhoneMessage::Clear();
  GUI_MobilePhoneInbox::Close(0);
  GUI_SoloActivityChooser::Close();
  GUI_BookDetails::Close();
  GUI_RestaurantChooser::Close();
  GUI_RoyaltyReport::Close();
  GUI_PhoneMessage::Clear();
  GUI_Postit::Close();
  SIM_PetBase::ClearReminders();
  GUI_GetSounds()->StopSound("data/sounds/telephone.ogg");
  SIM_SocialInvitation::Clear();
  GUI_SocialInvitation::Clear();
  GUI_PostMortem::Close();
}

void SIM_SIM::ScreensNextDay() {
  GUI_GetPalette()->NextDay();
  GUI_PhoneMessage::InputPending();
  GUI_GetAvatar()->ComputeAdjustedWidth();
}

bool SIM_SIM::IsEndOfGameOpen() { return GUI_EndGame::PTheWindow != nullptr; }

bool SIM_SIM::IsYearlyReviewOpen() { return GUI_YearlyReview::PTheWindow != nullptr; }

void SIM_SIM::TellAutosaveFailed() {
  GUI_Message::Create(GTranslation::GetString("AUTOSAVE_FAILED_TEXT"), GTranslation::GetString("AUTOSAVE_FAILED_TITLE"));
}

void SIM_SIM::HighlightEndDay() { GUI_GetControlPanel()->HighlightEndDay(); }

void SIM_SIM::ShowHint(const char* name) { GUI_HintHelp::LaunchOverEvening(name); }

SIM_SIM::OutOfSight::OutOfSight() { GUI_HintHelp::OutOfSight::Begin(); }

SIM_SIM::OutOfSight::~OutOfSight() { GUI_HintHelp::OutOfSight::End(); }

void SIM_SIM::CheckSnubHint() { GUI_HintHelp::CheckSnubIconHint(); }

void SIM_SIM::CheckPhoneRinging() { GUI_GetMobilePhone()->CheckRinging(); }

void SIM_SIM::WearWorkClothes(bool on) { GUI_GetAvatar()->SetOverriden(on); }

void SIM_SIM::PositionPeople() { GUI_NPCIcon::PositionAll(); }

void SIM_SIM::ShowDirt() { GUI_GetDirt()->Process(); }

void SIM_SIM::ShowLoading(float progress) { GUI_GetLoadingScreen()->Draw(progress); }

void SIM_SIM::LeaveGameScreens() { GUI_GetGUI()->LeaveGame(); }

void SIM_SIM::CloseNewGameScreen() { GUI_MenuNew::CloseUnseen(); }

void SIM_SIM::ForgetCrosswordsSeen() { GUI_Crossword::ClearSeenIDs(); }

bool SIM_SIM::IsTutorialRunning() { return GUI_Tutorial::IsRunning(); }

void SIM_SIM::StopMusic() { GUI_GetSounds()->StopMusic(); }
