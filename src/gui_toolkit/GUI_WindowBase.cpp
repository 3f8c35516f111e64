/*
 * Gives every window its life cycle and input handling. It covers registration with the window
 * manager, a tree of owned child windows, and dragging with the mouse. It also sets the order in
 * which input, clicks and pointer tests visit the children, the buttons and the window itself. The
 * destructor undoes every registration in the manager, in the parent and in the cursor before the
 * buttons are deleted. Modal and full-screen state is held both here and in the manager's lists,
 * which SetModal, SetExclusive and MakeFullScreenWindow keep in step.
 */
#include "GUI_WindowBase.h"

#include "CInput.h"
#include "D3DEngine.h"
#include "GUI_ButtonBase.h"
#include "GUI_Cursor.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"

GUI_WindowBase::~GUI_WindowBase() {
  GUI_WindowManager* manager = GUI_GetWindowManager();
  // Untied first: closing what this window opened must not find it again.
  manager->UntieBubble(this);
  // Then each bubble this window opened is deleted, and each bubble's own destructor unties and
  // closes the bubbles it opened in turn.
  manager->CloseBubblesOf(this);
  manager->RemoveWindow(this);
  m_registered = false;
  // Leaving the parent before the children go keeps the parent's list free of this pointer.
  if (m_parent) m_parent->RemoveChild(this);
  // Each child's destructor calls RemoveChild on this window, which still has its members at this
  // point, so the loop ends once the list is empty.
  KillChildren();
  manager->RemoveModal(this);
  manager->RemoveFullscreen(this);
  // A window deleted while being dragged must not stay in the cursor's hand.
  GUI_Cursor* cursor = GUI_GetCursor();
  if (cursor->GetDragObject() == this) cursor->SetDragObject(nullptr);
  // The button list's destructor deletes the buttons.
}

void GUI_WindowBase::Draw() {
  if (m_visible) DrawButtons();
}

void GUI_WindowBase::AddButton(GUI_ButtonBase* button) {
  GUIButtonList::AddButton(button);
  if (button) button->SetOwner(this);
}

void GUI_WindowBase::HandleKey(unsigned) {}

void GUI_WindowBase::AddToGUI() {
  GUI_WindowManager* manager = GUI_GetWindowManager();
  // Re-registering moves the window to the top; it is taken out first, so it is never listed
  // twice.
  if (m_registered) manager->RemoveWindow(this);
  manager->AddWindow(this, true);
  m_registered = true;
}

void GUI_WindowBase::RemoveFromGUI() {
  if (!m_registered) return;
  GUI_GetWindowManager()->RemoveWindow(this);
  m_registered = false;
}

void GUI_WindowBase::AddChild(GUI_WindowBase* child) {
  if (!child) return;
  // A child moves between parents: the old parent drops it before the new one takes it.
  if (child->m_parent) child->m_parent->RemoveChild(child);
  m_children.push_back(child);
  child->m_parent = this;
}

void GUI_WindowBase::RemoveChild(GUI_WindowBase* child) {
  if (!child) return;
  child->m_parent = nullptr;
  // Only the list entry goes, and from then on the caller is responsible for deleting the child.
  m_children.remove(child);
}

void GUI_WindowBase::KillChildren() {
  // Each child's destructor takes it out of the list.
  while (!m_children.empty()) delete m_children.front();
}

void GUI_WindowBase::DrawChildren() {
  for (GUI_WindowBase* child : m_children) child->Draw();
}

