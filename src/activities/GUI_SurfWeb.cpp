/*
 * Builds the full-screen browser of an evening's surfing. The constructor lays out one button per
 * website, three to a column, and records each button's rectangle and the browser bar as areas to
 * keep clear. It then re-places every digit strip against those areas. Draw renders the backdrop,
 * the strips, the buttons and the queued text. A website button's Click applies that website's
 * modifiers and closes the screen; the destructor gives back the input handler, stops postponing
 * the end of the day and runs the day's end of the GUI.
 */
#include "GUI_SurfWeb.h"

#include <algorithm>

#include "ActivityHooks.h"
#include "D3DEngine.h"
#include "GDebug.h"
#include "GRandom.h"
#include "GUI_Colours.h"
#include "GUI_ControlPanel.h"
#include "GUI_GUI.h"
#include "GUI_MenuBase.h"
#include "GUI_Sounds.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"
#include "SIM_Website.h"

GUI_WebsiteButton* GUI_WebsiteButton::PHighlighted = nullptr;

void SIM_HookSurfWeb() { GUI_SurfWeb::Create(); }

namespace {
constexpr float kWebRowHeight = 144.0f;
constexpr int kWebRowsPerColumn = 3;
constexpr unsigned kWebEscapeKey = 53;
constexpr float kColumnWidth = 330.0f;
constexpr float kColumnGap = 10.0f;
}  // namespace

// ---------------------------------------------------------------------------------------------
// The screen

void GUI_SurfWeb::Create() { Reopen(); }

GUI_SurfWeb::GUI_SurfWeb() : GUI_TheWindow(this) {
  MakeFullScreenWindow();
  const float W = D3DEngine::W;
  const float H = D3DEngine::H;
  GUI_MenuBase::SizeStrip(m_strip);
  SetModal(true);

  SIM_Website::Open();
  int placed = 0;
  for (SIM_Website* website : SIM_Website::All) {
    // Every column after the first shares the second's place: the screen has room for six.
    const int row = placed % kWebRowsPerColumn;
    const bool firstColumn = placed < kWebRowsPerColumn;
    const float left = firstColumn ? W / 2.0f - kColumnGap - kColumnWidth : W / 2.0f + kColumnGap;
    const float y = H / 2.0f - 216.0f + kWebRowHeight * (float)row;
    auto* button = new GUI_WebsiteButton(website);
    // The button fills rows 10 to 124 of its 144-pixel slot and is 330 wide.
    button->SetPosition(left, y + 10.0f, left + kColumnWidth, y + 124.0f);
    AddButton(button);
    m_keepClear.push_back(*button->GetRect());
    ++placed;
  }
  m_keepClear.push_back(RECT{0, 0, (int32_t)W, (int32_t)kPageTop});
  // The strips were placed before there was anything to keep clear of.
  for (GUI_WebBinary& strip : m_strips) strip.Init(m_keepClear);
  GUI_GetControlPanel()->PostponeEndDay(true);
  m_backdrop.SetTexture("internet.jpg");
  // Keys come here while the screen is open: only Escape on an empty screen does anything.
  GUI_GetGUI()->SetInputHandler(this);
  GetDebug()->DebugOut(GFormat("Web: the browser opens on %d websites", placed).c_str());
}

GUI_SurfWeb::~GUI_SurfWeb() {
  ClearTheWindow();
  GUI_GUI* gui = GUI_GetGUI();
  // The handler is only cleared if it is still this screen, so one set by another window since
  // then stays in place.
  if (gui->GetInputHandler() == this) gui->SetInputHandler(nullptr);
  GUI_GetControlPanel()->PostponeEndDay(false);
  gui->EndDayGUI();
}

void GUI_SurfWeb::Draw() {
  // The picture fills the top 768 of its 1024 rows.
  GetD3DEngine()->FillScreen(&m_backdrop, 1.0f, 0.75f);
  // Strips below kFirstDrawnStrip are placed and re-placed like the others but never drawn.
  for (int i = kFirstDrawnStrip; i < kStrips; ++i) m_strips[(size_t)i].Draw(m_keepClear);
  m_strip.Draw();
  DrawButtons();
  GetTextEngine()->ProcessTextQueue(-1);
}

void GUI_SurfWeb::HandleKey(unsigned key) {
  // With at least one website on the screen Escape does nothing, and only a click on a website
  // leaves.
  if (key == kWebEscapeKey && buttons.empty()) Close();
}

// ---------------------------------------------------------------------------------------------
// A website

