/*
 * Builds the headless player's style from the game's seed and keeps it in one file-wide value that
 * every query below reads. Choose must run before the others: it overwrites that style and clears
 * the alcoholic clock. Each builder sets only the fields where its kind differs from the struct's
 * defaults. IsCalling and FancyFor match job and evening names against the style's lists, and
 * AvoidsDrink keeps its own clock across calls to time when a drinker quits.
 */
#include "HeadlessStyle.h"

#include <algorithm>

#include "SIM_AchievementBase.h"
#include "SIM_Alcohol.h"
#include "SIM_JobBase.h"
#include "SIM_SIM.h"
#include "SIM_SocialiseType.h"
#include "SIM_Vede.h"

namespace {

HeadlessStyle g_style;
int g_alcoholicSince = -1;  // the turn the player was first seen an alcoholic; -1 when sober
// Counted in turns: a drinker first seen alcoholic on turn 40 gives up drink from turn 61.
constexpr int kDaysDrinkingOn = 21;
// Compared against the game's "alcohol" value, and only for a player not yet alcoholic and not a
// drinker.
constexpr float kHeavyDrinking = 0.5f;

// The careerists' paths, one per careerist seed in turn: the evening school and the industry whose
// upper jobs its courses lead to.
struct Career {
  const char* school;
  const char* industry;
  const char* name;
  const char* project;
};
// Indexed by the seed's quotient by KINDS, modulo the six rows: seed 9 is a careerist (9 % 4 = 1)
// on row 9 / 4 = 2, science through the TECHNICAL school.
constexpr Career kCareers[] = {
    {"MEDICAL", "medical", "careerist (medicine)", "sciencetheory"},
    {"LAW", "legal", "careerist (law)", "story"},
    {"TECHNICAL", "science", "careerist (science)", "sciencetheory"},
    {"DRAMA", "acting", "careerist (stage)", "screenplay"},
    {"LAW", "sales", "careerist (sales)", "story"},
    {"TECHNICAL", "lawenforcement", "careerist (police)", "story"},
};

HeadlessStyle Drinker() {
  HeadlessStyle s;
  s.kind = HeadlessStyle::DRINKER;
  s.name = "drinker";
  s.goOut = 0.9f;
  s.outFirst = true;
  s.enrol = 0.04f;
  s.courses = 1;
  s.read = 0.15f;
  s.project = 0.1f;
  s.fancy = {{"BEER", 0.8f}, {"NIGHTCLUB", 0.25f}, {"darts", 0.2f}, {"pool", 0.2f}, {"GAMBLING", 0.15f},
             {"BOWLING", 0.15f}, {"RESTAURANT", 0.1f}};
  return s;
}

HeadlessStyle Careerist(unsigned seed) {
  HeadlessStyle s;
  const Career& career = kCareers[(seed / HeadlessStyle::KINDS) % (sizeof kCareers / sizeof kCareers[0])];
  s.kind = HeadlessStyle::CAREERIST;
  s.name = career.name;
  s.school = career.school;
  s.industry = career.industry;
  s.goOut = 0.5f;
  s.enrol = 0.8f;
  s.courses = 2;
  s.savingsToEnrol = 150.0f;
  s.searchOneIn = 3;
  s.read = 0.6f;
  s.homeGame = 0.3f;
  s.project = 0.2f;
  s.projectFocus = career.project;
  s.books = true;
  // Only the police path keeps fit; wrapping the literal in std::string makes this compare text
  // rather than pointers.
  s.gym = career.industry == std::string("lawenforcement");
  s.fancy = {{"RESTAURANT", 0.15f}, {"MOVIE", 0.1f}, {"chess", 0.15f}, {"museum", 0.1f}, {"BOWLING", 0.1f}};
  return s;
}

HeadlessStyle Socialite(unsigned seed) {
  HeadlessStyle s;
  s.kind = HeadlessStyle::SOCIALITE;
  s.name = "socialite";
  s.goOut = 0.8f;
  s.outFirst = true;
  s.enrol = 0.2f;
  s.courses = 1;
  s.school = "DRAMA";
  s.read = 0.2f;
  s.calling = {"waiting_staff", "radio_presenter", "soap_regular", "touring_lead", "game_show_host"};
  s.project = 0.08f;
  // Uses the same quotient as the careerist's path: seed 6 (6 % 4 = 2, 6 / 4 = 1) keeps fit, seed
  // 2 does not.
  s.gym = (seed / HeadlessStyle::KINDS) % 2 == 1;
  s.fancy = {{"BOWLING", 0.6f},   {"houseparty", 0.2f}, {"dinnerparty", 0.2f}, {"barbecue", 0.3f},
             {"RESTAURANT", 0.2f}, {"MOVIE", 0.15f},     {"NIGHTCLUB", 0.15f},   {"concert", 0.1f},
             {"tennis", 0.1f},     {"golf", 0.1f},       {"GAMBLING", 0.05f}};
  return s;
}

HeadlessStyle Homebody() {
  HeadlessStyle s;
  s.kind = HeadlessStyle::HOMEBODY;
  s.name = "homebody";
  s.goOut = 0.6f;
  s.enrol = 0.12f;
  s.courses = 1;
  s.school = "ADULT";
  s.searchOneIn = 8;
  s.read = 0.5f;
  s.homeGame = 0.7f;
  s.project = 0.4f;
  s.allPets = true;
  s.books = true;
  s.shopping = 0.12f;
  s.calling = {"wedding_band", "piano_teacher"};
  s.fancy = {{"MOVIE", 0.3f},     {"boardgamenight", 0.2f}, {"chess", 0.2f}, {"poker", 0.1f},
             {"museum", 0.15f},   {"concert", 0.1f},        {"RESTAURANT", 0.15f}};
  return s;
}

}  // namespace

