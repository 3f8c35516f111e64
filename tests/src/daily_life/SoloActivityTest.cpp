// Solo activities: the table read into types (and its broken rows), what an evening alone does in
// its order (script, price, effects, the slot, boredom, statistics), the chance of meeting somebody
// new, the unlocks and their place in the save. Each runs in a real new game.
#include <gtest/gtest.h>

#include <string>

#include "GDebug.h"
#include "HeadlessPlayer.h"
#include "SIM_Asset.h"
#include "SIM_Attribute.h"
#include "SIM_Boredom.h"
#include "SIM_Finances.h"
#include "SIM_LoadGame.h"
#include "SIM_NamedValue.h"
#include "SIM_SIM.h"
#include "SIM_SaveGame.h"
#include "SIM_SoloActivityInstance.h"
#include "SIM_SoloActivityType.h"
#include "SIM_Statistics.h"
#include "SIM_TimeChunkType.h"
#include "SIM_Vede.h"
#include "TestSupport.h"

namespace {

// A row of the table: instance kind, name, then unlock points, script, details key, new-friend
// chance, ignore-effects flag and cost, every day and month, and what follows the unused column.
std::string SoloRow(const std::string& name, const std::string& cost, const std::string& tail,
                    const std::string& script = "", int ignore = 0, float unlock = 0.0f) {
  // With only the name and cost given, SoloRow("free", "0", "#") gives "#,,free,GUI free,About
  // <TOWNNAME>,noun,0.000000,\"\",0,default,0,0,0,-1,-1,1,1,1,1,1,1,1,,#". The unlock value is
  // written with std::to_string, hence the six decimals.
  return "#,," + name + ",GUI " + name + ",About <TOWNNAME>,noun," + std::to_string(unlock) + ",\"" + script + "\"" +
         ",0,default,0," + std::to_string(ignore) + "," + cost + ",-1,-1,1,1,1,1,1,1,1,," + tail + "\n";
}

// Each test runs in the evening with slots set to (1, 0), so that processing a solo activity has
// an evening to use.
class SoloGame : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessPlayer::StartNewGame(4);
    SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_EVENING);
    SIM_GetSim()->SetSlots(1, 0);
  }
  static void Load(const std::string& rows) {
    SIM_SoloActivityType::Close();
    SIM_SoloActivityType::LoadTypesFromText("header\n" + rows, "fixture.csv");
  }
  static std::string Log() { return testsupport::ReadFile(GetDebug()->GetPath()); }
};

TEST_F(SoloGame, ARowReadsIntoEveryColumn) {
  // The days 1,0,1,0,1,0,1 make the even days available. The quoted effects run up to "#", and the
  // prerequisites follow it.
  Load("#,TVINSTANCE,telly,Telly,Watch <TOWNNAME> news,viewer,2.5,Call(walkpark),1,story,0.3,1,12.5,3,5,1,0,1,0,1,0,1,skip,"
       "\"happiness,0.1,0.5\",\"stress,-0.2,0.6\",#,\"_energy,0.3\",\"fitness,0.2\"\n");
  ASSERT_EQ(SIM_SoloActivityType::All.size(), 1u);
  SIM_SoloActivityType* type = SIM_SoloActivityType::All.front();
  EXPECT_EQ(type->GetInstanceKind(), "TVINSTANCE");
  EXPECT_EQ(type->GetName(), "telly");
  EXPECT_EQ(type->GetGUIName(), "Telly");
  EXPECT_EQ(type->GetDescription(), "Watch <TOWNNAME> news") << "the town is named where it is shown";
  EXPECT_EQ(type->GetDescriptionNoun(), "viewer");
  EXPECT_FLOAT_EQ(type->GetUnlockThreshold(), 2.5f);
  EXPECT_TRUE(type->IsLocked());
  EXPECT_EQ(type->GetScript(), "Call(walkpark)");
  EXPECT_TRUE(type->GetVariableEffects());
  EXPECT_EQ(type->GetDetailsKey(), "story");
  EXPECT_FLOAT_EQ(type->GetNewFriendChance(), 0.3f);
  EXPECT_TRUE(type->GetIgnoreModifiers());
  EXPECT_FLOAT_EQ(type->GetCost(), 12.5f);
  EXPECT_EQ(type->GetStartMonth(), 3);
  EXPECT_EQ(type->GetEndMonth(), 5);
  for (int day = 0; day < 7; ++day) EXPECT_EQ(type->GetDayAvailable(day), day % 2 == 0) << day;
  ASSERT_EQ(type->GetModifiers().size(), 2u);
  EXPECT_EQ(type->GetModifiers()[1]->GetName(), "stress");
  ASSERT_EQ(type->GetPreRequisites().size(), 2u);
  EXPECT_EQ(type->GetPreRequisites()[1]->name, "fitness");
  EXPECT_EQ(SIM_SoloActivityType::GetByName("telly"), type);
}