GUI_WebsiteButton::GUI_WebsiteButton(SIM_Website* website) : GUI_ButtonBase(nullptr, 0), m_website(website) {
  GAssert(website != nullptr, __FILE__, __LINE__);
}

GUI_WebsiteButton::~GUI_WebsiteButton() {
  // Only compared, never followed.
  if (PHighlighted == this) PHighlighted = nullptr;
}

void GUI_WebsiteButton::Draw() {
  GUI_ButtonBase::Draw();
  const bool inside = MouseInside();
  GUI_WindowBackground::DrawTiled(rect, GUI_WindowBackground::PRESET_CLIENT, 20.0f, inside ? 1.0f : 0.7f);
  // The beep plays once when the mouse enters a button, not on every frame it stays there, since
  // PHighlighted then already points here.
  if (inside && PHighlighted != this) {
    GUI_GetSounds()->PlaySound("data/sounds/beep.ogg", false);
    PHighlighted = this;
  }
  if (!m_website) return;
  const float left = (float)rect.left;
  const float top = (float)rect.top;
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold24.dds", 24.0f);
  text->AddQueueString(m_website->GetGUIName(), left, top + 10.0f, kBlack, (float)width, LibTextEngine::ALIGN_CENTER);
  text->SetCurrentFont("anime14.dds", 14.0f);
  text->AddWrappedString(m_website->GetTooltip(), left + 20.0f, top + 30.0f, (float)width - 40.0f, kBlack);
}

void GUI_WebsiteButton::Click() {
  GUI_GetSounds()->PlaySound(GUI_Sounds::SOUND_CLICK);
  if (m_website) {
    GetDebug()->DebugOut(GFormat("Web: an evening on %s", m_website->GetName().c_str()).c_str());
    m_website->ApplyModifiers(1.0f);
  }
  // Closing the screen frees this button: nothing of it is touched afterwards.
  GUI_SurfWeb::Close();
}

// ---------------------------------------------------------------------------------------------
// A strip of digits

GUI_WebBinary::GUI_WebBinary() {
  m_sprite.SetTexture("binary.dds");
  Init();
}

void GUI_WebBinary::Init(const std::vector<RECT>& keepClear) {
  GRandomStream& random = GRandom::Scene();
  // A margin keeps the digits off a button's rim too.
  constexpr float kMargin = 4.0f;
  constexpr int kTries = 16;
  bool clear = false;
  // Up to 16 random spots are tried, and the loop stops at the first whose rectangle, padded by
  // the margin, touches none of keepClear. With an empty list the first spot is taken.
  for (int attempt = 0; attempt < kTries && !clear; ++attempt) {
    m_x = random.RandReal(0.0f, D3DEngine::W);
    // Anywhere down the screen, not beyond it.
    m_y = random.RandReal(0.0f, D3DEngine::H);
    clear = std::none_of(keepClear.begin(), keepClear.end(), [&](const RECT& r) {
      // The strip spans m_x to m_x+64 across and is centred vertically on m_y, reaching 8 above
      // and 8 below it.
      return m_x < (float)r.right + kMargin && m_x + kWidth > (float)r.left - kMargin &&
             m_y - kHeight / 2.0f < (float)r.bottom + kMargin && m_y + kHeight / 2.0f > (float)r.top - kMargin;
    });
  }
  // An unseen strip still gets a lifetime, and it waits that long before trying for a place again.
  m_lifetime = random.RandReal(1000.0f, 2000.0f);
  m_alpha = random.RandReal(0.2f, 0.8f);
  if (!clear) m_alpha = 0.0f;
  m_timer.StartTimer();
}

void GUI_WebBinary::Draw(const std::vector<RECT>& keepClear) {
  m_timer.Update();
  const float elapsed = (float)m_timer.GetElapsed();
  // At the end of its life the strip is re-placed and its timer restarted, and nothing is drawn
  // that frame.
  if (elapsed > m_lifetime) {
    Init(keepClear);
    return;
  }
  if (!IsShown()) return;
  // t rises from 0 to 1 over the first 500 ms and then holds. At 250 ms the sprite is 32 wide,
  // shows the left half of the texture and is centred at m_x+16, so its left edge stays at m_x.
  const float t = std::clamp(elapsed / kUnrollMs, 0.0f, 1.0f);
  if (t <= 0.0f) return;
  m_sprite.SetSize(kWidth * t, kHeight);
  m_sprite.SetUV(0.0f, 0.0f, t, 1.0f);
  m_sprite.PlaceLocal(m_x + kWidth / 2.0f * t, m_y);
  m_sprite.SetVertexColor(255, 255, 255, (int)(255.0f * m_alpha));
  m_sprite.Draw();
}
