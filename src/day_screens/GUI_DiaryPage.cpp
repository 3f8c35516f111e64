/*
 * Provides the shared frame for day pages. The constructor sizes the strip, crops the diary sheet
 * from its texture, adds the page-corner main button and takes the shared mind-state panel as a
 * child. A subclass sets its texts and then calls StartWriting, which resets the pencil, starts
 * the writing sound and logs the page. Every frame, DrawPage lets the subclass refresh its texts,
 * draws the layers and queues the title and body. It then grows the reveal count by the throttle
 * and passes its whole part to the text queue, stopping the sound once the queue reports
 * everything written.
 */
#include "GUI_DiaryPage.h"

#include <cstdio>

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_Avatar.h"
#include "GUI_Backdrop.h"
#include "GUI_Cash.h"
#include "GUI_GUI.h"
#include "GUI_IconButton.h"
#include "GUI_MenuBase.h"
#include "GUI_MindState.h"
#include "GUI_Sounds.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "SIM_Commute.h"
#include "SIM_SIM.h"

namespace {
constexpr float kSheetWidth = 512.0f;
constexpr float kSheetHeight = 627.0f;
constexpr float kSheetV = 627.0f / 1024.0f;  // the sheet fills the top rows of "diary.dds"
constexpr float kTextX = 130.0f;
constexpr float kTextWidth = 340.0f;
}  // namespace

GUI_DiaryPage::GUI_DiaryPage(const char* tooltipKey, GUI_ButtonBase::Callback callback) {
  MakeFullScreenWindow();
  const float H = D3DEngine::H;

  GUI_MenuBase::SizeStrip(m_strip);

  m_sheet.SetTexture("diary.dds");
  m_sheet.SetUV(0.0f, 0.0f, 1.0f, kSheetV);
  m_sheet.SetSize(kSheetWidth, kSheetHeight);
  m_sheet.PlaceLocal(256.0f, H - 20.0f - kSheetHeight / 2.0f);

  SetMainButton(tooltipKey, callback);
  AddChild(GUI_GetMindState());
}

void GUI_DiaryPage::SetMainButton(const char* tooltipKey, GUI_ButtonBase::Callback callback) {
  m_mainButton = GUI_IconButton::NewPageCorner(callback, tooltipKey);
  AddButton(m_mainButton);
}

std::string GUI_DiaryPage::FormatMoney(float amount) {
  char text[32];  // the currency is at most four characters
  // A result longer than 31 characters is cut short by snprintf instead of overrunning the buffer.
  std::snprintf(text, sizeof text, "%s %.2f", GetGame()->GetCurrency(), (double)amount);
  return text;
}

std::string GUI_DiaryPage::CommuteCostLine(const char* key) {
  const float cost = SIM_GetCommute()->GetTodaysCost();
  // A zero or negative fare gives an empty line, which is what marks a free trip.
  if (cost <= 0.0f) return "";
  std::string line = GTranslation::GetString(key);
  GTranslation::ReplaceToken(line, "<TODAYSCOST>", FormatMoney(cost));
  return line;
}

void GUI_DiaryPage::StartWriting(const char* name) {
  m_reveal = 0.0f;
  GUI_GetSounds()->PlaySound(kWritingSound, false);
  m_writing = true;
  // The name is kept for the "written" log line that DrawPage prints later.
  m_name = name;
  GetDebug()->DebugOut(
      GFormat("Day page: %s (%s, day %d)", name, m_title.c_str(), (int)SIM_GetSim()->GetTurnCount() + 1).c_str());
}

GUI_DiaryPage::~GUI_DiaryPage() {
  GUI_MindState* mind = GUI_GetMindState();
  // The panel is removed only if it is still this page's child, since another page may already
  // have taken it.
  if (mind->GetParent() == this) RemoveChild(mind);
  GUI_GetSounds()->StopSound(kWritingSound);
}

void GUI_DiaryPage::Draw() { DrawPage(GUI_GetGUI()->GetRenderThrottle()); }

void GUI_DiaryPage::DrawPage(float throttle) {
  ComposeFrameTexts();
  // The drawing order puts the backdrop, avatar, sheet, strip, optional cash, buttons and children
  // first, so the text that follows lands on top.
  GUI_GetBackdrop()->DrawWeatherBehindPage();
  GUI_GetAvatar()->Draw();
  m_sheet.Draw();
  m_strip.Draw();
  if (m_showCash) GUI_GetCash()->Draw();
  DrawButtons();
  DrawChildren();

  // A change of font draws what is queued, so the title goes down whole; only the body texts in
  // the second font are left in the queue for the pencil.
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("segoeprintbold22.dds", 22.0f);
  text->AddQueueString(m_title, kTextX, 204.0f, m_colour, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->SetCurrentFont("segoeprintbold20.dds", 20.0f);
  float y = text->AddWrappedString(m_message, kTextX, m_messageY, kTextWidth, m_colour);
  for (const std::string& further : m_further) {
    // Each further text starts at the y the previous wrapped text ended at, plus the gap.
    y = text->AddWrappedString(further, kTextX, y + m_gap, kTextWidth, m_colour);
  }
  // The reveal count accumulates across frames. For example, a throttle of 1.5 reaches 6 glyphs
  // after four frames.
  m_reveal += throttle;
  const bool whole = text->ProcessTextQueue((int)m_reveal);
  // The m_writing flag makes the sound stop and the log line happen once only, even though `whole`
  // stays true on later frames.
  if (whole && m_writing) {
    GUI_GetSounds()->StopSound(kWritingSound);
    m_writing = false;
    GetDebug()->DebugOut(("Day page written: " + m_name).c_str());
  }
}
