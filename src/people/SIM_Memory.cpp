/*
 * Keeps a person's memories of social events and lets them fade day by day. AddEventMemory first
 * removes any memory of the same type, so each type keeps only its latest one. NextDay weakens
 * every memory by GV_EVENT_MEMORY_DECAY and forgets any that fall below 0.05.
 */
#include "SIM_Memory.h"

#include "FamilyList.h"
#include "SIM_GlobalVariable.h"

namespace {
// A memory weaker than this is forgotten.
constexpr float kFaintestMemory = 0.05f;
}  // namespace

void SIM_EventMemory::Degrade() { m_strength *= 1.0f - SIM_GetGlobalVariables()->Get("GV_EVENT_MEMORY_DECAY"); }

void SIM_Memory::AddEventMemory(SIM_SocialiseType* type, float happiness) {
  PurgeOfType(type);
  m_memories.push_back(new SIM_EventMemory(type, happiness));
}

float SIM_Memory::GetLastTypeMemory(const SIM_SocialiseType* type) const {
  for (const SIM_EventMemory* memory : m_memories) {
    if (memory->GetType() == type) return memory->GetHappiness();
  }
  // Returns a neutral 0.5 when the type has no memory.
  return 0.5f;
}

void SIM_Memory::NextDay() {
  if (m_memories.empty()) return;
  // One look-up for the whole list: the rate is the same for every memory of the day.
  const float keep = 1.0f - SIM_GetGlobalVariables()->Get("GV_EVENT_MEMORY_DECAY");
  // Example: with a decay of 0.1, a memory of strength 1.0 falls to about 0.052 after 28 days.
  // After 29 days it is about 0.047, and it is pruned.
  for (SIM_EventMemory* memory : m_memories) memory->SetStrength(memory->GetStrength() * keep);
  PruneOldMemories();
}

bool SIM_Memory::PurgeItem(const SIM_SocialiseType* type) {
  // DeleteFirst removes one match per call and reports whether it found one. The two loops below
  // call it again until no match is left.
  return DeleteFirst(m_memories, [type](const SIM_EventMemory* memory) { return memory->GetType() == type; });
}

void SIM_Memory::PurgeOfType(const SIM_SocialiseType* type) {
  while (PurgeItem(type)) {
  }
}

bool SIM_Memory::PruneOldMemory() {
  return DeleteFirst(m_memories, [](const SIM_EventMemory* memory) { return memory->GetStrength() < kFaintestMemory; });
}

void SIM_Memory::PruneOldMemories() {
  while (PruneOldMemory()) {
  }
}

void SIM_Memory::Clear() {
  for (SIM_EventMemory* memory : m_memories) delete memory;
  m_memories.clear();
}
