#pragma once
// A burst where a shell arrived: a big one with a bang over a plane it brought down, a small
// silent puff for a miss. It plays the sixteen frames of its sheet over a second and is gone.
#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_GamePieces.h"
#include "V2.h"

class GUI_GameExplosion : public GUI_GamePiece<GUI_GameExplosion> {
 public:
  static constexpr float kLifeMs = 1000.0f;
  static constexpr float kHitSize = 68.0f;
  static constexpr float kMissSize = 32.0f;
  static constexpr int kFrames = 16;  // a 4 x 4 sheet

  GUI_GameExplosion(V2 point, bool miss);
  virtual ~GUI_GameExplosion() = default;

  bool Draw();    // false once the last frame has shown
  bool Update();  // the same without drawing
  bool IsMiss() const { return m_miss; }
  V2 GetPosition() const { return m_point; }

 private:
  V2 m_point;
  bool m_miss;
  int m_frame = 0;  // of the sheet, shown now
  CTexturedSprite m_sprite;
  GTimer m_timer;
};
