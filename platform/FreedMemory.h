#pragma once
// Hands the pages of the heap that nothing holds any more back to the system. The C library keeps
// what a program frees for its next allocations; after a load has deleted a whole game, that is
// the last game's worth of pages, and a sitting of many loads would hold more after each one.
void GiveBackFreedMemory();
