// The home's mess, its flies, the fish and the ambient sounds: what shows at each dirt level, the
// flies' list, when the flies buzz, and that none of it draws from the simulation's generator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "D3DEngine.h"
#include "GClock.h"
#include "GTimer.h"
#include "GUI_AmbientSounds.h"
#include "GUI_Dirt.h"
#include "GUI_Fish.h"
#include "GUI_GUI.h"
#include "GUI_Insect.h"
#include "GUI_MenuNew.h"
#include "GUI_Sounds.h"
#include "Game.h"
#include "SIM_GlobalVariable.h"
#include "SIM_NamedValue.h"
#include "SIM_Vede.h"
#include "winmain.h"

namespace messtest {

// The tests that install MessClock through GClock::Set move this time by hand, so the flies' buzz
// and the fish move by exact steps; they set the clock back to nullptr at their end.
uint32_t MessNow = 1000;
uint32_t MessClock() { return MessNow; }

// ASSERT_EQ in a void helper returns only from the helper, so a test calling it goes on even when
// the game did not reach play.
void StartGame() {
  BActive = GetGame()->InitApp();
  GUI_MenuNew::Start(0);
  GetGame()->StartNewGame();
  ASSERT_EQ(GetGame()->GetGameMode(), Game::GAMEMODE_INGAME);
}

// The forced globals take effect only through Process, so each case must call this before
// DrawMess. The pets are written as 1 or 0.
void SetMess(float dirt, bool dog, bool cat) {
  SIM_NamedValueList::ForceGlobal("glob_dirt", dirt);
  SIM_NamedValueList::ForceGlobal("dog", dog ? 1.0f : 0.0f);
  SIM_NamedValueList::ForceGlobal("cat", cat ? 1.0f : 0.0f);
  GUI_GetDirt()->Process();
}

// A count is the number of quads whose texture name holds that word. An alpha stays -1 when no
// quad of its kind was drawn; otherwise it is the alpha of the last such quad.
struct Shown {
  int stains = 0, hairs = 0, paws = 0, flies = 0;
  int hairAlpha = -1, pawAlpha = -1;
};

// One frame of the mess and the flies, as the backdrop draws them, counted by texture.
Shown DrawMess() {
  // Begins a render only when none is open, so repeated calls in one test never nest.
  if (!GetD3DEngine()->InScene()) GetD3DEngine()->BeginRender();  // as in a frame, where the sky opened it
  D3DEngine::GetRecorder().SetEnabled(true);
  D3DEngine::GetRecorder().Clear();
  GUI_GetDirt()->Draw();
  GUI_Insect::DrawAll();
  Shown shown;
  for (const DrawRecord& quad : D3DEngine::GetRecorder().Filter(DrawKind::Quad)) {
    if (quad.texture.find("dirt") != std::string::npos) ++shown.stains;
    // The comma operator counts the quad and records its alpha in one statement.
    if (quad.texture.find("pethair") != std::string::npos) ++shown.hairs, shown.hairAlpha = quad.a();
    if (quad.texture.find("pawprint") != std::string::npos) ++shown.paws, shown.pawAlpha = quad.a();
    if (quad.texture.find("fly") != std::string::npos) ++shown.flies;
  }
  return shown;
}

}  // namespace messtest

using namespace messtest;

TEST(Mess, WhatShowsFollowsTheDirtLevelAndThePets) {
  StartGame();
  const int most = (int)SIM_GetGlobalVariables()->Get("GV_MAXDIRTSPRITES");
  ASSERT_GT(most, 0);
  // The hair count runs with the dirt: at 0.85 with a dog, 0.85 × 64 = 54.4 gives 54 hairs, and
  // 0.85 × 255 = 216.75 gives alpha 216. At 0.5, 127.5 gives alpha 127.
  const struct {
    float dirt;
    bool dog, cat;
    int stains, hairs, paws, flies, hairAlpha, pawAlpha;
  } cases[] = {
      {1.0f, true, false, most, 64, 12, 12, 255, 255},
      {0.0f, true, true, 0, 0, 0, 0, -1, -1},
      {1.0f, false, false, most, 0, 0, 12, -1, -1},
      {0.5f, false, true, most / 2, 32, 6, 4, 127, 150},
      {0.85f, true, false, (int)(0.85f * most), 54, 10, 9, 216, 255},
      {0.1f, true, false, (int)(0.1f * most), 0, 0, 0, -1, -1},  // pet mess needs more than 0.1
      {0.3125f, false, false, (int)(0.3125f * most), 0, 0, 1, -1, -1},
  };
  // The cases run in order on one game, each overwriting the last. The dirt level goes into every
  // failure message.
  for (const auto& c : cases) {
    SetMess(c.dirt, c.dog, c.cat);
    const Shown shown = DrawMess();
    EXPECT_EQ(shown.stains, c.stains) << c.dirt;
    EXPECT_EQ(shown.hairs, c.hairs) << c.dirt;
    EXPECT_EQ(shown.paws, c.paws) << c.dirt;
    EXPECT_EQ(shown.flies, c.flies) << c.dirt;
    EXPECT_EQ(shown.hairAlpha, c.hairAlpha) << c.dirt;
    EXPECT_EQ(shown.pawAlpha, c.pawAlpha) << c.dirt;
  }
}

