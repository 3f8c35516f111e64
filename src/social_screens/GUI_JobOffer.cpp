/*
 * Two dialogs opened from phone messages: GUI_JobOffer shows the answer to an application,
 * GUI_JobUnlock a friend's offer of a job. The offer dialog picks its title, text, buttons and
 * effects once, in its constructor, from whether the offer was made, and deletes the offer and the
 * message in its destructor, so every way of closing it ends the same way. The unlock dialog
 * deletes its message only through Answered, which its two buttons call. Both lay out their
 * buttons from the client area at each draw and refresh an open inbox once a message is gone.
 */
#include "GUI_JobOffer.h"

#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_MobilePhoneInbox.h"
#include "GUI_NPCPortrait.h"
#include "GUI_PhoneMessage.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "SIM_Industry.h"
#include "SIM_JobBase.h"
#include "SIM_JobOffer.h"
#include "SIM_NPC.h"
#include "SIM_Vede.h"
#include "StringUtils.h"

namespace {

// A deleted message must not stay listed in an open inbox.
void RefreshInbox() {
  if (GUI_MobilePhoneInbox::PTheWindow) GUI_MobilePhoneInbox::Populate();
}

// A text button whose callback gets 0, with its tooltip key; the caller adds it to its dialog.
GUI_ButtonText* AnswerButton(const char* label, GUI_ButtonBase::Callback callback, const char* tooltip) {
  GUI_ButtonText* button = new GUI_ButtonText(label, callback, 0);
  button->SetTooltip(tooltip, 60);
  return button;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The answer to an application

void GUI_JobOffer::Create(SIM_JobOffer* offer, GUI_PhoneMessage* message) {
  GAssert(offer != nullptr && message != nullptr, __FILE__, __LINE__);
  if (!offer || !message) return;
  // Its message opened again while its dialog shows (its row in the inbox clicked beside it): the
  // dialog stays. A new one would close it first, and with it the offer and the message it is about.
  if (PTheWindow && PTheWindow->m_offer == offer) return;
  // The constructor applies the offer's effects, so the guard above also keeps them from being
  // applied twice for one offer.
  Reopen(offer, message);
}

void GUI_JobOffer::Accept(int) {
  if (!PTheWindow) return;
  // The offer is read for the log before Close, because closing runs the destructor, which deletes
  // it.
  PTheWindow->m_offer->Accept();
  GetDebug()->DebugOut(GFormat("Job offer accepted: %s", PTheWindow->m_offer->GetJob()->GetGUIName().c_str()).c_str());
  Close();
}

// Turning an offer down needs only the close: the destructor deletes the offer and the message.
void GUI_JobOffer::Reject(int) { Close(); }

GUI_JobOffer::GUI_JobOffer(SIM_JobOffer* offer, GUI_PhoneMessage* message)
    : GUI_Dialog(true), GUI_TheWindow(this), m_offer(offer), m_message(message), m_messageId(message->GetId()) {
  SetCentralSize(kWidth, kHeight);

  SIM_JobBase* job = offer->GetJob();
  SIM_Industry* industry = job ? SIM_Industry::GetIndustry(job->GetIndustryName()) : nullptr;
  if (!industry)
    GWarnOnce("jobofferindustry", "Job offer for a job without a known industry", __FILE__, __LINE__);
  // An offer made gets accept and reject buttons; a rejection gets neither and ends only by
  // closing the dialog.
  if (offer->Offered()) {
    SetTitle(GTranslation::GetString("JOBOFFER_TITLE"));
    m_acceptButton = AnswerButton("JOBOFFER_ACCEPT", Accept, "JOBOFFER_ACCEPT_TOOLTIP");
    AddButton(m_acceptButton);
    m_rejectButton = AnswerButton("JOBOFFER_REJECT", Reject, "JOBOFFER_REJECT_TOOLTIP");
    AddButton(m_rejectButton);
    if (industry) m_text = industry->GetJobOfferText();
    AddHelpButton("HELP_JOBOFFERED");
    // The answer's effects apply when the dialog is built, not when a button is pressed.
    offer->ApplyOfferedEffects();
  } else {
    if (industry) m_text = industry->GetJobRejectionText();
    SetTitle(GTranslation::GetString("JOBOFFER_TITLE_REJECTED"));
    offer->ApplyRejectEffects();
    AddHelpButton("HELP_JOBREJECTED");
  }

  // Without an industry the text is empty; without a job only the forename token is replaced and
  // the job tokens stay as they are.
  GTranslation::ReplaceToken(m_text, "<RAVEZIRER>", SIM_GetVede()->GetForeName());
  if (job) {
    // No blank between currency and amount here, unlike the unlock dialog's salary row; the amount
    // is the job's starting salary, cut to 63 characters.
    const std::string salary = GFormat("%s%s", GetGame()->GetCurrency(), NumToDelimitedChar((long)job->GetMinSalary()).c_str());
    GTranslation::ReplaceToken(m_text, "<SALARY>", salary.substr(0, 63));
    GTranslation::ReplaceToken(m_text, "<JOBNAME>", job->GetGUIName());
    GTranslation::ReplaceToken(m_text, "<EMPLOYERNAME>", job->GetEmployerName());
  }
  if (!offer->Offered()) GTranslation::ReplaceToken(m_text, "<REASON>", GTranslation::GetString(SIM_JobOffer::GetReasonKey(offer->GetReason())));
  SetModal(true);
  GetDebug()->DebugOut(GFormat("Job offer dialog: %s job %d", offer->Offered() ? "offered" : "rejected",
                               job ? job->GetGUID() : -1).c_str());
}

GUI_JobOffer::~GUI_JobOffer() {
  ClearTheWindow();
  // A new or loaded game frees every offer and message before it sweeps the windows away.
  if (SIM_JobOffer::IsLive(m_offer)) delete m_offer;
  // The message is deleted only when its id still finds this very object: when the id finds
  // nothing, or a different message under that id, it is left alone.
  if (GUI_PhoneMessage::Find(m_messageId) == m_message) delete m_message;
  RefreshInbox();
}

void GUI_JobOffer::Draw() {
  const RECT& c = m_clientArea;
  // Reject is made together with accept, so one check covers both: accept at the right, reject at
  // the left, each 110 wide and 24 high, 20 in from the edges.
  if (m_acceptButton) {
    m_acceptButton->SetPosition((float)c.right - 130.0f, (float)c.bottom - 44.0f, (float)c.right - 20.0f,
                                (float)c.bottom - 20.0f);
    m_rejectButton->SetPosition((float)c.left + 20.0f, (float)c.bottom - 44.0f, (float)c.left + 130.0f,
                                (float)c.bottom - 20.0f);
  }
  GUI_Dialog::Draw();
  DrawClientText(m_text, "anime14.dds", 14.0f, 20.0f, VBColor(0, 0, 0));
}

// ---------------------------------------------------------------------------------------------
// A friend's word in the right ear

void GUI_JobUnlock::Create(SIM_NPC* npc, GUI_PhoneMessage* message, SIM_JobBase* job) {
  GAssert(npc != nullptr && message != nullptr, __FILE__, __LINE__);
  if (!npc || !message) return;
  GAssert(job != nullptr, __FILE__, __LINE__);
  if (!job) return;
  Reopen(npc, message, job);
}

void GUI_JobUnlock::Answered() {
  // Reached only with the dialog open, from Accept or Reject. The pointer is cleared before the
  // delete so the dialog keeps no freed message, and the inbox is refreshed only after Close.
  GUI_PhoneMessage* message = PTheWindow->m_message;
  PTheWindow->m_message = nullptr;
  if (GUI_PhoneMessage::Find(PTheWindow->m_messageId) == message) delete message;
  Close();
  RefreshInbox();
}

void GUI_JobUnlock::Accept(int) {
  if (!PTheWindow) return;
  // The job is set on the player directly, with no application and no offer.
  SIM_GetVede()->SetJob(PTheWindow->m_job);
  GetDebug()->DebugOut(GFormat("Unlocked job taken: %s", PTheWindow->m_job->GetGUIName().c_str()).c_str());
  Answered();
}

void GUI_JobUnlock::Reject(int) {
  if (PTheWindow) Answered();
}

GUI_JobUnlock::GUI_JobUnlock(SIM_NPC* npc, GUI_PhoneMessage* message, SIM_JobBase* job)
    : GUI_Dialog(true), GUI_TheWindow(this), m_job(job), m_message(message), m_messageId(message->GetId()) {
  SetCentralSize(kWidth, kHeight);
  std::string title = GTranslation::GetString("JOBUNLOCK_TITLE");
  // The person is used here and for the portrait only; the dialog keeps no pointer to it.
  GTranslation::ReplaceToken(title, "<NAME>", npc->GetFullName());
  SetTitle(title);
  m_acceptButton = AnswerButton("JOBUNLOCK_ACCEPT", Accept, "JOBUNLOCK_ACCEPT_TOOLTIP");
  AddButton(m_acceptButton);
  m_rejectButton = AnswerButton("JOBUNLOCK_REJECT", Reject, "JOBUNLOCK_REJECT_TOOLTIP");
  AddButton(m_rejectButton);
  m_text = GTranslation::GetString("JOBUNLOCK_TEXT");
  m_jobTypeLabel = GTranslation::GetString("JOB_TYPE");
  m_employerLabel = GTranslation::GetString("EMPLOYER");
  m_salaryLabel = GTranslation::GetString("SALARY");
  m_portrait = new GUI_NPCPortrait(npc);
  AddChild(m_portrait);
  GetDebug()->DebugOut(GFormat("Job unlock dialog: job %d", job->GetGUID()).c_str());
}

std::string GUI_JobUnlock::SalaryValue() const {
  return GFormat("%s %s", GetGame()->GetCurrency(), NumToDelimitedChar((long)m_job->GetMinSalary()).c_str());
}

void GUI_JobUnlock::Draw() {
  const RECT& c = m_clientArea;
  // Layout runs each frame from the client area: an 80 by 80 portrait 20 in from the top left, and
  // buttons 170 wide, 24 high, along the bottom.
  m_portrait->SetPosition((float)c.left + 20.0f, (float)c.top + 20.0f, (float)c.left + 100.0f, (float)c.top + 100.0f);
  m_acceptButton->SetPosition((float)c.right - 190.0f, (float)c.bottom - 44.0f, (float)c.right - 20.0f,
                              (float)c.bottom - 20.0f);
  m_rejectButton->SetPosition((float)c.left + 20.0f, (float)c.bottom - 44.0f, (float)c.left + 190.0f,
                              (float)c.bottom - 20.0f);
  GUI_Dialog::Draw();
  DrawChildren();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  const RECT* portrait = m_portrait->GetRect();
  const float textLeft = (float)portrait->right + 20.0f;
  // The text wraps in the space right of the portrait, 20 from it and 20 from the right edge,
  // hence the width: client right minus portrait right minus 40.
  text->AddWrappedString(m_text, textLeft, (float)c.top + 20.0f, (float)(c.right - portrait->right) - 40.0f,
                         VBColor(0, 0, 0));
  const uint32_t black = VBColor(0, 0, 0);
  // The rows start 10 below the portrait, 20 apart, with labels 30 and values 190 in from the
  // client's left edge.
  float y = (float)portrait->bottom + 10.0f;
  const auto row = [&](const std::string& label, const std::string& value) {
    text->AddQueueString(label, (float)c.left + 30.0f, y, black, 0.0f, LibTextEngine::ALIGN_LEFT);
    text->AddQueueString(value, (float)c.left + 190.0f, y, black, 0.0f, LibTextEngine::ALIGN_LEFT);
    y += 20.0f;
  };
  row(m_jobTypeLabel, m_job->GetGUIName());
  row(m_employerLabel, m_job->GetEmployerName());
  row(m_salaryLabel, SalaryValue());
  text->ProcessTextQueue(-1);
}
