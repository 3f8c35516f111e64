/*
 * A modal dialog that pages through SIM_CommuteMethod::All one method at a time and lets the
 * player make the shown one current. m_shown is an iterator into All that starts at CurrentIt. The
 * previous and next buttons move it, and each move calls OnNewMethod, which refreshes the button
 * states, the choose button's wording and the cached total-cost line. Draw shows the shown
 * method's name, description, total cost, range and cost per mile. ChooseMethod copies m_shown
 * into CurrentIt before closing.
 */
#include "GUI_CommuteMethodChooser.h"

#include <cstdio>

#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Colours.h"
#include "GUI_HintHelp.h"
#include "GUI_IconButton.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "SIM_CommuteMethod.h"
#include "SIM_JobBase.h"
#include "SIM_Vede.h"

namespace {
constexpr float kWidth = 580.0f;
constexpr float kHeight = 290.0f;
// The total-cost line is built in a buffer of this many characters plus the terminator; snprintf
// cuts any longer text.
constexpr size_t kMaxTotalCost = 127;
}  // namespace

void GUI_CommuteMethodChooser::Create() { Reopen(); }

void GUI_CommuteMethodChooser::NextType(int) {
  GUI_CommuteMethodChooser* chooser = PTheWindow;
  // Paging stops at the last method instead of wrapping, and does nothing when no dialog is open
  // or no method is shown.
  if (!chooser || chooser->m_shown == SIM_CommuteMethod::All.end()) return;
  auto next = std::next(chooser->m_shown);
  if (next == SIM_CommuteMethod::All.end()) return;
  chooser->m_shown = next;
  chooser->OnNewMethod();
}

void GUI_CommuteMethodChooser::PrevType(int) {
  GUI_CommuteMethodChooser* chooser = PTheWindow;
  // Paging back stops at the first method.
  if (!chooser || chooser->m_shown == SIM_CommuteMethod::All.begin()) return;
  --chooser->m_shown;
  chooser->OnNewMethod();
}

void GUI_CommuteMethodChooser::ChooseMethod(int) {
  GUI_CommuteMethodChooser* chooser = PTheWindow;
  if (!chooser) return;
  // With no method shown the current one is kept, but the dialog closes anyway.
  if (chooser->m_shown != SIM_CommuteMethod::All.end()) SIM_CommuteMethod::CurrentIt = chooser->m_shown;
  Close();
}

GUI_CommuteMethodChooser::GUI_CommuteMethodChooser() : GUI_Dialog(true), GUI_TheWindow(this) {
  SetTitle(GTranslation::GetString("COMMUTE_CHOOSEMETHOD_TITLE"));
  SetSize(kWidth, kHeight);
  PlaceCentral();
  m_sideMargin = 25.0f;
  UpdateClientArea();
  const auto [left, top, right, bottom] = ClientEdges();

  m_nextButton = new GUI_IconButton("smallbuttons.dds", NextType, 0, 2, 3);
  // Both arrow buttons are 32 pixels square and sit 20 pixels in from the client edges.
  m_nextButton->SetPosition(right - 52.0f, top + 20.0f, right - 20.0f, top + 52.0f);
  AddButton(m_nextButton);

  m_prevButton = new GUI_IconButton("smallbuttons.dds", PrevType, 0, 0, 1);
  m_prevButton->SetPosition(left + 20.0f, top + 20.0f, left + 52.0f, top + 52.0f);
  AddButton(m_prevButton);

  m_chooseButton = new GUI_ButtonText("CHOOSE_COMMUTEMETHOD", ChooseMethod, 0, "CHOOSE_COMMUTEMETHOD_TOOLTIP", 30);
  AddFootButton(m_chooseButton, left + 20.0f, right - 20.0f);

  m_shown = SIM_CommuteMethod::CurrentIt;
  // OnNewMethod needs the three buttons made above, since it enables them and relabels the choose
  // button.
  OnNewMethod();

  m_rangeLabel = GTranslation::GetString("COMMUTECHOOSER_RANGE");
  m_miles = GTranslation::GetString("MILES");
  m_costPerMileLabel = GTranslation::GetString("COMMUTECHOOSER_COSTPERMILE");
  m_unlimited = GTranslation::GetString("UNLIMITED");
  SetModal(true);
  GUI_HintHelp::Launch("commute_dialog", this);
}

SIM_CommuteMethod* GUI_CommuteMethodChooser::GetShownMethod() const {
  return m_shown == SIM_CommuteMethod::All.end() ? nullptr : *m_shown;
}

