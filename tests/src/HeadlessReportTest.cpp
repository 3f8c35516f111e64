// The balance report's records: a game written out by one process is read back whole by another,
// and the report's list of achievements is every key the game can award, so that "never reached"
// never misses one.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "HeadlessBalance.h"
#include "HeadlessReport.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(HeadlessReport, AGameWrittenOutReadsBackTheSame) {
  HeadlessReport::Game game;
  game.seed = 17;
  game.style = "socialite";
  game.years.resize(2);
  game.years[0].values = {{"cash", 1234.5}, {"attr.happiness", 0.625}};
  game.years[0].evenings = {{"pub", 12}};
  game.years[0].losses = {{"friend:snubbed", 2}};
  game.years[1].jobs = {{"1404", 43}};
  game.catalog["story"] = {"good_performance:A good day's work", "default:Quiet day"};
  game.reached["story"] = {"good_performance:A good day's work"};

  HeadlessReport::Game back;
  ASSERT_TRUE(HeadlessReport::Read(HeadlessReport::Write(game), back));
  EXPECT_EQ(back.seed, 17u);
  EXPECT_EQ(back.style, "socialite");
  ASSERT_EQ(back.years.size(), 2u);
  EXPECT_EQ(back.years[0].values, game.years[0].values);
  EXPECT_EQ(back.years[0].evenings, game.years[0].evenings);
  EXPECT_EQ(back.years[0].losses, game.years[0].losses);
  EXPECT_EQ(back.years[1].jobs, game.years[1].jobs);
  EXPECT_EQ(back.catalog, game.catalog);
  EXPECT_EQ(back.reached, game.reached);

  EXPECT_FALSE(HeadlessReport::Read("game 1 plain\nyear\nv cash\n", back));
}

TEST(HeadlessReport, KnowsEveryAchievementTheGameAwards) {
  std::set<std::string> awarded;
  const std::regex key("\"(ACH_[A-Z_]+)\"");
  for (const auto& entry : fs::recursive_directory_iterator(testsupport::RepoPath("src"))) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || entry.path().extension() != ".cpp" || name.rfind("Headless", 0) == 0) continue;
    const std::string text = testsupport::ReadFile(entry.path().string());
    for (std::sregex_iterator m(text.begin(), text.end(), key), end; m != end; ++m) awarded.insert((*m)[1].str());
  }
  const std::vector<std::string>& known = HeadlessReport::Achievements();
  EXPECT_EQ(std::set<std::string>(known.begin(), known.end()), awarded);
}

// The CI's check: an evening kind, event or hook no game reached, or a year ended in debt, fails
// it; content that depends on the few games' choices (courses, films, stories, achievements)
// does not.
TEST(HeadlessReport, TheCheckFailsOnUnreachedEveningsEventsHooksAndDebt) {
  auto game = [](unsigned seed, double cash) {
    HeadlessReport::Game g;
    g.seed = seed;
    g.years.resize(2);
    g.years[1].values["cash"] = cash;
    for (const char* group : {"evening", "event", "hook", "course", "film", "story", "achievement"})
      g.catalog[group] = {"a", "b"};
    return g;
  };
  struct Case {
    const char* what;
    const char* group;  // where the second game also misses "b"; null: it reaches everything
    double cash;
    std::vector<std::string> faults;
  } cases[] = {
      {"all reached", nullptr, 10.0, {}},
      {"an evening missed", "evening", 10.0, {"no game reached the evening b"}},
      {"an event missed", "event", 10.0, {"no game reached the event b"}},
      {"a hook missed", "hook", 10.0, {"no game reached the hook b"}},
      {"a course missed", "course", 10.0, {}},
      {"an achievement missed", "achievement", 10.0, {}},
      {"a year in debt", nullptr, -0.5, {"the game of seed 2 ended year 2 with cash -0.50"}},
  };
  for (const Case& c : cases) {
    HeadlessReport::Game first = game(1, 0.0), second = game(2, c.cash);
    for (const auto& [group, names] : first.catalog) {
      first.reached[group] = {"a"};
      second.reached[group] = {"a", "b"};
    }
    if (c.group) second.reached[c.group] = {"a"};
    EXPECT_EQ(HeadlessBalance::Check({first, second}), c.faults) << c.what;
  }
}

}  // namespace
