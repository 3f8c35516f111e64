// A saved game loaded by a program that has played no game yet, as a player loads one after starting
// the game, comes back whole: written again it gives the file it was loaded from, and the same file
// as a load after a game played in the same program. Every case here is a process of its own, so the
// load in it is the program's first; the game played before a load, and the games that make the
// saves, run in child processes.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "GUI_AdvancedBackdrop.h"
#include "GUI_Avatar.h"
#include "GUI_AvatarLayer.h"
#include "GUI_Backdrop.h"
#include "GUI_HintHelp.h"
#include "GUI_Lightning.h"
#include "GUI_MenuNew.h"
#include "GUI_Palette.h"
#include "GUI_Rain.h"
#include "GUI_Smell.h"
#include "GUI_Sounds.h"
#include "GameFrame.h"
#include "HeadlessClock.h"
#include "SIM_CommuteMethod.h"
#include "SIM_Dirt.h"
#include "SIM_SIM.h"
#include "SIM_ScheduledEvents.h"
#include "SIM_Vede.h"
#include "SIM_Weather.h"
#include "SaveGameTestSupport.h"

namespace {

// A save's lines by its top-level sections, in the file's order: "path=value" for an element and
// "path {" / "path }" for a group, the path being the groups it stands in below the section
// ("npc/interests/interest/name=bowling" in "npcs").
struct SaveLines {
  std::vector<std::string> order;
  std::map<std::string, std::vector<std::string>> sections;
};

SaveLines Split(const std::string& text) {
  std::vector<SIM_LoadGame::Line> lines;
  std::string why;
  EXPECT_EQ(SIM_LoadGame::Parse(text, &lines, &why), SIM_LoadGame::LOAD_OK) << why;
  SaveLines save;
  std::vector<std::string> path;  // the open groups, the root first
  auto joined = [&path](const std::string& last) {
    std::string groups;
    for (size_t i = 2; i < path.size(); ++i) groups += path[i] + "/";
    return groups + last;
  };
  for (const SIM_LoadGame::Line& line : lines) {
    if (line.kind == SIM_LoadGame::Line::OPEN) {
      if (path.size() == 1) save.order.push_back(line.tag);
      path.push_back(line.tag);
    }
    if (path.size() >= 2) {
      std::vector<std::string>& section = save.sections[path[1]];
      switch (line.kind) {
        case SIM_LoadGame::Line::OPEN: section.push_back(joined("") + " {"); break;
        case SIM_LoadGame::Line::CLOSE: section.push_back(joined("") + " }"); break;
        case SIM_LoadGame::Line::ELEMENT: section.push_back(joined(line.tag) + "=" + line.value); break;
      }
    }
    if (line.kind == SIM_LoadGame::Line::CLOSE && !path.empty()) path.pop_back();
  }
  return save;
}

// The elements of `from` that `to` does not hold in the same order (beside the longest run the two
// share): what a load followed by a save lost.
std::vector<std::string> Lost(const std::vector<std::string>& from, const std::vector<std::string>& to) {
  const size_t n = from.size(), m = to.size();
  std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
  for (size_t i = n; i-- > 0;) {
    for (size_t j = m; j-- > 0;) {
      common[i][j] = from[i] == to[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  std::vector<std::string> lost;
  size_t i = 0, j = 0;
  while (i < n) {
    if (j < m && from[i] == to[j]) {
      ++i;
      ++j;
    } else if (j < m && common[i][j + 1] >= common[i + 1][j]) {
      ++j;
    } else {
      if (from[i].find('=') != std::string::npos) lost.push_back(from[i]);
      ++i;
    }
  }
  return lost;
}

// The first line where two sections part, for a failure's message.
std::string FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
  size_t i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  auto at = [i](const std::vector<std::string>& lines) { return i < lines.size() ? lines[i] : std::string("(end)"); };
  return "line " + std::to_string(i + 1) + " of the section: expected \"" + at(expected) + "\", written \"" +
         at(actual) + "\"";
}

// A section's groups in the order of their text: for a list whose order is not the game's state.
std::vector<std::string> GroupsSorted(const std::vector<std::string>& section) {
  std::vector<std::string> groups;
  std::string group;
  int depth = 0;
  for (size_t i = 1; i + 1 < section.size(); ++i) {  // inside the section's own brackets
    const std::string& line = section[i];
    group += line + "\n";
    if (line.size() > 2 && line.compare(line.size() - 2, 2, " {") == 0) ++depth;
    if (line.size() > 2 && line.compare(line.size() - 2, 2, " }") == 0) --depth;
    if (depth == 0) {
      groups.push_back(group);
      group.clear();
    }
  }
  std::sort(groups.begin(), groups.end());
  return groups;
}

// Every section of `expected` as `actual` has it, line for line; those named `unordered` hold the
// same groups in any order.
void ExpectSameSections(const std::string& expected, const std::string& actual, const std::string& what,
                        const std::vector<std::string>& unordered = {}) {
  const SaveLines want = Split(expected);
  const SaveLines got = Split(actual);
  EXPECT_EQ(got.order, want.order) << what;
  for (const std::string& section : want.order) {
    const auto found = got.sections.find(section);
    if (found == got.sections.end()) continue;  // told by the order above
    const std::vector<std::string>& wanted = want.sections.at(section);
    if (std::find(unordered.begin(), unordered.end(), section) != unordered.end()) {
      EXPECT_TRUE(GroupsSorted(found->second) == GroupsSorted(wanted)) << what << ": <" << section << "> differs";
    } else {
      EXPECT_TRUE(found->second == wanted)
          << what << ": <" << section << "> differs, " << FirstDifference(wanted, found->second);
    }
  }
}

using savetest::InChild;

// Where the child processes leave the files they write for the test to read.
std::string Exchanged(const std::string& name) { return testsupport::TestRoot() + "/exchange/" + name + ".xml"; }

// The program started as a player starts it, the saved game put in its save folder and loaded from
// there as the load menu does; its written text, or "" when the load was refused.
std::string LoadAndWrite(const std::string& file, const std::string& name) {
  HeadlessPlayer::StartApplication();
  testsupport::WriteFile(SIM_SaveGame::PathOf(name), testsupport::ReadFile(file));
  if (!SIM_GetLoadGame()->LoadGame(name.c_str())) return "";
  return SIM_GetSaveGame()->Compose();
}

// ---------------------------------------------------------------------------------------------
// The hand-made saves

struct FixtureCase {
  const char* name;
  int unknown;  // the "... is not known; skipped" warnings its load writes
  // The values it holds that the game drops on loading (each is said why below), as Lost gives them.
  std::vector<std::string> dropped;
};

const FixtureCase kFixtures[] = {
    {"after_work", 0, {}},
    {"all_slots_used", 0, {}},
    // A figure has ten layers: the eleventh is ignored.
    {"eleven_layers", 0, {"avatar/layer/guiname=Man's Trainers", "avatar/layer/color=1,2,3"}},
    {"missing_elements", 0, {}},
    // A link to a person nobody holds goes.
    {"missing_person",
     1,
     {"relationship/pers1_id=0", "relationship/pers2_id=99", "relationship/strength=0.5", "relationship/balance=0",
      "relationship/playercreated=1", "relationship/friendship=1", "relationship/meeting=2"}},
    {"no_optional", 0, {}},
    {"old_restaurants", 0, {}},
    {"raw_ampersand", 0, {}},
    {"reading_evening", 0, {}},
    {"romance_ready", 0, {}},
    {"royalties_due", 0, {}},
    // Every name the game does not have goes with its group, or (the job held, the way to work) takes
    // the game's own: the player out of work, on foot.
    {"unknown_names",
     10,
     {"attributes/attribute/name=sixth_sense", "attributes/attribute/history=0.5,",
      "avatar/layer/guiname=Man's Kilt", "npc/interests/interest/category=#", "npc/interests/interest/name=jousting",
      "npc/interests/interest/guiname=Jousting", "npc/interests/interest/hidden=1",
      "npc/character_types/type/name=pirate", "npc/memories/memory/type=space_race",
      "npc/memories/memory/happiness=0.75", "npc/memories/memory/strength=0.5", "jobguid=4242", "job/name=9999",
      "job/appliedtimer=4", "name=jetpack", "asset/name=hovercraft", "event/name=moon_landing", "event/triggered=1"}},
};

void PrintTo(const FixtureCase& fixture, std::ostream* out) { *out << fixture.name; }

class FreshLoadOfAFixture : public ::testing::TestWithParam<FixtureCase> {};

// The hand-made saves leave out much a game writes (optional sections, most attributes, the pets):
// written again, every value they hold is there in its place, but for what the game drops on purpose;
// what they leave out the game makes as a program that has played no game does.
TEST_P(FreshLoadOfAFixture, WrittenAgainHoldsEveryValueAndMatchesALoadAfterAGame) {
  const FixtureCase& fixture = GetParam();
  const std::string file = testsupport::FixturePath(std::string("savegame/") + fixture.name + ".xml");
  const std::string loaded = testsupport::ReadFile(file);

  // The same save loaded by a program that has played a game first, one that leaves behind what a
  // file can fail to name: every special event offered, the bus to work (walking comes first).
  ASSERT_TRUE(InChild([&] {
    savetest::PlayNights(2, 5);
    for (SIM_SpecialEvent* event : SIM_SpecialEvent::All) event->SetTriggered(true);
    SIM_CommuteMethod::SetMethodByName("bus");
    const std::string text = LoadAndWrite(file, "after a game");
    testsupport::WriteFile(Exchanged("after a game"), text);
    return !text.empty();
  }));
  const std::string afterAGame = testsupport::ReadFile(Exchanged("after a game"));

  const std::string written = LoadAndWrite(file, fixture.name);
  ASSERT_FALSE(written.empty()) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(savetest::LogLinesWith("is not known"), fixture.unknown);
  savetest::ExpectCleanLog();

  const SaveLines from = Split(loaded);
  const SaveLines to = Split(written);
  std::vector<std::string> dropped;
  for (const std::string& section : from.order) {
    ASSERT_TRUE(to.sections.count(section)) << "no <" << section << "> written";
    for (const std::string& line : Lost(from.sections.at(section), to.sections.at(section))) dropped.push_back(line);
  }
  std::vector<std::string> expected = fixture.dropped;
  std::sort(dropped.begin(), dropped.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dropped, expected);

  // What the file gives comes out the same whether or not a game ran before the load.
  SaveLines other = Split(afterAGame);
  for (const std::string& section : from.order) {
    EXPECT_TRUE(other.sections[section] == to.sections.at(section))
        << "<" << section << "> differs after a game, "
        << FirstDifference(to.sections.at(section), other.sections[section]);
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, FreshLoadOfAFixture, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<FixtureCase>& each) { return std::string(each.param.name); });

// ---------------------------------------------------------------------------------------------
// Saves of a long game

// A ten-year game of the test player, saved at mornings of its first, third, fifth, eighth and last
// year: the night's autosave and a save of the morning after it. Each is loaded by a program of its
// own and written again: the morning's save gives itself, the autosave the morning after its night.
TEST(FreshLoadOfALongGame, EachSaveWrittenAgainIsTheMorningItWasSavedFor) {
  const std::vector<int> points = {20, 150, 300, 480, 590};
  ASSERT_TRUE(InChild([&] {
    HeadlessPlayer::StartNewGame(2);
    size_t next = 0;
    for (int night = 1; night <= points.back() + 5 && next < points.size(); ++night) {
      if (HeadlessPlayer::PlayDay() != HeadlessPlayer::NIGHT_MORNING) {
        // The review's or the end's page is read and closed first, as a player does.
        if (GUI_YearlyReview::PTheWindow) GUI_YearlyReview::Continue(0);
        if (GUI_EndGame::PTheWindow) return false;
        continue;
      }
      // A point whose night closed a year is taken at the first morning after it.
      if (night < points[next]) continue;
      const std::string tag = std::to_string(points[next++]);
      testsupport::WriteFile(Exchanged("night " + tag), savetest::SaveFile("autosave"));
      testsupport::WriteFile(Exchanged("morning " + tag), SIM_GetSaveGame()->Compose());
    }
    for (const std::string& line : HeadlessPlayer::LogProblems()) std::fprintf(stderr, "log: %s\n", line.c_str());
    return next == points.size() && HeadlessPlayer::CountLogProblems() == 0;
  }));

  for (int point : points) {
    for (const char* kind : {"morning ", "night "}) {
      const std::string name = kind + std::to_string(point);
      SCOPED_TRACE(name);
      const std::string file = Exchanged(name);
      ASSERT_TRUE(testsupport::Exists(file));
      ASSERT_TRUE(InChild([&] {
        const std::string text = LoadAndWrite(file, name);
        testsupport::WriteFile(Exchanged(name + " again"), text);
        return !text.empty();
      }));
      // Each child's log is its own: the program starts it afresh.
      EXPECT_EQ(savetest::LogLinesWith("is not known"), 0);
      savetest::ExpectCleanLog();
      // The order of the game-wide values is no part of the game (a look-up moves a value to the
      // front): the loaded night puts back the file's, while the game that went on looked values up
      // on its way to the morning.
      const std::string morning = testsupport::ReadFile(Exchanged("morning " + std::to_string(point)));
      ExpectSameSections(morning, testsupport::ReadFile(Exchanged(name + " again")), name + " written again",
                         {kind[0] == 'n' ? "globals" : ""});
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The weather

struct WeatherCase {
  const char* name;
  int type;
  float intensity;
  int sky;  // the sky's style on the first evening; -1: a clear one (the day's or the evening's)
};

const WeatherCase kWeathers[] = {
    {"sun", SIM_Weather::WEATHER_SUN, 0.8f, -1},
    {"cloud", SIM_Weather::WEATHER_CLOUD, 0.57f, GUI_AdvancedBackdrop::STYLE_OVERCAST},
    {"rain", SIM_Weather::WEATHER_RAIN, 0.9f, GUI_AdvancedBackdrop::STYLE_RAIN},
    {"snow", SIM_Weather::WEATHER_SNOW, 0.41f, GUI_AdvancedBackdrop::STYLE_OVERCAST},
};

// A hand-made save whose game-wide weather values are the given intensities (sun, cloud, rain,
// snow), put in the save folder under the name.
void PutSaveWithWeather(const char* name, const std::array<float, SIM_Weather::WEATHER_COUNT>& intensities) {
  std::string text = testsupport::ReadFile(testsupport::FixturePath("savegame/no_optional.xml"));
  const char* kinds[SIM_Weather::WEATHER_COUNT] = {"sun", "cloud", "rain", "snow"};
  for (int type = 0; type < SIM_Weather::WEATHER_COUNT; ++type) {
    const size_t at = text.find(std::string("<name>weather_") + kinds[type] + "</name>");
    ASSERT_NE(at, std::string::npos) << kinds[type];
    const size_t value = text.find("<value>", at) + std::strlen("<value>");
    const size_t end = text.find("</value>", value);
    text.replace(value, end - value, SIM_SaveGame::FormatFloat(intensities[(size_t)type]));
  }
  testsupport::WriteFile(SIM_SaveGame::PathOf(name), text);
}

// The save loaded from the folder as the load menu does; on its first evening a player meets the
// weather the file holds: the weather itself (the commute's and the small talk's), the sky, the
// rain, the wind's loop and the interface colours of a snowy day.
void ExpectTheLoadShowsItsWeather(const WeatherCase& weather) {
  SCOPED_TRACE(weather.name);
  HeadlessPlayer::StartApplication();
  std::array<float, SIM_Weather::WEATHER_COUNT> intensities = {};
  intensities[(size_t)weather.type] = weather.intensity;
  PutSaveWithWeather(weather.name, intensities);
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame(weather.name)) << SIM_GetLoadGame()->GetFailureText();
  const SIM_Weather* now = SIM_GetWeather();
  EXPECT_EQ(now->GetType(), weather.type);
  for (int type = 0; type < SIM_Weather::WEATHER_COUNT; ++type)
    EXPECT_EQ(now->GetIntensity(type), type == weather.type ? weather.intensity : 0.0f) << "type " << type;

  HeadlessPlayer::PlayToEndOfDay(true);
  ASSERT_EQ(SIM_GetSim()->GetTurnMode(), SIM_SIM::TURNMODE_EVENING);
  gameframe::Draw();
  const int sky = GUI_GetAdvancedBackdrop()->GetTargetStyle();
  if (weather.sky < 0) {
    EXPECT_TRUE(sky == GUI_AdvancedBackdrop::STYLE_DAY || sky == GUI_AdvancedBackdrop::STYLE_EVENING) << sky;
  } else {
    EXPECT_EQ(sky, weather.sky);
  }
  const bool rain = weather.type == SIM_Weather::WEATHER_RAIN, snow = weather.type == SIM_Weather::WEATHER_SNOW;
  EXPECT_EQ(GUI_GetRain()->GetTargetIntensity(), rain ? weather.intensity : 0.0f);
  EXPECT_EQ(GUI_GetSounds()->IsPlaying("data/sounds/cold_wind_loop.ogg"), snow);
  const uint32_t usual = GUI_Palette().GetColor(GUI_Palette::PALETTE_0).GetD3DColor();
  EXPECT_EQ(GUI_GetPalette()->GetColor(GUI_Palette::PALETTE_0).GetD3DColor() == usual, !snow) << "the colours";
}

// Each save loaded first thing in a program of its own, and all of them one after another in a
// program that played a game first (the first again at the end, after the snow): the weather is
// the file's every time.
TEST(FreshLoadOfTheWeather, TheFirstEveningShowsTheFilesWeatherFreshAndAfterAnotherGame) {
  for (const WeatherCase& weather : kWeathers) {
    EXPECT_TRUE(InChild([&] {
      ExpectTheLoadShowsItsWeather(weather);
      return !::testing::Test::HasFailure();
    })) << weather.name << " loaded in a fresh program";
  }
  savetest::PlayNights(3, 2);
  for (const WeatherCase& weather : kWeathers) ExpectTheLoadShowsItsWeather(weather);
  ExpectTheLoadShowsItsWeather(kWeathers[0]);
  savetest::ExpectCleanLog();
}

// What the first frames of a game just loaded show of its weather, a line a frame: the rain's drops
// and the snow's flakes drawn, the rain's loop, the lightning's bolt and its white sheet, and the
// skyline still or swaying as a drunk sees it. The clock is held and stepped a frame at a time, so
// the frames of two runs can be set side by side.
std::vector<std::string> FallingOnTheFirstFrames() {
  DrawRecorder& recorder = D3DEngine::GetRecorder();
  recorder.SetEnabled(true);
  HeadlessClock::Hold();
  std::vector<std::string> frames;
  for (int frame = 1; frame <= 3; ++frame) {
    HeadlessClock::Step(33);
    gameframe::Draw();
    int drops = 0, flakes = 0, skyline = 0;
    for (const DrawRecord& r : recorder.LastFrame()) {
      skyline += r.texture.find("skyline_buildings") != std::string::npos;
      if (r.kind != DrawKind::Triangles) continue;
      if (r.texture.find("raindrop2") != std::string::npos) drops += r.count / 6;
      if (r.texture.find("snowflake2") != std::string::npos) flakes += r.count / 6;
    }
    frames.push_back("frame " + std::to_string(frame) + ": " + std::to_string(drops) + " drops, " +
                     std::to_string(flakes) + " flakes, rain loop " + (GUI_GetRain()->IsPlaying() ? "on" : "off") +
                     ", bolt " + (GUI_GetLightning()->IsStriking() ? "on" : "off") + ", sheet " +
                     (GUI_GetLightning()->GetIntensity() > 0.0f ? "on" : "off") + ", skyline " +
                     (skyline == 1 ? "still" : "swaying"));
  }
  HeadlessClock::Release();
  recorder.SetEnabled(false);
  return frames;
}

// A game played to its evening in a storm that has reached its heaviest, the lightning struck and
// its sheet still white, the player drunk, then left for the menu as a player leaves it.
void LeaveAStorm() {
  savetest::PlayNights(1, 5);
  HeadlessPlayer::PlayToEndOfDay(true);
  SIM_GetWeather()->ForceIntensity(SIM_Weather::WEATHER_RAIN, 1.0f);
  SIM_GetVede()->GetNamedValue("alcohol", true)->SetValue(0.9f);
  GUI_Backdrop::Refresh();
  HeadlessClock::Hold();
  while (GUI_GetRain()->GetIntensity() < 1.0f || GUI_GetLightning()->GetIntensity() <= 0.0f) {
    HeadlessClock::Step(33);
    gameframe::Draw();
  }
  HeadlessClock::Release();
  GetGame()->SetGameMode(Game::GAMEMODE_MAINMENU);
  gameframe::Draw();
}

// Each save loaded from the menu first thing in a program of its own, and right after a storm: its
// first frames show of the weather what the fresh program's show, nothing of the storm's rain, loop
// or lightning, nor of the drink that swayed its skyline.
TEST(FreshLoadOfTheWeather, ALoadAfterAStormFallsAsInAFreshProgram) {
  for (const WeatherCase& weather : kWeathers) {
    ASSERT_TRUE(InChild([&] {
      HeadlessPlayer::StartApplication();
      std::array<float, SIM_Weather::WEATHER_COUNT> intensities = {};
      intensities[(size_t)weather.type] = weather.intensity;
      PutSaveWithWeather(weather.name, intensities);
      if (!SIM_GetLoadGame()->LoadGame(weather.name)) return false;
      std::string text;
      for (const std::string& line : FallingOnTheFirstFrames()) text += line + "\n";
      testsupport::WriteFile(Exchanged(std::string("fresh ") + weather.name), text);
      return true;
    })) << weather.name << " loaded in a fresh program";
  }
  for (const WeatherCase& weather : kWeathers) {
    SCOPED_TRACE(weather.name);
    LeaveAStorm();
    ASSERT_TRUE(SIM_GetLoadGame()->LoadGame(weather.name)) << SIM_GetLoadGame()->GetFailureText();
    std::string text;
    for (const std::string& line : FallingOnTheFirstFrames()) text += line + "\n";
    EXPECT_EQ(text, testsupport::ReadFile(Exchanged(std::string("fresh ") + weather.name)));
  }
  savetest::ExpectCleanLog();
}

// A damaged save names two kinds at once: the strongest is the day's weather, once reported, and
// the scripts' values say the same.
TEST(FreshLoadOfTheWeather, ASaveNamingTwoKindsKeepsTheStrongest) {
  HeadlessPlayer::StartApplication();
  PutSaveWithWeather("two skies", {0.0f, 0.3f, 0.7f, 0.0f});
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("two skies")) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(SIM_GetWeather()->GetType(), SIM_Weather::WEATHER_RAIN);
  EXPECT_EQ(SIM_GetWeather()->GetIntensity(SIM_Weather::WEATHER_RAIN), 0.7f);
  EXPECT_EQ(SIM_GetWeather()->GetIntensity(SIM_Weather::WEATHER_CLOUD), 0.0f);
  EXPECT_EQ(SIM_NamedValueList::Globals.GetValue("weather_rain"), 0.7f);
  EXPECT_EQ(SIM_NamedValueList::Globals.GetValue("weather_cloud"), 0.0f);
  EXPECT_EQ(savetest::LogLinesWith("The saved weather is no single kind of weather"), 1);
  savetest::ExpectCleanLog();
}

// ---------------------------------------------------------------------------------------------
// The flies

// Of the frames to come, those that draw a fly: over the player's figure or round the home.
int FramesWithFlies(int frames) {
  DrawRecorder& recorder = D3DEngine::GetRecorder();
  recorder.SetEnabled(true);
  int withFlies = 0;
  for (int frame = 0; frame < frames; ++frame) {
    gameframe::Draw();
    const std::vector<DrawRecord>& drawn = recorder.LastFrame();
    withFlies += std::any_of(drawn.begin(), drawn.end(), [](const DrawRecord& r) {
      return r.kind == DrawKind::Quad && r.texture.find("fly") != std::string::npos;
    });
  }
  recorder.SetEnabled(false);
  return withFlies;
}

// A game played to its evening in a home as filthy as it gets, the player unwashed, drawn up to the
// frame whose reading of the smell brings the flies over the figure, then left for the menu as a
// player leaves it.
void LeaveAFilthyGame() {
  savetest::PlayNights(1, 4);
  HeadlessPlayer::PlayToEndOfDay(true);
  SIM_Dirt::GetDirtValue()->SetValue(1.0f);
  SIM_GetVede()->GetNamedValue("_cleanliness", true)->SetValue(0.0f);
  for (int frame = 0; frame <= GUI_Smell::READ_EVERY && GUI_GetSmell()->GetSmell() < 1.0f; ++frame) gameframe::Draw();
  ASSERT_EQ(GUI_Smell::FliesFor(GUI_GetSmell()->GetSmell()), GUI_Smell::FLY_COUNT);
  EXPECT_EQ(FramesWithFlies(1), 1);
  GetGame()->SetGameMode(Game::GAMEMODE_MAINMENU);
  gameframe::Draw();
}

// A clean home's first evening draws no fly in a freshly started program, and none after a filthy
// game either, begun anew or loaded: the flies over the figure read the smell only once every 31
// draws, and until then show what they read last.
TEST(FreshLoadOfTheFlies, ACleanGameAfterAFilthyOneDrawsNone) {
  const struct {
    const char* start;
    bool (*begin)();
  } starts[] = {
      {"a new game", [] {
         savetest::PlayNights(0, 2);
         return true;
       }},
      {"a clean save loaded", [] {
         testsupport::WriteFile(SIM_SaveGame::PathOf("clean"),
                                testsupport::ReadFile(testsupport::FixturePath("savegame/no_optional.xml")));
         return SIM_GetLoadGame()->LoadGame("clean");
       }},
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(start.start);
    LeaveAFilthyGame();
    ASSERT_TRUE(start.begin()) << SIM_GetLoadGame()->GetFailureText();
    gameframe::Draw();  // the first page
    HeadlessPlayer::PlayToEndOfDay(true);
    ASSERT_EQ(SIM_GetSim()->GetTurnMode(), SIM_SIM::TURNMODE_EVENING);
    EXPECT_EQ(FramesWithFlies(60), 0);
  }
  savetest::ExpectCleanLog();
}

// ---------------------------------------------------------------------------------------------
// The hints

// The figure a load draws before it dresses the save's is a woman's (this world's presets are all
// women's) and the save's a man's: the load names the new figure on the new-game screen, which it
// makes but never shows. The screen's hint is not used up there: no window opens and the player's
// hints file marks nothing; the screen shown later brings it.
TEST(FreshLoadOfAFigure, OneOfTheOtherGenderUsesUpNoHint) {
  const std::string presets = testsupport::ResourcesRoot() + "/data/avatarpresets/";
  const std::string woman = testsupport::ReadFile(presets + "casual_woman.txt");
  for (const char* man : {"bookish_man.txt", "casual_man.txt"}) {
    std::filesystem::remove(presets + man);  // the link into the repository, not its file
    testsupport::WriteFile(presets + man, woman);
  }
  HeadlessPlayer::StartApplication();
  GUI_GetAvatar()->Init();
  SIM_GENDER gender = SIM_MALE;
  ASSERT_TRUE(GUI_MenuNew::SkinGender(&gender));
  ASSERT_EQ(gender, SIM_FEMALE);
  testsupport::WriteFile(SIM_SaveGame::PathOf("his"),
                         testsupport::ReadFile(testsupport::FixturePath("savegame/no_optional.xml")));
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("his")) << SIM_GetLoadGame()->GetFailureText();
  ASSERT_TRUE(GUI_MenuNew::SkinGender(&gender));
  ASSERT_EQ(gender, SIM_MALE);
  ASSERT_NE(GUI_MenuNew::PTheWindow, nullptr) << "the load made no new-game screen";
  auto marked = [] {
    return testsupport::Exists(GUI_HintHelp::HintsFilePath()) &&
           testsupport::ReadFile(GUI_HintHelp::HintsFilePath()).find("\nnewgame = 1\n") != std::string::npos;
  };
  EXPECT_EQ(savetest::LogLinesWith("Hint: newgame"), 0);
  EXPECT_FALSE(marked());
  EXPECT_TRUE(GUI_HintHelp::AllWindows.empty());

  // The player leaves the game and goes to a new one: the screen shows, and its hint over it.
  GetGame()->SetGameMode(Game::GAMEMODE_MAINMENU);
  GetGame()->SetGameMode(Game::GAMEMODE_NEWGAME);
  gameframe::Draw();
  ASSERT_EQ(GUI_HintHelp::AllWindows.size(), 1u);
  EXPECT_EQ(GUI_HintHelp::AllWindows.front()->GetHint()->key, "newgame");
  EXPECT_EQ(savetest::LogLinesWith("Hint: newgame"), 1);
  EXPECT_TRUE(marked());
  savetest::ExpectCleanLog();
}

// A load puts the saved appointments back on the calendar ("Booked: ...") where the player cannot
// see it, and the loaded game's page shuts every dialog. No hint window opens and closes unseen
// there: the load logs no hint, and the player's hints file stays as it was, through the morning's
// page too. The calendar's hint waits for the loaded game's evening, where the calendar shows.
TEST(FreshLoadOfAppointments, UsesUpNoHintTheCalendarsWaitsForTheEvening) {
  HeadlessPlayer::StartApplication();
  const std::string hints = GUI_HintHelp::HintsFilePath();
  const std::string before = "[hints]\nweekend = 1\n";
  testsupport::WriteFile(hints, before);
  testsupport::WriteFile(SIM_SaveGame::PathOf("booked"),
                         testsupport::ReadFile(testsupport::FixturePath("savegame/previous_game_300_nights.xml")));
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("booked")) << SIM_GetLoadGame()->GetFailureText();
  ASSERT_GT(savetest::LogLinesWith("Booked: "), 0) << "the file's appointments were not put back";
  gameframe::Draw();  // the morning's page
  EXPECT_EQ(savetest::LogLinesWith("Hint: "), 0);
  EXPECT_EQ(savetest::LogLinesWith("Hint closed: "), 0);
  EXPECT_EQ(testsupport::ReadFile(hints), before);
  EXPECT_TRUE(GUI_HintHelp::AllWindows.empty());

  HeadlessPlayer::SetBetweenPresses(gameframe::Draw);
  HeadlessPlayer::PlayToEndOfDay(true);
  HeadlessPlayer::SetBetweenPresses(nullptr);
  gameframe::Draw();
  ASSERT_EQ(GUI_HintHelp::AllWindows.size(), 1u);
  EXPECT_EQ(GUI_HintHelp::AllWindows.front()->GetHint()->key, "calendar_entry");
  EXPECT_EQ(savetest::LogLinesWith("Hint: calendar_entry at "), 1);
  EXPECT_NE(testsupport::ReadFile(hints).find("\ncalendar_entry = 1\n"), std::string::npos);
  savetest::ExpectCleanLog();
}

}  // namespace
