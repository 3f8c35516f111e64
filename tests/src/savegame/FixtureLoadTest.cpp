// Hand-made saves (tests/fixtures/savegame/) load with the fallbacks an old or odd file needs:
// missing optional sections and elements read as the reset left them or as 0 and empty, a group
// naming something the game does not have is skipped with one warning, and the saved turn decides
// where the day goes on.
#include <cstdlib>
#include <fstream>

#include "GUI_CommuteBackScreen.h"
#include "GUI_WokeUpScreen.h"
#include "GUI_Avatar.h"
#include "GUI_AvatarLayer.h"
#include "Game.h"
#include "SIM_Attribute.h"
#include "SIM_Finances.h"
#include "SIM_JobBase.h"
#include "SIM_NPC.h"
#include "SIM_Relationship.h"
#include "SIM_SIM.h"
#include "SIM_Vede.h"
#include "SaveGameTestSupport.h"

namespace {

using savetest::LogLinesWith;

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override { HeadlessPlayer::StartNewGame(1); }
  void Load(const std::string& name) {
    ASSERT_TRUE(SIM_GetLoadGame()->LoadFromPath(testsupport::FixturePath("savegame/" + name + ".xml"), name))
        << SIM_GetLoadGame()->GetFailureText();
  }
  static SIM_NPC* Npc(int slid) { return dynamic_cast<SIM_NPC*>(SIM_Person::GetBySLID(slid)); }
};

TEST_F(Fixture, ASaveWithoutOptionalSectionsLoads) {
  Load("no_optional");
  EXPECT_EQ(GetGame()->GetTownName(), "Millbrook");
  EXPECT_EQ(SIM_GetFinances()->GetCash(), 1000.5f);
  EXPECT_EQ(SIM_NPC::All.size(), 2u);
  EXPECT_EQ(SIM_GetVede()->GetSLID(), 0);
  EXPECT_EQ(SIM_GetVede()->CountFriendships(), 1);
  ASSERT_NE(Npc(2), nullptr);
  EXPECT_NE(SIM_GetVede()->GetRelationship(Npc(1)), nullptr);
  EXPECT_EQ(SIM_GetVede()->GetJob()->GetGUID(), 1112);
  EXPECT_EQ(SIM_GetSim()->GetTurnCount(), 3);
  // Without a saved turn and with a slot left, the save was made at the day's boundary: the
  // morning's page is open.
  EXPECT_EQ(SIM_GetSim()->GetTurnMode(), SIM_SIM::TURNMODE_WOKEUP);
  EXPECT_TRUE(GUI_WokeUpScreen::IsOpen());
  // Persons made after the load take identities nobody holds.
  EXPECT_EQ(SIM_GetSaveGame()->GetSLIDCounter(), 3);
  EXPECT_EQ(LogLinesWith("is not known"), 0);
  savetest::ExpectCleanLog();
}

TEST_F(Fixture, MissingElementsReadAsZeroOrEmptyAndTheNextOnesStillLoad) {
  Load("missing_elements");
  ASSERT_NE(Npc(1), nullptr);
  ASSERT_NE(Npc(2), nullptr);
  EXPECT_EQ(Npc(1)->GetSnubCause(), "");
  EXPECT_EQ(Npc(1)->GetDaysSinceSeen(), 11);  // the element after the missing one
  EXPECT_EQ(Npc(2)->GetWeeklyCash(), 0.0f);
  EXPECT_GT(Npc(2)->GetCash(), 0.0f);
  const SIM_Relationship* link = SIM_GetVede()->GetRelationship(Npc(1));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->GetBalance(), 0.0f);
  EXPECT_TRUE(link->IsPlayerCreated());
  EXPECT_TRUE(link->IsFriendship());
  savetest::ExpectCleanLog();
}

TEST_F(Fixture, ARelationshipToSomeoneMissingIsDroppedAndTheOthersLoad) {
  Load("missing_person");
  EXPECT_EQ(SIM_Relationship::All.size(), 2u);
  EXPECT_EQ(SIM_GetVede()->CountRelationships(), 1);
  EXPECT_EQ(LogLinesWith("missing_person.xml:"), 1);
  savetest::ExpectCleanLog();
}

