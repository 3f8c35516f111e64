/*
 * A burst steps through a sixteen-frame sheet by elapsed time and makes a sound when it is made
 * for a hit. StepAll removes it once Update returns false after kLifeMs.
 */
#include "GUI_GameExplosion.h"

#include <algorithm>

#include "GRandom.h"
#include "GUI_Sounds.h"

GUI_GameExplosion::GUI_GameExplosion(V2 point, bool miss) : GUI_GamePiece(this), m_point(point), m_miss(miss) {
  const float size = miss ? kMissSize : kHitSize;
  m_sprite.SetTexture("videogame_explosion.dds");
  m_sprite.SetSize(size, size);
  // Each burst turned its own way, so that a row of them does not look stamped.
  m_sprite.Rotate(GRandom::RandReal(0.0f, 360.0f));
  m_sprite.SetUV(kFrames, 0);
  if (!miss) GUI_GetSounds()->PlaySound("data/sounds/videogame_explosion.ogg", false);
  m_timer.StartTimer();
}

bool GUI_GameExplosion::Update() {
  m_timer.Update();
  const float t = (float)m_timer.GetElapsed() / kLifeMs;
  if (t >= 1.0f) return false;
  // Example: 500 ms in, t = 0.5 gives frame 8; the min keeps a t just under 1 from reaching frame
  // 16.
  m_frame = std::min((int)((float)kFrames * t), kFrames - 1);
  return true;
}

bool GUI_GameExplosion::Draw() {
  if (!Update()) return false;
  m_sprite.SetUV(kFrames, m_frame);
  m_sprite.PlaceLocal(m_point.x, m_point.y);
  m_sprite.Draw();
  return true;
}
