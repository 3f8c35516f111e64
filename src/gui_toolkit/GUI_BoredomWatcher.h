#pragma once
// A developer's view of one person's boredom: each activity with its value. At most one is open;
// nothing in the game opens it.
#include "GUI_Dialog.h"
#include "GUI_TheWindow.h"

class SIM_Boredom;

class GUI_BoredomWatcher : public GUI_Dialog, public GUI_TheWindow<GUI_BoredomWatcher> {
 public:
  static GUI_BoredomWatcher* Create(SIM_Boredom* boredom);

  explicit GUI_BoredomWatcher(SIM_Boredom* boredom);

  void Draw() override;

 private:
  SIM_Boredom* m_boredom;
};