TEST(Mess, TheFliesListOnlyGrowsAndAnotherGamePlacesFreshMess) {
  StartGame();
  SetMess(1.0f, false, false);
  DrawMess();
  // Twelve flies exist after full dirt. Lower levels draw fewer of them but leave the list at
  // twelve, and dirt past 1.0 adds none.
  ASSERT_EQ(GUI_Insect::All.size(), 12u);
  SetMess(0.5f, false, false);
  EXPECT_EQ(DrawMess().flies, 4);
  SetMess(0.0f, false, false);
  EXPECT_EQ(DrawMess().flies, 0);
  EXPECT_EQ(GUI_Insect::All.size(), 12u);
  SetMess(2.0f, false, false);  // past the scale: still at most twelve
  DrawMess();
  EXPECT_EQ(GUI_Insect::All.size(), 12u);

  // The sprite is copied before Initialise runs again. The check fails only when the new first
  // stain stands on exactly the same centre.
  const BaseSprite first = GUI_GetDirt()->GetDirtSprites().front();
  GUI_GetDirt()->Initialise();
  ASSERT_EQ(GUI_GetDirt()->GetDirtSpriteCount(), (size_t)SIM_GetGlobalVariables()->Get("GV_MAXDIRTSPRITES"));
  const BaseSprite again = GUI_GetDirt()->GetDirtSprites().front();
  EXPECT_FALSE(first.GetCenterX() == again.GetCenterX() && first.GetCenterY() == again.GetCenterY());
  GUI_GetDirt()->Clean();
  EXPECT_EQ(GUI_GetDirt()->GetDirtSpriteCount(), 0u);
  EXPECT_EQ(DrawMess().stains, 0);
}

TEST(Mess, FliesBuzzOnlyAboveSixTenthsAndMoreOftenTheDirtier) {
  // The clock is installed before the game starts, so the mess is built at a known MessNow.
  GClock::Set(MessClock);
  StartGame();
  GUI_GetDirt()->Initialise();
  GUI_Sounds* sounds = GUI_GetSounds();
  // Playing the yawn first clears any earlier buzz from the last-played sound, so only the single
  // Draw after the clock step can make this return true.
  auto buzzesAfter = [&](uint32_t ms) {
    sounds->PlaySound("data/sounds/yawn.ogg", false);  // anything but the flies last
    MessNow += ms;
    GUI_GetDirt()->Draw();
    return sounds->GetLastPlayed() == "data/sounds/flies.ogg";
  };
  SetMess(1.0f, false, false);
  EXPECT_FALSE(buzzesAfter(39000));  // the first once 40000 ms have passed since the mess was built
  EXPECT_TRUE(buzzesAfter(2000));
  EXPECT_FALSE(buzzesAfter(19000));  // then every 20000 ms at 1.0
  EXPECT_TRUE(buzzesAfter(2000));
  // At 0.6, two minutes pass with no buzz: the flies need strictly more than six tenths.
  SetMess(0.6f, false, false);
  EXPECT_FALSE(buzzesAfter(60000));
  EXPECT_FALSE(buzzesAfter(60000));
  GClock::Set(nullptr);
}

