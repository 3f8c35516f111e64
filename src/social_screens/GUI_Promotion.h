#pragma once
// A plain promotion notice. Promotions are told by a friend's phone message, so nothing opens this
// window today; it is kept for scripts and mods that want a notice of their own.
#include <string>

#include "GUI_Dialog.h"
#include "GUI_TheWindow.h"

class GUI_Promotion : public GUI_Dialog, public GUI_TheWindow<GUI_Promotion> {
 public:
  static GUI_Promotion* Create();  // replaces an open one

  void Draw() override;
  const std::string& GetText() const { return m_text; }

 private:
  friend class GUI_TheWindow<GUI_Promotion>;  // its Reopen() builds it
  GUI_Promotion();

  std::string m_text;
};
