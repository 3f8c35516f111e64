/*
 * Offers to pay for a friend's evening when the friend cannot afford it, shown as a message dialog
 * with two foot buttons. The button callbacks are static and receive no dialog, so they reach it
 * through PNoMoneyDialog. The constructor sets that pointer, and the destructor clears it only if
 * it still points at this dialog.
 */
#include "GUI_NoMoneyDialog.h"

#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_SocialActivityChooser.h"
#include "SIM_Finances.h"
#include "SIM_NPC.h"
#include "SIM_Subsidies.h"
#include "SIM_Vede.h"

GUI_NoMoneyDialog* GUI_NoMoneyDialog::PNoMoneyDialog = nullptr;

GUI_NoMoneyDialog* GUI_NoMoneyDialog::Create(SIM_SocialiseType* activity, SIM_NPC* npc) {
  GAssert(activity != nullptr, __FILE__, __LINE__);
  GAssert(npc != nullptr, __FILE__, __LINE__);
  Close();
  if (!activity || !npc) return nullptr;
  return new GUI_NoMoneyDialog(activity, npc);  // the window manager owns it
}

GUI_NoMoneyDialog::GUI_NoMoneyDialog(SIM_SocialiseType* activity, SIM_NPC* npc) : GUI_NPCMessage(npc, "") {
  PNoMoneyDialog = this;
  SetTitle(GTranslation::GetString("NPC_NOTENOUGHMONEY_TITLE"));
  const RECT& c = GetClientArea();
  m_reject = new GUI_ButtonText("NPCNOMONEY_REJECT", Reject, 0);
  AddFootButton(m_reject, (float)c.left + 20.0f, GetCenterX() - 5.0f);
  m_subsidise = new GUI_ButtonText("NPCNOMONEY_SUBSIDISE", SubsidiseFriend, 0);
  AddFootButton(m_subsidise, GetCenterX() + 5.0f, (float)c.right - 20.0f);
  m_text = GTranslation::GetString("NPCNOMONEY_TEXT");
  GTranslation::ReplaceToken(m_text, "<RAVEZIRER>", SIM_GetVede()->GetForeName());
  m_requiredCash = SIM_Subsidies::RequiredCash(activity);
  GAssert(m_requiredCash >= 0, __FILE__, __LINE__);
  // Subsidising is enabled only when the player's cash covers the required sum, so 25 against 30
  // leaves the button disabled.
  m_subsidise->SetEnabled(SIM_GetFinances()->GetCash() >= (float)m_requiredCash);
}

GUI_NoMoneyDialog::~GUI_NoMoneyDialog() {
  if (PNoMoneyDialog == this) PNoMoneyDialog = nullptr;
}

void GUI_NoMoneyDialog::SubsidiseFriend(int) {
  // Once the dialog is gone, the pointer is null and the callback does nothing.
  GUI_NoMoneyDialog* dialog = PNoMoneyDialog;
  if (!dialog) return;
  SIM_NPC* npc = dialog->m_npc;
  SIM_Subsidies::Add(npc);
  // The subsidy is recorded before the icon is dropped, and the dialog closes only after both
  // steps have used its person.
  GUI_SocialActivityChooser::ForceDropIcon(npc);
  GUI_NPCMessage::Close();
}

void GUI_NoMoneyDialog::Reject(int) {
  GUI_NoMoneyDialog* dialog = PNoMoneyDialog;
  if (!dialog) return;
  dialog->m_npc->AppreciateRejectedInvite();
  GUI_NPCMessage::Close();
}
