/*
 * Builds the evening classes from table rows, keeps them in static lists by school and by
 * enrolment, and runs one lesson on each chosen evening. Each constructor adds its class to
 * AllClasses and each destructor removes it from every list, so deleting a class is enough to
 * unlist it. Open frees every class and reads the base table; when a mod folder is set, it then
 * reads each mod table and runs DropUnreachable. A lesson spends the fee, adds progress scaled by
 * concentration and finishes the course at 1.0. GenerateReminders keeps the notes and calendar in
 * step, and the hook rebuilds everything and re-enrols by name.
 */
#include "HOOK_EveningClassType.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "GFileList.h"
#include "GTranslation.h"
#include "ActivityHooks.h"
#include "GUI_EveningClassPostMortem.h"
#include "GUI_EveningClasses.h"
#include "GUI_Postit.h"
#include "Game.h"
#include "SIM_Attribute.h"
#include "SIM_Calendar.h"
#include "SIM_Date.h"
#include "SIM_Description.h"
#include "SIM_Finances.h"
#include "SIM_GlobalVariable.h"
#include "SIM_SIM.h"
#include "SIM_Skill.h"
#include "SIM_Script.h"
#include "SIM_TurnMarks.h"
#include "SIM_Statistics.h"
#include "SIM_Vede.h"

// Only AllClasses owns the classes; the other six lists hold the same pointers.
HOOK_EveningClassType::ClassList HOOK_EveningClassType::AllClasses;
HOOK_EveningClassType::ClassList HOOK_EveningClassType::Enrolled;
HOOK_EveningClassType::ClassList HOOK_EveningClassType::DramaClasses;
HOOK_EveningClassType::ClassList HOOK_EveningClassType::MedicalClasses;
HOOK_EveningClassType::ClassList HOOK_EveningClassType::LawClasses;
HOOK_EveningClassType::ClassList HOOK_EveningClassType::TechnicalClasses;
HOOK_EveningClassType::ClassList HOOK_EveningClassType::AdultClasses;

namespace {

// Prerequisite and progress fields are cut to this before they are read; the translation key of a
// class's name keeps at most this much of the name.
constexpr size_t kMaxClassField = 127;
// The translation key is "nv_" plus at most 60 characters of the name.
constexpr size_t kMaxClassKeyName = 60;
// Prerequisite value names keep at most 63 characters.
constexpr size_t kMaxClassValueName = 63;

// A 130-character field cut to 127 loses its last 3 characters; shorter text comes back unchanged.
std::string CutClassField(const std::string& field, size_t most) {
  return field.size() > most ? field.substr(0, most) : field;
}

// "skill,1.0" gives "skill". With no comma, find returns npos and the whole text is kept; null
// gives an empty string.
std::string FirstClassToken(const char* text) {
  const std::string all = text ? text : "";
  return all.substr(0, all.find(','));
}

// Only ASCII letters, digits and the underscore count.
bool IsClassWordStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The numbers a class row allows. Months count from 0, -1 being any; a bad fee costs nothing, as
// before the checks; a lesson teaches at most the whole course.
constexpr CSVNumberRule kFeeColumn = CSVNumberRule("fee", 0, 10000).Clamped().Or(0.0);
// A first or last month outside -1..11, or not whole, rejects the whole row in Load.
constexpr CSVNumberRule kFirstMonthColumn = CSVNumberRule("first month", -1, 11).Whole();
constexpr CSVNumberRule kLastMonthColumn = CSVNumberRule("last month", -1, 11).Whole();
// Column names for warnings about the seven day flags, from day 0 to day 6.
constexpr const char* kDayColumnNames[7] = {"day 0", "day 1", "day 2", "day 3", "day 4", "day 5", "day 6"};
constexpr CSVNumberRule kProgressColumn = CSVNumberRule("progress per lesson", 0.001, 1).Clamped();

// Whether a prerequisite names something a player can reach 1.0 in: another class, an attribute
// or a skill of the skills table.
bool NamesAClassValue(const std::string& name) {
  // Classes still waiting to be dropped are found here too, so DropUnreachable must rescan after
  // each deletion.
  if (HOOK_EveningClassType::GetClassByName(name.c_str()) || SIM_Attribute::GetAttribute(name)) return true;
  for (const SIM_SkillConfig* skill : SIM_SkillConfig::All) {
    if (skill->GetName() == name) return true;
  }
  return false;
}

}  // namespace

