#pragma once
// What the video game's planes, shells and bursts share: each class keeps every live piece in its
// class-wide All, moves and draws them all once a frame and deletes those that say they are done.
//
//   class GUI_GameBullet : public GUI_GamePiece<GUI_GameBullet> { ... bool Draw(); bool Update(); };
//   GUI_GameBullet::GUI_GameBullet(...) : GUI_GamePiece(this), ... { ... }
#include <list>

#include "ExitCleanup.h"

template <class Piece>
class GUI_GamePiece {
 public:
  static inline std::list<Piece*> All;

  // Each piece's Draw (which moves it first), or with draw false its Update alone, in list order; a
  // piece that returns false leaves the list and is deleted.
  static void StepAll(bool draw) {
    for (auto it = All.begin(); it != All.end();) {
      Piece* piece = *it;
      if (draw ? piece->Draw() : piece->Update()) {
        ++it;
        continue;
      }
      it = All.erase(it);
      delete piece;
    }
  }
  static void DrawAll() { StepAll(true); }
  // Deletes every piece (each destructor takes itself out of the list).
  static void Clear() {
    while (!All.empty()) delete All.front();
  }

  GUI_GamePiece(const GUI_GamePiece&) = delete;
  GUI_GamePiece& operator=(const GUI_GamePiece&) = delete;

 protected:
  // The piece joins All; whatever is left of them goes when the program ends.
  explicit GUI_GamePiece(Piece* self) : m_self(self) {
    RegisterExitCleanup(Clear);
    All.push_back(self);
  }
  ~GUI_GamePiece() { All.remove(m_self); }

 private:
  Piece* const m_self;  // this piece, taken out of All without a cast while it is taken apart
};
