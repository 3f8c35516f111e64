/*
 * Plays a lightning strike: a bolt that fades in and out over STRIKE_MS, then thunder and a
 * full-screen white sheet. The sheet's intensity fades by SHEET_FADE per throttle unit. Draw runs
 * the bolt and hands over to the sheet, and DrawSheet fades it. Initialise leaves the effect idle;
 * PrepareNextStrike starts a strike and mirrors the bolt at random.
 */
#include "GUI_Lightning.h"

#include <algorithm>
#include <cmath>

#include "D3DEngine.h"
#include "GUI_GUI.h"
#include "GRandom.h"
#include "GUI_Sounds.h"
#include "SIM_PlayerOptions.h"
#include "Singleton.h"

GUI_Lightning* GUI_GetLightning() { return StaticInstance<GUI_Lightning>(); }

GUI_Lightning::GUI_Lightning() { Initialise(); }

void GUI_Lightning::Initialise() {
  m_bolt.SetTexture("lightning.dds");
  m_bolt.SetSize(350.0f, 350.0f);
  m_bolt.PlaceLocal(595.0f, 160.0f);
  PrepareNextStrike();
  // PrepareNextStrike above sets striking, so it is cleared here to leave the effect idle until
  // the next call.
  m_striking = false;
  m_intensity = 0.0f;
}

void GUI_Lightning::PrepareNextStrike() {
  if (GRandom::Scene().IsChance(0.5f)) m_bolt.MirrorLeftRight();
  m_striking = true;
  m_timer.StartTimer();
}

void GUI_Lightning::Draw() {
  if (!m_striking) return;
  m_timer.Update();
  const float t = (float)m_timer.GetElapsed() / STRIKE_MS;
  // sin(π t) rises from 0 to 1 at t = 0.5 and back to 0 at t = 1; once t passes 1 it goes negative
  // and is clamped to 0.
  const float a = std::clamp((float)std::sin(3.14159f * t), 0.0f, 1.0f);
  m_bolt.SetVertexColor(255, 255, 255, (int)(255.0f * a));
  m_bolt.Draw();
  if (t > 1.0f) {
    m_striking = false;
    // The thunder comes as the bolt fades, never with it.
    GUI_GetSounds()->PlaySound(THUNDER, GRandom::Scene().RandReal(0.6f, 1.0f), GRandom::Scene().RandReal(-0.9f, 0.9f),
                               false);
    m_intensity = 1.0f;
    // The sheet is 2 pixels larger than the screen and centred, so it covers every edge.
    m_sheet.SetSize(D3DEngine::W + 2.0f, D3DEngine::H + 2.0f);
    m_sheet.PlaceLocal(D3DEngine::W / 2.0f, D3DEngine::H / 2.0f);
  }
}

void GUI_Lightning::DrawSheet() {
  if (m_intensity <= 0.0f) return;
  // The fade runs whether or not the sheet is shown, so the sky's whitening fades the same way.
  m_intensity -= SHEET_FADE * GUI_GetGUI()->GetRenderThrottle();
  if (m_intensity < 0.0f) m_intensity = 0.0f;
  // With TOGGLE_BACKGROUND on, the sheet is not drawn, though its intensity above has still faded.
  if (SIM_GetPlayerOptions()->GetToggle(SIM_PlayerOptions::TOGGLE_BACKGROUND)) return;
  m_sheet.SetVertexColor(255, 255, 255, (int)(255.0f * m_intensity));
  GetD3DEngine()->SetTexture(0, 0);
  m_sheet.DrawNoChecks();
}
