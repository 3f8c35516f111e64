// A game loaded after another in one sitting shows what the same game shows loaded in a freshly
// started program: the feelings and skills panels' rows each name and show their own value, and
// the faces, icons and calendar are the loaded game's. The first game's skills are freed by the
// load, and the addresses they leave are given to the second game's attributes at once
// (ReusedAddresses.h), as a long sitting's allocator may do.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "GUI_AssetIcon.h"
#include "GUI_Assets.h"
#include "GUI_Calendar.h"
#include "GUI_CalendarDay.h"
#include "GUI_HintHelp.h"
#include "GUI_Indicator.h"
#include "GUI_MindState.h"
#include "GUI_NPCIcon.h"
#include "GUI_PhoneMessage.h"
#include "GUI_Skills.h"
#include "GUI_Tooltip.h"
#include "GUI_ValueBar.h"
#include "Game.h"
#include "GameFrame.h"
#include "ReusedAddresses.h"
#include "SIM_Asset.h"
#include "SIM_Attribute.h"
#include "SIM_Dirt.h"
#include "SIM_NPC.h"
#include "SIM_Restaurant.h"
#include "SIM_Vede.h"
#include "SaveGameTestSupport.h"

namespace {

using reusedaddresses::Reuse;

// Two long games with different skills, saved: the first (a careerist's two hundred nights) and the
// second (a socialite's sixty).
void MakeTwoGames() {
  savetest::PlayNights(200, 1);
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("first")) << SIM_GetSaveGame()->GetLastError();
  savetest::PlayNights(60, 2);
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("second")) << SIM_GetSaveGame()->GetLastError();
}

std::set<std::string> SkillNames() {
  std::set<std::string> names;
  for (SIM_NamedValue* skill : SIM_GetVede()->GetSkills().GetRawList())
    if (skill->GetValue() != 0.0f) names.insert(skill->GetName());
  return names;
}

// One frame of the window, and both panels drawn over it (the morning's page covers the skills):
// each row sets its bar from its value.
void DrawFrame() {
  gameframe::Draw();
  GUI_GetMindState()->Draw();
  if (GUI_Skills* skills = GUI_Skills::PTheWindow) skills->Draw();
}

// A loaded game, as far as the screen goes, before any frame of it moves things on: the game is
// started when the process is fresh, and the random draws of a load follow from one seed. The test
// player plays it knowing nothing of the games before, as a player who starts the program with it.
bool Load(const char* name) {
  HeadlessPlayer::StartApplication();
  std::srand(7);
  return HeadlessPlayer::LoadGame(name, 1);
}

std::string Percent(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", (double)value);
  return text;
}

// What the in-game screen shows after a frame: each panel row's label and the value its bar
// shows, the faces round the figure, the asset icons, the calendar's days and the phone's messages.
std::vector<std::string> ScreenLines() {
  DrawFrame();
  std::vector<std::string> lines;
  for (GUI_Indicator* row : GUI_GetMindState()->GetRows())
    lines.push_back("feelings: " + row->GetLabel() + " " + Percent(row->GetValueBar()->GetValue()));
  if (GUI_Skills* skills = GUI_Skills::PTheWindow) {
    for (GUI_Indicator* row : skills->GetIndicators())
      lines.push_back("skills: " + row->GetLabel() + " " + Percent(row->GetValueBar()->GetValue()));
  }
  for (GUI_NPCIcon* icon : GUI_NPCIcon::All) {
    if (!icon->IsVisible()) continue;
    lines.push_back("face: " + icon->GetNPC()->GetFullName() + " style " + std::to_string(icon->GetStyle()) + " at " +
                    std::to_string((int)icon->GetX()) + "," + std::to_string((int)icon->GetY()));
  }
  for (GUI_AssetIcon* icon : GUI_GetAssets()->GetIcons())
    lines.push_back("asset: " + icon->GetAsset()->GetName() + " at " + std::to_string(icon->GetRect()->left) + "," +
                    std::to_string(icon->GetRect()->top));
  for (int k = 0; k < GUI_Calendar::DAYS; ++k) {
    GUI_CalendarDay* day = GUI_GetCalendar()->GetCell(k);
    lines.push_back("calendar: " + day->GetLabel() + (day->HasEntries() ? " " + day->GetTooltip()->GetText() : ""));
  }
  for (GUI_PhoneMessage* message : GUI_PhoneMessage::All) lines.push_back("phone: " + message->GetTitle());
  return lines;
}

