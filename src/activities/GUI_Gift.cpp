/*
 * A modal dialog about one gift. The constructor chooses the text, the portrait and whether Give
 * is enabled from whether the romance has a partner. Draw paints the gift picture, then the
 * portrait or a mystery picture, then the wrapped text. The buttons call the static Sell and Give,
 * which read the gift from the open window, close it and then act.
 */
#include "GUI_Gift.h"

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Colours.h"
#include "GUI_NPCPortrait.h"
#include "LibTextEngine.h"
#include "SIM_Asset.h"
#include "SIM_NPC.h"
#include "SIM_Romance.h"

namespace {
constexpr float kGiftPictureSize = 88.0f;
}  // namespace

void GUI_Gift::Create(SIM_Asset* gift) { ReopenAbout(gift); }

void GUI_Gift::Sell(int) {
  if (!PTheWindow) return;
  SIM_Asset* gift = PTheWindow->m_gift;
  // The gift pointer is copied out first, so nothing after Close reads the window.
  Close();
  if (gift) gift->Sell();
}

void GUI_Gift::Give(int) {
  if (!PTheWindow) return;
  SIM_Asset* gift = PTheWindow->m_gift;
  Close();
  // The partner may have gone since the dialog opened.
  if (gift && SIM_GetRomance()->HasPartner()) SIM_GetRomance()->BuyGift(gift);
}

GUI_Gift::GUI_Gift(SIM_Asset* gift) : GUI_Dialog(true), GUI_TheWindow(this), m_gift(gift) {
  SetTitle(gift->GetGUIName());
  SetCentralSize(550.0f, 250.0f);
  SetModal(true);
  const auto [L, T, R, B] = ClientEdges();
  m_picture.SetSize(kGiftPictureSize, kGiftPictureSize);
  // The 88 px picture is centred 74 px in from the top left, so it spans 30 to 118; the portrait
  // and the mystery picture take the mirrored square at the right.
  m_picture.PlaceLocal(L + 74.0f, T + 74.0f);

  SIM_NPC* partner = SIM_GetRomance()->GetPartner();
  if (partner) {
    m_text = GTranslation::GetString("GIFT_HASPARTNER");
    GTranslation::ReplaceToken(m_text, "<PARTNER>", partner->GetFullName());
    m_portrait = new GUI_NPCPortrait(partner);
    AddChild(m_portrait);
    m_portrait->SetPosition(R - 118.0f, T + 30.0f, R - 30.0f, T + 118.0f);
  } else {
    m_text = GTranslation::GetString("GIFT_NOPARTNER");
    m_mystery.SetSize(kGiftPictureSize, kGiftPictureSize);
    m_mystery.PlaceLocal(R - 74.0f, T + 74.0f);
  }
  m_sellButton = new GUI_ButtonText("GIFT_SELL", Sell, 0, "GIFT_SELL_TOOLTIP", 60);
  AddFootButton(m_sellButton, L + 20.0f, L + 240.0f);
  m_giveButton = new GUI_ButtonText("GIFT_GIVE", Give, 0, "GIFT_GIVE_TOOLTIP", 60);
  // Without a partner only selling is offered; Give also checks the partner again when clicked.
  m_giveButton->SetEnabled(partner != nullptr);
  AddFootButton(m_giveButton, R - 240.0f, R - 20.0f);
}

void GUI_Gift::Draw() {
  GUI_Dialog::Draw();
  D3DEngine* engine = GetD3DEngine();
  engine->SetTexture(m_gift->GetTextureName());
  m_picture.SetVertexColor(255, 255, 255, 255);
  m_picture.DrawNoChecks();
  if (!m_portrait) {
    engine->SetTexture("mystery.dds");
    m_mystery.SetVertexColor(255, 255, 255, 255);
    m_mystery.DrawNoChecks();
  }
  DrawChildren();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  text->AddWrappedString(m_text, m_picture.Right() + 10.0f, (float)GetClientArea().top + 20.0f, GetWidth() - 256.0f, kBlack);
  text->ProcessTextQueue(-1);
}
