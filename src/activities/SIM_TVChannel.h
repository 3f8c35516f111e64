#pragma once
// One channel on the television remote: a row of "data/simulation/tvchannels.csv" with the name
// on its button, the text under the mouse, whether it comes only with cable television, and what
// an evening of it does to the viewer on top of the evening's own effects. The table is read the
// first time the remote opens and kept for the rest of the run; the list owns the channels.
#include <string>

#include "SIM_ActivityTable.h"

class SIM_TVChannel : public SIM_ActivityTableRow<SIM_TVChannel> {
 public:
  static constexpr const char* kTable = "data/simulation/tvchannels.csv";
  static constexpr const char* kMissing = "the remote shows no channel";

  SIM_TVChannel() : SIM_ActivityTableRow(this) {}

  // Reads one row; false when it names no channel (the row is skipped with a warning).
  bool Load(const std::string& row, const std::string& origin);

  bool NeedsCable() const { return m_needsCable; }
  const std::string& GetSpare() const { return m_spare; }

 private:
  std::string m_spare;  // a free text column of the table, kept for the table's writers
  bool m_needsCable = false;
};
