/*
 * Fills one HeadlessReport::Game by comparing the game's state from call to call in a single
 * Watch, g_watch. StartGame resets it and takes the first snapshot; Observe counts work days and
 * lost friends or partners against the previous Snapshot, then snapshots again; EndYear turns the
 * year's figures into Year::values, appends the Year and restarts the yearly baselines; EndGame
 * fills the catalog and reached sets. Counters the game keeps for the whole game (cash earned,
 * promotions, lessons, chosen activities, hook triggers) are recorded at a start and reported as
 * differences. Write and Read turn a Game into tagged text lines and back.
 */
#include "HeadlessReport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "HOOK_EveningClassType.h"
#include "Paths.h"
#include "SIM_AchievementBase.h"
#include "SIM_Alcohol.h"
#include "SIM_Asset.h"
#include "SIM_Attribute.h"
#include "SIM_BowlingTeam.h"
#include "SIM_Finances.h"
#include "SIM_FunctionTable.h"
#include "SIM_JobBase.h"
#include "SIM_JobEvent.h"
#include "SIM_JobInstance.h"
#include "SIM_Movie.h"
#include "SIM_NPC.h"
#include "SIM_PetBase.h"
#include "SIM_Romance.h"
#include "SIM_SIM.h"
#include "SIM_ScheduledEvents.h"
#include "SIM_Skill.h"
#include "SIM_SocialiseType.h"
#include "SIM_SoloActivityType.h"
#include "SIM_Statistics.h"
#include "SIM_Vede.h"

namespace fs = std::filesystem;

