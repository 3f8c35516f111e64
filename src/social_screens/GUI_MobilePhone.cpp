/*
 * One phone per run, made on first use by GUI_GetMobilePhone and laid out by Initialise at its
 * first Draw. Its status sets its look: idle is dark, unread lit steadily, ringing blinks.
 * UpdateStatus recomputes idle or unread from the unread list at each draw but leaves ringing
 * alone, so only Clicked or CheckRinging end a ring. Clicks reach it through CheckClick, or
 * through CheckClickOverModalWindows while modal windows are open; both need InReach and a point
 * on the icon.
 */
#include "GUI_MobilePhone.h"

#include "D3DEngine.h"
#include "GTranslation.h"
#include "GUI_MobilePhoneInbox.h"
#include "GUI_PhoneMessage.h"
#include "GUI_Sounds.h"
#include "GUI_Tooltip.h"
#include "GUI_Tutorial.h"
#include "GUI_WindowManager.h"
#include "SIM_TurnMarks.h"

GUI_MobilePhone* GUI_MobilePhone::Instance = nullptr;

GUI_MobilePhone* GUI_GetMobilePhone() {
  // Lives as long as the run; only closing every window (tests, the shutdown) deletes it, and the
  // next use makes a fresh one.
  if (!GUI_MobilePhone::Instance) GUI_MobilePhone::Instance = new GUI_MobilePhone;
  return GUI_MobilePhone::Instance;
}

GUI_MobilePhone::GUI_MobilePhone() {
  m_tooltip = new GUI_Tooltip(GTranslation::GetString("MOBILEPHONE_TOOLTIP"), 40);
  m_tooltip->SetMode(GUI_Tooltip::TOOLTIPMODE_NORMAL);
  SetCloseOnRestart(false);
}

GUI_MobilePhone::~GUI_MobilePhone() {
  delete m_tooltip;
  // Only the current instance clears the pointer, so deleting any other phone leaves it.
  if (Instance == this) Instance = nullptr;
}

void GUI_MobilePhone::Initialise() {
  TURN_MARK();
  SetSize(kWidth, kHeight);
  SetPosition((float)D3DEngine::W - kWidth, 6.0f);
  m_icon.SetSize(kWidth, kHeight);
  // The phone stands in the right part of a power-of-two sheet.
  m_icon.SetUV(0.171875f, 0.0390625f, 1.0f, 0.59765625f);
  m_texture.SetTexture("mobilephone.dds");
  m_highlightTexture.SetTexture("mobilephone_h.dds");
  m_status = STATUS_IDLE;
  m_highlight = false;
  m_icon.PlaceLocal(GetCenterX(), GetCenterY());
  // Right-aligned to the screen width, 6 from the top, with the tooltip at its bottom left corner.
  m_tooltip->SetPosition((float)rect.left, (float)rect.bottom);
  AddToGUI();
  m_initialised = true;
}

void GUI_MobilePhone::UpdateStatus() {
  if (m_status == STATUS_RINGING) return;
  m_status = GUI_PhoneMessage::Unread.empty() ? STATUS_IDLE : STATUS_UNREAD;
}

void GUI_MobilePhone::Draw() {
  if (!m_initialised) Initialise();
  UpdateStatus();
  if (m_status == STATUS_UNREAD) {
    m_highlight = true;
  } else if (m_status == STATUS_RINGING) {
    m_blinkTimer.Update();
    // The highlight flips each time more than 200 ms have passed, and the timer restarts, so the
    // phone blinks at that pace.
    if (m_blinkTimer.GetElapsed() > kBlinkMs) {
      m_blinkTimer.StartTimer();
      m_highlight = !m_highlight;
    }
  } else {
    m_highlight = false;
  }
  m_icon.SetTexture(m_highlight ? m_highlightTexture.GetTextureName() : m_texture.GetTextureName());
  m_icon.Draw();
  m_tooltip->Draw();
}

void GUI_MobilePhone::ProcessInput() {
  GUI_WindowBase::ProcessInput();
  if (MouseInside()) m_tooltip->Ping();
}

bool GUI_MobilePhone::OnIcon(float x, float y) const {
  return x >= m_icon.Left() && x <= m_icon.Right() && y >= m_icon.Top() && y <= m_icon.Bottom();
}

bool GUI_MobilePhone::CheckClick(float x, float y) {
  if (!InReach() || !OnIcon(x, y)) return false;
  Clicked();
  return true;
}

bool GUI_MobilePhone::InReach() {
  // Holds counts Hold calls not yet released; any count above zero puts the phone out of reach.
  return !GUI_Tutorial::IsRunning() && !GUI_GetWindowManager()->HasFullscreen() && Holds == 0;
}

bool GUI_MobilePhone::CheckClickOverModalWindows(float x, float y) {
  GUI_WindowManager* manager = GUI_GetWindowManager();
  if (manager->GetModals().empty() || !m_initialised || !manager->IsRegistered(this)) return false;
  // The phone in the hand is a modal window itself, and takes its clicks where it lies.
  if (GUI_MobilePhoneInbox::IsInHand()) return false;
  if (!InReach() || !OnIcon(x, y)) return false;
  // A visible modal window over the point keeps the click, which then goes on to the window
  // manager.
  for (GUI_WindowBase* window : manager->GetModals()) {
    if (window->IsVisible() && window->PtInside(x, y)) return false;
  }
  Clicked();
  return true;
}

void GUI_MobilePhone::Clicked() {
  TURN_MARK();
  GUI_MobilePhoneInbox::Create();
  GUI_GetSounds()->StopSound(kRingTone);
  // Unread rather than idle: the next Draw's UpdateStatus makes it idle if nothing is unread, and
  // either way the blinking stops.
  m_status = STATUS_UNREAD;
}

void GUI_MobilePhone::CheckRinging() {
  TURN_MARK();
  if (GUI_PhoneMessage::Unread.empty()) {
    m_status = STATUS_IDLE;
    m_highlight = false;
    return;
  }
  // With the inbox open the phone lights but does not ring, and its status is left as it was.
  if (!GUI_MobilePhoneInbox::IsOpen()) {
    GUI_Sounds* sounds = GUI_GetSounds();
    sounds->StopSound(kRingTone);
    sounds->PlaySound(kRingTone, true);
    m_status = STATUS_RINGING;
    m_blinkTimer.StartTimer();
  }
  m_highlight = true;
}

void GUI_MobilePhone::StopSounds() {
  TURN_MARK();
  GUI_GetSounds()->StopSound(kRingTone);
}
