// The data lint of the social evenings: every interest, value, script and rumour section a row of
// the event table names exists where the game will look for it, "VARIABLE" costs belong to
// restaurants alone, games are named after skills, and the texts the evening and its guests
// speak are all there.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "GDebug.h"
#include "LintSupport.h"
#include "SIM_EventQuality.h"
#include "SIM_GlobalVariable.h"
#include "SIM_Modifier.h"
#include "SIM_Rumour.h"
#include "SIM_SocialiseType.h"
#include "TestSupport.h"

namespace {

using namespace lint;


// Keeps only the key names of one ini section and drops the lines IniKeys pairs with each, because
// the tests below only ask whether a key is present or how many keys there are.
std::set<std::string> SocialSectionKeys(const std::string& file, const std::string& section) {
  std::set<std::string> keys;
  for (const auto& [key, lines] : IniKeys(file, section)) keys.insert(key);
  return keys;
}

// SetUp opens the debug log only when it is not already open, loads the global variables and only
// then opens the event types. TearDown closes the rumours as well as the types.
class SocialDataLint : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!GetDebug()->IsOpen()) GetDebug()->Initialise();
    SIM_GetGlobalVariables()->Load();
    SIM_SocialiseType::Open();
  }
  void TearDown() override {
    SIM_SocialiseType::Close();
    SIM_Rumour::Close();
  }
};

TEST_F(SocialDataLint, EveryNameARowGivesExists) {
  const std::set<std::string> interests = FirstColumn("data/simulation/interests.csv");
  const std::set<std::string> attributes = FirstColumn("data/simulation/attributes.csv");
  const std::set<std::string> skills = FirstColumn("data/simulation/skills.csv");
  // Keys of [config] in data/config.txt. Only degrade names that begin with '_' are checked
  // against them.
  const std::set<std::string> tuning = SocialSectionKeys("data/config.txt", "config");
  // Values that follow another (relaxation is the other side of stress): an effect aims at that one.
  std::set<std::string> mirrored;
  {
    // Reads attributes.csv by field position: it skips field one, takes field two as the name,
    // skips fields three and four, and marks the name as mirrored when field five is not empty.
    CSpreadsheet sheet(testsupport::RepoPath("data/simulation/attributes.csv").c_str());
    for (size_t i = 0; i < sheet.size(); ++i) {
      CSV csv;
      csv.Initialise(sheet[i], ',', sheet.Origin(i));
      csv.GetNextToken();
      const std::string name = csv.GetNextString();
      csv.GetNextToken();  // display name
      csv.GetNextToken();  // opposite
      if (!csv.GetNextString().empty()) mirrored.insert(name);
    }
  }
  std::set<std::string> scripts;  // exact case
  // Filenames are kept exactly as they are on disk, so a row that names "Party.txt" for a file
  // party.txt is a finding.
  for (const auto& file : FilesUnder({"data/simulation/scripts"}, {".txt"})) scripts.insert(file.filename().string());
  // A prefix test, since rfind at position 0 only matches there. "glob_weather" passes and
  // "myglob_x" does not. Besides that, only attributes, skills and "vorla" count.
  auto isValue = [&](const std::string& name) {
    return attributes.count(name) || skills.count(name) || name == "vorla" || name.rfind("glob_", 0) == 0;
  };
  Findings findings;
  // Without rows the loop below would find nothing and pass, so an empty table stops the test
  // here.
  ASSERT_FALSE(SIM_SocialiseType::All.empty());
  for (SIM_SocialiseType* type : SIM_SocialiseType::All) {
    const std::string where = type->GetOrigin() + " (" + type->GetName() + ")";
    for (const SIM_SocialiseType::Interest* interest : type->GetInterests()) {
      if (!interests.count(interest->name)) findings.push_back(where + ": interest \"" + interest->name + "\"");
    }
    for (const SIM_Modifier* modifier : type->GetModifiers()) {
      if (!isValue(modifier->GetName())) findings.push_back(where + ": effect on \"" + modifier->GetName() + "\"");
      // The name exists, but an effect on a value in mirrored is still a finding.
      if (mirrored.count(modifier->GetName()))
        findings.push_back(where + ": effect on \"" + modifier->GetName() + "\", which only mirrors another value");
      const std::string& degrade = modifier->GetDegrade();
      // A degrade that is empty or has no leading '_' is not checked. "_slow" must be a key of
      // [config].
      if (!degrade.empty() && degrade[0] == '_' && !tuning.count(degrade))
        findings.push_back(where + ": degrade \"" + degrade + "\" is not in data/config.txt");
    }
    for (const auto* term : type->GetPreRequisites()) {
      if (!isValue(term->name)) findings.push_back(where + ": prerequisite \"" + term->name + "\"");
    }
    for (const auto* term : type->GetQualityTerms()) {
      // "_random" is the one quality term allowed that is not a value.
      if (term->name != "_random" && !isValue(term->name)) findings.push_back(where + ": quality term \"" + term->name + "\"");
    }
    // An empty script means the row has none. Both the attend and the host script must otherwise
    // be a file in the scripts folder.
    for (const std::string& script : {type->GetAttendScript(), type->GetHostScript()}) {
      if (!script.empty() && !scripts.count(script))
        findings.push_back(where + ": script \"" + script + "\"");
    }
    // Only types with a quality band need rumours. A type named "party" needs [rumour_party_bad]
    // and [rumour_party_good], each with a key "0".
    if (type->GetEventQualityBand()) {
      for (const char* end : {"_bad", "_good"}) {
        const std::string section = "rumour_" + type->GetName() + end;
        if (!SocialSectionKeys("data/strings.ini", section).count("0")) findings.push_back(where + ": no rumours [" + section + "]");
      }
    }
    if (type->GetCostPerHead() == SIM_SocialiseType::kVariableCost && type->GetProcessFunction() != "RESTAURANT")
      findings.push_back(where + ": a VARIABLE cost outside a restaurant");
    if ((type->GetProcessFunction() == "GAME" || type->GetProcessFunction() == "BOWLING") && !skills.count(type->GetName()))
      findings.push_back(where + ": a game not named after a skill");
    if (type->GetGUIName().empty() || type->GetDescription().empty() || type->GetInvite().empty())
      findings.push_back(where + ": a text for the player is missing");
  }
  // Every finding is collected first, so one run lists all faults in the data instead of stopping
  // at the first.
  EXPECT_TRUE(findings.empty()) << Join(findings);
}

