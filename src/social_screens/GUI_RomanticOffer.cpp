/*
 * Builds and answers the modal offer an NPC makes to the player. Create closes any open offer
 * before it makes a new one. The new window passes itself to its GUI_TheWindow base, so the static
 * Accept and Reject button callbacks reach it through PTheWindow. Accept hands the NPC to the
 * romance and plays a sound, and Reject sets the NPC's romantic compatibility to zero. Both then
 * close the window. Draw places the portrait first and then wraps the offer text to its right.
 */
#include "GUI_RomanticOffer.h"

#include "D3DTypes.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_NPC.h"
#include "GUI_NPCPortrait.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"
#include "SIM_NPC.h"
#include "SIM_Romance.h"
#include "SIM_Vede.h"

namespace {
constexpr float kRomanticOfferWidth = 500.0f;
constexpr float kRomanticOfferHeight = 200.0f;
}  // namespace

void GUI_RomanticOffer::Create(SIM_NPC* npc) {
  GAssert(npc != nullptr, __FILE__, __LINE__);
  Close();
  // Close runs first, so at most one offer is open at a time. The pointer returned by new is not
  // kept, because the window reaches the GUI_TheWindow base through its own constructor.
  if (npc) new GUI_RomanticOffer(npc);  // the window manager owns it
}

void GUI_RomanticOffer::Accept(int) {
  // This guards against a button callback arriving when no offer is open. m_npc is read before
  // Close, which ends the window.
  if (!PTheWindow) return;
  SIM_GetRomance()->SetRomanticPartner(PTheWindow->m_npc);
  GUI_GetSounds()->PlaySound("data/sounds/gigglekiss.ogg", false);
  Close();
}

void GUI_RomanticOffer::Reject(int) {
  if (!PTheWindow) return;
  PTheWindow->m_npc->SetRomanticCompatibility(0.0f);
  Close();
}

GUI_RomanticOffer::GUI_RomanticOffer(SIM_NPC* npc) : GUI_Dialog(false), GUI_TheWindow(this), m_npc(npc) {
  SetModal(true);
  SetCentralSize(kRomanticOfferWidth, kRomanticOfferHeight);
  std::string title = GTranslation::GetString("ROMANCE_OFFER_TITLE");
  GTranslation::ReplaceToken(title, "<NAME>", npc->GetForeName());
  SetTitle(title);
  m_text = GTranslation::GetString("ROMANCE_OFFER_TEXT");
  GTranslation::ReplaceToken(m_text, "<RAVEZIRER>", SIM_GetVede()->GetForeName());
  m_portrait = new GUI_NPCPortrait(npc);
  AddChild(m_portrait);
  const RECT& c = GetClientArea();
  m_accept = new GUI_ButtonText("ROMANCE_ACCEPT", Accept, 0, "ROMANCE_ACCEPT_TOOLTIP", 30);
  AddFootButton(m_accept, GetCenterX() + 5.0f, (float)c.right - 20.0f);
  m_reject = new GUI_ButtonText("ROMANCE_REJECT", Reject, 0, "ROMANCE_REJECT_TOOLTIP", 30);
  AddFootButton(m_reject, (float)c.left + 20.0f, GetCenterX() - 5.0f);
  GUI_GetSounds()->PlaySound(GUI_Sounds::SOUND_FLOURISH);
  GetDebug()->DebugOut(GFormat("Romance offer: %s", npc->GetFullName().c_str()).c_str());
}

bool GUI_RomanticOffer::CheckClick(float x, float y) {
  if (IsVisible() && m_portrait->PtInside(x, y)) {
    GUI_NPC::Create(m_npc);
    return true;
  }
  return GUI_WindowBase::CheckClick(x, y);
}

void GUI_RomanticOffer::Draw() {
  const RECT& c = GetClientArea();
  // The portrait is positioned before the base draw and DrawChildren, so it is drawn this frame as
  // an 80-pixel square. Its right edge then sets the text column: with c.left 100 the portrait
  // ends at 200, and the text starts at 210 with width c.right - 230.
  m_portrait->SetPosition((float)c.left + 20.0f, (float)c.top + 20.0f, (float)c.left + 100.0f, (float)c.top + 100.0f);
  GUI_Dialog::Draw();
  DrawChildren();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  const float right = (float)m_portrait->GetRect()->right;
  text->AddWrappedString(m_text, right + 10.0f, (float)c.top + 20.0f, (float)c.right - right - 30.0f, VBColor(0, 0, 0));
  text->ProcessTextQueue(-1);
}
