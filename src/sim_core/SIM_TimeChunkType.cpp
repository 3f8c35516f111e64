/*
 * Decides whether an activity type can be chosen today and how good an event of it turns out, and
 * reads the rows of the tables these types are loaded from. Prerequisites and quality terms are
 * parsed from comma-separated text into TypeModifier objects that the type owns and deletes, and
 * both are judged against the player's named values. IsAvailable chains the lock, today's schedule
 * and the day, month, prerequisite and time-of-day checks; derived types may override it, the
 * quality and the time of day.
 */
#include "SIM_TimeChunkType.h"

#include <algorithm>
#include <memory>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "GDebug.h"
#include "GFileList.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "GUI_Message.h"
#include "GUI_Sounds.h"
#include "SIM_Date.h"
#include "SIM_NamedValue.h"
#include "SIM_SIM.h"
#include "SIM_ScheduledEvents.h"
#include "SIM_Vede.h"

// Shared by every type, not held per type; ResetUnlockPoints sets it back to 0.
float SIM_TimeChunkType::UnlockPoints = 0.0f;

namespace {
// Longer prerequisite and quality names are cut to this many characters.
constexpr size_t kMaxNameLength = 63;
}

// ---- The tables of types -------------------------------------------------------------------

void SIM_TimeChunkType::ReadTable(const char* file, const char* what, const char* missing, const RowReader& read) {
  // The warning key joins `what` and the file name, so each missing table warns once however often
  // it is read.
  if (!file || !GFile::FileExists(file)) {
    GWarnOnce(GFormat("%s:%s", what, file ? file : ""), GFormat("%s: %s", file ? file : "(no file)", missing).c_str(),
              __FILE__, __LINE__);
    return;
  }
  std::unique_ptr<CSpreadsheet> sheet(CSpreadsheet::Create(file));
  if (!sheet) return;
  // Each row goes out with its own origin, so readers can name that line in warnings.
  for (size_t row = 0; row < sheet->size(); ++row) read(sheet->at(row), sheet->Origin(row));
}

void SIM_TimeChunkType::ReadText(const std::string& text, const char* origin, const RowReader& read) {
  CSpreadsheet sheet;
  sheet.LoadFromText(text, origin);
  for (size_t row = 0; row < sheet.size(); ++row) read(sheet.at(row), sheet.Origin(row));
}

bool SIM_TimeChunkType::StartRow(CSV& csv, const std::string& row, const std::string& origin, std::string& kind,
                                 const char* what) {
  // The origin is set before any column is read, so warnings raised while parsing this row name
  // it.
  SetOrigin(origin);
  csv.StartRow(row, origin);
  kind = csv.GetNextString();
  SetName(csv.GetNextString());
  if (m_name.empty()) {
    GWarnRow(origin, std::string("a ") + what + " without a name; the row is skipped");
    return false;
  }
  SetSource(m_name);
  SetGUIName(csv.GetNextString());
  return true;
}

// ---- TypeModifier ---------------------------------------------------------------------------

bool SIM_TimeChunkType::TypeModifier::Met() const {
  // Unknown names read as 0 through the player's lookup. With threshold 0.3 and a value of 0.3 the
  // term is met as a minimum but not as a "<" maximum, because that comparison is strict.
  float v = SIM_GetVede()->GetValue(name);
  return lessThan ? v < threshold : v >= threshold;
}

// Every NPC passes every prerequisite.
bool SIM_TimeChunkType::TypeModifier::MetForNPC(SIM_NPC*) const { return true; }

void SIM_TimeChunkType::TypeModifier::CalculateGUIName() {
  // The display name comes from the translation key "nv_" plus the value's name.
  guiName = GTranslation::GetString(("nv_" + name).c_str());
}

// ---- SIM_TimeChunkType ----------------------------------------------------------------------

SIM_TimeChunkType::SIM_TimeChunkType() = default;

SIM_TimeChunkType::~SIM_TimeChunkType() {
  // The type owns its prerequisite and quality terms.
  for (TypeModifier* term : m_prerequisites) delete term;
  for (TypeModifier* term : m_qualityTerms) delete term;
}

bool SIM_TimeChunkType::IsAvailable() {
  // A locked type is never available, even when scheduled; a scheduled one skips the day, month,
  // prerequisite and time-of-day checks.
  if (m_locked) return false;
  if (IsScheduledForToday()) return true;
  return RightDayOfWeek() && RightTimeOfYear() && MeetsPrerequisites() && RightTimeOfDay();
}

bool SIM_TimeChunkType::IsScheduledForToday() {
  if (!SIM_GetScheduledEvents()->ScheduledForToday(m_name)) return false;
  if (!SIM_Date::PPresentDay || !SIM_Date::PPresentDay->IsWeekend()) return true;
  // On a two-slot weekend day a scheduled type counts only once the first slot is used.
  return SIM_GetSim()->GetActivitiesRemaining() != 2;
}

bool SIM_TimeChunkType::RightDayOfWeek() {
  // Without a present day no weekday matches.
  if (!SIM_Date::PPresentDay) return false;
  return GetDayAvailable(SIM_Date::PPresentDay->GetDayOfWeek());
}

bool SIM_TimeChunkType::RightTimeOfYear() {
  // Either month set to -1 opens the whole year. The window is inclusive and does not wrap, so a
  // start of 11 and an end of 2 matches no month.
  if (m_startMonth == -1 || m_endMonth == -1) return true;
  // With no present day the month reads as 0.
  int month = SIM_Date::PPresentDay ? SIM_Date::PPresentDay->GetMonth() : 0;
  return m_startMonth <= month && month <= m_endMonth;
}

