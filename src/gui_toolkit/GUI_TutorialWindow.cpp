/*
 * Builds and draws the tutorial's single text window. The constructor translates the title and
 * text, registers the window, and places it either at the given point or at the screen's centre.
 * It also adds a Next button when asked. The first Draw then sets the height to fit the wrapped
 * text and moves the button to the new bottom. The static functions act on PTheWindow, the one
 * open window, and the Next button's callback hands control back to GUI_Tutorial.
 */
#include "GUI_TutorialWindow.h"

#include "CInput.h"
#include "D3DEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Tutorial.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"

namespace {
constexpr float kTutorialWidth = 450.0f;
constexpr float kTutorialHeight = 300.0f;
}  // namespace

GUI_TutorialWindow* GUI_TutorialWindow::Create(const std::string& title, const std::string& text, bool hasNext,
                                               int x, int y) {
  return Reopen(title, text, hasNext, x, y);
}

void GUI_TutorialWindow::Next(int) { GUI_Tutorial::NextStep(); }

void GUI_TutorialWindow::DrawAll() {
  if (PTheWindow) PTheWindow->Draw();
}

void GUI_TutorialWindow::CheckClickAll() {
  if (!PTheWindow) return;
  CInput* input = GetInput();
  PTheWindow->CheckClick(input->mouseX, input->mouseY);
}

GUI_TutorialWindow::GUI_TutorialWindow(const std::string& title, const std::string& text, bool hasNext, int x, int y)
    : GUI_TheWindow(this), m_text(GTranslation::GetString(text)), m_title(GTranslation::GetString(title)) {
  AddToGUI();
  SetSize(kTutorialWidth, kTutorialHeight);
  // Centring needs both coordinates to be -1. With only one of them -1, the window is placed with
  // that edge at -1; for example, x = -1, y = 100 puts the left edge at -1.
  if (x == -1 && y == -1) {
    PlaceCentral();
  } else {
    SetPosition((float)x, (float)y, (float)x + kTutorialWidth, (float)y + kTutorialHeight);
  }
  if (hasNext) {
    // The button's callback is the static Next, which ignores its int argument. Registering the
    // button as clickable lets the tutorial allow this press while it blocks other buttons.
    m_nextButton = new GUI_ButtonText("TUTORIAL_NEXT", Next, 0);
    AddButton(m_nextButton);
    GUI_Tutorial::AddClickable(m_nextButton);
  }
}

void GUI_TutorialWindow::Draw() {
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  // Layout waits for the first draw, when the font is set and the wrapped height can be measured.
  // The bottom is top + 40 for the title band + the text height + 50 for the button row. For
  // example, a text 100 pixels high gives bottom = top + 190, replacing the 300-pixel height set
  // in the constructor.
  if (!m_laidOut) {
    float h = text->GetWrappedHeight(m_text.c_str(), (float)width - 30.0f);
    float bottom = (float)rect.top + 40.0f + h + 50.0f;
    SetPosition((float)rect.left, (float)rect.top, (float)rect.right, (float)(int32_t)bottom);
    // The button is 140 by 20 pixels, 20 in from the right edge and 15 up from the new bottom.
    if (m_nextButton)
      m_nextButton->SetPosition((float)rect.right - 160.0f, (float)rect.bottom - 35.0f, (float)rect.right - 20.0f,
                                (float)rect.bottom - 15.0f);
    m_laidOut = true;
  }
  GUI_WindowBackground::DrawTiled(rect, "tooltip.dds", 30.0f, 1.0f);
  GUI_WindowBase::Draw();
  // The buttons may have switched fonts.
  text->SetCurrentFont("anime14.dds", 14.0f);
  text->AddQueueString(m_title, (float)rect.left, (float)rect.top + 10.0f, VBColor(0, 0, 0), (float)width,
                       LibTextEngine::ALIGN_CENTER);
  text->AddWrappedString(m_text, (float)rect.left + 15.0f, (float)rect.top + 40.0f, (float)width - 30.0f,
                         VBColor(0, 0, 0));
  // Flushes the queued title and text now, in this window's turn.
  text->ProcessTextQueue(-1);
}
