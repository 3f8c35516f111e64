// A save whose tags still line up but one of whose values is damaged (a flipped bit, a run of zeros,
// an edit) is refused whole, naming the line and what is wrong, and the running game stays as it
// was; the values a game can write, odd ones too, still load.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "GDebug.h"
#include "SaveGameTestSupport.h"

namespace {

using savetest::PlayNights;
using savetest::SaveFile;

// The text with the value of the `nth` element `tag` (after `after`) replaced; the element's line
// number goes to `line`.
std::string WithValue(const std::string& text, const std::string& tag, const std::string& value, int* line,
                      const std::string& after = "", int nth = 0) {
  size_t at = after.empty() ? 0 : text.find(after);
  EXPECT_NE(at, std::string::npos) << after;
  if (at == std::string::npos) return text;
  const std::string open = "<" + tag + ">";
  at = text.find(open, at);
  for (int i = 0; i < nth && at != std::string::npos; ++i) at = text.find(open, at + 1);
  EXPECT_NE(at, std::string::npos) << tag;
  if (at == std::string::npos) return text;
  const size_t begin = at + open.size();
  const size_t end = text.find("</" + tag + ">", begin);
  *line = 1 + (int)std::count(text.begin(), text.begin() + (long)at, '\n');
  return text.substr(0, begin) + value + text.substr(end);
}

int DebugLogLinesWith(const std::string& text) {
  std::ifstream log(GetDebug()->GetPath());
  int count = 0;
  for (std::string each; std::getline(log, each);) count += each.find(text) != std::string::npos;
  return count;
}

class SaveDamage : public ::testing::Test {
 protected:
  void SetUp() override {
    // Long enough for a job, its distances, attribute effects, memories and a crossword or two.
    PlayNights(40, 3);
    ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("whole"));
    m_whole = SaveFile("whole");
    // The game that runs is another than the file's: a refused file must leave this one.
    PlayNights(1, 3, false);
    m_digest = HeadlessPlayer::Digest();
    m_running = SIM_GetSaveGame()->Compose();
  }

  std::string m_whole;
  uint64_t m_digest = 0;
  std::string m_running;
};

