#pragma once
// The small activity tables (websites, television channels), read once per run.
//
// The effect columns that close a row of the small activity tables (websites, television
// channels): each a quoted "value,amount[,degrade]", read to the end of the line. A column that
// is no effect at all (no value name, an amount that is neither a number nor a tuning key) is
// reported once with its row's place and skipped, so that a typo never turns into a silent zero.
#include <functional>
#include <string>

#include "CSV.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "SIM_Modifier.h"

class CSV;
class SIM_ModifierContainer;

// Reads every row of a table file through `load` (the row and its "file:line"). A missing file or
// one without a row gives one warning naming the file and what the player will miss.
void SIM_ReadActivityTable(const char* file, const std::string& missing,
                           const std::function<void(const std::string& row, const std::string& origin)>& load);

// Reads the remaining columns of `csv` into `target`; `what` names the row's item in warnings.
void SIM_ReadEffectColumns(CSV& csv, SIM_ModifierContainer& target, const std::string& origin, const std::string& what);

// What a row type of such a table shares: the static list All (file order, owning its rows) and
// the flag BOpened, set once the table T::kTable is read (once per run) and cleared by Close. The
// row type T passes its `this` to this base, names its table in kTable and the player's loss
// without it in kMissing, and reads a row through
// `bool Load(const std::string& row, const std::string& origin)` (false: the row is skipped).
template <class T>
class SIM_ActivityTableRow : public SIM_ModifierContainer, public FamilyMember<T> {
 public:
  using FamilyMember<T>::All;

  // Reads the table unless it was read already; a missing or empty table gives an empty list and
  // one warning.
  static void Open(const char* file = T::kTable) {
    if (BOpened) return;
    Close();
    SIM_ReadActivityTable(file, T::kMissing, [](const std::string& row, const std::string& origin) {
      T* item = new T;
      if (!item->Load(row, origin)) delete item;
    });
    BOpened = true;
  }
  static void Close() {
    DeleteAll(All);
    BOpened = false;
  }

  static inline bool BOpened = false;

  const std::string& GetName() const { return m_name; }
  std::string GetGUIName() const { return m_guiName; }
  std::string GetTooltip() const { return m_tooltip; }

 protected:
  explicit SIM_ActivityTableRow(T* self) : FamilyMember<T>(self, Close) {}
  // The start of every row: the marker skipped, the name, which also names the row's effects, and
  // the name shown (the name itself when the column is empty). False (and one warning) when the
  // row has no name.
  bool StartRow(CSV& csv, const std::string& row, const std::string& origin, const char* kind) {
    SetOrigin(origin);
    csv.StartRow(row, origin);
    m_name = csv.GetNextString();
    if (m_name.empty()) {
      GWarnRow(origin, std::string("a ") + kind + " without a name; the row is skipped");
      return false;
    }
    SetSource(m_name);
    m_guiName = csv.GetNextString();
    if (m_guiName.empty()) m_guiName = m_name;
    return true;
  }

  std::string m_name;
  std::string m_guiName;
  std::string m_tooltip;  // the text under the mouse
};
