#pragma once
// How the player without a window spends an evening out with its friends: which of tonight's
// evenings it picks on the social chooser, whom it drags onto it, and when a date with its partner
// is due.
#include <cstddef>
#include <vector>

class GUI_SocialActivityChooser;
class SIM_NPC;

class HeadlessFriends {
 public:
  static void StartGame();

  // A partner in the player's world who is due a date.
  static bool WantsADate();
  // The chooser's pages (counted on from the one it shows) in the order the player tries them;
  // looking through them pages round once and leaves the chooser where it was.
  static std::vector<size_t> RankPages(GUI_SocialActivityChooser* chooser, const std::vector<SIM_NPC*>& people,
                                       bool date);
  // Whom the player asks to the chooser's evening, in order: the partner first, then those keen on
  // it, the weakest friendship first; the rest only when nobody is keen.
  static std::vector<SIM_NPC*> GuestsToAsk(GUI_SocialActivityChooser* chooser, const std::vector<SIM_NPC*>& people);
  // The people the player can see and ask: every face it was introduced to, still in its world.
  static std::vector<SIM_NPC*> People();
  // An evening out as a player spends it, through the social chooser. False when nothing came of
  // it: the chooser is closed again and the evening is still free.
  static bool GoOut();
};
