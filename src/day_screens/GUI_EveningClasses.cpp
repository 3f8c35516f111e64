/*
 * Lists a school's evening classes as a board showing kStripsPerPage strips per page. SelectSchool
 * stores the list, resets to the first page, creates the paging buttons the first time only, and
 * calls Populate. Populate rebuilds the whole page: enrollable classes come first and the rest
 * after, one strip is added per class on the page, and a details panel below shows the first class
 * on the page that meets its prerequisites and is not completed. The static paging callbacks act
 * on whichever board is open. Draw refreshes the buttons' visibility before drawing, and the
 * destructor ends the day GUI.
 */
#include "GUI_EveningClasses.h"

#include "GDebug.h"
#include "GUI_EveningClassDetails.h"
#include "GUI_EveningClassStrip.h"
#include "GUI_GUI.h"
#include "GUI_HintHelp.h"
#include "GUI_IconButton.h"
#include "GUI_SchoolPicker.h"
#include "LibTextEngine.h"

namespace {
constexpr int kClassStripStep = 26;
}  // namespace

void GUI_EveningClasses::Create() { ToggleLeftHand(); }

GUI_EveningClasses::GUI_EveningClasses() : GUI_SchoolBoard(600.0f, 535.0f), GUI_TheWindow(this) {
  m_backButton = new GUI_IconButton("smallbuttons.dds", GoBack, 0, 0, 1);
  m_backButton->SetPosition((float)rect.left + 15.0f, (float)rect.top + 15.0f, (float)rect.left + 47.0f,
                            (float)rect.top + 47.0f);
  m_backButton->SetTooltip("EVENING_CLASSES_JOB_GOBACK", 20);
  m_backButton->SetVisible(false);
  AddButton(m_backButton);

  GUI_HintHelp::Launch("classes_dialog", this);
}

GUI_EveningClasses::~GUI_EveningClasses() {
  ClearTheWindow();
  GUI_GetGUI()->EndDayGUI();
}

void GUI_EveningClasses::SelectSchool(HOOK_EveningClassType::ClassList* classes) {
  GAssert(classes != nullptr, __FILE__, __LINE__);
  if (!classes) return;
  m_school = classes;
  m_page = 0;
  // The paging buttons sit just below the last strip row, at top + 20 + 26 × kStripsPerPage.
  const float y0 = (float)(m_clientArea.top + 20 + kClassStripStep * kStripsPerPage);
  // The buttons are created on the first selection only; later selections reuse them.
  if (!m_nextButton) {
    m_nextButton = new GUI_IconButton("button_right_white.dds", NextPage, 0);
    m_nextButton->SetHighlightTexture("button_right_white_h.dds");
    m_nextButton->SetPosition((float)rect.right - 92.0f, y0, (float)rect.right - 60.0f, y0 + 32.0f);
    AddButton(m_nextButton);
    m_prevButton = new GUI_IconButton("button_left_white.dds", PrevPage, 0);
    m_prevButton->SetHighlightTexture("button_left_white_h.dds");
    m_prevButton->SetPosition((float)rect.left + 60.0f, y0, (float)rect.left + 92.0f, y0 + 32.0f);
    AddButton(m_prevButton);
  }
  Populate();
}

void GUI_EveningClasses::Populate() {
  GAssert(m_school != nullptr, __FILE__, __LINE__);
  if (!m_school) return;
  // Two passes keep the school's own order within each group while putting enrollable classes
  // first.
  m_display.clear();
  for (HOOK_EveningClassType* cls : *m_school) {
    if (cls->IsEnrollable()) m_display.push_back(cls);
  }
  for (HOOK_EveningClassType* cls : *m_school) {
    if (!cls->IsEnrollable()) m_display.push_back(cls);
  }
  m_backButton->SetVisible(true);
  KillChildren();
  // The old details panel went with the children, so the pointer is cleared until the new panel
  // exists.
  m_details = nullptr;

  const RECT& c = m_clientArea;
  auto entry = m_display.begin();
  // This skips the earlier pages' entries; page 2 skips 2 × kStripsPerPage. A short list simply
  // stops at the end.
  for (int skip = 0; skip < m_page * kStripsPerPage && entry != m_display.end(); ++skip) ++entry;
  HOOK_EveningClassType* proposed = nullptr;
  int strips = 0;
  // Each strip is 24 pixels high, spaced every 26 pixels, and the loop stops at the page size or
  // the list's end.
  for (float y = (float)c.top + 20.0f; strips < kStripsPerPage && entry != m_display.end(); ++entry, ++strips) {
    auto* strip = new GUI_EveningClassStrip(*entry);
    strip->SetPosition((float)c.left + 20.0f, y, (float)c.right - 20.0f, y + 24.0f);
    AddChild(strip);
    if (!proposed && (*entry)->MeetsPrerequisites() && !(*entry)->IsCompleted()) proposed = *entry;
    y += (float)kClassStripStep;
  }
  m_details = new GUI_EveningClassDetails();
  m_details->SetPosition((float)c.left + 20.0f, (float)c.bottom - 168.0f, (float)c.right - 20.0f,
                         (float)c.bottom - 20.0f);
  AddChild(m_details);
  // With nothing proposed, the details panel stays empty and m_selected keeps its old value.
  if (strips > 0 && proposed) ShowDetails(proposed);
  GetDebug()->DebugOut(GFormat("Evening classes: page %d of a school of %d, %s proposed", m_page + 1,
                               (int)m_school->size(), proposed ? proposed->GetName().c_str() : "none")
                           .c_str());
}

void GUI_EveningClasses::ShowDetails(HOOK_EveningClassType* cls) {
  if (m_details) m_details->SetType(cls);
  m_selected = cls;
}

bool GUI_EveningClasses::HasMorePages() const {
  // More pages exist when the school holds more than (m_page + 1) × kStripsPerPage classes. This
  // count matches m_display, since the two passes place every class.
  return m_school && (int)m_school->size() > m_page * kStripsPerPage + kStripsPerPage;
}

void GUI_EveningClasses::NextPage(int) {
  GUI_EveningClasses* list = PTheWindow;
  // Pressing a button with no open board, or on the last page, does nothing.
  if (!list || !list->HasMorePages()) return;
  ++list->m_page;
  list->Populate();
}

void GUI_EveningClasses::PrevPage(int) {
  GUI_EveningClasses* list = PTheWindow;
  // On the first page, Previous does nothing, so the page index never drops below 0.
  if (!list || list->m_page <= 0) return;
  --list->m_page;
  list->Populate();
}

void GUI_EveningClasses::GoBack(int) {
  // The board closes before the school picker opens in its place.
  Close();
  GUI_SchoolPicker::Create();
}

void GUI_EveningClasses::UpdatePageButtonStatus() {
  if (m_prevButton) {
    // Previous is shown and enabled only from page index 1 upward.
    m_prevButton->SetVisible(m_page >= 1);
    m_prevButton->SetEnabled(m_page >= 1);
  }
  if (m_nextButton) {
    m_nextButton->SetVisible(HasMorePages());
    m_nextButton->SetEnabled(HasMorePages());
  }
}

void GUI_EveningClasses::Draw() {
  // The buttons are updated every frame, so they follow page changes without being set in
  // Populate.
  UpdatePageButtonStatus();
  DrawBoard();
  DrawChildren();
  GetTextEngine()->ProcessTextQueue(-1);
}
