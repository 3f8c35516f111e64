/*
 * Composes the player's one-line description from two adjectives and a noun. Compose rebuilds the
 * adjective candidates from attributes, dirt, cash, accomplishment, drinking, friendships and
 * owned assets, and takes the two best. The noun comes from noun candidates that persist between
 * calls with decaying scores and include the job's noun when there is one. Words just used get a
 * negative adjuster that fades on later calls, which makes an immediate repeat less likely. An
 * unhealthy player gets a fixed text, and the adjusters are left as they were.
 */
#include "SIM_Description.h"

#include <algorithm>

#include "FamilyList.h"
#include "GTranslation.h"
#include "SIM_Alcohol.h"
#include "SIM_Asset.h"
#include "SIM_Attribute.h"
#include "SIM_Dirt.h"
#include "SIM_Finances.h"
#include "SIM_GlobalVariable.h"
#include "SIM_Health.h"
#include "SIM_JobBase.h"
#include "SIM_NamedValue.h"
#include "SIM_TurnMarks.h"
#include "SIM_Vede.h"
#include "Singleton.h"

namespace {
constexpr float kUsedWordAdjuster = -0.2f;
// Applied at the end of each healthy Compose, right after the used words are set. A word used once
// is at -0.2 × 0.6 = -0.12 by the next call, and at -0.072 after one more call without it.
constexpr float kAdjusterFade = 0.6f;

float DescClamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Candidates are owned raw pointers; this deletes them and empties the list.
void FreeCandidates(std::list<SIM_Description::Candidate*>& candidates) {
  for (SIM_Description::Candidate* candidate : candidates) delete candidate;
  candidates.clear();
}

// The best candidate by `value` (a strictly higher value replaces the running best, so the earliest
// wins ties); null when none beats `floor`.
template <typename Value>
SIM_Description::Candidate* BestCandidate(const std::list<SIM_Description::Candidate*>& candidates, float floor,
                                 const SIM_Description::Candidate* skip, Value value) {
  SIM_Description::Candidate* best = nullptr;
  float bestValue = floor;
  for (SIM_Description::Candidate* candidate : candidates) {
    if (candidate == skip) continue;
    const float v = value(candidate);
    if (v > bestValue) {
      bestValue = v;
      best = candidate;
    }
  }
  return best;
}
}  // namespace

SIM_Description* SIM_GetDescription() { return LastingInstance<SIM_Description>(); }

SIM_Description::~SIM_Description() {
  FreeCandidates(m_adjectiveCandidates);
  FreeCandidates(m_nounCandidates);
}

void SIM_Description::Initialise() {
  // Unlike Reset, this also drops the persisting noun scores, the adjusters and the last text.
  FreeCandidates(m_adjectiveCandidates);
  FreeCandidates(m_nounCandidates);
  m_adjusters.clear();
  m_description.clear();
  Reset();
}

void SIM_Description::Reset() {
  m_adjective1.clear();
  m_adjective2.clear();
  m_noun.clear();
}

float SIM_Description::GetAdjuster(const std::string& word) const {
  for (const Adjuster& adjuster : m_adjusters) {
    if (adjuster.word == word) return adjuster.value;
  }
  // A word that was never used has no adjuster and reads 0.
  return 0.0f;
}

void SIM_Description::SetAdjuster(const std::string& word, float value) {
  for (Adjuster& adjuster : m_adjusters) {
    if (adjuster.word == word) {
      adjuster.value = value;
      return;
    }
  }
  m_adjusters.push_back({word, value});
}

void SIM_Description::DegradeAdjusters() {
  for (Adjuster& adjuster : m_adjusters) adjuster.value *= kAdjusterFade;
}

bool SIM_Description::NeedsAN(const std::string& word) {
  if (word == "Honest") return true;
  // Only an upper-case vowel as the first letter takes "an". "Honest" is listed separately because
  // its first letter is not a vowel.
  return !word.empty() && std::string("AEIOU").find(word[0]) != std::string::npos;
}

