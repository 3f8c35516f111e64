/*
 * Shows an invitation from an NPC as a dialog. It holds the inviter's portrait and text, the cost,
 * a row of attendee faces, and Accept and Reject buttons, plus a no-cash button when the evening
 * costs money. Create closes any open invitation dialog first, and the static button callbacks
 * reach the dialog through PTheWindow. Draw calls UpdateButtons each frame: it hides the answers
 * once the SIM_SocialInvitation is no longer answerable, and otherwise enables Accept only when
 * cash covers the cost, the day is not finished and the type is not too tired. Accept deletes the
 * dialog before it starts the evening from the invitation.
 */
#include "GUI_SocialInvitation.h"

#include "D3DTypes.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_GUI.h"
#include "GUI_HintHelp.h"
#include "GUI_NPC.h"
#include "GUI_NPCPortrait.h"
#include "GUI_Tooltip.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "SIM_Finances.h"
#include "SIM_NPC.h"
#include "SIM_SIM.h"
#include "SIM_SocialInvitation.h"
#include "SIM_SocialiseInstance.h"
#include "SIM_SocialiseType.h"
#include "SIM_TurnMarks.h"
#include "StringUtils.h"

namespace {
constexpr float kInvitationWidth = 580.0f;
constexpr float kInvitationHeight = 340.0f;
constexpr size_t kInvitationTitleKept = 37;
}  // namespace

// ---- a face in the row

GUI_InvitationPortrait::GUI_InvitationPortrait(SIM_NPC* npc) : m_npc(npc) {
  // Only introduced people get a face that opens their window. Strangers get a blank figure,
  // though the tooltip still carries their full name.
  if (npc && npc->IsIntroduced()) {
    m_portrait = new GUI_NPCPortrait(npc);
    AddChild(m_portrait);
  } else {
    m_blank.SetTexture("blank_person.dds");
  }
  m_tooltip = new GUI_Tooltip(npc ? npc->GetFullName() : std::string(), 20);
}

// The tooltip is deleted with the face. The portrait is added as a child and is not deleted here.
GUI_InvitationPortrait::~GUI_InvitationPortrait() { delete m_tooltip; }

void GUI_InvitationPortrait::Draw() {
  if (m_portrait) {
    m_portrait->SetPosition((float)rect.left, (float)rect.top, (float)rect.right, (float)rect.bottom);
    DrawChildren();
  } else {
    m_blank.SetSize(GetWidth(), GetHeight());
    m_blank.PlaceLocal(GetCenterX(), GetCenterY());
    m_blank.Draw();
  }
  // The tooltip is pinged only while the mouse is over the face, but it is positioned at the
  // face's bottom-left and drawn every frame.
  if (MouseInside()) m_tooltip->Ping();
  m_tooltip->SetPosition((float)rect.left, (float)rect.bottom);
  m_tooltip->Draw();
}

bool GUI_InvitationPortrait::CheckClick(float x, float y) {
  // Blank faces take no click, so a stranger's window cannot be opened from the row.
  if (!m_portrait || !PtInside(x, y)) return false;
  GUI_NPC::Create(m_npc);
  return true;
}

// ---- the dialog

std::string GUI_SocialInvitation::ShortTitle(const std::string& title) {
  // Titles of up to 36 characters are kept whole. A 40-character title keeps its first 37
  // characters plus "...", which is 40 characters in all.
  if (title.size() < kInvitationTitleKept) return title;
  return title.substr(0, kInvitationTitleKept) + "...";
}

void GUI_SocialInvitation::Create(SIM_SocialInvitation* invitation) {
  TURN_MARK();
  Close();
  GAssert(invitation != nullptr, __FILE__, __LINE__);
  if (invitation) new GUI_SocialInvitation(invitation);  // the window manager owns it
}

void GUI_SocialInvitation::Clear() {
  TURN_MARK();
  DeleteAll(All);
}

void GUI_SocialInvitation::Accept(int) {
  GUI_SocialInvitation* dialog = PTheWindow;
  if (!dialog) return;
  SIM_SocialInvitation* invitation = dialog->m_invitation;
  // An invitation answered or lapsed since the dialog's last frame starts no evening.
  if (!invitation->Accept()) {
    Close();
    return;
  }
  // The dialog is deleted directly rather than through Close. Only then are the evening's screens
  // closed and the evening created, and Clear runs last.
  delete dialog;
  // The phone may lie over a screen of the evening: the invitation is the evening now.
  GUI_GetGUI()->CloseTheEveningsScreens();
  SIM_SocialiseInstance::Create(invitation);
  Clear();
}

void GUI_SocialInvitation::Reject(int) { Close(); }

void GUI_SocialInvitation::NoCash(int) {
  GUI_SocialInvitation* dialog = PTheWindow;
  if (!dialog) return;
  dialog->m_invitation->PleadPoverty();
  Close();
}

