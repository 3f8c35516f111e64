#include "CInput.h"

#include "GClock.h"
#include "StringUtils.h"

namespace {
uint32_t (*g_buttonPoller)() = nullptr;
CInput* g_input = nullptr;
}  // namespace

void CBaseInputManager::SetButtonPoller(uint32_t (*poller)()) { g_buttonPoller = poller; }

CBaseInputManager::CBaseInputManager() {
  m_lastClickMs = GClock::Now();
  lastClickTime = (float)m_lastClickMs;
}

void CBaseInputManager::Initialise(void*, void* aWindow) {
  window = aWindow;
  doubleClick = false;
  doubleClickInterval = 500.0f;
  m_lastClickMs = GClock::Now();
  lastClickTime = (float)m_lastClickMs;
}

bool CBaseInputManager::KeyDown(unsigned key) const {
  if (key >= KEYCOUNT) return false;
  return m_deliveredHeld ? (*m_deliveredHeld)[key] : m_held[key];
}

void CBaseInputManager::QueuePress(unsigned key) {
  if (m_presses.size() < MAXPRESSES) m_presses.push_back(KeyPress{key, m_down});
}

void CBaseInputManager::OnKeyDown(unsigned key) {
  if (key >= KEYCOUNT) return;
  m_down.set(key);
  m_held[key] = true;
  m_releasePending[key] = false;
  QueuePress(key);
}

void CBaseInputManager::OnKeyUp(unsigned key) {
  // The press stays queued: a key pressed and released between two passes is still delivered
  // once. For the pass's readers the key stays held until the end of the next pass.
  if (key >= KEYCOUNT) return;
  m_down.reset(key);
  if (m_held[key]) m_releasePending[key] = true;
}

void CBaseInputManager::OnKeyPressed(unsigned key) {
  if (key < KEYCOUNT) QueuePress(key);
}

void CBaseInputManager::OnMouseMove(float x, float y) {
  mouseX = x;
  mouseY = y;
}

// Any event of a button ends its quiet: a release ends the swallowed press, a press is a new one.
void CBaseInputManager::OnLeftButton(bool down) {
  rawLeft = down;
  m_leftQuiet = false;
  if (down && !m_leftLatched) m_leftPress = {mouseX, mouseY};
  if (down) m_leftLatched = true;
}

void CBaseInputManager::OnRightButton(bool down) {
  m_rawRight = down;
  m_rightQuiet = false;
  if (down && !m_rightLatched) m_rightPress = {mouseX, mouseY};
  if (down) m_rightLatched = true;
}

void CBaseInputManager::OnWheel(int steps) { m_wheelSteps += steps; }

void CBaseInputManager::ReleaseAll() {
  for (bool& held : m_held) held = false;
  for (bool& pending : m_releasePending) pending = false;
  m_down.reset();
  rawLeft = false;
  m_rawRight = false;
}

void CBaseInputManager::SwallowRestOfPass() {
  m_swallowed = true;
  m_presses.clear();
  m_wheelSteps = 0;
  m_leftLatched = m_leftThisPass = false;
  m_rightLatched = m_rightThisPass = false;
  // Set down without a release: the screen that saw the press is gone, the one that follows
  // never saw it.
  m_leftQuiet = rawLeft;
  m_rightQuiet = m_rawRight;
  leftDown = false;
  m_rightDown = false;
  doubleClick = false;
  m_newClickChain = true;
}

void CBaseInputManager::PollButtons() {
  // The poll can only let go of a button: a press belongs to the window that saw it, and a click
  // on the title bar or on another window must not reach the game.
  if (!g_buttonPoller) return;
  uint32_t state = g_buttonPoller();
  if (!(state & 1u)) rawLeft = false;
  if (!(state & 2u)) m_rawRight = false;
}

void CBaseInputManager::ButtonEdges() {
  // A press that came and went between two passes counts as down for the whole pass it is seen
  // in, and is released at the next.
  bool left = (rawLeft && !m_leftQuiet) || m_leftThisPass;
  if (left && !leftDown) {
    PressedAt(m_leftThisPass, m_leftPress, &CBaseInputManager::LeftMouseDown);
  } else if (!left && leftDown) {
    LeftMouseUp();
  }
  bool right = (m_rawRight && !m_rightQuiet) || m_rightThisPass;
  if (right && !m_rightDown) {
    m_rightDown = true;
    PressedAt(m_rightThisPass, m_rightPress, &CBaseInputManager::RightMouseDown);
  } else if (!right && m_rightDown) {
    m_rightDown = false;
    RightMouseUp();
  }
}

void CBaseInputManager::PressedAt(bool latched, MousePoint press, void (CBaseInputManager::*dispatch)()) {
  // A press is the player's choice of what lay under the pointer when the button went down. On a
  // slow frame the pointer may have moved on before the pass sees the press (clicked and moved
  // away at once): the press is dispatched where it came, and the pointer is then where it is now
  // again, unless the handler moved it.
  if (!latched) {
    (this->*dispatch)();
    return;
  }
  const MousePoint now{mouseX, mouseY};
  mouseX = press.x;
  mouseY = press.y;
  (this->*dispatch)();
  if (mouseX == press.x && mouseY == press.y) {
    mouseX = now.x;
    mouseY = now.y;
  }
}

