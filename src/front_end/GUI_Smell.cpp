/*
 * Flies shown over a dirty player. GUI_GetSmell builds the single overlay on first use, and
 * GUI_BuiltSmell reaches it without building it. Draw reads the smell on every 31st in-game draw
 * and moves only the first FliesFor(smell) flies; the rest stay where they stopped.
 */
#include "GUI_Smell.h"

#include <cmath>

#include "GRandom.h"
#include "GUI_Avatar.h"
#include "GUI_GUI.h"
#include "Game.h"
#include "SIM_Vede.h"
#include "Singleton.h"
#include "StringUtils.h"

namespace {
GUI_Smell* g_builtSmell = nullptr;
}  // namespace

GUI_Smell* GUI_GetSmell() {
  if (!g_builtSmell) g_builtSmell = StaticInstance<GUI_Smell>();
  return g_builtSmell;
}

GUI_Smell* GUI_BuiltSmell() { return g_builtSmell; }

GUI_SmellyFly::GUI_SmellyFly() {
  const V2 centre = GUI_GetAvatar()->GetCenter();
  m_position = V2(centre.x + GRandom::Scene().RandReal(-64.0f, 64.0f), GRandom::Scene().RandReal(centre.y - 256.0f - 16.0f, centre.y - 256.0f + 8.0f));
  SetSize(6.0f, 6.0f);
  PickDestination();
  SetTexture("fly.dds");
  SetUV(4, 0);
}

void GUI_SmellyFly::PickDestination() {
  const V2 centre = GUI_GetAvatar()->GetCenter();
  // The band is 24 pixels deep, from 272 to 248 above the centre, the same band the constructor
  // starts a fly in.
  m_destination = V2(centre.x + GRandom::Scene().RandReal(-64.0f, 64.0f), GRandom::Scene().RandReal(centre.y - 272.0f, centre.y - 248.0f));
}

void GUI_SmellyFly::Draw() {
  const float dx = m_destination.x - m_position.x;
  const float dy = m_destination.y - m_position.y;
  // Within 4 pixels of its target, the fly only picks a new one and does not move on that draw.
  if (std::sqrt(dx * dx + dy * dy) < 4.0f) {
    PickDestination();
  } else {
    const float heading = AngleToObject(double(m_position.x), double(m_position.y), double(m_destination.x),
                                        double(m_destination.y));
    rotation = heading;
    // The fly moves 1.2 pixels per draw, scaled by the GUI's render throttle.
    const float step = 1.2f * GUI_GetGUI()->GetRenderThrottle();
    const double radians = (double)heading * 0.017453277777777776;
    m_position.x += (float)std::sin(radians) * step;
    m_position.y -= (float)std::cos(radians) * step;
  }
  PlaceLocal(m_position.x, m_position.y);
  CTexturedSprite::Draw();
}

int GUI_Smell::FliesFor(float smell) {
  if (smell < 0.5f) return 0;
  // Example: a smell of 0.75 gives a fraction of 0.5 and two flies. A smell of 0.6 gives 0.8, cut
  // to none. Any smell above 1 is held at four flies.
  float fraction = (smell - 0.5f) / 0.5f;
  if (fraction < 0.0f) fraction = 0.0f;
  if (fraction > 1.0f) fraction = 1.0f;
  return (int)(FLY_COUNT * fraction);
}

// The flies keep their places: drawn again only once a smell is read, they fly on from their band
// above the figure as the freshly made ones do, and the scene's stream keeps its draws.
void GUI_Smell::Initialise() {
  m_smell = 0.0f;
  m_frameCounter = 0;
}

void GUI_Smell::Draw() {
  if (GetGame()->GetGameMode() != Game::GAMEMODE_INGAME) return;
  // The counter passes READ_EVERY on the 31st call, so the first read after Initialise comes 31
  // draws in.
  if (++m_frameCounter > READ_EVERY) {
    m_smell = 1.0f - SIM_GetVede()->GetValue("_cleanliness");
    m_frameCounter = 0;
  }
  const int count = FliesFor(m_smell);
  for (int i = 0; i < count; ++i) m_flies[i].Draw();
}
