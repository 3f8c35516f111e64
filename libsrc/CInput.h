#pragma once
// The input manager: turns the window's raw mouse and keyboard events into what the game modes
// consume: a mouse position, a left button with clean press and release edges, a double-click
// flag, a count of passes the mouse has rested, and one delivery per key press.
//
// Key codes are Mac virtual key codes throughout (36 Return, 53 Escape, 55 Command, 56 and 60
// Shift). The window's event pump writes raw state through the On... calls between frames; the
// shell runs Process() once a frame, which dispatches edges and presses.
//
// Presses are delivered in the order they were typed, each once (also when the key was let go
// before the pass), and each with the keys that were held when it was typed: while a press is
// delivered, KeyDown and IsShiftDown answer for that moment, so a shift let go before the next
// key counts for no key after it, however the events of a burst fall into frames. Between
// deliveries they answer the held state of the pass: a key counts as held from its key down
// until the end of the pass that follows its key up.
//
// A screen that hands over to another (a change of game mode) ends the pass with SwallowRestOfPass:
// the screen it opens starts clean, with no key, wheel or button of that pass still to come.
#include <bitset>
#include <cstdint>
#include <vector>

class GUI_WindowBase;

// Where CInput sends what it dispatches. The engine knows nothing of the game: the shell fills
// these in. An unset route drops the event.
struct CInputRoutes {
  void (*checkClick)() = nullptr;
  void (*checkRightClick)() = nullptr;
  void (*mouseWheelUp)() = nullptr;
  void (*mouseWheelDown)() = nullptr;
  void (*handleKey)(unsigned key) = nullptr;
  void (*leftMouseUp)() = nullptr;  // the in-game mode drops what the mouse carries
};

struct InputPoint {
  int x = 0;
  int y = 0;
};

class CBaseInputManager {
 public:
  static constexpr int KEYCOUNT = 256;

  CBaseInputManager();
  virtual ~CBaseInputManager() = default;

  virtual void Process();
  virtual void MouseWheelUp() {}
  virtual void MouseWheelDown() {}
  virtual void LeftMouseDown();
  virtual void LeftMouseUp();
  virtual void RightMouseDown() {}
  virtual void RightMouseUp() {}
  virtual void ProcessKey(unsigned) {}

  // The instance is unused on this platform; the window is only recorded.
  void Initialise(void* instance, void* window);

  bool KeyDown(unsigned key) const;  // held now
  bool IsShiftDown() const { return KeyDown(56) || KeyDown(60); }
  bool IsDoubleClick() const { return doubleClick; }
  void SetMouseSpeed(float s) { mouseSpeed = 0.6f + 2.5f * s; }
  InputPoint GetPoint() const { return InputPoint{(int)mouseX, (int)mouseY}; }
  void DirectInputError(long, const char*) {}

  // Raw events from the window's event pump.
  void OnKeyDown(unsigned key);
  void OnKeyUp(unsigned key);
  // A press with no key held behind it (the platform's quit request arrives as Escape this way).
  void OnKeyPressed(unsigned key);
  void OnMouseMove(float x, float y);
  void OnLeftButton(bool down);
  void OnRightButton(bool down);
  void OnWheel(int steps);  // positive = away from the player (up)
  // Lets go of every held key and button (the window lost the keyboard, so no key-up will come).
  void ReleaseAll();

  // The rest of this pass belongs to the screen that handled it: presses and wheel notches not yet
  // delivered are dropped, the buttons count as up until they are let go (the next screen sees
  // neither the press nor its release), and the next click starts no double click with the last.
  void SwallowRestOfPass();

  // The system's button state, polled once a pass so that a release outside the window is seen.
  // Bit 0 = left, bit 1 = right. Without a poller the events alone decide.
  static void SetButtonPoller(uint32_t (*poller)());

  // The fields other readers use directly.
  float prevMouseX = 100.0f, prevMouseY = 100.0f;
  float mouseX = 100.0f, mouseY = 100.0f;  // window content coordinates of the game's screen
  bool leftDown = false;                   // as dispatched
  int stillPasses = 0;
  bool rawLeft = false;
  float lastClickTime = 0.0f;
  bool doubleClick = false;
  float doubleClickInterval = 500.0f;
  float lastClickX = 0.0f, lastClickY = 0.0f;
  void* window = nullptr;
  float mouseSpeed = 1.0f;

 protected:
  // Dispatches the button edges: a press when the button is down and was not, a release when it
  // is up and was down.
  void ButtonEdges();

 private:
  using KeySet = std::bitset<KEYCOUNT>;
  // A press waiting for delivery and the keys held as it was typed.
  struct KeyPress {
    unsigned key;
    KeySet held;
  };
  // More presses than this between two passes is a stuck or flooding keyboard, not typing.
  static constexpr size_t MAXPRESSES = 64;
  struct MousePoint {
    float x = 0.0f;
    float y = 0.0f;
  };
  // Dispatches a press; one latched since the last pass is dispatched at the point where it came.
  void PressedAt(bool latched, MousePoint press, void (CBaseInputManager::*dispatch)());

  void PollButtons();
  void QueuePress(unsigned key);

  std::vector<KeyPress> m_presses;
  const KeySet* m_deliveredHeld = nullptr;  // while a press is delivered
  KeySet m_down;                            // as the events left it
  bool m_held[KEYCOUNT] = {};
  bool m_releasePending[KEYCOUNT] = {};
  bool m_swallowed = false;   // the rest of this pass is dropped
  bool m_leftQuiet = false;   // the left button's press belonged to a screen since left
  bool m_rightQuiet = false;  // the same for the right
  bool m_newClickChain = false;  // the next click cannot complete a double click
  bool m_leftLatched = false;  // a press arrived since the last pass
  bool m_leftThisPass = false;
  MousePoint m_leftPress;  // where the latched press came
  MousePoint m_rightPress;
  bool m_rawRight = false;
  bool m_rightLatched = false;
  bool m_rightThisPass = false;
  bool m_rightDown = false;
  int m_wheelSteps = 0;
  uint32_t m_lastClickMs = 0;
};

class CInput : public CBaseInputManager {
 public:
  void Process() override;
  void MouseWheelUp() override;
  void MouseWheelDown() override;
  void LeftMouseDown() override;
  void LeftMouseUp() override;
  void RightMouseDown() override;
  void ProcessKey(unsigned key) override;

  void EatMouseMoves(GUI_WindowBase*) { m_mouseMovesEaten = true; }
  bool IsMouseMovesEaten() const { return m_mouseMovesEaten; }
  // While set (a fade-out runs), presses reach no screen.
  void SetIgnoreClicks(bool ignore) { m_ignoreClicks = ignore; }
  bool IsIgnoringClicks() const { return m_ignoreClicks; }

  void SetRoutes(const CInputRoutes& routes) { m_routes = routes; }

 private:
  bool m_mouseMovesEaten = false;
  bool m_ignoreClicks = false;
  CInputRoutes m_routes;
};

CInput* GetInput();

// The lower-case character a key types, for the text-entry screens; 0 for a key without one.
char DikToChar(unsigned key);