namespace {

// What the last observation saw of a friend.
struct FriendSeen {
  // Snub count at the last snapshot, so a higher count later means a snub happened since.
  int snubs = 0;
};

// Everything kept between calls: the game being built, the year in progress, and the baselines the
// next call compares against.
struct Watch {
  HeadlessReport::Game game;
  HeadlessReport::Year year;
  // Rebuilt by every Snapshot with the direct friends only.
  std::map<int, FriendSeen> friends;  // by save identity
  // Save identity of the partner at the last snapshot, -1 for none.
  int partner = -1;
  // Turn mode at the last snapshot, -1 before the first one.
  int turnMode = -1;
  // Baselines for the year, set by StartYear.
  float cashAtStart = 0.0f;
  float earnedAtStart = 0.0f;
  float lowestCash = 0.0f;
  int promotionsAtStart = 0;
  int lessonsAtStart = 0;
  std::map<std::string, int> activitiesAtStart;
  std::map<std::string, int> triggersAtStart;
  // Highest start salary and grade held at any observation this year.
  float bestStart = 0.0f;
  int bestGrade = 0;
  // Times this year a partner appeared who was not the one seen before.
  int romances = 0;
  int workDays = 0;
  int stories[4] = {};  // good, everyday, bad, other
};
Watch g_watch;

// The catalog of achievements, also handed out by Achievements.
const std::vector<std::string> kAchievements = {
    "ACH_THEORY_SUC", "ACH_THEORY_FAI",   "ACH_STORY_SUC",        "ACH_STORY_FAI",        "ACH_SCRE_SUC",
    "ACH_SCRE_FAI",   "ACH_SON_SUC",      "ACH_SON_FAI",          "ACH_CAT_OWNED",        "ACH_DOG_OWNED",
    "ACH_FISH_OWNED", "ACH_PARROT_OWNED", "ACH_HAMSTER_OWNED",    "ACH_BECOME_ALCOHOLIC", "ACH_BEATEN_ALCOHOLIC",
    "ACH_PUB_DRUNKFIGHT", "ACH_BURGLED",  "ACH_MUGGED",           "ACH_ARREST_MUGGER",    "ACH_FIGHT_MUGGER",
    "ACH_JOIN_BOWL",  "ACH_LEAVE_BOWL"};

// Searches the visible town, then the hidden people, so someone who left still gets a cause;
// nullptr when in neither.
SIM_NPC* FindPerson(int slid) {
  for (SIM_NPC* npc : SIM_NPC::All)
    if (npc->GetSLID() == slid) return npc;
  for (SIM_NPC* npc : SIM_NPC::Hidden)
    if (npc->GetSLID() == slid) return npc;
  return nullptr;
}

bool IsClass(const SIM_SoloActivityType* type) { return dynamic_cast<const HOOK_EveningClassType*>(type) != nullptr; }

// "type:title", built the same way for the catalog and for reached so both sets match.
std::string StoryName(const SIM_JobEvent* story) { return story->GetType() + ":" + story->GetTitle(); }

// Summed per key, so hooks sharing a key add up.
std::map<std::string, int> TriggerCounts() {
  std::map<std::string, int> counts;
  for (const SIM_HookedFunction* hook : SIM_GetFunctionTable()->GetHooks()) counts[hook->key] += hook->triggered;
  return counts;
}

std::map<std::string, int> ActivityCounts() {
  std::map<std::string, int> counts;
  for (const SIM_Statistics::ChosenActivity& activity : SIM_GetStatistics()->GetActivities())
    counts[activity.name] = activity.count;
  return counts;
}

// Taken after each observation so that the next one sees only what changed in between.
void Snapshot(Watch& w) {
  w.friends.clear();
  for (const SIM_NPC* npc : SIM_NPC::All)
    if (npc->DirectFriendOfVede()) w.friends[npc->GetSLID()] = FriendSeen{npc->GetSnubCount()};
  const SIM_NPC* partner = SIM_GetRomance()->GetPartner();
  w.partner = partner ? partner->GetSLID() : -1;
  w.turnMode = SIM_GetSim()->GetTurnMode();
}

// Resets only what is counted per year; friends, partner and turn mode carry on.
void StartYear(Watch& w) {
  w.year = HeadlessReport::Year();
  w.cashAtStart = SIM_GetFinances()->GetCash();
  w.lowestCash = w.cashAtStart;
  w.earnedAtStart = SIM_GetStatistics()->GetFloatCounter("CASH_EARNED");
  w.promotionsAtStart = SIM_GetStatistics()->GetIntCounter("PROMOTIONS");
  w.lessonsAtStart = SIM_GetStatistics()->GetIntCounter("CLASSESATTENDED");
  w.activitiesAtStart = ActivityCounts();
  w.bestStart = 0.0f;
  w.bestGrade = 0;
  w.romances = 0;
  w.workDays = 0;
  for (int& count : w.stories) count = 0;
}

// The job held now: its start salary and grade count towards the year's best.
void NoteJob(Watch& w) {
  const SIM_JobBase* job = SIM_GetVede()->GetJob();
  const SIM_JobInstance* instance = SIM_GetVede()->GetJobInstance();
  if (job) w.bestStart = std::max(w.bestStart, job->GetMinSalary());
  if (instance) w.bestGrade = std::max(w.bestGrade, instance->GetCurrentGrade());
}

// A work day has just been played: its story, by kind.
void NoteWorkDay(Watch& w) {
  const SIM_JobInstance* instance = SIM_GetVede()->GetJobInstance();
  const SIM_JobBase* job = SIM_GetVede()->GetJob();
  if (!instance || !job) return;
  ++w.workDays;
  // The job GUID as text is the key of every per-job map.
  const std::string guid = std::to_string(job->GetGUID());
  ++w.year.jobs[guid];
  w.year.performance[guid] += (double)instance->GetPerformance();
  // The day's performance in twentieths, for the spread of performance.
  char bin[32];
  // A performance of 0.47 gives 9, "perfbin.09"; 1.0 or more is clamped into "perfbin.19",
  // anything below zero into "perfbin.00".
  std::snprintf(bin, sizeof bin, "perfbin.%02d", std::clamp((int)(instance->GetPerformance() * 20.0f), 0, 19));
  w.year.values[bin] += 1.0;
  const SIM_JobEvent* story = instance->GetEvent();
  const std::string type = story ? story->GetType() : std::string();
  // A day without a story has an empty type and counts as kind 3, other.
  const int kind = type == "good_performance" ? 0 : type == "default" ? 1 : type == "bad_performance" ? 2 : 3;
  ++w.stories[kind];
  if (kind == 0) ++w.year.goodDays[guid];
  if (kind == 2) ++w.year.badDays[guid];
  if (story) w.game.reached["story"].insert(StoryName(story));
}

// Friends and a partner gone since the last look, each put down to its likeliest cause.
void NoteLosses(Watch& w, bool night) {
  std::set<int> now;
  for (const SIM_NPC* npc : SIM_NPC::All)
    if (npc->DirectFriendOfVede()) now.insert(npc->GetSLID());
  const SIM_NPC* partnerNow = SIM_GetRomance()->GetPartner();
  // A rise in snubs wins first; at night only the lack of contact is left, by day whether the
  // person was seen today decides between an evening together and one without them.
  auto cause = [night](const SIM_NPC* npc, int snubsBefore, bool partner) -> std::string {
    if (npc && (npc->GetSnubCount() > snubsBefore)) return "snubbed";
    if (night) return partner ? "faded" : "no_contact";
    const bool seenToday = npc && npc->GetDaysSinceSeen() == 0;
    if (partner) return seenToday ? "date_went_wrong" : "out_without_them";
    return seenToday ? "bad_evening" : "other";
  };
  for (const auto& [slid, seen] : w.friends) {
    // A partner's end is told below, friendship and all.
    if (now.count(slid) || slid == w.partner) continue;
    const SIM_NPC* npc = FindPerson(slid);
    ++w.year.losses["friend:" + cause(npc, seen.snubs, false)];
  }
  // The partner is lost when there is none now or a different one.
  if (w.partner >= 0 && (!partnerNow || partnerNow->GetSLID() != w.partner)) {
    const SIM_NPC* npc = FindPerson(w.partner);
    auto seen = w.friends.find(w.partner);
    // A partner who was not a direct friend has no snub baseline, so 1 << 20 stands in and a rise
    // is practically never seen, leaving the other causes.
    ++w.year.losses["partner:" + cause(npc, seen == w.friends.end() ? 1 << 20 : seen->second.snubs, true)];
  }
  // Counts any new partner, including the first after having none.
  if (partnerNow && partnerNow->GetSLID() != w.partner) ++w.romances;
}

// 0 when no attribute has that name.
float AttributeValue(const char* name) {
  for (SIM_Attribute* attribute : SIM_Attribute::All)
    if (attribute->GetName() == name) return attribute->GetValue();
  return 0.0f;
}

}  // namespace

