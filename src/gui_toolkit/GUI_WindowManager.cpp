#include "GUI_WindowManager.h"

#include <algorithm>
#include <vector>

#include "CInput.h"
#include "GUI_WidgetHost.h"
#include "GUI_WindowBase.h"
#include "LibTextEngine.h"
#include "Singleton.h"

GUI_WindowManager* GUI_GetWindowManager() {
  // Never freed: windows deleted late at exit still find their manager.
  return LastingInstance<GUI_WindowManager>();
}

namespace {
bool Contains(const GUI_WindowManager::WindowList& list, const GUI_WindowBase* window) {
  return std::find(list.begin(), list.end(), window) != list.end();
}

// Where a window is drawn: 0 a panel, 1 a note stuck on the scene, 2 a window the player opened,
// 3 a dialog.
constexpr int kRanks = 4;
int Rank(GUI_WindowBase* window) {
  if (window->IsNote()) return 1;
  const int layer = GUI_WindowManager::Layer(window);
  return layer == 0 ? 0 : layer + 1;
}

// How far down a walk that meets the windows topmost first still reaches: every window until a
// modal one has let the pointer pass, then only the modal windows, and none once an exclusive one
// has. Hover, tooltips and clicks all go by it.
class PointerReach {
 public:
  bool Reaches(const GUI_WindowBase* window) const { return !m_shutBy || (!m_shutsAll && window->IsModal()); }
  // The window met neither held the point nor took the click.
  void Passed(GUI_WindowBase* window) {
    if (!window->IsModal()) return;
    if (!m_shutBy) m_shutBy = window;
    m_shutsAll = m_shutsAll || window->IsExclusive();
  }
  // The topmost modal window met, which shut the point out of what lies under it.
  GUI_WindowBase* ShutBy() const { return m_shutBy; }

 private:
  GUI_WindowBase* m_shutBy = nullptr;
  bool m_shutsAll = false;
};

}  // namespace

template <class Visit>
bool GUI_WindowManager::ForEachTopFirst(Visit visit) const {
  if (!m_fullscreens.empty()) {
    GUI_WindowBase* current = m_fullscreens.back();
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it) {
      if (*it != current && (*it)->IsDialog() && visit(*it)) return true;
    }
    return visit(current);
  }
  for (int rank = kRanks - 1; rank >= 0; --rank) {
    for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it) {
      if (Rank(*it) == rank && visit(*it)) return true;
    }
  }
  return false;
}

// A window's drawing or input may delete windows (its own or others), so the walks go over a copy
// and skip any window that has left the lists meanwhile. The copies are kept from frame to frame,
// so a walk allocates nothing once the lists have been as long; a walk inside a walk (a window
// drawn from another's input) takes the next copy.
class GUI_WindowManager::Walk {
 public:
  // Over a list, bottom first or topmost first.
  Walk(GUI_WindowManager& manager, const WindowList& list, bool topFirst) : Walk(manager) {
    m_copy->assign(list.begin(), list.end());
    if (topFirst) std::reverse(m_copy->begin(), m_copy->end());
  }
  // Over the windows in the order they are drawn, bottom first, or topmost first as the pointer
  // meets them.
  Walk(GUI_WindowManager& manager, bool topFirst) : Walk(manager) {
    std::vector<GUI_WindowBase*>& copy = *m_copy;
    copy.clear();
    manager.ForEachTopFirst([&copy](GUI_WindowBase* window) {
      copy.push_back(window);
      return false;
    });
    if (!topFirst) std::reverse(copy.begin(), copy.end());
  }
  ~Walk() { --m_manager.m_walkDepth; }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  std::vector<GUI_WindowBase*>::const_iterator begin() const { return m_copy->begin(); }
  std::vector<GUI_WindowBase*>::const_iterator end() const { return m_copy->end(); }

 private:
  explicit Walk(GUI_WindowManager& manager) : m_manager(manager) {
    if (manager.m_walkDepth == manager.m_walks.size()) manager.m_walks.emplace_back();
    m_copy = &manager.m_walks[manager.m_walkDepth++];
  }

