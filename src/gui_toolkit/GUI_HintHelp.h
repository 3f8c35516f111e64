#pragma once
// One-time hints. The first time the player meets a feature (the first evening-class picker, the
// first weekend, the first illness...) the game launches a hint by its key; the hint's text and
// place come from "data/simulation/hints.csv", and whether this player has seen it is kept in
// "hints.txt" in the user folder, rewritten the moment a hint opens. A hint therefore shows once
// per player, ever, and never while the tutorial runs.
//
//   GUI_HintHelp::Launch("weekend");
//
// A hint window is a modal dialog with a close button. One shows at a time: a hint launched while
// another is up, or while a timed game runs (which holds hints back), waits and opens once the way
// is clear, on a later frame. A window's own hint (its first opening) goes with the window: it
// closes when the window closes, and one still waiting then is dropped, left unseen for the next
// time. A hint launched while the game moves on out of the player's sight (the night, a load)
// waits too, for a screen the player sees: it counts as seen once it could be seen.
#include <list>
#include <string>

#include "GUI_WindowBase.h"

class GUI_BaseElement;
class GUI_CloseButton;

class GUI_HintHelp : public GUI_WindowBase {
 public:
  struct HintData {
    std::string key;
    std::string text;  // shown as written in the table, not translated
    float x = 0.0f;    // the window's top-left, screen pixels
    float y = 0.0f;
    bool seen = false;
    const GUI_BaseElement* opener = nullptr;  // the window it was launched for, until it opens
  };

  static constexpr float kWidth = 300.0f;
  static constexpr float kHeight = 200.0f;

  // Nothing while the tutorial runs or when the player has seen the hint; otherwise its window
  // opens and the hint counts as seen from now on (out of sight it waits: OutOfSight). An unknown
  // key: "Hint Help key not found". A window that launches its own hint names itself as the opener.
  static void Launch(const std::string& key, const GUI_BaseElement* opener = nullptr);
  // Whether Launch would bring the hint: the player has not seen it, it is not waiting already and
  // no tutorial runs. What meets its reason on every frame (a friend's green background) asks
  // first, so a hint whose launch was dropped unseen comes again the next time, in this game or a
  // later one, and none is launched a frame at a time.
  static bool MayLaunch(const std::string& key);
  // A hint about the evening itself (the weekend's two activities): it waits, as a held-back hint
  // does, and opens only on the evening's own screen, once no full-screen screen (the shop, a
  // report) and no dialog (a chooser, the remote) is up. Opened at once it would lie over the
  // screen of the activity that spent the day's first slot, or be shut unseen by the report that
  // opens after it.
  static void LaunchOverEvening(const std::string& key);
  // The opener has gone: its hints still waiting are dropped (unseen). GUI_WidgetHost::OpenerGone.
  static void ForgetOpener(const GUI_BaseElement* opener);
  // Reads the table and the player's "hints.txt" afresh (every record is replaced).
  static void OpenData();
  static void WriteHint(const char* unused);  // rewrites "hints.txt" from every record
  static void CloseData();
  // The day turn: a direct friend who is snubbing the player brings up the "snubbed" hint.
  static void CheckSnubIconHint();
  static bool IsActive();      // some hint window is open
  // The first waiting hint opened, when no hint is up and nothing holds them back. Every in-game
  // frame calls it, and DrawAll.
  static void ShowPending();
  static const std::list<HintData*>& GetPending() { return Pending; }
  static const std::list<HintData*>& GetPendingOverEvening() { return PendingOverEvening; }

  // Held by a game against the clock for as long as it runs: a hint over it would take the
  // player's clicks and keys while the clock ticks on.
  class Hold {
   public:
    Hold() { ++HoldCount; }
    ~Hold() { --HoldCount; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
  };
  static bool IsHeld() { return HoldCount > 0; }

  // Held while the game moves on where the player cannot see it: the night's turn, a load. The
  // page each opens next (the morning's, the loaded game's) shuts every dialog before a frame is
  // drawn, so a hint window made meanwhile would be used up unseen. A hint launched then opens no
  // window, logs and marks nothing, and waits: a screen's own hint for its screen's next frame
  // (dropped if the screen goes first), any other for the evening's own screen, as
  // LaunchOverEvening's do, where what it tells of (the calendar, the home, the friends) shows.
  class OutOfSight {
   public:
    OutOfSight() { Begin(); }
    ~OutOfSight() { End(); }
    OutOfSight(const OutOfSight&) = delete;
    OutOfSight& operator=(const OutOfSight&) = delete;
    // The same, for a holder that includes no screen (SIM_SIM::OutOfSight).
    static void Begin() { ++OutOfSightCount; }
    static void End() { --OutOfSightCount; }
  };
  // The hints still waiting are dropped, unseen: the game they belong to is being left
  // (GUI_GUI::LeaveGame).
  static void ForgetWaiting();
  static void DrawAll();       // for screens drawn over the window manager
  static bool CheckClickAll();  // the same screens' clicks; true when a hint window took it
  static std::string HintsFilePath();

  explicit GUI_HintHelp(HintData* hint);
  ~GUI_HintHelp() override;
  void Draw() override;
  bool IsDialog() override { return true; }

  const HintData* GetHint() const { return m_hint; }
  const std::string& GetTitle() const { return m_title; }

  static std::list<HintData*> All;             // owned, in file order
  static std::list<GUI_HintHelp*> AllWindows;  // the open hint windows, oldest first

 private:
  void PlaceCloseButton();  // at the top right, wherever the window stands
  // The record of a key that may open now: null during the tutorial, for a seen hint or for an
  // unknown key (reported).
  static HintData* Unseen(const std::string& key);
  static std::list<HintData*> Pending;  // launched, waiting for the way to clear; not owned
  static std::list<HintData*> PendingOverEvening;  // the same, waiting for the evening's screen too
  static int HoldCount;
  static int OutOfSightCount;

  GUI_CloseButton* m_closeButton = nullptr;  // in the button list, which owns it
  HintData* m_hint = nullptr;                // not owned
  std::string m_key;                         // kept for the log line of its closing
  bool m_laidOut = false;
  std::string m_title;
  std::string m_disclaimer;
};
