/*
 * Builds the diary page shown after a working day. The constructor takes the current job instance
 * and its event from the player, fills the title and message from the event, and appends the
 * earnings sentence from EarningsText. Create reopens the page. GoHome takes the page down before
 * the sim processes the commute back. ChangeCommute opens the chooser and leaves this page open.
 */
#include "GUI_WorkDayScreen.h"

#include "D3DEngine.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_ChangeNotifier.h"
#include "GUI_CommuteMethodChooser.h"
#include "GUI_HintHelp.h"
#include "GUI_Sounds.h"
#include "SIM_JobBase.h"
#include "SIM_JobEvent.h"
#include "SIM_JobInstance.h"
#include "SIM_NPC.h"
#include "SIM_SIM.h"
#include "SIM_TurnMarks.h"
#include "SIM_Vede.h"

void GUI_WorkDayScreen::Create() {
  TURN_MARK();
  Reopen();
}

// For tip 5 in "sales" the commission template is used and <TIPS> becomes the formatted 5; a tip
// of -1 in "sales" falls through to the plain earnings template.
std::string GUI_WorkDayScreen::EarningsText(float tip, float earnings, const std::string& industry,
                                            float performance) {
  std::string text;
  if (tip != -1.0f) {
    text = GTranslation::GetString(industry == "sales" ? "WORKDAY_EARNINGS_COMMISSION" : "WORKDAY_EARNINGS_TIPS");
    GTranslation::ReplaceToken(text, "<TIPS>", FormatMoney(tip));
  } else {
    text = GTranslation::GetString("WORKDAY_EARNINGS");
  }
  GTranslation::ReplaceToken(text, "<WORK_DESCRIPTION>", GTranslation::GetValueName(performance, "WORK_DESCRIPTION"));
  GTranslation::ReplaceToken(text, "<EARNINGS>", FormatMoney(earnings));
  return text;
}

GUI_WorkDayScreen::GUI_WorkDayScreen() : GUI_DiaryPage("TOOLTIP_WORKDAY_GOHOME", GoHome), GUI_TheWindow(this) {
  SetShowCash(true);
  SetLayout(250.0f, 20.0f);
  m_instance = SIM_GetVede()->GetJobInstance();
  // With no job instance there is no event either, and the title and message stay empty.
  m_event = m_instance ? m_instance->GetEvent() : nullptr;
  SIM_JobBase* job = SIM_GetVede()->GetJob();

  // A day without a story (none of the wanted kind was found, and that was reported where it was
  // looked for) shows the earnings alone.
  std::string title;
  std::string message;
  if (m_event) {
    title = m_event->GetTitle();
    message = m_event->GetDescription();
    GTranslation::ReplaceToken(message, "<EMPLOYERNAME>", job ? job->GetEmployerName() : std::string());
    // A friend made today fills <FRIENDNAME> and plays sound 1; with no friend the token is left
    // as it is.
    if (SIM_NPC* friendMade = m_instance->GetNewFriend()) {
      GTranslation::ReplaceToken(message, "<FRIENDNAME>", friendMade->GetFullName());
      GUI_GetSounds()->PlaySound(1);
    }
    SetColour(m_event->IsSpecial() ? kEmphasisColour : kInkColour);
  }
  SetTexts(title, message);

  if (job) {
    // The tip is read before it is cleared, so this page shows it once and a later page finds no
    // leftover tip.
    const float tip = job->GetLastTip();
    job->ClearLastTip();
    AddFurtherText(EarningsText(tip, job->GetLastEarnings(), job->GetIndustryName(), job->GetTodaysPerformance()));
  }

  m_changeCommute = new GUI_ButtonText("CHANGE_COMMUTE", ChangeCommute, 0);
  m_changeCommute->SetTooltip("CHANGE_COMMUTE_TOOLTIP", 30);
  m_changeCommute->SetPosition(130.0f, D3DEngine::H - 124.0f, 420.0f, D3DEngine::H - 100.0f);
  AddButton(m_changeCommute);
  StartWriting("work day");
  GUI_HintHelp::Launch("workday", this);
}

// The notifiers and the page close before the commute back is processed.
void GUI_WorkDayScreen::GoHome(int) {
  GUI_ChangeNotifier::CloseAll();
  Close();
  SIM_GetSim()->ProcessCommuteBack();
}

void GUI_WorkDayScreen::ChangeCommute(int) { GUI_CommuteMethodChooser::Create(); }