// Hook triggers are taken once per game; StartYear, Snapshot and NoteJob then give the first year
// its baselines.
void HeadlessReport::StartGame(unsigned seed, const std::string& style) {
  g_watch = Watch();
  g_watch.game.seed = seed;
  g_watch.game.style = style;
  g_watch.triggersAtStart = TriggerCounts();
  StartYear(g_watch);
  Snapshot(g_watch);
  NoteJob(g_watch);
}

void HeadlessReport::Observe(bool night) {
  Watch& w = g_watch;
  const int mode = SIM_GetSim()->GetTurnMode();
  // A work day is counted only by day, when the last look saw the commute in and this one sees the
  // work day.
  if (!night && w.turnMode == SIM_SIM::TURNMODE_COMMUTEIN && mode == SIM_SIM::TURNMODE_WORKDAY) NoteWorkDay(w);
  NoteLosses(w, night);
  NoteJob(w);
  // The cash at each day's end, as the year lines have always told it.
  if (night) w.lowestCash = std::min(w.lowestCash, SIM_GetFinances()->GetCash());
  Snapshot(w);
}

void HeadlessReport::EndYear() {
  Watch& w = g_watch;
  Year& y = w.year;
  auto& v = y.values;
  const float cash = SIM_GetFinances()->GetCash();
  // Cash earned this year, as the difference from the counter at the year's start.
  const float earned = SIM_GetStatistics()->GetFloatCounter("CASH_EARNED") - w.earnedAtStart;
  v["cash"] = cash;
  // The end-of-year cash also counts toward the lowest.
  v["lowcash"] = std::min(w.lowestCash, cash);
  v["income"] = earned;
  // Spending is derived from cash flow: 1000 at the start plus 500 earned minus 1200 now gives
  // 300.
  v["spending"] = w.cashAtStart + earned - cash;
  const SIM_JobBase* job = SIM_GetVede()->GetJob();
  const SIM_JobInstance* instance = SIM_GetVede()->GetJobInstance();
  // -1 when no job is held.
  v["job"] = job ? job->GetGUID() : -1;
  v["jobstart"] = job ? job->GetMinSalary() : 0.0f;
  v["beststart"] = w.bestStart;
  v["grade"] = instance ? instance->GetCurrentGrade() : 0;
  v["bestgrade"] = w.bestGrade;
  v["salary"] = instance ? instance->GetCurrentSalary() : 0.0f;
  v["performance"] = instance ? instance->GetAvePerformance() : 0.0f;
  v["promotions"] = SIM_GetStatistics()->GetIntCounter("PROMOTIONS") - w.promotionsAtStart;
  v["workdays"] = w.workDays;
  v["good"] = w.stories[0];
  v["everyday"] = w.stories[1];
  v["bad"] = w.stories[2];
  v["otherstory"] = w.stories[3];
  v["friends"] = SIM_GetVede()->CountFriendships();
  v["town"] = (double)SIM_NPC::All.size();
  v["partner"] = SIM_GetRomance()->GetPartner() ? 1 : 0;
  v["romances"] = w.romances;
  for (SIM_Attribute* attribute : SIM_Attribute::All) v["attr." + attribute->GetName()] = attribute->GetValue();
  for (SIM_Skill* skill : SIM_Skill::All) {
    // Skills named after an evening class are left out here and counted as diplomas below.
    if (!HOOK_EveningClassType::GetClassByName(skill->GetName().c_str())) v["skill." + skill->GetName()] = skill->GetValue();
  }
  int diplomas = 0;
  // A diploma is a class whose skill of the same name has reached 1.0.
  for (HOOK_EveningClassType* cls : HOOK_EveningClassType::AllClasses) {
    for (SIM_Skill* skill : SIM_Skill::All)
      if (skill->GetName() == cls->GetName() && skill->GetValue() >= 1.0f) ++diplomas;
  }
  v["diplomas"] = diplomas;
  v["books"] = SIM_GetStatistics()->GetIntCounter("BOOKS_READ");
  int films = 0;
  for (const SIM_Movie* film : SIM_Movie::Movies) films += film->Seen() ? 1 : 0;
  v["films"] = films;
  int pets = 0;
  for (const SIM_PetBase* pet : SIM_PetBase::All) pets += pet->IsOwned() ? 1 : 0;
  v["pets"] = pets;
  v["bowlingteam"] = SIM_GetBowlingTeam()->IsOnTeam() ? 1 : 0;
  v["alcoholic"] = HOOK_GetAlcohol()->IsAlcoholic() ? 1 : 0;
  v["iqpoint"] = AttributeValue("iq");

  const std::map<std::string, int> activities = ActivityCounts();
  for (const auto& [name, count] : activities) {
    auto before = w.activitiesAtStart.find(name);
    // An activity missing from the start counts from 0; no rise means it is left out.
    const int chosen = count - (before == w.activitiesAtStart.end() ? 0 : before->second);
    if (chosen <= 0) continue;
    y.evenings[name] += chosen;
  }
  // Lessons are counted apart from the evenings chosen in the statistics.
  const int lessons = SIM_GetStatistics()->GetIntCounter("CLASSESATTENDED") - w.lessonsAtStart;
  // Set from the lessons counter, not from the activity statistics.
  if (lessons > 0) y.evenings["class_lesson"] = lessons;
  w.game.years.push_back(y);
  // Baselines restart after the year is stored; NoteJob lets the job held now count toward the new
  // year's best.
  StartYear(w);
  NoteJob(w);
}

