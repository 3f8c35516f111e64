// A game begun after others in the program owes nothing to them: after long games were loaded or
// begun and a day played in each, a new game of a seed, or a save loaded, plays its first days as
// the same new game or the same load in a freshly started program. Each program is a child process,
// and both play in copies of one user folder (the figures it keeps are offered to every new game);
// the games are compared by what the game holds, not by what it draws.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "GDebug.h"
#include "SIM_Commute.h"
#include "SIM_Dirt.h"
#include "SIM_NamedValue.h"
#include "SIM_PlayerOptions.h"
#include "SIM_PortraitDatabase.h"
#include "SIM_Restaurant.h"
#include "SIM_SocialiseType.h"
#include "SIM_SoloActivityType.h"
#include "SIM_Weather.h"
#include "SaveGameTestSupport.h"

namespace {

// The two saves loaded before the new game: a careerist's snowy winter of the second year and
// another game's rainy one, both with a dirty home and activities unlocked.
struct LongGame {
  const char* name;
  unsigned seed;
  int nights;
};
const LongGame kLongGames[] = {{"snowy", 8, 480}, {"rainy", 17, 470}};

constexpr unsigned kNewGameSeed = 5;
constexpr int kDaysCompared = 6;

// Where the child processes leave what they saw for the test to read.
std::string Exchanged(const std::string& name) { return testsupport::TestRoot() + "/exchange/" + name + ".txt"; }

std::string Number(float value) { return GFormat("%.9g", (double)value); }

// What the game holds now, a line each, every line led by `when`: the weather, the home's dirt,
// every game-wide value, the points towards unlocking activities and what each activity is tonight
// (locked, offered or not), the restaurants' gossip, the faces left for the town's new people, the
// generator's next draw, the test player's digest and the whole save the game would write.
std::vector<std::string> StateLines(const std::string& when) {
  std::vector<std::string> lines;
  auto add = [&](const std::string& what, const std::string& value) { lines.push_back(when + ": " + what + " " + value); };
  const SIM_Weather* weather = SIM_GetWeather();
  std::string sky = std::to_string(weather->GetType()) + ", " + std::to_string(weather->GetDaysLeft()) + " days left,";
  for (int type = 0; type < SIM_Weather::WEATHER_COUNT; ++type) sky += " " + Number(weather->GetIntensity(type));
  add("weather", sky);
  add("dirt", Number(SIM_Dirt::GetDirtValue()->GetValue()) + ", cached " + Number(SIM_GetDirt()->GetCachedDirt()));
  std::vector<const SIM_NamedValue*> globals(SIM_NamedValueList::Globals.GetRawList().begin(),
                                             SIM_NamedValueList::Globals.GetRawList().end());
  std::sort(globals.begin(), globals.end(),
            [](const SIM_NamedValue* a, const SIM_NamedValue* b) { return a->GetName() < b->GetName(); });
  for (const SIM_NamedValue* value : globals) add("global " + value->GetName(), Number(value->GetValue()));
  add("unlock points", Number(SIM_TimeChunkType::UnlockPoints));
  auto tonight = [](SIM_TimeChunkType* type) {
    return type->IsLocked() ? "locked" : type->IsAvailable() ? "offered" : "not offered";
  };
  for (SIM_SoloActivityType* type : SIM_SoloActivityType::All) add("alone " + type->GetName(), tonight(type));
  for (SIM_SocialiseType* type : SIM_SocialiseType::All) add("out " + type->GetName(), tonight(type));
  for (const SIM_Restaurant* restaurant : SIM_Restaurant::All) add("restaurant " + restaurant->GetGUIName(), restaurant->GetRumourText());
  for (const std::vector<std::string>* pool : {&SIM_GetPortraits()->GetUnusedMale(), &SIM_GetPortraits()->GetUnusedFemale()}) {
    std::string faces;
    for (const std::string& face : *pool) faces += " " + face;
    add("faces left", faces);
  }
  add("next draw", std::to_string(std::rand()));
  add("digest", HeadlessPlayer::Hex(HeadlessPlayer::Digest()));
  std::istringstream save(SIM_GetSaveGame()->Compose());
  for (std::string line; std::getline(save, line);) add("save", line);
  return lines;
}

// The game as it begins and its first days, as lines; written where the test reads them.
bool PlayTheFirstDays(const std::string& name) {
  std::vector<std::string> lines = StateLines("start");
  for (int day = 1; day <= kDaysCompared; ++day) {
    HeadlessPlayer::PlayDay();
    for (std::string& line : StateLines("day " + std::to_string(day))) lines.push_back(std::move(line));
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  testsupport::WriteFile(Exchanged(name), text);
  return true;
}

bool PlayTheNewGame(const std::string& name) {
  HeadlessPlayer::StartNewGame(kNewGameSeed);
  return PlayTheFirstDays(name);
}

// What a loaded game must carry for the new game to have something to leave behind.
bool CarriesTheLastGamesState(const char* name) {
  const SIM_Weather* weather = SIM_GetWeather();
  const bool sky = weather->GetType() != SIM_Weather::WEATHER_SUN && weather->GetIntensity(weather->GetType()) > 0.0f;
  const bool dirt = SIM_Dirt::GetDirtValue()->GetValue() > 0.0f;
  const bool unlocks = SIM_TimeChunkType::UnlockPoints > 0.0f;
  if (sky && dirt && unlocks) return true;
  std::fprintf(stderr, "%s: weather %d, dirt %g, unlock points %g\n", name, weather->GetType(),
               (double)SIM_Dirt::GetDirtValue()->GetValue(), (double)SIM_TimeChunkType::UnlockPoints);
  return false;
}

// Each long game played in a program of its own and saved under its name.
bool SaveTheLongGames() {
  for (const LongGame& game : kLongGames) {
    const bool saved = savetest::InChild([&game] {
      HeadlessPlayer::StartApplication();
      // The nightly saves change nothing in the game and take most of its time.
      SIM_GetPlayerOptions()->SetToggle(SIM_PlayerOptions::TOGGLE_AUTOSAVE, false);
      savetest::PlayNights(game.nights, game.seed);
      return SIM_GetSaveGame()->SaveGame(game.name);
    });
    if (!saved) {
      ADD_FAILURE() << game.name << " was not saved";
      return false;
    }
  }
  return true;
}

// The games before, played in a program of their own in a copy of the user folder, then the game
// under test played there (`play`, writing what it holds under its name); the same game played in
// a fresh program started on the folder as the games before left it; the two set side by side.
void ExpectAsInAFreshProgram(const std::string& afterWhat, const std::function<bool()>& gamesBefore,
                             const std::function<bool(const std::string&)>& play) {
  const std::string root = testsupport::TestRoot();
  ASSERT_TRUE(savetest::InChild([&] {
    savetest::PlayInCopyOf(root + "/home", root + "/home-" + afterWhat);
    if (!gamesBefore()) return false;
    std::filesystem::copy(root + "/home-" + afterWhat, root + "/home-as-left", std::filesystem::copy_options::recursive);
    return play(afterWhat);
  }));
  ASSERT_TRUE(savetest::InChild([&] {
    savetest::PlayInCopyOf(root + "/home-as-left", root + "/home-fresh");
    return play("fresh");
  }));

  const std::vector<std::string> fresh = savetest::Lines(testsupport::ReadFile(Exchanged("fresh")));
  const std::vector<std::string> after = savetest::Lines(testsupport::ReadFile(Exchanged(afterWhat)));
  ASSERT_FALSE(fresh.empty());
  EXPECT_TRUE(fresh == after) << savetest::Differences(fresh, after, afterWhat);
}

// The loads, each with a day played, then the new game.
TEST(NewGameAfterLoads, PlaysItsFirstDaysAsInAFreshProgram) {
  ASSERT_TRUE(SaveTheLongGames());
  ExpectAsInAFreshProgram(
      "after the loads",
      [] {
        HeadlessPlayer::StartApplication();
        std::srand(7);  // the days after the loads play alike in every run
        for (const LongGame& game : kLongGames) {
          if (!SIM_GetLoadGame()->LoadGame(game.name) || !CarriesTheLastGamesState(game.name)) return false;
          HeadlessPlayer::PlayDay();
        }
        return true;
      },
      PlayTheNewGame);
}

// The rainy game loaded, with the random draws of its days seeded alike in both programs.
bool PlayTheLoad(const std::string& name) {
  HeadlessPlayer::StartApplication();  // which seeds the generator from the clock
  std::srand(11);
  return HeadlessPlayer::LoadGame(kLongGames[1].name, kNewGameSeed) && PlayTheFirstDays(name);
}

// The save loaded after a new game was begun and the snowy game loaded, a day played in each (a
// fare paid on the last), plays as the same save loaded first thing in a program: nothing of the
// fares, faces, restaurants or set-up of the games before.
TEST(LoadAfterGames, PlaysItsFirstDaysAsInAFreshProgram) {
  ASSERT_TRUE(SaveTheLongGames());
  ExpectAsInAFreshProgram(
      "after the games",
      [] {
        HeadlessPlayer::StartNewGame(kNewGameSeed + 1);
        HeadlessPlayer::PlayDay();
        std::srand(7);
        const LongGame& snowy = kLongGames[0];
        if (!HeadlessPlayer::LoadGame(snowy.name, snowy.seed) || !CarriesTheLastGamesState(snowy.name)) return false;
        HeadlessPlayer::PlayDay();
        if (SIM_GetCommute()->GetTodaysCost() > 0.0f) return true;
        std::fprintf(stderr, "the snowy game's day paid no fare\n");
        return false;
      },
      PlayTheLoad);
}

}  // namespace
