/*
 * Shows the phone's inbox as one window, with one row per phone message, and slides it in and out
 * from below the screen. Create builds the window or reuses the open one, and sets where it stacks
 * against the windows already open. The constructor fills the rows through Populate and starts the
 * opening slide. Each Draw first drops rows whose message is gone, then moves the slide on by its
 * timer, lays out the window at the new offset and draws it. Hide only starts the closing slide,
 * and Draw hides the window once that slide ends. Rows find their message again by id on every
 * use.
 */
#include "GUI_MobilePhoneInbox.h"

#include <algorithm>

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_GUI.h"
#include "GUI_HintHelp.h"
#include "GUI_IconButton.h"
#include "GUI_PhoneMessage.h"
#include "GUI_Tooltip.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "SIM_TurnMarks.h"

namespace {
constexpr double kInboxSlideMs = 500.0;
constexpr float kInboxFirstRowTop = 127.0f;
constexpr float kInboxRowStep = 32.0f;
constexpr float kInboxRowHeight = 28.0f;
constexpr size_t kSenderShown = 16;  // longer senders are cut and end in "..."
constexpr float kMarkSize = 32.0f;
constexpr unsigned kInboxKeyEscape = 53;
}  // namespace

// ---- rows

GUI_MobilePhoneInboxStrip::GUI_MobilePhoneInboxStrip(GUI_PhoneMessage* message) {
  GAssert(message != nullptr, __FILE__, __LINE__);
  // If the assertion lets execution go on, a null message leaves the id at its default 0 and the
  // sender empty.
  std::string sender = message ? message->GetSender() : std::string();
  if (message) m_messageId = message->GetId();
  m_sender = ShortSender(sender);
  m_background.SetTexture("phone_message.dds");
  m_unreadMark.SetTexture("phone_mesage_unread.dds");
  m_readMark.SetTexture("phone_mesage_read.dds");
  m_unreadMark.SetSize(kMarkSize, kMarkSize);
  m_readMark.SetSize(kMarkSize, kMarkSize);
  // The tooltip gets the uncut sender, while the row shows the shortened one; the destructor
  // deletes it.
  m_tooltip = new GUI_Tooltip(sender, 60);
}

GUI_MobilePhoneInboxStrip::~GUI_MobilePhoneInboxStrip() { delete m_tooltip; }

std::string GUI_MobilePhoneInboxStrip::ShortSender(const std::string& sender) {
  // Cut as the player reads it: the town's name counts by its letters, and is never cut in half.
  std::string shown = sender;
  GTranslation::FillGameTokens(shown);
  // Sizes count bytes: a sender of 16 or fewer is returned whole, and one of 20 keeps its first 16
  // plus "...", 19 in all.
  if (shown.size() <= kSenderShown) return shown;
  return shown.substr(0, kSenderShown) + "...";
}

GUI_PhoneMessage* GUI_MobilePhoneInboxStrip::GetMessage() const { return GUI_PhoneMessage::Find(m_messageId); }

void GUI_MobilePhoneInboxStrip::Draw() {
  // The message is looked up by id every frame; once it is gone the row draws nothing until the
  // inbox's DropDeadRows removes it.
  const GUI_PhoneMessage* message = GetMessage();
  if (!message) return;
  m_background.SetSize(GetWidth(), GetHeight());
  m_background.PlaceLocal(GetCenterX(), GetCenterY());
  // The strip is half transparent (128) and becomes opaque while the mouse is over it.
  m_background.SetVertexColor(255, 255, 255, MouseInside() ? 255 : 128);
  m_background.Draw();
  CTexturedSprite& mark = message->IsRead() ? m_readMark : m_unreadMark;
  mark.PlaceLocal((float)rect.left + 18.0f, GetCenterY() - 6.0f);
  mark.Draw();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold22.dds", 22.0f);
  text->AddQueueString(m_sender, (float)rect.left + 43.0f, (float)rect.top, VBColor(0, 0, 0), 0.0f,
                       LibTextEngine::ALIGN_LEFT);
  text->ProcessTextQueue(-1);
  m_tooltip->SetPosition((float)rect.left + 43.0f, (float)rect.bottom);
  m_tooltip->Draw();
}

void GUI_MobilePhoneInboxStrip::ProcessInput() {
  GUI_WindowBase::ProcessInput();
  // The tooltip is pinged on each input pass while the mouse is over the row.
  if (MouseInside()) m_tooltip->Ping();
}

