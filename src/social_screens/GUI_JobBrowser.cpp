/*
 * Lets the player page through one industry's jobs, one advert at a time, and apply for the one
 * shown. Populate rebuilds the shared valid-job list for the industry and shows its first job in
 * an advert child. Step moves the position along that list. UpdateButtons runs every frame: it
 * enables each arrow unless it is at its end, and enables choosing only for a shown job whose
 * prerequisites are met. Choosing applies, opens the job offer and closes; going back reopens the
 * job search. While open, the browser is modal and takes the GUI's input.
 */
#include "GUI_JobBrowser.h"

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_GUI.h"
#include "GUI_IconButton.h"
#include "GUI_JobAd.h"
#include "GUI_JobSearch.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"
#include "SIM_Industry.h"
#include "SIM_JobBase.h"
#include "SIM_JobOffer.h"

namespace {
constexpr float kJobBrowserWidth = 450.0f;
constexpr float kJobBrowserHeight = 531.0f;

// Each button uses the sheet cell it is given and the next one: next uses 2 and 3, previous and
// back use 0 and 1.
GUI_IconButton* BrowserIconButton(GUI_ButtonBase::Callback callback, int normalCell, const char* tooltip) {
  GUI_IconButton* button = new GUI_IconButton("smallbuttons.dds", callback, 0, normalCell, normalCell + 1);
  button->SetTooltip(tooltip, 60);
  return button;
}

}  // namespace

void GUI_JobBrowser::Create(SIM_Industry* industry) {
  Close();
  // A null industry asserts and opens nothing, since the constructor and Populate both read it.
  GAssert(industry != nullptr, __FILE__, __LINE__);
  if (!industry) return;
  new GUI_JobBrowser(industry);
}

void GUI_JobBrowser::GoBack(int) {
  Close();
  GUI_JobSearch::Create();
}

void GUI_JobBrowser::ChooseJob(int) {
  // A click with no window, or with no job shown, is ignored.
  if (!PTheWindow || !PTheWindow->m_job) return;
  SIM_JobBase* job = PTheWindow->m_job;
  job->Apply();
  // The job is applied for before its offer is made; it is held locally because Close clears
  // PTheWindow.
  SIM_JobOffer::Create(job);
  GetDebug()->DebugOut(GFormat("Applied for the job %d (%s)", job->GetGUID(), job->GetGUIName().c_str()).c_str());
  Close();
}

void GUI_JobBrowser::NextType(int) {
  if (PTheWindow) PTheWindow->Step(+1);
}

void GUI_JobBrowser::PrevType(int) {
  if (PTheWindow) PTheWindow->Step(-1);
}

// The wheel pages too: up goes back, down goes forward.
void GUI_JobBrowser::MouseWheelUp() { PrevType(0); }

void GUI_JobBrowser::MouseWheelDown() { NextType(0); }

// Every key goes to the phone's key handling; the browser keeps none itself.
void GUI_JobBrowser::HandleKey(unsigned key) { GUI_GetGUI()->PhoneKey(key); }

void GUI_JobBrowser::Step(int direction) {
  const std::vector<SIM_JobBase*>& jobs = SIM_JobBase::ValidJobs;
  if (jobs.empty()) return;
  if (direction > 0) {
    // Stepping stops at either end with no sound. For example, with 3 jobs at position 2, a step
    // forward finds 3 >= 3 and returns.
    if (m_position + 1 >= jobs.size()) return;
    ++m_position;
  } else {
    if (m_position == 0) return;
    --m_position;
  }
  SetJob(jobs[m_position]);
  // The arrows are silent, so a sound plays only when the page really moves.
  GUI_GetSounds()->PlaySound(0);
}

