/*
 * Runs the four long projects on SIM_AchievementBase. Each evening's hook calls Develop or Write,
 * which adds a quality chunk with AddChunk and progress with AddProgress. Complete reads the
 * quality from GetQuality, draws IsChance against it and passes the won or lost Verdict to
 * Announce. A sold song or screenplay also starts a SIM_RoyaltyStream and earns its renown. Each
 * Complete ends with Reset, so the message still uses the finished project's title.
 */
#include "SIM_Projects.h"

#include <algorithm>
#include <cmath>

#include "ActivityHooks.h"
#include "GRandom.h"
#include "GUI_ProjectDetails.h"
#include "GUI_Sounds.h"
#include "SIM_GlobalVariable.h"
#include "SIM_NPC.h"
#include "SIM_RoyaltyStream.h"
#include "SIM_SmallTalk.h"
#include "SIM_Vede.h"
#include "SIM_Vorla.h"
#include "Singleton.h"

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// Every tuning value is read fresh from the global variables on each call, so a changed value
// takes effect on the next evening's work.
float Tuning(const char* key) { return SIM_GetGlobalVariables()->Get(key); }
void AddRenown(const char* key) { SIM_GetVorla()->AddEarnedVorla(Tuning(key)); }
void Applause() { GUI_GetSounds()->PlaySound("data/sounds/applause.ogg", false); }
void Topic(const char* key) { SIM_GetSmallTalk()->AddTempEvent(key, 4); }

// What a judged project leaves behind, in this order: the renown won or lost (a tuning key; none
// for a song that failed), a change of confidence, the message (its title token replaced by the
// project's title), the town's talk of it, applause for a success, and the achievement.
struct Verdict {
  // A tuning key for AddRenown; nullptr skips renown, as for the sold verdicts, which add it
  // themselves after Announce.
  const char* renown;
  float confidence;  // 0: none
  // Passed as ApplyEffect's third argument together with confidence; unused when confidence is 0.
  float degrade;
  // The effect's source name; empty in the sold verdicts, which never reach ApplyEffect.
  const char* effectSource;
  const char* text;
  const char* title;
  const char* topic;
  // Only the success verdicts set this.
  bool applause;
  const char* achievement;
};

const Verdict kTheoryWon{"VORLA_THEORY", 0.4f, 0.65f, "good theory", "THEORY_SUCCESS_TEXT", "THEORY_SUCCESS_TITLE",
                         "SMALLTALK_THEORY_SUCCESS", true, "ACH_THEORY_SUC"};
const Verdict kTheoryLost{"VORLA_THEORY_BAD", -0.4f, 0.65f, "bad theory", "THEORY_FAILURE_TEXT", "THEORY_FAILURE_TITLE",
                          "SMALLTALK_THEORY_FAILURE", false, "ACH_THEORY_FAI"};
const Verdict kStoryWon{"VORLA_NEWSSTORY", 0.3f, 0.8f, "news story", "NEWSSTORY_SUCCESS_TEXT",
                        "NEWSSTORY_SUCCESS_TITLE", "SMALLTALK_NEWSSTORY_SUCCESS", true, "ACH_STORY_SUC"};
const Verdict kStoryLost{"VORLA_NEWSSTORY_BAD", -0.4f, 0.65f, "news story", "NEWSSTORY_FAILURE_TEXT",
                         "NEWSSTORY_FAILURE_TITLE", "SMALLTALK_NEWSSTORY_FAILURE", false, "ACH_STORY_FAI"};
// A screenplay or a song that sells earns its renown with the royalties, after the applause.
const Verdict kScreenplaySold{nullptr, 0.0f, 0.0f, "", "SCREENPLAY_SUCCESS_TEXT", "SCREENPLAY_SUCCESS_TITLE",
                              "SMALLTALK_SCREENPLAY_SUCCESS", true, "ACH_SCRE_SUC"};
const Verdict kScreenplayTurnedDown{"VORLA_SCREENPLAY_BAD", -0.4f, 0.65f, "bad screenplay", "SCREENPLAY_FAILURE_TEXT",
                                    "SCREENPLAY_FAILURE_TITLE", "SMALLTALK_SCREENPLAY_FAILURE", false, "ACH_SCRE_FAI"};
const Verdict kSongSold{nullptr, 0.0f, 0.0f, "", "SONGWRITING_SUCCESS_TEXT", "SONGWRITING_SUCCESS_TITLE",
                        "SMALLTALK_SONGWRITE_SUCCESS", true, "ACH_SON_SUC"};
