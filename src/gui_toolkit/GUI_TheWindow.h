#pragma once
// A window that may be open only once keeps the open one in its class's static `PTheWindow`, and is
// opened and closed through it:
//
//   class GUI_Thing : public GUI_Dialog, public GUI_TheWindow<GUI_Thing> { ... };
//   GUI_Thing::GUI_Thing() : GUI_Dialog(true), GUI_TheWindow(this) { ... }
//   void GUI_Thing::Create() { Reopen(); }
//
// List this base after the window's own base: the pointer is then set once that base is built (the
// dialog registered), before the window's members and its constructor's body, and cleared after its
// destructor's body, before its base goes (its children are deleted with the base and find it
// cleared). A destructor whose later steps may open a window of the same kind (an evening's report
// that opens the next one) calls ClearTheWindow() first, so the new one is not forgotten.
#include <utility>

#include "GDebug.h"
#include "GUI_WidgetHost.h"
#include "GUI_WindowBase.h"

template <class Window>
class GUI_TheWindow {
 public:
  static inline Window* PTheWindow = nullptr;  // the open one, or null

  static bool IsOpen() { return PTheWindow != nullptr; }
  // Nothing when none is open. The pointer is cleared before the window goes, so a window of the
  // kind that its closing steps open is kept.
  static void Close() { CloseTheWindow(PTheWindow); }

  GUI_TheWindow(const GUI_TheWindow&) = delete;
  GUI_TheWindow& operator=(const GUI_TheWindow&) = delete;

 protected:
  explicit GUI_TheWindow(Window* self) : m_self(self) { PTheWindow = self; }
  ~GUI_TheWindow() { ClearTheWindow(); }

  // The window manager may delete the window: it is then no longer the open one.
  void ClearTheWindow() {
    if (PTheWindow == m_self) PTheWindow = nullptr;
  }

  // The open one (through the class's own Close) makes way for a new one; the window manager owns it.
  template <class... Args>
  static Window* Reopen(Args&&... args) {
    Window::Close();
    return new Window(std::forward<Args>(args)...);
  }

  // A window about a thing (an asset, a book, an evening): a null thing asserts, naming the place
  // that asked, and opens nothing. The compilers' builtins give the caller's place (clang 14's
  // library has no std::source_location).
  template <class Subject>
  static void ReopenAbout(Subject* subject, const char* askerFile = __builtin_FILE(), int askerLine = __builtin_LINE()) {
    GAssert(subject != nullptr, askerFile, askerLine);
    if (subject) Reopen(subject);
  }

  // The left-hand area's windows are toggles: the button of the open one closes it; otherwise the
  // other left-hand windows close first, as only one of them is open at a time.
  static void ToggleLeftHand() {
    if (PTheWindow) {
      Window::Close();
      return;
    }
    GUI_WidgetHost::CloseLeftHandWindows();
    new Window();
  }

 private:
  Window* const m_self;  // the window this is part of, compared without a cast while it is taken apart
};