TEST_F(SocialDataLint, EveryEventTheDataSendsThePlayerToExists) {
  Findings findings;
  // The capture is the run of non-space characters before ')'. "SelectSocial( party )" gives
  // "party", but quotes are kept as part of the name.
  const std::regex call(R"re(SelectSocial\(\s*([^)\s]+)\s*\))re");
  for (const auto& file : FilesUnder({"data"}, {".txt", ".csv"})) {
    const std::string text = testsupport::ReadFile(file.string());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
      const std::string name = (*it)[1];
      bool found = false;
      // Names are compared case for case against every loaded type.
      for (SIM_SocialiseType* type : SIM_SocialiseType::All) found |= type->GetName() == name;
      if (!found) findings.push_back(Relative(file) + ": SelectSocial(" + name + ") names no event type");
    }
  }
  EXPECT_TRUE(findings.empty()) << Join(findings);
}

TEST_F(SocialDataLint, TheEveningsTextsAreAllThere) {
  Findings findings;
  // Sections read by a value: three to five lines.
  for (const char* section : {"SOCIALISE_EVENTQUALITY", "post_mortem_activitymatch", "post_mortem_overall",
                              "post_mortem_invite_comment", "post_mortem_mood"}) {
    // Each of these sections must have from three to five keys, inclusive.
    const size_t n = SocialSectionKeys("data/strings.ini", section).size();
    if (n < 3 || n > 5) findings.push_back(std::string("[") + section + "] has " + std::to_string(n) + " lines");
  }
  for (const char* section : {"POSTMORTEM_NPC_INTRO", "POSTMORTEM_COMMONINTEREST", "POSTMORTEM_NOCHEMISTRY",
                              "POSTMORTEM_IRRITATING_PERSONALITY", "POSTMORTEM_CHARISMATIC_PERSONALITY",
                              "NPC_INVITE_LOWVORLA", "NPC_INVITE_LOWIQ", "NPC_INVITE_LOWCULTURE", "NPC_BOREDWITHACTIVITY"}) {
    // Each of these sections must at least have a key "0".
    if (!SocialSectionKeys("data/strings.ini", section).count("0")) findings.push_back(std::string("[") + section + "] is empty");
  }
  const std::set<std::string> strings = SocialSectionKeys("data/strings.ini", "strings");
  for (const char* key : {"POSTMORTEM_CLAUSE_CONFLICT", "POSTMORTEM_CLAUSE_NOCONFLICT", "POSTMORTEM_HE", "POSTMORTEM_SHE",
                          "NPC_REJECT_CATALLERGY", "NPC_REJECT_DOGALLERGY"}) {
    if (!strings.count(key)) findings.push_back(std::string("no text ") + key);
  }
  // Counts the keys of [cookies] and wants at least 20.
  if (SocialSectionKeys("data/simulation/fortunes.txt", "cookies").size() < 20) findings.push_back("fewer than 20 fortune cookies");
  EXPECT_TRUE(findings.empty()) << Join(findings);
}

}  // namespace
