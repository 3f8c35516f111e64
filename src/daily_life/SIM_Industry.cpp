/*
 * Reads one industry per table row and keeps every industry in All, where it is looked up by name.
 * Load takes the name, the GUI name, a comma list of boosted character types, and the job offer
 * and rejection texts. BoostsType asks whether a character type is in that list. ClearGlobalFlags
 * zeroes the game-wide value named after each industry, and CloseAll deletes them all.
 */
#include "SIM_Industry.h"

#include <algorithm>

#include "CSV.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "SIM_CharacterType.h"
#include "SIM_NamedValue.h"
#include "SIM_TurnMarks.h"

SIM_Industry::SIM_Industry() : FamilyMember(this) {}

SIM_Industry::~SIM_Industry() = default;

bool SIM_Industry::Load(CSV& csv, const std::string& origin) {
  m_name = csv.GetNextString();
  if (m_name.empty()) {
    std::string text = GFormat("%s: industry without a name; row skipped", origin.c_str());
    GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
    return false;
  }
  m_guiName = csv.GetNextString();
  CSV list;
  list.Initialise(csv.GetNextToken(), ',', CSV::FieldOrigin(origin, "boosted types").c_str());
  while (!list.Finished()) {
    std::string type = list.GetNextString();
    // Leading spaces are stripped, so "a, b" gives "a" and "b"; an empty or all-space entry is
    // dropped.
    size_t start = type.find_first_not_of(' ');
    if (start != std::string::npos) m_boostedTypes.push_back(type.substr(start));
  }
  m_jobOfferText = csv.GetNextString();
  m_jobRejectionText = csv.GetNextString();
  return true;
}

void SIM_Industry::ClearGlobalFlags() {
  TURN_MARK();
  for (SIM_Industry* industry : All) SIM_NamedValueList::ForceGlobal(industry->m_name, 0.0f);
}

SIM_Industry* SIM_Industry::GetIndustry(const std::string& name) { return FindByName(All, name); }

void SIM_Industry::CloseAll() {
  while (!All.empty()) delete All.back();
}

bool SIM_Industry::BoostsType(const std::string& characterType) const {
  return std::find(m_boostedTypes.begin(), m_boostedTypes.end(), characterType) != m_boostedTypes.end();
}

// A null type boosts nothing.
bool SIM_Industry::BoostsType(const SIM_CharacterType* type) const { return type && BoostsType(type->GetName()); }
