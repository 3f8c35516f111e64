// The crossword: clues chosen from the difficulty's list and the job's industry list, never twice
// in a game and started over once all are seen; hints that accept any letter; answers compared
// without case; the keys at the ends of the buffer; the 25-second limit on a stepped clock with its
// failure script run once; the stopwatch that mutes the music; broken list rows warned by file and
// line; and the headless player that plays one out. Each test starts a fresh game and writes small
// word lists into its private world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "ActivityHooks.h"
#include "GClock.h"
#include "GDebug.h"
#include "GTimer.h"
#include "GUI_Crossword.h"
#include "GUI_HintHelp.h"
#include "GUI_GUI.h"
#include "GUI_Sounds.h"
#include "HeadlessCrossword.h"
#include "HeadlessPlayer.h"
#include "SIM_Attribute.h"
#include "SIM_JobBase.h"
#include "SIM_Statistics.h"
#include "SIM_Vede.h"
#include "TestSupport.h"

namespace {

// Mac key codes of the letters the tests type.
unsigned Key(char c) {
  switch (c) {
    case 'a': return 0;
    case 'e': return 14;
    case 'i': return 34;
    case 'l': return 37;
    case 'm': return 46;
    case 'n': return 45;
    case 'o': return 31;
    case 'p': return 35;
    case 'x': return 7;
    case 'z': return 6;
    default: return 36;  // Return: types nothing
  }
}
// Mac key code of Delete, which takes back the box before the cursor; 53 below is Escape.
constexpr unsigned KEY_DELETE = 51;

// The time the crossword reads, in ms. SetUp installs SteppedClock with g_now at 1000 and TearDown
// removes it, so time moves only when Step adds to it.
uint32_t g_now = 0;
uint32_t SteppedClock() { return g_now; }

// For "easy" this is the resources root followed by data/simulation/easy_crossword.txt, the
// relative path that ListsInPlay and LoadClues use.
std::string ListPath(const char* name) {
  return testsupport::ResourcesRoot() + "/data/simulation/" + name + "_crossword.txt";
}

// The linked list of the repository is replaced, never written through.
void WriteList(const char* name, const std::string& rows) {
  std::filesystem::remove(ListPath(name));
  testsupport::WriteFile(ListPath(name), "A word list for the test\n" + rows);
}

// Counts the attribute's effects whose debug name is the source. It returns -1 when there is no
// such attribute, which keeps a missing attribute apart from one with no effects.
int EffectsNamed(const char* attribute, const std::string& source) {
  SIM_Attribute* a = SIM_Attribute::GetAttribute(attribute);
  if (!a) return -1;
  return (int)std::count_if(a->GetEffects().begin(), a->GetEffects().end(),
                            [&source](const SIM_Effect* e) { return e->GetDebugName() == source; });
}

std::string Log() { return testsupport::ReadFile(GetDebug()->GetPath()); }

class Crossword : public ::testing::Test {
 protected:
  // The seen ids are cleared so each test starts with every clue unseen. The lists give easy the
  // ids 1 to 3, cryptic the single id 10 and the science industry id 20. A job in sales, which has
  // no list here, keeps any industry list out until a test changes job.
  void SetUp() override {
    HeadlessPlayer::StartNewGame(3);
    GUI_Crossword::ClearSeenIDs();
    g_now = 1000;
    GClock::Set(&SteppedClock);
    WriteList("easy", "#,1,lemon,A sour fruit\n#,2,Piano,Keys\n#,3,tiger,Striped cat\n");
    WriteList("hard", "#,10,stone,\"Notes changed, in a rock\"\n");
    WriteList("science", "#,20,atom,Tiny\n");
    TakeJobIn("sales");
  }
  void TearDown() override {
    GUI_Crossword::Close();
    GClock::Set(nullptr);
  }
  // Takes the first job in that industry. FAIL returns only from this helper, so the test goes on
  // with the job it already had.
  static void TakeJobIn(const std::string& industry) {
    for (SIM_JobBase* job : SIM_JobBase::AllJobs) {
      if (job->GetIndustryName() == industry) {
        SIM_GetVede()->SetJob(job);
        return;
      }
    }
    FAIL() << "no job in " << industry;
  }
  static GUI_Crossword* Open(GUI_Crossword::DIFFICULTY difficulty) {
    GUI_Crossword::Create(difficulty);
    EXPECT_NE(GUI_Crossword::PTheWindow, nullptr);
    return GUI_Crossword::PTheWindow;
  }
  // Returns the id of the clue the crossword opened on, or -1 if none opened. Opening marks that
  // clue seen, which is what the repeat tests count.
  static int OpenAndClose(GUI_Crossword::DIFFICULTY difficulty) {
    GUI_Crossword* crossword = Open(difficulty);
    const int id = crossword ? crossword->GetClue().id : -1;
    GUI_Crossword::Close();
    return id;
  }
  // A crossword on the clue whose draws gave exactly these hints.
  static GUI_Crossword* WithHints(const SIM_CrosswordClue& clue, std::set<int> hints) {
    // The hint boxes are drawn with rand as the crossword is made, so each seed from 1 upward is
    // tried in turn and the first whose draw matches is kept. Each crossword that does not match
    // is closed before the next seed.
    for (unsigned seed = 1; seed < 2000; ++seed) {
      std::srand(seed);
      auto* crossword = new GUI_Crossword(GUI_Crossword::DIFFICULTY_EASY, clue);
      std::set<int> drawn;
      // All kMaxLetters positions are checked, so a draw that also marks a box past the answer
      // does not match.
      for (int i = 0; i < GUI_Crossword::kMaxLetters; ++i)
        if (crossword->IsHint(i)) drawn.insert(i);
      if (drawn == hints) return crossword;
      GUI_Crossword::Close();
    }
    ADD_FAILURE() << "no seed draws those hints";
    return nullptr;
  }
  static void Type(GUI_Crossword* crossword, const std::string& letters) {
    for (char c : letters) crossword->HandleKey(Key(c));
  }
  // The clock moves first and the crossword is drawn after it, and the tests read the state only
  // after that draw.
  static void Step(GUI_Crossword* crossword, uint32_t ms) {
    g_now += ms;
    crossword->Draw();
  }
};

// The cryptic list holds only id 10. Three easy opens give 1, 2 and 3 once each. The fourth finds
// the easy list spent, forgets only the easy ids and draws one of them again, so SeenIDs holds 10
// and that id.
TEST_F(Crossword, NoClueRepeatsUntilTheListsInPlayAreSpentThenOnlyThoseStartOver) {
  const int cryptic = OpenAndClose(GUI_Crossword::DIFFICULTY_CRYPTIC);
  EXPECT_EQ(cryptic, 10);
  std::set<int> easy;
  for (int i = 0; i < 3; ++i) easy.insert(OpenAndClose(GUI_Crossword::DIFFICULTY_EASY));
  EXPECT_EQ(easy, (std::set<int>{1, 2, 3}));
  // Every easy clue seen: the easy ids are forgotten, the cryptic one is still remembered.
  const int again = OpenAndClose(GUI_Crossword::DIFFICULTY_EASY);
  EXPECT_TRUE(again >= 1 && again <= 3) << again;
  EXPECT_EQ(GUI_Crossword::SeenIDs, (std::vector<int>{10, again}));
}

// In sales only the easy list is in play, and three opens spend it. Moved to science, the industry
// list joins both difficulties shown: cryptic lists hard then science, and four easy opens give
// ids 1, 2, 3 and 20.
TEST_F(Crossword, TheIndustryListJoinsOnlyForItsOwnIndustry) {
  EXPECT_EQ(GUI_Crossword::ListsInPlay(GUI_Crossword::DIFFICULTY_EASY),
            (std::vector<std::string>{"data/simulation/easy_crossword.txt"}));
  std::set<int> ids;
  for (int i = 0; i < 3; ++i) ids.insert(OpenAndClose(GUI_Crossword::DIFFICULTY_EASY));
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3}));

  GUI_Crossword::ClearSeenIDs();
  TakeJobIn("science");
  EXPECT_EQ(GUI_Crossword::ListsInPlay(GUI_Crossword::DIFFICULTY_CRYPTIC),
            (std::vector<std::string>{"data/simulation/hard_crossword.txt", "data/simulation/science_crossword.txt"}));
  ids.clear();
  for (int i = 0; i < 4; ++i) ids.insert(OpenAndClose(GUI_Crossword::DIFFICULTY_EASY));
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 20}));
}

