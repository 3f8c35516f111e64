/*
 * Keeps the calendar's appointments as heap entries in one owning list, plus, for each of the next
 * DAYS_SHOWN days, a list of pointers to the entries due that day. Every removal goes through
 * RetireFirst, which moves the entry to the retired list instead of deleting it. RebuildDailyLists
 * empties the daily lists before freeing retired entries, so no daily list ever holds a freed
 * pointer. Refresh runs the full cycle: prune past entries, rebuild the daily lists from the
 * present day, then redraw the calendar panel. RemoveEntry does not refresh, so its entry stays in
 * the daily lists until the next rebuild.
 */
#include "SIM_Calendar.h"

#include "GUI_Calendar.h"
#include "GUI_HintHelp.h"
#include "Singleton.h"

SIM_Calendar* SIM_GetCalendar() { return StaticInstance<SIM_Calendar>(); }

SIM_Calendar::~SIM_Calendar() { ClearEntries(); }

void SIM_Calendar::ClearEntries() {
  for (auto& list : m_dailyLists) list.clear();
  // Live entries can be deleted directly here because the daily lists were emptied just above, so
  // none of them still points at one.
  for (CalendarEntry* entry : m_entries) delete entry;
  m_entries.clear();
  FreeRetired();
}

void SIM_Calendar::Retire(CalendarEntry* entry) { m_retired.push_back(entry); }

void SIM_Calendar::FreeRetired() {
  for (CalendarEntry* entry : m_retired) delete entry;
  m_retired.clear();
}

void SIM_Calendar::AddEntry(const SIM_Date& date, const std::string& text) {
  for (CalendarEntry* entry : m_entries) {
    // A duplicate (same text, same day) returns before Refresh and the hint, so adding the same
    // appointment twice changes nothing.
    if (entry->text == text && entry->date.IsSameDay(date)) return;
  }
  m_entries.push_back(new CalendarEntry{date, text});
  Refresh();
  GUI_HintHelp::Launch("calendar_entry");
}

bool SIM_Calendar::RetireFirst(const std::function<bool(const CalendarEntry*)>& pick) {
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
    if (pick(*it)) {
      Retire(*it);
      m_entries.erase(it);
      return true;
    }
  }
  return false;
}

void SIM_Calendar::RemoveEntry(const SIM_Date& date, const std::string& text) {
  RetireFirst([&](const CalendarEntry* entry) { return entry->text == text && entry->date.IsSameDay(date); });
}

bool SIM_Calendar::RemoveOneByName(const std::string& text) {
  return RetireFirst([&text](const CalendarEntry* entry) { return entry->text == text; });
}

void SIM_Calendar::RemoveByName(const std::string& text) {
  while (RemoveOneByName(text)) {
  }
  Refresh();
}

bool SIM_Calendar::PruneAnEntry() {
  return RetireFirst([](const CalendarEntry* entry) { return entry->date.IsInPast(); });
}

void SIM_Calendar::PruneOldEntries() {
  while (PruneAnEntry()) {
  }
}

void SIM_Calendar::RebuildDailyLists() {
  for (auto& list : m_dailyLists) list.clear();
  // Nothing points at a retired entry any more.
  FreeRetired();
  for (int k = 0; k < DAYS_SHOWN; ++k) {
    m_dailyDates[k] = SIM_Date();
    // With no present day, each date starts from a default SIM_Date; with one, date k is that day
    // plus k days, so k = 2 is two days on.
    if (SIM_Date::PPresentDay) m_dailyDates[k].Set(SIM_Date::PPresentDay);
    m_dailyDates[k].IncrementDays(k);
  }
  for (CalendarEntry* entry : m_entries) {
    for (int k = 0; k < DAYS_SHOWN; ++k) {
      if (entry->date.IsSameDay(m_dailyDates[k])) m_dailyLists[k].push_back(entry);
    }
  }
}

void SIM_Calendar::Refresh() {
  PruneOldEntries();
  RebuildDailyLists();
  GUI_GetCalendar()->Refresh();
}

const std::list<SIM_Calendar::CalendarEntry*>& SIM_Calendar::GetDailyList(int k) const {
  static const std::list<CalendarEntry*> none;
  // An out-of-range k gets a shared empty list instead of reading past the array.
  if (k < 0 || k >= DAYS_SHOWN) return none;
  return m_dailyLists[k];
}

const SIM_Date& SIM_Calendar::GetDailyDate(int k) const {
  if (k < 0 || k >= DAYS_SHOWN) return m_dailyDates[0];
  return m_dailyDates[k];
}
