#include "GUI_Description.h"

#include "LibTextEngine.h"
#include "SIM_Description.h"
#include "Singleton.h"

GUI_Description* GUI_GetDescription() { return LastingInstance<GUI_Description>(); }

GUI_Description::GUI_Description() { SetCloseOnRestart(false); }

void GUI_Description::Initialise() {
  SetSize(400.0f, 60.0f);
  SetPosition(500.0f, 650.0f, 1004.0f, 675.0f);
  AddToGUI();
}

bool GUI_Description::CheckClick(float x, float y) { return PtInside(x, y); }

void GUI_Description::Draw() {
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold28.dds", 28.0f);
  // Right-aligned on the line; a sentence longer than the line (the widest job titles) is written
  // smaller rather than run out past its left edge into the panel beside it.
  const std::string sentence = SIM_GetDescription()->GetDescription();
  text->SetPointsize(text->SizeToFit(sentence, (float)width));
  text->AddQueueString(sentence, (float)rect.left, (float)rect.top, 0xFFFFFFFFu, (float)width,
                       LibTextEngine::ALIGN_RIGHT);
  text->ProcessTextQueue(-1);
}