TEST(Mess, SceneDrawsNeverTouchTheSimulationsGenerator) {
  StartGame();
  // Three values are drawn from seed 4321 and the generator is reseeded. Any rand call made by the
  // drawing or the sounds below would shift the sequence compared at the end.
  srand(4321);
  const int expected[3] = {rand(), rand(), rand()};
  srand(4321);

  SetMess(1.0f, true, true);
  SIM_NamedValueList::ForceGlobal("fish", 1.0f);
  GUI_GetDirt()->Initialise();
  for (int i = 0; i < 20; ++i) {
    DrawMess();
    GUI_GetFish()->Draw();
  }
  EXPECT_TRUE(GUI_GetFish()->IsInitialised());
  GUI_AmbientSounds* ambient = GUI_GetAmbientSounds();
  SetMess(1.0f, false, false);  // so the player's boredom is the only reason for a sound
  SIM_GetVede()->GetNamedValue("boredom", true)->SetValue(0.9f);
  ambient->PlayAmbientSound();
  EXPECT_EQ(GUI_GetSounds()->GetLastPlayed(), "data/sounds/bored_sigh.ogg");
  ambient->PlayBirdSong();
  EXPECT_EQ(GUI_GetSounds()->GetLastPlayed().rfind("data/sounds/birdsong_", 0), 0u) << GUI_GetSounds()->GetLastPlayed();
  ambient->ChooseRandomInterval();
  ambient->ChooseRandomBirdsongInterval();
  // Only lower bounds are checked, since the chosen intervals must not depend on the shared
  // generator.
  EXPECT_GE(ambient->GetInterval(), 10000.0f);
  EXPECT_GE(ambient->GetBirdsongInterval(), 1000.0f);

  for (int value : expected) EXPECT_EQ(rand(), value);
}

TEST(Mess, AmbientSoundsNeedAMoodOrAPet) {
  StartGame();
  // With no dirt, no pets, no boredom and full energy, no ambient sound plays, so the flies stay
  // the last sound played.
  SetMess(0.0f, false, false);
  SIM_GetVede()->GetNamedValue("boredom", true)->SetValue(0.0f);
  SIM_GetVede()->GetNamedValue("_energy", true)->SetValue(1.0f);
  GUI_Sounds* sounds = GUI_GetSounds();
  sounds->PlaySound("data/sounds/flies.ogg", false);
  GUI_GetAmbientSounds()->PlayAmbientSound();
  EXPECT_EQ(sounds->GetLastPlayed(), "data/sounds/flies.ogg");
  SIM_GetVede()->GetNamedValue("_energy", true)->SetValue(0.1f);
  GUI_GetAmbientSounds()->PlayAmbientSound();
  EXPECT_EQ(sounds->GetLastPlayed(), "data/sounds/yawn.ogg");
}

TEST(Mess, FishComeBackInByTheSideTheyLeftFacingTheOtherWay) {
  GClock::Set(MessClock);
  StartGame();
  SIM_NamedValueList::ForceGlobal("fish", 1.0f);
  const float W = (float)GetD3DEngine()->GetScreenWidth();
  GUI_FishSprite& fish = GUI_GetFish()->GetFish(0);
  int turns = 0;
  bool right = false;
  D3DEngine::GetRecorder().SetEnabled(true);
  // The loop is bounded at 40000 frames and stops after three turns.
  for (int frame = 0; frame < 40000 && turns < 3; ++frame) {
    MessNow += 36;  // the largest step a frame takes
    GUI_GetGUI()->UpdateRenderThrottle();
    // The first frame draws once so the fish exists before its direction is read.
    if (frame == 0) {
      GUI_GetFish()->Draw();
      right = fish.IsMovingRight();
    }
    D3DEngine::GetRecorder().Clear();
    GUI_GetFish()->Draw();
    // Frames in which the fish keeps its direction are skipped; only a change of direction is
    // checked.
    if (fish.IsMovingRight() == right) continue;
    // Gone off the right edge, back in from the right swimming left, and the other way round.
    if (right) {
      EXPECT_GT(fish.GetPosition().x, W) << "turn " << turns;
    } else {
      EXPECT_LT(fish.GetPosition().x, 0.0f) << "turn " << turns;
    }
    // After each turn, the sign of the speed must agree with the new direction.
    EXPECT_EQ(fish.GetSpeed() > 0.0f, fish.IsMovingRight());
    right = fish.IsMovingRight();
    ++turns;
  }
  EXPECT_EQ(turns, 3);
  GClock::Set(nullptr);
}
