/*
 * Keeps the clock function every GClock reader calls; a null source restores timeGetTime.
 */
#include "GClock.h"

#include "Timing.h"

namespace {
GClock::Source g_source = &timeGetTime;
}

namespace GClock {

uint32_t Now() { return g_source(); }

void Set(Source source) { g_source = source ? source : &timeGetTime; }

Source Get() { return g_source; }

}  // namespace GClock
