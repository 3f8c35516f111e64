#include "ReusedAddresses.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "SIM_Attribute.h"
#include "SIM_Skill.h"

namespace {

constexpr std::size_t kFreedSize = sizeof(SIM_Skill);
constexpr std::size_t kMadeSize = sizeof(SIM_Attribute);
constexpr std::size_t kMostHeld = 4096;

// Plain arrays and a spin lock: the allocator must not allocate.
void* g_held[kMostHeld];
std::size_t g_heldCount = 0;
std::size_t g_given = 0;
std::atomic<bool> g_holding{false};
std::atomic_flag g_lock = ATOMIC_FLAG_INIT;

struct Locked {
  Locked() {
    while (g_lock.test_and_set(std::memory_order_acquire)) {
    }
  }
  ~Locked() { g_lock.clear(std::memory_order_release); }
};

void* TakeHeld() {
  Locked lock;
  if (g_heldCount == 0) return nullptr;
  ++g_given;
  return g_held[--g_heldCount];
}

bool Hold(void* block) {
  if (malloc_usable_size(block) < kMadeSize) return false;
  Locked lock;
  if (g_heldCount == kMostHeld) return false;
  g_held[g_heldCount++] = block;
  return true;
}

}  // namespace

namespace reusedaddresses {

Reuse::Reuse() {
  {
    Locked lock;
    g_given = 0;
  }
  g_holding = true;
}

Reuse::~Reuse() {
  g_holding = false;
  Locked lock;
  while (g_heldCount > 0) std::free(g_held[--g_heldCount]);
}

std::size_t Reuse::Held() {
  Locked lock;
  return g_heldCount;
}

std::size_t Reuse::Given() {
  Locked lock;
  return g_given;
}

}  // namespace reusedaddresses

// Every form of the plain new and delete is replaced, so that each block is freed by the allocator
// that made it (the sanitizer's runtime has its own forms of those not replaced here); the aligned
// forms are left to the library, which pairs them with each other.
void* operator new(std::size_t size) {
  if (size == kMadeSize && g_holding) {
    if (void* block = TakeHeld()) return block;
  }
  const std::size_t made = size == kFreedSize ? std::max(size, kMadeSize) : std::max<std::size_t>(size, 1);
  if (void* block = std::malloc(made)) return block;
  throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

void* operator new[](std::size_t size) { return ::operator new(size); }

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t size) noexcept {
  if (block && size == kFreedSize && g_holding && Hold(block)) return;
  std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }

void operator delete[](void* block) noexcept { std::free(block); }

void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
