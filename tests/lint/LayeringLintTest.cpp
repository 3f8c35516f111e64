// The layers of the code: SDL, GL and FreeType are reached only from inside the engine and the
// platform layer (and from winmain, which the build compiles on its own), and the platform layer
// stands below the engine. The build's include paths refuse most wrong includes already; these
// checks catch the ones that need no path (<GL/gl.h>, <SDL2/SDL.h>) and the ones written with one.
//
// Above the engine, the simulation calls screens directly, as the game is designed; every such
// include is one line of simulation_screen_includes.txt, so a new one is seen in review. The
// generic widgets include nothing of the game at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "LintSupport.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// An include of SDL and its libraries, GL (and its loaders) or FreeType.
const std::regex kLibraryInclude(R"(^\s*#\s*include\s*[<"]((SDL|GL/|GLES|KHR/|EGL/|ft2build|freetype)[^>"]*)[>"])");
const std::regex kQuotedInclude(R"(^\s*#\s*include\s*"([^"]+)\")");

const char kIncludeList[] = "tests/lint/simulation_screen_includes.txt";
// Set (to anything), the check first rewrites the list from the tree, keeping its header.
const char kRewriteSwitch[] = "VORLA2_REWRITE_INCLUDE_LIST";

// One quoted include of a file of the game or the engine.
struct Include {
  std::string file;    // the including file, relative to the repository
  int line;
  std::string header;  // the included file, relative to the repository
};

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

bool Under(const std::string& path, std::initializer_list<const char*> folders) {
  for (const char* folder : folders) {
    if (path.rfind(folder, 0) == 0) return true;
  }
  return false;
}

bool Named(const std::string& path, std::initializer_list<const char*> prefixes) {
  const std::string name = FileName(path);
  for (const char* prefix : prefixes) {
    if (name.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// The rule, also written at the top of the list.
bool IsSimulation(const std::string& path) {
  return Under(path, {"src/sim_core/", "src/people/", "src/daily_life/", "src/savegame/"}) ||
         (Under(path, {"src/"}) && Named(path, {"SIM_", "HOOK_"}));
}

bool IsScreen(const std::string& path) {
  return Under(path, {"src/gui_toolkit/", "src/front_end/", "src/day_screens/", "src/social_screens/"}) ||
         (Under(path, {"src/"}) && Named(path, {"GUI"}));
}

// Every quoted include of the game's files that names a file of the game or the engine (includes
// are written by file name; the build puts every folder on the include path).
std::vector<Include> GameIncludes() {
  std::map<std::string, std::string> byName;
  for (const fs::path& header : lint::FilesUnder({"platform", "libsrc", "src"}, {".h"}))
    byName[header.filename().string()] = lint::Relative(header);
  std::vector<Include> out;
  for (const lint::Mention& m : lint::Mentions(lint::SourceFiles({"src"}), kQuotedInclude)) {
    auto found = byName.find(FileName(m.name));
    if (found != byName.end()) out.push_back({m.file, m.line, found->second});
  }
  return out;
}

std::string ListLine(const Include& include) { return include.file + " -> " + FileName(include.header); }

// The list's entries: every line that is neither blank nor a "#" comment.
std::vector<std::pair<int, std::string>> ListEntries(const std::string& text) {
  std::vector<std::pair<int, std::string>> entries;
  const std::vector<std::string> lines = lint::Lines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = lint::TrimRight(lines[i]);
    if (!line.empty() && line[0] != '#') entries.push_back({int(i) + 1, line});
  }
  return entries;
}

// What is wrong with the list against the simulation's screen includes among the includes: an
// include it lacks (with the line to add), a line no include stands behind, a line out of order or
// given twice.
lint::Findings CheckList(const std::vector<Include>& includes, const std::string& listName, const std::string& text) {
  lint::Findings found;
  const auto entries = ListEntries(text);
  std::set<std::string> listed;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string where = listName + ":" + std::to_string(entries[i].first) + ": ";
    if (!listed.insert(entries[i].second).second) found.push_back(where + "\"" + entries[i].second + "\" is there twice");
    else if (i > 0 && entries[i].second < entries[i - 1].second)
      found.push_back(where + "\"" + entries[i].second + "\" is out of order: the lines are sorted");
  }
  std::set<std::string> present;
  for (const Include& include : includes) {
    if (!IsSimulation(include.file) || !IsScreen(include.header)) continue;
    const std::string line = ListLine(include);
    present.insert(line);
    if (!listed.count(line))
      found.push_back(include.file + ":" + std::to_string(include.line) + ": includes the screen \"" +
                      FileName(include.header) + "\", which " + listName + " lacks; add the line:\n    " + line);
  }
  for (const auto& [number, line] : entries) {
    if (!present.count(line))
      found.push_back(listName + ":" + std::to_string(number) + ": no such include any more; remove the line:\n    " +
                      line);
  }
  return found;
}

// The list with its header (every line before the first entry) kept and its entries those of the
// includes, sorted.
std::string RewriteList(const std::vector<Include>& includes, const std::string& text) {
  std::string out;
  for (const std::string& line : lint::Lines(text)) {
    const std::string trimmed = lint::TrimRight(line);
    if (!trimmed.empty() && trimmed[0] != '#') break;
    out += trimmed + "\n";
  }
  std::set<std::string> lines;
  for (const Include& include : includes) {
    if (IsSimulation(include.file) && IsScreen(include.header)) lines.insert(ListLine(include));
  }
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// The widgets every window is made of, and the pieces they are built from. They serve any screen
// and know none: of the game they include only each other and what they ask of the game around
// them (GUI_WidgetHost.h, which the game answers in GUI_WidgetHost.cpp).
const std::set<std::string> kGenericWidgets = {
    "GUI_ButtonBase", "GUI_WindowBase", "GUI_Dialog", "GUI_Tooltip", "GUI_ValueBar", "GUI_TabContainer",
    "GUI_SliderControl", "GUI_CheckButton",
    // what those are built from
    "GUIButtonList", "GUI_IconButton", "GUI_CloseButton", "GUI_HelpButton", "GUI_HelpWindow", "GUI_WindowTab",
    "GUI_WindowBackground", "GUI_WindowManager", "GUI_Cursor", "GUI_ScreenFader", "GUI_TheWindow"};
const char kWidgetHost[] = "GUI_WidgetHost.h";

std::string Stem(const std::string& path) { return fs::path(path).stem().string(); }

// Each include of a generic widget's file that reaches the game beyond the generic widgets.
lint::Findings CheckGenericWidgets(const std::vector<Include>& includes) {
  lint::Findings found;
  for (const Include& include : includes) {
    if (!Under(include.file, {"src/"}) || !kGenericWidgets.count(Stem(include.file))) continue;
    if (!Under(include.header, {"src/"}) || kGenericWidgets.count(Stem(include.header)) ||
        FileName(include.header) == kWidgetHost)
      continue;
    found.push_back(include.file + ":" + std::to_string(include.line) + ": the generic widget includes \"" +
                    include.header + "\"");
  }
  return found;
}

TEST(Layering, OnlyTheEngineAndWinmainIncludeSdlGlOrFreeType) {
  lint::Findings found;
  // The game's files, and the engine's headers, which the game includes.
  std::vector<fs::path> files = lint::SourceFiles({"src"});
  for (const fs::path& header : lint::FilesUnder({"platform", "libsrc"}, {".h"})) files.push_back(header);
  ASSERT_GT(files.size(), 20u) << "no sources found under " << testsupport::RepoPath("");
  for (const lint::Mention& m : lint::Mentions(files, kLibraryInclude)) {
    if (m.file == "src/winmain.cpp") continue;
    found.push_back(m.Where() + ": includes <" + m.name + ">");
  }
  EXPECT_TRUE(found.empty()) << "only the engine's and the platform layer's .cpp files (and src/winmain.cpp) "
                                "may include these; give the engine a function instead:\n"
                             << lint::Join(found);
}

TEST(Layering, ThePlatformLayerIncludesOnlyItself) {
  lint::Findings found;
  const std::vector<fs::path> files = lint::SourceFiles({"platform"});
  ASSERT_FALSE(files.empty());
  for (const lint::Mention& m : lint::Mentions(files, kQuotedInclude)) {
    const fs::path target = fs::path(testsupport::RepoPath("platform")) / m.name;
    if (m.name.find("..") != std::string::npos || !fs::exists(target))
      found.push_back(m.Where() + ": includes \"" + m.name + "\", which is not in platform/");
  }
  EXPECT_TRUE(found.empty()) << lint::Join(found);
}

TEST(Layering, TheSimulationIncludesOnlyTheListedScreens) {
  const std::vector<Include> includes = GameIncludes();
  ASSERT_GT(includes.size(), 100u) << "no includes found under " << testsupport::RepoPath("src");
  const std::string path = testsupport::RepoPath(kIncludeList);
  const std::string text = testsupport::ReadFile(path);
  ASSERT_FALSE(text.empty()) << kIncludeList << " is missing";
  if (std::getenv(kRewriteSwitch)) {
    testsupport::WriteFile(path, RewriteList(includes, text));
    std::cout << "rewrote " << kIncludeList << "\n";
  }
  const lint::Findings found = CheckList(includes, kIncludeList, testsupport::ReadFile(path));
  EXPECT_TRUE(found.empty()) << "the list holds every include of a screen by the simulation, and nothing else "
                                "(or rewrite it: "
                             << kRewriteSwitch << "=1 build/tests/lint_tests --gtest_filter='Layering.*'):"
                             << lint::Join(found);
}

TEST(Layering, TheGenericWidgetsIncludeOnlyEachOtherAndTheEngine) {
  std::set<std::string> headers;
  for (const fs::path& header : lint::FilesUnder({"src"}, {".h"})) headers.insert(header.stem().string());
  for (const std::string& widget : kGenericWidgets) EXPECT_TRUE(headers.count(widget)) << widget << ".h is gone";
  const lint::Findings found = CheckGenericWidgets(GameIncludes());
  EXPECT_TRUE(found.empty()) << "ask the game through " << kWidgetHost << " instead:" << lint::Join(found);
}

// The checks themselves, on made-up trees: what they report and what they let pass.
TEST(Layering, TheChecksFindWhatTheyAreFor) {
  const std::string list = "# the rule\nsrc/sim_core/SIM_SIM.cpp -> GUI_WokeUpScreen.h\n";
  const Include wakeUp{"src/sim_core/SIM_SIM.cpp", 9, "src/day_screens/GUI_WokeUpScreen.h"};
  const Include diary{"src/activities/SIM_Book.cpp", 4, "src/day_screens/GUI_DiaryPage.h"};
  const Include sectionScreen{"src/savegame/sections/Turn.cpp", 2, "src/gui_toolkit/GUI_Avatar.h"};
  const Include simOnly{"src/sim_core/SIM_SIM.cpp", 10, "src/people/SIM_NPC.h"};
  const Include engine{"src/sim_core/SIM_SIM.cpp", 11, "libsrc/GUI_BaseElement.h"};
  const Include screenToSim{"src/day_screens/GUI_DiaryPage.cpp", 3, "src/sim_core/SIM_SIM.h"};
  struct Case {
    const char* what;
    std::vector<Include> includes;
    std::string list;
    std::vector<std::string> expected;  // a piece of each finding, in order; none: it passes
  };
  const Case cases[] = {
      {"every edge listed", {wakeUp, simOnly, engine, screenToSim}, list, {}},
      {"a new edge", {wakeUp, diary}, list,
       {"src/activities/SIM_Book.cpp:4: includes the screen \"GUI_DiaryPage.h\", which",
        "\n    src/activities/SIM_Book.cpp -> GUI_DiaryPage.h"}},
      {"a save section is simulation", {wakeUp, sectionScreen}, list,
       {"src/savegame/sections/Turn.cpp -> GUI_Avatar.h"}},
      {"a stale line", {simOnly}, list,
       {"simulation_screen_includes.txt:2: no such include any more; remove the line:\n"
        "    src/sim_core/SIM_SIM.cpp -> GUI_WokeUpScreen.h"}},
      {"a line out of order", {wakeUp, diary}, list + "src/activities/SIM_Book.cpp -> GUI_DiaryPage.h\n",
       {":3: \"src/activities/SIM_Book.cpp -> GUI_DiaryPage.h\" is out of order"}},
      {"a line twice", {wakeUp}, list + "src/sim_core/SIM_SIM.cpp -> GUI_WokeUpScreen.h\n", {":3: \"", "is there twice"}},
  };
  for (const Case& c : cases) {
    const lint::Findings found = CheckList(c.includes, "simulation_screen_includes.txt", c.list);
    const std::string all = lint::Join(found);
    if (c.expected.empty()) EXPECT_TRUE(found.empty()) << c.what << all;
    else EXPECT_FALSE(found.empty()) << c.what;
    for (const std::string& piece : c.expected) EXPECT_NE(all.find(piece), std::string::npos) << c.what << ": " << all;
    // A rewritten list keeps its header and passes.
    const std::string rewritten = RewriteList(c.includes, c.list);
    EXPECT_EQ(rewritten.rfind("# the rule\n", 0), 0u) << c.what;
    EXPECT_TRUE(CheckList(c.includes, "list", rewritten).empty()) << c.what << ":\n" << rewritten;
  }

  struct WidgetCase {
    Include include;
    bool allowed;
  };
  const WidgetCase widgetCases[] = {
      {{"src/gui_toolkit/GUI_Dialog.cpp", 3, "src/gui_toolkit/GUI_CloseButton.h"}, true},
      {{"src/gui_toolkit/GUI_Dialog.cpp", 4, "libsrc/D3DEngine.h"}, true},
      {{"src/gui_toolkit/GUI_ButtonBase.cpp", 5, "src/gui_toolkit/GUI_WidgetHost.h"}, true},
      {{"src/gui_toolkit/GUI_ButtonBase.cpp", 6, "src/gui_toolkit/GUI_Tutorial.h"}, false},
      {{"src/gui_toolkit/GUI_Dialog.h", 7, "src/day_screens/GUI_WokeUpScreen.h"}, false},
      {{"src/gui_toolkit/GUI_WindowBackground.cpp", 8, "src/sim_core/SIM_Dirt.h"}, false},
      {{"src/gui_toolkit/GUI_Cursor.cpp", 9, "src/Game.h"}, false},
      {{"src/gui_toolkit/GUI_Palette.cpp", 10, "src/sim_core/SIM_Weather.h"}, true},  // not a generic widget
  };
  for (const WidgetCase& c : widgetCases) {
    EXPECT_EQ(CheckGenericWidgets({c.include}).empty(), c.allowed) << c.include.file << " -> " << c.include.header;
  }
}

}  // namespace
