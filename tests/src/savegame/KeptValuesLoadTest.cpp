// The game-wide values the game keeps from its own state (a cat or a dog kept, a film not yet seen
// showing) come back right from a load in a freshly started program: from a file that holds them,
// from an older one that does not, and from a game loaded after another. The saves are made by
// child processes, so the test's own process loads as a program just started does.
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "Game.h"
#include "SIM_Finances.h"
#include "SIM_Movie.h"
#include "SIM_NamedValue.h"
#include "SIM_PetBase.h"
#include "SIM_SocialiseType.h"
#include "SIM_SoloActivityType.h"
#include "SIM_Vede.h"
#include "SaveGameTestSupport.h"

namespace {

struct KeptState {
  const char* name;
  bool cat;      // a cat bought
  bool allSeen;  // the three films showing watched
  bool older;    // the file as an older game wrote it, without the two values
};

// The file less the named game-wide value's group.
std::string WithoutKeptGlobal(std::string text, const std::string& name) {
  const size_t at = text.find("<global>\n<name>" + name + "</name>");
  if (at == std::string::npos) return text;
  const std::string close = "</global>\n";
  return text.erase(at, text.find(close, at) + close.size() - at);
}

// A new game in a child process, brought to the state and saved; the parent only waits.
void SaveKeptStateInChild(const KeptState& state) {
  const pid_t pid = fork();
  if (pid == 0) {
    savetest::PlayNights(0, 3);
    SIM_GetFinances()->SetCash(5000.0f);
    if (state.cat) SIM_PetBase::GetByName("cat")->Purchase();
    if (state.allSeen)
      for (SIM_Movie* film : SIM_Movie::CurrentlyShowing) film->Watch();
    if (!SIM_GetSaveGame()->SaveGame(state.name)) _exit(2);
    if (state.older) {
      std::string text = savetest::SaveFile(state.name);
      if (text.find("<name>glob_newfilm</name>") == std::string::npos) _exit(3);  // the file holds it
      text = WithoutKeptGlobal(WithoutKeptGlobal(text, SIM_PetBase::kCompanionValue), SIM_Movie::kNewFilmValue);
      testsupport::WriteFile(SIM_SaveGame::PathOf(state.name), text);
    }
    _exit(0);
  }
  int status = -1;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << state.name << ": status " << status;
}

TEST(KeptValuesLoad, AFreshProgramLoadsThemFromNewAndOlderFilesOneAfterAnother) {
  const KeptState states[] = {
      {"older cat all seen", true, true, true},
      {"plain", false, false, false},
      {"cat all seen", true, true, false},
      {"older plain", false, false, true},
  };
  for (const KeptState& state : states) SaveKeptStateInChild(state);
  const std::string older = savetest::SaveFile("older cat all seen");
  ASSERT_EQ(older.find(SIM_Movie::kNewFilmValue), std::string::npos);
  ASSERT_EQ(older.find(SIM_PetBase::kCompanionValue), std::string::npos);

  // This process has started no game: it loads as the program does from its main menu.
  ASSERT_FALSE(GetGame()->IsInitialised());
  HeadlessPlayer::StartApplication();
  for (const KeptState& state : states) {
    SCOPED_TRACE(state.name);
    ASSERT_TRUE(SIM_GetLoadGame()->LoadGame(state.name)) << SIM_GetLoadGame()->GetFailureText();
    ASSERT_EQ(SIM_PetBase::GetByName("cat")->IsOwned(), state.cat);
    ASSERT_EQ(SIM_Movie::NewFilmShowing(), !state.allSeen);
    SIM_Vede* vede = SIM_GetVede();
    EXPECT_FLOAT_EQ(vede->GetValue(SIM_PetBase::kCompanionValue), state.cat ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(vede->GetValue(SIM_Movie::kNewFilmValue), state.allSeen ? 0.0f : 1.0f);
    // What the player meets: the evening with the pets and the cinema come and go with them.
    SIM_SoloActivityType* pets = SIM_SoloActivityType::GetByName("homewithpets");
    SIM_SocialiseType* cinema = SIM_SocialiseType::GetTypeByName("cinema");
    ASSERT_NE(pets, nullptr);
    ASSERT_NE(cinema, nullptr);
    EXPECT_EQ(pets->IsAvailable(), state.cat);
    EXPECT_EQ(cinema->IsAvailable(), !state.allSeen);
  }
  savetest::ExpectCleanLog();
}

// A hand-made save from before the cinema kept its programme: the films are those the load's reset
// showed, none seen, and the cinema is open.
TEST(KeptValuesLoad, ASaveWithoutTheCinemasProgrammeOpensTheCinema) {
  HeadlessPlayer::StartNewGame(1);
  ASSERT_TRUE(SIM_GetLoadGame()->LoadFromPath(testsupport::FixturePath("savegame/no_optional.xml"), "no_optional"))
      << SIM_GetLoadGame()->GetFailureText();
  EXPECT_TRUE(SIM_Movie::NewFilmShowing());
  EXPECT_FLOAT_EQ(SIM_GetVede()->GetValue(SIM_Movie::kNewFilmValue), 1.0f);
  SIM_SocialiseType* cinema = SIM_SocialiseType::GetTypeByName("cinema");
  ASSERT_NE(cinema, nullptr);
  EXPECT_TRUE(cinema->IsAvailable());
}

}  // namespace
