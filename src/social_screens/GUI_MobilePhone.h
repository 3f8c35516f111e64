#pragma once
// The phone in the top right corner of the in-game screen. It lights while messages are unread
// and rings (the ring tone and a 200 ms blink) only when CheckRinging finds unread messages with
// the inbox shut: at the day's end ("enddaygui"), when the in-game mode comes back and when the
// evening begins. A click, P or Return opens the inbox and silences it. One for the whole run; a
// new game keeps it.
//
// The phone stays in reach over the screens on which an evening is chosen or spent, so that an
// invitation that came with the evening can be answered there: a screen that takes every click
// (a modal one) still lets a click on the phone through where it does not cover it. Out of reach:
// while the tutorial runs, behind a full-screen window (the town and the phone are hidden), and
// while a screen holds it (Hold).
#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_WindowBase.h"

class GUI_Tooltip;

class GUI_MobilePhone : public GUI_WindowBase {
 public:
  enum STATUS { STATUS_IDLE = 0, STATUS_UNREAD = 1, STATUS_RINGING = 2 };
  static constexpr float kWidth = 105.0f;
  static constexpr float kHeight = 143.0f;
  static constexpr double kBlinkMs = 200.0;
  static constexpr const char* kRingTone = "data/sounds/telephone.ogg";

  GUI_MobilePhone();
  ~GUI_MobilePhone() override;

  void Initialise();  // a new or loaded game; Draw calls it the first time
  void Draw() override;
  void ProcessInput() override;
  bool CheckClick(float x, float y) override;

  void Clicked();  // opens the inbox, as the P and Return keys do
  // Whether a click or a key may open the inbox now (see above).
  static bool InReach();
  // With modal windows open: a click on the phone that none of them covers opens the inbox. True
  // when it did; the in-game mode asks before the window manager, which gives such a click to the
  // modal windows only.
  bool CheckClickOverModalWindows(float x, float y);
  void CheckRinging();
  void StopSounds();  // the in-game mode is left

  STATUS GetStatus() const { return m_status; }
  bool IsHighlighted() const { return m_highlight; }
  bool IsInitialised() const { return m_initialised; }

  static GUI_MobilePhone* Instance;
  // A screen of an evening under way that only its own end leaves, and whose end is what spends the
  // evening (the video game, the casino's fruit machine, a lesson's report), holds the phone out of
  // reach while it is open: Hold in its constructor, Release in its destructor. Answering an
  // invitation there would start a second evening over the first; the invitation cannot lapse
  // before the screen's end, after which the phone is in reach again.
  static void Hold() { ++Holds; }
  static void Release() { --Holds; }

 private:
  void UpdateStatus();
  bool OnIcon(float x, float y) const;

  static inline int Holds = 0;  // the screens holding the phone

  bool m_initialised = false;
  GUI_Tooltip* m_tooltip = nullptr;  // owned
  CTexturedSprite m_texture;
  CTexturedSprite m_highlightTexture;
  CTexturedSprite m_icon;
  STATUS m_status = STATUS_IDLE;
  bool m_highlight = false;
  GTimer m_blinkTimer;
};

GUI_MobilePhone* GUI_GetMobilePhone();
