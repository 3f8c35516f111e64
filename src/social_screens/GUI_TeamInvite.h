#pragma once
// The town's bowling team asks a good bowler to join. Accepting joins the team; rejecting (or
// Escape) leaves everything as it was, so a later good game asks again.
#include <string>

#include "CTexturedSprite.h"
#include "GUI_Dialog.h"
#include "GUI_TheWindow.h"

class GUI_ButtonText;

class GUI_TeamInvite : public GUI_Dialog, public GUI_TheWindow<GUI_TeamInvite> {
 public:
  static void Create();  // replaces an open invitation
  static void Accept(int);
  static void Reject(int);

  void Draw() override;

  const std::string& GetText() const { return m_text; }

 private:
  friend class GUI_TheWindow<GUI_TeamInvite>;  // its Reopen() builds it
  GUI_TeamInvite();

  GUI_ButtonText* m_accept = nullptr;  // in the button list
  GUI_ButtonText* m_reject = nullptr;
  CTexturedSprite m_picture;
  std::string m_text;
};
