/*
 * Runs a modal dental visit in two stages: a pain chart is traced over time, and then the bill is
 * shown. The constructor builds every point of a random-walk trace at once, fills in the cost in
 * the message and starts the timer. Each Draw advances the timer and uses PointsShown to decide
 * how many of those points DrawLine connects over the grid from DrawGraph. Once the elapsed time
 * passes kChartMs, Draw re-enables the close button, pauses the timer and swaps the title to the
 * dentist's name. From then on it draws only the wrapped bill text.
 */
#include "GUI_Dentist.h"

#include <algorithm>

#include "D3DEngine.h"
#include "GDebug.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "GUI_CloseButton.h"
#include "GUI_Sounds.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "SIM_SoloActivityType.h"

namespace {
constexpr uint32_t kTraceColour = 0xFF2020FFu;  // red
constexpr uint32_t kChartFill = 0xFFE0E0E0u;
constexpr uint32_t kChartFrame = 0xFF000000u;
constexpr uint32_t kGridColour = 0x80808080u;
constexpr float kGridStep = 10.0f;
}  // namespace

void GUI_Dentist::Create() { Reopen(); }

// Clamping keeps the count between 0 and kPoints. For example, 2500 ms gives 100 * 2500 / 10000 =
// 25 points, a negative time gives 0, and anything past 10000 ms gives all 100.
int GUI_Dentist::PointsShown(double elapsedMs) {
  const double elapsed = std::clamp(elapsedMs, 0.0, kChartMs);
  return (int)(kPoints * elapsed / kChartMs);
}

GUI_Dentist::GUI_Dentist() : GUI_Dialog(true), GUI_TheWindow(this) {
  SetCentralSize(400.0f, 300.0f);
  SetModal(true);
  const RECT& c = GetClientArea();
  // The chart is inset 20 pixels from each side of the client area.
  m_chart = {c.left + 20, c.top + 20, c.right - 20, c.bottom - 20};
  SetDrawClientArea(false);
  m_timer.StartTimer();
  if (m_closeButton) m_closeButton->SetEnabled(false);
  SetTitle(GTranslation::GetString("DENTIST_PAIN"));
  GUI_GetSounds()->PlaySound("data/sounds/dentist.ogg", false);

  // A random walk from the middle of the chart, kept inside it.
  const float top = (float)m_chart.top;
  const float bottom = (float)m_chart.bottom;
  // The step is the chart width divided by kPoints, so the last point lies one step short of the
  // right edge.
  const float step = (float)(m_chart.right - m_chart.left) / kPoints;
  float y = (top + bottom) / 2.0f;
  for (int i = 0; i < kPoints; ++i) {
    const float x = (float)m_chart.left + step * (float)i;
    // Each step moves up to 30 pixels either way, and clamping holds the trace between the chart's
    // top and bottom.
    y = std::clamp(y + GRandom::RandReal(-30.0f, 30.0f), top, bottom);
    m_trace[i] = _D3DTLVERTEX(x, y, 0.0f, 1.0f, kTraceColour, 0, 0.0f, 0.0f);
    m_traceBelow[i] = _D3DTLVERTEX(x, y + 1.0f, 0.0f, 1.0f, kTraceColour, 0, 0.0f, 0.0f);
  }

  SIM_SoloActivityType* visit = SIM_SoloActivityType::GetByName("dentist");
  GAssert(visit != nullptr, __FILE__, __LINE__);
  // If the activity is not found and the assertion does not stop the run, the bill falls back to
  // zero.
  const float cost = visit ? visit->GetCost() : 0.0f;
  m_name = GTranslation::GetString("DENTIST_NAME");
  m_message = GTranslation::GetString("DENTIST_MESSAGE");
  // The cost replaces <COST> as the currency, a space and two decimals.
  GTranslation::ReplaceToken(m_message, "<COST>", GFormat("%s %.2f", GetGame()->GetCurrency(), (double)cost));
  GetDebug()->DebugOut("Dentist: the chart");
}

void GUI_Dentist::Draw() {
  GUI_Dialog::Draw();
  if (!m_finished) {
    m_timer.Update();
    // The check runs once per drawn frame, so the switch happens on the first frame drawn after
    // ten seconds.
    if (m_timer.GetElapsed() > kChartMs) {
      if (m_closeButton) m_closeButton->SetEnabled(true);
      m_timer.PauseTimer();
      m_finished = true;
      SetTitle(m_name);
      GetDebug()->DebugOut("Dentist: the bill");
    }
  }
  const RECT& c = GetClientArea();
  if (m_finished) {
    LibTextEngine* text = GetTextEngine();
    text->SetCurrentFont("anime14.dds", 14.0f);
    text->AddWrappedString(m_message, (float)c.left + 20.0f, (float)c.top + 20.0f, (float)(c.right - c.left) - 40.0f,
                           VBColor(0, 0, 0));
    text->ProcessTextQueue(-1);
    // Returning here means the chart and trace are no longer drawn once the bill is shown.
    return;
  }
  DrawGraph();
  DrawLine();
}

void GUI_Dentist::DrawGraph() {
  D3DEngine* engine = GetD3DEngine();
  engine->FillRect(&m_chart, kChartFill);
  engine->FrameRect(&m_chart, kChartFrame);
  const float left = (float)m_chart.left;
  const float right = (float)m_chart.right;
  // Horizontal lines are drawn every 10 pixels upward from the bottom, and vertical lines
  // rightward from the left. Lines that would fall on the frame itself are skipped.
  for (float y = (float)m_chart.bottom - kGridStep; y > (float)m_chart.top; y -= kGridStep)
    engine->RenderLine(left, y, right, y, kGridColour);
  for (float x = left + kGridStep; x < right; x += kGridStep)
    engine->RenderLine(x, (float)m_chart.top, x, (float)m_chart.bottom, kGridColour);
}

void GUI_Dentist::DrawLine() {
  // Each segment needs two points, so `shown` points give `shown - 1` segments, and 0 or 1 points
  // draw nothing.
  const int shown = PointsShown(m_timer.GetElapsed());
  D3DEngine* engine = GetD3DEngine();
  // Both copies are drawn, the second one pixel lower, which makes the line two pixels thick.
  for (const _D3DTLVERTEX* trace : {m_trace, m_traceBelow}) {
    for (int i = 1; i < shown; ++i)
      engine->RenderLine(trace[i - 1].x, trace[i - 1].y, trace[i].x, trace[i].y, trace[i].diffuse);
  }
}