  GUI_WindowManager& m_manager;
  std::vector<GUI_WindowBase*>* m_copy = nullptr;
};

void GUI_WindowManager::AddWindow(GUI_WindowBase* window, bool atTop) {
  if (!window) return;
  m_windows.remove(window);
  if (atTop) {
    m_windows.push_back(window);
  } else {
    m_windows.push_front(window);
  }
}

void GUI_WindowManager::RemoveWindow(GUI_WindowBase* window) { m_windows.remove(window); }

void GUI_WindowManager::AddModal(GUI_WindowBase* window) {
  if (window) m_modals.push_back(window);
}

void GUI_WindowManager::RemoveModal(GUI_WindowBase* window) { m_modals.remove(window); }

void GUI_WindowManager::AddFullscreen(GUI_WindowBase* window) {
  if (window) m_fullscreens.push_back(window);
}

void GUI_WindowManager::RemoveFullscreen(GUI_WindowBase* window) { m_fullscreens.remove(window); }

void GUI_WindowManager::MakeTopmost(GUI_WindowBase* window) {
  if (Contains(m_windows, window)) AddWindow(window, true);
}

bool GUI_WindowManager::IsRegistered(const GUI_WindowBase* window) const { return Contains(m_windows, window); }

bool GUI_WindowManager::DialogActive() const {
  for (GUI_WindowBase* window : m_windows) {
    if (window->IsDialog()) return true;
  }
  return false;
}

void GUI_WindowManager::CloseTopDialog() {
  for (auto it = m_windows.rbegin(); it != m_windows.rend(); ++it) {
    if ((*it)->IsDialog()) {
      delete *it;
      return;
    }
  }
}

void GUI_WindowManager::HandleEscapeKey() {
  if (DialogActive()) CloseTopDialog();
}

void GUI_WindowManager::CloseAllDialogs(GUI_WindowBase* keep) {
  std::vector<GUI_WindowBase*> dialogs;
  for (GUI_WindowBase* window : m_windows) {
    if (window != keep && window->IsDialog()) dialogs.push_back(window);
  }
  for (GUI_WindowBase* dialog : dialogs) {
    // A dialog's destructor may already have deleted another one (a child, a companion window).
    if (Contains(m_windows, dialog)) delete dialog;
  }
}

void GUI_WindowManager::CloseOnRestart() {
  // One window at a time, searching again after each: destructors change the lists.
  for (;;) {
    GUI_WindowBase* victim = nullptr;
    for (GUI_WindowBase* window : m_windows) {
      if (window->GetCloseOnRestart()) {
        victim = window;
        break;
      }
    }
    if (!victim) {
      for (GUI_WindowBase* window : m_fullscreens) {
        if (window->GetCloseOnRestart()) {
          victim = window;
          break;
        }
      }
    }
    if (!victim) return;
    delete victim;
  }
}

void GUI_WindowManager::CloseAll() {
  while (!m_windows.empty()) delete m_windows.front();
}

void GUI_WindowManager::CloseTopFullScreen(int) {
  GUI_WindowManager* manager = GUI_GetWindowManager();
  if (!manager->m_fullscreens.empty()) delete manager->m_fullscreens.back();
}

int GUI_WindowManager::Layer(GUI_WindowBase* window) {
  if (window->IsDialog()) return 2;
  return window->GetCloseOnRestart() ? 1 : 0;
}

void GUI_WindowManager::Draw(void (*overPanels)()) {
  if (HasFullscreen()) return;
  // The notes come over the panels and under everything else, drawn by the in-game mode (a note's
  // own Draw draws nothing).
  bool notesDrawn = overPanels == nullptr;
  for (GUI_WindowBase* window : Walk(*this, false)) {
    if (!Contains(m_windows, window)) continue;
    if (!notesDrawn && Rank(window) > 0) {
      overPanels();
      notesDrawn = true;
    }
    if (window->IsVisible()) DrawInItsLayer(window);
  }
  if (!notesDrawn) overPanels();
}

