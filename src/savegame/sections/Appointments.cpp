// <appointments>: the charity run's and the dentist's dates.

#include <string>
#include <vector>

#include "GDebug.h"
#include "SIM_Charity.h"
#include "SIM_Date.h"
#include "SIM_Dentist.h"
#include "SIM_LoadGame.h"
#include "SIM_OccasionalEvent.h"
#include "SIM_SaveGame.h"

// The charity run's and the dentist's dates. A newer section than the rest: a loader that does not
// find it books both again.
void SIM_SaveGame::SaveAppointments() {
  SaveGroup group(this, "appointments");
  auto dateText = [](const SIM_Date& date) {
    return FormatInt(date.GetDay()) + "," + FormatInt(date.GetMonth()) + "," + FormatInt(date.GetYear());
  };
  for (const SIM_OccasionalEvent* event : {(const SIM_OccasionalEvent*)SIM_GetCharity(),
                                           (const SIM_OccasionalEvent*)SIM_GetDentist()}) {
    if (event->IsAwaitingFirstNight()) continue;  // nothing dated yet: the loader resets it alike
    SaveGroup entry(this, "appointment");
    SaveKeyValue("name", event->GetEventName());
    SaveKeyValue("eventdate", dateText(event->GetEventDate()));
    SaveKeyValue("reminderdate", dateText(event->GetReminderDate()));
  }
}

// The charity run's and the dentist's dates, after the present day is read. An event the file
// does not date (an older save, a damaged entry) is booked again from today.
void SIM_LoadGame::LoadAppointments() {
  SIM_OccasionalEvent* events[] = {SIM_GetCharity(), SIM_GetDentist()};
  bool restored[2] = {false, false};
  if (Seek("appointments")) {
    while (CheckNextTag("appointment")) {
      const int line = CurrentLine();
      Seek("appointment");
      std::string name;
      LoadString(&name, "name");
      const std::vector<std::string> eventDate = SplitList(LoadVar("eventdate"));
      const std::vector<std::string> reminderDate = SplitList(LoadVar("reminderdate"));
      Seek("/appointment");
      size_t which = 0;
      while (which < 2 && events[which]->GetEventName() != name) ++which;
      if (which == 2) {
        Warn("Appointment", name, line);
        continue;
      }
      if (eventDate.size() != 3 || reminderDate.size() != 3) {
        GWarning((m_origin + ":" + std::to_string(line) + ": the appointment \"" + name +
                  "\" has no readable dates; booked again")
                     .c_str(),
                 __FILE__, __LINE__);
        continue;
      }
      events[which]->Restore(SIM_Date(ToInt(eventDate[0]), ToInt(eventDate[1]), ToInt(eventDate[2])),
                             SIM_Date(ToInt(reminderDate[0]), ToInt(reminderDate[1]), ToInt(reminderDate[2])));
      restored[which] = true;
    }
    Seek("/appointments");
  }
  for (size_t i = 0; i < 2; ++i) {
    if (!restored[i]) events[i]->Reset();
  }
}
