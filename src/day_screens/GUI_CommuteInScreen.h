#pragma once
// The page of the trip to work: what happened on the way (caught drink-driving, a missed bus,
// traffic, the umbrella, music on the way) or, on an uneventful trip, the weather and how the
// player feels; the fare under it. The start-work button hands the turn to the work day.
#include "GUI_DiaryPage.h"
#include "GUI_TheWindow.h"

class GUI_CommuteInScreen : public GUI_DiaryPage, public GUI_TheWindow<GUI_CommuteInScreen> {
 public:
  // Closes any open page of this kind and opens a new one.
  static void Create();
  // The page's button: the change markers go, the page closes, then SIM_SIM::ProcessWorkDay.
  static void StartWork(int);

  // Composes the texts from the day's event keys (clearing the trip's ones) and starts the
  // method's sound.
  GUI_CommuteInScreen();
  // Stops the method's sound.
  ~GUI_CommuteInScreen() override;
  bool IsSpecial() const { return m_special; }

 private:
  bool m_special = false;  // caught drink-driving: written in the ink of bad news
};
