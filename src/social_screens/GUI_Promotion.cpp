/*
 * Shows a fixed-size dialog with the translated promotion title and text, the text drawn white in
 * the client area; Create goes through Reopen.
 */
#include "GUI_Promotion.h"

#include "GTranslation.h"
#include "LibTextEngine.h"

GUI_Promotion* GUI_Promotion::Create() { return Reopen(); }

GUI_Promotion::GUI_Promotion() : GUI_Dialog(true), GUI_TheWindow(this) {
  SetCentralSize(350.0f, 200.0f);
  SetTitle(GTranslation::GetString("PROMOTION_TITLE"));
  m_text = GTranslation::GetString("PROMOTION_TEXT");
}

void GUI_Promotion::Draw() {
  GUI_Dialog::Draw();
  DrawClientText(m_text, "anime16.dds", 16.0f, 10.0f, VBColor(255, 255, 255));
}
