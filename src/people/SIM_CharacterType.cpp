/*
 * Loads the character types from a table, one per row, and draws them for NPCs. Open deletes the
 * old set, builds a type for each named row, and warns when nothing was read or every frequency is
 * zero. Types are not stored here; the lookups and the draws find them in All, which comes from
 * the FamilyMember base. ChooseRandom weights each type by the number of visible NPCs already
 * holding it and by the player's job industry. ChooseAdditional uses plain frequencies and skips
 * what the NPC holds and the opposites of those.
 */
#include "SIM_CharacterType.h"

#include <algorithm>
#include <cstdlib>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "SIM_Attribute.h"
#include "SIM_GlobalVariable.h"
#include "SIM_Industry.h"
#include "SIM_JobBase.h"
#include "SIM_NPC.h"
#include "SIM_TableNumber.h"
#include "SIM_Vede.h"

namespace {
void ReleaseTypesAtExit() { SIM_CharacterType::Close(); }

// A null NPC holds nothing, so ChooseAdditional given null considers every type.
bool Holds(const SIM_NPC* npc, const std::string& name) { return npc && npc->HasCharacterType(name.c_str()); }
}  // namespace

SIM_CharacterType::SIM_CharacterType(const std::string& name, const std::string& guiName,
                                     const std::string& description, const std::string& description2,
                                     float frequency, bool positive)
    : FamilyMember(this, ReleaseTypesAtExit),
      m_name(name),
      m_guiName(guiName),
      m_description(description),
      m_description2(description2),
      m_frequency(frequency),
      m_positive(positive) {}

SIM_CharacterType::~SIM_CharacterType() = default;

void SIM_CharacterType::Open(const char* file) {
  // Reopening replaces the set, because the old types are deleted first.
  Close();
  CSpreadsheet table(file);
  float total = 0.0f;
  table.ForEachRow([&total](CSV& csv, const std::string& origin) {
    std::string name = csv.GetNextString();
    std::string guiName = csv.GetNextString();
    std::string description = csv.GetNextString();
    std::string description2 = csv.GetNextString();
    float frequency = people::TableFloat(csv.GetNextToken(), origin, "frequency");
    // Any nonzero number in the positive column counts as true.
    bool positive = people::TableFloat(csv.GetNextToken(), origin, "positive") != 0.0f;
    std::string effect = csv.GetNextToken();
    // A nameless row is skipped after all its columns are read, so its frequency stays out of
    // total.
    if (name.empty()) {
      std::string text = GFormat("%s: character type without a name", origin.c_str());
      GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
      return;
    }
    SIM_CharacterType* type = new SIM_CharacterType(name, guiName, description, description2, frequency, positive);
    type->SetEffect(effect);
    // The opposite column is optional; a row that ends after the effect gets no opposite.
    if (!csv.Finished()) type->SetOpposite(csv.GetNextString());
    // Only positive frequencies are added, and total is used only for the warnings below.
    total += frequency > 0.0f ? frequency : 0.0f;
  });
  if (All.empty()) {
    std::string text = GFormat("%s: no character types; people get none", file);
    GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
  } else if (total <= 0.0f) {
    std::string text = GFormat("%s: every frequency is 0; types are given in table order", file);
    GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
  }
}

void SIM_CharacterType::Close() {
  DeleteAll(All);
}

void SIM_CharacterType::SetEffect(const std::string& field) {
  // When the field is ignored, the effect stays 0, so HasEffects is false and ApplyEffect does
  // nothing.
  if (field.size() <= 3) return;
  CSV parts;
  parts.Initialise(field.c_str(), ',', m_name.c_str());
  m_target = parts.GetNextString();
  m_effect = people::TableFloat(parts.GetNextToken(), "charactertypes " + m_name, "effect amount");
  std::string degrade = parts.GetNextString();
  // For example, "mood,0.2,0.05" gives target mood, amount 0.2 and degrade 0.05. A third part
  // starting with "_" is looked up whole, underscore included, among the tuning numbers.
  if (!degrade.empty() && degrade[0] == '_') {
    m_degrade = SIM_GetGlobalVariables()->Get(degrade);
  } else {
    m_degrade = people::TableFloat(degrade, "charactertypes " + m_name, "effect degrade");
  }
}

