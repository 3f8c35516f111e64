/*
 * Builds the blackboard frame that the evening-school windows inherit. The constructor centres a
 * w-by-h dialog on the screen and computes its client area. It fits the blackboard sprite to that
 * area less kBoardMargin on each side, and pins the close button to the top right. DrawBoard
 * paints the frame and the client tiling, then the blackboard and the buttons, and queues the
 * title centred across the full width.
 */
#include "GUI_SchoolBoard.h"

#include "D3DEngine.h"
#include "GTranslation.h"
#include "GUI_CloseButton.h"
#include "GUI_Colours.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"

namespace {
// The blackboard picture fills the top 341 rows of its 512-square texture.
constexpr float kBlackboardPictureV = 0.6660156f;
}  // namespace

GUI_SchoolBoard::GUI_SchoolBoard(float w, float h) : GUI_Dialog(true) {
  // The screen size is halved in integer arithmetic first; on a 1366-wide screen a 512-wide board
  // gets left = 683 - 256 = 427.
  const float left = (float)(GetD3DEngine()->GetScreenWidth() / 2) - w / 2.0f;
  const float top = (float)(GetD3DEngine()->GetScreenHeight() / 2) - h / 2.0f;
  SetPosition(left, top, left + w, top + h);
  // The client area is needed at once, because the blackboard below is sized and centred from it.
  UpdateClientArea();

  const RECT& c = m_clientArea;
  m_blackboard.SetTexture("blackboard.jpg");
  m_blackboard.SetSize((float)(c.right - c.left) - 2.0f * kBoardMargin, (float)(c.bottom - c.top) - 2.0f * kBoardMargin);
  m_blackboard.SetUV(0.0f, 0.0f, 1.0f, kBlackboardPictureV);
  m_blackboard.PlaceLocal(GetCenterX(), (float)(c.top + c.bottom) / 2.0f);

  SetTitle(GTranslation::GetString("EVENINGCLASSES_TITLE"));
  AddHelpButton("HELP_EVENINGCLASSES");
  // The close button becomes a 32-pixel square, 15 in from the right and top edges.
  if (m_closeButton)
    m_closeButton->SetPosition((float)rect.right - 47.0f, (float)rect.top + 15.0f, (float)rect.right - 15.0f,
                               (float)rect.top + 47.0f);
}

void GUI_SchoolBoard::DrawBoard() {
  GUI_WindowBackground::DrawTiled(rect, GUI_WindowBackground::PRESET_FRAME, 32.0f, 1.0f);
  GUI_WindowBackground::DrawTiled(m_clientArea, "dialog_blackboard.dds", 38.0f, 1.0f);
  m_blackboard.Draw();
  DrawButtons();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold30.dds", 30.0f);
  text->AddQueueString(m_title, (float)rect.left, (float)rect.top + 8.0f, kBlack, (float)width,
                       LibTextEngine::ALIGN_CENTER);
}
