/*
 * Builds the week strip as a lasting singleton. The constructor makes the seven day cells as
 * children and reads the translated day names and activity texts. Initialise registers the window
 * and lays it out. Draw paints the background, then today's day name, the month and year, and the
 * activities text, then the cells. The cells' text goes through a chunk cache, which Refresh
 * empties.
 */
#include "GUI_Calendar.h"

#include <cstdio>

#include "GTranslation.h"
#include "GUI_CalendarDay.h"
#include "GUI_Colours.h"
#include "LibTextEngine.h"
#include "SIM_Date.h"
#include "SIM_SIM.h"
#include "Singleton.h"

namespace {
const char* const kDayNameKeys[GUI_Calendar::DAYS] = {"DAY_MONDAY",   "DAY_TUESDAY", "DAY_WEDNESDAY",
                                                      "DAY_THURSDAY", "DAY_FRIDAY",  "DAY_SATURDAY",
                                                      "DAY_SUNDAY"};
}  // namespace

GUI_Calendar* GUI_GetCalendar() { return LastingInstance<GUI_Calendar>(); }

GUI_Calendar::GUI_Calendar() {
  for (int k = 0; k < DAYS; ++k) {
    m_cells[k] = new GUI_CalendarDay(k);
    AddChild(m_cells[k]);
  }
  for (int d = 0; d < DAYS; ++d) m_dayNames[d] = GTranslation::GetString(kDayNameKeys[d]);
  // The spelling of these keys is the game's own.
  m_activityTexts[0] = GTranslation::GetString("ACTIVTITES_LEFT_0");
  m_activityTexts[1] = GTranslation::GetString("ACTIVTITES_LEFT_1");
  m_activityTexts[2] = GTranslation::GetString("ACTIVTITES_LEFT_2");
  m_pointer.SetTexture("calendar_pointer.dds");
  m_pointer.SetSize(24.0f, 8.0f);
  m_pointer.SetVertexColor(0, 0, 0, 255);
  // The strip stays open across a restart.
  SetCloseOnRestart(false);
}

GUI_Calendar::~GUI_Calendar() = default;  // the window base deletes the cells

const std::string& GUI_Calendar::GetActivityText(int remaining) const {
  // Only 1 and 2 have their own text. Zero, negatives and 3 or more all share entry 0, so 5
  // remaining reads like 0.
  if (remaining == 1 || remaining == 2) return m_activityTexts[remaining];
  return m_activityTexts[0];
}

const std::string& GUI_Calendar::GetDayName(int dayOfWeek) const {
  // Out-of-range days fall back to entry 0, the Monday key.
  if (dayOfWeek < 0 || dayOfWeek >= DAYS) dayOfWeek = 0;
  return m_dayNames[dayOfWeek];
}

void GUI_Calendar::Initialise() {
  AddToGUI();
  SetPosition(0.0f, 0.0f, kRight, kBottom);
  for (int k = 0; k < DAYS; ++k) {
    // Cells are 36 wide and 38 apart from x 150: the last one spans 378..414, inside kRight.
    const float left = (float)rect.left + 150.0f + 38.0f * (float)k;
    m_cells[k]->SetPosition(left, (float)rect.top, left + 36.0f, (float)rect.top + 50.0f);
  }
  m_background.SetTexture("calendar_background.dds");
  m_background.SetSize(512.0f, 128.0f);
  m_background.PlaceLocal((float)rect.left + 256.0f, (float)rect.top + 64.0f);
  Refresh();
  m_textCache.SetFont("anime14.dds", 14.0f);
}

void GUI_Calendar::Refresh() {
  for (GUI_CalendarDay* cell : m_cells) cell->Refresh();
  m_textCache.ClearChunks();
}

void GUI_Calendar::DrawPointer(float x, float y) {
  m_pointer.PlaceLocal(x, y);
  m_pointer.Draw();
}

void GUI_Calendar::Draw() {
  m_background.Draw();

  LibTextEngine* text = GetTextEngine();
  // With no present day the strip shows day 0, month 0 and year 0.
  const SIM_Date* today = SIM_Date::PPresentDay;
  text->SetCurrentFont("calibriblackbold30.dds", 34.0f);
  text->AddQueueString(GetDayName(today ? today->GetDayOfWeek() : 0), (float)rect.left + 7.0f,
                       (float)rect.top - 1.0f, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);

  char month[256];
  std::snprintf(month, sizeof month, "%s %d", SIM_Date::GetMonthName(today ? today->GetMonth() : 0).c_str(),
                today ? today->GetYear() : 0);
  text->SetCurrentFont("calibriblackbold24.dds", 24.0f);
  text->AddQueueString(month, (float)rect.left + 7.0f, (float)rect.top + 34.0f, kBlack, 0.0f,
                       LibTextEngine::ALIGN_LEFT);
  // Right-aligned in the width less 20, so the text ends 20 pixels short of the right edge.
  text->AddQueueString(GetActivityText(SIM_GetSim()->GetActivitiesRemaining()), (float)rect.left,
                       (float)rect.top + 56.0f, kBlack, (float)width - 20.0f, LibTextEngine::ALIGN_RIGHT);
  // The header is flushed before the cache is made current, so it is drawn now and never recorded
  // into the cache.
  text->ProcessTextQueue(-1);

  // The cells' labels are recorded once and drawn from the cache until the next Refresh.
  text->SetCurrentChunkList(&m_textCache);
  DrawChildren();
  // Cleared before the cache draws, so later text from other windows is not recorded into it.
  text->SetCurrentChunkList(nullptr);
  m_textCache.Draw();
}
