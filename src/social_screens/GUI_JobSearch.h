#pragma once
// The job search: a grid of industry icons, the step between the career window and the job
// browser. However it closes (an icon, back, Escape, its close button, another left-hand window),
// the evening's activity slot is used, but when an evening begun from the phone takes its place.
#include <vector>

#include "GUI_Dialog.h"
#include "GUI_TheWindow.h"

class GUI_IconButton;
class GUI_IndustryIcon;
class SIM_Industry;

class GUI_JobSearch : public GUI_Dialog, public GUI_TheWindow<GUI_JobSearch> {
 public:
  static constexpr unsigned KEY_ESCAPE = 53;

  static void Create();     // a toggle, like the career window
  static void GoBack(int);  // back to the career window
  static void SetIndustry(SIM_Industry* industry);
  // An evening begun from the phone over the search: it closes without using the slot.
  static void CloseUnspent();

  ~GUI_JobSearch() override;
  void HandleKey(unsigned key) override;
  void PopulateIndSelector();

  const std::vector<GUI_IndustryIcon*>& GetIcons() const { return m_icons; }
  GUI_IconButton* GetBackButton() const { return m_backButton; }

 private:
  friend class GUI_TheWindow<GUI_JobSearch>;  // its Reopen() builds it
  GUI_JobSearch();

  GUI_IconButton* m_backButton = nullptr;  // in the button list
  std::vector<GUI_IndustryIcon*> m_icons;  // in the button list
  bool m_spendsEvening = true;
};
