#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CInput.h"
#include "GDebug.h"
#include "Paths.h"
#include "SIM_GameConfig.h"
#include "SIM_PlayerOptions.h"
#include "TestSupport.h"
#include "WholeFile.h"

namespace {

std::string OptionsPath() { return GetUserFolder() + "/player_options.txt"; }

TEST(PlayerOptions, FirstRunWritesTheDefaultsExactly) {
  SIM_PlayerOptions options;
  options.Load();
  EXPECT_EQ(testsupport::ReadFile(OptionsPath()),
            "[config]\n"
            "MASTERVOLUME = 1.00\n"
            "MUSICVOLUME = 1.00\n"
            "MOUSESPEED = 0.50\n"
            "\n"
            "[toggles]\n"
            "ENABLEMUSIC = 1\n"
            "ENABLEAUTOSAVE = 1\n"
            "ENABLESAMESEX = 0\n"
            "ENABLEUSERDATA = 1\n"
            "ENABLEBACKGROUND = 1\n"
            "\n"
            "[strings]\n"
            "CURRENCY = \n");
  // The file's empty currency reads "$", and the first session already shows that.
  EXPECT_EQ(options.GetString(SIM_PlayerOptions::STRING_CURRENCY), "$");
}

TEST(PlayerOptions, ChangesSurviveARestart) {
  {
    SIM_PlayerOptions options;
    options.Load();
    options.Set(SIM_PlayerOptions::OPTION_MUSICVOLUME, 0.25f);
    options.Set(SIM_PlayerOptions::OPTION_MOUSESPEED, 0.8f);
    options.SetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE, false);
    options.SetToggle(SIM_PlayerOptions::TOGGLE_SAMESEX, true);
    options.SetString(SIM_PlayerOptions::STRING_CURRENCY, "\xA3");
    options.Save();
  }
  SIM_PlayerOptions restarted;
  restarted.Load();
  EXPECT_FLOAT_EQ(restarted.Get(SIM_PlayerOptions::OPTION_MUSICVOLUME), 0.25f);
  EXPECT_FLOAT_EQ(restarted.Get(SIM_PlayerOptions::OPTION_MASTERVOLUME), 1.0f);
  EXPECT_FALSE(restarted.GetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE));
  EXPECT_TRUE(restarted.GetToggle(SIM_PlayerOptions::TOGGLE_SAMESEX));
  EXPECT_EQ(restarted.GetString(SIM_PlayerOptions::STRING_CURRENCY), "\xA3");
  EXPECT_FLOAT_EQ(GetInput()->mouseSpeed, 0.6f + 2.5f * 0.8f);  // handed to the input manager

  // Indexes out of range read as nothing and change nothing.
  EXPECT_EQ(restarted.Get(3), 0.0f);
  EXPECT_FALSE(restarted.GetToggle(5));
  restarted.Set(-1, 9.0f);
  restarted.SetToggle(9, true);
}