TEST_F(Fixture, ADayWithEverySlotUsedEndsAtOnce) {
  Load("all_slots_used");
  EXPECT_EQ(SIM_GetSim()->GetTurnMode(), SIM_SIM::TURNMODE_DAYENDED);
  EXPECT_EQ(SIM_GetSim()->GetSlots(), 2);
  EXPECT_EQ(SIM_GetSim()->GetActivitiesRemaining(), 0);
  // The night goes on as after any ended day.
  HeadlessPlayer::PlayDay();
  EXPECT_EQ(SIM_GetSim()->GetTurnCount(), 4);
  savetest::ExpectCleanLog();
}

TEST_F(Fixture, AnUnknownNameSkipsItsGroupWithOneWarning) {
  Load("unknown_names");
  // Each kind once, naming the file and the line: attribute, avatar layer, interest, character
  // type, memory, job held, job applied for, commute, asset and special event.
  for (const char* name : {"sixth_sense", "Man's Kilt", "jousting", "pirate", "space_race", "4242", "9999", "jetpack",
                           "hovercraft", "moon_landing"}) {
    EXPECT_EQ(LogLinesWith(std::string("\"") + name + "\" is not known"), 1) << name;
  }
  EXPECT_EQ(LogLinesWith("unknown_names.xml:"), 10);
  // A job the tables do not hold leaves the player out of work.
  ASSERT_NE(SIM_GetVede()->GetJob(), nullptr);
  EXPECT_EQ(SIM_GetVede()->GetJob()->GetGUID(), SIM_JobBase::kOutOfWorkGUID);
  EXPECT_EQ(SIM_NPC::All.size(), 2u);
  EXPECT_EQ(SIM_GetFinances()->GetCash(), 1000.5f);
  // The game plays on.
  HeadlessPlayer::PlayDay();
  savetest::ExpectCleanLog();
}

// A figure's slot that names no layer the game has (the kilt), or that the file leaves out, holds the
// slot's first layer of the player's gender, whichever preset the figure was drawn from before the
// load: the same save gives the same figure in every program that loads it.
TEST_F(Fixture, AnUnknownOrMissingLayerGivesTheSlotsFirstWhateverWasDrawnBefore) {
  // The layers are made afresh by every load: they are told apart by name.
  auto nameIn = [](int slot) {
    const GUI_AvatarLayer* layer = GUI_GetAvatar()->GetLayer(slot);
    return layer ? layer->GetGUIName() : std::string("(none)");
  };
  std::vector<std::string> first;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::srand(seed);
    Load("unknown_names");
    std::vector<std::string> figure;
    for (int slot = 0; slot < SIM_Vede::kFigureSlots; ++slot) figure.push_back(nameIn(slot));
    if (first.empty()) first = figure;
    EXPECT_EQ(figure, first) << "seed " << seed;
  }
  EXPECT_EQ(first[AVATAR_CLOTHESBOTTOM], GUI_AvatarLayer::GetValidChild(AVATAR_CLOTHESBOTTOM, SIM_MALE)->GetGUIName());
  // A file of fewer layers.
  std::string text = testsupport::ReadFile(testsupport::FixturePath("savegame/unknown_names.xml"));
  const size_t last = text.rfind("<layer>");
  text.erase(last, text.find("</layer>", last) + std::string("</layer>\n").size() - last);
  testsupport::WriteFile(SIM_SaveGame::PathOf("nine layers"), text);
  for (unsigned seed : {3u, 4u}) {
    std::srand(seed);
    ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("nine layers")) << SIM_GetLoadGame()->GetFailureText();
    EXPECT_EQ(nameIn(SIM_Vede::kFigureSlots - 1),
              GUI_AvatarLayer::GetValidChild(AVATARLAYER(SIM_Vede::kFigureSlots - 1), SIM_MALE)->GetGUIName());
  }
}

// The Koi Club's drinks and the pizzeria once called Chez Armand (menu "chez_armand") were renamed:
// a save holds their names only as the sources of the player's effects, text that the load keeps
// as it was, so an older save loads whole and plays on among the renamed restaurants.
TEST_F(Fixture, ASaveNamingTheRestaurantsByTheirOldNamesLoads) {
  Load("old_restaurants");
  std::vector<std::pair<std::string, float>> boredom, alcohol;
  for (const SIM_Effect* effect : SIM_Attribute::GetAttribute("boredom")->GetEffects())
    boredom.emplace_back(effect->GetDebugName(), effect->GetEffect());
  for (const SIM_Effect* effect : SIM_Attribute::GetAttribute("alcohol")->GetEffects())
    alcohol.emplace_back(effect->GetDebugName(), effect->GetEffect());
  using Effects = std::vector<std::pair<std::string, float>>;
  EXPECT_EQ(boredom, (Effects{{"chez_armand", -0.04f}, {"Chez Armand", -0.03f}}));
  EXPECT_EQ(alcohol, (Effects{{"koi_club", 0.2f}}));
  HeadlessPlayer::PlayDay();
  savetest::ExpectCleanLog();
}

