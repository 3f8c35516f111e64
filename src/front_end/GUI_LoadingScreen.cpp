/*
 * Draws a full-frame loading screen outside the normal frame loop. Draw begins a render, fills the
 * screen with a two-colour gradient quad (the screen object is itself that sprite), draws the
 * progress bar, presents the frame and services the sounds. The bar is laid in three pieces cut
 * from one texture: a left cap, a stretched middle and a right cap.
 */
#include "GUI_LoadingScreen.h"

#include "D3DEngine.h"
#include "GUI_Sounds.h"
#include "GUI_WindowBackground.h"
#include "SIM_TurnMarks.h"
#include "Singleton.h"

GUI_LoadingScreen* GUI_GetLoadingScreen() { return LastingInstance<GUI_LoadingScreen>(); }

GUI_LoadingScreen::GUI_LoadingScreen() {
  SetSize(D3DEngine::W + 2.0f, D3DEngine::H + 2.0f);
  vertices[0].diffuse = vertices[1].diffuse = 0xFF373125u;
  vertices[2].diffuse = vertices[3].diffuse = 0xFF9F5C23u;
  for (CTexturedSprite* piece : {&m_leftCap, &m_middle, &m_rightCap}) {
    piece->SetTexture("yearend_progress.dds");
    piece->height = 32.0f;
  }
  Reset();
}

void GUI_LoadingScreen::Reset() {
  width = D3DEngine::W + 2.0f;
  // The bar is BARWIDTH wide, centred horizontally, and 32 tall from y 710.
  SetRect(&m_bar, (int)(D3DEngine::W / 2.0f - BARWIDTH / 2.0f), 710, (int)(D3DEngine::W / 2.0f + BARWIDTH / 2.0f),
          742);
}

void GUI_LoadingScreen::Draw(float progress) {
  D3DEngine* engine = GetD3DEngine();
  engine->BeginRender();
  engine->SetTexture(0, 0);
  PlaceLocal(D3DEngine::W / 2.0f, D3DEngine::H / 2.0f);
  // The quad reaches past every edge of the screen, so it is drawn without the on-screen test.
  DrawNoChecks();
  DrawBar(progress);
  engine->EndRender();
  engine->Flip();
  GUI_GetSounds()->Process();
}

void GUI_LoadingScreen::DrawBar(float progress) {
  TURN_MARK();
  GUI_WindowBackground::DrawTiled(m_bar, GUI_WindowBackground::PRESET_CLIENT, 16.0f, 1.0f);

  float left = (float)m_bar.left;
  float top = (float)m_bar.top;
  float length = BARWIDTH * progress;

  // The left cap grows up to 32 pixels. Its u range grows with it, from 0 up to 0.5 at full width.
  float w1 = length < 32.0f ? length : 32.0f;
  m_leftCap.width = w1;
  m_leftCap.SetUV(0.0f, 0.0f, 0.5f * w1 / 32.0f, 1.0f);
  m_leftCap.PlaceLocal(left + w1 / 2.0f, top + 16.0f);
  m_leftCap.Draw();

  float w2 = length - 32.0f;
  // Until the length passes BARWIDTH − 32, the middle takes all of it past the cap and the right
  // cap gets 0 and is skipped. Beyond that, the middle is length − 64 and the right cap gets a
  // whole 32.
  if (w2 > BARWIDTH - 64.0f) w2 = length - 64.0f;
  if (w2 <= 0.0f) return;
  m_middle.width = w2;
  // The middle stretches the texture's u range 0.25 to 0.5 over its width.
  m_middle.SetUV(0.25f, 0.0f, 0.5f, 1.0f);
  m_middle.PlaceLocal(m_leftCap.Right() + w2 / 2.0f, top + 16.0f);
  m_middle.Draw();

  float w3 = length - w2 - 32.0f;
  if (w3 <= 0.0f) return;
  m_rightCap.width = w3;
  m_rightCap.SetUV(0.5f, 0.0f, 0.5f + 0.5f * w3 / 32.0f, 1.0f);
  m_rightCap.PlaceLocal(m_middle.Right() + w3 / 2.0f, top + 16.0f);
  m_rightCap.Draw();
}
