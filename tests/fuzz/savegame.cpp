// A save file from any bytes: the checker splits and checks it without touching the game; a file
// it passes is loaded into a headless game set up once, and the game loaded from it must save
// again as a file the checker passes. A file that passes plays with every attribute effect it
// holds: each is loaded, or skipped with a warning because its attribute is not the game's.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "HeadlessPlayer.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"

VORLA2_FUZZ_TARGET;

namespace {

// The effects the file holds where the reader takes them: <sim_effect> groups of an attribute of
// the player's attributes.
int EffectsHeld(const std::vector<SIM_LoadGame::Line>& lines) {
  static const char* const kPath[] = {"xml", "vede", "attributes", "attribute", "sim_effect"};
  std::vector<const std::string*> open;
  int held = 0;
  for (const SIM_LoadGame::Line& line : lines) {
    if (line.kind == SIM_LoadGame::Line::CLOSE && !open.empty()) open.pop_back();
    if (line.kind != SIM_LoadGame::Line::OPEN) continue;
    open.push_back(&line.tag);
    bool onPath = open.size() == 5;
    for (size_t i = 0; onPath && i < 5; ++i) onPath = *open[i] == kPath[i];
    held += onPath;
  }
  return held;
}

}  // namespace

int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Setup();
  HeadlessPlayer::StartNewGame(1);
  return 0;
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Bytes(data, size);
  std::vector<SIM_LoadGame::Line> lines;
  std::string why;
  const SIM_LoadGame::FAILURE checked = SIM_LoadGame::Parse(text, &lines, &why);
  fuzz::Check(checked == SIM_LoadGame::LOAD_OK || !why.empty(), "a refusal without a reason");
  if (checked == SIM_LoadGame::LOAD_OK) {
    SIM_LoadGame* loader = SIM_GetLoadGame();
    fuzz::Check(loader->LoadFromText(text, "fuzz", "fuzz input"), "a checked save was not loaded");
    fuzz::Check(loader->GetEffectsLoaded() + loader->GetEffectsSkipped() == EffectsHeld(lines),
                "a loaded save lost attribute effects without a word");
    const std::string saved = SIM_GetSaveGame()->Compose();
    fuzz::Check(SIM_LoadGame::Parse(saved, &lines, &why) == SIM_LoadGame::LOAD_OK, "a loaded game saved a broken file");
  }
  fuzz::Forget();
  return 0;
}