TEST_F(SaveDamage, EveryDamagedValueRefusesTheFileWithItsLineAndTheGameGoesOn) {
  struct Case {
    const char* what;
    const char* tag;
    std::string value;
    const char* after;  // the element is the first one after this text ("": the first in the file)
    const char* reason;
  };
  const std::string nul(1, '\0');
  const Case cases[] = {
      {"letters for a count", "snubcount", "r", "<npc>", "is not a whole number"},
      {"a flipped digit in a float", "degrade", "0&5", "<sim_effect>", "is not a finite number"},
      {"an escaped \"&\" in a float", "degrade", "0&amp;5", "<sim_effect>", "is not a finite number"},
      {"trailing junk", "dist", "29.9860;7", "<jobdistances>", "is not a finite number"},
      {"two dots", "cash", "1021.5.25", "<finances>", "is not a finite number"},
      {"a space after the number", "cash", "12 ", "<finances>", "is not a finite number"},
      {"a plus sign", "year", "+5", "<date>", "is not a whole number"},
      {"an empty number", "meeting", "", "<relationship>", "is not a whole number"},
      {"inf", "effect", "inf", "<sim_effect>", "is not a finite number"},
      {"-inf", "strength", "-inf", "<relationship>", "is not a finite number"},
      {"nan", "happiness", "nan", "<memory>", "is not a finite number"},
      {"a float too large", "cash", "1e400", "<finances>", "is not a finite number"},
      {"a float past a float's range", "balance", "3.5e38", "<relationship>", "is not a finite number"},
      {"a whole number past an int's range", "daysinjob", "99999999999", "<job_instance>", "is not a whole number"},
      {"a fraction for a whole number", "TurnCount", "40.5", "<misc>", "is not a whole number"},
      {"an exponent for a whole number", "milodays", "1e3", "<npc>", "is not a whole number"},
      {"a flag that is neither", "bintroduced", "3", "<npc>", "is not 0 or 1"},
      {"a negative SLID", "SLID", "-3", "<npc>", "is an id out of range"},
      {"a negative person in a link", "pers2_id", "-1", "<relationship>", "is an id out of range"},
      {"a negative job", "jobguid", "-1112", "<job_instance>", "is an id out of range"},
      {"a partner below none", "partner", "-2", "<romance>", "is an id out of range"},
      {"a negative top SLID", "TopSLID", "-5", "<misc>", "is an id out of range"},
      {"an id with letters", "pers1_id", "1x", "<relationship>", "is not an id"},
      {"a film with letters", "movie1", "O", "<movies>", "is not an id"},
      {"a crossword id with letters", "ids", "1001,x7,1002,", "<crossword>", "item 2 that is not an id"},
      {"a negative film seen", "runningorder", "-4,", "<movies>", "item 1 that is an id out of range"},
      {"an empty item in a history", "history", "0.5,,0.25,", "<attribute>", "item 2 that is not a finite number"},
      {"nan in a history", "history", "0.5,nan,", "<attribute>", "item 2 that is not a finite number"},
      {"a date of two parts", "dob", "3,4", "<npc>", "has 2 items, not 3"},
      {"a colour with a letter", "color", "12,x,200", "<layer>", "item 2 that is not a whole number"},
      {"an appointment date of words", "eventdate", "soon", "<appointment>", "has 1 item, not 3"},
      {"a job's day of performance", "data", "1,0.5;", "<jobperf>", "item 2 that is not a finite number"},
      {"a NUL in a name", "debugname", "wor" + nul + "k", "<sim_effect>", "a control byte 0x00"},
      {"a NUL in a number", "cash", "10" + nul, "<finances>", "a control byte 0x00"},
      {"a control byte in a name", "forename", "Na\x01" "dia", "<npc>", "a control byte 0x01"},
      {"a raw tab in a name", "surname", "Le\te", "<npc>", "a control byte 0x09"},
      {"a raw carriage return in a name", "fullname", "Nadia\rLee", "<npc>", "a control byte 0x0d"},
      {"DEL in a name", "portrait", "face\x7f", "<npc>", "a control byte 0x7f"},
  };
  for (const Case& c : cases) {
    int line = 0;
    const std::string text = WithValue(m_whole, c.tag, c.value, &line, c.after);
    ASSERT_NE(text, m_whole) << c.what;
    const std::string name = std::string("damaged: ") + c.what;
    EXPECT_FALSE(SIM_GetLoadGame()->LoadFromText(text, name, name + ".xml")) << c.what;
    EXPECT_EQ(SIM_GetLoadGame()->GetFailure(), SIM_LoadGame::LOAD_DAMAGED) << c.what;
    const std::string& why = SIM_GetLoadGame()->GetFailureText();
    EXPECT_NE(why.find("line " + std::to_string(line) + ":"), std::string::npos) << c.what << ": " << why;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    EXPECT_EQ(DebugLogLinesWith("Failed to load the save \"" + name + "\""), 1) << c.what;
    EXPECT_EQ(HeadlessPlayer::Digest(), m_digest) << c.what;
    EXPECT_EQ(SIM_GetSaveGame()->Compose(), m_running) << c.what;
  }
  savetest::ExpectCleanLog();
}

// Each number has the range the game can give it: outside it the file is refused with the line, as
// a number of the wrong kind is; the range's edges load.
TEST_F(SaveDamage, AValueOutsideItsRangeIsRefusedWithItsLineAndItsEdgesLoad) {
  struct Case {
    const char* tag;
    const char* after;
    std::string outside;
    std::vector<std::string> edges;  // the low and the high edge, or one
  };
  const Case cases[] = {
      {"gender", "<npc>", "-1", {"0", "1"}},
      {"cashperweek", "<npc>", "99999999999999999999", {"0", "1000000000000"}},
      {"effect", "<sim_effect>", "1e38", {"-100", "100"}},
      {"progress", "<achievements>", "-1", {"0", "10"}},
      {"dist", "<jobdistances>", "-2147483649", {"0", "1000000"}},
      {"romanticcompatibility", "<npc>", "1e38", {"0", "1"}},
      {"grade", "<job_instance>", "6", {"0", "5"}},
      {"month", "<date>", "12", {"0", "11"}},
      {"state", "<health>", "-1", {"0", "3"}},
      {"mode", "<turn>", "6", {"0"}},
      {"color", "<layer>", "0,256,0", {"0,0,0", "255,255,255"}},
      {"dob", "<npc>", "5,0,1970", {"0,0,0", "4,11,1000000"}},
      {"history", "<attribute>", "0.5,1.5,", {"0,", "1,"}},
      {"TurnCount", "<misc>", "-40", {"0", "10000000"}},
  };
  for (const Case& c : cases) {
    int line = 0;
    const std::string text = WithValue(m_whole, c.tag, c.outside, &line, c.after);
    EXPECT_FALSE(SIM_GetLoadGame()->LoadFromText(text, c.tag, "range.xml")) << c.tag;
    const std::string& why = SIM_GetLoadGame()->GetFailureText();
    EXPECT_NE(why.find("line " + std::to_string(line) + ": <" + c.tag + ">"), std::string::npos) << why;
    EXPECT_NE(why.find("is outside"), std::string::npos) << why;
    EXPECT_EQ(HeadlessPlayer::Digest(), m_digest) << c.tag;
  }
  for (size_t edge = 0; edge < 2; ++edge) {
    std::string text = m_whole;
    for (const Case& c : cases) {
      int line = 0;
      text = WithValue(text, c.tag, c.edges[std::min(edge, c.edges.size() - 1)], &line, c.after);
    }
    EXPECT_TRUE(SIM_GetLoadGame()->LoadFromText(text, "edges", "edges.xml")) << SIM_GetLoadGame()->GetFailureText();
  }
  savetest::ExpectCleanLog();
}

