// Every number a save holds keeps to the range its loader allows: a value the game holds outside
// it, a float that is not finite among them, is written at the nearest end of the range with one
// warning, and the file loads; and the values of long games of several styles are all inside
// their ranges, so that no night's save needs that.
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "GDebug.h"
#include "SIM_Attribute.h"
#include "SIM_Finances.h"
#include "SIM_NPC.h"
#include "SIM_NamedValue.h"
#include "SIM_Relationship.h"
#include "SIM_Vede.h"
#include "SaveGameTestSupport.h"

namespace {

using savetest::SaveFile;

constexpr const char* kClamped = "which a save cannot hold";

int LogLinesWith(const std::string& text) {
  std::ifstream log(GetDebug()->GetPath());
  int count = 0;
  for (std::string line; std::getline(log, line);) count += line.find(text) != std::string::npos;
  return count;
}

TEST(SaveRange, NumbersOutsideTheirRangeAndNotFiniteAreSavedAtItsEndsAndLoad) {
  savetest::PlayNights(3);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  SIM_GetFinances()->SetCash(nan);
  SIM_NPC* npc = SIM_NPC::All.front();
  npc->SetRomanticCompatibility(7.0f);
  SIM_Relationship* link = SIM_GetVede()->GetRelationship(npc);
  ASSERT_NE(link, nullptr);
  link->SetStrength(-inf);
  SIM_Attribute* happiness = SIM_Attribute::GetAttribute("happiness");
  ASSERT_NE(happiness, nullptr);
  happiness->GetHistory().push_back(inf);
  happiness->AttachEffect(-inf, nan, "a broken effect");
  SIM_NamedValueList::Globals.AddValue(new SIM_NamedValue("huge", "huge", 1e30f));

  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("mended")) << SIM_GetSaveGame()->GetLastError();
  const std::string text = SaveFile("mended");
  for (const char* written : {"<cash>0</cash>", "<romanticcompatibility>1</romanticcompatibility>",
                              "<strength>0</strength>", ",1,</history>", "<degrade>0</degrade>",
                              "<effect>-100</effect>", "<value>1e+06</value>"}) {
    EXPECT_NE(text.find(written), std::string::npos) << written;
  }
  // One warning for each value, naming it.
  for (const char* value : {"<cash> of <finances>", "<romanticcompatibility> of <npc>", "<strength> of <relationship>",
                            "<history> of <attribute>", "<degrade> of <sim_effect>", "<effect> of <sim_effect>",
                            "<value> of <global>"}) {
    EXPECT_EQ(LogLinesWith(std::string(value) + " is"), 1) << value;
  }
  EXPECT_EQ(LogLinesWith(kClamped), 7);

  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("mended")) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(SIM_GetFinances()->GetCash(), 0.0f);
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("mended again"));
  EXPECT_EQ(SaveFile("mended again"), text);
  savetest::ExpectCleanLog();
}

// Ten years and some played on, every night's file is one the loader takes, and no value of it
// had to be brought into its range.
class SaveRangeOfALongGame : public ::testing::TestWithParam<unsigned> {};

TEST_P(SaveRangeOfALongGame, EveryNightsValuesAreInsideTheirRanges) {
  HeadlessPlayer::StartNewGame(GetParam());
  for (int night = 0; night < 640; ++night) {
    savetest::PlayNights(1, 0, false);
    std::vector<SIM_LoadGame::Line> lines;
    std::string why;
    ASSERT_EQ(SIM_LoadGame::Parse(SIM_GetSaveGame()->Compose(), &lines, &why), SIM_LoadGame::LOAD_OK)
        << "night " << night << ": " << why;
  }
  EXPECT_EQ(LogLinesWith(kClamped), 0);
  savetest::ExpectCleanLog();
}

// The careerist, the socialite and the drinker.
INSTANTIATE_TEST_SUITE_P(Styles, SaveRangeOfALongGame, ::testing::Values(1u, 2u, 4u));

}  // namespace
