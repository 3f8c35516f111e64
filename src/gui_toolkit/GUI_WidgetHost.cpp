#include "GUI_WidgetHost.h"

#include "GUI_ConfirmDialog.h"
#include "GUI_GUI.h"
#include "GUI_HintHelp.h"
#include "GUI_Palette.h"
#include "GUI_Sounds.h"
#include "GUI_Tutorial.h"
#include "Game.h"
#include "SIM_Dirt.h"
#include "SIM_NamedValue.h"

namespace {
// The new-game screen and the intro show the game being made, not the one left for the menu: that
// stays in progress, to be resumed, until the new one starts, but its home's dirt and its day's
// colours are not the new game's.
bool MakingANewGame() {
  const int mode = GetGame()->GetGameMode();
  return mode == Game::GAMEMODE_NEWGAME || mode == Game::GAMEMODE_INTRO;
}
}  // namespace

namespace GUI_WidgetHost {

bool IsClickable(const GUI_BaseElement* button) { return GUI_Tutorial::IsClickable(button); }

void ClickedNotify(const GUI_BaseElement* button) { GUI_Tutorial::ClickedNotify(button); }

void PlayClickSound() { GUI_GetSounds()->PlaySound(GUI_Sounds::SOUND_CLICK); }

LibColor PanelColour(int index) {
  const GUI_Palette::PALETTEID id = index == 0 ? GUI_Palette::PALETTE_0 : GUI_Palette::PALETTE_1;
  return MakingANewGame() ? GUI_Palette::UsualColor(id) : GUI_GetPalette()->GetColor(id);
}

bool IsGameInProgress() { return GetGame()->GetGameInProgress() && !MakingANewGame(); }

float HomeDirt() { return SIM_Dirt::GetDirtValue()->GetValue(); }

float AdjustForScreenRes(float value) { return GetGame()->AdjustForScreenRes(value); }

void DrawConfirmDialog() {
  if (GUI_ConfirmDialog::PTheWindow) GUI_ConfirmDialog::PTheWindow->Draw();
}

void OpenerGone(const GUI_BaseElement* opener) { GUI_HintHelp::ForgetOpener(opener); }

void CloseLeftHandWindows() { GUI_GetGUI()->CloseLeftHandWindows(); }

}  // namespace GUI_WidgetHost
