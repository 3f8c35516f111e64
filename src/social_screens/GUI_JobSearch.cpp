/*
 * The industry chooser: one icon per industry in a grid, with a back button and the Escape key;
 * every way of closing it runs the destructor, which ends the day unless CloseUnspent cleared
 * m_spendsEvening first. SetIndustry and GoBack close it before opening the next window, so the
 * day has ended before the browser or the career window is built.
 */
#include "GUI_JobSearch.h"

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_GUI.h"
#include "GUI_HintHelp.h"
#include "GUI_IconButton.h"
#include "GUI_IndustryIcon.h"
#include "GUI_JobBrowser.h"
#include "GUI_JobInstanceDetails.h"
#include "GUI_NamedObject.h"
#include "SIM_Industry.h"
#include "SIM_SIM.h"

namespace {
constexpr float kJobSearchWidth = 420.0f;
constexpr float kJobSearchHeight = 368.0f;
constexpr int kIndustryIconsPerRow = 4;
}  // namespace

void GUI_JobSearch::Create() { ToggleLeftHand(); }

void GUI_JobSearch::GoBack(int) {
  Close();
  GUI_JobInstanceDetails::Create(0);
}

void GUI_JobSearch::CloseUnspent() {
  // The flag has to drop before Close, because the destructor reads it.
  if (PTheWindow) PTheWindow->m_spendsEvening = false;
  Close();
}

void GUI_JobSearch::SetIndustry(SIM_Industry* industry) {
  Close();
  GUI_JobBrowser::Create(industry);
}

GUI_JobSearch::GUI_JobSearch() : GUI_Dialog(true), GUI_TheWindow(this) {
  SetTitle(GTranslation::GetString("JOBSEARCH_TITLE"));
  const int halfHeight = GetD3DEngine()->GetScreenHeight() / 2;
  const float top = (float)(halfHeight - (int)kJobSearchHeight / 2);
  SetPosition(0.0f, top, kJobSearchWidth, top + kJobSearchHeight);
  SetEatMouseMoves(false);
  UpdateClientArea();
  AddHelpButton("HELP_JOBSEARCH");
  PopulateIndSelector();
  GUI_HintHelp::Launch("jobsearch_dialog", this);
  SetModal(true);
  // Keys go to HandleKey while the chooser is open; the destructor removes the handler.
  GUI_GetGUI()->SetInputHandler(this);

  m_backButton = new GUI_IconButton("smallbuttons.dds", GoBack, 0, 0, 1);
  m_backButton->SetPosition((float)rect.left + 15.0f, (float)rect.top + 15.0f, (float)rect.left + 47.0f,
                            (float)rect.top + 47.0f);
  m_backButton->SetTooltip("JOB_SEARCH_GOBACK", 60);
  AddButton(m_backButton);
  GUI_NamedObject::Register("JobChooser", this);
  GetDebug()->DebugOut(GFormat("Job search: %d industries", (int)m_icons.size()).c_str());
}

GUI_JobSearch::~GUI_JobSearch() {
  // Looking through an industry is the evening's activity, whichever way the chooser closes.
  if (m_spendsEvening) SIM_GetSim()->EndDay();
  ClearTheWindow();
  GUI_GetGUI()->RemoveInputHandler(this);
  GUI_NamedObject::UnRegister(this);
}

void GUI_JobSearch::PopulateIndSelector() {
  const float left = (float)m_clientArea.left + 20.0f;
  const float top = (float)m_clientArea.top + 20.0f;
  int i = 0;
  for (SIM_Industry* industry : SIM_Industry::All) {
    GUI_IndustryIcon* icon = new GUI_IndustryIcon(industry);
    // Four to a row: icon 5 lands in column 1, row 1, one icon size right of and below the first.
    const float x = left + (float)(i % kIndustryIconsPerRow) * GUI_IndustryIcon::kSize;
    const float y = top + (float)(i / kIndustryIconsPerRow) * GUI_IndustryIcon::kSize;
    icon->SetPosition(x, y, x + GUI_IndustryIcon::kSize, y + GUI_IndustryIcon::kSize);
    AddButton(icon);
    m_icons.push_back(icon);
    ++i;
  }
}

void GUI_JobSearch::HandleKey(unsigned key) {
  // The phone's keys come first; any other key but Escape is taken and ignored.
  if (GUI_GetGUI()->PhoneKey(key)) return;
  if (key == KEY_ESCAPE) Close();
}
