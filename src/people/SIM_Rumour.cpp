/*
 * Keeps every rumour in one shared list, read round-robin through a single cursor. GetNextRumour
 * returns the cursor's rumour and steps on, wrapping to the start. Adding a rumour sends the
 * cursor back to the oldest, and removals move the cursor past a deleted entry.
 */
#include "SIM_Rumour.h"

#include "SIM_TurnMarks.h"

std::list<SIM_Rumour*> SIM_Rumour::All;
std::list<SIM_Rumour*>::iterator SIM_Rumour::ItCurrent = SIM_Rumour::All.end();

SIM_Rumour* SIM_Rumour::AddRumour(const std::string& text, RUMOURTYPE type, void* subject) {
  auto* rumour = new SIM_Rumour(text, type, subject);
  All.push_back(rumour);
  ItCurrent = All.begin();
  return rumour;
}

void SIM_Rumour::KillRumours(RUMOURTYPE type) {
  for (auto it = All.begin(); it != All.end();) {
    if ((*it)->m_type != type) {
      ++it;
      continue;
    }
    delete *it;
    // The reader moves on to the rumour that followed the one it was about to read.
    if (it == ItCurrent) {
      it = ItCurrent = All.erase(it);
    } else {
      it = All.erase(it);
    }
  }
}

SIM_Rumour* SIM_Rumour::GetNextRumour() {
  if (All.empty()) return nullptr;
  // The cursor wraps, so with rumours A and B the reads go A, B, A.
  if (ItCurrent == All.end()) ItCurrent = All.begin();
  SIM_Rumour* rumour = *ItCurrent;
  ++ItCurrent;
  return rumour;
}

void SIM_Rumour::Remove(SIM_Rumour* rumour) {
  for (auto it = All.begin(); it != All.end(); ++it) {
    if (*it != rumour) continue;
    if (it == ItCurrent) {
      ItCurrent = All.erase(it);
    } else {
      All.erase(it);
    }
    delete rumour;
    return;
  }
}

void SIM_Rumour::Open() {
  TURN_MARK();
  Close();
}

void SIM_Rumour::Close() {
  for (SIM_Rumour* rumour : All) delete rumour;
  All.clear();
  ItCurrent = All.end();
}