// Hints fall on boxes 1 and 3 of lemon, so x or z there still solves. A wrong first box, a wrong
// last box or only four letters do not.
TEST_F(Crossword, HintPositionsAcceptAnyLetterTheOthersMustMatch) {
  const SIM_CrosswordClue lemon{1, "Clue: \"A sour fruit\"", "lemon"};
  struct Case {
    const char* typed;
    bool solved;
  } cases[] = {{"lxmxn", true}, {"lemon", true}, {"lzmzn", true}, {"xemon", false}, {"lemo", false}, {"lemoa", false}};
  for (const Case& c : cases) {
    GUI_Crossword* crossword = WithHints(lemon, {1, 3});
    ASSERT_NE(crossword, nullptr);
    Type(crossword, c.typed);
    EXPECT_EQ(crossword->GetState() == GUI_Crossword::STATE_SOLVED, c.solved) << c.typed;
    GUI_Crossword::Close();
  }
}

TEST_F(Crossword, ASolveCountsAppliesTheActivitysEffectsAndStopsTheStopwatch) {
  const SIM_CrosswordClue piano{2, "Clue: \"Keys\"", "Piano"};  // a capital in the list is typed in lower case
  // The one hint is the fifth box, so typing pian leaves it empty and the clue is still solved
  // after four letters.
  GUI_Crossword* crossword = WithHints(piano, {4});
  ASSERT_NE(crossword, nullptr);
  GUI_Sounds* sounds = GUI_GetSounds();
  // While playing, the looping stopwatch sound has a slot, the music is muted and the modal
  // crossword takes the keyboard.
  const int slot = crossword->GetStopwatchChannel();
  ASSERT_GE(slot, 0);
  EXPECT_EQ(sounds->GetSlotName(slot), "data/sounds/stopwatch.ogg");
  EXPECT_TRUE(sounds->IsSlotLooping(slot));
  EXPECT_TRUE(sounds->IsMusicMuted());
  EXPECT_TRUE(crossword->IsModal());
  EXPECT_EQ(GUI_GetGUI()->GetInputHandler(), crossword);

  const int before = SIM_GetStatistics()->GetIntCounter("CROSSWORDS_FINISHED");
  const size_t happiness = SIM_Attribute::GetAttribute("happiness")->GetEffects().size();
  Type(crossword, "pian");
  EXPECT_EQ(crossword->GetState(), GUI_Crossword::STATE_SOLVED);
  EXPECT_EQ(SIM_GetStatistics()->GetIntCounter("CROSSWORDS_FINISHED"), before + 1);
  EXPECT_EQ(SIM_Attribute::GetAttribute("happiness")->GetEffects().size(), happiness + 1);
  EXPECT_FALSE(sounds->IsSlotPlaying(slot));
  EXPECT_FALSE(sounds->IsMusicMuted());
  EXPECT_FALSE(crossword->IsModal());
  // Solved, the clock no longer matters.
  Step(crossword, 30000);
  EXPECT_EQ(crossword->GetState(), GUI_Crossword::STATE_SOLVED);
  GUI_Crossword::Close();
  // Closing hands the keyboard back, leaving no input handler.
  EXPECT_EQ(GUI_GetGUI()->GetInputHandler(), nullptr);
}

