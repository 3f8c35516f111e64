/*
 * Keeps a boredom value for each name. AddEffect adds to the value of an existing item, or creates
 * the item on first use. Process lowers every value by the tuning number BOREDOM_DEGRADE and then
 * drops the items that fall under kFaintestBoredom.
 */
#include "SIM_Boredom.h"

#include "FamilyList.h"
#include "SIM_GlobalVariable.h"

namespace {
// Boredom below this is forgotten.
constexpr float kFaintestBoredom = 0.05f;
}  // namespace

void SIM_BoredomItem::Degrade() { m_value -= SIM_GetGlobalVariables()->Get("BOREDOM_DEGRADE"); }

void SIM_Boredom::AddEffect(const std::string& name, float amount) {
  for (SIM_BoredomItem* item : m_items) {
    if (item->GetName() == name) {
      item->AddValue(amount);
      return;
    }
  }
  m_items.push_back(new SIM_BoredomItem(name, amount));
}

float SIM_Boredom::GetEffect(const std::string& name) const {
  for (const SIM_BoredomItem* item : m_items) {
    if (item->GetName() == name) return item->GetValue();
  }
  return 0.0f;
}

void SIM_Boredom::Process() {
  if (m_items.empty()) return;
  for (SIM_BoredomItem* item : m_items) item->Degrade();
  // Each PruneItem call removes at most one faint item and returns whether it did. Looping until
  // it returns false clears them all.
  while (PruneItem()) {
  }
}

bool SIM_Boredom::PruneItem() {
  return DeleteFirst(m_items, [](const SIM_BoredomItem* item) { return item->GetValue() < kFaintestBoredom; });
}

void SIM_Boredom::Clear() {
  // The items are owned here and deleted along with the list.
  for (SIM_BoredomItem* item : m_items) delete item;
  m_items.clear();
}
