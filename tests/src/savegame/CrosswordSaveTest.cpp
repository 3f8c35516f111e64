// The crossword's seen clues come back from a saved game: 150 ids survive save, load, save
// unchanged, and the next crossword after the load gives none of them again.
#include <algorithm>
#include <numeric>

#include "GDebug.h"
#include "GUI_Crossword.h"
#include "SaveGameTestSupport.h"

namespace {

using savetest::SaveFile;

TEST(CrosswordSave, HundredAndFiftySeenCluesSurviveAndNeverRepeat) {
  savetest::PlayNights(1, 5);
  // All but the last three easy clues, and ten cryptic ones.
  std::vector<int> seen(140);
  std::iota(seen.begin(), seen.end(), 1000);
  for (int id = 2000; id < 2010; ++id) seen.push_back(id);
  GUI_Crossword::SeenIDs = seen;

  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("crossword")) << SIM_GetSaveGame()->GetLastError();
  const std::string saved = SaveFile("crossword");
  GUI_Crossword::SeenIDs.clear();
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("crossword")) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(GUI_Crossword::SeenIDs, seen);
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("again"));
  EXPECT_EQ(SaveFile("again"), saved);

  for (int evening = 0; evening < 3; ++evening) {
    GUI_Crossword::Create(GUI_Crossword::DIFFICULTY_EASY);
    ASSERT_NE(GUI_Crossword::PTheWindow, nullptr);
    const int id = GUI_Crossword::PTheWindow->GetClue().id;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), id), 0) << id;
    seen.push_back(id);
    GUI_Crossword::Close();
  }
  savetest::ExpectCleanLog();
}

// A damaged id is a damaged file: refused with its line, and the game's seen clues stay as they were.
TEST(CrosswordSave, ABrokenIdInTheListRefusesTheSave) {
  savetest::PlayNights(1, 5);
  GUI_Crossword::SeenIDs = {1001, 1002};
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("broken"));
  std::string text = SaveFile("broken");
  const size_t at = text.find("1001,1002,");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 10, "1001,x7,1002,");
  testsupport::WriteFile(SIM_SaveGame::PathOf("broken"), text);
  GUI_Crossword::SeenIDs = {1003};
  EXPECT_FALSE(SIM_GetLoadGame()->LoadGame("broken"));
  EXPECT_EQ(SIM_GetLoadGame()->GetFailure(), SIM_LoadGame::LOAD_DAMAGED);
  const int line = 1 + (int)std::count(text.begin(), text.begin() + (long)at, '\n');
  EXPECT_NE(SIM_GetLoadGame()->GetFailureText().find("line " + std::to_string(line) + ": <ids> \"1001,x7,1002,\" has an item 2 that is not an id"),
            std::string::npos)
      << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(GUI_Crossword::SeenIDs, (std::vector<int>{1003}));
  savetest::ExpectCleanLog();
}

}  // namespace
