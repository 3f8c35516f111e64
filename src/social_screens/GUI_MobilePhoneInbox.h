#pragma once
// The phone's inbox: the large phone slides up from the bottom left edge in 500 ms, lists every
// message of the day (one row each, the unread ones marked), and slides away again with its close
// button or Escape. A click on a row opens that message's window, which comes above the inbox.
//
// Rows keep the id of their message, never its address: a window opened from a row may delete
// the message (an accepted invitation), and the row then goes at the inbox's next frame.
//
// With nothing open above the panels the inbox lies under every other window; otherwise it opens
// over the windows already open. Opened over a screen on which the evening is chosen or spent (one
// that takes the keys or every click, a dialog, the class list: GUI_WindowBase::IsScreenOfTheEvening),
// the phone is in the player's hand: drawn among the dialogs, an exclusive window
// (GUI_WindowManager), it takes every click, key and turn of the wheel until it is put away (its
// close button, Escape), and the screen under it neither lights up nor takes a click; what opens
// above it (a message's window, a person's, a question) takes its own, so that an invitation can
// be answered without leaving the screen, which would spend the evening.
#include <string>

#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_TheWindow.h"
#include "GUI_WindowBase.h"

class GUI_IconButton;
class GUI_PhoneMessage;
class GUI_Tooltip;

class GUI_MobilePhoneInboxStrip : public GUI_WindowBase {
 public:
  explicit GUI_MobilePhoneInboxStrip(GUI_PhoneMessage* message);  // a null message asserts
  ~GUI_MobilePhoneInboxStrip() override;

  void Draw() override;
  void ProcessInput() override;
  bool CheckClick(float x, float y) override;

  GUI_PhoneMessage* GetMessage() const;  // null once the message is gone
  int GetMessageId() const { return m_messageId; }
  const std::string& GetShownSender() const { return m_sender; }
  static std::string ShortSender(const std::string& sender);

 private:
  int m_messageId = 0;
  std::string m_sender;
  CTexturedSprite m_background;
  CTexturedSprite m_unreadMark;
  CTexturedSprite m_readMark;
  GUI_Tooltip* m_tooltip = nullptr;  // owned
};

class GUI_MobilePhoneInbox : public GUI_WindowBase, public GUI_TheWindow<GUI_MobilePhoneInbox> {
 public:
  enum SLIDE { SLIDE_OPENING = 0, SLIDE_OPEN = 1, SLIDE_CLOSING = 2 };
  static constexpr float kWidth = 323.0f;
  static constexpr float kHeight = 604.0f;

  static void Create();     // closes the left-hand windows (an old inbox too), then a new one
  static void Hide(int);    // the close button and Escape: slides away, still exists
  static void Close(int);   // deletes it at once, without sliding
  static bool IsOpen();     // exists and has finished sliding in
  static bool IsInHand();   // shown over a screen of the evening (see above)
  // Escape while in the hand: the window a message opened above the inbox closes first, then the
  // inbox slides away.
  static void Escape();
  // One row per delivered message, in order of arrival.
  static void Populate();

  void Draw() override;
  // In the hand, the keys come here: Escape (see Escape above); the others do nothing.
  void HandleKey(unsigned key) override;
  // Over a screen of the evening it is drawn among the dialogs, above the screen, until it has
  // slid away; elsewhere it is an ordinary window.
  bool IsDialog() override { return m_overScreen && IsVisible(); }

  // How far below its resting place the inbox stands after `elapsedMs` of a slide.
  static float SlideOffset(SLIDE state, double elapsedMs);
  SLIDE GetSlideState() const { return m_slide; }
  float GetOffset() const { return m_offset; }
  const std::list<GUI_MobilePhoneInboxStrip*>& GetRows() const { return m_rows; }

 private:
  GUI_MobilePhoneInbox();
  void DropDeadRows();
  void LayOut();
  // Whether a screen of the evening is open, the inbox aside.
  static bool ScreenOfTheEveningOpen();
  // Whether any window is shown above the panels (a screen, a note), the inbox aside.
  static bool WindowOpenAbovePanels();

  CTexturedSprite m_background;
  GTimer m_slideTimer;
  SLIDE m_slide = SLIDE_OPENING;
  std::list<GUI_MobilePhoneInboxStrip*> m_rows;  // children of the inbox
  GUI_IconButton* m_closeButton = nullptr;       // in the button list
  float m_offset = kHeight;
  bool m_overScreen = false;  // opened over a screen of the evening, until it has slid away; in
                              // the hand (exclusive) until put away
};
