#include "HeadlessFriends.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "CInput.h"
#include "GRandom.h"
#include "GUI_ButtonText.h"
#include "GUI_DragIcon.h"
#include "GUI_HintHelp.h"
#include "GUI_NPCMessage.h"
#include "GUI_NPCIcon.h"
#include "GUI_NPCIconParts.h"
#include "GUI_SocialActivityChooser.h"
#include "GUI_WindowManager.h"
#include "HeadlessOutings.h"
#include "HeadlessPlayer.h"
#include "HeadlessStyle.h"
#include "SIM_BowlingTeam.h"
#include "SIM_Finances.h"
#include "SIM_NPC.h"
#include "SIM_Romance.h"
#include "SIM_SIM.h"
#include "SIM_SocialiseType.h"

namespace {

// A partner not taken out for this many days gets a date.
constexpr int kDaysApartBeforeADate = 4;
// A friend whose invitations the player turned down this many times since they last met is asked
// out first.
constexpr int kSnubsToMakeUpFor = 2;
// An evening of a kind spent fewer days ago than this leaves the player tired of it.
constexpr int kDaysTiredOfAnEvening = 6;
// The turn of an evening that never was: long enough ago for every count of days.
constexpr int kNever = -1000000;

// What the player noted of each person it knows, by name (a load makes the people anew).
struct Note {
  int lastMet = kNever;
  int turnedDown = 0;
};
std::map<std::string, Note> g_notes;
// The turn of the last evening of each kind, by the kind's name.
std::map<std::string, int> g_lastOfKind;

int Today() { return (int)SIM_GetSim()->GetTurnCount(); }

// Who said no, how often in a row, and until which turn the player leaves them be: one no can be
// bad luck, but a player told "not with you" every time stops asking for longer and longer.
struct Refusals {
  int inARow = 0;
  int until = 0;
};
std::map<std::string, Refusals> g_refusals;
constexpr int kDaysPerRefusal = 3;

// The turn on which an evening out came to nothing (a restaurant with no table anywhere): the
// player does not try again that evening.
int g_turnedAwayOn = -1;

// The green tint of the friend's face while the chooser shows an evening.
bool ShowsKeen(const SIM_NPC* npc) {
  const GUI_NPCIcon* icon = npc->GetIcon();
  return icon && icon->ShowsInterest();
}

// The partner, unless the romance is over or the partner has left the player's world.
SIM_NPC* VisiblePartner() {
  SIM_NPC* partner = SIM_GetRomance()->GetPartner();
  return partner && !partner->IsHidden() ? partner : nullptr;
}

// How much the player itself wants this evening, beyond what the friends would like: a romantic
// evening when a date is due (never without a partner), no drink for a player giving it up, and
// otherwise what the style fancies tonight (practice at the lanes only until the team has asked);
// a habit (a fancy of kHabit or more) wins even over being tired of it.
constexpr float kHabit = 0.75f;
float OwnWish(SIM_SocialiseType* type, float friends, bool date) {
  const std::string& process = type->GetProcessFunction();
  // What the evening would cost the player as host must leave the reserve.
  const float cost = (float)std::max(type->GetHostCost(), type->GetEffectiveCostPerHead());
  if (cost > SIM_GetFinances()->GetCash() - HeadlessStyle::Current().reserve) return -3.0f * (friends + 1.0f);
  if (process == "ROMANTIC") return date ? 4.0f * (friends + 1.0f) : -2.0f * (friends + 1.0f);
  if (HeadlessStyle::AvoidsDrink() && (process == "BEER" || process == "NIGHTCLUB")) return -2.0f * (friends + 1.0f);
  if (process == "BOWLING" && (SIM_GetBowlingTeam()->IsOnTeam() || SIM_GetBowlingTeam()->HasBeenOnTeam())) return 0.0f;
  const float fancy = HeadlessStyle::FancyFor(type);
  if (!GRandom::IsChance(fancy)) return 0.0f;
  return fancy >= kHabit ? 2.0f * (friends + 1.0f) : friends + 1.0f;
}

// A person's message or a hint up over the chooser's middle is read and closed (the message
// with its button, the hint with its cross) before a face is let go there: a face dropped on
// another window goes nowhere, as it does for a player.
void ClearTheChooser(const GUI_SocialActivityChooser* chooser) {
  GUI_WindowManager* manager = GUI_GetWindowManager();
  for (int closed = 0; closed < 8; ++closed) {
    GUI_WindowBase* over = manager->WindowAt(chooser->GetCenterX(), chooser->GetCenterY());
    if (dynamic_cast<GUI_NPCMessage*>(over)) {
      GUI_NPCMessage::Close();
    } else if (dynamic_cast<GUI_HintHelp*>(over)) {
      delete over;  // what its close button does
    } else {
      return;
    }
  }
}

}  // namespace