// The lines the debug log gained since `before` that name the options file.
std::vector<std::string> OptionWarningsSince(size_t before) {
  const std::string log = testsupport::ReadFile(GetDebug()->GetPath()).substr(before);
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < log.size()) {
    size_t end = log.find('\n', at);
    if (end == std::string::npos) end = log.size();
    std::string line = log.substr(at, end - at);
    if (line.find(OptionsPath()) != std::string::npos) lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

// The file with the line of `key` replaced.
std::string WithLine(std::string file, const std::string& key, const std::string& line) {
  const size_t at = file.find(key + " = ");
  return file.replace(at, file.find('\n', at) - at, line);
}

size_t LogSize() { return testsupport::ReadFile(GetDebug()->GetPath()).size(); }

const char* const kFirstStartFile =
    "[config]\nMASTERVOLUME = 1.00\nMUSICVOLUME = 1.00\nMOUSESPEED = 0.50\n\n"
    "[toggles]\nENABLEMUSIC = 1\nENABLEAUTOSAVE = 1\nENABLESAMESEX = 0\nENABLEUSERDATA = 1\nENABLEBACKGROUND = 1\n\n"
    "[strings]\nCURRENCY = \n";

// A file cut short (a kill or a full disk while it was written) must not turn autosave, the music or
// the background off: every key it lacks takes the first start's value, each with one warning that
// names the file and the key, and the next save writes the defaults back.
TEST(PlayerOptions, KeysAFileLacksTakeTheFirstStartDefaultsWithOneWarningEach) {
  struct Case {
    const char* file;
    std::vector<const char*> missing;
  } cases[] = {
      {kFirstStartFile, {}},
      {"", {"MASTERVOLUME", "MUSICVOLUME", "MOUSESPEED", "ENABLEMUSIC", "ENABLEAUTOSAVE", "ENABLESAMESEX",
            "ENABLEUSERDATA", "ENABLEBACKGROUND"}},
      {"[config]\nMASTERVOLUME = 1.00\nMUSICVOLUME = 1.00\nMOUSESPEED = 0.50\n\n[toggles]\nENABLEMUSIC = 1\n",
       {"ENABLEAUTOSAVE", "ENABLESAMESEX", "ENABLEUSERDATA", "ENABLEBACKGROUND"}},
      // An empty value is as good as none; an empty currency is what the first start writes.
      {"[config]\nMASTERVOLUME =\nMUSICVOLUME = 1.00\nMOUSESPEED = 0.50\n\n[toggles]\nENABLEMUSIC = 1\n"
       "ENABLEAUTOSAVE =\nENABLESAMESEX = 0\nENABLEUSERDATA = 1\nENABLEBACKGROUND = 1\n\n[strings]\nCURRENCY = \n",
       {"MASTERVOLUME", "ENABLEAUTOSAVE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    testsupport::WriteFile(OptionsPath(), c.file);
    const size_t before = LogSize();
    SIM_PlayerOptions options;
    options.Load();
    const std::vector<std::string> warnings = OptionWarningsSince(before);
    ASSERT_EQ(warnings.size(), c.missing.size()) << testing::PrintToString(warnings);
    for (size_t i = 0; i < warnings.size(); ++i) EXPECT_NE(warnings[i].find(c.missing[i]), std::string::npos) << warnings[i];
    EXPECT_EQ(options.GetString(SIM_PlayerOptions::STRING_CURRENCY), "$");
    options.Save();
    EXPECT_EQ(testsupport::ReadFile(OptionsPath()), WithLine(kFirstStartFile, "CURRENCY", "CURRENCY = $"));
  }
}

// The sliders run from 0 to 1 and the toggles are 0 or 1: anything else takes the default, with one
// warning, and is never written back.
TEST(PlayerOptions, ValuesOutOfRangeTakeTheDefaultWithOneWarning) {
  const std::string good = "[config]\nMASTERVOLUME = 0.20\nMUSICVOLUME = 0.30\nMOUSESPEED = 0.40\n\n[toggles]\n"
                           "ENABLEMUSIC = 0\nENABLEAUTOSAVE = 0\nENABLESAMESEX = 1\nENABLEUSERDATA = 0\n"
                           "ENABLEBACKGROUND = 0\n\n[strings]\nCURRENCY = EUR\n";
  struct Case {
    const char* line;  // replaces the key's line of the good file
    const char* key;
  } cases[] = {
      {"MOUSESPEED = -99999999999999999999", "MOUSESPEED"},
      {"MOUSESPEED = 99999999999999999999999999999999999999999", "MOUSESPEED"},
      {"MASTERVOLUME = 1.01", "MASTERVOLUME"},
      {"MASTERVOLUME = -0.5", "MASTERVOLUME"},
      {"MUSICVOLUME = nan", "MUSICVOLUME"},
      {"MUSICVOLUME = inf", "MUSICVOLUME"},
      {"MUSICVOLUME = 0.3.1", "MUSICVOLUME"},
      {"MUSICVOLUME = loud", "MUSICVOLUME"},
      {"ENABLEAUTOSAVE = 7", "ENABLEAUTOSAVE"},
      {"ENABLEAUTOSAVE = -1", "ENABLEAUTOSAVE"},
      {"ENABLEAUTOSAVE = 0.5", "ENABLEAUTOSAVE"},
      {"ENABLEAUTOSAVE = yes", "ENABLEAUTOSAVE"},
  };
  auto loadWith = [&](const std::string& file) {
    testsupport::WriteFile(OptionsPath(), file);
    auto options = std::make_unique<SIM_PlayerOptions>();
    options->Load();
    return options;
  };
  const size_t start = LogSize();
  auto plain = loadWith(good);
  EXPECT_TRUE(OptionWarningsSince(start).empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const size_t before = LogSize();
    auto options = loadWith(WithLine(good, c.key, c.line));
    const std::vector<std::string> warnings = OptionWarningsSince(before);
    ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
    EXPECT_NE(warnings[0].find(c.key), std::string::npos) << warnings[0];
    // The one value falls back to its first-start default; the rest are read as written.
    static const char* const kOptionKeys[] = {"MASTERVOLUME", "MUSICVOLUME", "MOUSESPEED"};
    static const float kFirstStart[] = {1.0f, 1.0f, 0.5f};
    for (int i = 0; i < SIM_PlayerOptions::OPTION_COUNT; ++i)
      EXPECT_FLOAT_EQ(options->Get(i), std::string(c.key) == kOptionKeys[i] ? kFirstStart[i] : plain->Get(i)) << i;
    EXPECT_EQ(options->GetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE), std::string(c.key) == "ENABLEAUTOSAVE");
    EXPECT_TRUE(options->GetToggle(SIM_PlayerOptions::TOGGLE_SAMESEX));
    options->Save();
    EXPECT_EQ(testsupport::ReadFile(OptionsPath()).find(c.line), std::string::npos);
  }
}

// Saved as the games are: a write that fails part way, or cannot start, leaves the file the last
// start read, says so once in the debug log, and the settings in memory are untouched.
TEST(PlayerOptions, AFailedWriteKeepsTheFileWhole) {
  SIM_PlayerOptions options;
  options.Load();
  const std::string before = testsupport::ReadFile(OptionsPath());
  options.SetToggle(SIM_PlayerOptions::TOGGLE_SAMESEX, true);
  options.Set(SIM_PlayerOptions::OPTION_MUSICVOLUME, 0.25f);
  for (long bytes : {0L, 1L, 40L, (long)before.size() - 1}) {
    SCOPED_TRACE(bytes);
    wholefile::FailWritesAfter(bytes);
    const size_t logBefore = LogSize();
    options.Save();
    wholefile::FailWritesAfter(-1);
    EXPECT_EQ(testsupport::ReadFile(OptionsPath()), before);
    EXPECT_FALSE(testsupport::Exists(wholefile::TempPathOf(OptionsPath())));
    const std::vector<std::string> warnings = OptionWarningsSince(logBefore);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Failed to save variables"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("No space left"), std::string::npos) << warnings[0];
  }
  wholefile::RefuseWrites(true);
  options.Save();
  wholefile::RefuseWrites(false);
  EXPECT_EQ(testsupport::ReadFile(OptionsPath()), before);
  EXPECT_TRUE(options.GetToggle(SIM_PlayerOptions::TOGGLE_SAMESEX));

  // The next start reads what was last written whole; the next save that succeeds writes the change.
  SIM_PlayerOptions restarted;
  restarted.Load();
  EXPECT_TRUE(restarted.GetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE));
  EXPECT_FALSE(restarted.GetToggle(SIM_PlayerOptions::TOGGLE_SAMESEX));
  options.Save();
  restarted.Load();
  EXPECT_TRUE(restarted.GetToggle(SIM_PlayerOptions::TOGGLE_SAMESEX));
  EXPECT_FLOAT_EQ(restarted.Get(SIM_PlayerOptions::OPTION_MUSICVOLUME), 0.25f);
}

TEST(PlayerOptions, ALongCurrencyKeepsThreeCharacters) {
  testsupport::WriteFile(OptionsPath(), WithLine(kFirstStartFile, "CURRENCY", "CURRENCY = EURO"));
  SIM_PlayerOptions options;
  options.Load();
  EXPECT_EQ(options.GetString(SIM_PlayerOptions::STRING_CURRENCY), "EUR");
  options.SetString(SIM_PlayerOptions::STRING_CURRENCY, "Pounds");
  EXPECT_EQ(options.GetString(SIM_PlayerOptions::STRING_CURRENCY), "Pou");
}

TEST(GameConfig, DefaultsAndTheTradeOfPoints) {
  SIM_GameConfig config;
  EXPECT_EQ(config.GetAvatarForeName(), "Corwin");
  EXPECT_EQ(config.GetAvatarLastName(), "Tamsett");
  for (int v = 0; v < SIM_GameConfig::CONFIGVAR_COUNT; ++v) EXPECT_FLOAT_EQ(config.GetVariable(v), 0.5f);
  EXPECT_EQ(config.GetVariable(4), 0.0f);

  config.IncreaseVar(SIM_GameConfig::CONFIGVAR_CULTURE);
  EXPECT_EQ(config.GetRawVariable(0), 48);
  EXPECT_EQ(config.GetRawVariable(1), 56);
  EXPECT_EQ(config.GetRawVariable(2), 48);
  EXPECT_EQ(config.GetRawVariable(3), 48);
  for (int i = 0; i < 20; ++i) config.IncreaseVar(SIM_GameConfig::CONFIGVAR_CULTURE);
  EXPECT_EQ(config.GetRawVariable(1), 100);
  for (int v : {0, 2, 3}) EXPECT_GE(config.GetRawVariable(v), 0);
}

}  // namespace