TEST_F(Crossword, KeysStopAtTheEndsOfTheBoxes) {
  GUI_Crossword* crossword = WithHints({1, "Clue: \"x\"", "lemon"}, {0});
  ASSERT_NE(crossword, nullptr);
  // Delete at the first box leaves the cursor at 0. Of the twelve letters, the first five fill the
  // boxes and the rest are dropped.
  crossword->HandleKey(KEY_DELETE);
  EXPECT_EQ(crossword->GetCursor(), 0);
  Type(crossword, "lzzzzzzzzzzz");  // twelve letters into five boxes
  EXPECT_EQ(crossword->GetCursor(), 5);
  EXPECT_EQ(crossword->GetTyped(), "lzzzz");
  crossword->HandleKey(53);  // Escape leaves the crossword open
  EXPECT_EQ(GUI_Crossword::PTheWindow, crossword);
  // Two deletes take the cursor back to box 3, so "on" fills boxes 3 and 4. Boxes 1 and 2 still
  // hold z and only box 0 is a hint, so the clue is not solved.
  crossword->HandleKey(KEY_DELETE);
  crossword->HandleKey(KEY_DELETE);
  Type(crossword, "on");
  EXPECT_EQ(crossword->GetTyped(), "lzzon");
  EXPECT_EQ(crossword->GetState(), GUI_Crossword::STATE_PLAYING);
  GUI_Crossword::Close();

  // The longest answer there is takes ten letters and no more.
  crossword = WithHints({1, "Clue: \"x\"", "aaaaaaaaaa"}, {0, 9});
  ASSERT_NE(crossword, nullptr);
  // Thirteen letters stop at ten. Hints at 0 and 9 accept x, but boxes 1 to 8 must be a, so the
  // crossword keeps playing.
  Type(crossword, "xxxxxxxxxxxxx");
  EXPECT_EQ(crossword->GetCursor(), 10);
  EXPECT_EQ(crossword->GetState(), GUI_Crossword::STATE_PLAYING);
}

