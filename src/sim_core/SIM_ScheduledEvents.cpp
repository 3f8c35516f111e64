/*
 * Keeps dated appointments as heap records in a list. Each record is mirrored in the calendar when
 * scheduled, and its calendar entry goes when the record is removed one by one; NextDay drops past
 * records and turns today's into reminder notes. Special events are loaded one per table row and
 * scored on each CheckTriggerAll call: the highest positive score that reaches the tuning variable
 * SPECIAL_EVENT_TRIGGER is triggered. Triggering marks the event, sends its phone message and
 * holds off further triggers for seven calls. A triggered event scores 0 until SetTriggered clears
 * the mark.
 */
#include "SIM_ScheduledEvents.h"

#include <memory>
#include <vector>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "ExitCleanup.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "GUI_PhoneMessage.h"
#include "GUI_EventTicket.h"
#include "GUI_Postit.h"
#include "SIM_Calendar.h"
#include "SIM_GlobalVariable.h"
#include "SIM_SIM.h"
#include "SIM_Vede.h"
#include "Singleton.h"

SIM_ScheduledEvents* SIM_GetScheduledEvents() { return StaticInstance<SIM_ScheduledEvents>(); }

SIM_ScheduledEvents::~SIM_ScheduledEvents() { Clear(); }

// A second booking of the same key on the same day is refused with a warning and adds no calendar
// entry; the same key on another day becomes a separate record.
void SIM_ScheduledEvents::ScheduleEvent(const std::string& key, const SIM_Date& date, const std::string& text) {
  for (SIM_ScheduleData* data : m_events) {
    if (data->key == key && data->date.IsSameDay(date)) {
      GWarning("duplicate eevnt scheduling attempt", __FILE__, __LINE__);  // "eevnt" as the logs have always said it
      return;
    }
  }
  m_events.push_back(new SIM_ScheduleData{text, key, date});
  SIM_GetCalendar()->AddEntry(date, text);
}

bool SIM_ScheduledEvents::ScheduledForToday(const std::string& key) const {
  for (const SIM_ScheduleData* data : m_events) {
    if (data->key == key && data->date.IsPresentDay()) return true;
  }
  return false;
}

// Unlinks the record, drops its calendar entry by date and text, then frees it, so the pointer
// must be one held in m_events.
void SIM_ScheduledEvents::Remove(SIM_ScheduleData* data) {
  m_events.remove(data);
  SIM_GetCalendar()->RemoveEntry(data->date, data->text);
  delete data;
}

void SIM_ScheduledEvents::ClearEvents(const std::string& key) {
  // Matches are gathered first because Remove erases from m_events, which would break this loop if
  // done while walking it.
  std::vector<SIM_ScheduleData*> found;
  for (SIM_ScheduleData* data : m_events) {
    if (data->key == key) found.push_back(data);
  }
  for (SIM_ScheduleData* data : found) Remove(data);
}

void SIM_ScheduledEvents::PurgeOld() {
  std::vector<SIM_ScheduleData*> found;
  for (SIM_ScheduleData* data : m_events) {
    if (data->date.IsInPast()) found.push_back(data);
  }
  for (SIM_ScheduleData* data : found) Remove(data);
}

void SIM_ScheduledEvents::GenerateReminders() {
  // Each record dated today becomes a note; a null from Create is skipped, and the note gets the
  // record's key as its context.
  for (SIM_ScheduleData* data : m_events) {
    if (!data->date.IsPresentDay()) continue;
    if (GUI_Postit* note = GUI_Postit::Create(data->text, GUI_Postit::TYPE_SCHEDULEDEVENT)) {
      note->SetContextString(data->key);
    }
  }
}

void SIM_ScheduledEvents::NextDay() {
  PurgeOld();
  GenerateReminders();
}

// Frees every record without going through Remove, so the calendar entries stay.
void SIM_ScheduledEvents::Clear() {
  for (SIM_ScheduleData* data : m_events) delete data;
  m_events.clear();
}

int SIM_SpecialEvent::TriggerDelay = 0;

namespace {
// List fields longer than 127 characters are cut to 127, e.g. a 200-character prerequisite keeps
// its first 127.
constexpr size_t kMaxListField = 127;

std::string CutListField(std::string field) {
  if (field.size() > kMaxListField) field.resize(kMaxListField);
  return field;
}

std::string NextListField(CSV& csv) { return CutListField(csv.GetNextString()); }
}  // namespace

SIM_SpecialEvent::SIM_SpecialEvent() : FamilyMember(this) {}

SIM_SpecialEvent::~SIM_SpecialEvent() = default;

