// What a whole in-game frame costs through real GL (the offscreen video driver, Mesa's software
// rasteriser): the in-game screen of a new game with its HUD, ten friends' icons round the avatar,
// rain at full strength with lightning striking every second and a home as dirty as it gets, with
// a dog and its flies. Each frame is the game's own (input, the mode, the fader, the swap, drawn
// as the game's window draws: only when it differs from the frame on screen) followed by glFinish,
// so the driver's work is counted. The game's timers read a clock moved 33 ms a frame, so the scene
// moves as it does in the game at 30 frames a second whatever this machine's speed: a strike every
// 30 frames, its flash fading over the next few. 300 frames after 120 of warm-up; prints the median,
// the 95th centile (the frames of a flash, drawn whole) and the mean, and beside them the floor: a
// frame that only clears the screen and swaps. Goals: a median of at most 6 ms with two renderer
// threads on two cores (LP_NUM_THREADS=2 taskset -c 2,3), at most 10 ms on one (LP_NUM_THREADS=1
// taskset -c 2).
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "GClock.h"
#include "BenchSupport.h"
#include "D3DEngine.h"
#include "GUI_Avatar.h"
#include "GUI_Lightning.h"
#include "GUI_MenuIntro.h"
#include "GUI_MenuNew.h"
#include "GRandom.h"
#include "GTimer.h"
#include "Game.h"
#include "Paths.h"
#include "SIM_Weather.h"
#include "winmain.h"

extern "C" void glFinish(void);

namespace {

uint32_t g_now = 1000;
uint32_t BenchClock() { return g_now; }

struct Figures {
  double median, centile95, mean;
};

// Times `frames` calls of frame() after `warmUp` more, each one finished by the driver.
template <typename Frame>
Figures Measure(int warmUp, int frames, Frame frame) {
  std::vector<double> ms;
  ms.reserve(size_t(frames));
  for (int i = 0; i < warmUp + frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    frame(i);
    glFinish();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (i >= warmUp) ms.push_back(took.count());
  }
  double sum = 0.0;
  for (double m : ms) sum += m;
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[ms.size() * 95 / 100], sum / double(ms.size())};
}

}  // namespace

int main() {
  const std::string root = bench::MakeGameWorld();
  unsetenv("VORLA2_HEADLESS");
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SceneFrameBench: no video (%s)\n", SDL_GetError());
    return 1;
  }
  D3DEngine::SetGLAttributes();
  SDL_Window* window = SDL_CreateWindow("Vorla 2 frame bench", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) {
    std::fprintf(stderr, "SceneFrameBench: no window (%s)\n", SDL_GetError());
    return 1;
  }
  gWnd = window;
  // The game's clock and draws fixed, so every run measures the same evening.
  GClock::Set(&BenchClock);
  GRandom::Scene().Seed(7);
  GetD3DEngine()->SetSkipUnchangedFrames(true);  // as the game's window draws
  BActive = GetGame()->InitApp();
  std::srand(7);

  // A new game as a player starts one: the offered figure and names, the intro's Start.
  GUI_GetAvatar()->Init();
  GUI_MenuNew::Get()->Reset();
  GUI_MenuNew::Start(0);
  GUI_MenuIntro::Start(0);
  bench::PlayToStormyEvening();

  // Four seconds of warm-up: the sky's three-second blend into the storm's colours is over.
  constexpr int kWarmUp = 120, kMeasured = 300;
  const Figures scene = Measure(kWarmUp, kMeasured, [](int frame) {
    g_now += 33;
    if (frame % 30 == 0) GUI_GetLightning()->PrepareNextStrike();
    GetGame()->GameProc();
  });
  std::printf("in-game frame, rain %.2f with lightning, mess 1.0, ten friends: median %.2f ms, 95th centile %.2f ms, "
              "mean %.2f ms (%d frames)\n",
              double(SIM_GetWeather()->GetIntensity(SIM_Weather::WEATHER_RAIN)), scene.median, scene.centile95,
              scene.mean, kMeasured);

  // The floor: what a frame costs that draws nothing but the clear, and shows it.
  D3DEngine* engine = GetD3DEngine();
  const Figures floor = Measure(30, kMeasured, [engine](int) {
    engine->BeginRender();
    engine->ClearScreen(0xFF000000u);
    engine->EndRender();
    engine->RedrawNextFrame();  // the same clear each time: shown all the same
    engine->Flip();
  });
  std::printf("floor, a cleared screen shown: median %.2f ms, 95th centile %.2f ms, mean %.2f ms (%d frames)\n",
              floor.median, floor.centile95, floor.mean, kMeasured);
  GClock::Set(nullptr);

  SDL_DestroyWindow(window);
  gWnd = nullptr;
  SDL_Quit();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return 0;
}