void HeadlessFriends::StartGame() {
  g_turnedAwayOn = -1;
  g_refusals.clear();
  g_notes.clear();
  g_lastOfKind.clear();
}

void HeadlessFriends::SpentEvening(const SIM_SocialiseType* type, const std::vector<SIM_NPC*>& company) {
  const int today = Today();
  if (type) g_lastOfKind[type->GetName()] = today;
  for (const SIM_NPC* npc : company) {
    if (!npc) continue;
    Note& note = g_notes[npc->GetFullNameAsWritten()];
    note.lastMet = today;
    note.turnedDown = 0;
  }
}

void HeadlessFriends::TurnedDown(const SIM_NPC* inviter) {
  if (inviter) ++g_notes[inviter->GetFullNameAsWritten()].turnedDown;
}

int HeadlessFriends::DaysSinceMet(const SIM_NPC* npc) {
  auto note = npc ? g_notes.find(npc->GetFullNameAsWritten()) : g_notes.end();
  return Today() - (note == g_notes.end() ? kNever : note->second.lastMet);
}

int HeadlessFriends::TurnedDownSinceMet(const SIM_NPC* npc) {
  auto note = npc ? g_notes.find(npc->GetFullNameAsWritten()) : g_notes.end();
  return note == g_notes.end() ? 0 : note->second.turnedDown;
}

bool HeadlessFriends::TiredOf(const SIM_SocialiseType* type) {
  auto last = type ? g_lastOfKind.find(type->GetName()) : g_lastOfKind.end();
  return last != g_lastOfKind.end() && Today() - last->second < kDaysTiredOfAnEvening;
}

bool HeadlessFriends::WantsADate() {
  SIM_NPC* partner = VisiblePartner();
  return partner && DaysSinceMet(partner) >= kDaysApartBeforeADate;
}

std::vector<SIM_NPC*> HeadlessFriends::People() {
  std::vector<SIM_NPC*> people;
  for (SIM_NPC* npc : SIM_NPC::All)
    if (npc->IsIntroduced() && !npc->IsHidden()) people.push_back(npc);
  return people;
}

