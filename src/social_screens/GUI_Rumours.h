#pragma once
// A developer's look at what the town is saying: every current rumour, one line each, cut to 64
// characters. Nothing in play opens it; it is there for a debugger or a test to call.
#include "GUI_Dialog.h"

class GUI_Rumours : public GUI_Dialog {
 public:
  static constexpr float kWidth = 400.0f;
  static constexpr float kHeight = 400.0f;
  static constexpr size_t kLineLength = 64;
  static constexpr float kLineSpacing = 20.0f;

  static void Create();  // closes the open list first
  static void Close();

  ~GUI_Rumours() override;
  void Draw() override;

  static GUI_Rumours* PTheWindow;

 private:
  GUI_Rumours();
};