void SIM_Description::AddAdjectiveCandidate(const std::string& word, float weight) {
  const float total = weight + GetAdjuster(word);
  for (Candidate* candidate : m_adjectiveCandidates) {
    if (candidate->word == word) {
      // A repeated word compares its raw weight with the stored score, which already includes the
      // adjuster. A weight of 0.6 against a stored 0.5 stores 0.6 plus the adjuster.
      if (weight > candidate->score) candidate->score = total;
      return;
    }
  }
  m_adjectiveCandidates.push_back(new Candidate{word, total});
}

void SIM_Description::AddNounCandidate(const std::string& word, float weight) {
  if (word == "NULL") return;
  for (Candidate* candidate : m_nounCandidates) {
    if (candidate->word == word) {
      // A repeated noun adds its weight, kept within 0 to 1. A new noun is stored as given, and
      // its adjuster is only counted when SelectNoun compares.
      candidate->score = DescClamp01(candidate->score + weight);
      return;
    }
  }
  m_nounCandidates.push_back(new Candidate{word, weight});
}

void SIM_Description::ClearAdjectives() { FreeCandidates(m_adjectiveCandidates); }

namespace {
void AddAttributeWords(SIM_Description* description, bool feelingsOnly) {
  for (SIM_Attribute* attribute : SIM_Attribute::All) {
    if (feelingsOnly && !attribute->IsFeeling()) continue;
    const float value = attribute->GetValue();
    // Above 0.5, the high word is weighted by the value; otherwise the low word is weighted by 1
    // minus the value. So 0.8 gives the high word 0.8, 0.3 gives the low word 0.7, and exactly 0.5
    // goes low at 0.5.
    if (value > 0.5f) {
      if (!attribute->GetHighDesc().empty()) {
        description->AddAdjectiveCandidate(GTranslation::GetString(attribute->GetHighDesc()), value);
      }
    } else if (!attribute->GetLowDesc().empty()) {
      description->AddAdjectiveCandidate(GTranslation::GetString(attribute->GetLowDesc()), 1.0f - value);
    }
  }
  const float dirt = SIM_Dirt::GetDirtValue()->GetValue();
  // Only dirt past the midpoint counts, weighted by the excess: 0.7 gives 0.2.
  if (dirt > 0.5f) description->AddAdjectiveCandidate(GTranslation::GetString("DESC_GRUBBY"), dirt - 0.5f);
}
}  // namespace

void SIM_Description::PopulateFeelingCandidates() {
  ClearAdjectives();
  AddAttributeWords(this, true);
}

void SIM_Description::PopulateCandidates() {
  ClearAdjectives();
  AddAttributeWords(this, false);

  const float cash = SIM_GetFinances()->GetCash();
  // Cash of 1500 weighs "wealthy" at 0.5, and 2000 or more at 1. Cash of 2 weighs "poor" at 0.6,
  // and 0 or less at 1.
  if (cash > 1000.0f) AddAdjectiveCandidate(GTranslation::GetString("DESC_WEALTHY"), DescClamp01((cash - 1000.0f) / 1000.0f));
  if (cash < 5.0f) AddAdjectiveCandidate(GTranslation::GetString("DESC_POOR"), DescClamp01((5.0f - cash) / 5.0f));

  SIM_Vede* vede = SIM_GetVede();
  const int accomplishment = vede->GetAccomplishment();
  if (accomplishment > 7) {
    // An accomplishment of 10 gives 10/14, about 0.71; 14 or more gives 1.
    AddAdjectiveCandidate(GTranslation::GetString("DESC_ACCOMPLISHED"), DescClamp01((float)accomplishment / 14.0f));
  }
  if (SIM_NamedValueList::Globals.IsTrue("alcoholic")) {
    AddAdjectiveCandidate(GTranslation::GetString("DESC_ALCOHOLIC"), HOOK_GetAlcohol()->GetAddictionStrength());
  }
  const int friends = vede->CountFriendships();
  // Seven friends weigh "popular" at 0.4, with no clamp. No friends weigh "reclusive" at 1 and
  // three at 0.1. Four or five friends add neither word.
  if (friends > 5) {
    AddAdjectiveCandidate(GTranslation::GetString("DESC_POPULAR"), 0.2f * (float)(friends - 5));
  } else if (friends < 4) {
    AddAdjectiveCandidate(GTranslation::GetString("DESC_RECLUSIVE"), 1.0f - 0.3f * (float)friends);
  }
  const int owned = SIM_Asset::CountOwned();
  if (owned > 9) {
    // Ten assets weigh 0.5, twelve weigh 0.9, and thirteen or more weigh 1.
    AddAdjectiveCandidate(GTranslation::GetString("DESC_MATERIALISTIC"), DescClamp01(0.5f + 0.2f * (float)(owned - 10)));
  }
}

