/*
 * Loads the table of hidden traits into the family list and draws a set of them for each new
 * person. Open replaces whatever was loaded before. Choose loads the table on first use and
 * appends the traits it draws to the person's names.
 */
#include "SIM_HiddenAttribute.h"

#include "CSV.h"
#include "CSpreadsheet.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "GRandom.h"
#include "SIM_TableNumber.h"

namespace {
void ReleaseTraitsAtExit() { SIM_HiddenAttribute::Close(); }
}  // namespace

SIM_HiddenAttribute::SIM_HiddenAttribute(const std::string& name, float chance, const std::string& excluded)
    : FamilyMember(this, ReleaseTraitsAtExit), m_name(name), m_chance(chance), m_excluded(excluded) {}

SIM_HiddenAttribute::~SIM_HiddenAttribute() = default;

void SIM_HiddenAttribute::Open(const char* file) {
  Close();
  CSpreadsheet table(file);
  table.ForEachRow([](CSV& csv, const std::string& origin) {
    std::string name = csv.GetNextString();
    float chance = people::TableFloat(csv.GetNextToken(), origin, "chance");
    // The excluding trait is optional. A row with only two columns gets an empty one, which never
    // excludes anything.
    std::string excluded = csv.Finished() ? std::string() : csv.GetNextString();
    if (name.empty()) {
      std::string text = GFormat("%s: hidden trait without a name", origin.c_str());
      GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
      return;
    }
    // The new object is kept by the family list it joins in its constructor, and Close deletes it.
    new SIM_HiddenAttribute(name, chance, excluded);
  });
  if (All.empty()) {
    // The table is asked for again at every new person: said once.
    std::string text = GFormat("%s: no hidden traits; people get none", file);
    GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
  }
}

void SIM_HiddenAttribute::Close() {
  DeleteAll(All);
}

void SIM_HiddenAttribute::Choose(std::vector<std::string>* names) {
  if (All.empty()) Open();
  if (!names) return;
  for (const SIM_HiddenAttribute* trait : All) {
    if (!GRandom::IsChance(trait->m_chance)) continue;
    bool excluded = false;
    if (!trait->m_excluded.empty()) {
      // Only names already in the list count, including names this same call appended. So when a
      // trait listed later excludes an earlier one that was drawn, the later trait is skipped.
      // When the earlier trait is the one naming the exclusion, both can be added.
      for (const std::string& held : *names) excluded = excluded || held == trait->m_excluded;
    }
    if (!excluded) names->push_back(trait->m_name);
  }
}
