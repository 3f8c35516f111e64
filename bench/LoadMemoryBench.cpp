// What a sitting of many loads holds: the seed-1 game played to night 600 and saved, then loaded 20
// times in a row as a player loads from the menu (the main menu, the load menu, the load, a second
// of the game's frames). Prints the heap in use (mallinfo2, mapped blocks included), the heap taken
// from the system and the resident size after the 2nd and the 20th load: a load frees what the
// game before it held, so the two lines agree. Headless by default (the game's own memory);
// with --gl the frames are drawn through real GL as the game's window draws them (the offscreen
// video driver, Mesa's software rasteriser, whose textures live in the program's memory).
#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "BenchSupport.h"
#include "D3DEngine.h"
#include "GClock.h"
#include "Game.h"
#include "HeadlessPlayer.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "winmain.h"

namespace {

uint32_t g_now = 1000;
uint32_t BenchClock() { return g_now; }

double ResidentMB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return (double)resident * (double)sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0);
}

void PrintMemory(int load) {
  const struct mallinfo2 info = mallinfo2();
  constexpr double kMB = 1024.0 * 1024.0;
  std::printf("after load %2d: heap in use %.2f MB, heap from the system %.2f MB, resident %.2f MB\n", load,
              (double)(info.uordblks + info.hblkhd) / kMB, (double)(info.arena + info.hblkhd) / kMB, ResidentMB());
}

// A second of the game's frames, its clock moved 33 ms a frame.
void Frames(int count) {
  for (int i = 0; i < count; ++i) {
    g_now += 33;
    GetGame()->GameProc();
  }
}

bool OpenWindow() {
  unsetenv("VORLA2_HEADLESS");
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  D3DEngine::SetGLAttributes();
  gWnd = SDL_CreateWindow("Vorla 2 load bench", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!gWnd) return false;
  GetD3DEngine()->SetSkipUnchangedFrames(true);  // as the game's window draws
  BActive = GetGame()->InitApp();
  return BActive;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string root = bench::MakeGameWorld();
  GClock::Set(&BenchClock);
  const bool gl = argc > 1 && std::strcmp(argv[1], "--gl") == 0;
  if (gl && !OpenWindow()) {
    std::fprintf(stderr, "LoadMemoryBench: no GL window (%s)\n", SDL_GetError());
    return 1;
  }
  // Headless too, the frames are the game's own: input, the mode, its drawing recorded nowhere.
  if (!gl) {
    HeadlessPlayer::StartApplication();
    BActive = true;
  }
  bench::PlayNights(1, 600);
  if (!SIM_GetSaveGame()->SaveGame("bench")) {
    std::fprintf(stderr, "LoadMemoryBench: the save failed\n");
    return 1;
  }
  Game* game = GetGame();
  for (int load = 1; load <= 20; ++load) {
    game->SetGameMode(Game::GAMEMODE_MAINMENU);
    Frames(10);
    game->SetGameMode(Game::GAMEMODE_LOAD);
    Frames(10);
    if (!SIM_GetLoadGame()->LoadGame("bench")) {
      std::fprintf(stderr, "LoadMemoryBench: load %d failed\n", load);
      return 1;
    }
    Frames(30);
    if (load == 2 || load == 20) PrintMemory(load);
  }
  GClock::Set(nullptr);
  if (gl) {
    SDL_DestroyWindow(static_cast<SDL_Window*>(gWnd));
    gWnd = nullptr;
    SDL_Quit();
  }
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return 0;
}
