#include "SIM_Website.h"

#include "GDebug.h"

bool SIM_Website::Load(const std::string& row, const std::string& origin) {
  CSV csv;
  if (!StartRow(csv, row, origin, m_name, "website")) return false;
  m_guiName = csv.GetNextString();
  m_tooltip = csv.GetNextString();
  if (m_guiName.empty()) m_guiName = m_name;
  SIM_ReadEffectColumns(csv, *this, origin, "website " + m_name);
  return true;
}