std::vector<size_t> HeadlessFriends::RankPages(GUI_SocialActivityChooser* chooser, const std::vector<SIM_NPC*>& people,
                                               bool date) {
  // The pages looked through with the arrow, as the friend column's tints show who would enjoy
  // each; the player goes back to the one most of them would like, or it would like itself (the
  // first of equals).
  const size_t offered = chooser->GetOffered().size();
  std::vector<std::pair<float, size_t>> ranked;
  for (size_t page = 0; page < offered; ++page) {
    float score = 0.0f;
    for (SIM_NPC* npc : people) score += ShowsKeen(npc) ? 1.0f : 0.0f;
    // An evening the player is tired of goes last, whoever would like it.
    if (TiredOf(chooser->GetType())) score -= (float)people.size() + 1.0f;
    score += OwnWish(chooser->GetType(), (float)people.size(), date);
    ranked.push_back({-score, page});
    GUI_SocialActivityChooser::NextPlace(chooser);
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<size_t> pages;
  for (const auto& entry : ranked) pages.push_back(entry.second);
  return pages;
}

std::vector<SIM_NPC*> HeadlessFriends::GuestsToAsk(GUI_SocialActivityChooser* chooser, const std::vector<SIM_NPC*>& people) {
  if (!chooser->GetType()) return {};
  // Those the tints show keen first, and among them the lowest friendship bar first: those are the
  // ones who need an evening out; a friend the player has let down more than once counts as the
  // weakest of all.
  auto need = [](SIM_NPC* npc) {
    const float strength = TurnedDownSinceMet(npc) >= kSnubsToMakeUpFor ? 0.0f : GUI_NPCStatusBar::Level(npc);
    return (ShowsKeen(npc) ? 0.0f : 2.0f) + strength;
  };
  const int today = Today();
  std::vector<SIM_NPC*> asked;
  for (SIM_NPC* npc : people) {
    auto refused = g_refusals.find(npc->GetFullNameAsWritten());
    if (refused == g_refusals.end() || refused->second.until <= today) asked.push_back(npc);
  }
  std::stable_sort(asked.begin(), asked.end(), [&](SIM_NPC* a, SIM_NPC* b) { return need(a) < need(b); });
  // Whom the tints show cold to it the player leaves out, save one when nobody is keen.
  size_t keen = 0;
  while (keen < asked.size() && need(asked[keen]) < 2.0f) ++keen;
  asked.resize(std::min(asked.size(), std::max<size_t>(keen, 1)));
  // The partner comes first, keen or not: an evening out without them is a snub.
  if (SIM_NPC* partner = VisiblePartner()) {
    asked.erase(std::remove(asked.begin(), asked.end(), partner), asked.end());
    asked.insert(asked.begin(), partner);
  }
  return asked;
}

// The social button, a few pages of what is on, friends dragged from their icons onto the chooser
// (some say no), Socialise, and the report's continue button. A partner is always asked along
// first. Nothing comes of it with nothing on, too few guests, no money or no table.
bool HeadlessFriends::GoOut() {
  const int turn = Today();
  if (g_turnedAwayOn == turn) return false;
  GUI_SocialActivityChooser::Create();
  GUI_SocialActivityChooser* chooser = GUI_SocialActivityChooser::PTheWindow;
  if (!chooser) return false;
  HeadlessPlayer::BetweenPresses();
  if (chooser->GetOffered().empty()) {
    GUI_SocialActivityChooser::Close();
    return false;
  }
  const std::vector<SIM_NPC*> people = People();
  const bool date = WantsADate();
  const std::vector<size_t> ranked = RankPages(chooser, people, date);
  const size_t offered = chooser->GetOffered().size();
  size_t current = 0;
  const int wanted = 1 + std::rand() % 4;
  // The best page first and, when nobody will come to that, the next best, up to three.
  for (size_t tried = 0; tried < ranked.size() && tried < 3; ++tried) {
    // Paging on empties the guests already asked.
    while (current != ranked[tried]) {
      GUI_SocialActivityChooser::NextPlace(chooser);
      current = (current + 1) % offered;
    }
    const int today = Today();
    // Each dragged from the friend column onto the middle of the chooser and let go there, until
    // the places the player wants filled are filled or everybody was asked.
    for (SIM_NPC* npc : GuestsToAsk(chooser, people)) {
      if ((int)chooser->GetInvitees().size() >= wanted) break;
      ClearTheChooser(chooser);
      GUI_DragIcon::Create(npc);
      CInput* input = GetInput();
      input->mouseX = chooser->GetCenterX();
      input->mouseY = chooser->GetCenterY();
      GUI_DragIcon::Drop();
      const bool stillOpen = GUI_SocialActivityChooser::PTheWindow == chooser;
      Refusals& refusals = g_refusals[npc->GetFullNameAsWritten()];
      if (stillOpen && chooser->IsInvited(npc)) {
        refusals.inARow = 0;
      } else {
        refusals.until = today + kDaysPerRefusal * ++refusals.inARow;
      }
      if (!stillOpen) return false;  // a refusal's window closed it
    }
    chooser->UpdateSocialiseButton();  // as the frame would before the player looks at it
    if (chooser->GetSocialiseButton()->IsEnabled()) break;
  }
  if (!chooser->GetSocialiseButton()->IsEnabled()) {
    GUI_SocialActivityChooser::Close();
    return false;
  }
  const SIM_SocialiseType* type = chooser->GetType();
  std::vector<SIM_NPC*> company;
  for (SIM_Person* guest : chooser->GetInvitees()) company.push_back(dynamic_cast<SIM_NPC*>(guest));
  const int slotsUsed = SIM_GetSim()->GetSlotsUsed();
  GUI_SocialActivityChooser::Socialise(0);
  HeadlessPlayer::BetweenPresses();
  HeadlessOutings::FinishOpenOuting();  // the report, or first the machine or the fight
  if (SIM_GetSim()->GetSlotsUsed() == slotsUsed && SIM_GetSim()->GetTurnMode() == SIM_SIM::TURNMODE_EVENING) {
    g_turnedAwayOn = turn;  // turned away: the evening is still free
    return false;
  }
  SpentEvening(type, company);
  return true;
}
