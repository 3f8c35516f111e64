// <events>: which of the one-off events have happened.

#include <string>

#include "FamilyList.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "SIM_ScheduledEvents.h"

void SIM_SaveGame::SaveSpecialEvents() {
  SaveList("events", "event", SIM_SpecialEvent::All, [this](const SIM_SpecialEvent* event) {
    SaveKeyValue("name", event->GetName());
    SaveKeyValue("triggered", event->IsTriggered());
  });
}

// The events are made afresh from the table, whatever game ran before in the program (none, when
// a saved game is the first thing loaded), and take the file's flags by name. The delay between
// two offers is not kept: a loaded game may be offered one on its first evening.
void SIM_LoadGame::LoadSpecialEvents() {
  SIM_SpecialEvent::Open();
  Seek("events");
  ForEachGroup("event", [&](int line) {
    const std::string name = LoadVar("name");
    bool triggered = false;
    LoadBool(&triggered, "triggered");
    if (SIM_SpecialEvent* event = FindByName(SIM_SpecialEvent::All, name)) {
      event->SetTriggered(triggered);
    } else {
      Warn("special event", name, line);
    }
  });
  Seek("/events");
}
