/*
 * Shows a translated help text in a modal dialog placed beside a point and kept on screen; its
 * height is fitted to the wrapped text when it is first drawn.
 */
#include "GUI_HelpWindow.h"

#include "D3DEngine.h"
#include "GTranslation.h"
#include "GUI_CloseButton.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"

namespace {
constexpr float kHelpWidth = 400.0f;
constexpr float kHelpHeight = 300.0f;
}  // namespace

GUI_HelpWindow* GUI_HelpWindow::Create(const char* key, V2 point, const GUI_BaseElement* opener) {
  GUI_HelpWindow* window = Reopen(key, point);
  GUI_GetWindowManager()->TieBubble(window, opener);
  return window;
}

GUI_HelpWindow::GUI_HelpWindow(const char* key, V2 point)
    : GUI_TheWindow(this), m_text(GTranslation::GetString(key ? key : "")) {
  const float W = D3DEngine::W;
  const float H = D3DEngine::H;
  // The box opens right of and below a point in the screen's left or top half, and otherwise to
  // its left or above; at x = 900 on a 1024-wide screen, x = 580.
  float x = point.x < W / 2.0f ? point.x + 20.0f : point.x - 320.0f;
  float y = point.y < H / 2.0f ? point.y + 20.0f : point.y - 120.0f;
  // The clamps keep the whole 400 by 300 box on screen.
  if (x < 0.0f) x = 0.0f;
  if (x > W - kHelpWidth) x = W - kHelpWidth;
  if (y < 0.0f) y = 0.0f;
  if (y > H - kHelpHeight) y = H - kHelpHeight;
  SetPosition(x, y, x + kHelpWidth, y + kHelpHeight);
  GUI_CloseButton* close = new GUI_CloseButton;
  close->SetPosition((float)rect.right - 35.0f, (float)rect.top + 5.0f, (float)rect.right - 5.0f,
                     (float)rect.top + 35.0f);
  AddButton(close);
  AddToGUI();
  SetModal(true);
}

void GUI_HelpWindow::Draw() {
  LibTextEngine* text = GetTextEngine();
  // Only the wrapped text gives the height, so the first draw sets the bottom to 50 pixels plus
  // the text; the close button stays where it was placed.
  if (!m_laidOut) {
    text->SetCurrentFont("anime16.dds", 16.0f);
    float h = text->GetWrappedHeight(m_text.c_str(), (float)width - 40.0f);
    rect.bottom = (int32_t)((float)rect.top + 50.0f + h);
    height = rect.bottom - rect.top;
    m_laidOut = true;
  }
  GUI_WindowBackground::DrawTiled(rect, "tooltip.dds", 16.0f, 0.95f);
  DrawButtons();
  text->SetCurrentFont("anime16.dds", 16.0f);
  text->AddWrappedString(m_text, (float)rect.left + 20.0f, (float)rect.top + 30.0f, (float)width - 40.0f,
                         VBColor(0, 0, 0));
  text->ProcessTextQueue(-1);
}
