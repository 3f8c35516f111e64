#pragma once
// A developer's look at what the town is saying: every current rumour, one line each, cut to 64
// characters. Nothing in play opens it; it is there for a debugger or a test to call.
#include "GUI_Dialog.h"
#include "GUI_TheWindow.h"

class GUI_Rumours : public GUI_Dialog, public GUI_TheWindow<GUI_Rumours> {
 public:
  static void Create();  // closes the open list first

  void Draw() override;

 private:
  friend class GUI_TheWindow<GUI_Rumours>;  // its Reopen() builds it
  GUI_Rumours();
};