void CBaseInputManager::Process() {
  m_swallowed = false;
  if (mouseX == prevMouseX && mouseY == prevMouseY) {
    ++stillPasses;
  } else {
    stillPasses = 0;
  }
  prevMouseX = mouseX;
  prevMouseY = mouseY;

  PollButtons();
  m_leftThisPass = m_leftLatched;
  m_leftLatched = false;
  m_rightThisPass = m_rightLatched;
  m_rightLatched = false;
  // A press that came while the one before was still down for the game (it came and went since
  // the last pass, on a slow frame): the earlier one is let go first, and this one is a press of
  // its own, not part of the other.
  if (m_leftThisPass && leftDown) LeftMouseUp();
  if (m_rightThisPass && m_rightDown) {
    m_rightDown = false;
    RightMouseUp();
  }
  ButtonEdges();

  std::vector<KeyPress> presses;
  presses.swap(m_presses);
  for (const KeyPress& press : presses) {
    if (m_swallowed) break;
    m_deliveredHeld = &press.held;
    ProcessKey(press.key);
    m_deliveredHeld = nullptr;
  }

  // The wheel, a notch per call; a burst larger than this in one frame is a spin, not a request.
  constexpr int MAXNOTCHES = 10;
  int steps = m_wheelSteps;
  m_wheelSteps = 0;
  if (steps > MAXNOTCHES) steps = MAXNOTCHES;
  if (steps < -MAXNOTCHES) steps = -MAXNOTCHES;
  for (; steps > 0 && !m_swallowed; --steps) MouseWheelUp();
  for (; steps < 0 && !m_swallowed; ++steps) MouseWheelDown();

  for (unsigned code = 0; code < KEYCOUNT; ++code) {
    if (m_releasePending[code]) {
      m_releasePending[code] = false;
      m_held[code] = false;
    }
  }
}

void CBaseInputManager::LeftMouseDown() {
  leftDown = true;
  uint32_t now = GClock::Now();
  uint32_t elapsed = now - m_lastClickMs;
  m_lastClickMs = now;
  lastClickTime = (float)now;
  doubleClick = !m_newClickChain && (float)elapsed < doubleClickInterval &&
                GetDist(lastClickX, lastClickY, mouseX, mouseY) < 32.0f;
  m_newClickChain = false;
  lastClickX = mouseX;
  lastClickY = mouseY;
}

void CBaseInputManager::LeftMouseUp() { leftDown = false; }

// ---------------------------------------------------------------------------------------------

CInput* GetInput() {
  if (!g_input) g_input = new CInput;
  return g_input;
}

void CInput::Process() {
  CBaseInputManager::Process();
  ButtonEdges();  // once more: fires only when dispatch changed the state
  m_mouseMovesEaten = false;
}

// While the screen fades out on its way to another, it takes no clicks: a second click on the button
// that started the fade would do its deed again once the fade is over, and another button's deed
// would follow the first.
void CInput::LeftMouseDown() {
  CBaseInputManager::LeftMouseDown();
  if (m_ignoreClicks) return;
  if (m_routes.checkClick) m_routes.checkClick();
}

void CInput::LeftMouseUp() {
  if (m_routes.leftMouseUp) m_routes.leftMouseUp();
  CBaseInputManager::LeftMouseUp();
}

void CInput::RightMouseDown() {
  if (m_ignoreClicks) return;
  if (m_routes.checkRightClick) m_routes.checkRightClick();
}

void CInput::MouseWheelUp() {
  if (m_routes.mouseWheelUp) m_routes.mouseWheelUp();
}

void CInput::MouseWheelDown() {
  if (m_routes.mouseWheelDown) m_routes.mouseWheelDown();
}

void CInput::ProcessKey(unsigned key) {
  if (m_routes.handleKey) m_routes.handleKey(key);
}

// ---------------------------------------------------------------------------------------------

char DikToChar(unsigned key) {
  switch (key) {
    case 0: return 'a';
    case 1: return 's';
    case 2: return 'd';
    case 3: return 'f';
    case 4: return 'h';
    case 5: return 'g';
    case 6: return 'z';
    case 7: return 'x';
    case 8: return 'c';
    case 9: return 'v';
    case 11: return 'b';
    case 12: return 'q';
    case 13: return 'w';
    case 14: return 'e';
    case 15: return 'r';
    case 16: return 'y';
    case 17: return 't';
    case 18: return '1';
    case 19: return '2';
    case 20: return '3';
    case 21: return '4';
    case 22: return '6';
    case 23: return '5';
    case 25: return '9';
    case 26: return '7';
    case 27: return '-';
    case 28: return '8';
    case 29: return '0';
    case 31: return 'o';
    case 32: return 'u';
    case 34: return 'i';
    case 35: return 'p';
    case 37: return 'l';
    case 38: return 'j';
    case 39: return '\'';
    case 40: return 'k';
    case 43: return ',';
    case 45: return 'n';
    case 46: return 'm';
    case 47: return '.';
    case 49: return ' ';
    case 82: return '0';
    case 83: return '1';
    case 84: return '2';
    case 85: return '3';
    case 86: return '4';
    case 87: return '5';
    case 88: return '6';
    case 89: return '7';
    case 91: return '8';
    case 92: return '9';
    default: return 0;
  }
}
