#pragma once
// The registered windows in z-order, the modal and the full-screen windows. The in-game mode
// calls Draw / DrawFullscreen, ProcessInput and CheckClick every frame or click; the manager
// deletes windows only on Escape (the topmost dialog), when a full-screen window opens (every
// dialog), at a new game or load (CloseOnRestart), in CloseAll and in CloseTopFullScreen. No list
// owns its windows: a window's destructor takes it out of all of them.
//
// A button callback may delete its own window or every dialog; once a window has taken a click
// the manager touches nothing more and returns.
//
// The pointer meets the windows in the order they are drawn, topmost first: hover, a tooltip and a
// click reach only the topmost window that holds the point (GUI_WindowBase::HoldsPoint), and a
// modal window shuts out everything under it but other modal windows (a help text over a modal
// chooser leaves the chooser working; a window drawn over a modal one takes its own clicks). An
// exclusive modal window (the phone in the hand) shuts out the modal windows under it too, so the
// screen under the phone neither lights up nor takes a click, while a question opened over the
// phone answers its own; it takes the keys and the wheel as well (ExclusiveWindow), so nothing
// under it turns a page or types. Only when no window has the pointer does it reach the scene
// under them.
//
// A window's text is drawn with it: what it queued comes under the windows drawn after it.
//
// A bubble (a help text, a disabled button's explanation, a window's one-time hint) goes with what
// opened it: tied to a window or a control, it is deleted with it.
#include <cstddef>
#include <deque>
#include <list>
#include <utility>
#include <vector>

class GUI_BaseElement;
class GUI_WindowBase;

class GUI_WindowManager {
 public:
  using WindowList = std::list<GUI_WindowBase*>;

  // Every occurrence is taken out first, so a window is listed once.
  void AddWindow(GUI_WindowBase* window, bool atTop);
  void RemoveWindow(GUI_WindowBase* window);
  void AddModal(GUI_WindowBase* window);
  void RemoveModal(GUI_WindowBase* window);
  void AddFullscreen(GUI_WindowBase* window);
  void RemoveFullscreen(GUI_WindowBase* window);
  void MakeTopmost(GUI_WindowBase* window);  // when it is registered

  bool HasFullscreen() const { return !m_fullscreens.empty(); }
  bool DialogActive() const;  // some registered window is a dialog, visible or not
  void CloseTopDialog();
  void HandleEscapeKey();
  // Deletes every registered dialog (keep, when given, is spared: a dialog that makes itself
  // full screen must not delete itself in its own constructor).
  void CloseAllDialogs(GUI_WindowBase* keep = nullptr);
  // Deletes every window that asks to be closed at a new game or a load, full-screen ones included.
  void CloseOnRestart();
  void CloseAll();
  // A button callback: deletes the current full-screen window, when there is one.
  static void CloseTopFullScreen(int);

  // Nothing while a full-screen window is open. The in-game screen's panels first, then what
  // overPanels draws (the notes stuck on the scene), then the plain windows the player opened
  // (the class list), then the dialogs: a note never covers a window the player opened.
  void Draw(void (*overPanels)() = nullptr);
  // Where a window is drawn in that order: 0 a panel, 1 an opened plain window, 2 a dialog.
  static int Layer(GUI_WindowBase* window);
  bool DrawFullscreen();  // false (nothing drawn) without a full-screen window
  // True when the click was taken, or swallowed by a modal or full-screen window; false lets it
  // through to the scene.
  bool CheckClick();
  // The per-frame input of the windows, topmost first, once each: under a modal window only the
  // modal ones get it (their hover asks WindowAt, so under an exclusive window a control lit before
  // lets go and none lights up). When some window has the pointer, the frame's mouse moves are
  // eaten, so the scene under the windows shows no hover.
  void ProcessInput();

  // The window that has the pointer at the point: the topmost window the pointer can reach that
  // holds the point, or else the topmost modal window, which shuts the point out of everything
  // under it. Null when the point reaches the scene. Clicks go by the same reach.
  GUI_WindowBase* WindowAt(float x, float y);
  // Whether hover at the point may reach the window: the window it belongs to (itself or its
  // topmost parent) has the pointer there, or is not one of the manager's (a menu's own windows).
  bool Reaches(const GUI_WindowBase* window, float x, float y);
  // The topmost exclusive window (the phone in the hand), or null. The keys and the wheel have no
  // point: while it is up they go to it and to nothing under it, as the pointer reaches nothing
  // under it.
  GUI_WindowBase* ExclusiveWindow() const;

  // The bubble goes when the opener (a window or a control) is deleted; one bubble may be tied to
  // several openers. Deleting the bubble first unties it.
  void TieBubble(GUI_WindowBase* bubble, const GUI_BaseElement* opener);
  // Every bubble tied to the opener is deleted, and the game forgets what it kept waiting for the
  // opener (GUI_WidgetHost::OpenerGone). The destructors of windows and buttons call it.
  void CloseBubblesOf(const GUI_BaseElement* opener);
  void UntieBubble(const GUI_WindowBase* bubble);

  const WindowList& GetWindows() const { return m_windows; }
  const WindowList& GetModals() const { return m_modals; }
  const WindowList& GetFullscreens() const { return m_fullscreens; }
  GUI_WindowBase* GetTopFullscreen() const { return m_fullscreens.empty() ? nullptr : m_fullscreens.back(); }
  bool IsRegistered(const GUI_WindowBase* window) const;

 private:
  class Walk;
  // Visits the windows as the pointer meets them, until the visitor returns true: the order they are
  // drawn in, reversed. Drawn bottom first are, with a full-screen window, the current one and the
  // dialogs over it; otherwise the panels, the notes, the windows the player opened and the dialogs,
  // each in z-order.
  template <class Visit>
  bool ForEachTopFirst(Visit visit) const;
  bool Listed(const GUI_WindowBase* window) const;  // still in the windows or the full-screens
  static void DrawInItsLayer(GUI_WindowBase* window);
  WindowList m_windows;      // bottom first; the last is the topmost
  WindowList m_modals;       // in the order they became modal
  WindowList m_fullscreens;  // the last is the current one
  std::deque<std::vector<GUI_WindowBase*>> m_walks;  // the copies walks go over (see Walk)
  size_t m_walkDepth = 0;                            // walks under way
  std::vector<std::pair<GUI_WindowBase*, const GUI_BaseElement*>> m_bubbles;  // bubble, opener
};

GUI_WindowManager* GUI_GetWindowManager();
