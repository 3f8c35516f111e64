/*
 * A modal dialog in which the bowling team invites the player, with a picture, wrapped text and
 * two foot buttons. Create goes through Reopen, which builds the dialog and plays a flourish.
 * Accept joins the team through SIM_GetBowlingTeam before closing, and Reject only closes. Draw
 * places the picture and the text from the client area again on every frame.
 */
#include "GUI_TeamInvite.h"

#include "D3DTypes.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"
#include "SIM_BowlingTeam.h"

namespace {
constexpr float kInvitePictureSize = 128.0f;
constexpr float kInvitePictureCentre = 110.0f;
}  // namespace

void GUI_TeamInvite::Create() { Reopen(); }

void GUI_TeamInvite::Accept(int) {
  SIM_GetBowlingTeam()->JoinTeam();
  Close();
}

void GUI_TeamInvite::Reject(int) { Close(); }

GUI_TeamInvite::GUI_TeamInvite() : GUI_Dialog(false), GUI_TheWindow(this) {
  SetModal(true);
  SetCentralSize(520.0f, 300.0f);
  SetTitle(GTranslation::GetString("BOWLING_TEAM_TITLE"));
  const RECT& c = GetClientArea();
  m_accept = new GUI_ButtonText("GUI_ACCEPTTEAM", Accept, 0, "GUI_ACCEPTTEAM_TOOLTIP", 60);
  // Accept takes the right half of the footer and Reject the left, each kept 20 pixels from the
  // centre and from the client edge.
  AddFootButton(m_accept, GetCenterX() + 20.0f, (float)c.right - 20.0f);
  m_reject = new GUI_ButtonText("GUI_REJECTTEAM", Reject, 0, "GUI_REJECTTEAM_TOOLTIP", 60);
  AddFootButton(m_reject, (float)c.left + 20.0f, GetCenterX() - 20.0f);
  m_picture.SetTexture("bowling.dds");
  m_picture.SetSize(kInvitePictureSize, kInvitePictureSize);
  GUI_GetSounds()->PlaySound(GUI_Sounds::SOUND_FLOURISH);
  m_text = GTranslation::GetString("BOWLING_TEAM_TEXT");
  GetDebug()->DebugOut("Bowling team: invited");
}

void GUI_TeamInvite::Draw() {
  // The frame is drawn first, so the picture and the text lie on top of it.
  GUI_Dialog::Draw();
  const RECT& c = GetClientArea();
  // The dialog may be re-centred: the picture follows the client area.
  m_picture.PlaceLocal((float)c.left + kInvitePictureCentre, (float)c.top + kInvitePictureCentre);
  m_picture.Draw();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  const float right = m_picture.Right();
  // The text starts 10 pixels right of the picture and is as wide as c.right - right - 30, so it
  // ends 20 pixels inside the client area's right edge.
  text->AddWrappedString(m_text, right + 10.0f, (float)c.top + 20.0f, (float)c.right - right - 30.0f, VBColor(0, 0, 0));
  text->ProcessTextQueue(-1);
}
