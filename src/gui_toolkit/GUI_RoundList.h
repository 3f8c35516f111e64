#pragma once
// The list an evening chooser pages through, one entry at a time, round from the last entry to the
// first and back. The entries are not owned; each has a GetName().
#include <cstddef>
#include <vector>

template <class Entry>
class GUI_RoundList {
 public:
  const std::vector<Entry*>& Entries() const { return m_entries; }
  bool Empty() const { return m_entries.empty(); }

  void Add(Entry* entry) { m_entries.push_back(entry); }
  void Clear() {
    m_entries.clear();
    m_place = 0;
  }

  // The entry at the place, or null when the list is empty.
  Entry* Current() const { return m_entries.empty() ? nullptr : m_entries[m_place < m_entries.size() ? m_place : 0]; }

  // One step on or back; false, and nothing moves, when the list is empty.
  bool Next() {
    if (m_entries.empty()) return false;
    m_place = (m_place + 1) % m_entries.size();
    return true;
  }
  bool Prev() {
    if (m_entries.empty()) return false;
    m_place = m_place == 0 ? m_entries.size() - 1 : m_place - 1;
    return true;
  }

  // To the first entry of that name; false, and nothing moves, when none has it.
  template <class Name>
  bool TurnTo(const Name& name) {
    for (size_t i = 0; i < m_entries.size(); ++i) {
      if (m_entries[i]->GetName() == name) {
        m_place = i;
        return true;
      }
    }
    return false;
  }

 private:
  std::vector<Entry*> m_entries;
  size_t m_place = 0;
};