TEST_F(SoloGame, BrokenRowsWarnWithFileAndLineAndKeepADefault) {
  // "lots" is not a number, so the cost falls back to 0. "open" has no closing "#", so both fields
  // become effects. "hooked" calls one known hook and one unknown hook.
  Load(SoloRow("pricey", "lots", "#") + SoloRow("open", "3", "\"happiness,0.1,0.5\",\"_energy,0.3\"") +
       SoloRow("hooked", "0", "#", "Call(cleanhome);Call(nosuchhook)"));
  ASSERT_EQ(SIM_SoloActivityType::All.size(), 3u);
  EXPECT_FLOAT_EQ(SIM_SoloActivityType::All.front()->GetCost(), 0.0f);
  SIM_SoloActivityType* open = SIM_SoloActivityType::GetByName("open");
  // Without the closing field everything after the unused column is an effect.
  EXPECT_EQ(open->GetModifiers().size(), 2u);
  EXPECT_TRUE(open->GetPreRequisites().empty());
  const std::string log = Log();
  EXPECT_NE(log.find("fixture.csv:2: cost \"lots\" of solo activity pricey is not a number"), std::string::npos) << log;
  EXPECT_NE(log.find("fixture.csv:3: the effects of solo activity open are not closed"), std::string::npos);
  EXPECT_NE(log.find("fixture.csv:4: solo activity hooked calls the unknown hook \"nosuchhook\""), std::string::npos);
  // Only the unknown hook is reported; "cleanhome" must not be.
  EXPECT_EQ(log.find("unknown hook \"cleanhome\""), std::string::npos);

  EXPECT_EQ(SIM_SoloActivityType::GetByName("nosuch"), nullptr);
  // A failed lookup returns nullptr and logs that the type was not found.
  EXPECT_NE(Log().find("SIM_SoloActivityType not found"), std::string::npos);

  SIM_SoloActivityType::Close();
  SIM_SoloActivityType::LoadTypes("data/simulation/no_such_table.csv");
  EXPECT_TRUE(SIM_SoloActivityType::All.empty());
  EXPECT_NE(Log().find("no_such_table.csv: no solo activities (file missing)"), std::string::npos);
}

// The game's own table: an evening with the pets wants a cat or a dog (a fish does not keep the
// player company), and the gym wants its membership.
TEST_F(SoloGame, PetsAndTheGymAreOfferedOnlyToThoseWhoHaveThem) {
  // Full energy and ample cash leave owned assets as the only thing that decides availability. The
  // purchases accumulate, so the gym step still has the cat.
  SIM_GetVede()->GetNamedValue("_energy", true)->SetValue(1.0f);
  SIM_GetFinances()->SetCash(5000.0f);
  SIM_SoloActivityType* pets = SIM_SoloActivityType::GetByName("homewithpets");
  SIM_SoloActivityType* gym = SIM_SoloActivityType::GetByName("visitgym");
  ASSERT_NE(pets, nullptr);
  ASSERT_NE(gym, nullptr);
  struct Step {
    const char* bought;
    bool pets, gym;
  };
  for (const Step& step : {Step{nullptr, false, false}, Step{"fish", false, false}, Step{"cat", true, false},
                           Step{"gym", true, true}}) {
    if (step.bought) {
      SIM_Asset* asset = SIM_Asset::GetByName(step.bought);
      ASSERT_NE(asset, nullptr) << step.bought;
      asset->Purchase();
    }
    EXPECT_EQ(pets->IsAvailable(), step.pets) << (step.bought ? step.bought : "nothing");
    EXPECT_EQ(gym->IsAvailable(), step.gym) << (step.bought ? step.bought : "nothing");
  }
}

TEST_F(SoloGame, AffordableAtExactlyItsPriceAndAlwaysWhenFree) {
  Load(SoloRow("free", "0", "#") + SoloRow("twenty", "20", "#"));
  SIM_Finances* cash = SIM_GetFinances();
  // The free type is affordable at 0 cash, and a cost of 20 is affordable at exactly 20 but not at
  // 19.99.
  cash->SetCash(0.0f);
  EXPECT_TRUE(SIM_SoloActivityType::GetByName("free")->IsAffordable());
  cash->SetCash(20.0f);
  EXPECT_TRUE(SIM_SoloActivityType::GetByName("twenty")->IsAffordable());
  cash->SetCash(19.99f);
  EXPECT_FALSE(SIM_SoloActivityType::GetByName("twenty")->IsAffordable());
}