bool GUI_MobilePhoneInboxStrip::CheckClick(float x, float y) {
  // A hidden row or a miss returns false, so the click can go on to other windows.
  if (!IsVisible() || !PtInside(x, y)) return false;
  // The window it opens may delete the message, and with it, later, this row: nothing of either
  // is touched after Open.
  if (GUI_PhoneMessage* message = GetMessage()) message->Open();
  // The click counts as taken even when the message has already gone.
  return true;
}

// ---- the inbox

void GUI_MobilePhoneInbox::Create() {
  // The screens of the evening stay: an invitation that came with the evening must be answerable
  // while the evening is chosen or spent, or it could only lapse into a snub once the screen used
  // the slot.
  GUI_GetGUI()->CloseLeftHandWindowsForThePhone();
  // Both checks run after the left-hand windows close and before the inbox is built, so they see
  // only the windows that stay open.
  const bool overScreen = ScreenOfTheEveningOpen();
  const bool overWindows = WindowOpenAbovePanels();
  // The new window is not stored here; the code below reaches it through PTheWindow.
  if (!PTheWindow) new GUI_MobilePhoneInbox;
  // Over the windows open (the class list, a note); what the messages open still comes above it,
  // and so do the hints open, which stay readable and are closed where they show, and the question
  // open (leave the game?), which is answered where it shows.
  if (overWindows) {
    GUI_WindowManager* manager = GUI_GetWindowManager();
    // The order matters: each MakeTopmost lands above the last, so the hints and then the question
    // end up above the inbox.
    manager->MakeTopmost(PTheWindow);
    for (GUI_HintHelp* hint : GUI_HintHelp::AllWindows) manager->MakeTopmost(hint);
    if (GUI_ConfirmDialog::PTheWindow) manager->MakeTopmost(GUI_ConfirmDialog::PTheWindow);
  }
  if (overScreen) {
    PTheWindow->m_overScreen = true;
    PTheWindow->SetExclusive(true);
  }
  GetDebug()->DebugOut(GFormat("Inbox: %d message(s)%s", (int)PTheWindow->m_rows.size(),
                               overScreen ? " over a screen of the evening" : "")
                           .c_str());
}

bool GUI_MobilePhoneInbox::ScreenOfTheEveningOpen() {
  GUI_WindowManager* manager = GUI_GetWindowManager();
  // Any modal window, or any input handler set on the GUI, counts as a screen of the evening.
  if (!manager->GetModals().empty() || GUI_GetGUI()->GetInputHandler()) return true;
  for (GUI_WindowBase* window : manager->GetWindows()) {
    if (window != PTheWindow && window->IsVisible() && window->IsScreenOfTheEvening()) return true;
  }
  return false;
}

bool GUI_MobilePhoneInbox::WindowOpenAbovePanels() {
  for (GUI_WindowBase* window : GUI_GetWindowManager()->GetWindows()) {
    if (window != PTheWindow && window->IsVisible() && GUI_WindowManager::Layer(window) > 0) return true;
  }
  return false;
}

bool GUI_MobilePhoneInbox::IsInHand() { return PTheWindow && PTheWindow->IsExclusive() && PTheWindow->IsVisible(); }

void GUI_MobilePhoneInbox::Escape() {
  GUI_WindowManager* manager = GUI_GetWindowManager();
  const GUI_WindowManager::WindowList& windows = manager->GetWindows();
  // This walks from the topmost window down and stops at the inbox, so only dialogs above it
  // count; if one exists, the manager's top dialog closes and the inbox stays.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (*it == PTheWindow) break;
    if ((*it)->IsDialog()) {
      manager->CloseTopDialog();
      return;
    }
  }
  Hide(0);
}

void GUI_MobilePhoneInbox::HandleKey(unsigned key) {
  if (key == kInboxKeyEscape) Escape();
}

GUI_MobilePhoneInbox::GUI_MobilePhoneInbox() : GUI_TheWindow(this) {
  // The window starts at y = H, wholly below the screen, and LayOut puts it there again with the
  // starting offset of kHeight.
  const float H = D3DEngine::H;
  SetSize(kWidth, kHeight);
  SetPosition(0.0f, H);
  m_background.SetTexture("phone_large.dds");
  m_background.SetSize(kWidth, kHeight);
  m_background.SetUV(0.0f, 0.0f, 0.71875f, 0.67089844f);
  // Populate runs before the close button exists, which is why LayOut checks m_closeButton for
  // null.
  Populate();
  // Under every other window: what the messages open must lie above the phone.
  AddToGUI();
  GUI_GetWindowManager()->AddWindow(this, false);
  SetBringToTop(false);
  m_slide = SLIDE_OPENING;
  m_slideTimer.StartTimer();
  m_closeButton = new GUI_IconButton("phone_close.dds", Hide, 0);
  m_closeButton->SetHighlightTexture("phone_close_h.dds");
  AddButton(m_closeButton);
  LayOut();
}

