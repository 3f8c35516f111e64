/*
 * Builds the frame every dialog shares and lays its parts out from the window rectangle. The
 * constructor puts the optional close button in the button list and registers the window;
 * SetCentralSize then sizes it, centres it and works out the client area. The Add helpers place
 * their buttons from that area or the rectangle, so they need the size set first. Draw recomputes
 * the area and moves the close button each frame, then paints the backgrounds, the buttons and
 * last the title, whose box and size come from PlaceTitle.
 */
#include "GUI_Dialog.h"

#include <algorithm>

#include "GUI_CloseButton.h"
#include "GUI_HelpButton.h"
#include "GUI_IconButton.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"

GUI_Dialog::GUI_Dialog(bool withCloseButton) {
  // Stays zero until SetCentralSize or Draw computes it from the rectangle and margins.
  SetRect(&m_clientArea, 0, 0, 0, 0);
  if (withCloseButton) {
    m_closeButton = new GUI_CloseButton;
    AddButton(m_closeButton);
  }
  AddToGUI();
}

void GUI_Dialog::SetTitle(const char* text) {
  m_title = text ? text : "";
  // Longer titles are cut to kMaxTitle characters.
  if (m_title.size() > kMaxTitle) m_title.resize(kMaxTitle);
}

void GUI_Dialog::UpdateClientArea() {
  // With the default margins, a dialog at (100, 100, 470, 300) gets the client area (110, 148,
  // 460, 290).
  SetRect(&m_clientArea, (int)((float)rect.left + m_sideMargin), (int)((float)rect.top + m_topMargin),
          (int)((float)rect.right - m_sideMargin), (int)((float)rect.bottom - m_bottomMargin));
}

void GUI_Dialog::AddHelpButton(const char* text) {
  GUI_HelpButton* help = new GUI_HelpButton(text ? text : "");
  // A 32-square button whose right edge is at right - 47, where the close button's left edge is.
  help->SetPosition((float)rect.right - 79.0f, (float)rect.top + 15.0f, (float)rect.right - 47.0f,
                    (float)rect.top + 47.0f);
  AddButton(help);
}

void GUI_Dialog::SetCentralSize(float w, float h) {
  SetSize(w, h);
  PlaceCentral();
  UpdateClientArea();
}

void GUI_Dialog::DrawClientText(const std::string& text, const char* font, float size, float inset, uint32_t colour) {
  LibTextEngine* engine = GetTextEngine();
  engine->SetCurrentFont(font, size);
  engine->AddWrappedString(text, (float)m_clientArea.left + inset, (float)m_clientArea.top + inset,
                           (float)(m_clientArea.right - m_clientArea.left) - 2.0f * inset, colour);
  engine->ProcessTextQueue(-1);
}

void GUI_Dialog::AddFootButton(GUI_ButtonBase* button, float left, float right) {
  const float bottom = (float)m_clientArea.bottom;
  // For example, a client bottom of 290 gives the button a top of 246 and a bottom of 270.
  button->SetPosition(left, bottom - 44.0f, right, bottom - 20.0f);
  AddButton(button);
}

GUI_Dialog::Edges GUI_Dialog::ClientEdges() const {
  return {(float)m_clientArea.left, (float)m_clientArea.top, (float)m_clientArea.right, (float)m_clientArea.bottom};
}

void GUI_Dialog::AddPageArrows(GUI_IconButton* prev, GUI_IconButton* next) {
  const RECT& c = m_clientArea;
  const float top = (float)c.top + 19.0f, bottom = (float)c.top + 51.0f;
  next->SetHighlightTexture("smallbuttons.dds");
  next->SetCells(16, 2, 3);
  next->SetPosition((float)rect.right - 62.0f, top, (float)rect.right - 29.0f, bottom);
  AddButton(next);
  prev->SetHighlightTexture("smallbuttons.dds");
  prev->SetCells(16, 0, 1);
  prev->SetPosition((float)rect.left + 29.0f, top, (float)rect.left + 62.0f, bottom);
  AddButton(prev);
}

void GUI_Dialog::Draw() {
  // Placed again on every draw, so the button follows the dialog after a move or resize.
  if (m_closeButton)
    m_closeButton->SetPosition((float)rect.right - 47.0f, (float)rect.top + 15.0f, (float)rect.right - 15.0f,
                               (float)rect.top + 47.0f);
  UpdateClientArea();
  GUI_WindowBackground::DrawTiled(rect, GUI_WindowBackground::PRESET_FRAME, 32.0f, 1.0f);
  if (m_drawClientArea) GUI_WindowBackground::DrawTiled(m_clientArea, GUI_WindowBackground::PRESET_CLIENT, 38.0f, 1.0f);
  DrawButtons();
  if (!m_title.empty()) {
    const TitlePlace place = PlaceTitle();
    LibTextEngine* text = GetTextEngine();
    text->SetCurrentFont("calibriblackbold30.dds", place.size);
    // A smaller title keeps the line's middle.
    const float y = (float)rect.top + 8.0f + (30.0f - place.size) / 2.0f;
    text->AddQueueString(m_title, place.left, y, VBColor(0, 0, 0), place.width,
                         LibTextEngine::ALIGN_CENTER);
    text->ProcessTextQueue(-1);
  }
}

// Centred over the whole width, as every dialog's title is, unless it would then run under a
// button beside it (the help and close buttons, a go-back arrow): then it is centred in the room
// between them, and made smaller if even that is too narrow.
GUI_Dialog::TitlePlace GUI_Dialog::PlaceTitle() const {
  constexpr float kSize = 30.0f;
  constexpr float kGap = 4.0f;
  const float top = (float)rect.top + 8.0f, bottom = top + kSize;
  const float centre = ((float)rect.left + (float)rect.right) / 2.0f;
  float from = (float)rect.left, to = (float)rect.right;
  for (const GUI_ButtonBase* button : buttons) {
    const RECT& b = *button->GetRect();
    // Only visible buttons that overlap the title's 30-high band narrow its room.
    if (!button->IsVisible() || (float)b.top >= bottom || (float)b.bottom <= top) continue;
    // A button whose middle lies left of the dialog's centre bounds the title on the left; any
    // other bounds it on the right.
    if (((float)b.left + (float)b.right) / 2.0f < centre) {
      from = std::max(from, (float)b.right + kGap);
    } else {
      to = std::min(to, (float)b.left - kGap);
    }
  }
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold30.dds", kSize);
  const float length = (float)text->GetStringLength(m_title);
  // For example, a 400-wide dialog at left 0 with its close button at 353..385 gives to = 349; a
  // 320-long title would span 40..360, so it is fitted into 0..349 instead.
  if (centre - length / 2.0f >= from && centre + length / 2.0f <= to) return {(float)rect.left, (float)width, kSize};
  // Kept at least 1, so the fitting is never asked for a width of zero or less.
  const float room = std::max(to - from, 1.0f);
  return {from, room, text->SizeToFit(m_title, room)};
}
