#include "GUI_Rumours.h"

#include "D3DTypes.h"
#include "LibTextEngine.h"
#include "SIM_Rumour.h"

GUI_Rumours* GUI_Rumours::PTheWindow = nullptr;

void GUI_Rumours::Create() {
  Close();
  new GUI_Rumours;  // the window manager owns it
}

void GUI_Rumours::Close() { CloseTheWindow(PTheWindow); }

GUI_Rumours::GUI_Rumours() : GUI_Dialog(true) {
  PTheWindow = this;
  SetSize(kWidth, kHeight);
  PlaceCentral();
  UpdateClientArea();
  SetTitle("DEBUG RUMOURS");  // a developer's window: not a translated key
}

GUI_Rumours::~GUI_Rumours() {
  if (PTheWindow == this) PTheWindow = nullptr;
}

void GUI_Rumours::Draw() {
  GUI_Dialog::Draw();
  const RECT& c = GetClientArea();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  float y = (float)c.top + 20.0f;
  for (const SIM_Rumour* rumour : SIM_Rumour::All) {
    text->AddQueueString(rumour->GetText().substr(0, kLineLength), (float)c.left + 20.0f, y, VBColor(0, 0, 0), 0.0f,
                         LibTextEngine::ALIGN_LEFT);
    y += kLineSpacing;
  }
  text->ProcessTextQueue(-1);
}