const HeadlessStyle& HeadlessStyle::Choose(unsigned seed) {
  g_alcoholicSince = -1;
  // Remainder 3 is the only one that reaches the default, the homebody.
  switch (seed % KINDS) {
    case DRINKER: g_style = Drinker(); break;
    case CAREERIST: g_style = Careerist(seed); break;
    case SOCIALITE: g_style = Socialite(seed); break;
    default: g_style = Homebody(); break;
  }
  return g_style;
}

const HeadlessStyle& HeadlessStyle::Current() { return g_style; }

bool HeadlessStyle::IsCalling(const SIM_JobBase* job) {
  if (!job) return false;
  // A careerist's calling is its whole line of work.
  if (!g_style.industry.empty() && job->GetIndustryName() == g_style.industry) return true;
  // Reached when the style has no industry or the industry differs; an empty calling list matches
  // no job.
  return std::find(g_style.calling.begin(), g_style.calling.end(), job->GetName()) != g_style.calling.end();
}

float HeadlessStyle::FancyFor(const SIM_SocialiseType* type) {
  if (!type) return 0.0f;
  auto it = g_style.fancy.find(type->GetName());
  // A key may name one type or a whole process function; a match on the type's own name wins over
  // the function.
  if (it == g_style.fancy.end()) it = g_style.fancy.find(type->GetProcessFunction());
  return it == g_style.fancy.end() ? 0.0f : it->second;
}

bool HeadlessStyle::AvoidsDrink() {
  if (!HOOK_GetAlcohol()->IsAlcoholic()) {
    g_alcoholicSince = -1;
    // Anyone but a drinker keeps off it for a while when the drink has been flowing.
    return g_style.kind != DRINKER && SIM_GetVede()->GetValue("alcohol") > kHeavyDrinking;
  }
  const int today = (int)SIM_GetSim()->GetTurnCount();
  // Only the first call that finds the player alcoholic records the turn; a sober call or a new
  // Choose clears it.
  if (g_alcoholicSince < 0) g_alcoholicSince = today;
  if (g_style.kind != DRINKER) return true;
  const auto& earned = SIM_AchievementBase::AchievementStrings;
  // The pub brawl counts once it is among the earned achievements, however few days of drinking
  // there have been.
  const bool brawled = std::find(earned.begin(), earned.end(), "ACH_PUB_DRUNKFIGHT") != earned.end();
  return brawled || today - g_alcoholicSince >= kDaysDrinkingOn;
}
