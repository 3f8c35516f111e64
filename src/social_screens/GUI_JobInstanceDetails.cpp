/*
 * Builds the career window's text once, in its constructor, from the player's job and job
 * instance, and draws it each frame in fixed rows over the client area, with the performance bar
 * and the search button as its controls. Create toggles it among the left-hand windows; JobSearch
 * closes it and opens the industry chooser in its place. HasLadder decides whether the salary sits
 * left beside the grade, with the prospects below, or alone and centred. HasLadder, ProspectsText
 * and DependsOnList read the job instance again at each draw; the other lines keep the values they
 * had when the window opened.
 */
#include "GUI_JobInstanceDetails.h"

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_GUI.h"
#include "GUI_HintHelp.h"
#include "GUI_JobSearch.h"
#include "GUI_NamedObject.h"
#include "GUI_ValueBar.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "SIM_JobBase.h"
#include "SIM_JobInstance.h"
#include "SIM_Vede.h"
#include "StringUtils.h"

namespace {
constexpr float kCareerWidth = 445.0f;
constexpr float kCareerHeight = 415.0f;

constexpr uint32_t kCareerInk = 0xFF101513u;  // near black: alpha 255, red 16, green 21, blue 19
constexpr int kGradeCount = 6;

}  // namespace

void GUI_JobInstanceDetails::Create(int) { ToggleLeftHand(); }

void GUI_JobInstanceDetails::JobSearch(int) {
  Close();
  GUI_JobSearch::Create();
}

GUI_JobInstanceDetails::GUI_JobInstanceDetails() : GUI_Dialog(true), GUI_TheWindow(this) {
  SIM_Vede* vede = SIM_GetVede();
  m_jobInstance = vede->GetJobInstance();

  // Centres the window vertically at the left screen edge: with a screen 768 high, half is 384,
  // the top is 384 - 207 = 177 and the bottom 592.
  const int halfHeight = (int)GetD3DEngine()->GetScreenHeight() / 2;
  SetPosition(0.0f, (float)(halfHeight - (int)kCareerHeight / 2), kCareerWidth,
              (float)(halfHeight - (int)kCareerHeight / 2) + kCareerHeight);
  m_topMargin = 48.0f;
  m_bottomMargin = 38.0f;
  UpdateClientArea();

  m_gradeLabel = GTranslation::GetString("JOBINSTANCE_GRADE");
  m_dependsOnLabel = GTranslation::GetString("JOBINSTANCE_DEPENDSON");
  m_prospectsLabel = GTranslation::GetString("JOBINSTANCE_PROSPECTS");
  m_tooSoonText = GTranslation::GetString("JOBINSTANCE_PROSPECTS_TOOSOON");
  m_topGradeText = GTranslation::GetString("JOBINSTANCE_TOPGRADE");
  m_avePerformanceLabel = GTranslation::GetString("JOB_AVE_PERFORMANCE");

  SIM_JobBase* job = vede->GetJob();
  float avePerformance = 0.0f;
  // Without a job or an instance every line stays empty and the bar shows 0; the window still
  // opens, with its search button.
  if (job && m_jobInstance) {
    m_employerLine = std::string(GTranslation::GetString("JOBINSTANCE_EMPLOYER")) + " " + job->GetEmployerName();
    // The salary is the instance's current one, with delimiters, cut to 255 characters.
    m_salaryLine = GFormat("%s %s %s", GTranslation::GetString("JOBINSTANCE_SALARY"), GetGame()->GetCurrency(),
                           NumToDelimitedChar((long)m_jobInstance->GetCurrentSalary()).c_str())
                       .substr(0, 255);
    m_titleLine = job->GetDesc(vede->GetGender());
    // In these two industries the job's name follows the title in brackets, as in "Title (Name)".
    if (job->GetIndustryName() == "acting" || job->GetIndustryName() == "music")
      m_titleLine += " (" + job->GetGUIName() + ")";
    m_commuteLine = GTranslation::GetString("JOBINSTANCE_COMMUTEDISTANCE");
    GTranslation::ReplaceToken(m_commuteLine, "<DISTANCE>", GFormat("%.2f", (double)job->GetCommuteDistance()));
    avePerformance = m_jobInstance->GetAvePerformance();
  } else {
    GetDebug()->DebugOut("Career window: the player holds no job");
  }

  // The bar lies in the client area, level with the average-performance label that Draw puts 140
  // below the client top.
  const RECT& c = m_clientArea;
  m_performanceBar = new GUI_ValueBar();
  m_performanceBar->SetPosition((float)c.left + 200.0f, (float)c.top + 149.0f, (float)c.left + 365.0f,
                                (float)c.top + 157.0f);
  m_performanceBar->SetValue(avePerformance, 1.0f, false);
  AddChild(m_performanceBar);

  m_searchButton = new GUI_ButtonText("JOB_SEARCH_BUTTON", JobSearch, 0);
  m_searchButton->SetTooltip("JOB_SEARCH_BUTTON_TOOLTIP", 60);
  m_searchButton->SetPosition(GetCenterX() - 100.0f, (float)rect.bottom - 35.0f, GetCenterX() + 100.0f,
                              (float)rect.bottom - 11.0f);
  AddButton(m_searchButton);
  GUI_NamedObject::Register("JobSearchButton", m_searchButton);

  SetTitle(GTranslation::GetString("JOBINSTANCE_TITLE"));
  GUI_HintHelp::Launch("jobinstance_dialog", this);
  GUI_NamedObject::Register("Career", this);
  GetDebug()->DebugOut(GFormat("Career window: job %d, %s", job ? job->GetGUID() : -1, m_titleLine.c_str()).c_str());
}

