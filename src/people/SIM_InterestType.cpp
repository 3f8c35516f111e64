/*
 * Loads interest types from a table, turns a name into an interest, and fills a new person's
 * interest list by a weighted draw. BuildList weights each type by the person's cultured and
 * intelligent character types and by how many other people already hold it. ChooseAType then picks
 * one type in proportion to those weights. FillRandomly repeats the draw and adds each new type
 * together with its category. Types live in SIM_InterestType::All, which Close empties, and every
 * interest points at one of those objects.
 */
#include "SIM_InterestType.h"

#include <cstdlib>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "GRandom.h"
#include "SIM_GlobalVariable.h"
#include "SIM_NPC.h"
#include "SIM_TableNumber.h"

namespace {
void ReleaseInterestsAtExit() { SIM_InterestType::Close(); }

// Trait values of a person for the interest draw: strong when the person has the type, weak else.
constexpr float kStrongTrait = 1.0f;
constexpr float kWeakTrait = 0.25f;
}  // namespace

// ---- SIM_InterestType -------------------------------------------------------------------------

SIM_InterestType::SIM_InterestType(const std::string& name, const std::string& guiName, float chemistryWorth,
                                   TYPE culture, TYPE intelligence, const std::string& category)
    : FamilyMember(this, ReleaseInterestsAtExit),
      m_category(category),
      m_name(name),
      m_guiName(guiName),
      m_chemistryWorth(chemistryWorth),
      m_culture(culture),
      m_intelligence(intelligence) {}

SIM_InterestType::~SIM_InterestType() = default;

SIM_InterestType::TYPE SIM_InterestType::StrToType(const std::string& text) {
  if (text == "LOW") return LOW;
  if (text == "MEDIUM") return MEDIUM;
  if (text == "HIGH") return HIGH;
  // Any other text, including an empty column, gives NONE. NONE has an adjuster of 1, so that
  // trait leaves the weight unchanged.
  return NONE;
}

void SIM_InterestType::Open(const char* file) {
  Close();
  CSpreadsheet table(file);
  table.ForEachRow([](CSV& csv, const std::string& origin) {
    std::string name = csv.GetNextString();
    std::string guiName = csv.GetNextString();
    float worth = people::TableFloat(csv.GetNextToken(), origin, "chemistry worth");
    std::string culture = csv.GetNextString();
    std::string intelligence = csv.GetNextString();
    std::string category = csv.GetNextString();
    if (name.empty()) {
      std::string text = GFormat("Interest row without a name in %s", origin.c_str());
      GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
      return;
    }
    // An empty category becomes "#", which FillRandomly reads as having no category.
    if (category.empty()) category = "#";
    // The new object is owned by the family list it joins in its constructor.
    new SIM_InterestType(name, guiName, worth, StrToType(culture), StrToType(intelligence), category);
  });
  if (All.empty()) {
    std::string text = GFormat("No interest types in %s", file);
    GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
  }
}

void SIM_InterestType::Close() {
  DeleteAll(All);
}

SIM_InterestType* SIM_InterestType::GetType(const std::string& name) { return FindByName(All, name); }

// ---- SIM_Interest -----------------------------------------------------------------------------

SIM_Interest::SIM_Interest(SIM_InterestType* type) : SIM_NamedValue(type->GetName(), type->GetGUIName(), 0.0f), m_type(type) {}

SIM_Interest* SIM_Interest::Create(const std::string& name) {
  std::string current = name;
  // Maps the old names to the ones used in the table.
  if (current == "card games") current = "cardgames";
  if (current == "museums") current = "museum";
  SIM_InterestType* type = SIM_InterestType::GetType(current);
  if (!type) {
    GError("Interest type not found", __FILE__, __LINE__);
    return nullptr;
  }
  return new SIM_Interest(type);
}

SIM_Interest* SIM_Interest::CreateRandom() {
  if (SIM_InterestType::All.empty()) return nullptr;
  auto it = SIM_InterestType::All.begin();
  // The draw is uniform, so every type has the same chance whatever its chemistry worth or weight.
  std::advance(it, std::rand() % (int)SIM_InterestType::All.size());
  return new SIM_Interest(*it);
}

// ---- SIM_InterestList -------------------------------------------------------------------------

SIM_InterestList::~SIM_InterestList() { Clear(); }

// A LOW level suits a trait value below 0.33, MEDIUM suits 0.33 to 0.66, and HIGH suits values
// above that. BuildList only passes 1.0 or 0.25. So a HIGH type weighs 1.5 for a person with the
// character type and 0.25 for one without, and a MEDIUM type weighs 0.5 either way.
float SIM_InterestList::GetAdjuster(SIM_InterestType::TYPE level, float value) {
  const bool low = value < 0.33f;
  const bool middle = !low && value < 0.66f;
  switch (level) {
    case SIM_InterestType::LOW:
      return low ? 1.5f : (middle ? 0.5f : 0.25f);
    case SIM_InterestType::MEDIUM:
      return middle ? 1.5f : 0.5f;
    case SIM_InterestType::HIGH:
      return low ? 0.25f : (middle ? 0.5f : 1.5f);
    default:
      return 1.0f;
  }
}

