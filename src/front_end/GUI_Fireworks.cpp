/*
 * Runs a fireworks show. FireworkDisplay turns it on and launches one at once; each Process, run
 * from Draw, launches another once a random gap of up to MAX_GAP_MS has passed since the last
 * launch. Each launch creates one of three particle emitters at a random screen point and plays a
 * sound, with a chance of a second one. StopDisplay turns the show off and kills the active
 * emitters.
 */
#include "GUI_Fireworks.h"

#include "D3DEngine.h"
#include "GUI_ParticleEmmiter.h"
#include "GUI_ParticleManager.h"
#include "GRandom.h"
#include "GUI_Sounds.h"
#include "Singleton.h"

GUI_Fireworks* GetFireworks() { return StaticInstance<GUI_Fireworks>(); }

void GUI_Fireworks::FireworkDisplay() {
  m_on = true;
  AddFirework();
}

void GUI_Fireworks::Draw() { Process(); }

void GUI_Fireworks::Process() {
  if (!m_on) return;
  if ((float)(GUI_Particles::Now() - m_lastLaunch) > m_gap) AddFirework();
}

void GUI_Fireworks::AddFirework() {
  const V2 at(GRandom::Scene().RandReal(0.0f, D3DEngine::W), GRandom::Scene().RandReal(0.0f, D3DEngine::H));
  if (GRandom::Scene().IsChance(EXTRA_SOUND_CHANCE)) PlaySound();
  static const char* const kinds[3] = {"slowsparks", "redsparks", "smallpyro"};
  GUI_ParticleManager::CreateEmmiter(kinds[GRandom::Scene().Rand() % 3], at, 0.0f);
  m_gap = GRandom::Scene().RandReal(0.0f, MAX_GAP_MS);
  m_lastLaunch = GUI_Particles::Now();
  PlaySound();
}

void GUI_Fireworks::PlaySound() {
  const float volume = GRandom::Scene().RandReal(0.25f, 1.0f);
  const float pan = GRandom::Scene().RandReal(-1.0f, 1.0f);
  const float r = GRandom::Scene().RandUnitFloat();
  // A uniform draw splits the three sounds into near thirds.
  const char* path = r < 0.33f ? "data/sounds/firework1.ogg" : r < 0.66f ? "data/sounds/firework2.ogg" : "data/sounds/firework3.ogg";
  GUI_GetSounds()->PlaySound(path, volume, pan, false);
}

void GUI_Fireworks::StopDisplay() {
  m_on = false;
  GUI_ParticleManager::KillActiveEmmiters();
}