void GUI_MobilePhoneInbox::Hide(int) {
  TURN_MARK();
  if (!PTheWindow) return;
  // Put away: the screen below takes its clicks and keys again.
  PTheWindow->SetExclusive(false);
  // The timer restarts from zero, so a close during the opening slide starts from offset 0, the
  // resting place.
  PTheWindow->m_slide = SLIDE_CLOSING;
  PTheWindow->m_slideTimer.StartTimer();
}

void GUI_MobilePhoneInbox::Close(int) {
  TURN_MARK();
  CloseTheWindow(PTheWindow);
}

bool GUI_MobilePhoneInbox::IsOpen() {
  TURN_MARK();
  // A window that is still opening or closing is not open.
  return PTheWindow && PTheWindow->m_slide == SLIDE_OPEN;
}

void GUI_MobilePhoneInbox::Populate() {
  GUI_MobilePhoneInbox* inbox = PTheWindow;
  if (!inbox) return;
  // The rows are rebuilt from scratch, so m_rows never keeps a row that is no longer a child.
  inbox->KillChildren();
  inbox->m_rows.clear();
  for (GUI_PhoneMessage* message : GUI_PhoneMessage::All) {
    GUI_MobilePhoneInboxStrip* row = new GUI_MobilePhoneInboxStrip(message);
    inbox->AddChild(row);
    inbox->m_rows.push_back(row);
  }
  inbox->LayOut();
}

void GUI_MobilePhoneInbox::DropDeadRows() {
  for (auto it = m_rows.begin(); it != m_rows.end();) {
    GUI_MobilePhoneInboxStrip* row = *it;
    if (row->GetMessage()) {
      ++it;
      continue;
    }
    it = m_rows.erase(it);
    // The row leaves the child list before it is deleted; the erase returns the next iterator, so
    // the loop never steps past a removed row.
    RemoveChild(row);
    delete row;
  }
}

float GUI_MobilePhoneInbox::SlideOffset(SLIDE state, double elapsedMs) {
  // At 250 ms, t = 0.5, which gives an offset of 302 both ways; at 0 ms, opening gives 604 and
  // closing gives 0. The clamp holds t at 1 past 500 ms.
  float t = (float)(elapsedMs / kInboxSlideMs);
  t = std::clamp(t, 0.0f, 1.0f);
  if (state == SLIDE_OPENING) return (1.0f - t) * kHeight;
  if (state == SLIDE_CLOSING) return t * kHeight;
  return 0.0f;
}

void GUI_MobilePhoneInbox::LayOut() {
  // Offset 604 puts the top at H, off the screen; offset 0 rests the bottom on the screen's bottom
  // edge.
  SetPosition(0.0f, D3DEngine::H - kHeight + m_offset);
  m_background.PlaceLocal(GetCenterX(), GetCenterY());
  float top = (float)rect.top + kInboxFirstRowTop;
  for (GUI_MobilePhoneInboxStrip* row : m_rows) {
    // Row i sits at 127 + 32i below the top and is 28 high, so a 4-pixel gap separates the rows;
    // the third row starts at 191.
    row->SetPosition((float)rect.left + 55.0f, top, (float)rect.right - 54.0f, top + kInboxRowHeight);
    top += kInboxRowStep;
  }
  if (m_closeButton) {
    m_closeButton->SetPosition((float)rect.right - 86.0f, (float)rect.top + 93.0f, (float)rect.right - 54.0f,
                               (float)rect.top + 125.0f);
  }
}

void GUI_MobilePhoneInbox::Draw() {
  if (!IsVisible()) return;
  // Dead rows go before LayOut, so the remaining rows close up in the same frame.
  DropDeadRows();
  m_slideTimer.Update();
  const double elapsed = m_slideTimer.GetElapsed();
  if (m_slide == SLIDE_OPENING) {
    m_offset = SlideOffset(SLIDE_OPENING, elapsed);
    // The frame that reaches 500 ms has already set the offset to 0, so the window rests exactly
    // in place as it becomes open.
    if (elapsed >= kInboxSlideMs) m_slide = SLIDE_OPEN;
  } else if (m_slide == SLIDE_CLOSING) {
    if (elapsed >= kInboxSlideMs) {
      // The early return skips drawing, and later Draw calls stop at the visibility check until
      // the inbox is shown again.
      SetVisible(false);
      return;
    }
    m_offset = SlideOffset(SLIDE_CLOSING, elapsed);
  } else {
    m_offset = 0.0f;
  }
  LayOut();
  m_background.Draw();
  DrawButtons();
  DrawChildren();
}
