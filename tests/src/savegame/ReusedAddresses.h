#pragma once
// Addresses handed on at once, for the tests of what a load leaves pointing at the game before it.
// This test program's operator new makes every block of a skill's size large enough for an
// attribute; while a Reuse is alive, the skills' blocks freed are held, and the next attributes
// made take them, the last freed first. A long-running game's allocator may give a freed skill's
// address to an attribute at any time; the plain build's seldom does it in a short test, and the
// sanitizer build's quarantine never does, so without this a pointer kept past its object shows
// nothing wrong in either.
#include <cstddef>

namespace reusedaddresses {

class Reuse {
 public:
  Reuse();
  ~Reuse();  // blocks still held are freed
  Reuse(const Reuse&) = delete;
  Reuse& operator=(const Reuse&) = delete;

  // Blocks freed and held, and those since given to an attribute.
  static std::size_t Held();
  static std::size_t Given();
};

}  // namespace reusedaddresses