// The class joins AllClasses before it loads, so a row that fails stays listed until its caller
// deletes it.
HOOK_EveningClassType::HOOK_EveningClassType() {
  SetNewFriendChance(0.25f);
  AllClasses.push_back(this);
}

HOOK_EveningClassType::~HOOK_EveningClassType() {
  // list::remove drops every matching entry, so no list keeps a dangling pointer after the delete.
  for (ClassList* list : {&AllClasses, &Enrolled, &DramaClasses, &MedicalClasses, &LawClasses, &TechnicalClasses,
                          &AdultClasses})
    list->remove(this);
  // A note still showing belongs to the window manager and goes at the end of the day.
  m_reminder = nullptr;
}

void HOOK_EveningClassType::Open() {
  TURN_MARK();
  // Closing first makes the duplicate-name check in Load compare only against rows of this
  // reading.
  Close();
  LoadFromCSV("data/simulation/eveningclasses.csv", false);
  const std::string folder = GetGame() ? GetGame()->GetModClassesDir() : std::string();
  if (folder.empty()) return;
  GFileList files;
  files.AddFiles((folder + "/*.csv").c_str());
  for (const std::string& name : files.Names()) LoadFromCSV((folder + "/" + name).c_str(), true);
  DropUnreachable();
}

void HOOK_EveningClassType::DropUnreachable() {
  // The skills table is loaded so that skill names can satisfy a prerequisite.
  if (SIM_SkillConfig::All.empty()) SIM_SkillConfig::Open();
  // Each pass deletes at most one class and rescans from the start. If C needs B and B needs a
  // missing X: the first pass accepts C, because B still exists, then deletes B; the second pass
  // deletes C; the third finds nothing and ends.
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (HOOK_EveningClassType* cls : AllClasses) {
      for (size_t i = 0; i < cls->m_prerequisites.size() && !dropped; ++i) {
        const std::string& wanted = cls->m_prerequisites[i]->name;
        if (NamesAClassValue(wanted)) continue;
        // Column 0 is used when no column was recorded for this prerequisite.
        const int column = i < cls->m_prerequisiteColumns.size() ? cls->m_prerequisiteColumns[i] : 0;
        GWarnRow(cls->GetOrigin(), GFormat("column %d (prerequisite): evening class \"%s\" needs \"%s\", which is no "
                                           "class, attribute or skill; the row is skipped",
                                           column, cls->m_name.c_str(), wanted.c_str()));
        dropped = true;
      }
      if (dropped) {
        delete cls;  // and again from the start: a class that needed this one is unreachable now
        // The range-for walks AllClasses, which the destructor has just changed, so it cannot go
        // on.
        break;
      }
    }
  }
}

void HOOK_EveningClassType::Close() {
  DeleteAll(AllClasses);
}

void HOOK_EveningClassType::LoadFromCSV(const char* path, bool mod) {
  if (!path || !GFile::FileExists(path)) return;
  // The sheet is freed on return; each row becomes a class or is deleted at once.
  std::unique_ptr<CSpreadsheet> sheet(CSpreadsheet::Create(path));
  if (!sheet) return;
  for (size_t row = 0; row < sheet->size(); ++row) {
    auto* cls = new HOOK_EveningClassType;
    if (!cls->Load(sheet->at(row), sheet->Origin(row), mod)) delete cls;
  }
}

void HOOK_EveningClassType::LoadFromText(const std::string& text, const char* origin, bool mod) {
  CSpreadsheet sheet;
  sheet.LoadFromText(text, origin);
  for (size_t row = 0; row < sheet.size(); ++row) {
    auto* cls = new HOOK_EveningClassType;
    if (!cls->Load(sheet.at(row), sheet.Origin(row), mod)) delete cls;
  }
}

