// The data lint of the skills panel: no two of the rows it can show share a name, whole or as the
// row shows it (cut to the label's length), so a player can tell every row from the others. The panel lists every value the player holds beside the
// attributes, each under its display name ("nv_" + its name in data/strings.ini): the skills of
// the skills table, the value any effect in the data raises that is neither an attribute nor a
// game-wide value (a "glob_" name), and the progress of each evening class, named after the class.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "GTranslation.h"
#include "GUI_Indicator.h"
#include "LintSupport.h"
#include "TestSupport.h"

namespace {

using namespace lint;

// A name as a player compares two: the same words whatever their case or the blanks around them.
std::string PanelNameKey(const std::string& name) {
  const size_t first = name.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::string();
  const size_t last = name.find_last_not_of(" \t\r\n");
  std::string key = name.substr(first, last - first + 1);
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return (char)std::tolower(c); });
  return key;
}

// Every value the panel can list, with where the data makes it one.
std::map<std::string, std::string> PanelValues() {
  std::map<std::string, std::string> values;
  for (const Row& row : TableRows("data/simulation/skills.csv"))
    if (!row.fields.empty()) values.emplace(row.fields[0], row.origin + " (a skill)");
  for (const Row& row : TableRows("data/simulation/eveningclasses.csv"))
    if (row.fields.size() > 1) values.emplace(row.fields[1], row.origin + " (an evening class's progress)");
  const std::set<std::string> attributes = FirstColumn("data/simulation/attributes.csv");
  const std::regex effect(R"re(ApplyEffect\(\s*([^,\s)]+))re");
  for (const Mention& mention : Mentions(FilesUnder({"data"}, {".csv", ".txt"}), effect)) {
    if (attributes.count(mention.name) || mention.name.find("glob_") != std::string::npos) continue;
    values.emplace(mention.name, mention.Where() + " (an effect's value)");
  }
  return values;
}

TEST(SkillsPanelLint, NoTwoRowsShareAName) {
  GHashTable strings;
  strings.LoadSection("strings", testsupport::RepoPath("data/strings.ini").c_str());
  ASSERT_GT(strings.Count(), 0) << "data/strings.ini: [strings] is empty or unreadable";

  const std::map<std::string, std::string> values = PanelValues();
  // The skills and the classes at least; a table that no longer reads would pass with none.
  EXPECT_GE(values.size(), 50u);
  Findings findings;
  // A name's key -> the value named so first: by the whole name (its tooltip), and by the row's
  // label, which a long name shares with another of the same beginning.
  std::map<std::string, std::string> named, labelled;
  for (const auto& [value, where] : values) {
    const std::string key = "nv_" + value;
    const std::string name = strings.GetValue(key.c_str());
    if (PanelNameKey(name).empty()) continue;  // the data lint names a missing text
    const std::string label = GUI_Indicator::MakeLabel(name);
    for (const auto& [seen, shown] : {std::pair{&named, name}, std::pair{&labelled, label}}) {
      const auto [first, added] = seen->emplace(PanelNameKey(shown), value);
      if (!added) {
        findings.push_back(where + ": \"" + value + "\" shows as \"" + shown + "\", as \"" + first->second +
                           "\" (" + values.at(first->second) + ") does");
        break;
      }
    }
  }
  EXPECT_TRUE(findings.empty()) << Join(findings);
}

}  // namespace
