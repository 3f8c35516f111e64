// A frame's own cost, without the GL driver: the whole frame of the game (input, the mode's
// drawing, the fader, the flip) with the renderer recording the frame's commands and comparing them
// with the frame on screen, as the game's window does, on the idle main menu, on a new game's first
// page and on a stormy, messy evening that moves every frame. And the comparison alone. Headless,
// so no GL work is measured: that is the part a still frame no longer does (bench/window_cpu.sh
// measures the real program in a window; SceneFrameBench the GL work of the moving evening).
// Every frame's allocations are counted (allocs, per frame): the game's own goal is none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "GClock.h"
#include "BenchSupport.h"
#include "D3DEngine.h"
#include "GUI_GameModeBase.h"
#include "GTimer.h"
#include "Game.h"
#include "HeadlessPlayer.h"
#include "Paths.h"
#include "winmain.h"

// Every allocation of the program is counted.
namespace {
std::atomic<long long> g_allocations{0};

// The game's timers read this clock in the evening that moves, stepped 33 ms a frame as at 30
// frames a second, so that every frame moves.
uint32_t g_now = 1000;
uint32_t SteppedClock() { return g_now; }
}  // namespace

// The replacements pair malloc with free themselves; the compiler cannot see that they match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// The game started headless, recording its frames as the window does (the tests' recorder off,
// which a window does not run).
void Start() {
  Game* game = GetGame();
  if (!game->IsInitialised()) game->InitApp();
  BActive = true;
  D3DEngine::GetRecorder().SetEnabled(false);
  GetD3DEngine()->SetSkipUnchangedFrames(true);
}

// The frames, counting those drawn (rather than left as on screen) and the allocations of each.
// stepMs: the game's clock moves that much a frame (0: the clock as it is).
void Frames(benchmark::State& state, uint32_t stepMs = 0) {
  D3DEngine* engine = GetD3DEngine();
  GetGame()->GameProc();  // the first frame is drawn; the rest are the same
  const int drawn = engine->GetFramesDrawn();
  const long long allocations = g_allocations.load();
  for (auto _ : state) {
    g_now += stepMs;
    GetGame()->GameProc();
  }
  state.counters["drawn"] = double(engine->GetFramesDrawn() - drawn);
  state.counters["allocs"] = benchmark::Counter(double(g_allocations.load() - allocations),
                                                benchmark::Counter::kAvgIterations);
}

void BM_StillMainMenuFrame(benchmark::State& state) {
  Start();
  GetGame()->SetGameMode(Game::GAMEMODE_MAINMENU);
  Frames(state);
}
BENCHMARK(BM_StillMainMenuFrame);

void BM_StillMorningPageFrame(benchmark::State& state) {
  Start();
  HeadlessPlayer::StartNewGame(1);
  Frames(state);
}
BENCHMARK(BM_StillMorningPageFrame);

// Only the comparison of a recorded frame with an equal one: what deciding to skip costs.
void BM_CompareEqualFrames(benchmark::State& state) {
  Start();
  HeadlessPlayer::StartNewGame(1);
  D3DEngine* engine = GetD3DEngine();
  engine->SetSkipUnchangedFrames(false);
  engine->SetSkipUnchangedFrames(true);
  // Recorded but not yet flipped: the frame as it stands at the flip.
  engine->BeginRender();
  GetGame()->GetCurrentMode()->Draw();
  engine->EndRender();
  const FrameCommands a = engine->GetRecordedFrame();
  const FrameCommands b = a;
  for (auto _ : state) benchmark::DoNotOptimize(a == b);
  state.counters["commands"] = double(a.Commands().size());
  state.counters["vertices"] = double(a.Vertices().size());
}
BENCHMARK(BM_CompareEqualFrames);

// An evening that moves every frame: rain at full strength, the home as dirty as it gets with the
// dog and its flies, ten friends' icons round the avatar.
void BM_StormEveningFrame(benchmark::State& state) {
  GClock::Set(&SteppedClock);
  Start();
  HeadlessPlayer::StartNewGame(1);
  bench::PlayToStormyEvening();
  for (int i = 0; i < 120; ++i) {  // the rain has begun, the sky has turned and the flies have come
    g_now += 33;
    GetGame()->GameProc();
  }
  Frames(state, 33);
  GClock::Set(nullptr);
}
BENCHMARK(BM_StormEveningFrame);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv, bench::MakeGameWorld()); }
