#pragma once
// What the video game's planes, shells and bursts share: each class keeps every live object in a
// class-wide list, moves and draws them all once a frame and deletes those that say they are done.
#include <list>

namespace GUI_GamePieces {

// Each piece's Draw (which moves it first), or with draw false its Update alone, in list order; a
// piece that returns false leaves the list and is deleted.
template <class Piece>
void StepAll(std::list<Piece*>& all, bool draw) {
  for (auto it = all.begin(); it != all.end();) {
    Piece* piece = *it;
    if (draw ? piece->Draw() : piece->Update()) {
      ++it;
      continue;
    }
    it = all.erase(it);
    delete piece;
  }
}

// Deletes every piece (each destructor takes itself out of the list).
template <class Piece>
void Clear(std::list<Piece*>& all) {
  while (!all.empty()) delete all.front();
}

}  // namespace GUI_GamePieces
