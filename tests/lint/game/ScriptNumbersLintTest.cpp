// The data lint of the numbers the game's own scripts give an effect: every script file, and every
// effect a table or a story holds, passes the check a mod's scripts get when they are read (an
// amount within the game's limit, a degrade from 0 to 1, tuning variables the game has).
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "GDebug.h"
#include "LintSupport.h"
#include "SIM_GlobalVariable.h"
#include "SIM_Script.h"

namespace {

using namespace lint;

TEST(ScriptNumbersLint, EveryEffectOfTheDataIsOneAModWouldBeLetThrough) {
  if (!GetDebug()->IsOpen()) GetDebug()->Initialise();
  SIM_GetGlobalVariables()->Load();
  Findings findings;
  const std::string folder = "data/simulation/scripts/";
  for (const std::filesystem::path& path : FilesUnder({folder}, {".txt"})) {
    const std::string file = Relative(path);
    if (!SIM_Script::CheckNumbers(file.substr(folder.size()), file, 0)) findings.push_back(file);
  }
  for (const Mention& effect : Mentions(FilesUnder({"data"}, {".csv", ".txt"}), std::regex(R"((ApplyEffect\([^)]*\)))"))) {
    if (!SIM_Script::CheckNumbers(effect.name, effect.Where(), 0)) findings.push_back(effect.Where() + ": " + effect.name);
  }
  EXPECT_TRUE(findings.empty()) << "effects a mod's check refuses (the debug log says why):\n" << Join(findings);
}

}  // namespace
