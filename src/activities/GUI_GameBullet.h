#pragma once
// One shell of the video game, climbing in a straight line from a lower corner of the play area to
// the point the crosshair marked when it was fired, shrinking as it goes. On arrival it brings down
// every plane there and leaves an explosion, big for a hit and small for a miss.
#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_GamePieces.h"
#include "V2.h"

class GUI_GameBullet : public GUI_GamePiece<GUI_GameBullet> {
 public:
  static constexpr float kFlightMs = 1000.0f;
  static constexpr float kSize = 15.0f;

  GUI_GameBullet(V2 target, V2 start);
  virtual ~GUI_GameBullet() = default;

  // Moves and draws the shell; on arrival it is not drawn, settles what it hit and returns false.
  bool Draw();
  // Moves the shell without drawing it; on arrival it settles what it hit and returns false.
  bool Update();
  V2 GetPosition() const { return m_current; }
  V2 GetTarget() const { return m_target; }
  float GetAngle() const { return m_angle; }

 private:
  float m_distance;
  float m_angle;  // degrees, 0 pointing up, clockwise
  V2 m_target;
  V2 m_current;
  V2 m_start;
  float m_progress = 0.0f;  // of the flight, 0 to 1
  CTexturedSprite m_sprite;
  GTimer m_timer;
};
