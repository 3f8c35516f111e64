#pragma once
// One place on the web screen: a row of "data/simulation/websites.csv" with its title, its blurb
// and what an evening there does to the player. The table is read the first time the screen
// opens and kept for the rest of the run; the list owns the websites.
#include <string>

#include "SIM_ActivityTable.h"

class SIM_Website : public SIM_ActivityTableRow<SIM_Website> {
 public:
  static constexpr const char* kTable = "data/simulation/websites.csv";
  static constexpr const char* kMissing = "the web screen shows no website (Escape leaves it)";

  SIM_Website() : SIM_ActivityTableRow(this) {}

  // Reads one row; false when it names no website (the row is skipped with a warning).
  bool Load(const std::string& row, const std::string& origin);
};
