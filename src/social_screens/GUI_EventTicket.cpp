/*
 * Builds a special event's two dialogs: the invitation, with a ticket sprite, the invite text and
 * attend and decline buttons, and the report shown after attending. Each Create closes any open
 * window of its kind before making a new one. The static button callbacks reach the open window
 * through PTheWindow. Attending closes the evening's screens and lets the event act before the
 * invitation closes. The report's destructor hands back the mind-state panel and ends the day's
 * GUI.
 */
#include "GUI_EventTicket.h"

#include "D3DEngine.h"
#include "D3DTypes.h"
#include "GDebug.h"
#include "GUI_Avatar.h"
#include "GUI_Backdrop.h"
#include "GUI_ButtonText.h"
#include "GUI_GUI.h"
#include "GUI_IconButton.h"
#include "GUI_MenuBase.h"
#include "GUI_MindState.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"
#include "SIM_SIM.h"
#include "SIM_ScheduledEvents.h"

namespace {
constexpr float kTicketDialogWidth = 500.0f;
constexpr float kTicketDialogHeight = 320.0f;
constexpr float kTicketWidth = 84.0f;
constexpr float kTicketHeight = 168.0f;
}  // namespace

// ---- the invitation

void GUI_SpecialEvent::Create(SIM_SpecialEvent* event) {
  Close();
  // A null event leaves no invitation open, since the old one is already closed.
  if (event) new GUI_SpecialEvent(event);  // the window manager owns it
}

void GUI_SpecialEvent::Attend(int) {
  // A click that arrives after the window has gone does nothing.
  if (!PTheWindow) return;
  // The phone may lie over a screen of the evening: the event is the evening now.
  GUI_GetGUI()->CloseTheEveningsScreens();
  // The event opens its report before the invitation goes.
  PTheWindow->m_event->AttendEvent();
  // Close comes last because the event is reached through PTheWindow, which closing clears.
  Close();
}

void GUI_SpecialEvent::Reject(int) { Close(); }

GUI_SpecialEvent::GUI_SpecialEvent(SIM_SpecialEvent* event) : GUI_Dialog(true), GUI_TheWindow(this), m_event(event) {
  SetCentralSize(kTicketDialogWidth, kTicketDialogHeight);
  // The edges are read after SetCentralSize, so the buttons are placed against the new size:
  // attend 20 to 160 in from the right, decline the same from the left.
  const auto [L, T, R, B] = ClientEdges();
  SetTitle(event->GetGUIName());
  m_attend = new GUI_ButtonText("SPECIALEVENT_ATTEND", Attend, 0, "SPECIALEVENT_ATTEND_TOOLTIP", 30);
  AddFootButton(m_attend, R - 160.0f, R - 20.0f);
  m_reject = new GUI_ButtonText("SPECIALEVENT_REJECT", Reject, 0, "SPECIALEVENT_REJECT_TOOLTIP", 30);
  AddFootButton(m_reject, L + 20.0f, L + 160.0f);
  // Once the day is finished, both choices are greyed out, so the event can be neither attended
  // nor declined from here.
  if (SIM_GetSim()->IsDayFinished()) {
    m_attend->SetEnabled(false);
    m_reject->SetEnabled(false);
  }
  m_text = event->GetInviteText();
  m_ticket.SetTexture("ticket.dds");
  m_ticket.SetSize(kTicketWidth, kTicketHeight);
}

void GUI_SpecialEvent::Draw() {
  GUI_Dialog::Draw();
  const RECT& c = GetClientArea();
  // The ticket sits 75 in from the client's left edge, centred vertically. The text starts 10
  // right of it and wraps within the space left, minus a 40 margin.
  m_ticket.PlaceLocal((float)c.left + 75.0f, GetCenterY());
  m_ticket.SetVertexColor(255, 255, 255, 255);
  m_ticket.Draw();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  const float left = m_ticket.Right() + 10.0f;
  text->AddWrappedString(m_text, left, (float)c.top + 30.0f, (float)c.right - m_ticket.Right() - 40.0f,
                         VBColor(0, 0, 0));
  text->ProcessTextQueue(-1);
}

// ---- the report

void GUI_SpecialEventPostMortem::Create(SIM_SpecialEvent* event) {
  Close();
  if (event) new GUI_SpecialEventPostMortem(event);  // the window manager owns it
}

void GUI_SpecialEventPostMortem::Continue(int) { Close(); }

GUI_SpecialEventPostMortem::GUI_SpecialEventPostMortem(SIM_SpecialEvent* event)
    : GUI_Dialog(false), GUI_TheWindow(this), m_event(event) {
  // The report is made modal explicitly, since its base is constructed with false.
  SetModal(true);
  m_continue = GUI_IconButton::NewPageCorner(Continue);
  AddButton(m_continue);
  GUI_MenuBase::SizeStrip(m_strip);
  SetRect(&m_textBox, 64, 180, 680, 320);
  // The mind-state panel is borrowed as a child. The destructor removes it only if it is still
  // parented here.
  AddChild(GUI_GetMindState());
  m_text = event->GetPostMortem();
  GetDebug()->DebugOut(GFormat("Special event report: %s", event->GetGUIName().c_str()).c_str());
}

GUI_SpecialEventPostMortem::~GUI_SpecialEventPostMortem() {
  // PTheWindow is cleared first so no callback reaches the window while it is being torn down.
  ClearTheWindow();
  GUI_MindState* mind = GUI_GetMindState();
  if (mind->GetParent() == this) RemoveChild(mind);
  GUI_GetGUI()->EndDayGUI();
}

void GUI_SpecialEventPostMortem::Draw() {
  // Drawn back to front: the backdrop, the strip, the text box, the avatar, the children and the
  // buttons, then the text over them all.
  GUI_GetBackdrop()->DrawWeatherBehindPage();
  m_strip.Draw();
  GUI_WindowBackground::DrawTiled(m_textBox, "rounded_rectangle.dds", 32.0f, 0.5f);
  GUI_GetAvatar()->Draw();
  DrawChildren();
  DrawButtons();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold30.dds", 30.0f);
  // The title is centred across the full width of the 64..680 text box, at its top.
  text->AddQueueString(m_event->GetGUIName(), (float)m_textBox.left, (float)m_textBox.top, VBColor(0, 0, 0),
                       (float)(m_textBox.right - m_textBox.left), LibTextEngine::ALIGN_CENTER);
  text->ProcessTextQueue(-1);
  text->SetCurrentFont("calibriblackbold22.dds", 22.0f);
  // The body starts 25 in from the box's left edge and 35 below its top, and wraps within 576,
  // leaving 15 on the right.
  text->AddWrappedString(m_text, 89.0f, 215.0f, 576.0f, VBColor(0, 0, 0));
  text->ProcessTextQueue(-1);
}
