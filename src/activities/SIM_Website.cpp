/*
 * Reads one website row: the shared start, then the tooltip and the effect columns.
 */
#include "SIM_Website.h"

#include "GDebug.h"

bool SIM_Website::Load(const std::string& row, const std::string& origin) {
  CSV csv;
  if (!StartRow(csv, row, origin, "website")) return false;
  m_tooltip = csv.GetNextString();
  SIM_ReadEffectColumns(csv, *this, origin, "website " + m_name);
  return true;
}
