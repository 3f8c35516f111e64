/*
 * Draws the game's own pointer at the mouse each frame, except while hidden or windowed.
 */
#include "GUI_Cursor.h"

#include "CInput.h"
#include "D3DEngine.h"
#include "GUI_WidgetHost.h"
#include "Singleton.h"

GUI_Cursor* GUI_GetCursor() { return LastingInstance<GUI_Cursor>(); }

GUI_Cursor::GUI_Cursor() {
  float size = GUI_WidgetHost::AdjustForScreenRes(38.0f);
  SetSize(size, size);
}

void GUI_Cursor::Draw() {
  if (m_hidden) return;
  D3DEngine* engine = GetD3DEngine();
  if (engine->GetIsWindowed()) return;
  float s = GUI_WidgetHost::AdjustForScreenRes(38.0f);
  CInput* input = GetInput();
  // Offset by half the size, so the picture's corner rather than its centre sits on the pointer.
  PlaceLocal(input->mouseX + s / 2.0f, input->mouseY + s / 2.0f);
  engine->SetTexture("cursor.dds");
  DrawNoChecks();
}
