// A new game and a load start from the one reset (SIM_SIM::ResetGame): a step added to it runs on
// either start, and what the game left behind that no file holds is forgotten by both.
#include "GUI_YearlyReview.h"
#include "SIM_Date.h"
#include "SIM_NPC.h"
#include "SIM_Projects.h"
#include "SIM_Relationship.h"
#include "SIM_SIM.h"
#include "SIM_ScheduledEvents.h"
#include "SIM_Subsidies.h"
#include "SIM_Vede.h"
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

// What a game holds only while it runs, left as the player can leave it before starting another.
struct LeftOver {
  const char* what;
  void (*leave)();
  bool (*forgotten)();
};

const LeftOver kLeftOvers[] = {
    {"the evening's tasks before bed, done at the end-of-day prompt",
     [] { SIM_GetSim()->ProcessPreBedTasks(); },
     [] { return !SIM_GetSim()->ArePreBedTasksDone(); }},
    {"the offer to pay a friend's share of an evening not gone to",
     [] { SIM_Subsidies::Add(SIM_NPC::All.front()); },
     [] { return SIM_Subsidies::SubsidyOffers.empty(); }},
    {"a special event offered (one the saved game was not), and the pause before the next may be",
     [] { SIM_SpecialEvent::All.back()->Trigger(); },
     [] { return SIM_SpecialEvent::TriggerDelay == 0 && !SIM_SpecialEvent::All.back()->IsTriggered(); }},
    {"the night, held open by the year's review",
     [] {
       SIM_Date tomorrow = *SIM_Date::PPresentDay;
       tomorrow.IncrementDays(1);
       SIM_Date::EndYearDate = SIM_Date(tomorrow.GetDay(), tomorrow.GetMonth(), tomorrow.GetYear());
       HeadlessPlayer::PlayDay();
     },
     [] { return !SIM_GetSim()->IsNight(); }},
    {"an acquaintance become a friend on a third evening out, which holds back any other promotion until "
     "the next evening",
     [] {
       SIM_Vede* vede = SIM_GetVede();
       for (SIM_NPC* npc : SIM_NPC::All) {
         if (npc->GetRelationship(vede)) continue;
         SIM_Relationship* link = SIM_Relationship::Create(vede, npc);  // as an evening's guest has it
         link->SetMeetingCount(3);
         link->AdjustStrength(1.0f);
         return;
       }
     },
     [] { return !SIM_Relationship::ArePromotionsBlocked(); }},
};

TEST(StartReset, WhatTheLastGameLeftIsForgottenByANewGameAndALoad) {
  savetest::PlayNights(1);
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("start"));
  for (const LeftOver& left : kLeftOvers) {
    for (const bool load : {false, true}) {
      SCOPED_TRACE(std::string(left.what) + (load ? ", then a load" : ", then a new game"));
      savetest::PlayNights(1, 3);
      left.leave();
      ASSERT_FALSE(left.forgotten());
      if (load) {
        ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("start")) << SIM_GetLoadGame()->GetFailureText();
      } else {
        savetest::PlayNights(0, 4);
      }
      EXPECT_TRUE(left.forgotten());
    }
  }
}

// A file without a project's group (older, or cut by hand) begins it afresh, as a program that has
// played no game has it, not as the game played before the load left it.
TEST(StartReset, AProjectTheFileDoesNotHoldIsBegunAfresh) {
  savetest::PlayNights(1);
  std::string text = SIM_GetSaveGame()->Compose();
  const size_t begin = text.find("<song>\n");
  const size_t end = text.find("</song>\n");
  ASSERT_TRUE(begin != std::string::npos && end != std::string::npos);
  text.erase(begin, end + 8 - begin);
  SIM_GetSongWriting()->Restore(0.5f, 0.25f, "The last game's song", {0.5f});
  SIM_GetScreenplayWriting()->Restore(0.5f, 0.25f, "The last game's screenplay", {0.5f});

  ASSERT_TRUE(SIM_GetLoadGame()->LoadFromText(text, "start", "start")) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(SIM_GetSongWriting()->GetProgress(), 0.0f);
  EXPECT_TRUE(SIM_GetSongWriting()->GetChunks().empty());
  EXPECT_NE(SIM_GetSongWriting()->GetGUIName(), "The last game's song");
  // The projects the file holds come from it.
  EXPECT_EQ(SIM_GetScreenplayWriting()->GetProgress(), 0.0f);
  EXPECT_NE(SIM_GetScreenplayWriting()->GetGUIName(), "The last game's screenplay");
  savetest::ExpectCleanLog();
}

}  // namespace
