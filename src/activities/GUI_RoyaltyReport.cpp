/*
 * Builds the royalty report dialog. The constructor has ComposeData read every royalty stream
 * once. It keeps a formatted name and amount for each stream whose last cheque is positive, plus
 * the formatted total, then sizes the dialog from the row count. Draw only lays out those stored
 * strings, so the figures stay as they were when the window opened. Close marks the turn before
 * closing the single window.
 */
#include "GUI_RoyaltyReport.h"

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_Colours.h"
#include "GUI_Sounds.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "SIM_RoyaltyStream.h"
#include "SIM_TurnMarks.h"
#include "StringUtils.h"

namespace {
constexpr float kRoyaltyRowHeight = 20.0f;
constexpr float kRoyaltyAmountBox = 180.0f;
}  // namespace

void GUI_RoyaltyReport::Create() { Reopen(); }

void GUI_RoyaltyReport::Close() {
  // The night's order is checked at this moment (the day turn's tests).
  TURN_MARK();
  CloseTheWindow(PTheWindow);
}

GUI_RoyaltyReport::GUI_RoyaltyReport() : GUI_Dialog(true), GUI_TheWindow(this) {
  ComposeData();
  // ComposeData has to run first, since the height grows by 20 per paying stream: three cheques
  // give a client area of 430 by 200.
  SetCentralSize(430.0f, 140.0f + m_rowsHeight);
  SetTitle(GTranslation::GetString("ROYALTY_REPORT_TITLE"));
  m_totalLabel = GTranslation::GetString("ROYALTY_TOTAL");
  GUI_GetSounds()->PlaySound("data/sounds/cash.ogg", false);
  GetDebug()->DebugOut(GFormat("Royalty report: %d cheques, %s", (int)m_names.size(), m_totalLine.c_str()).c_str());
}

void GUI_RoyaltyReport::ComposeData() {
  m_rowsHeight = 0.0f;
  float total = 0.0f;
  const char* currency = GetGame()->GetCurrency();
  for (const SIM_RoyaltyStream* stream : SIM_RoyaltyStream::All) {
    // A stream with no cheque, or a negative one, gets no row and adds nothing to the total.
    if (stream->GetLastCheque() <= 0.0f) continue;
    m_rowsHeight += kRoyaltyRowHeight;
    m_names.push_back(AddDots(stream->GetGUIName(), 26));
    m_amounts.push_back(GFormat("%s %.2f", currency, (double)stream->GetLastCheque()));
    total += stream->GetLastCheque();
  }
  m_totalLine = GFormat("%s %.2f", currency, (double)total);
}

void GUI_RoyaltyReport::Draw() {
  GUI_Dialog::Draw();
  const auto [L, T, R, B] = ClientEdges();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  for (size_t i = 0; i < m_names.size(); ++i) {
    text->AddQueueString(m_names[i], L + 30.0f, T + 20.0f + kRoyaltyRowHeight * (float)i, kBlack, 0.0f,
                         LibTextEngine::ALIGN_LEFT);
    text->AddQueueString(m_amounts[i], R - 210.0f, T + 25.0f + kRoyaltyRowHeight * (float)i, kBlack, kRoyaltyAmountBox,
                         LibTextEngine::ALIGN_RIGHT);
  }
  // The total sits 6 below the last row's amount, under a 2-pixel rule that ends at that y; with
  // no rows it lands at T+31.
  const float y = T + 25.0f + kRoyaltyRowHeight * (float)m_names.size() + 6.0f;
  RECT rule;
  SetRect(&rule, (int)(L + 20.0f), (int)(y - 2.0f), (int)(R - 20.0f), (int)y);
  GetD3DEngine()->FillRect(&rule, kBlack);
  text->AddQueueString(m_totalLabel, L + 30.0f, y, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->AddQueueString(m_totalLine, R - 210.0f, y, kBlack, kRoyaltyAmountBox, LibTextEngine::ALIGN_RIGHT);
  text->ProcessTextQueue(-1);
}
