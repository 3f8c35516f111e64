/*
 * Reads one channel row: after the shared StartRow, the spare text, then the cable column as a
 * number, where any nonzero value means cable only, then the tooltip and the effect columns.
 */
#include "SIM_TVChannel.h"

#include "GDebug.h"

bool SIM_TVChannel::Load(const std::string& row, const std::string& origin) {
  CSV csv;
  if (!StartRow(csv, row, origin, "television channel")) return false;
  m_spare = csv.GetNextString();
  m_needsCable = CSV::NumberOrZero(csv.GetNextString(), true, origin, "the cable column", "of channel " + m_name) != 0.0;
  m_tooltip = csv.GetNextString();
  SIM_ReadEffectColumns(csv, *this, origin, "channel " + m_name);
  return true;
}