void SIM_SpecialEvent::Open(const char* file) {
  RegisterExitCleanup(Close);
  // Earlier events are deleted before reading, and the delay restarts at 0 so the new set can
  // trigger on the first check.
  Close();
  TriggerDelay = 0;
  std::unique_ptr<CSpreadsheet> sheet(CSpreadsheet::Create(file));
  if (!sheet) return;
  for (size_t row = 0; row < sheet->size(); ++row) {
    // The event is not held here: afterwards it is reached through All, and Close deletes it from
    // there.
    auto* event = new SIM_SpecialEvent();
    event->Load((*sheet)[row], sheet->Origin(row));
  }
}

void SIM_SpecialEvent::Close() {
  DeleteAll(All);
}

// Column order: name, GUI name, invitation text, report text, prerequisites, influences, then
// every remaining field as a modifier.
void SIM_SpecialEvent::Load(const std::string& row, const std::string& origin) {
  CSV csv;
  csv.StartRow(row, origin);
  SetName(csv.GetNextString());
  SetGUIName(csv.GetNextString());
  m_inviteText = csv.GetNextString();
  m_postMortemText = csv.GetNextString();
  SetSource(GetName());
  SetOrigin(origin);

  // Prerequisites, then influences, each list ended by a field that begins with "#". A row that
  // lacks the markers ends its lists at the end of the row.
  bool markersMissing = !csv.ReadListUntilHash(
      [this](const std::string& field) { AddPreRequisite(CutListField(field).c_str(), false, false); });
  // Influence fields shorter than two characters are skipped.
  if (!csv.ReadListUntilHash([this](const std::string& field) {
        if (field.size() >= 2) AddInfluence(CutListField(field).c_str());
      }))
    markersMissing = true;

  while (!csv.Finished()) {
    std::string field = NextListField(csv);
    AddModifier(field.c_str());
  }

  if (markersMissing) {
    // Keyed by the row's origin, so each faulty row is warned about once.
    GWarnOnce("events:" + origin,
              GFormat("%s: special event \"%s\" lacks a \"#\" field ending its prerequisites or influences",
                      origin.c_str(), GetName().c_str())
                  .c_str(),
              __FILE__, __LINE__);
  }
}

void SIM_SpecialEvent::AddInfluence(const char* text) {
  if (!text) return;
  CSV csv;
  // The field reads "name,weight"; a field with no weight gets 0 and so adds nothing to the score.
  csv.Initialise(text, ',', CSV::FieldOrigin(m_origin, text).c_str());
  Influence influence;
  influence.valueName = csv.GetNextString();
  influence.weight = csv.Finished() ? 0.0f : csv.GetNextFloat();
  m_influences.push_back(influence);
}

SIM_SpecialEvent* SIM_SpecialEvent::GetEvent(const char* name) {
  // A null name skips the lookup and is reported under a key with an empty name.
  if (SIM_SpecialEvent* event = name ? FindByName(All, name) : nullptr) return event;
  GErrorOnce(std::string("special event:") + (name ? name : ""), "Special event not found", __FILE__, __LINE__);
  return nullptr;
}

float SIM_SpecialEvent::GetScore() {
  // Example: influences (a, 0.5) and (b, -1) with values 4 and 1 give 0.5 × 4 − 1 × 1 = 1.
  if (m_triggered || !MeetsPrerequisites()) return 0.0f;
  float score = 0.0f;
  for (const Influence& influence : m_influences) {
    score += influence.weight * SIM_GetVede()->GetValue(influence.valueName);
  }
  return score;
}

void SIM_SpecialEvent::CheckTriggerAll() {
  // Trigger sets the delay to 7, so the next seven calls only count it down and the eighth scores
  // again.
  if (TriggerDelay >= 1) {
    --TriggerDelay;
    return;
  }
  SIM_SpecialEvent* best = nullptr;
  // Starting from 0 means only a positive score can win; on equal scores the event met first in
  // All is kept.
  float bestScore = 0.0f;
  for (SIM_SpecialEvent* event : All) {
    float score = event->GetScore();
    if (score > bestScore) {
      bestScore = score;
      best = event;
    }
  }
  if (best && bestScore >= SIM_GetGlobalVariables()->Get("SPECIAL_EVENT_TRIGGER")) best->Trigger();
}

void SIM_SpecialEvent::Trigger() {
  m_triggered = true;
  GUI_PhoneMessage::CreateSpecialEvent(this);
  TriggerDelay = 7;
}

void SIM_SpecialEvent::AttendEvent() {
  // The day ends first, then the modifiers apply at full weight, then the report window opens.
  SIM_GetSim()->EndDay();
  ApplyModifiers(1.0f);
  GUI_SpecialEventPostMortem::Create(this);
}