TEST_F(Fixture, LayersBeyondTenAreIgnored) {
  Load("eleven_layers");
  EXPECT_EQ(LogLinesWith("more than ten avatar layers"), 1);
  const GUI_AvatarLayer* shoes = GUI_GetAvatar()->GetLayer(5);
  ASSERT_NE(shoes, nullptr);
  EXPECT_EQ(shoes->GetGUIName(), "Man's Trainers");
  EXPECT_EQ(shoes->GetColorTint().r, 235);  // the ignored eleventh layer's tint is not taken
  savetest::ExpectCleanLog();
}

// A file written without escapes holds a town's "&" and a name's ">" as they were: it loads, and is
// saved again with its escapes.
TEST_F(Fixture, ASaveHoldingRawAmpersandsLoads) {
  Load("raw_ampersand");
  EXPECT_EQ(GetGame()->GetTownName(), "Bath & Wells");
  ASSERT_NE(Npc(1), nullptr);
  EXPECT_EQ(Npc(1)->GetSurName(), "Mills & Boon");
  EXPECT_EQ(Npc(1)->GetSnubCause(), "R&D said 3 > 2 &c.");
  const auto& effects = SIM_Attribute::GetAttribute("happiness")->GetEffects();
  ASSERT_FALSE(effects.empty());
  EXPECT_EQ(effects.front()->GetDebugName(), "Fish & chips > salad");
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("escaped"));
  const std::string text = savetest::SaveFile("escaped");
  EXPECT_NE(text.find("<TownName>Bath &amp; Wells</TownName>"), std::string::npos);
  EXPECT_NE(text.find("<snubcause>R&amp;D said 3 &gt; 2 &amp;c.</snubcause>"), std::string::npos);
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("escaped")) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(GetGame()->GetTownName(), "Bath & Wells");
  EXPECT_EQ(Npc(1)->GetSurName(), "Mills & Boon");
  savetest::ExpectCleanLog();
}

TEST_F(Fixture, ASaveMadeAfterWorkReopensItsPageAndIsPaidOnce) {
  Load("after_work");
  EXPECT_EQ(SIM_GetSim()->GetTurnMode(), SIM_SIM::TURNMODE_COMMUTEBACK);
  EXPECT_TRUE(GUI_CommuteBackScreen::IsOpen());
  HeadlessPlayer::PlayToEndOfDay();
  EXPECT_EQ(SIM_GetSim()->GetTurnMode(), SIM_SIM::TURNMODE_DAYENDED);
  EXPECT_LE(SIM_GetFinances()->GetCash(), 1000.5f);
  savetest::ExpectCleanLog();
}

}  // namespace

// Nightly autosaves of a 300-night game of the test player (seed 6), written by the game of two
// earlier builds: the one before the value ranges, the folder lock and the pets' and the cinema's
// kept values, and one from before films were many. A program that has played no game loads each
// as the load menu does, with nothing unknown and nothing damaged, and plays on; what it then saves
// loads again.
class EarlierBuildsSave : public ::testing::TestWithParam<const char*> {};

TEST_P(EarlierBuildsSave, LoadsFirstThingAndPlaysOn) {
  const std::string name = GetParam();
  HeadlessPlayer::StartApplication();
  std::srand(6);
  testsupport::WriteFile(SIM_SaveGame::PathOf(name), testsupport::ReadFile(testsupport::FixturePath("savegame/" + name + ".xml")));
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame(name.c_str())) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(LogLinesWith("is not known"), 0);
  EXPECT_GE(SIM_GetVede()->CountFriendships(), 1);
  EXPECT_GE(SIM_GetSim()->GetTurnCount(), 299);
  savetest::PlayNights(7, 6, false);
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("played on"));
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("played on")) << SIM_GetLoadGame()->GetFailureText();
  savetest::ExpectCleanLog();
}

INSTANTIATE_TEST_SUITE_P(Saves, EarlierBuildsSave, ::testing::Values("older_game_300_nights", "previous_game_300_nights"),
                         [](const ::testing::TestParamInfo<const char*>& each) { return std::string(each.param); });
