/*
 * Reads particle looks from text files and serves them by name. Open deletes any configurations
 * left and then creates one per file in data/particles. Each one joins All through its
 * FamilyMember base as it is constructed, so nothing here keeps the pointers. GetConfig opens on
 * demand and searches All. Close deletes them all and clears BOpened, so the next request reads
 * the files again. Save writes the same keys that Load reads.
 */
#include "GUI_ParticleConfig.h"

#include <cstdio>
#include <cstdlib>

#include "GDebug.h"
#include "GFileList.h"
#include "IniLoader.h"

bool GUI_ParticleConfig::BOpened = false;

GUI_ParticleConfig::GUI_ParticleConfig() : FamilyMember(this) {}

GUI_ParticleConfig::~GUI_ParticleConfig() = default;

void GUI_ParticleConfig::Load(const char* path) {
  IniLoader ini;
  ini.LoadSection("config", path);
  // A missing key reads as "" and so as 0, as the files have always been read.
  auto f = [&](const char* key) { return (float)atof(ini.GetValue(key)); };
  m_name = ini.GetValue("Name");
  m_textureName = ini.GetValue("TextureName");
  if (m_name.empty()) GWarning(GFormat("%s: no \"Name\" in section [config]; no effect can ask for it", path).c_str(), __FILE__, __LINE__);
  if (m_textureName.empty()) {
    GWarning(GFormat("%s: no \"TextureName\" in section [config]; its particles are drawn untextured", path).c_str(),
             __FILE__, __LINE__);
  } else {
    // The renderer's own report of a missing picture then says which file asked for it.
    GDataPlace place(path);
    // The place object lives to the end of this block, so it covers the texture request.
    m_texture.SetTexture(m_textureName);
  }
  MinXVelocity = f("MinXVelocity");
  MaxXVelocity = f("MaxXVelocity");
  MinYVelocity = f("MinYVelocity");
  MaxYVelocity = f("MaxYVelocity");
  MinSize = f("MinSize");
  MaxSize = f("MaxSize");
  AlphaFalloff = f("AlphaFalloff");
  SizeFalloff = f("SizeFalloff");
  SpeedFalloff = f("SpeedFalloff");
  XScatter = f("XScatter");
  YScatter = f("YScatter");
  ParticlesPerSecond = f("ParticlesPerSecond");
  // InitialParticles is the one integer field; atoi cuts a fractional value.
  InitialParticles = atoi(ini.GetValue("InitialParticles"));
  Lifetime = f("Lifetime");
}

void GUI_ParticleConfig::Open() {
  // Returns at once while opened. Otherwise the loop below ends because each destroyed
  // configuration takes itself out of All.
  if (BOpened) return;
  while (!All.empty()) delete All.back();
  GFileList files;
  files.AddFiles("data/particles/*.txt");
  for (const std::string& name : files.Names()) {
    char path[512];
    // snprintf cuts names too long for the buffer.
    snprintf(path, sizeof(path), "data/particles/%s", name.c_str());
    GUI_ParticleConfig* config = new GUI_ParticleConfig();
    config->Load(path);
  }
  BOpened = true;
}

void GUI_ParticleConfig::Close() {
  while (!All.empty()) delete All.back();
  BOpened = false;
}

GUI_ParticleConfig* GUI_ParticleConfig::GetConfig(const char* name) {
  Open();
  for (GUI_ParticleConfig* config : All) {
    // The first configuration with that name wins when files repeat one.
    if (config->m_name == name) return config;
  }
  // Keyed by the name, so each missing name is reported once however often it is asked for.
  GErrorOnce(std::string("particle:") + name, GFormat("Particle config not found: \"%s\"", name).c_str(), __FILE__,
             __LINE__);
  return nullptr;
}

void GUI_ParticleConfig::Save(const char* path) const {
  FILE* file = fopen(path, "wt");
  GAssert(file != nullptr, __FILE__, __LINE__);
  if (!file) return;
  fprintf(file, "[config]\n");
  fprintf(file, "Name = %s\n", m_name.c_str());
  fprintf(file, "TextureName = %s\n", m_textureName.c_str());
  // Values are written to three decimals, so a round trip through Load can lose finer precision.
  fprintf(file, "MinXVelocity = %.3f\n", (double)MinXVelocity);
  fprintf(file, "MaxXVelocity = %.3f\n", (double)MaxXVelocity);
  fprintf(file, "MinYVelocity = %.3f\n", (double)MinYVelocity);
  fprintf(file, "MaxYVelocity = %.3f\n", (double)MaxYVelocity);
  fprintf(file, "AlphaFalloff = %.3f\n", (double)AlphaFalloff);
  fprintf(file, "SizeFalloff = %.3f\n", (double)SizeFalloff);
  fprintf(file, "SpeedFalloff = %.3f\n", (double)SpeedFalloff);
  fprintf(file, "XScatter = %.3f\n", (double)XScatter);
  fprintf(file, "YScatter = %.3f\n", (double)YScatter);
  fprintf(file, "MinSize = %.3f\n", (double)MinSize);
  fprintf(file, "MaxSize = %.3f\n", (double)MaxSize);
  fprintf(file, "ParticlesPerSecond = %.3f\n", (double)ParticlesPerSecond);
  fprintf(file, "InitialParticles = %d\n", InitialParticles);
  fprintf(file, "Lifetime = %.3f\n", (double)Lifetime);
  fclose(file);
}
