/*
 * Reads the magazine titles from a spreadsheet, one title per row. Each title keeps its issues,
 * SIM_MagazineAsset objects, in m_issues and deletes them when it goes. Open empties the old
 * titles and reads name, GUI name, description, texture, price and read script. It then gives each
 * title its first issue through Refresh. On day 4 of each week, UpdateAll refreshes every title,
 * dropping unowned issues and adding one. Deleting an issue removes it from its title's list, and
 * the loops here depend on that.
 */
#include "SIM_Magazine.h"

#include <cstdlib>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "SIM_Date.h"
#include "SIM_MagazineAsset.h"
#include "SIM_Script.h"
#include "SIM_TurnMarks.h"

namespace {
// A title holding this many unfinished issues gets no new one until one is finished.
constexpr size_t kMaxHeldIssues = 2;
constexpr int kNewIssueDayOfWeek = 4;

void ReleaseMagazinesAtExit() { SIM_Magazine::Close(); }

}  // namespace

SIM_Magazine::SIM_Magazine() : FamilyMember(this, ReleaseMagazinesAtExit) {}

SIM_Magazine::~SIM_Magazine() {
  // Each issue leaves m_issues as it goes.
  while (!m_issues.empty()) delete m_issues.front();
}

void SIM_Magazine::Open(const char* file) {
  TURN_MARK();
  Close();
  CSpreadsheet sheet(file);
  for (size_t row = 0; row < sheet.size(); ++row) {
    CSV csv;
    csv.Initialise(sheet[row], ',', sheet.Origin(row));
    auto* title = new SIM_Magazine;
    title->Load(csv);
    // A nameless row is dropped before its price is read, with one warning per row.
    if (title->m_name.empty()) {
      GWarnOnce(sheet.Origin(row) + ":magazine", (sheet.Origin(row) + ": a magazine without a name; the row is skipped").c_str(),
                __FILE__, __LINE__);
      delete title;
      continue;
    }
    const std::string price = csv.GetNextString();
    // A price that is not a number leaves m_price at 0.
    if (!CSV::IsNumber(price)) {
      const std::string text = sheet.Origin(row) + ": price \"" + price + "\" of magazine " + title->m_name + " is not a number; taken as 0";
      GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
    } else {
      title->m_price = CSV::ParseFloat(price.c_str());
    }
    title->m_readScript = csv.GetNextString();
    title->Refresh();
  }
}

void SIM_Magazine::Load(CSV& row) {
  row.GetNextToken();  // the row marker
  m_name = row.GetNextString();
  m_guiName = row.GetNextString();
  m_description = row.GetNextString();
  m_texture = row.GetNextString();
}

void SIM_Magazine::Close() {
  DeleteAll(All);
}

SIM_Magazine* SIM_Magazine::GetByName(const std::string& name) { return FindByName(All, name); }

void SIM_Magazine::RefreshAll() {
  for (SIM_Magazine* title : All) title->Refresh();
}

void SIM_Magazine::UpdateAll() {
  TURN_MARK();
  if (SIM_Date::PPresentDay && SIM_Date::PPresentDay->GetDayOfWeek() == kNewIssueDayOfWeek) RefreshAll();
}

void SIM_Magazine::Read() {
  SIM_GetScript()->RunScript(m_readScript, 1.0f);
  SIM_GetScript()->RunScript("read_magazine.txt", 1.0f);
}

void SIM_Magazine::Refresh() {
  for (auto it = m_issues.begin(); it != m_issues.end();) {
    // The iterator is advanced before the delete, because deleting the issue removes it from
    // m_issues.
    SIM_MagazineAsset* issue = *it++;  // the issue unlinks itself
    if (!issue->IsOwned()) delete issue;
  }
  // After the cull only owned issues remain. Because the test is <=, a title holding two owned
  // issues still gets a third, and one holding three gets none.
  if (m_issues.size() <= kMaxHeldIssues) AddIssue();
}

SIM_MagazineAsset* SIM_Magazine::AddIssue() {
  auto* issue = new SIM_MagazineAsset(this);
  m_issues.push_back(issue);
  return issue;
}

SIM_MagazineAsset* SIM_Magazine::GetIssue(size_t index) {
  while (m_issues.size() <= index) AddIssue();
  auto it = m_issues.begin();
  std::advance(it, (long)index);
  return *it;
}

SIM_MagazineAsset* SIM_Magazine::GetUnownedIssue() {
  for (SIM_MagazineAsset* issue : m_issues) {
    if (!issue->IsOwned()) return issue;
  }
  return AddIssue();
}
