// The table of values: every element that holds something else than text, by the group it stands
// in and its tag, with the numbers it may hold. The loader checks a file against it before any of
// the file reaches the game, and the writer keeps to it, so that what the game writes it reads.
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SIM_Date.h"
#include "SIM_Health.h"
#include "SIM_JobInstance.h"
#include "SIM_JobOffer.h"
#include "SIM_LoadGame.h"
#include "SIM_Person.h"
#include "SIM_RoyaltyStream.h"
#include "SIM_SIM.h"

namespace {

using V = SIM_LoadGame::VALUE;
using Range = SIM_LoadGame::Range;

// The ranges, each what the game can give the value, with room where the loader puts an older
// save's value right anyway. A damaged number (a flipped bit in a float's exponent, digits run
// together) falls outside them; a small change within them is no more to be told from play than it
// ever was.
constexpr double kIntMost = 2147483647.0;
constexpr Range kFlag{0, 1};
constexpr Range kId{0, kIntMost};
constexpr Range kIdOrNone{-1, kIntMost};
// A share the game keeps between 0 and 1 (an attribute, a friendship's strength, a chance).
constexpr Range kShare{0, 1};
// Days counted up from 0, and the turn counts that stamp a day: a game played on for a hundred
// thousand years stays inside.
constexpr Range kDays{0, 1e7};
// Days counted down; some run on past 0 while they wait for their moment, and the loader takes an
// older save's negative wait as none.
constexpr Range kCountdown{-1e7, 1e7};
constexpr Range kCount{0, 1e9};
// Money: cash, a week's pay, royalties and the sums of them a game keeps.
constexpr Range kMoney{-1e12, 1e12};
// What scripts and evenings move without a bound of their own (named values, boredom, the
// memories' and the links' balances).
constexpr Range kScore{-1e6, 1e6};
// An attribute's effect and its daily decay, as the data's and the mods' scripts give them. A decay
// outside 0 to 1, which an older build took from a mod, loads: the effects' reader brings it into 0 to 1.
constexpr Range kEffect{-100, 100};
// A project's progress passes 1 on its last evening.
constexpr Range kProgress{0, 10};
constexpr Range kYear{0, 1e6};
constexpr Range kDayOfMonth{0, SIM_Date::DAYS_PER_MONTH - 1};
constexpr Range kMonth{0, SIM_Date::MONTHS_PER_YEAR - 1};
constexpr Range kChannel{0, 255};

constexpr SIM_LoadGame::ValueRule kValueRules[] = {
    {"vede", "SLID", V::ID, 0, {kId}},
    {"vede", "age", V::INT, 0, {kYear}},
    {"layer", "color", V::INTS, 3, {kChannel, kChannel, kChannel}},
    {"attribute", "history", V::FLOATS, 0, {kShare}},
    {"sim_effect", "degrade", V::FLOAT, 0, {kEffect}},
    {"sim_effect", "effect", V::FLOAT, 0, {kEffect}},
    {"skill", "value", V::FLOAT, 0, {kScore}},
    {"boredom_item", "value", V::FLOAT, 0, {kScore}},
    {"finances", "cash", V::FLOAT, 0, {kMoney}},
    {"npc", "SLID", V::ID, 0, {kId}},
    {"npc", "bintroduced", V::BOOL, 0, {kFlag}},
    {"npc", "snubdelay", V::INT, 0, {kCountdown}},
    {"npc", "snubcount", V::INT, 0, {kCount}},
    {"npc", "milodays", V::INT, 0, {kDays}},
    {"npc", "invitedays", V::INT, 0, {kDays}},
    {"npc", "romanticcompatibility", V::FLOAT, 0, {kShare}},
    {"npc", "cashperweek", V::FLOAT, 0, {kMoney}},
    {"npc", "cash", V::FLOAT, 0, {kMoney}},
    {"npc", "dob", V::INTS, 3, {kDayOfMonth, kMonth, kYear}},
    {"npc", "gender", V::INT, 0, {{SIM_MALE, SIM_FEMALE}}},
    {"interest", "hidden", V::BOOL, 0, {kFlag}},
    {"memory", "happiness", V::FLOAT, 0, {kScore}},
    {"memory", "strength", V::FLOAT, 0, {kShare}},
    {"relationship", "pers1_id", V::ID, 0, {kId}},
    {"relationship", "pers2_id", V::ID, 0, {kId}},
    {"relationship", "strength", V::FLOAT, 0, {kShare}},
    {"relationship", "balance", V::FLOAT, 0, {kScore}},
    {"relationship", "playercreated", V::BOOL, 0, {kFlag}},
    {"relationship", "friendship", V::BOOL, 0, {kFlag}},
    {"relationship", "meeting", V::INT, 0, {kCount}},
    {"job_instance", "grade", V::INT, 0, {{0, SIM_JobInstance::kTopGrade}}},
    {"job_instance", "daysinjob", V::INT, 0, {kDays}},
    {"job_instance", "dayssincepromotion", V::INT, 0, {kDays}},
    {"job_instance", "dayssincefriend", V::INT, 0, {kDays}},
    {"job_instance", "friendsmade", V::INT, 0, {kCount}},
    {"job_instance", "jobguid", V::ID, 0, {kId}},
    {"jobperf", "data", V::FLOATS, 2, {kFlag, kShare}},  // the day's flag, then its performance
    {"job", "name", V::ID, 0, {kId}},                     // jobs_applied names the job by its GUID
    {"job", "appliedtimer", V::INT, 0, {kCountdown}},
    {"job", "id", V::ID, 0, {kId}},
    {"job", "dist", V::FLOAT, 0, {{0, 1e6}}},  // miles from home
    {"job_offer", "jobid", V::ID, 0, {kId}},
    {"job_offer", "offered", V::BOOL, 0, {kFlag}},
    {"job_offer", "active", V::BOOL, 0, {kFlag}},
    {"job_offer", "reject", V::BOOL, 0, {kFlag}},
    {"job_offer", "daystowait", V::INT, 0, {kCountdown}},
    {"job_offer", "reason", V::INT, 0, {{0, SIM_JobOffer::REASON_OTHER}}},
    {"mag", "read", V::FLOAT, 0, {kShare}},
    {"crime", "daystonextmugging", V::INT, 0, {kCountdown}},
    {"crime", "daystonextburglary", V::INT, 0, {kCountdown}},
    {"crime", "lastcrimeturn", V::INT, 0, {kDays}},
    {"date", "day", V::INT, 0, {kDayOfMonth}},
    {"date", "dayofweek", V::INT, 0, {{0, SIM_Date::DAYS_PER_WEEK - 1}}},
    {"date", "daystofullmoon", V::INT, 0, {{0, SIM_Date::MOON_CYCLE - 1}}},
    {"date", "month", V::INT, 0, {kMonth}},
    {"date", "year", V::INT, 0, {kYear}},
    {"date", "yearend_day", V::INT, 0, {kDayOfMonth}},
    {"date", "yearend_month", V::INT, 0, {kMonth}},
    {"date", "yearend_year", V::INT, 0, {kYear}},
    {"date", "gameend_day", V::INT, 0, {kDayOfMonth}},
    {"date", "gameend_month", V::INT, 0, {kMonth}},
    {"date", "gameend_year", V::INT, 0, {kYear}},
    {"date", "tenyearsup", V::BOOL, 0, {kFlag}},
    {"global", "value", V::FLOAT, 0, {kScore}},
    {"health", "state", V::INT, 0, {{SIM_Health::HEALTHY, SIM_Health::STRESS_ILLNESS}}},
    {"health", "duration", V::INT, 0, {kDays}},
    {"romance", "partner", V::ID_OR_NONE, 0, {kIdOrNone}},
    {"romance", "duration", V::INT, 0, {kDays}},
    {"romance", "cynicism", V::FLOAT, 0, {kShare}},
    {"romance", "daysapart", V::INT, 0, {kDays}},
    {"romance", "dayssincelastnag", V::INT, 0, {kDays}},
    {"int", "value", V::INT, 0, {{-1e9, 1e9}}},  // the yearly review's counters
    {"float", "value", V::FLOAT, 0, {kMoney}},
    {"activity", "count", V::INT, 0, {kCount}},
    {"alcohol", "addictionstrength", V::FLOAT, 0, {{-10, 10}}},  // below 0 on the evening it is beaten
    {"alcohol", "alcoholic", V::BOOL, 0, {kFlag}},
    {"alcohol", "bloodalcohol", V::FLOAT, 0, {{0, 100}}},
    {"book", "read", V::INT, 0, {kCount}},
    {"event", "triggered", V::BOOL, 0, {kFlag}},
    {"event", "min", V::FLOAT, 0, {kShare}},
    {"event", "max", V::FLOAT, 0, {kShare}},
    {"song", "progress", V::FLOAT, 0, {kProgress}},
    {"song", "quality", V::FLOAT, 0, {kShare}},
    {"song", "chunks", V::FLOATS, 0, {kShare}},
    {"screenplay", "progress", V::FLOAT, 0, {kProgress}},
    {"screenplay", "quality", V::FLOAT, 0, {kShare}},
    {"screenplay", "chunks", V::FLOATS, 0, {kShare}},
    {"theory", "progress", V::FLOAT, 0, {kProgress}},
    {"theory", "quality", V::FLOAT, 0, {kShare}},
    {"theory", "chunks", V::FLOATS, 0, {kShare}},
    {"story", "progress", V::FLOAT, 0, {kProgress}},
    {"story", "quality", V::FLOAT, 0, {kShare}},
    {"story", "chunks", V::FLOATS, 0, {kShare}},
    {"royalty", "income", V::FLOAT, 0, {kMoney}},
    {"royalty", "total", V::FLOAT, 0, {kMoney}},
    {"royalty", "lastcheque", V::FLOAT, 0, {kMoney}},
    {"royalty", "type", V::INT, 0, {{SIM_RoyaltyStream::TYPE_SONG, SIM_RoyaltyStream::TYPE_SCREENPLAY}}},
    {"bowling", "onteam", V::BOOL, 0, {kFlag}},
    {"bowling", "beenonteam", V::BOOL, 0, {kFlag}},
    {"unlocks", "unlockpoints", V::FLOAT, 0, {kCount}},
    {"pet", "nofood", V::INT, 0, {kDays}},
    {"pet", "age", V::INT, 0, {kDays}},
    {"pet", "happiness", V::FLOAT, 0, {kShare}},
    {"pet", "eveningsalone", V::INT, 0, {kDays}},
    {"pet", "burglars", V::INT, 0, {kCount}},
    {"SIM_SIM", "max_acts", V::INT, 0, {{0, 10}}},  // the evening's slots: 1, or 2 on a free day
    {"SIM_SIM", "acts", V::INT, 0, {{0, 10}}},
    {"item", "turn", V::INT, 0, {kDays}},
    {"crossword", "ids", V::IDS, 0, {kId}},
    {"misc", "TopSLID", V::ID, 0, {kId}},
    {"misc", "TurnCount", V::INT, 0, {kDays}},
    {"movies", "movie0", V::ID, 0, {kId}},
    {"movies", "movie1", V::ID, 0, {kId}},
    {"movies", "movie2", V::ID, 0, {kId}},
    {"movies", "runningorder", V::IDS, 0, {kId}},
    {"movies", "seenguids", V::IDS, 0, {kId}},
    {"turn", "mode", V::INT, 0, {{SIM_SIM::TURNMODE_WOKEUP, SIM_SIM::TURNMODE_DAYENDED}}},
    {"turn", "night", V::BOOL, 0, {kFlag}},
    {"appointment", "eventdate", V::INTS, 3, {kDayOfMonth, kMonth, kYear}},
    {"appointment", "reminderdate", V::INTS, 3, {kDayOfMonth, kMonth, kYear}},
};

// A limit as a player would read it: 1000000 rather than 1e+06.
std::string LimitText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, std::fabs(value) < 1e15 && value == std::floor(value) ? "%.0f" : "%g", value);
  return text;
}

}  // namespace