// Columns in order: category, name, description, script, fee, first month, last month, seven day
// flags, one unused column, prerequisites up to "#", then progress. On false the caller deletes
// the class, and its destructor also takes it back out of the school list that JoinList gave it.
bool HOOK_EveningClassType::Load(const std::string& row, const std::string& origin, bool mod) {
  SetOrigin(origin);
  CSV csv;
  csv.StartRow(row, origin);
  const std::string category = csv.GetNextString();
  const std::string name = csv.GetNextString();
  if (name.empty()) {
    GWarnRow(origin, "an evening class without a name; the row is skipped");
    return false;
  }
  // Saves keep enrolments by name: a second class of one name would never be found again.
  for (const HOOK_EveningClassType* other : AllClasses) {
    // The class itself is skipped, since it is already in AllClasses.
    if (other == this || other->m_name != name) continue;
    GWarnRow(origin, GFormat("column %d (name): evening class \"%s\" is already defined at %s; the row is skipped",
                             csv.Column(), name.c_str(), other->GetOrigin().c_str()));
    return false;
  }
  SetName(name);
  SetSource(name);
  JoinList(category);
  // An unknown category is only warned about; the row still loads.
  if (category != "ADULT" && category != "MEDICAL" && category != "LAW" && category != "DRAMA" &&
      category != "TECHNICAL")
    GWarnRow(origin, "evening class " + name + " has the unknown category \"" + category +
                             "\"; it joins no school");
  // Base classes show a translated name; mod classes show their raw name.
  SetGUIName(mod ? name : GTranslation::GetString("nv_" + CutClassField(name, kMaxClassKeyName)));
  SetDescription(csv.GetNextString());
  SetScript(csv.GetNextString());
  // Script numbers are checked only for mod rows.
  if (mod && !SIM_Script::CheckNumbers(GetScript(), origin, csv.Column())) return false;
  double number = 0.0;
  csv.GetNextNumber(kFeeColumn, number);  // always usable: the fee falls back to 0
  SetCost((float)number);
  double firstMonth = 0.0;
  double lastMonth = 0.0;
  // Both months are required; if the first fails, the last is never read.
  if (!csv.GetNextNumber(kFirstMonthColumn, firstMonth) || !csv.GetNextNumber(kLastMonthColumn, lastMonth))
    return false;
  SetMonths((int32_t)firstMonth, (int32_t)lastMonth);
  for (int day = 0; day < 7; ++day) {
    // Every day must be a whole 0 or 1, and one bad day rejects the row.
    if (!csv.GetNextNumber(CSVNumberRule(kDayColumnNames[day], 0, 1).Whole(), number)) return false;
    m_dayFlags[day] = number != 0.0;
  }
  csv.GetNextToken();  // an unused column

  const bool closed = csv.ReadListUntilHash([this, &csv](const std::string& field) {
    const size_t before = m_prerequisites.size();
    AddPreRequisite(CutClassField(field, kMaxClassField).c_str());
    // A column is recorded only when a prerequisite was actually added, which keeps its index in
    // line with m_prerequisites.
    if (m_prerequisites.size() > before) m_prerequisiteColumns.push_back(csv.Column());
  });
  if (!closed) {
    GWarnRow(origin, "the prerequisites of evening class " + name +
                             " are not closed by a \"#\" field; the class has no progress per lesson");
  } else {
    const std::string progress = CutClassField(csv.GetNextString(), kMaxClassField);
    // Text of one character or not starting like a word is no progress field at all (warned below).
    if (progress.size() >= 2 && IsClassWordStart(progress[0])) {
      if (!CSV::CheckNumber(FirstClassToken(progress.c_str()), kProgressColumn, origin, csv.Column(), number)) return false;
      AddClassModifier((float)number);
    }
    // Checked before the two mood modifiers below are added, so an empty list here means no
    // progress modifier.
    if (m_modifiers.empty())
      GWarnRow(origin, "evening class " + name + " has no usable progress per lesson; its lessons teach nothing");
  }
  // Each lesson also lowers boredom and loneliness.
  AddModifier("boredom,-0.1f,0.25f");
  AddModifier("loneliness,-0.1f,0.25f");
  return true;
}