GUI_SocialInvitation::GUI_SocialInvitation(SIM_SocialInvitation* invitation)
    : GUI_Dialog(true), GUI_TheWindow(this), FamilyMember(this), m_invitation(invitation) {
  SetSize(kInvitationWidth, kInvitationHeight);
  SIM_NPC* inviter = invitation->GetInvitee();
  std::string title = GTranslation::GetString("SOCIAL_INVITATION");
  // An invitation without an inviter puts an empty string in place of the name and gets no
  // portrait.
  GTranslation::ReplaceToken(title, "<INVITEE>", inviter ? inviter->GetFullName() : std::string());
  SetTitle(ShortTitle(title));
  PlaceCentral();
  UpdateClientArea();
  const auto [L, T, R, B] = ClientEdges();
  m_accept = new GUI_ButtonText("ACCEPT_INVITE", Accept, 0, "TOOLTIP_ACCEPT_INVITE", 30);
  m_accept->SetFadeFirst();
  AddFootButton(m_accept, R - 140.0f, R - 20.0f);
  // The button's own label is kept so UpdateButtons can restore it after showing the too-tired
  // text.
  m_acceptLabel = m_accept->GetText();
  m_reject = new GUI_ButtonText("REJECT_INVITE", Reject, 0, "TOOLTIP_REJECT_INVITE", 30);
  AddFootButton(m_reject, L + 20.0f, L + 140.0f);
  if (invitation->GetCost() > 0) {
    m_noCash = new GUI_ButtonText("INSUFFICIENT_CASH", NoCash, 0, "TOOLTIP_REJECT_INVITE_CASH", 30);
    // The no-cash button sits in the middle, 200 pixels wide, between Reject on the left and
    // Accept on the right.
    AddFootButton(m_noCash, GetCenterX() - 100.0f, GetCenterX() + 100.0f);
  }
  AddAttendeeButtons();
  if (inviter) {
    m_portrait = new GUI_NPCPortrait(inviter);
    AddChild(m_portrait);
  }
  SIM_SocialiseType* type = invitation->GetType();
  // Tiredness is read once here, and a later change does not update the dialog.
  m_tooTired = type && type->IsTooTired();
  m_costCaption = GTranslation::GetString("SOCIALISE_COST");
  m_whoIsGoing = GTranslation::GetString("WHO_IS_GOING");
  m_tooTiredLabel = GTranslation::GetString("TOO_TIRED");
  GUI_HintHelp::Launch("invite_dialog", this);
  GetDebug()->DebugOut(GFormat("Invitation: %s", title.c_str()).c_str());
}

GUI_SocialInvitation::~GUI_SocialInvitation() = default;

void GUI_SocialInvitation::AddAttendeeButtons() {
  const std::vector<SIM_NPC*>& attendees = m_invitation->GetAttendees();
  const float n = (float)attendees.size();
  const float top = (float)GetClientArea().top + 160.0f;
  // The row is centred: each face is 60 pixels wide on a 64-pixel step. Three attendees start at
  // centerX - 94 and end at centerX + 94.
  float x = GetCenterX() - 32.0f * n + 2.0f;
  for (SIM_NPC* npc : attendees) {
    GUI_InvitationPortrait* face = new GUI_InvitationPortrait(npc);
    face->SetPosition(x, top, x + 60.0f, top + 60.0f);
    AddChild(face);
    m_attendeePortraits.push_back(face);
    x += 64.0f;
  }
}

void GUI_SocialInvitation::UpdateButtons() {
  // Accepted, pleaded or lapsed: the invitation is only read, and offers no answer.
  const bool answerable = m_invitation->IsAnswerable();
  m_accept->SetVisible(answerable);
  m_reject->SetVisible(answerable);
  if (m_noCash) m_noCash->SetVisible(answerable);
  if (!answerable) return;
  const float cash = SIM_GetFinances()->GetCash();
  // The comparison is inclusive, so a cost of 50 with exactly 50 cash may be accepted.
  bool acceptable = (float)m_invitation->GetCost() <= cash;
  if (SIM_GetSim()->IsDayFinished()) acceptable = false;
  // The label is reset every frame before the tiredness check, so the too-tired text shows only
  // while m_tooTired holds.
  m_accept->SetText(m_acceptLabel);
  if (m_tooTired) {
    m_accept->SetText(m_tooTiredLabel);
    acceptable = false;
  }
  m_accept->SetEnabled(acceptable);
}

bool GUI_SocialInvitation::CheckClick(float x, float y) {
  // The inviter's portrait is tested before the base click handling.
  if (IsVisible() && m_portrait && m_portrait->PtInside(x, y)) {
    GUI_NPC::Create(m_portrait->GetNPC());
    return true;
  }
  return GUI_WindowBase::CheckClick(x, y);
}

void GUI_SocialInvitation::Draw() {
  UpdateButtons();
  const RECT& c = GetClientArea();
  const float L = (float)c.left, T = (float)c.top, R = (float)c.right;
  // The inviter's portrait is 74 pixels square. The text starts 10 pixels to its right whether or
  // not a portrait exists.
  if (m_portrait) m_portrait->SetPosition(L + 20.0f, T + 20.0f, L + 94.0f, T + 94.0f);
  GUI_Dialog::Draw();
  DrawChildren();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  const uint32_t black = VBColor(0, 0, 0);
  const float portraitRight = L + 94.0f;
  text->AddWrappedString(m_invitation->GetInviteText(), portraitRight + 10.0f, T + 20.0f, R - portraitRight - 30.0f, black);
  std::string cost = GFormat("%s  %s %s", m_costCaption.c_str(), GetGame()->GetCurrency(),
                             NumToDelimitedChar((long)m_invitation->GetCost()).c_str());
  text->AddQueueString(cost, portraitRight + 110.0f, T + 107.0f, black, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->AddQueueString(m_whoIsGoing, L + 20.0f, T + 127.0f, black, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->ProcessTextQueue(-1);
}