void SIM_Description::SelectAdjectives() {
  // With no candidates, the previous adjectives are kept; when called from Compose, Reset has
  // already cleared them.
  if (m_adjectiveCandidates.empty()) return;
  m_adjective1.clear();
  m_adjective2.clear();
  auto score = [](const Candidate* c) { return c->score; };
  // The floor of -1 lets a word with a negative adjuster still win when nothing better exists. The
  // second pick skips the first by pointer.
  const Candidate* first = BestCandidate(m_adjectiveCandidates, -1.0f, nullptr, score);
  if (!first) return;
  m_adjective1 = first->word;
  if (const Candidate* second = BestCandidate(m_adjectiveCandidates, -1.0f, first, score)) m_adjective2 = second->word;
}

void SIM_Description::SelectNoun() {
  const float degrade = SIM_GetGlobalVariables()->Get("DESCRIPTION_NOUN_DEGRADE");
  // Every stored noun loses score on each call by the tuning factor, so nouns not seen for a while
  // fade.
  for (Candidate* candidate : m_nounCandidates) candidate->score *= degrade;

  SIM_Vede* vede = SIM_GetVede();
  SIM_JobBase* job = vede->GetJob();
  const std::string jobNoun = job ? job->GetDesc(vede->GetGender()) : std::string();
  if (!jobNoun.empty()) {
    // The job's noun is removed and re-added so it stands at exactly 0.5 on each call instead of
    // building up.
    DeleteFirst(m_nounCandidates, [&jobNoun](const Candidate* candidate) { return candidate->word == jobNoun; });
    AddNounCandidate(jobNoun, 0.5f);
  }

  const Candidate* best = BestCandidate(m_nounCandidates, 0.0f, nullptr, [this, &jobNoun](const Candidate* c) {
    // The job's noun is compared without its adjuster and the others with theirs. A noun at 0.6
    // with an adjuster of -0.12 scores 0.48 and loses to the job at 0.5.
    return c->word == jobNoun ? c->score : c->score + GetAdjuster(c->word);
  });
  // When nothing scores above 0, the job's noun is used; it is empty when there is no job.
  m_noun = best ? best->word : jobNoun;
}

void SIM_Description::Compose() {
  TURN_MARK();
  // The adjectives are chosen from the candidates just built, and the noun decay runs once per
  // call.
  Reset();
  PopulateCandidates();
  SelectAdjectives();
  SelectNoun();
  // An ill player gets the fixed text. Returning here skips both setting and fading the adjusters
  // for this call.
  if (!SIM_GetHealth()->IsHealthy()) {
    m_description = GTranslation::GetString("AVATAR_DESCRIPTION_ILL");
    return;
  }
  SetAdjuster(m_noun, kUsedWordAdjuster);
  SetAdjuster(m_adjective1, kUsedWordAdjuster);
  SetAdjuster(m_adjective2, kUsedWordAdjuster);
  // The single-adjective text is used when no second adjective was found.
  std::string text = GTranslation::GetString(m_adjective2.empty() ? "AVATAR_DESCRIPTION_SINGLE" : "AVATAR_DESCRIPTION");
  GTranslation::ReplaceToken(text, "<NAME>", SIM_GetVede()->GetForeName());
  GTranslation::ReplaceToken(text, "<ADJECTIVE1>", m_adjective1);
  GTranslation::ReplaceToken(text, "<ADJECTIVE2>", m_adjective2);
  GTranslation::ReplaceToken(text, "<NOUN>", m_noun);
  // The article depends only on the first adjective.
  GTranslation::ReplaceToken(text, "<PREFIX>",
                             GTranslation::GetString(NeedsAN(m_adjective1) ? "AVATAR_DESCRIPTION_AN" : "AVATAR_DESCRIPTION_A"));
  m_description = text;
  DegradeAdjusters();
}
