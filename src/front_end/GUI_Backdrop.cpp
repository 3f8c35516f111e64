/*
 * Draws the layer behind the in-game view and the page screens, and reads the player's "alcohol"
 * value to choose between the sober and the drunk sky. The value is read again every READ_EVERY
 * frames from DrawWeatherBackdrop, or at once through Refresh. Each reading sets the frame count
 * back to zero.
 */
#include "GUI_Backdrop.h"

#include "GUI_AdvancedBackdrop.h"
#include "GUI_Dirt.h"
#include "GUI_Insect.h"
#include "GUI_Rain.h"
#include "GUI_Snow.h"
#include "SIM_Vede.h"
#include "Singleton.h"

GUI_Backdrop* GUI_GetBackdrop() { return StaticInstance<GUI_Backdrop>(); }

GUI_Backdrop::GUI_Backdrop()
    : m_sunset("skyline_sunset.jpg"), m_skyline("skyline.jpg"), m_cloudy("skyline_cloudy.jpg") {}

// Static, so it acts on the shared instance, not on an object of the caller's.
void GUI_Backdrop::Refresh() { GUI_GetBackdrop()->ReadDrunkenness(); }

void GUI_Backdrop::ReadDrunkenness() {
  m_drunkenness = SIM_GetVede()->GetValue("alcohol");
  m_frameCounter = 0;
}

void GUI_Backdrop::Initialise() {
  m_drunkenness = 0.0f;
  m_frameCounter = 0;
}

void GUI_Backdrop::Draw() {
  DrawWeatherBackdrop();
  m_helicopter.Draw();
  GUI_GetDirt()->Draw();
  GUI_Insect::DrawAll();
}

void GUI_Backdrop::DrawWeatherBackdrop() {
  // The counter is raised before the test, so with READ_EVERY at 30 the reading comes on the 31st
  // call after the last reset.
  if (++m_frameCounter > READ_EVERY) ReadDrunkenness();
  GUI_GetAdvancedBackdrop()->Draw(IsDrunk());
}

void GUI_Backdrop::DrawNewGameBackdrop() {
  // No night has drawn the new game's weather yet, and its player has had no drink.
  GUI_GetAdvancedBackdrop()->DrawStyle(GUI_AdvancedBackdrop::STYLE_DAY, false);
}

void GUI_Backdrop::DrawWeatherBehindPage() {
  DrawWeatherBackdrop();
  GUI_GetRain()->Draw();
  GUI_GetSnow()->Draw();
}
