// The table of values: every element that holds something else than text, by the group it stands
// in and its tag, checked as what it is before any of a file reaches the game.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SIM_LoadGame.h"

namespace {

// The values that are not text, by the group they stand in and their tag, with the number of
// items a list must have (0: any, an empty list too). Every element a reader takes as a number is
// here: LoadInt and its kin assert that the value was checked as what they read.
struct ValueRule {
  const char* group;
  const char* key;
  SIM_LoadGame::VALUE type;
  size_t items;
};

using V = SIM_LoadGame::VALUE;
const ValueRule kValueRules[] = {
    {"vede", "SLID", V::ID, 0},
    {"vede", "age", V::INT, 0},
    {"layer", "color", V::INTS, 3},
    {"attribute", "history", V::FLOATS, 0},
    {"sim_effect", "degrade", V::FLOAT, 0},
    {"sim_effect", "effect", V::FLOAT, 0},
    {"skill", "value", V::FLOAT, 0},
    {"boredom_item", "value", V::FLOAT, 0},
    {"finances", "cash", V::FLOAT, 0},
    {"npc", "SLID", V::ID, 0},
    {"npc", "bintroduced", V::BOOL, 0},
    {"npc", "snubdelay", V::INT, 0},
    {"npc", "snubcount", V::INT, 0},
    {"npc", "milodays", V::INT, 0},
    {"npc", "invitedays", V::INT, 0},
    {"npc", "romanticcompatibility", V::FLOAT, 0},
    {"npc", "cashperweek", V::FLOAT, 0},
    {"npc", "cash", V::FLOAT, 0},
    {"npc", "dob", V::INTS, 3},
    {"npc", "gender", V::INT, 0},
    {"interest", "hidden", V::BOOL, 0},
    {"memory", "happiness", V::FLOAT, 0},
    {"memory", "strength", V::FLOAT, 0},
    {"relationship", "pers1_id", V::ID, 0},
    {"relationship", "pers2_id", V::ID, 0},
    {"relationship", "strength", V::FLOAT, 0},
    {"relationship", "balance", V::FLOAT, 0},
    {"relationship", "playercreated", V::BOOL, 0},
    {"relationship", "friendship", V::BOOL, 0},
    {"relationship", "meeting", V::INT, 0},
    {"job_instance", "grade", V::INT, 0},
    {"job_instance", "daysinjob", V::INT, 0},
    {"job_instance", "dayssincepromotion", V::INT, 0},
    {"job_instance", "dayssincefriend", V::INT, 0},
    {"job_instance", "friendsmade", V::INT, 0},
    {"job_instance", "jobguid", V::ID, 0},
    {"jobperf", "data", V::FLOATS, 2},  // the day's flag, then its performance
    {"job", "name", V::ID, 0},          // jobs_applied names the job by its GUID
    {"job", "appliedtimer", V::INT, 0},
    {"job", "id", V::ID, 0},
    {"job", "dist", V::FLOAT, 0},
    {"job_offer", "jobid", V::ID, 0},
    {"job_offer", "offered", V::BOOL, 0},
    {"job_offer", "active", V::BOOL, 0},
    {"job_offer", "reject", V::BOOL, 0},
    {"job_offer", "daystowait", V::INT, 0},
    {"job_offer", "reason", V::INT, 0},
    {"mag", "read", V::FLOAT, 0},
    {"crime", "daystonextmugging", V::INT, 0},
    {"crime", "daystonextburglary", V::INT, 0},
    {"crime", "lastcrimeturn", V::INT, 0},
    {"date", "day", V::INT, 0},
    {"date", "dayofweek", V::INT, 0},
    {"date", "daystofullmoon", V::INT, 0},
    {"date", "month", V::INT, 0},
    {"date", "year", V::INT, 0},
    {"date", "yearend_day", V::INT, 0},
    {"date", "yearend_month", V::INT, 0},
    {"date", "yearend_year", V::INT, 0},
    {"date", "gameend_day", V::INT, 0},
    {"date", "gameend_month", V::INT, 0},
    {"date", "gameend_year", V::INT, 0},
    {"date", "tenyearsup", V::BOOL, 0},
    {"global", "value", V::FLOAT, 0},
    {"health", "state", V::INT, 0},
    {"health", "duration", V::INT, 0},
    {"romance", "partner", V::ID_OR_NONE, 0},
    {"romance", "duration", V::INT, 0},
    {"romance", "cynicism", V::FLOAT, 0},
    {"romance", "daysapart", V::INT, 0},
    {"romance", "dayssincelastnag", V::INT, 0},
    {"int", "value", V::INT, 0},
    {"float", "value", V::FLOAT, 0},
    {"activity", "count", V::INT, 0},
    {"alcohol", "addictionstrength", V::FLOAT, 0},
    {"alcohol", "alcoholic", V::BOOL, 0},
    {"alcohol", "bloodalcohol", V::FLOAT, 0},
    {"book", "read", V::INT, 0},
    {"event", "triggered", V::BOOL, 0},
    {"event", "min", V::FLOAT, 0},
    {"event", "max", V::FLOAT, 0},
    {"song", "progress", V::FLOAT, 0},
    {"song", "quality", V::FLOAT, 0},
    {"song", "chunks", V::FLOATS, 0},
    {"screenplay", "progress", V::FLOAT, 0},
    {"screenplay", "quality", V::FLOAT, 0},
    {"screenplay", "chunks", V::FLOATS, 0},
    {"theory", "progress", V::FLOAT, 0},
    {"theory", "quality", V::FLOAT, 0},
    {"theory", "chunks", V::FLOATS, 0},
    {"story", "progress", V::FLOAT, 0},
    {"story", "quality", V::FLOAT, 0},
    {"story", "chunks", V::FLOATS, 0},
    {"royalty", "income", V::FLOAT, 0},
    {"royalty", "total", V::FLOAT, 0},
    {"royalty", "lastcheque", V::FLOAT, 0},
    {"royalty", "type", V::INT, 0},
    {"bowling", "onteam", V::BOOL, 0},
    {"bowling", "beenonteam", V::BOOL, 0},
    {"unlocks", "unlockpoints", V::FLOAT, 0},
    {"pet", "nofood", V::INT, 0},
    {"pet", "age", V::INT, 0},
    {"pet", "happiness", V::FLOAT, 0},
    {"pet", "eveningsalone", V::INT, 0},
    {"pet", "burglars", V::INT, 0},
    {"SIM_SIM", "max_acts", V::INT, 0},
    {"SIM_SIM", "acts", V::INT, 0},
    {"item", "turn", V::INT, 0},
    {"crossword", "ids", V::IDS, 0},
    {"misc", "TopSLID", V::ID, 0},
    {"misc", "TurnCount", V::INT, 0},
    {"movies", "movie0", V::ID, 0},
    {"movies", "movie1", V::ID, 0},
    {"movies", "movie2", V::ID, 0},
    {"movies", "runningorder", V::IDS, 0},
    {"movies", "seenguids", V::IDS, 0},
    {"turn", "mode", V::INT, 0},
    {"turn", "night", V::BOOL, 0},
    {"appointment", "eventdate", V::INTS, 3},
    {"appointment", "reminderdate", V::INTS, 3},
};

const ValueRule* FindValueRule(const std::string& group, const std::string& key) {
  static const std::map<std::pair<std::string, std::string>, const ValueRule*> rules = [] {
    std::map<std::pair<std::string, std::string>, const ValueRule*> byName;
    for (const ValueRule& rule : kValueRules) byName[{rule.group, rule.key}] = &rule;
    return byName;
  }();
  const auto found = rules.find({group, key});
  return found == rules.end() ? nullptr : found->second;
}

// Whether the value is what the rule asks; `why` says what is wrong.
bool CheckRule(const ValueRule& rule, const std::string& value, std::string* why) {
  auto one = [why](SIM_LoadGame::VALUE type, const std::string& text) {
    int whole = 0;
    float number = 0.0f;
    switch (type) {
      case V::INT:
        if (!SIM_LoadGame::ReadInt(text, &whole)) *why = "is not a whole number";
        break;
      case V::ID:
      case V::ID_OR_NONE:
        if (!SIM_LoadGame::ReadInt(text, &whole)) {
          *why = "is not an id";
        } else if (whole < (type == V::ID ? 0 : -1)) {
          *why = "is an id out of range";
        }
        break;
      case V::FLOAT:
        if (!SIM_LoadGame::ReadFloat(text, &number)) *why = "is not a finite number";
        break;
      case V::BOOL:
        if (text != "0" && text != "1") *why = "is not 0 or 1";
        break;
      default: break;
    }
    return why->empty();
  };
  why->clear();
  if (rule.type != V::INTS && rule.type != V::IDS && rule.type != V::FLOATS) return one(rule.type, value);
  const std::vector<std::string> items = SIM_LoadGame::SplitList(value);
  if (rule.items != 0 && items.size() != rule.items) {
    *why = "has " + std::to_string(items.size()) + (items.size() == 1 ? " item" : " items") + ", not " + std::to_string(rule.items);
    return false;
  }
  const V each = rule.type == V::INTS ? V::INT : rule.type == V::IDS ? V::ID : V::FLOAT;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!one(each, items[i])) {
      *why = "has an item " + std::to_string(i + 1) + " that " + *why;
      return false;
    }
  }
  return true;
}

}  // namespace

bool SIM_LoadGame::CheckValue(const std::string& group, Line* line, std::string* why) {
  const ValueRule* rule = FindValueRule(group, line->tag);
  why->clear();
  if (!rule) return true;
  line->type = rule->type;
  return CheckRule(*rule, line->value, why);
}