// A song turned down gives no renown and no confidence change, only the message, the talk and the
// achievement.
const Verdict kSongTurnedDown{nullptr, 0.0f, 0.0f, "", "SONGWRITING_FAILED_TEXT", "SONGWRITING_FAILED_TITLE",
                              "SMALLTALK_SONGWRITE_FAILURE", false, "ACH_SON_FAI"};

void Announce(const SIM_AchievementBase& project, const char* token, const Verdict& verdict) {
  if (verdict.renown) AddRenown(verdict.renown);
  // A confidence of exactly 0 skips ApplyEffect altogether.
  if (verdict.confidence != 0.0f) {
    SIM_GetVede()->ApplyEffect("confidence", verdict.confidence, verdict.degrade, verdict.effectSource);
  }
  project.ShowOutcome(verdict.text, verdict.title, token);
  Topic(verdict.topic);
  if (verdict.applause) Applause();
  SIM_AchievementBase::AddAchievement(verdict.achievement);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The science theory

SIM_ScienceTheory::SIM_ScienceTheory() : SIM_AchievementBase("sciencetheories") {}

// The three basic sciences each add d times their value to a base of 0.25; the sum is clamped and
// scaled by iq. Example: d 0.1 and all three at 1 give grounding 0.3, so clamp(0.55) = 0.55, and
// an iq of 0.8 gives a chunk of 0.44.
void SIM_ScienceTheory::Develop() {
  SIM_Vede* vede = SIM_GetVede();
  const float d = Tuning("GV_DISC_THEORY_PROG");
  const float grounding = d * vede->GetValue("basic_chemistry") + d * vede->GetValue("basic_biology") +
                          d * vede->GetValue("basic_physics");
  AddChunk(Clamp01(0.25f + grounding) * vede->GetValue("iq"));
  GUI_GetSounds()->PlaySound("data/sounds/laboratory.ogg", false);
  // Progress is the base rate times concentration. While AddProgress returns false, the theory's
  // details window opens each evening.
  if (!AddProgress(Tuning("GV_BASE_THEORY_PROG") * vede->GetConcentration())) GUI_ScienceTheoryDetails::Create();
}

void SIM_ScienceTheory::Complete() {
  m_quality = GetQuality();
  // The IsChance draw against the stored quality picks the won or lost verdict.
  Announce(*this, "<THEORYNAME>", GRandom::IsChance(m_quality) ? kTheoryWon : kTheoryLost);
  // Reset comes after Announce so the message replaces <THEORYNAME> with the finished project's
  // title.
  Reset();
}

// ---------------------------------------------------------------------------------------------
// The news story: it moves only as fast as its quality, which comes from the people met lately.

SIM_NewsStory::SIM_NewsStory() : SIM_AchievementBase("newsstories") {}

void SIM_NewsStory::Develop() {
  // Each recent contact adds 0.05, capped at 1, so 20 contacts reach the full value. Example: 8
  // contacts give 0.4; with concentration 0.5, q is 0.2.
  const float contacts = Clamp01(0.05f * (float)SIM_NPC::CountRecentContacts());
  const float concentration = Clamp01(SIM_GetVede()->GetConcentration());
  const float q = Clamp01(contacts * concentration);
  AddChunk(q);
  GUI_GetSounds()->PlaySound("data/sounds/typing.ogg", false);
  // Progress is the base rate times q, so with no recent contacts the story does not advance at
  // all.
  if (!AddProgress(Tuning("GV_BASE_NEWSSTORY_PROG") * q)) GUI_JournalistStoryDetails::Create();
}

void SIM_NewsStory::Complete() {
  m_quality = GetQuality();
  Announce(*this, "<STORYNAME>", GRandom::IsChance(m_quality) ? kStoryWon : kStoryLost);
  Reset();
}

// ---------------------------------------------------------------------------------------------
// The screenplay

SIM_ScreenplayWriting::SIM_ScreenplayWriting() : SIM_AchievementBase("screenplays") {}

void SIM_ScreenplayWriting::Write() {
  SIM_Vede* vede = SIM_GetVede();
  // Progress depends only on culture and tuning; the quality of the chunk is computed separately.
  const float p = vede->GetValue("culture") * Tuning("GV_SCREENPLAY_CULTMULT") + Tuning("GV_SCREENPLAY_PROGBASE");
  const float craft = vede->GetValue("xp_writing") * Tuning("GV_SCREENPLAY_QUALGAIN") + Tuning("GV_SCREENPLAY_QUALBASE");
  // The craft value is scaled by a random 0.8 to 1.2 and clamped to 0..1.
  AddChunk(Clamp01(craft * GRandom::RandReal(0.8f, 1.2f)));
  AddProgress(p);
  GUI_GetSounds()->PlaySound("data/sounds/typing.ogg", false);
}

void SIM_ScreenplayWriting::Complete() {
  m_quality = GetQuality();
  SIM_Vede* vede = SIM_GetVede();
  // Writing a whole screenplay teaches the craft, whatever the studios think of it.
  vede->ApplyEffect("xp_writing", Tuning("GV_SCREENPLAY_XPPERBOOK"), 1.0f, "screenplay");
  // On success the weekly income is drawn between the minimum royalty and quality times the
  // maximum royalty.
  if (GRandom::IsChance(m_quality)) {
    const float income =
        GRandom::RandReal(Tuning("GV_SCREENPLAY_MINROYALTY"), m_quality * Tuning("GV_SCREENPLAY_MAXROYALTY"));
    SIM_RoyaltyStream::Create(m_guiname, income, SIM_RoyaltyStream::TYPE_SCREENPLAY);
    Announce(*this, "<SCREENPLAYNAME>", kScreenplaySold);
    // Renown is added after Announce, since kScreenplaySold carries no renown key.
    AddRenown("VORLA_SCREENPLAY");
  } else {
    Announce(*this, "<SCREENPLAYNAME>", kScreenplayTurnedDown);
  }
  Reset();
}

// ---------------------------------------------------------------------------------------------
// The song: best written very happy or very unhappy.

SIM_SongWriting::SIM_SongWriting() : SIM_AchievementBase("songtitles") {}

void SIM_SongWriting::Write() {
  SIM_Vede* vede = SIM_GetVede();
  const float instruments = vede->GetValue("music_guitar") + vede->GetValue("music_piano") + vede->GetValue("music_saxophone");
  const float p = Tuning("GV_BASE_SONGWRITE_PROG") + Tuning("GV_INST_SONGWRITE_PROG") * instruments;
  // Quality peaks at either extreme of happiness. Happiness 0.5 gives 0, while 0.9 or 0.1 both
  // give 0.8 before the random 0.95 to 1.05 factor and the clamp.
  const float feeling = 2.0f * std::fabs(vede->GetValue("happiness") - 0.5f);
  AddChunk(Clamp01(feeling * GRandom::RandReal(0.95f, 1.05f)));
  // Progress is the base plus the instrument rate times the sum of guitar, piano and saxophone;
  // unlike the other projects, no sound is played.
  AddProgress(p);
}

void SIM_SongWriting::Complete() {
  m_quality = GetQuality();
  if (GRandom::IsChance(m_quality)) {
    // The income range works as for the screenplay, but with the song's own tuning keys.
    const float income = GRandom::RandReal(Tuning("GV_SONG_MINROYALTY"), m_quality * Tuning("GV_SONG_MAXROYALTY"));
    SIM_RoyaltyStream::Create(m_guiname, income, SIM_RoyaltyStream::TYPE_SONG);
    Announce(*this, "<SONGNAME>", kSongSold);
    AddRenown("VORLA_SONG");
  } else {
    Announce(*this, "<SONGNAME>", kSongTurnedDown);
  }
  Reset();
}

// ---------------------------------------------------------------------------------------------

SIM_ScienceTheory* SIM_GetScienceTheory() { return LastingInstance<SIM_ScienceTheory>(); }

SIM_NewsStory* SIM_GetNewsStory() { return LastingInstance<SIM_NewsStory>(); }

SIM_ScreenplayWriting* SIM_GetScreenplayWriting() { return LastingInstance<SIM_ScreenplayWriting>(); }

SIM_SongWriting* SIM_GetSongWriting() { return LastingInstance<SIM_SongWriting>(); }

void SIM_ResetAllProjects(bool madeBefore) {
  // Each in turn, its making's title drawn before the new game's, as a program's first game has it.
  auto begin = [madeBefore](SIM_AchievementBase* project) {
    // With madeBefore the project is reset twice; otherwise it is reset once.
    if (madeBefore) project->Reset();
    project->Reset();
  };
  // The four calls keep this order, so the titles are drawn in the same sequence in every new
  // game.
  begin(SIM_GetScienceTheory());
  begin(SIM_GetNewsStory());
  begin(SIM_GetScreenplayWriting());
  begin(SIM_GetSongWriting());
}

// Each hook does one evening's work on its project's single instance.
void SIM_HookDevelopTheory() { SIM_GetScienceTheory()->Develop(); }
void SIM_HookInvestigateStory() { SIM_GetNewsStory()->Develop(); }
void SIM_HookWriteScreenplay() { SIM_GetScreenplayWriting()->Write(); }
void SIM_HookWriteSong() { SIM_GetSongWriting()->Write(); }
