/*
 * Lists every rumour in SIM_Rumour::All as one black line in a fixed 400 by 400 dialog. Create
 * reopens the window, and Draw queues one line per rumour, then flushes the text queue once.
 */
#include "GUI_Rumours.h"

#include "D3DTypes.h"
#include "LibTextEngine.h"
#include "SIM_Rumour.h"

namespace {
constexpr float kRumoursWidth = 400.0f;
constexpr float kRumoursHeight = 400.0f;
constexpr size_t kRumourLineLength = 64;
constexpr float kRumourLineSpacing = 20.0f;
}  // namespace

void GUI_Rumours::Create() { Reopen(); }

GUI_Rumours::GUI_Rumours() : GUI_Dialog(true), GUI_TheWindow(this) {
  SetCentralSize(kRumoursWidth, kRumoursHeight);
  SetTitle("DEBUG RUMOURS");  // a developer's window: not a translated key
}

void GUI_Rumours::Draw() {
  GUI_Dialog::Draw();
  const RECT& c = GetClientArea();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  float y = (float)c.top + 20.0f;
  for (const SIM_Rumour* rumour : SIM_Rumour::All) {
    // substr keeps the first 64 characters and returns shorter text whole. Each following rumour
    // is placed 20 pixels lower, with no wrapping.
    text->AddQueueString(rumour->GetText().substr(0, kRumourLineLength), (float)c.left + 20.0f, y, VBColor(0, 0, 0),
                         0.0f, LibTextEngine::ALIGN_LEFT);
    y += kRumourLineSpacing;
  }
  text->ProcessTextQueue(-1);
}
