/*
 * Shows the end-of-game screen by reusing the yearly review page. Create closes any open end
 * screen, builds a new one and calls Initialise. Initialise flags the review as the end game,
 * builds the base page, adds main-menu and continue buttons at the panel's bottom corners, stops
 * the statistics timer and starts the fireworks. Both button callbacks close the screen first. The
 * destructor stops the fireworks and clears the open-window pointers for both classes, because the
 * object is registered under both.
 */
#include "GUI_EndGame.h"

#include "GUI_ButtonText.h"
#include "GUI_Fireworks.h"
#include "GUI_ParticleManager.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "SIM_SIM.h"
#include "SIM_Statistics.h"

void GUI_EndGame::Create() {
  Close();
  GUI_EndGame* screen = new GUI_EndGame();
  screen->Initialise();
}

void GUI_EndGame::Continue(int) {
  Close();
  SIM_GetSim()->FinishNight(true);
}

void GUI_EndGame::MainMenu(int) {
  Close();
  Game* game = GetGame();
  game->SetGameInProgress(false);
  game->SetGameMode(Game::GAMEMODE_MAINMENU);
}

GUI_EndGame::GUI_EndGame() : GUI_YearlyReview("ENDGAME_TITLE"), GUI_TheWindow<GUI_EndGame>(this) {}

GUI_EndGame::~GUI_EndGame() {
  // The bursts belong to this page: leaving it ends the display, so none are left hanging to flash
  // up the next time the page opens.
  GetFireworks()->StopDisplay();
  GUI_TheWindow<GUI_EndGame>::ClearTheWindow();
  GUI_TheWindow<GUI_YearlyReview>::ClearTheWindow();
}

void GUI_EndGame::Initialise() {
  // The flag is set before the base Initialise runs, so that call already sees this as the end
  // game.
  m_endGame = true;
  GUI_YearlyReview::Initialise();
  const RECT& panel = GetPanel();
  const float left = (float)panel.left;
  const float right = (float)panel.right;
  const float bottom = (float)panel.bottom;

  m_mainMenuButton = new GUI_ButtonText("ENDGAME_MAINMENU", MainMenu, 0);
  m_mainMenuButton->SetTooltip("ENDGAME_MAINMENU_TOOLTIP", 30);
  // Each button is 180 pixels wide and 22 high, placed 20 pixels in from its side of the panel.
  m_mainMenuButton->SetPosition(left + 20.0f, bottom - 50.0f, left + 200.0f, bottom - 28.0f);
  AddButton(m_mainMenuButton);

  m_continueButton = new GUI_ButtonText("ENDGAME_CONTINUE", Continue, 0);
  m_continueButton->SetTooltip("ENDGAME_CONTINUE_TOOLTIP", 30);
  m_continueButton->SetPosition(right - 200.0f, bottom - 50.0f, right - 20.0f, bottom - 28.0f);
  AddButton(m_continueButton);

  SIM_GetStatistics()->StopTimer();
  GetFireworks()->FireworkDisplay();
}

void GUI_EndGame::Draw() {
  DrawReview();
  // The review's text is flushed before the fireworks and particles are drawn.
  GetTextEngine()->ProcessTextQueue(-1);
  GetFireworks()->Draw();
  GUI_ParticleManager::Draw();
}