// Every row of both panels names its own value and shows it; the skills panel has a row for each
// skill of the game, in the game's order.
void ExpectRowsShowTheirOwnValues() {
  DrawFrame();
  for (GUI_Indicator* row : GUI_GetMindState()->GetRows()) {
    SCOPED_TRACE("feelings row " + row->GetLabel());
    SIM_Attribute* attribute = row->GetAttribute();
    ASSERT_NE(attribute, nullptr) << "a feelings row that belongs to no attribute";
    EXPECT_EQ(SIM_GetVede()->GetAttributes().GetNamedValue(attribute->GetName()), attribute);
    EXPECT_EQ(row->GetLabel(), GUI_Indicator::MakeLabel(attribute->GetGUIName()));
    EXPECT_EQ(row->GetValueBar()->GetValue(), attribute->GetValue());
  }
  ASSERT_NE(GUI_Skills::PTheWindow, nullptr);
  std::vector<std::string> expected;
  for (SIM_NamedValue* skill : SIM_GetVede()->GetSkills().GetRawList())
    if (skill->GetValue() != 0.0f && expected.size() < (size_t)GUI_Skills::COLLAPSED_ROWS)
      expected.push_back(GUI_Indicator::MakeLabel(skill->GetGUIName()));
  std::vector<std::string> shown;
  for (GUI_Indicator* row : GUI_Skills::PTheWindow->GetIndicators()) {
    shown.push_back(row->GetLabel());
    SIM_NamedValue* skill = row->GetOwner();
    ASSERT_NE(skill, nullptr) << row->GetLabel();
    EXPECT_EQ(row->GetLabel(), GUI_Indicator::MakeLabel(skill->GetGUIName()));
    EXPECT_EQ(row->GetValueBar()->GetValue(), skill->GetValue()) << row->GetLabel();
  }
  EXPECT_EQ(shown, expected);
}

// A hint a night launched waits for the evening of its own game: a game loaded before then (from
// the morning's page, through the menu) does not show it, and it stays unseen for the next time the
// player meets what it tells of.
TEST(LoadAfterLoad, AHintTheGameLeftStillOwedIsNotShownInTheNext) {
  HeadlessPlayer::StartNewGame(3);
  HeadlessPlayer::PlayToEndOfDay();
  SIM_Dirt::GetDirtValue()->SetValue(0.7f);
  ASSERT_EQ(HeadlessPlayer::PlayDay(), HeadlessPlayer::NIGHT_MORNING);
  auto waits = [] {
    const auto& queue = GUI_HintHelp::GetPendingOverEvening();
    return std::any_of(queue.begin(), queue.end(), [](auto* hint) { return hint->key == "dirt_threshhold"; });
  };
  ASSERT_TRUE(waits());

  testsupport::WriteFile(SIM_SaveGame::PathOf("other"),
                         testsupport::ReadFile(testsupport::FixturePath("savegame/no_optional.xml")));
  ASSERT_TRUE(Load("other")) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_FALSE(waits());
  HeadlessPlayer::SetBetweenPresses(gameframe::Draw);
  HeadlessPlayer::PlayToEndOfDay(true);
  HeadlessPlayer::SetBetweenPresses(nullptr);
  gameframe::Draw();
  EXPECT_EQ(savetest::LogLinesWith("Hint: dirt_threshhold"), 0);
  EXPECT_EQ(testsupport::ReadFile(GUI_HintHelp::HintsFilePath()).find("\ndirt_threshhold = 1\n"), std::string::npos);
}

TEST(LoadAfterLoad, EveryPanelRowNamesAndShowsItsOwnValue) {
  MakeTwoGames();
  ASSERT_TRUE(Load("second"));
  const std::set<std::string> secondSkills = SkillNames();
  ASSERT_TRUE(Load("first"));
  const std::set<std::string> firstSkills = SkillNames();
  ASSERT_NE(firstSkills, secondSkills) << "the two games must differ in their skills";
  savetest::PlayNights(2, 1, false);
  ExpectRowsShowTheirOwnValues();

  {
    Reuse reuse;
    ASSERT_TRUE(Load("second"));
    EXPECT_GT(Reuse::Given(), 0u) << "no attribute was made where a skill of the first game stood";
  }
  ExpectRowsShowTheirOwnValues();
  savetest::PlayNights(1, 1, false);
  ExpectRowsShowTheirOwnValues();

  // A new game after it frees the skills the same way.
  {
    Reuse reuse;
    savetest::PlayNights(0, 3);
    EXPECT_GT(Reuse::Given(), 0u) << "no attribute was made where a skill of the second game stood";
  }
  ExpectRowsShowTheirOwnValues();
  savetest::ExpectCleanLog();
}

// The lines of the screen the child process sees, one per line through a pipe; empty when the
// child failed.
std::vector<std::string> ScreenLinesInChild(void (*play)()) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    play();
    std::string text;
    for (const std::string& line : ScreenLines()) text += line + "\n";
    const bool clean = HeadlessPlayer::LogProblems().empty();
    for (const std::string& line : HeadlessPlayer::LogProblems()) std::fprintf(stderr, "log: %s\n", line.c_str());
    const bool written = write(fds[1], text.data(), text.size()) == (ssize_t)text.size();
    _exit(written && clean && !::testing::Test::HasFailure() ? 0 : 1);
  }
  close(fds[1]);
  std::string text;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, (size_t)got);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::vector<std::string> lines;
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = text.find('\n', begin);
    lines.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