void HOOK_EveningClassType::JoinList(const std::string& category) {
  if (category == "ADULT") AdultClasses.push_back(this);
  else if (category == "MEDICAL") MedicalClasses.push_back(this);
  else if (category == "LAW") LawClasses.push_back(this);
  else if (category == "DRAMA") DramaClasses.push_back(this);
  else if (category == "TECHNICAL") TechnicalClasses.push_back(this);
}

void HOOK_EveningClassType::AddPreRequisite(const char* text) {
  // The text must be longer than 2 characters and its first token longer than 1; the value named
  // must reach 1.0.
  if (!text || std::string(text).size() <= 2) return;
  const std::string valueName = CutClassField(FirstClassToken(text), kMaxClassValueName);
  if (valueName.size() <= 1) return;
  m_prerequisites.push_back(new TypeModifier(valueName, 1.0f, false, false));
}

void HOOK_EveningClassType::AddClassModifier(float amount) {
  auto* progress = new SIM_Modifier;
  // Named after the class, so the progress value shares the class's name, and ProcessChunk and
  // IsCompleted read it by that name.
  progress->SetName(m_name);
  progress->SetSource(GetSource());
  progress->SetValue(amount);
  progress->SetDegrade("1.0f");
  m_modifiers.push_back(progress);
}

// A linear search that returns the first match; Load keeps names unique.
HOOK_EveningClassType* HOOK_EveningClassType::GetClassByName(const char* name) {
  const std::string wanted = name ? name : "";
  for (HOOK_EveningClassType* cls : AllClasses) {
    if (cls->m_name == wanted) return cls;
  }
  return nullptr;
}

// Passing true writes only calendar entries, with no note. Enroll does not check for a second
// enrolment; the hook does.
void HOOK_EveningClassType::Enroll() {
  Enrolled.push_back(this);
  ProcessReminders(true);
  m_enrolled = true;
}

bool HOOK_EveningClassType::IsCompleted() {
  // A class without a progress modifier is never completed.
  if (m_modifiers.empty()) return false;
  return SIM_GetVede()->GetValue(m_modifiers.front()->GetName()) >= 1.0f;
}

bool HOOK_EveningClassType::IsEnrollable() { return !IsCompleted() && !m_enrolled && MeetsPrerequisites(); }

bool HOOK_EveningClassType::IsAvailable() {
  // Only enrolled classes are offered to the chooser.
  if (!m_enrolled) return false;
  return SIM_TimeChunkType::IsAvailable();
}

bool HOOK_EveningClassType::RightTimeOfDay() { return SIM_GetSim()->IsEvening(); }

void HOOK_EveningClassType::ProcessChunk() {
  SIM_GetScript()->RunScript(GetScript(), 1.0f);
  // The chooser weighed the fee before it offered the lesson.
  SIM_GetFinances()->SpendCash(GetCost());
  // Even a player who cannot think straight picks up a little.
  const float concentration = std::clamp(std::max(SIM_GetVede()->GetConcentration(), 0.2f), 0.0f, 1.0f);
  ApplyModifiers(concentration);
  // Progress reaching 1.0 ends the course after this lesson.
  if (SIM_GetVede()->GetValue(m_name) >= 1.0f) CourseFinished();
  GUI_EveningClassPostMortem::Create(this, concentration);
  SIM_GetStatistics()->ChangeCounter(1, "CLASSESATTENDED");
  SIM_GetDescription()->AddNounCandidate(GTranslation::GetString("DESC_NOUN_STUDENT"),
                                         SIM_GetGlobalVariables()->Get("SOLO_DESC_NOUN_VALUE"));
  // The lesson is done, so tonight's note comes down.
  DropReminder();
  GetDebug()->DebugOut(GFormat("Evening class: %s (progress %.3f)", m_name.c_str(),
                               (double)SIM_GetVede()->GetValue(m_name))
                           .c_str());
}