SIM_CharacterType* SIM_CharacterType::GetByName(const std::string& name) {
  if (SIM_CharacterType* type = FindByName(All, name)) return type;
  GError(GFormat("character type %s not found", name.c_str()).c_str(), __FILE__, __LINE__);
  return nullptr;
}

float SIM_CharacterType::GetAdjustedFrequency(const SIM_CharacterType* type) {
  int holders = 0;
  for (const SIM_NPC* npc : SIM_NPC::All) {
    if (!npc->IsHidden() && npc->HasCharacterType(type->m_name.c_str())) ++holders;
  }
  // Four or more holders cut the weight to a tenth, and the clamp is skipped: 0.5 becomes 0.05.
  if (holders >= 4) return type->m_frequency * 0.1f;
  // One to three holders take 20% off per holder: 0.5 with two holders gives 0.5 × 0.6 = 0.3.
  if (holders >= 1) return std::clamp(type->m_frequency * (1.0f - 0.2f * (float)holders), 0.0f, 1.0f);
  float frequency = type->m_frequency;
  // With no holders, a type boosted by the player's job industry counts double before the clamp,
  // so 0.7 becomes 1.0.
  if (SIM_JobBase* job = SIM_GetVede()->GetJob()) {
    SIM_Industry* industry = SIM_Industry::GetIndustry(job->GetIndustryName());
    if (industry && industry->BoostsType(type)) frequency *= 2.0f;
  }
  return std::clamp(frequency, 0.0f, 1.0f);
}

SIM_CharacterType* SIM_CharacterType::ChooseRandom() {
  float total = 0.0f;
  // Each adjusted frequency walks every NPC and is computed again in the loop below. The two
  // passes agree as long as no NPC changes in between.
  for (const SIM_CharacterType* type : All) total += GetAdjustedFrequency(type);
  const float r = GRandom::RandReal(0.0f, total);
  float sum = 0.0f;
  if (total > 0.0f) {
    for (SIM_CharacterType* type : All) {
      sum += GetAdjustedFrequency(type);
      // The draw is cumulative. With weights 0.2 and 0.3 and r = 0.35, the running sum reaches 0.2
      // and then 0.5, so the second type is returned.
      if (sum >= r) return type;
    }
  }
  // Nothing drawable is bad data that the table's reader has reported already.
  if (total <= 0.0f) return nullptr;
  GErrorOnce("ChooseRandom", "SIM_CharacterType::ChooseRandom() - Reached the end", __FILE__, __LINE__);
  return nullptr;
}

SIM_CharacterType* SIM_CharacterType::ChooseAdditional(const SIM_NPC* npc) {
  std::vector<SIM_CharacterType*> candidates;
  float total = 0.0f;
  for (SIM_CharacterType* type : All) {
    if (Holds(npc, type->m_name)) continue;
    if (!type->m_opposite.empty() && Holds(npc, type->m_opposite)) continue;
    candidates.push_back(type);
    // Only the collected candidates take part in the draw below, weighted by their base
    // frequencies.
    total += type->m_frequency;
  }
  const float r = GRandom::RandReal(0.0f, total);
  float sum = 0.0f;
  if (total > 0.0f) {
    for (SIM_CharacterType* type : candidates) {
      sum += type->m_frequency;
      if (sum >= r) return type;
    }
  }
  // A total of zero or less, as when the NPC holds or clashes with every type, returns null
  // without an error.
  if (total <= 0.0f) return nullptr;
  GErrorOnce("ChooseAdditional", "SIM_CharacterType::ChooseAdditional() - Reached the end", __FILE__, __LINE__);
  return nullptr;
}

void SIM_CharacterType::ApplyEffect(const char* source, float scale) const {
  if (m_effect == 0.0f) return;
  // The amount is scaled by the caller's factor and sent with the type's target and degrade. A
  // null source becomes "".
  SIM_GetVede()->ApplyEffect(m_target, m_effect * scale, m_degrade, source ? source : "");
}

std::string SIM_CharacterType::GetTargetGUIName() const {
  if (m_target.empty()) return "";
  if (m_target == "vorla") return GTranslation::GetString("CHARACTERTYPE_VORLA");
  if (SIM_Attribute* attribute = SIM_Attribute::GetAttribute(m_target)) return attribute->GetGUIName();
  // The key is formatted into a 64-byte buffer.
  return GTranslation::GetString(("nv_" + m_target.substr(0, 60)).c_str());
}
