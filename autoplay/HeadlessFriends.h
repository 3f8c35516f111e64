#pragma once
// How the player without a window spends an evening out with its friends: which of tonight's
// evenings it picks on the social chooser, whom it drags onto it, and when a date with its partner
// is due. It knows what a player knows: what the screens show (the friend column's green tint for a
// friend keen on the chooser's evening, the friendship bars, the heart on the partner) and what it
// noted itself (when it last spent an evening with whom and of which kind, which invitations it
// turned down), never the town's hidden state.
#include <cstddef>
#include <vector>

class GUI_SocialActivityChooser;
class SIM_NPC;
class SIM_SocialiseType;

class HeadlessFriends {
 public:
  static void StartGame();

  // The player's own notes: an evening of this kind spent with these people, and an invitation it
  // turned down (pleaded poverty or let lapse).
  static void SpentEvening(const SIM_SocialiseType* type, const std::vector<SIM_NPC*>& company);
  static void TurnedDown(const SIM_NPC* inviter);
  // Days since the player last spent an evening with them; very many when it never did.
  static int DaysSinceMet(const SIM_NPC* npc);
  // The invitations from them the player turned down since it last spent an evening with them.
  static int TurnedDownSinceMet(const SIM_NPC* npc);
  // An evening of this kind spent so lately that the player is tired of it.
  static bool TiredOf(const SIM_SocialiseType* type);

  // A partner in the player's world who is due a date: the heart on a face the player has not
  // been out with for a few days.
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