// Opened at 1000 ms with a 25 s limit. After 24000 ms, 1000 ms are left and shown as 1 s. After
// 24999 ms the 1 ms left shows as 0 while still playing, and at 25000 ms it times out.
TEST_F(Crossword, AtTwentyFiveSecondsTheClockReadsZeroAndTheFailureRunsOnce) {
  GUI_Crossword* crossword = Open(GUI_Crossword::DIFFICULTY_EASY);
  ASSERT_NE(crossword, nullptr);
  Step(crossword, 24000);
  EXPECT_EQ(crossword->GetSecondsLeft(), 1);
  Step(crossword, 999);
  EXPECT_EQ(crossword->GetSecondsLeft(), 0);
  EXPECT_EQ(crossword->GetState(), GUI_Crossword::STATE_PLAYING);
  Step(crossword, 1);
  EXPECT_EQ(crossword->GetState(), GUI_Crossword::STATE_TIMEDOUT);
  EXPECT_EQ(crossword->GetSecondsLeft(), 0);
  EXPECT_FLOAT_EQ(crossword->GetFractionLeft(), 0.0f);
  EXPECT_EQ(EffectsNamed("confidence", "Beaten by the crossword"), 1);
  EXPECT_FALSE(GUI_GetSounds()->IsPlaying("data/sounds/stopwatch.ogg"));
  EXPECT_FALSE(GUI_GetSounds()->IsMusicMuted());
  // Five more 5 s frames and the right answer typed late leave both the state and the single
  // confidence effect as they were.
  for (int frame = 0; frame < 5; ++frame) Step(crossword, 5000);
  Type(crossword, crossword->GetClue().answer);  // too late
  EXPECT_EQ(crossword->GetState(), GUI_Crossword::STATE_TIMEDOUT);
  EXPECT_EQ(EffectsNamed("confidence", "Beaten by the crossword"), 1);
}

// The window tests' stopwatches: the crosswords opened in turn run them, the last for every one
// after; cleared, the 25 seconds again.
TEST_F(Crossword, TestStopwatchesRunInTurnTheLastForEveryOneAfter) {
  // The limits apply to crossword opens in order: the first gets 600000 ms, the second 3000 ms,
  // and the third, past the end of the list, 3000 ms again.
  GUI_Crossword::SetTestTimeLimits({600000.0, 3000.0});
  for (double limitMs : {600000.0, 3000.0, 3000.0}) {
    GUI_Crossword* crossword = Open(GUI_Crossword::DIFFICULTY_EASY);
    ASSERT_NE(crossword, nullptr);
    // One ms short of the limit still plays, and the next ms times out.
    Step(crossword, (uint32_t)limitMs - 1);
    EXPECT_EQ(crossword->GetState(), GUI_Crossword::STATE_PLAYING) << limitMs;
    Step(crossword, 1);
    EXPECT_EQ(crossword->GetState(), GUI_Crossword::STATE_TIMEDOUT) << limitMs;
    GUI_Crossword::Close();
  }
  // An empty list clears the test limits, and the next crossword shows the full 25 s.
  GUI_Crossword::SetTestTimeLimits({});
  GUI_Crossword* crossword = Open(GUI_Crossword::DIFFICULTY_EASY);
  ASSERT_NE(crossword, nullptr);
  EXPECT_EQ(crossword->GetSecondsLeft(), 25);
}