void GUI_CommuteMethodChooser::UpdateScrollButtonStatus() {
  const bool none = m_shown == SIM_CommuteMethod::All.end();
  // With no method shown both arrows are disabled; otherwise each arrow is disabled at its own end
  // of the list.
  m_prevButton->SetEnabled(!none && m_shown != SIM_CommuteMethod::All.begin());
  m_nextButton->SetEnabled(!none && std::next(m_shown) != SIM_CommuteMethod::All.end());
}

void GUI_CommuteMethodChooser::OnNewMethod() {
  UpdateScrollButtonStatus();
  SIM_CommuteMethod* method = GetShownMethod();
  m_chooseButton->SetEnabled(method && method->IsSelectable());

  const char* label = "CHOOSE_COMMUTEMETHOD";
  const char* tooltip = "CHOOSE_COMMUTEMETHOD_TOOLTIP";
  if (method && !method->IsInRange()) {
    label = "CHOOSE_COMMUTEMETHOD_OUTOFRANGE";
    tooltip = "CHOOSE_COMMUTEMETHOD_OUTOFRANGE_TOOLTIP";
  }
  // This is checked after range, so a method that is both out of range and unaffordable is
  // labelled unaffordable.
  if (method && !method->Affordable()) {
    label = "CHOOSE_COMMUTEMETHOD_UNAFFORDABLE";
    tooltip = "CHOOSE_COMMUTEMETHOD_UNAFFORDABLE_TOOLTIP";
  }
  m_chooseButton->SetText(GTranslation::GetString(label));
  m_chooseButton->SetTooltip(tooltip, 30);

  SIM_JobBase* job = SIM_GetVede()->GetJob();
  // With no job the distance is 0; the line reads like "<label> : <currency>3.50".
  const float cost = method ? method->GetCost(job ? job->GetCommuteDistance() : 0.0f) : 0.0f;
  char line[kMaxTotalCost + 1];
  std::snprintf(line, sizeof line, "%s : %s%.2f", GTranslation::GetString("CHOOSE_COMMUTEMETHOD_TOTALCOST"),
                GetGame()->GetCurrency(), static_cast<double>(cost));
  m_totalCost = line;
}

std::string GUI_CommuteMethodChooser::GetRangeText() const {
  SIM_CommuteMethod* method = GetShownMethod();
  if (!method) return "";
  // A negative range means unlimited. Other ranges are truncated, so 12.7 shows as "12" followed
  // by the miles word.
  if (method->GetRange() < 0.0f) return m_unlimited;
  char text[128];
  std::snprintf(text, sizeof text, "%d %s", (int)method->GetRange(), m_miles.c_str());
  return text;
}

std::string GUI_CommuteMethodChooser::GetCostPerMileText() const {
  SIM_CommuteMethod* method = GetShownMethod();
  if (!method) return "";
  char text[128];
  std::snprintf(text, sizeof text, "%s:%.2f", GetGame()->GetCurrency(), static_cast<double>(method->GetCostPerMile()));
  return text;
}

void GUI_CommuteMethodChooser::Draw() {
  GUI_Dialog::Draw();
  SIM_CommuteMethod* method = GetShownMethod();
  if (!method) return;
  const auto [left, top, right, bottom] = ClientEdges();
  const float clientWidth = right - left;
  LibTextEngine* text = GetTextEngine();

  text->SetCurrentFont("calibriblackbold28.dds", 28.0f);
  text->AddQueueString(method->GetGUIName(), left, top + 16.0f, kBlack, clientWidth, LibTextEngine::ALIGN_CENTER);

  text->SetCurrentFont("anime14.dds", 14.0f);
  text->AddWrappedString(method->GetDescription(), left + 20.0f, top + 59.0f, clientWidth - 40.0f, kBlack);

  text->SetCurrentFont("anime16.dds", 16.0f);
  text->AddQueueString(m_totalCost, left + 30.0f, bottom - 70.0f, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->AddQueueString(m_rangeLabel, left + 30.0f, bottom - 90.0f, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->AddQueueString(GetRangeText(), left + 130.0f, bottom - 90.0f, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->AddQueueString(m_costPerMileLabel, left + 230.0f, bottom - 90.0f, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  // The range and cost-per-mile labels and values share the row 90 pixels above the bottom; the
  // total cost sits 20 pixels below that row.
  text->AddQueueString(GetCostPerMileText(), left + 360.0f, bottom - 90.0f, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->ProcessTextQueue(-1);
}
