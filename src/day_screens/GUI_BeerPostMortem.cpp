/*
 * Shows the bar-brawl report page for one beer evening. Create replaces any open report, and the
 * continue button just closes it. The constructor builds the title, text, strip, panel and button,
 * and borrows the shared mind-state panel as a child. The destructor detaches that panel again
 * before clearing the page's slot.
 */
#include "GUI_BeerPostMortem.h"

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_Backdrop.h"
#include "GUI_ChangeNotifier.h"
#include "GUI_Colours.h"
#include "GUI_IconButton.h"
#include "GUI_MenuBase.h"
#include "GUI_MindState.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"
#include "SIM_OutingInstances.h"

void GUI_BeerPostMortem::Create(SIM_BeerInstance* instance) {
  Close();
  // A null instance still closes the open report but opens nothing.
  if (instance) PTheWindow = new GUI_BeerPostMortem(instance);
}

void GUI_BeerPostMortem::Continue(int) { Close(); }

GUI_BeerPostMortem::GUI_BeerPostMortem(SIM_BeerInstance* instance) : GUI_TheWindow(this), m_instance(instance) {
  GAssert(instance != nullptr, __FILE__, __LINE__);
  m_title = GTranslation::GetString("BAR_BRAWL_TITLE");
  MakeFullScreenWindow();
  m_text = GTranslation::GetString("BAR_BRAWL_TEXT");
  GUI_MenuBase::SizeStrip(m_strip);
  m_continueButton = GUI_IconButton::NewPageCorner(Continue);
  AddButton(m_continueButton);
  // The panel spans 64 to 680 across and 200 to 420 down, so its body text wraps in 616 - 40 = 576
  // pixels.
  SetRect(&m_panel, 64, 200, 680, 420);
  AddChild(GUI_GetMindState());
  GetDebug()->DebugOut("Bar brawl: the report opens");
}

GUI_BeerPostMortem::~GUI_BeerPostMortem() {
  // The mind-state panel is shared with the other pages: it outlives this one.
  GUI_MindState* mind = GUI_GetMindState();
  if (mind->GetParent() == this) RemoveChild(mind);
  ClearTheWindow();
  GUI_ChangeNotifier::CloseAll();
}

void GUI_BeerPostMortem::Draw() {
  GUI_GetBackdrop()->DrawWeatherBehindPage();
  m_strip.Draw();
  GUI_WindowBackground::DrawTiled(m_panel, "rounded_rectangle.dds", 32.0f, 0.5f);
  // Text is queued after the children and buttons and processed last, so it is drawn on top of
  // them.
  DrawChildren();
  DrawButtons();
  LibTextEngine* text = GetTextEngine();
  const float panelWidth = (float)(m_panel.right - m_panel.left);
  text->SetCurrentFont("calibriblackbold30.dds", 30.0f);
  text->AddQueueString(m_title, (float)m_panel.left, (float)m_panel.top + 20.0f, kBlack, panelWidth,
                       LibTextEngine::ALIGN_CENTER);
  text->SetCurrentFont("anime14.dds", 14.0f);
  text->AddWrappedString(m_text, (float)m_panel.left + 20.0f, (float)m_panel.top + 60.0f, panelWidth - 40.0f, kBlack);
  text->ProcessTextQueue(-1);
}
