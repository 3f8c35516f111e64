#pragma once
// The millisecond clock the game's moving parts read: every timer, the double-click test, a silent
// sound device's playing time and the particles. It is timeGetTime unless a test or the headless
// player installs a clock of its own, which then moves all of them together.
#include <cstdint>

namespace GClock {
using Source = uint32_t (*)();

uint32_t Now();
// nullptr: back to timeGetTime.
void Set(Source source);
Source Get();
}  // namespace GClock
