/*
 * Holds the behaviour that all buttons share: a tooltip kept under the button, hover state
 * refreshed each frame by Process, and the click path. That path runs from CheckClick through
 * Click, to the callback when enabled or to the explanation window when disabled.
 */
#include "GUI_ButtonBase.h"

#include "CInput.h"
#include "GTranslation.h"
#include "GUI_HelpWindow.h"
#include "GUI_ScreenFader.h"
#include "GUI_Tooltip.h"
#include "GUI_WidgetHost.h"
#include "GUI_WindowBase.h"
#include "GUI_WindowManager.h"
#include "V2.h"

GUI_ButtonBase::GUI_ButtonBase(Callback callback, int argument) : m_callback(callback), m_argument(argument) {
  // The rect starts at zero until the owner places the button; no tooltip exists yet, so none is
  // moved.
  SetPosition(0.0f, 0.0f, 0.0f, 0.0f);
}

GUI_ButtonBase::~GUI_ButtonBase() {
  // The explanation it opened goes with it.
  GUI_GetWindowManager()->CloseBubblesOf(this);
  delete m_tooltip;
}

void GUI_ButtonBase::Draw() {
  if (m_tooltip) m_tooltip->Draw();
}

void GUI_ButtonBase::SetPosition(float left, float top, float right, float bottom) {
  GUI_BaseElement::SetPosition(left, top, right, bottom);
  // The tooltip is centred under the bottom edge. A tooltip set later is not moved here until the
  // next SetPosition, because SetRawTooltip does not place it.
  if (m_tooltip) m_tooltip->SetPosition(GetCenterX() - m_tooltip->GetWidth() / 2.0f, (float)rect.bottom);
}

bool GUI_ButtonBase::CheckClick(float x, float y) {
  // The tutorial's gate comes first: a button it blocks takes no click even with the point inside.
  if (!GUI_WidgetHost::IsClickable(this)) return false;
  if (!PtInside(x, y)) return false;
  Click();
  return true;
}

void GUI_ButtonBase::PlayClickSound() {
  if (!m_silent) GUI_WidgetHost::PlayClickSound();
}

void GUI_ButtonBase::Click() {
  if (!m_enabled) {
    if (!m_explanation.empty())
      GUI_HelpWindow::Create(m_explanation.c_str(), V2(GetCenterX(), GetCenterY()), this);
    return;
  }
  // The callback may delete this button's window and with it the button: everything needed
  // afterwards is taken now, and the button itself is only named to the tutorial, never read.
  Callback callback = m_callback;
  int argument = m_argument;
  GUI_ButtonBase* self = this;
  if (callback) {
    PlayClickSound();
    if (m_fadeFirst) {
      GUI_GetFader()->FadeOut(callback, argument);
    } else {
      callback(argument);
    }
  }
  // Runs even when there is no callback, but only for an enabled button.
  GUI_WidgetHost::ClickedNotify(self);
}

void GUI_ButtonBase::Process() {
  // A disabled button under the pointer is not highlighted, but its tooltip is still pinged.
  if (!GetInput()->IsMouseMovesEaten() && MouseInside()) {
    if (m_enabled) m_state = GUIBUTTONSTATE_HIGHLIGHTED;
    if (m_tooltip) m_tooltip->Ping();
  } else {
    m_state = GUIBUTTONSTATE_NORMAL;
  }
}

void GUI_ButtonBase::SetRawTooltip(const std::string& text, int delay) {
  // Replacing the tooltip deletes the old one, so the button only ever owns one.
  delete m_tooltip;
  m_tooltip = new GUI_Tooltip(text, delay);
  m_tooltip->SetMode(GUI_Tooltip::TOOLTIPMODE_NORMAL);
}

void GUI_ButtonBase::SetTooltip(const char* key, int delay) {
  SetRawTooltip(GTranslation::GetString(key ? key : ""), delay);
}

bool GUI_ButtonBase::MouseInside() {
  CInput* input = GetInput();
  if (!PtInside(input->mouseX, input->mouseY)) return false;
  // A pointer inside the rect still misses when the owner window is not reached there, for example
  // under another window.
  return !m_owner || GUI_GetWindowManager()->Reaches(m_owner, input->mouseX, input->mouseY);
}