bool SIM_TimeChunkType::RightTimeOfDay() {
  // Only this type is tied to a time of day here; derived types can override this.
  if (m_name == "bowlingmatch") return SIM_GetSim()->IsEvening();
  return true;
}

bool SIM_TimeChunkType::MeetsPrerequisites() {
  for (TypeModifier* term : m_prerequisites) {
    if (!term->Met()) return false;
  }
  return true;
}

bool SIM_TimeChunkType::MeetsNPCPrerequisites(SIM_NPC* npc) {
  for (TypeModifier* term : m_prerequisites) {
    if (!term->MetForNPC(npc)) return false;
  }
  return true;
}

// Lists the type, greyed, when only a lack of energy keeps it back on one of its days (whether it
// is scheduled today or not), so the player learns that resting would open it.
bool SIM_TimeChunkType::RestrictedOnlyByEnergy() {
  if (m_locked || !RightDayOfWeek() || !RightTimeOfYear() || !RightTimeOfDay()) return false;
  // A type with no prerequisites is never listed as energy-restricted.
  if (m_prerequisites.empty()) return false;
  bool below = false;
  float energy = SIM_GetVede()->GetValue("_energy");
  for (TypeModifier* term : m_prerequisites) {
    // A prerequisite on any other value rules this out, even when that prerequisite is met.
    if (term->name != "_energy") return false;
    if (energy < term->threshold) below = true;
  }
  return below;
}

float SIM_TimeChunkType::GetEventQuality() {
  float total = 0.0f;
  SIM_Vede* vede = SIM_GetVede();
  for (TypeModifier* term : m_qualityTerms) {
    // The player's own value is looked up without creating one, and then the globals.
    SIM_NamedValue* value = vede->GetNamedValue(term->name, false);
    if (!value) value = SIM_NamedValueList::Globals.GetNamedValue(term->name);
    if (value) {
      // Each term adds value times weight: happiness 0.8 at weight 1 plus stress 0.5 at weight
      // -0.4 gives 0.8 - 0.2 = 0.6.
      total += value->GetValue() * term->threshold;
    } else if (term->name == "_random") {
      total += std::clamp(term->threshold * GRandom::RandUnitFloat(), 0.0f, 1.0f);
    }
  }
  return std::clamp(total, 0.0f, 1.0f);
}

float SIM_TimeChunkType::GetPreReq(const char* name) {
  if (!name) return 0.0f;
  for (TypeModifier* term : m_prerequisites) {
    if (term->name == name) return term->threshold;
  }
  return 0.0f;
}

void SIM_TimeChunkType::AddPreRequisite(const char* text, bool flag, bool lessThan) {
  // Text of two characters or fewer adds nothing.
  if (!text || std::string(text).size() <= 2) return;
  CSV csv;
  csv.Initialise(text, ',', CSV::FieldOrigin(m_origin, text).c_str());
  std::string name = csv.GetNextString();
  if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
  // With no second field the value is empty.
  std::string value = csv.Finished() ? std::string() : csv.GetNextString();
  size_t start = value.find_first_not_of(" \t");
  value = start == std::string::npos ? std::string() : value.substr(start);
  // A leading "<" after blanks makes the term a maximum whatever lessThan was passed: "_energy,
  // <0.3" gives name "_energy", threshold 0.3 and lessThan true.
  if (!value.empty() && value[0] == '<') {
    lessThan = true;
    value.erase(0, 1);
  }
  float threshold = CSV::ParseFloat(value.c_str());
  // Names under two characters are dropped after parsing, without a warning.
  if (name.size() < 2) return;
  auto* term = new TypeModifier(name, threshold, flag, lessThan);
  term->CalculateGUIName();
  m_prerequisites.push_back(term);
}

void SIM_TimeChunkType::ParseQuality(const char* text) {
  if (!text || std::string(text).size() < 2) return;
  CSV csv;
  csv.Initialise(text, ',', CSV::FieldOrigin(m_origin, text).c_str());
  while (!csv.Finished()) {
    std::string name = csv.GetNextString();
    if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
    // A name left without a weight at the end of the text gets weight 0.
    float weight = csv.Finished() ? 0.0f : csv.GetNextFloat();
    // A short name has already used up its weight field, so the pairs after it stay aligned.
    if (name.size() < 2) {
      GWarnOnce("quality:" + m_origin + ":" + text,
                GFormat("%sQuality term without a name in \"%s\" (%s)", OriginPrefix().c_str(), text, m_name.c_str())
                    .c_str(),
                __FILE__, __LINE__);
      continue;
    }
    m_qualityTerms.push_back(new TypeModifier(name, weight, false, false));
  }
}

void SIM_TimeChunkType::Unlock() {
  // Unlocking a type that is already unlocked shows no message and plays no sound.
  if (!m_locked) return;
  // The message names the type by its display name in place of the "<ACTIVITY>" token.
  std::string text = GTranslation::GetString("UNLOCKED_ACTIVITY");
  GTranslation::ReplaceToken(text, "<ACTIVITY>", m_guiName.c_str());
  GUI_Message::Create(text, GTranslation::GetString("UNLOCKED_ACTIVITY_TITLE"));
  m_locked = false;
  GUI_GetSounds()->PlaySound(GUI_Sounds::SOUND_FLOURISH);
}

void SIM_TimeChunkType::ForceDayAvailable(int day) {
  // Days run 0 to 6. Others are ignored here, and GetDayAvailable reads them as unavailable.
  if (day >= 0 && day < 7) m_dayFlags[day] = true;
}

bool SIM_TimeChunkType::GetDayAvailable(int day) const {
  if (day < 0 || day >= 7) return false;
  return m_dayFlags[day];
}