void SIM_InterestList::BuildList(SIM_NPC* npc) {
  GAssert(npc != nullptr, __FILE__, __LINE__);
  ClearProbabilities();
  const float culture = npc && npc->HasCharacterType("cultured") ? kStrongTrait : kWeakTrait;
  const float intelligence = npc && npc->HasCharacterType("intelligent") ? kStrongTrait : kWeakTrait;
  for (SIM_InterestType* type : SIM_InterestType::All) {
    // Example: take a cultured person without the intelligent type and an interest with culture
    // HIGH and intelligence LOW. The weight is 1.5 × 1.5 = 2.25.
    float p = GetAdjuster(type->GetCultureLevel(), culture) * GetAdjuster(type->GetIntelligenceLevel(), intelligence);
    int holders = 0;
    for (const SIM_NPC* other : SIM_NPC::All) {
      if (other != npc && !other->IsHidden() && other->GetInterests().HasInterest(type)) ++holders;
    }
    // Two or more other visible holders halve the weight, so 2.25 becomes 1.125. A single other
    // holder leaves it unchanged.
    if (holders > 1) p *= 0.5f;
    m_probabilities.push_back({type, p});
  }
}

SIM_InterestType* SIM_InterestList::ChooseAType() {
  float total = 0.0f;
  // This is a roulette draw. With weights 1, 2 and 1 the total is 4. A draw of r = 2.5 passes the
  // first entry (running sum 1) and stops at the second (running sum 3).
  for (const Probability& entry : m_probabilities) total += entry.probability;
  // This also covers an empty probability list, as when no types are loaded.
  if (total <= 0.0f) {
    GError("No interest probabilities", __FILE__, __LINE__);
    return nullptr;
  }
  const float r = GRandom::RandReal(0.0f, total);
  float sum = 0.0f;
  for (const Probability& entry : m_probabilities) {
    sum += entry.probability;
    if (sum >= r) return entry.type;
  }
  GError("Interest probability error", __FILE__, __LINE__);
  return nullptr;
}

void SIM_InterestList::FillRandomly(SIM_NPC* npc) {
  BuildList(npc);
  SIM_GlobalVariable* gv = SIM_GetGlobalVariables();
  // The cast truncates the random real, so a draw of 3.8 asks for three interests.
  const int count = (int)GRandom::RandReal(gv->Get("GV_INTERESTS_MIN"), gv->Get("GV_INTERESTS_MAX"));
  // Only types with a weight can be drawn, and a type already held is drawn again: once every
  // drawable type is held the count can never be reached, so the draw stops there.
  int chosen = 0;
  while (chosen < count) {
    bool anyLeft = false;
    for (const Probability& entry : m_probabilities) {
      if (entry.probability > 0.0f && !HasInterest(entry.type)) {
        anyLeft = true;
        break;
      }
    }
    if (!anyLeft) break;
    SIM_InterestType* type = ChooseAType();
    if (!type) break;
    // A type already held uses up a draw without counting toward the total, and the loop draws
    // again.
    if (HasInterest(type)) continue;
    Add(new SIM_Interest(type));
    // The category is added as a second interest that does not count toward the total. It is added
    // only when the category names a loaded type and is not held yet.
    if (type->GetCategory() != "#" && !HasInterest(type->GetCategory())) {
      if (SIM_InterestType* category = SIM_InterestType::GetType(type->GetCategory())) Add(new SIM_Interest(category));
    }
    ++chosen;
  }
}

bool SIM_InterestList::HasInterest(const SIM_InterestType* type) const {
  for (const SIM_Interest* interest : m_interests) {
    if (interest->GetType() == type) return true;
  }
  return false;
}

bool SIM_InterestList::HasInterest(const std::string& name) const {
  for (const SIM_Interest* interest : m_interests) {
    if (interest->GetName() == name) return true;
  }
  return false;
}

// Reveals the first hidden interest. m_someHidden ends true only if another hidden interest
// follows that one, so the flag clears once the last hidden interest is shown.
void SIM_InterestList::UnhideNextInterest() {
  m_someHidden = false;
  bool unhidden = false;
  for (SIM_Interest* interest : m_interests) {
    if (interest->IsVisible()) continue;
    if (!unhidden) {
      interest->SetVisible(true);
      unhidden = true;
    } else {
      m_someHidden = true;
      break;
    }
  }
}

void SIM_InterestList::UnhideAllInterests() {
  for (SIM_Interest* interest : m_interests) interest->SetVisible(true);
  m_someHidden = false;
}

void SIM_InterestList::Clear() {
  // The list owns its interests and deletes them here.
  for (SIM_Interest* interest : m_interests) delete interest;
  m_interests.clear();
}
