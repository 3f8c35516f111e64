/*
 * Remembers which dishes were eaten and on what turn, so that a dish eaten too often lately counts
 * as boring. One instance is made on first use and freed at exit. Open empties it for a new game.
 * Add records a dish at the current turn and then prunes. Restore adds an entry with a given turn
 * and does not prune.
 */
#include "SIM_FoodMemory.h"

#include "ExitCleanup.h"
#include "FamilyList.h"
#include "SIM_SIM.h"
#include "SIM_TurnMarks.h"

namespace {

// Two weeks: a dish eaten longer ago than this is forgotten.
constexpr int32_t kFoodMemoryDays = 14;
// Two recent meals of one dish make it a boring choice.
constexpr int kTimesToBore = 2;

SIM_FoodMemory* g_foodMemory = nullptr;

void DestroyFoodMemory() {
  delete g_foodMemory;
  g_foodMemory = nullptr;
}

// Measured in turns; the day constants are compared with it directly.
int32_t TurnsAgo(const SIM_FoodMemoryItem* item) { return SIM_GetSim()->GetTurnCount() - item->turn; }

}  // namespace

SIM_FoodMemory* SIM_GetFoodMemory() {
  if (!g_foodMemory) {
    g_foodMemory = new SIM_FoodMemory;
    RegisterExitCleanup(DestroyFoodMemory);
  }
  return g_foodMemory;
}

SIM_FoodMemory::~SIM_FoodMemory() { Clear(); }

void SIM_FoodMemory::Open() {
  TURN_MARK();
  SIM_GetFoodMemory()->Clear();
}

void SIM_FoodMemory::Clear() {
  for (SIM_FoodMemoryItem* item : m_items) delete item;
  m_items.clear();
}

void SIM_FoodMemory::Add(const std::string& dish) {
  Restore(dish, SIM_GetSim()->GetTurnCount());
  // Repeats until PruneOldData reports that nothing more was deleted.
  while (PruneOldData()) {
  }
}

void SIM_FoodMemory::Restore(const std::string& dish, int32_t turn) {
  auto* item = new SIM_FoodMemoryItem;
  item->name = dish;
  item->turn = turn;
  m_items.push_back(item);
}

bool SIM_FoodMemory::PruneOldData() {
  return DeleteFirst(m_items, [](const SIM_FoodMemoryItem* item) { return TurnsAgo(item) > kFoodMemoryDays; });
}

bool SIM_FoodMemory::IsBoringChoice(const std::string& dish) const {
  int count = 0;
  for (const SIM_FoodMemoryItem* item : m_items)
    if (item->name == dish && TurnsAgo(item) < kFoodMemoryDays) ++count;
  return count >= kTimesToBore;
}