GUI_JobBrowser::GUI_JobBrowser(SIM_Industry* industry) : GUI_Dialog(true), GUI_TheWindow(this), m_industry(industry) {
  // Centred vertically, flush left. For example, a 768 screen gives half 384 and top 384 - 265 =
  // 119.
  const int halfHeight = GetD3DEngine()->GetScreenHeight() / 2;
  const float top = (float)(halfHeight - (int)kJobBrowserHeight / 2);
  SetPosition(0.0f, top, kJobBrowserWidth, top + kJobBrowserHeight);
  // The client area is recomputed here so that m_clientArea matches the new position before the
  // buttons are placed against it.
  UpdateClientArea();
  SetTitle(GTranslation::GetString("JOBSEARCH_TITLE"));
  SetModal(true);
  // The input handler is removed again in the destructor.
  GUI_GetGUI()->SetInputHandler(this);
  m_noJobsText = GTranslation::GetString("NO_JOBS_FOUND");

  const RECT& c = m_clientArea;
  m_nextButton = BrowserIconButton(NextType, 2, "JOBBROWSER_NEXT_TOOLTIP");
  m_nextButton->SetPosition((float)c.right - 52.0f, (float)c.bottom - 52.0f, (float)c.right - 20.0f,
                            (float)c.bottom - 20.0f);
  m_nextButton->SetSilent(true);
  AddButton(m_nextButton);
  m_prevButton = BrowserIconButton(PrevType, 0, "JOBBROWSER_PREV_TOOLTIP");
  m_prevButton->SetPosition((float)c.left + 20.0f, (float)c.bottom - 52.0f, (float)c.left + 52.0f,
                            (float)c.bottom - 20.0f);
  m_prevButton->SetSilent(true);
  AddButton(m_prevButton);
  m_chooseButton = new GUI_ButtonText("CHOOSE_JOB", ChooseJob, 0, "CHOOSE_JOB_TOOLTIP", 60);
  m_chooseButton->SetDisabledClickExplanation("CHOOSE_JOB_DISABLED");
  AddFootButton(m_chooseButton, (float)c.left + 62.0f, (float)c.right - 62.0f);
  m_backButton = BrowserIconButton(GoBack, 0, "CHOOSE_JOB_GOBACK");
  // The back button is placed against the whole window's corner, not the client area.
  m_backButton->SetPosition((float)rect.left + 15.0f, (float)rect.top + 15.0f, (float)rect.left + 47.0f,
                            (float)rect.top + 47.0f);
  AddButton(m_backButton);
  // Populate comes last, because it uses the buttons made above.
  Populate();
}

GUI_JobBrowser::~GUI_JobBrowser() {
  GUI_GetGUI()->RemoveInputHandler(this);
  // Input is released and PTheWindow is cleared before the day's end GUI runs.
  ClearTheWindow();
  GUI_GetGUI()->EndDayGUI();
}

void GUI_JobBrowser::Populate() {
  // The list is shared and static, so its contents follow the last industry browsed; the position
  // restarts at the first job.
  SIM_JobBase::RebuildValidJobsList(m_industry->GetName(), false);
  m_position = 0;
  if (SIM_JobBase::ValidJobs.empty()) {
    m_job = nullptr;
    // With no jobs, no advert is shown and choosing is off; UpdateButtons hides the arrows.
    m_chooseButton->SetEnabled(false);
  } else {
    m_job = SIM_JobBase::ValidJobs.front();
    m_nextButton->SetVisible(true);
    m_prevButton->SetVisible(true);
  }
  const RECT& c = m_clientArea;
  m_ad = new GUI_JobAd();
  // The advert is inset 31 from the client area, with 60 left at the bottom for the foot buttons.
  m_ad->SetPosition((float)c.left + 31.0f, (float)c.top + 31.0f, (float)c.right - 31.0f, (float)c.bottom - 60.0f);
  AddChild(m_ad);
  GetDebug()->DebugOut(GFormat("Job browser: %s, %d jobs", m_industry->GetName().c_str(),
                               (int)SIM_JobBase::ValidJobs.size()).c_str());
  // With no job, this only stores null, and Draw shows the no-jobs text instead.
  SetJob(m_job);
  UpdateButtons();
}

void GUI_JobBrowser::SetJob(SIM_JobBase* job) {
  m_job = job;
  // A null job leaves the advert as it was.
  if (!job) return;
  m_ad->Initialise(job);
  // A run without a screen, and the window tests, follow the paging and what may be applied for.
  GetDebug()->DebugOut(GFormat("Job advert: %d %s (%s)", job->GetGUID(), job->GetGUIName().c_str(),
                               job->MeetsPrerequisites() ? "can apply" : "requirements not met")
                           .c_str());
}

void GUI_JobBrowser::UpdateButtons() {
  const std::vector<SIM_JobBase*>& jobs = SIM_JobBase::ValidJobs;
  if (jobs.empty()) {
    m_nextButton->SetVisible(false);
    m_prevButton->SetVisible(false);
  } else {
    m_prevButton->SetEnabled(m_position > 0);
    // The comparison is unsigned. For example, position 0 of a single job gives 1 < 1, false, so
    // next is off.
    m_nextButton->SetEnabled(m_position + 1 < jobs.size());
  }
  // This is recomputed every frame, so a change in the player's values enables or disables
  // choosing while the advert stays open.
  m_chooseButton->SetEnabled(m_job && m_job->MeetsPrerequisites());
}

void GUI_JobBrowser::Draw() {
  UpdateButtons();
  GUI_Dialog::Draw();
  // Without a job, the advert child is not drawn at all.
  if (!m_job) {
    LibTextEngine* text = GetTextEngine();
    text->SetCurrentFont("anime16.dds", 16.0f);
    text->AddWrappedString(m_noJobsText, (float)m_clientArea.left + 20.0f, (float)m_clientArea.top + 30.0f,
                           (float)(m_clientArea.right - m_clientArea.left) - 40.0f, VBColor(0, 0, 0));
    text->ProcessTextQueue(-1);
  } else {
    DrawChildren();
  }
}
