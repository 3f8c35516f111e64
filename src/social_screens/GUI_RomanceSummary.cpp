/*
 * Shows a dialog about the current romance partner: a portrait, their name, how many days the
 * romance has lasted, help text, and a foot button that ends the romance. Create builds it only
 * when a partner exists. Dump tells the romance to drop the partner, then closes the window.
 */
#include "GUI_RomanceSummary.h"

#include "D3DTypes.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_NPCPortrait.h"
#include "LibTextEngine.h"
#include "SIM_NPC.h"
#include "SIM_Romance.h"

namespace {
constexpr float kRomanceSummaryWidth = 540.0f;
constexpr float kRomanceSummaryHeight = 260.0f;
}  // namespace

void GUI_RomanceSummary::Create() {
  // Any open summary closes first, even when no partner is found and no new window is made.
  Close();
  SIM_NPC* partner = SIM_GetRomance()->GetPartner();
  GAssert(partner != nullptr, __FILE__, __LINE__);
  if (partner) new GUI_RomanceSummary(partner);  // the window manager owns it
}

void GUI_RomanceSummary::Dump(int) {
  // The partner is dropped before the window closes.
  SIM_GetRomance()->DumpCurrentPartner();
  Close();
}

GUI_RomanceSummary::GUI_RomanceSummary(SIM_NPC* partner) : GUI_Dialog(true), GUI_TheWindow(this) {
  SetTitle(GTranslation::GetString("ROMANCESUMMARY_TITLE"));
  SetCentralSize(kRomanceSummaryWidth, kRomanceSummaryHeight);
  const RECT& c = GetClientArea();
  m_portrait = new GUI_NPCPortrait(partner);
  m_portrait->SetPosition((float)c.left + 20.0f, (float)c.top + 20.0f, (float)c.left + 104.0f, (float)c.top + 104.0f);
  AddChild(m_portrait);
  m_dump = new GUI_ButtonText("ROMANCE_DUMPBUTTON", Dump, 0, "ROMANCE_DUMPBUTTON_TOOLTIP", 30);
  AddFootButton(m_dump, (float)m_portrait->GetRect()->right + 10.0f, (float)c.right - 20.0f);
  m_nameLine = std::string(GTranslation::GetString("ROMANCE_NAME")) + " " + partner->GetFullName();
  m_durationLine = GTranslation::GetString("ROMANCE_DURATION");
  // The int cast cuts off any fraction, so the <DAYS> token shows whole days.
  GTranslation::ReplaceToken(m_durationLine, "<DAYS>", (int)SIM_GetRomance()->GetRomanceDuration());
  m_help = GTranslation::GetString("ROMANCE_HELP");
  GetDebug()->DebugOut(GFormat("Romance summary: %s", partner->GetFullName().c_str()).c_str());
}

void GUI_RomanceSummary::Draw() {
  const RECT& c = GetClientArea();
  // The portrait is repositioned every frame from the client area, so it follows the dialog if the
  // dialog moves.
  m_portrait->SetPosition((float)c.left + 20.0f, (float)c.top + 20.0f, (float)c.left + 104.0f, (float)c.top + 104.0f);
  GUI_Dialog::Draw();
  DrawChildren();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  // The text column starts 10 px right of the portrait, and the help text wraps 10 px inside the
  // client area's right edge.
  const float x = (float)m_portrait->GetRect()->right + 10.0f;
  const uint32_t black = VBColor(0, 0, 0);
  text->AddQueueString(m_nameLine, x, (float)c.top + 20.0f, black, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->AddQueueString(m_durationLine, x, (float)c.top + 40.0f, black, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->AddWrappedString(m_help, x, (float)c.top + 60.0f, (float)c.right - x - 10.0f, black);
  text->ProcessTextQueue(-1);
}
