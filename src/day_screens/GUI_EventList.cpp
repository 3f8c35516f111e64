/*
 * Keeps the game's event keys in one shared list; HasEvent tests for a key, and ClearEvent removes
 * only the first entry that matches it.
 */
#include "GUI_EventList.h"

#include <algorithm>

#include "Singleton.h"

GUI_EventList* GUI_GetEventList() { return StaticInstance<GUI_EventList>(); }

bool GUI_EventList::HasEvent(const std::string& key) const {
  return std::find(m_events.begin(), m_events.end(), key) != m_events.end();
}

void GUI_EventList::ClearEvent(const std::string& key) {
  auto it = std::find(m_events.begin(), m_events.end(), key);
  if (it != m_events.end()) m_events.erase(it);
}
