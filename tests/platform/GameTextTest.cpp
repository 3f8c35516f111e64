// Text read from the data's files and the player's mods holds the game's characters only: a byte
// that is none (a control byte, DEL, a byte Windows-1252 leaves undefined) becomes a blank, with one
// warning for its line that names the file, the line and the column.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "GDebug.h"
#include "GameText.h"
#include "PrivateProfile.h"
#include "TestSupport.h"

namespace {

std::vector<std::string> LogLinesWith(const std::string& text) {
  std::ifstream log(GetDebug()->GetPath());
  std::vector<std::string> found;
  for (std::string line; std::getline(log, line);)
    if (line.find(text) != std::string::npos) found.push_back(line);
  return found;
}

TEST(GameText, TheBytesThatAreCharacters) {
  std::string characters;
  for (int byte = 0; byte < 256; ++byte)
    if (IsGameTextByte((unsigned char)byte)) characters += (char)byte;
  // All but the 32 control bytes, DEL and the five bytes the code page leaves undefined.
  EXPECT_EQ(characters.size(), 256u - 32u - 1u - 5u);
  for (unsigned char byte : {0x00, 0x09, 0x0a, 0x1f, 0x7f, 0x81, 0x8d, 0x8f, 0x90, 0x9d}) EXPECT_FALSE(IsGameTextByte(byte)) << (int)byte;
  for (unsigned char byte : {0x20, 0x26, 0x7e, 0x80, 0x9f, 0xa0, 0xa3, 0xff}) EXPECT_TRUE(IsGameTextByte(byte)) << (int)byte;
}

TEST(GameText, EachLineHoldingBytesThatAreNoCharactersGetsOneWarningAndBlanks) {
  struct Case {
    std::string text;
    std::string cleaned;
    std::vector<std::string> warnings;  // after "mod.csv:"
  };
  const std::vector<Case> cases = {
      {"plain\r\nlines\n", "plain\r\nlines\n", {}},
      {"last line ends in CR\r", "last line ends in CR\r", {}},
      {"Pot\ttery\n", "Pot tery\n", {"1: column 4: a control byte 0x09; read as a blank"}},
      {"ok\nC\x81" "fe\x01\x7f\n", "ok\nC fe  \n",
       {"2: column 2: the byte 0x81, no character of Windows-1252 (and 2 more on the line); read as a blank"}},
      {std::string("a\0b\rc", 5), "a b c", {"1: column 2: a control byte 0x00 (and 1 more on the line); read as a blank"}},
  };
  int file = 0;
  for (const Case& c : cases) {
    const std::string name = "mod" + std::to_string(file++) + ".csv";
    std::string text = c.text;
    BlankNonTextBytes(text, name, 1);
    EXPECT_EQ(text, c.cleaned);
    const std::vector<std::string> logged = LogLinesWith(name + ":");
    ASSERT_EQ(logged.size(), c.warnings.size()) << c.cleaned;
    for (size_t i = 0; i < logged.size(); ++i)
      EXPECT_NE(logged[i].find(name + ":" + c.warnings[i]), std::string::npos) << logged[i];
  }
  // A row of a table is counted from its own line.
  std::string row = "#,x\ty\n";
  BlankNonTextBytes(row, "table.csv", 12);
  EXPECT_EQ(LogLinesWith("table.csv:12: column 4: a control byte 0x09").size(), 1u);
}

// A mod's avatar layer names itself in an ini file: its value is read clean.
TEST(GameText, AnIniFilesValuesAreReadClean) {
  const std::string path = testsupport::ResourcesRoot() + "/data/layer_with_tab.txt";
  testsupport::WriteFile(path, "[config]\nType = Hat\nGUIName = Top\that\x9d\n");
  EXPECT_EQ(GetPrivateProfileString("config", "GUIName", "", "data/layer_with_tab.txt"), "Top hat");
  EXPECT_EQ(LogLinesWith("layer_with_tab.txt:3: column 14: a control byte 0x09 (and 1 more on the line)").size(), 1u);
}

}  // namespace