// An older build kept a mod's degrade outside 0 to 1 (infinity written as 100) and its effect grew
// or swung for ever. The file is the player's game: it loads with each such degrade at its nearest
// end and one warning naming the first one's line, and saving again writes the ends.
TEST_F(SaveDamage, ADegradeOutsideZeroToOneLoadsAtItsNearestEndWithOneWarning) {
  int high = 0;
  int low = 0;
  std::string text = WithValue(m_whole, "degrade", "100", &high, "<sim_effect>");
  text = WithValue(text, "degrade", "-5", &low, "<sim_effect>", 1);
  ASSERT_TRUE(SIM_GetLoadGame()->LoadFromText(text, "whole", "old.xml")) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(DebugLogLinesWith("old.xml:"), 1);
  EXPECT_EQ(DebugLogLinesWith("old.xml:" + std::to_string(high) + ": <degrade> of <sim_effect> \"100\" is outside 0 to 1"),
            1);
  int line = 0;
  const std::string mended = WithValue(WithValue(m_whole, "degrade", "1", &line, "<sim_effect>"), "degrade", "0", &line,
                                       "<sim_effect>", 1);
  EXPECT_EQ(SIM_GetSaveGame()->Compose(), mended);
  savetest::ExpectCleanLog();
}

// A run of zeros over several lines merges them into the element it began in; the tags still line
// up, and before, the game went on without the attribute effects the run swallowed.
TEST_F(SaveDamage, ARunOfZerosAcrossLinesIsRefused) {
  const size_t first = m_whole.find("<debugname>");
  ASSERT_NE(first, std::string::npos);
  const size_t from = first + std::string("<debugname>").size() + 1;
  size_t to = first;
  for (int effect = 0; effect < 5; ++effect) to = m_whole.find("<debugname>", to + 1);
  ASSERT_NE(to, std::string::npos) << "the game has fewer than six effects";
  to += std::string("<debugname>").size() + 1;
  std::string text = m_whole;
  std::fill(text.begin() + (long)from, text.begin() + (long)to, '\0');
  EXPECT_FALSE(SIM_GetLoadGame()->LoadFromText(text, "zeros", "zeros.xml"));
  EXPECT_EQ(SIM_GetLoadGame()->GetFailure(), SIM_LoadGame::LOAD_DAMAGED);
  const int line = 1 + (int)std::count(m_whole.begin(), m_whole.begin() + (long)first, '\n');
  EXPECT_NE(SIM_GetLoadGame()->GetFailureText().find("line " + std::to_string(line) + ": a control byte 0x00"),
            std::string::npos)
      << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(HeadlessPlayer::Digest(), m_digest);
  savetest::ExpectCleanLog();
}

// What the game writes, however odd, is still a value: the checks refuse damage, not saves.
TEST_F(SaveDamage, OddValuesAGameCanWriteStillLoad) {
  struct Case {
    const char* tag;
    std::string value;
    const char* after;
  };
  const Case cases[] = {
      {"cash", "-0", "<finances>"},
      {"balance", "1e-40", "<relationship>"},          // a float too small to be normal
      {"degrade", "-12.75", "<sim_effect>"},
      {"partner", "-1", "<romance>"},
      {"history", "", "<attribute>"},                  // no history yet
      {"ids", "", "<crossword>"},
      {"forename", "Ren\xe9&amp;&lt;Jo&gt;&#10;&#13;", "<npc>"},  // Windows-1252 and every escape
      {"snubcause", "", "<npc>"},
      {"surname", "R&D > Sales &am", "<npc>"},  // as a file written without escapes holds them
  };
  std::string text = m_whole;
  for (const Case& c : cases) {
    int line = 0;
    text = WithValue(text, c.tag, c.value, &line, c.after);
  }
  EXPECT_TRUE(SIM_GetLoadGame()->LoadFromText(text, "odd", "odd.xml")) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(SIM_GetLoadGame()->GetFailure(), SIM_LoadGame::LOAD_OK);
  savetest::ExpectCleanLog();
}

}  // namespace