void HeadlessReport::EndGame() {
  Watch& w = g_watch;
  auto& catalog = w.game.catalog;
  auto& reached = w.game.reached;
  // Evening kinds are the social types plus the solo types that are not classes.
  for (const SIM_SocialiseType* type : SIM_SocialiseType::All) catalog["evening"].insert(type->GetName());
  for (const SIM_SoloActivityType* type : SIM_SoloActivityType::All)
    if (!IsClass(type)) catalog["evening"].insert(type->GetName());
  for (const HOOK_EveningClassType* cls : HOOK_EveningClassType::AllClasses) catalog["course"].insert(cls->GetName());
  for (const auto& [name, count] : ActivityCounts())
    if (count > 0) reached["evening"].insert(name);
  // A course is reached with its first lesson, which makes the player's progress value in it.
  for (const SIM_Skill* skill : SIM_Skill::All)
    if (HOOK_EveningClassType::GetClassByName(skill->GetName().c_str())) reached["course"].insert(skill->GetName());
  for (const SIM_SpecialEvent* event : SIM_SpecialEvent::All) catalog["event"].insert(event->GetName());
  for (const SIM_JobEvent* story : SIM_JobEvent::All) catalog["story"].insert(StoryName(story));
  // The hook catalog comes from the names the data files call.
  for (const std::string& key : HooksCalledByData()) catalog["hook"].insert(key);
  for (const auto& [key, count] : TriggerCounts()) {
    auto before = w.triggersAtStart.find(key);
    // A hook is reached only when its trigger total grew during this game.
    if (count > (before == w.triggersAtStart.end() ? 0 : before->second)) reached["hook"].insert(key);
  }
  for (const SIM_Movie* film : SIM_Movie::Movies) {
    catalog["film"].insert(film->GetGUIName());
    if (film->Seen()) reached["film"].insert(film->GetGUIName());
  }
  for (const std::string& key : kAchievements) catalog["achievement"].insert(key);
  // Every key awarded is reached, even one not in kAchievements.
  for (const std::string& key : SIM_AchievementBase::AchievementStrings) reached["achievement"].insert(key);
}