void HOOK_EveningClassType::DropReminder() {
  // Nulled after the delete, so a second call does nothing harmful.
  delete m_reminder;
  m_reminder = nullptr;
}

void HOOK_EveningClassType::CourseFinished() {
  // Clearing m_enrolled makes IsAvailable false, and IsCompleted keeps the class from being
  // enrolled again.
  m_enrolled = false;
  Enrolled.remove(this);
  DropReminder();
  // Calendar entries are removed by GUI name, the same key ProcessReminders wrote them under.
  SIM_GetCalendar()->RemoveByName(GetGUIName());
  SIM_GetScript()->RunScript("course_completed.txt", 1.0f);
  GetDebug()->DebugOut(GFormat("Evening class completed: %s", m_name.c_str()).c_str());
}

void HOOK_EveningClassType::ProcessReminders(bool calendarOnly) {
  // A second call on the same evening would otherwise leave the first note stuck on the scene.
  DropReminder();
  // With no present day there is no note and no calendar entry.
  if (!SIM_Date::PPresentDay) return;
  const int today = SIM_Date::PPresentDay->GetDayOfWeek();
  if (!calendarOnly && RunsOnDay(today)) {
    if (GUI_Postit* note = GUI_Postit::Create(GTranslation::GetString("REMINDER_EVENING_CLASS"),
                                              GUI_Postit::TYPE_EVENINGCLASS)) {
      note->SetContextString(m_name);
      m_reminder = note;
    }
  }
  // Offsets 0 to 6 cover today and the next six days. If today is 5, a class on day 1 is entered
  // at offset 3, since (5 + 3) % 7 = 1.
  for (int offset = 0; offset < 7; ++offset) {
    if (!RunsOnDay((today + offset) % 7)) continue;
    SIM_Date day = *SIM_Date::PPresentDay;
    day.IncrementDays(offset);
    SIM_GetCalendar()->AddEntry(day, GetGUIName());
  }
}

void HOOK_EveningClassType::GenerateReminders() {
  TURN_MARK();
  const ClassList enrolled = Enrolled;  // finishing a course takes it out of the list
  for (HOOK_EveningClassType* cls : enrolled) {
    if (cls->IsCompleted()) cls->CourseFinished();
  }
  const bool evening = SIM_GetSim()->IsEvening();
  // This loop walks the live list, from which the finished courses are already gone.
  for (HOOK_EveningClassType* cls : Enrolled) {
    if (evening) cls->ProcessReminders(false);
    else cls->DropReminder();
  }
}

void HOOK_EveningClassType::ClearReminders() {
  TURN_MARK();
  // Only enrolled classes are visited; a finished course dropped its note in CourseFinished.
  for (HOOK_EveningClassType* cls : Enrolled) cls->DropReminder();
}

// The hook "eveningclasses": the classes are read again (a mod may have added some) and the class
// list opens with no school chosen, or closes. Rebuilding makes new classes, so the player's
// enrolments are carried over by name; otherwise every course under way would silently end.
void SIM_HookEveningClasses() {
  // Names are taken before Open frees the classes these pointers refer to.
  std::vector<std::string> enrolled;
  for (HOOK_EveningClassType* cls : HOOK_EveningClassType::Enrolled) enrolled.push_back(cls->GetName());
  HOOK_EveningClassType::Open();
  for (const std::string& name : enrolled) {
    HOOK_EveningClassType* cls = HOOK_EveningClassType::GetClassByName(name.c_str());
    // A class that is gone after the rebuild is not re-enrolled. The IsEnrolled check stops a
    // repeated name from enrolling a class twice.
    if (cls && !cls->IsEnrolled()) cls->Enroll();
  }
  GUI_EveningClasses::Create();
}
