// After a load's reading, the game opens as it was saved: the town's icons and the player's
// description made again, the screens of the game left closed, and the page of the turn the game
// was saved in. The one file of the loader that opens screens.
#include <algorithm>

#include "GUI_Avatar.h"
#include "GUI_ChangeNotifier.h"
#include "GUI_CommuteBackScreen.h"
#include "GUI_CommuteInScreen.h"
#include "GUI_GUI.h"
#include "GUI_LoadingScreen.h"
#include "GUI_NPCIcon.h"
#include "GUI_Palette.h"
#include "GUI_Skills.h"
#include "GUI_WindowManager.h"
#include "GUI_WokeUpScreen.h"
#include "GUI_WorkDayScreen.h"
#include "Game.h"
#include "SIM_Description.h"
#include "SIM_JobEvent.h"
#include "SIM_JobOffer.h"
#include "SIM_LoadGame.h"
#include "SIM_Movie.h"
#include "SIM_PetBase.h"
#include "SIM_Restaurant.h"
#include "SIM_SIM.h"
#include "SIM_SmallTalk.h"
#include "SIM_Vede.h"

void SIM_LoadGame::ShowProgress(float done) { GUI_GetLoadingScreen()->Draw(done); }

void SIM_LoadGame::Rebuild(const std::string& name) {
  SIM_SIM* sim = SIM_GetSim();
  // The game-wide values the game keeps from its own state follow what was read, not the file's
  // globals (an older file lacks them).
  SIM_PetBase::KeepCompanionValue();
  SIM_Movie::KeepNewFilmValue();
  SIM_GetVede()->RecalcAttributes();
  SIM_GetSmallTalk()->Clear();
  // Twice on purpose, as the game always has: the turn's recorded marks count both placings.
  GUI_NPCIcon::PositionAll();
  GUI_NPCIcon::PositionAll();
  SIM_GetDescription()->Compose();
  SIM_Restaurant::Open();
  SIM_JobEvent::Open();
  sim->SetMode(SIM_SIM::TURNMODE_DAYENDED);
  // The last game's windows go; the in-game screen starts as at a new game, with the morning page.
  GUI_GetWindowManager()->CloseOnRestart();
  GUI_GetGUI()->StartNewGame();
  GUI_GetPalette()->NextDay();  // the colours of the weather read, as its night set them
  SIM_JobOffer::RaiseAnsweredCalls();  // after the phone of the game left is emptied

  const int slots = std::max(1, m_maxActs);
  sim->SetSlots(slots, ClampInt(m_acts, 0, slots));
  if (m_night) {
    // Saved in the night: what the night had left to do, the turn counted and the morning.
    sim->SetSlots(slots, 0);
    sim->CalculateMaxActivities();
    sim->SetTurnCount(sim->GetTurnCount() + 1);
    sim->ProcessWakeUp();
  } else if (m_turnMode < 0) {
    // An older save knows no turn: a day with every slot used ends at once; otherwise it was
    // saved at the day's boundary and the morning's page is open.
    if (m_acts >= slots) {
      GUI_WokeUpScreen::Close();
      sim->ReallyEndDay();
    } else {
      sim->SetMode(SIM_SIM::TURNMODE_WOKEUP);
    }
  } else {
    // The page of the turn the game was saved in, so that nothing of the day happens twice.
    sim->SetMode((SIM_SIM::TURNMODE)m_turnMode);
    if (m_turnMode != SIM_SIM::TURNMODE_WOKEUP) GUI_WokeUpScreen::Close();
    switch (m_turnMode) {
      case SIM_SIM::TURNMODE_COMMUTEIN: GUI_CommuteInScreen::Create(); break;
      case SIM_SIM::TURNMODE_WORKDAY: GUI_WorkDayScreen::Create(); break;
      case SIM_SIM::TURNMODE_COMMUTEBACK: GUI_CommuteBackScreen::Create(); break;
      case SIM_SIM::TURNMODE_DAYENDED: sim->ReallyEndDay(); break;
      default: break;
    }
  }

  GUI_GetAvatar()->ComputeAdjustedWidth();
  ShowProgress(1.0f);
  GUI_ChangeNotifier::CloseAll();
  Game* game = GetGame();
  game->SetGameMode(Game::GAMEMODE_INGAME);
  game->SetGameInProgress(true);
  game->SetCurrentGameName(name.c_str());
  // Last: the avatar and the panels above look values up too. The skills panel, which lists the
  // skills in their order and looks nothing up, is made once that is the file's.
  RestoreSavedOrders();
  if (GUI_Skills::PTheWindow) GUI_Skills::PTheWindow->Refresh();
}