TEST(LoadAfterLoad, TheScreenIsTheSameGameLoadedInAFreshProgram) {
  ScreenLinesInChild([] { MakeTwoGames(); });
  const std::vector<std::string> fresh = ScreenLinesInChild([] { ASSERT_TRUE(Load("second")); });
  ASSERT_FALSE(fresh.empty());
  const std::vector<std::string> afterAnother = ScreenLinesInChild([] {
    ASSERT_TRUE(Load("first"));
    savetest::PlayNights(2, 1, false);
    Reuse reuse;
    ASSERT_TRUE(Load("second"));
    EXPECT_GT(Reuse::Given(), 0u) << "no attribute was made where a skill of the first game stood";
  });
  EXPECT_EQ(afterAnother, fresh);
}

// The player's skills as the file holds them (xml/vede/skills/skill/name), in its order.
std::vector<std::string> SkillsOfTheFile(const std::string& name) {
  std::vector<SIM_LoadGame::Line> lines;
  std::string why;
  EXPECT_EQ(SIM_LoadGame::Parse(savetest::SaveFile(name), &lines, &why), SIM_LoadGame::LOAD_OK) << why;
  const std::vector<std::string> skillPath = {"xml", "vede", "skills", "skill"};
  std::vector<std::string> path;
  std::vector<std::string> skills;
  for (const SIM_LoadGame::Line& line : lines) {
    switch (line.kind) {
      case SIM_LoadGame::Line::OPEN: path.push_back(line.tag); break;
      case SIM_LoadGame::Line::CLOSE: path.pop_back(); break;
      case SIM_LoadGame::Line::ELEMENT:
        if (path == skillPath && line.tag == "name") skills.push_back(line.value);
        break;
    }
  }
  return skills;
}

// The player's skills that tonight's tables weigh: cooking and the restaurants' languages.
std::set<std::string> WeighedSkills() {
  std::set<std::string> weighed = {"exp_cooking"};
  for (const SIM_Restaurant* restaurant : SIM_Restaurant::All) {
    if (!restaurant->GetLanguageValueName().empty()) weighed.insert(restaurant->GetLanguageValueName());
  }
  return weighed;
}

// What a load leaves that follows from the file alone, whatever the program ran before: tonight's
// tables judged on this player, and the player's skills in the file's order (the skills panel
// shows that order) although the judging looks the weighed skills up, which moves them to the
// front of the list; so the file written again is the file.
void ExpectTheLoadFollowsTheFile(const char* name) {
  ASSERT_FALSE(SIM_Restaurant::All.empty());
  const std::set<std::string> weighed = WeighedSkills();
  const std::vector<std::string> file = SkillsOfTheFile(name);
  bool another = false, behindAnother = false;
  for (const std::string& skill : file) {
    if (!weighed.count(skill)) another = true;
    else if (another) behindAnother = true;
  }
  ASSERT_TRUE(behindAnother) << "the save must hold a weighed skill behind another";

  std::vector<std::string> loaded;
  for (SIM_NamedValue* skill : SIM_GetVede()->GetSkills().GetRawList()) loaded.push_back(skill->GetName());
  EXPECT_EQ(loaded, file);
  EXPECT_TRUE(SIM_GetSaveGame()->Compose() == savetest::SaveFile(name)) << "the file written again differs";
  ExpectRowsShowTheirOwnValues();
  for (const SIM_Restaurant* restaurant : SIM_Restaurant::All) {
    const std::array<float, SIM_Restaurant::kAdmissionValues> now = restaurant->ReadAdmissionValues();
    for (int i = 0; i < SIM_Restaurant::kAdmissionValues; ++i)
      EXPECT_EQ(restaurant->GetAdmissionValue(i), now[(size_t)i]) << restaurant->GetGUIName() << ", value " << i;
  }
}

// A game whose player cooks, saved with a skill the tables do not weigh looked up last (so in front
// of the cooking), and another game: the first is loaded in a fresh program, after the other was
// loaded and played, and after a new game, each a program of its own (whose screen is not wanted
// here).
TEST(LoadAfterLoad, TonightsTablesAndTheSkillsOrderFollowTheFileWhateverRanBefore) {
  ScreenLinesInChild([] {
    savetest::PlayNights(200, 1);
    const std::set<std::string> weighed = WeighedSkills();
    std::string last;
    for (SIM_NamedValue* skill : SIM_GetVede()->GetSkills().GetRawList())
      if (!weighed.count(skill->GetName())) last = skill->GetName();
    ASSERT_NE(SIM_GetVede()->GetSkills().GetNamedValue(last), nullptr);
    ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("cook")) << SIM_GetSaveGame()->GetLastError();
    savetest::PlayNights(20, 2);
    ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("other")) << SIM_GetSaveGame()->GetLastError();
  });
  ScreenLinesInChild([] {
    ASSERT_TRUE(Load("cook"));
    ExpectTheLoadFollowsTheFile("cook");
  });
  ScreenLinesInChild([] {
    ASSERT_TRUE(Load("other"));
    savetest::PlayNights(2, 1, false);
    ASSERT_TRUE(Load("cook"));
    ExpectTheLoadFollowsTheFile("cook");
  });
  ScreenLinesInChild([] {
    savetest::PlayNights(3, 4);
    ASSERT_TRUE(Load("cook"));
    ExpectTheLoadFollowsTheFile("cook");
  });
}

}  // namespace
