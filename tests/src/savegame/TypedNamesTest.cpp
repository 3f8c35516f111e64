// The character's names are the player's words, kept in a save that may have been passed round:
// however much they read like the tokens of the game's texts, the screens that show them and the
// game's texts that name the player show them as typed, and fill the texts' own tokens around them.
#include <algorithm>
#include <string>

#include "D3DEngine.h"
#include "DrawRecorder.h"
#include "GUI_AttributeGraph.h"
#include "GUI_Message.h"
#include "GUI_WindowManager.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "SIM_Charity.h"
#include "SaveGameTestSupport.h"

namespace {

struct TypedCharacter {
  const char* forename;
  const char* surname;
};

std::string EscapedForSave(const std::string& words) {
  std::string out;
  for (char c : words) out += c == '<' ? std::string("&lt;") : c == '>' ? std::string("&gt;") : std::string(1, c);
  return out;
}

// Darren Doyle of Millbrook, renamed in his save.
bool LoadRenamedCharacter(const TypedCharacter& character) {
  HeadlessPlayer::StartApplication();
  std::string text = testsupport::ReadFile(testsupport::FixturePath("savegame/after_work.xml"));
  const std::string fore = EscapedForSave(character.forename), sur = EscapedForSave(character.surname);
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"<forename>Darren<", "<forename>" + fore + "<"},
                                 {"<surname>Doyle<", "<surname>" + sur + "<"},
                                 {"<fullname>Darren Doyle<", "<fullname>" + fore + " " + sur + "<"}}) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  }
  testsupport::WriteFile(SIM_SaveGame::PathOf("renamed"), text);
  return SIM_GetLoadGame()->LoadGame("renamed");
}

// Every text the windows draw (the full-screen one, when one is open), the lines of a wrapped text joined again by the blank they broke at.
std::string WindowTexts() {
  DrawRecorder& recorder = D3DEngine::GetRecorder();
  recorder.SetEnabled(true);
  recorder.Clear();
  if (!GUI_GetWindowManager()->DrawFullscreen()) GUI_GetWindowManager()->Draw();
  std::string texts = " ";
  for (const DrawRecord& record : recorder.Filter(DrawKind::Text)) texts += record.text + " ";
  recorder.SetEnabled(false);
  return texts;
}

// A text as the text engine shows it.
std::string EngineShows(const std::string& text) {
  DrawRecorder& recorder = D3DEngine::GetRecorder();
  recorder.SetEnabled(true);
  recorder.Clear();
  GetTextEngine()->SetCurrentFont("arial16.dds", 16.0f);
  GetTextEngine()->AddQueueString(text, 0.0f, 0.0f, 0xFF000000u, 0.0f, LibTextEngine::ALIGN_LEFT);
  const DrawRecord* record = recorder.Last(DrawKind::Text);
  std::string shown = record ? record->text : std::string();
  GetTextEngine()->ProcessTextQueue(-1);
  recorder.SetEnabled(false);
  return shown;
}

bool HoldsText(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class TypedNames : public ::testing::TestWithParam<TypedCharacter> {};

TEST_P(TypedNames, AreShownAsTypedWhereTheGameNamesThePlayer) {
  const TypedCharacter& character = GetParam();
  const std::string fore = character.forename, full = fore + " " + character.surname;
  ASSERT_TRUE(LoadRenamedCharacter(character)) << SIM_GetLoadGame()->GetFailureText();
  ASSERT_EQ(GetGame()->GetTownName(), "Millbrook");

  // The player's own graph, under the full name.
  GUI_GetWindowManager()->CloseAllDialogs();
  GUI_AttributeGraph::Create(0);
  std::string texts = WindowTexts();
  EXPECT_TRUE(HoldsText(texts, " " + full + " ")) << texts;
  EXPECT_FALSE(HoldsText(texts, "Millbrook")) << texts;
  GUI_AttributeGraph::Continue(0);

  // A message to the player by name, in a text that names the town as well.
  GUI_GetWindowManager()->CloseAllDialogs();
  GUI_Message::Create("Well done, <RAVEZIRER>! All <TOWNNAME> is talking about you.", "News");
  texts = WindowTexts();
  EXPECT_TRUE(HoldsText(texts, "Well done, " + fore + "! All Millbrook is talking about you.")) << texts;
  GUI_GetWindowManager()->CloseAllDialogs();

  // The charity run's result names the player before it fills in the amount raised.
  const std::string result = EngineShows(SIM_Charity::ResultText(0.5f, 100.0f));
  EXPECT_TRUE(HoldsText(result, ", " + fore + ", ")) << result;
  EXPECT_TRUE(HoldsText(result, std::string("raised ") + GetGame()->GetCurrency() + " 100.")) << result;
  savetest::ExpectCleanLog();
}

INSTANTIATE_TEST_SUITE_P(Characters, TypedNames,
                         ::testing::Values(TypedCharacter{"<TOWNNAME>", "<AMOUNT>"}, TypedCharacter{"<AMOUNT>", "<TOWNNAME>"}),
                         [](const ::testing::TestParamInfo<TypedCharacter>& each) {
                           return each.index == 0 ? std::string("NamedTown") : std::string("NamedAmount");
                         });

}  // namespace
