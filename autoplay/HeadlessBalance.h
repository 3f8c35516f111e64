#pragma once
// The balance report over many headless games (vorla2-sim --report): per year the median and the
// range across games of the money, the job, the work days by kind of story, friends, partner,
// attributes and skills; the evenings by kind and the causes of lost friends and partners summed
// over the games; what no game reached of the game's content; and the balance targets, each met
// or missed.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HeadlessReport.h"

namespace HeadlessBalance {

// The whole report as text.
std::string Table(const std::vector<HeadlessReport::Game>& games);

// By group ("evening", "course", "event", "story", "hook", "achievement"): the names of the game's
// content that no game reached.
std::map<std::string, std::set<std::string>> NeverReached(const std::vector<HeadlessReport::Game>& games);

struct Target {
  std::string what;
  std::string measured;
  bool met = false;
};
// What the CI's few games must show whatever the tuning: every evening kind, event and screen hook
// of the game reached by some game, and no year ended with cash below zero. One line per fault,
// none when all is well.
std::vector<std::string> Check(const std::vector<HeadlessReport::Game>& games);

// The balance the tuning aims at, measured on the games.
std::vector<Target> Targets(const std::vector<HeadlessReport::Game>& games);

}  // namespace HeadlessBalance
