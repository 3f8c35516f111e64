// A new game and a load start from the one reset (SIM_SIM::ResetGame): a step added to it runs on
// either start.
#include "SIM_SIM.h"
#include "SaveGameTestSupport.h"

namespace {

int g_resetOwnValue = 0;
void ResetOwnValue() { g_resetOwnValue = 0; }

TEST(StartReset, AStepAddedToTheResetRunsOnANewGameAndOnALoad) {
  savetest::PlayNights(1);
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("start")) << SIM_GetSaveGame()->GetLastError();
  SIM_SIM::AddResetStep(ResetOwnValue);

  g_resetOwnValue = 7;
  savetest::PlayNights(0, 2);  // a new game
  EXPECT_EQ(g_resetOwnValue, 0);

  g_resetOwnValue = 7;
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("start")) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(g_resetOwnValue, 0);

  SIM_SIM::RemoveResetStep(ResetOwnValue);
  g_resetOwnValue = 7;
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("start"));
  EXPECT_EQ(g_resetOwnValue, 7);
  savetest::ExpectCleanLog();
}

}  // namespace