void GUI_WindowManager::DrawInItsLayer(GUI_WindowBase* window) {
  window->Draw();
  // Text a window queued and left for later (an advert's lines) would come over the windows drawn
  // after it: it is drawn with its window.
  LibTextEngine* text = GetTextEngine();
  if (text->GetQueueCount() > 0) text->ProcessTextQueue(-1);
}

bool GUI_WindowManager::DrawFullscreen() {
  if (m_fullscreens.empty()) return false;
  GUI_WindowBase* current = m_fullscreens.back();
  for (GUI_WindowBase* window : Walk(*this, false)) {
    if (window == current) {
      DrawInItsLayer(current);  // whatever its visible flag
    } else if (Contains(m_windows, window) && window->IsVisible()) {
      DrawInItsLayer(window);
    }
  }
  // A quit question is never hidden behind a full-screen window's later dialogs.
  GUI_WidgetHost::DrawConfirmDialog();
  return true;
}

bool GUI_WindowManager::Listed(const GUI_WindowBase* window) const {
  return Contains(m_windows, window) || Contains(m_fullscreens, window);
}

bool GUI_WindowManager::CheckClick() {
  const float x = GetInput()->mouseX;
  const float y = GetInput()->mouseY;
  PointerReach reach;
  for (GUI_WindowBase* window : Walk(*this, true)) {
    if (!Listed(window) || !reach.Reaches(window)) continue;
    if (window->CheckClick(x, y)) return true;
    reach.Passed(window);
  }
  // Nothing under a modal window gets the click, nor anything under a full-screen one.
  return reach.ShutBy() || HasFullscreen();
}

void GUI_WindowManager::ProcessInput() {
  GUI_WindowBase* current = GetTopFullscreen();
  bool shut = false;
  for (GUI_WindowBase* window : Walk(*this, true)) {
    if (!Listed(window) || (shut && !window->IsModal())) continue;
    if (window->IsVisible() || window == current) window->ProcessInput();
    shut = shut || window->IsModal();
  }
  // A window that has the pointer keeps it from the scene, whether or not it eats mouse moves itself.
  CInput* input = GetInput();
  if (GUI_WindowBase* owner = WindowAt(input->mouseX, input->mouseY)) input->EatMouseMoves(owner);
}

GUI_WindowBase* GUI_WindowManager::WindowAt(float x, float y) {
  GUI_WindowBase* found = nullptr;
  PointerReach reach;
  ForEachTopFirst([&found, &reach, x, y](GUI_WindowBase* window) {
    if (!reach.Reaches(window)) return false;
    if (window->HoldsPoint(x, y)) {
      found = window;
      return true;
    }
    reach.Passed(window);
    return false;
  });
  return found ? found : reach.ShutBy();
}

GUI_WindowBase* GUI_WindowManager::ExclusiveWindow() const {
  GUI_WindowBase* found = nullptr;
  ForEachTopFirst([&found](GUI_WindowBase* window) {
    if (window->IsExclusive()) found = window;
    return found != nullptr;
  });
  return found;
}

bool GUI_WindowManager::Reaches(const GUI_WindowBase* window, float x, float y) {
  while (window && window->GetParent()) window = window->GetParent();
  if (!window || !Listed(window)) return true;
  return WindowAt(x, y) == window;
}

void GUI_WindowManager::TieBubble(GUI_WindowBase* bubble, const GUI_BaseElement* opener) {
  if (bubble && opener && bubble != opener) m_bubbles.emplace_back(bubble, opener);
}

void GUI_WindowManager::UntieBubble(const GUI_WindowBase* bubble) {
  std::erase_if(m_bubbles, [bubble](const auto& tie) { return tie.first == bubble; });
}

void GUI_WindowManager::CloseBubblesOf(const GUI_BaseElement* opener) {
  // One at a time, searching again after each: a bubble's destructor unties it (from every opener)
  // and closes the bubbles it opened itself.
  for (;;) {
    auto tie = std::find_if(m_bubbles.begin(), m_bubbles.end(), [opener](const auto& t) { return t.second == opener; });
    if (tie == m_bubbles.end()) break;
    delete tie->first;
  }
  GUI_WidgetHost::OpenerGone(opener);
}
