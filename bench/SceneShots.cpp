// Pictures of the screens the frame work touches, drawn through the game's window path (only
// frames that differ from the one on screen, from the kept still layers where they can), for
// comparing two builds pixel for pixel: bench/scene_before_after.sh builds this program against the
// tree before a change too. The game's clock moves 33 ms a frame and the draws are seeded, so both
// builds draw the same frames: the main menu, the options and the new-game menus, a dry first
// evening, the home as dirty as it gets with a dog, its flies and ten friends, then a storm with a
// strike every second over it. Each picture is written as a binary PPM into the folder given.
//
// Usage: SceneShots <folder>
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "GClock.h"
#include "BenchSupport.h"
#include "CInput.h"
#include "D3DEngine.h"
#include "GRandom.h"
#include "GTimer.h"
#include "GUI_Avatar.h"
#include "GUI_GUI.h"
#include "GUI_GameModeBase.h"
#include "GUI_Lightning.h"
#include "GUI_MenuIntro.h"
#include "GUI_MenuNew.h"
#include "GUI_ScreenFader.h"
#include "Game.h"
#include "SIM_Weather.h"
#include "winmain.h"

namespace {

uint32_t g_now = 1000;
uint32_t Clock() { return g_now; }
std::string g_folder;
int g_written = 0;

// The back buffer as the frame left it, before the swap, top row first.
bool Save(const char* name, int frame) {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(gWnd), &width, &height);
  std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  char path[1024];
  std::snprintf(path, sizeof path, "%s/%s-%03d.ppm", g_folder.c_str(), name, frame);
  FILE* file = std::fopen(path, "wb");
  if (!file) {
    std::fprintf(stderr, "SceneShots: cannot write %s\n", path);
    return false;
  }
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  for (int y = height - 1; y >= 0; --y) std::fwrite(pixels.data() + size_t(y) * size_t(width) * 3, 1, size_t(width) * 3, file);
  std::fclose(file);
  ++g_written;
  return true;
}

// One frame as Game::GameProc draws it, with the picture read back between the draw and the swap.
// A frame equal to the one on screen is not drawn, so there is nothing new to save.
void Frame(const char* name, int frame, bool save) {
  D3DEngine* engine = GetD3DEngine();
  g_now += 33;
  engine->BeginRender();
  GetInput()->Process();
  GUI_GetGUI()->UpdateRenderThrottle();
  if (GUI_GameModeBase* mode = GetGame()->GetCurrentMode()) {
    mode->ProcessInput();
    mode->Draw();
  }
  GUI_GetFader()->Draw();
  engine->EndRender();
  if (engine->DrawRecordedFrame()) {
    if (save) Save(name, frame);
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(gWnd));
  }
  // Each frame finished, as a window's swap finishes it. The offscreen driver's swap does not, and
  // the software rasteriser's pixels depend on which draws it takes in one pass: without this a
  // picture would depend on whether the frames before it were read back.
  glFinish();
}

void Frames(const char* name, int count, int every) {
  for (int frame = 0; frame < count; ++frame) Frame(name, frame, frame % every == every - 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: SceneShots <folder>\n");
    return 2;
  }
  g_folder = argv[1];
  const std::string root = bench::MakeGameWorld();
  unsetenv("VORLA2_HEADLESS");
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SceneShots: no video (%s)\n", SDL_GetError());
    return 1;
  }
  D3DEngine::SetGLAttributes();
  SDL_Window* window = SDL_CreateWindow("Vorla 2 shots", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    std::fprintf(stderr, "SceneShots: no window (%s)\n", SDL_GetError());
    return 1;
  }
  gWnd = window;
  GClock::Set(&Clock);
  GRandom::Scene().Seed(7);
  GetD3DEngine()->SetSkipUnchangedFrames(true);
  BActive = GetGame()->InitApp();
  std::srand(7);
  GRandom::Scene().Seed(7);

  Frames("menu", 40, 4);
  GetGame()->SetGameMode(Game::GAMEMODE_OPTIONS);
  Frames("options", 20, 4);
  GetGame()->SetGameMode(Game::GAMEMODE_NEWGAME);
  Frames("newgame", 20, 4);

  GUI_GetAvatar()->Init();
  GUI_MenuNew::Get()->Reset();
  GUI_MenuNew::Start(0);
  GUI_MenuIntro::Start(0);
  HeadlessPlayer::PlayToEndOfDay(true);
  Frames("evening", 30, 3);
  SIM_NamedValueList::ForceGlobal("glob_dirt", 1.0f);
  SIM_NamedValueList::ForceGlobal("dog", 1.0f);
  if (SIM_PetBase* dog = SIM_PetBase::GetByName("dog")) dog->SetOwned(true);
  GUI_GetDirt()->Process();
  bench::BefriendUpTo(10);
  GUI_NPCIcon::PositionAll();
  Frames("dirty", 150, 5);
  SIM_GetWeather()->SetNewWeather(SIM_Weather::WEATHER_RAIN);
  SIM_GetWeather()->ForceIntensity(SIM_Weather::WEATHER_RAIN, 1.0f);
  for (int frame = 0; frame < 240; ++frame) {
    if (frame % 30 == 0) GUI_GetLightning()->PrepareNextStrike();
    Frame("storm", frame, true);
  }
  std::printf("SceneShots: %d pictures in %s\n", g_written, g_folder.c_str());
  GClock::Set(nullptr);
  SDL_DestroyWindow(window);
  gWnd = nullptr;
  SDL_Quit();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return 0;
}