TEST_F(SoloGame, AnEveningAloneRunsItsScriptPaysUsesTheSlotAndBores) {
  // The two rows differ only in cost and the ignore flag, which is 1 for the puzzle.
  Load(SoloRow("plain", "7", "\"happiness,0.2,0.5\",#", "ApplyEffect(fitness,0.1,0.9,test)") +
       SoloRow("puzzle", "3", "\"happiness,0.2,0.5\",#", "ApplyEffect(fitness,0.1,0.9,test)", 1));
  SIM_Vede* vede = SIM_GetVede();
  SIM_Finances* cash = SIM_GetFinances();
  for (const char* name : {"plain", "puzzle"}) {
    SCOPED_TRACE(name);
    // Processing ends the day, so mode, slots and cash are set again for each activity.
    SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_EVENING);
    SIM_GetSim()->SetSlots(1, 0);
    cash->SetCash(100.0f);
    const float fitness = vede->GetValue("fitness");
    const int days = SIM_GetStatistics()->GetIntCounter("DAYS_SOLO");
    SIM_SoloActivityType::GetByName(name)->ProcessChunk();
    // The prices are taken from cash: 100 - 7 = 93 for "plain" and 100 - 3 = 97 for "puzzle".
    EXPECT_FLOAT_EQ(cash->GetCash(), name == std::string("plain") ? 93.0f : 97.0f);
    EXPECT_GT(vede->GetValue("fitness"), fitness);
    // The puzzle's effects wait for a solve; the plain evening's apply now.
    int own = 0;
    for (const SIM_Effect* effect : SIM_Attribute::GetAttribute("happiness")->GetEffects()) own += effect->GetDebugName() == name;
    EXPECT_EQ(own, name == std::string("plain") ? 1 : 0);
    EXPECT_EQ(SIM_GetSim()->GetTurnMode(), SIM_SIM::TURNMODE_DAYENDED);
    EXPECT_EQ(SIM_GetStatistics()->GetIntCounter("DAYS_SOLO"), days + 1);
    // Both activities leave the same boredom of 0.6, whether or not their effects are held back.
    EXPECT_FLOAT_EQ(vede->GetBoredom()->GetEffect(name), 0.6f);
  }
  // Processing each type once creates one instance, and Open clears them all.
  EXPECT_EQ(SIM_SoloActivityInstance::All.size(), 2u);
  SIM_SoloActivityInstance::Open();
  EXPECT_TRUE(SIM_SoloActivityInstance::All.empty());
}

TEST_F(SoloGame, TheChanceOfMeetingSomebodyNew) {
  struct Case {
    float chance;
    int friendships;
    float extravert;
    float expected;
  };
  const Case cases[] = {
      {0.6f, 1, 1.0f, 1.25f},  // doubled to 1.0 for the lonely, then the sociable's 1.25
      {0.6f, 1, 0.0f, 0.75f},  // 1.0, then the shy's 0.75
      {0.6f, 0, 0.5f, 1.0f},
      {0.2f, 3, 0.0f, 0.15f},
      {0.2f, 6, 1.0f, 0.25f},
      {0.6f, 7, 1.0f, 0.0f},  // enough friends: nobody new
      {0.0f, 0, 1.0f, 0.0f},
      {-0.5f, 1, 1.0f, 0.0f},
  };
  // The other cases: 0.2 with 3 friends and a shy player gives 0.15 (0.2 × 0.75); 0.2 with 6
  // friends and a sociable player gives 0.25 (0.2 × 1.25); 7 friends, or a chance of 0 or below,
  // gives 0.
  for (const Case& c : cases) {
    EXPECT_NEAR(SIM_SoloActivityType::MeetingChance(c.chance, c.friendships, c.extravert), c.expected, 1e-6)
        << c.chance << " " << c.friendships << " " << c.extravert;
  }
}

TEST_F(SoloGame, UnlocksFollowThePointsAndSurviveSaveLoadSave) {
  // Leaves the shipped table in place: the save names its types.
  SIM_SoloActivityType* locked = nullptr;
  // The locked type with the lowest threshold is picked from the shipped table, so the save names
  // a real type.
  for (SIM_SoloActivityType* type : SIM_SoloActivityType::All)
    if (type->IsLocked() && (!locked || type->GetUnlockThreshold() < locked->GetUnlockThreshold())) locked = type;
  ASSERT_NE(locked, nullptr) << "the table should hold a locked activity";
  SIM_TimeChunkType::UnlockPoints = locked->GetUnlockThreshold();
  SIM_SoloActivityType::CheckUnlocks();
  EXPECT_TRUE(locked->IsLocked()) << "unlocked only above its threshold";
  // The points must exceed the threshold, which is why equal points left it locked and 0.01 more
  // unlocks it.
  SIM_TimeChunkType::UnlockPoints = locked->GetUnlockThreshold() + 0.01f;
  SIM_SoloActivityType::CheckUnlocks();
  EXPECT_FALSE(locked->IsLocked());
  const std::string name = locked->GetName();

  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("solo_unlocks"));
  // Saving, loading and saving again must give the same file byte for byte, with the unlock
  // surviving the load.
  const std::string first = testsupport::ReadFile(SIM_SaveGame::PathOf("solo_unlocks"));
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("solo_unlocks"));
  SIM_SoloActivityType* loaded = SIM_SoloActivityType::GetByName(name.c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_FALSE(loaded->IsLocked());
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("solo_unlocks"));
  EXPECT_EQ(testsupport::ReadFile(SIM_SaveGame::PathOf("solo_unlocks")), first);
}

}  // namespace
