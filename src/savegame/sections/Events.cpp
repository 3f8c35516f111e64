// <events>: which of the one-off events have happened.

#include <string>

#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "SIM_ScheduledEvents.h"

namespace {

SIM_SpecialEvent* FindSpecialEvent(const std::string& name) {
  for (SIM_SpecialEvent* event : SIM_SpecialEvent::All) {
    if (event->GetName() == name) return event;
  }
  return nullptr;
}

}  // namespace

void SIM_SaveGame::SaveSpecialEvents() {
  SaveGroup group(this, "events");
  for (const SIM_SpecialEvent* event : SIM_SpecialEvent::All) {
    SaveGroup item(this, "event");
    SaveKeyValue("name", event->GetName());
    SaveKeyValue("triggered", event->IsTriggered());
  }
}

void SIM_LoadGame::LoadSpecialEvents() {
  Seek("events");
  while (CheckNextTag("event")) {
    const int line = CurrentLine();
    Seek("event");
    const std::string name = LoadVar("name");
    bool triggered = false;
    LoadBool(&triggered, "triggered");
    Seek("/event");
    if (SIM_SpecialEvent* event = FindSpecialEvent(name)) {
      event->SetTriggered(triggered);
    } else {
      Warn("special event", name, line);
    }
  }
  Seek("/events");
}
