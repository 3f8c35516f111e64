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

void SIM_LoadGame::LoadSpecialEvents() {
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