void GUI_WindowBase::ProcessDrag() {
  CInput* input = GetInput();
  GUI_Cursor* cursor = GUI_GetCursor();
  if (!m_dragging) {
    // A drag starts only on a press inside the part of this window the pointer reaches, and only
    // while the cursor carries nothing. The offset keeps the grab point under the mouse: pressing
    // at (130, 220) on a window at (100, 200) gives an offset of (30, 20).
    if (input->leftDown && MouseInside() && !cursor->IsDragging()) {
      m_dragging = true;
      cursor->SetDragObject(this);
      m_dragOffsetX = input->mouseX - (float)rect.left;
      m_dragOffsetY = input->mouseY - (float)rect.top;
    }
  } else if (input->leftDown) {
    // While the button is held, the window follows the mouse with its width and height unchanged,
    // truncated to whole pixels.
    int32_t left = (int32_t)(input->mouseX - m_dragOffsetX);
    int32_t top = (int32_t)(input->mouseY - m_dragOffsetY);
    rect.left = left;
    rect.top = top;
    rect.right = left + width;
    rect.bottom = top + height;
  } else {
    // Releasing the button anywhere ends the drag and empties the cursor's hand.
    m_dragging = false;
    cursor->SetDragObject(nullptr);
  }
}

void GUI_WindowBase::ProcessInput() {
  if (!m_visible) return;
  if (m_draggable) ProcessDrag();
  // Children get input before this window's own buttons.
  for (GUI_WindowBase* child : m_children) child->ProcessInput();
  GUIButtonList::ProcessInput();
  // Eating this frame's mouse moves keeps them from whatever lies under the window.
  if (m_eatMouseMoves && MouseInside()) GetInput()->EatMouseMoves(this);
}

bool GUI_WindowBase::CheckClick(float x, float y) {
  if (!m_visible) return false;
  for (GUI_WindowBase* child : m_children) {
    // A child that took the click may have deleted this window: return at once.
    if (child->CheckClick(x, y)) return true;
  }
  bool inside = PtInside(x, y);
  // A click inside raises the window even when a button then takes the click.
  if (inside && m_bringToTop) GUI_GetWindowManager()->MakeTopmost(this);
  if (GUIButtonList::CheckClick()) return true;
  // A click that no button took still counts as taken inside a window that catches clicks or comes
  // to the top; with both flags off, the click falls through.
  return (m_catchClicks || m_bringToTop) && inside;
}

bool GUI_WindowBase::HoldsPoint(float x, float y) {
  if (!m_visible) return false;
  if ((m_eatMouseMoves || m_catchClicks || m_bringToTop) && PtInside(x, y)) return true;
  for (GUI_WindowBase* child : m_children) {
    if (child->HoldsPoint(x, y)) return true;
  }
  for (GUI_ButtonBase* button : buttons) {
    if (button->IsVisible() && button->PtInside(x, y)) return true;
  }
  return false;
}

bool GUI_WindowBase::MouseInside() {
  CInput* input = GetInput();
  // Being inside the rect is not enough: Reaches fails when a window above has the point or a
  // modal window shuts this one out.
  return PtInside(input->mouseX, input->mouseY) && GUI_GetWindowManager()->Reaches(this, input->mouseX, input->mouseY);
}

void GUI_WindowBase::SetModal(bool modal) {
  m_modal = modal;
  // Clearing modal clears exclusive too, so an exclusive window is always modal.
  if (!modal) m_exclusive = false;
  if (modal) {
    GUI_GetWindowManager()->AddModal(this);
  } else {
    GUI_GetWindowManager()->RemoveModal(this);
  }
}

void GUI_WindowBase::SetExclusive(bool exclusive) {
  m_exclusive = exclusive;
  // SetModal is called only when the modal state changes, so making an already modal window
  // exclusive does not add it to the manager's modal list again.
  if (exclusive != m_modal) SetModal(exclusive);
}

void GUI_WindowBase::MakeFullScreenWindow() {
  // After covering the screen, the window joins the full-screen list, and the dialog sweep spares
  // it even if it is a dialog itself.
  SetPosition(0.0f, 0.0f, D3DEngine::W, D3DEngine::H);
  GUI_WindowManager* manager = GUI_GetWindowManager();
  manager->AddFullscreen(this);
  manager->CloseAllDialogs(this);
}

void GUI_WindowBase::AddText(const char* text, float x, float y, uint32_t colour) {
  // A null text queues nothing; x and y are offsets from the window's top-left corner.
  if (!text) return;
  GetTextEngine()->AddQueueString(text, (float)rect.left + x, (float)rect.top + y, colour, 0.0f,
                                  LibTextEngine::ALIGN_LEFT);
}