TEST_F(Crossword, BrokenRowsAreWarnedByFileAndLineAndLeftOut) {
  WriteList("easy",
            "#,1,lemon,A sour fruit\n"   // line 2
            "#,one,pear,Green fruit\n"   // 3: not a number
            "#,1,plum,Purple fruit\n"    // 4: the id again
            "#,4,,Nothing at all\n"      // 5: no answer
            "#,5,strawberry1,Too long\n"  // 6: eleven characters
            "#,6,kiwi,\n"                // 7: no clue
            "#,7,fig-tree,Not a word\n"  // 8
            "#,8,fig,Small sweet fruit\n");
  std::vector<int> ids;
  // Cleared so the two clues counted are only this file's.
  GUI_Crossword::UnseenClues.clear();
  GUI_Crossword::LoadClues("data/simulation/easy_crossword.txt", ids);
  EXPECT_EQ(ids, (std::vector<int>{1, 8}));
  ASSERT_EQ(GUI_Crossword::UnseenClues.size(), 2u);
  // The stored clue wraps the file's text as Clue: followed by the text in quotes.
  EXPECT_EQ(GUI_Crossword::UnseenClues[0].clue, "Clue: \"A sour fruit\"");
  const std::string log = Log();
  for (int line = 3; line <= 8; ++line)
    EXPECT_NE(log.find("easy_crossword.txt:" + std::to_string(line) + ": crossword"), std::string::npos) << line;
  // Read again for the next evening: no new warnings.
  const size_t length = Log().size();
  // The same file read again with fresh ids adds nothing to the log, so each broken row is warned
  // once.
  GUI_Crossword::LoadClues("data/simulation/easy_crossword.txt", ids = {});
  EXPECT_EQ(Log().size(), length);
}

TEST_F(Crossword, ListsWithoutAClueOpenNothingAndSaySoOnce) {
  // The easy list's only row has no answer or clue, and the hard list is gone altogether. Both
  // count as giving no clue.
  WriteList("easy", "#,x,,\n");
  std::filesystem::remove(ListPath("hard"));
  GUI_Crossword::Create(GUI_Crossword::DIFFICULTY_EASY);
  // Opening easy twice still logs the easy message only once.
  GUI_Crossword::Create(GUI_Crossword::DIFFICULTY_EASY);
  EXPECT_EQ(GUI_Crossword::PTheWindow, nullptr);
  SIM_HookCrypticCrossword();
  EXPECT_EQ(GUI_Crossword::PTheWindow, nullptr);
  const std::string log = Log();
  const size_t first = log.find("no clue to give: no usable row in data/simulation/easy_crossword.txt");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find("no clue to give: no usable row in data/simulation/easy_crossword.txt", first + 1), std::string::npos);
  EXPECT_NE(log.find("no clue to give: no usable row in data/simulation/hard_crossword.txt"), std::string::npos);
  // Nothing opened, so nothing holds the keyboard.
  EXPECT_EQ(GUI_GetGUI()->GetInputHandler(), nullptr);
}

TEST_F(Crossword, TheHooksOpenTheirDifficulty) {
  SIM_HookEasyCrossword();
  ASSERT_NE(GUI_Crossword::PTheWindow, nullptr);
  EXPECT_EQ(GUI_Crossword::PTheWindow->GetDifficulty(), GUI_Crossword::DIFFICULTY_EASY);
  // The cryptic crossword opens on id 10, the only clue of the hard list.
  SIM_HookCrypticCrossword();  // replaces the open one
  ASSERT_NE(GUI_Crossword::PTheWindow, nullptr);
  EXPECT_EQ(GUI_Crossword::PTheWindow->GetClue().id, 10);
  // Hint help is held while a crossword is open and let go when it closes.
  EXPECT_TRUE(GUI_HintHelp::IsHeld()) << "a hint would take the keys while the clock ticks";
  GUI_Crossword::Close();
  EXPECT_FALSE(GUI_HintHelp::IsHeld());
}

// Enough evenings that the cryptic one's better-than-even odds show whatever the seeded game drew
// before.
TEST_F(Crossword, TheHeadlessPlayerFinishesAndClosesEveryCrosswordOnItsOwnClock) {
  // Each evening clears the seen ids and opens the cryptic crossword on id 10, which Play must
  // leave closed. Over 40 evenings every one ends solved or timed out, solves outnumber timeouts,
  // and the timeouts apply the failure effect.
  constexpr int kEvenings = 40;
  HeadlessCrossword::StartGame();
  for (int evening = 0; evening < kEvenings; ++evening) {
    GUI_Crossword::ClearSeenIDs();
    SIM_HookCrypticCrossword();
    HeadlessCrossword::Play();
    EXPECT_EQ(GUI_Crossword::PTheWindow, nullptr);
  }
  EXPECT_EQ(HeadlessCrossword::GetSolved() + HeadlessCrossword::GetTimedOut(), kEvenings);
  EXPECT_GT(HeadlessCrossword::GetSolved(), HeadlessCrossword::GetTimedOut());
  EXPECT_GT(HeadlessCrossword::GetTimedOut(), 0);
  EXPECT_EQ(EffectsNamed("confidence", "Beaten by the crossword") > 0, true);
}

}  // namespace