GUI_JobInstanceDetails::~GUI_JobInstanceDetails() {
  // Unregisters both names the constructor registered.
  GUI_NamedObject::UnRegister(m_searchButton);
  GUI_NamedObject::UnRegister(this);
}

bool GUI_JobInstanceDetails::HasLadder() const {
  // The job comes from the instance, not from the player, so without an instance there is no
  // ladder.
  const SIM_JobBase* job = m_jobInstance ? m_jobInstance->GetJob() : nullptr;
  return job && job->GetMaxSalary() != job->GetMinSalary();
}

std::string GUI_JobInstanceDetails::DependsOnList() const {
  std::string list;
  const SIM_JobBase* job = m_jobInstance ? m_jobInstance->GetJob() : nullptr;
  if (!job) return list;
  // The names follow the order of the job's influence list; a job with none gives an empty string,
  // which Draw still centres.
  for (const SIM_JobPerformanceInfluence& influence : job->GetInfluences()) {
    if (!list.empty()) list += ", ";
    list += GTranslation::GetString("nv_" + influence.GetAttribute());
  }
  return list;
}

std::string GUI_JobInstanceDetails::ProspectsText() const {
  // The checks run in order: top grade first, then whether it is too soon to promote; only past
  // both does the average performance pick a PROMOTION_PROSPECTS value name.
  if (!HasLadder()) return "";
  if (m_jobInstance->AtTopGrade()) return m_topGradeText;
  if (!m_jobInstance->TooSoonToPromote())
    return GTranslation::GetValueName(m_jobInstance->GetAvePerformance(), "PROMOTION_PROSPECTS");
  return m_tooSoonText;
}

void GUI_JobInstanceDetails::Draw() {
  GUI_Dialog::Draw();
  LibTextEngine* text = GetTextEngine();
  const RECT& c = m_clientArea;
  const float left = (float)c.left;
  const float clientWidth = (float)(c.right - c.left);
  // Centres a line over the client area's width, starting from its left edge.
  const auto centred = [&](const std::string& line, float y) {
    text->AddQueueString(line, left, y, kCareerInk, clientWidth, LibTextEngine::ALIGN_CENTER);
  };
  text->SetCurrentFont("calibriblackbold24.dds", 24.0f);
  float y = (float)c.top + 20.0f;
  centred(m_titleLine, y);
  y += 30.0f;
  centred(m_commuteLine, y);
  y += 30.0f;
  centred(m_employerLine, y);
  y += 30.0f;

  const bool ladder = HasLadder();
  // The salary row lies at client top + 110, the same height as the grade, so with a ladder it is
  // left-aligned to leave room for the grade at 240; without one it is centred over the whole
  // window, frame included, not just the client area.
  if (ladder)
    text->AddQueueString(m_salaryLine, left + 25.0f, y, kCareerInk, 0.0f, LibTextEngine::ALIGN_LEFT);
  else
    text->AddQueueString(m_salaryLine, (float)rect.left, y, kCareerInk, GetWidth(), LibTextEngine::ALIGN_CENTER);

  text->AddQueueString(m_avePerformanceLabel, left + 45.0f, (float)c.top + 140.0f, kCareerInk, 0.0f,
                       LibTextEngine::ALIGN_LEFT);
  // The children draw between the two groups of text; the font is set again after them, so the
  // lines below do not depend on the font left current.
  DrawChildren();
  text->SetCurrentFont("calibriblackbold24.dds", 24.0f);
  centred(m_dependsOnLabel, (float)c.top + 172.0f);
  // A job weighed on many attributes would run past the window's edges in the large type.
  const std::string dependsOn = DependsOnList();
  // For example, with a client area 400 wide the list drops to the 16-point font once it measures
  // more than 390.
  if ((float)text->GetStringLength(dependsOn) > clientWidth - 10.0f) text->SetCurrentFont("calibriblackbold16.dds", 16.0f);
  centred(dependsOn, (float)c.top + 196.0f);
  // Back to the large font for the grade and prospects.
  text->SetCurrentFont("calibriblackbold24.dds", 24.0f);

  if (ladder) {
    text->AddQueueString(m_gradeLabel, left + 240.0f, (float)c.top + 110.0f, kCareerInk, 0.0f,
                         LibTextEngine::ALIGN_LEFT);
    // Grades count from 0: grade 2 shows as (3/6).
    text->AddQueueString(GFormat("(%d/%d)", m_jobInstance->GetCurrentGrade() + 1, kGradeCount), left + 320.0f,
                         (float)c.top + 110.0f, kCareerInk, 0.0f, LibTextEngine::ALIGN_LEFT);
    const float prospectsY = (float)c.top + 220.0f;
    // At the top grade only the top-grade text shows, without the label; otherwise ProspectsText
    // gives the graded or too-soon text under the label.
    if (m_jobInstance->AtTopGrade()) {
      centred(m_topGradeText, prospectsY);
    } else {
      centred(m_prospectsLabel, prospectsY);
      centred(ProspectsText(), prospectsY + 20.0f);
    }
  }
  // Draws everything queued above in one pass.
  text->ProcessTextQueue(-1);
}