const SIM_LoadGame::ValueRule* SIM_LoadGame::FindValueRule(const char* group, const char* key) {
  static const std::map<std::pair<std::string_view, std::string_view>, const ValueRule*> rules = [] {
    std::map<std::pair<std::string_view, std::string_view>, const ValueRule*> byName;
    for (const ValueRule& rule : kValueRules) byName[{rule.group, rule.key}] = &rule;
    return byName;
  }();
  const auto found = rules.find({group, key});
  return found == rules.end() ? nullptr : found->second;
}

bool SIM_LoadGame::CheckRule(const ValueRule& rule, const std::string& value, std::string* why) {
  auto one = [why](SIM_LoadGame::VALUE type, const std::string& text, const Range& range) {
    int whole = 0;
    float number = 0.0f;
    double read = 0.0;
    switch (type) {
      case V::INT:
        if (!SIM_LoadGame::ReadInt(text, &whole)) *why = "is not a whole number";
        read = whole;
        break;
      case V::ID:
      case V::ID_OR_NONE:
        if (!SIM_LoadGame::ReadInt(text, &whole)) {
          *why = "is not an id";
        } else if (whole < (type == V::ID ? 0 : -1)) {
          *why = "is an id out of range";
        }
        read = whole;
        break;
      case V::FLOAT:
        if (!SIM_LoadGame::ReadFloat(text, &number)) *why = "is not a finite number";
        read = static_cast<double>(number);
        break;
      case V::BOOL:
        if (text != "0" && text != "1") *why = "is not 0 or 1";
        read = text == "1";
        break;
      default: break;
    }
    if (why->empty() && (read < range.low || read > range.high))
      *why = "is outside " + LimitText(range.low) + " to " + LimitText(range.high);
    return why->empty();
  };
  why->clear();
  if (rule.type != V::INTS && rule.type != V::IDS && rule.type != V::FLOATS) return one(rule.type, value, rule.range[0]);
  const std::vector<std::string> items = SIM_LoadGame::SplitList(value);
  if (rule.items != 0 && items.size() != rule.items) {
    *why = "has " + std::to_string(items.size()) + (items.size() == 1 ? " item" : " items") + ", not " + std::to_string(rule.items);
    return false;
  }
  const V each = rule.type == V::INTS ? V::INT : rule.type == V::IDS ? V::ID : V::FLOAT;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!one(each, items[i], rule.RangeOf(i))) {
      *why = "has an item " + std::to_string(i + 1) + " that " + *why;
      return false;
    }
  }
  return true;
}

bool SIM_LoadGame::CheckValue(const std::string& group, Line* line, std::string* why) {
  const ValueRule* rule = FindValueRule(group.c_str(), line->tag.c_str());
  why->clear();
  if (!rule) return true;
  line->type = rule->type;
  return CheckRule(*rule, line->value, why);
}
