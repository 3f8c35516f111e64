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

namespace GUI_WidgetHost {

bool IsClickable(const GUI_BaseElement* button) { return GUI_Tutorial::IsClickable(button); }

void ClickedNotify(const GUI_BaseElement* button) { GUI_Tutorial::ClickedNotify(button); }

void PlayClickSound() { GUI_GetSounds()->PlaySound(GUI_Sounds::SOUND_CLICK); }

LibColor PanelColour(int index) {
  return GUI_GetPalette()->GetColor(index == 0 ? GUI_Palette::PALETTE_0 : GUI_Palette::PALETTE_1);
}

bool IsGameInProgress() { return GetGame()->GetGameInProgress(); }

float HomeDirt() { return SIM_Dirt::GetDirtValue()->GetValue(); }

float AdjustForScreenRes(float value) { return GetGame()->AdjustForScreenRes(value); }

void DrawConfirmDialog() {
  if (GUI_ConfirmDialog::PTheWindow) GUI_ConfirmDialog::PTheWindow->Draw();
}

void OpenerGone(const GUI_BaseElement* opener) { GUI_HintHelp::ForgetOpener(opener); }

void CloseLeftHandWindows() { GUI_GetGUI()->CloseLeftHandWindows(); }

}  // namespace GUI_WidgetHost