void HeadlessReport::Reached(const std::string& group, const std::string& name) { g_watch.game.reached[group].insert(name); }

void HeadlessReport::Evening(const std::string& kind) { ++g_watch.year.evenings[kind]; }

const HeadlessReport::Game& HeadlessReport::Get() { return g_watch.game; }

const std::vector<std::string>& HeadlessReport::Achievements() { return kAchievements; }

// Reads every .csv and .txt file under data/simulation in the resources, recursively; a directory
// error ends the walk and returns what was found so far.
std::set<std::string> HeadlessReport::HooksCalledByData() {
  std::set<std::string> keys;
  const fs::path simulation = fs::path(GetResourcesDir()) / "data" / "simulation";
  // Captures the identifier inside Call(...), blanks allowed: "Call( foo_1 )" gives "foo_1".
  const std::regex call(R"(Call\(\s*([A-Za-z_0-9]+)\s*\))");
  std::error_code ec;
  for (fs::recursive_directory_iterator it(simulation, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string ext = it->path().extension().string();
    if (!it->is_regular_file() || (ext != ".csv" && ext != ".txt")) continue;
    std::ifstream file(it->path());
    std::stringstream text;
    text << file.rdbuf();
    const std::string body = text.str();
    for (std::sregex_iterator m(body.begin(), body.end(), call), none; m != none; ++m) keys.insert((*m)[1].str());
  }
  return keys;
}

// A "game seed style" line, then per year a "year" line followed by its v, e, l, j, jg, jb and jp
// lines, then the c and r lines of the catalog and reached sets.
std::string HeadlessReport::Write(const Game& game) {
  std::string out = "game " + std::to_string(game.seed) + " " + game.style + "\n";
  char number[64];
  for (const Year& year : game.years) {
    out += "year\n";
    for (const auto& [key, value] : year.values) {
      // Values are written to six significant digits.
      std::snprintf(number, sizeof number, "%.6g", value);
      out += "v " + key + " " + number + "\n";
    }
    for (const auto& [key, count] : year.evenings) out += "e " + key + " " + std::to_string(count) + "\n";
    for (const auto& [key, count] : year.losses) out += "l " + key + " " + std::to_string(count) + "\n";
    for (const auto& [key, count] : year.jobs) out += "j " + key + " " + std::to_string(count) + "\n";
    for (const auto& [key, count] : year.goodDays) out += "jg " + key + " " + std::to_string(count) + "\n";
    for (const auto& [key, count] : year.badDays) out += "jb " + key + " " + std::to_string(count) + "\n";
    for (const auto& [key, sum] : year.performance) {
      std::snprintf(number, sizeof number, "%.6g", sum);
      out += "jp " + key + " " + number + "\n";
    }
  }
  for (const auto& [group, names] : game.catalog)
    for (const std::string& name : names) out += "c " + group + " " + name + "\n";
  for (const auto& [group, names] : game.reached)
    for (const std::string& name : names) out += "r " + group + " " + name + "\n";
  return out;
}

// Starts from an empty game; year lines before any "year" line and unknown tags fall through to
// false.
bool HeadlessReport::Read(const std::string& text, Game& game) {
  game = Game();
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    std::istringstream words(line);
    std::string tag, key;
    words >> tag;
    if (tag == "game") {
      words >> game.seed >> game.style;
    } else if (tag == "year") {
      game.years.emplace_back();
    } else if (tag == "c" || tag == "r") {
      std::string name;
      words >> key;
      words.get();  // the blank before the name, which may hold blanks of its own
      std::getline(words, name);
      // A c or r line without a group or a name rejects the text.
      if (key.empty() || name.empty()) return false;
      (tag == "c" ? game.catalog : game.reached)[key].insert(name);
    } else if ((tag == "v" || tag == "e" || tag == "l" || tag == "j" || tag == "jg" || tag == "jb" || tag == "jp") &&
               !game.years.empty()) {
      double value = 0.0;
      if (!(words >> key >> value)) return false;
      Year& year = game.years.back();
      if (tag == "v") year.values[key] = value;
      // Counts are read as doubles and cast to int.
      if (tag == "e") year.evenings[key] = (int)value;
      if (tag == "l") year.losses[key] = (int)value;
      if (tag == "j") year.jobs[key] = (int)value;
      if (tag == "jg") year.goodDays[key] = (int)value;
      if (tag == "jb") year.badDays[key] = (int)value;
      if (tag == "jp") year.performance[key] = value;
    } else {
      return false;
    }
  }
  return true;
}
