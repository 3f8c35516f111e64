#include "HeadlessTownLife.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "GUI_EventTicket.h"
#include "GUI_PhoneMessage.h"
#include "GUI_RomanticOffer.h"
#include "HeadlessReport.h"
#include "HeadlessStyle.h"
#include "SIM_Health.h"
#include "SIM_ScheduledEvents.h"
#include "SIM_Finances.h"
#include "SIM_NPC.h"
#include "SIM_Romance.h"
#include "SIM_SIM.h"
#include "SIM_SocialInvitation.h"
#include "SIM_SocialiseInstance.h"
#include "SIM_SocialiseType.h"

HeadlessTownLife::Counts HeadlessTownLife::TheCounts;
std::set<const void*> HeadlessTownLife::Answered;
std::set<int> HeadlessTownLife::Friends;
std::set<std::string> HeadlessTownLife::Attended;

namespace {
std::set<int> HeadlessFriendsNow() {
  std::set<int> friends;
  for (const SIM_NPC* npc : SIM_NPC::All) {
    if (npc->DirectFriendOfVede()) friends.insert(npc->GetSLID());
  }
  return friends;
}

// What the player cannot pay for without cutting into the cash it keeps for the fares.
bool HeadlessTooDear(SIM_SocialInvitation* invitation) {
  return (float)invitation->GetCost() > SIM_GetFinances()->GetCash() - HeadlessStyle::Current().reserve;
}

// What the invitation screen allows (the day not over, energy enough) and the player's purse.
bool HeadlessCanAccept(SIM_SocialInvitation* invitation) {
  return !HeadlessTooDear(invitation) && !SIM_GetSim()->IsDayFinished() &&
         !(invitation->GetType() && invitation->GetType()->IsTooTired());
}
}  // namespace

void HeadlessTownLife::StartGame() {
  TheCounts = Counts();
  Attended.clear();
  Answered.clear();
  Friends = HeadlessFriendsNow();
  GUI_RomanticOffer::Close();
}

bool HeadlessTownLife::AnswerInvitations() {
  std::vector<SIM_SocialInvitation*> invitations(SIM_SocialInvitation::All.begin(), SIM_SocialInvitation::All.end());
  // Read with the friend nearest to taking offence first: when two ask for the same evening, the
  // player goes with the one another snub would cost.
  std::stable_sort(invitations.begin(), invitations.end(), [](SIM_SocialInvitation* a, SIM_SocialInvitation* b) {
    return a->GetInvitee()->GetSnubCount() > b->GetInvitee()->GetSnubCount();
  });
  for (SIM_SocialInvitation* invitation : invitations) {
    if (!Answered.insert(invitation).second) continue;
    ++TheCounts.posted;
    // A friend's invitation is taken whenever the evening allows it; one the player cannot pay for
    // is declined as such; the rest (a second on an evening already spoken for) lapse.
    if (HeadlessCanAccept(invitation) && invitation->Accept()) {
      ++TheCounts.accepted;
      SIM_SocialiseInstance::Create(invitation);
      return true;
    }
    if (HeadlessTooDear(invitation)) {
      ++TheCounts.pleaded;
      invitation->PleadPoverty();
      continue;
    }
    ++TheCounts.lapsed;
  }
  return false;
}

void HeadlessTownLife::AnswerRomanticOffer() {
  // The offer stands open on the screen; the player answers it with one of its two buttons.
  GUI_RomanticOffer* offer = GUI_RomanticOffer::PTheWindow;
  if (!offer) return;
  SIM_NPC* npc = offer->GetNPC();
  if (npc->IsHidden() || SIM_GetRomance()->HasPartner()) {
    GUI_RomanticOffer::Close();
    return;
  }
  // A single player says yes.
  GUI_RomanticOffer::Accept(0);
  ++TheCounts.romances;
}

bool HeadlessTownLife::AttendSpecialEvent() {
  if (!SIM_GetHealth()->IsHealthy()) return false;
  const std::vector<GUI_PhoneMessage*> messages(GUI_PhoneMessage::All.begin(), GUI_PhoneMessage::All.end());
  for (GUI_PhoneMessage* message : messages) {
    if (message->GetType() != GUI_PhoneMessage::PHONE_SPECIALEVENT) continue;
    auto* event = static_cast<SIM_SpecialEvent*>(message->GetSubject());
    if (!event || !Attended.insert(event->GetName()).second) continue;
    // The message opens the ticket; its attend button spends the evening on the event, whose
    // report is read and closed.
    message->Open();
    if (!GUI_SpecialEvent::PTheWindow) continue;
    GUI_SpecialEvent::Attend(0);
    ++TheCounts.specialEvents;
    HeadlessReport::Reached("event", event->GetName());
    HeadlessReport::Evening("special_event");
    if (GUI_SpecialEventPostMortem::PTheWindow) GUI_SpecialEventPostMortem::Continue(0);
    return true;
  }
  return false;
}

void HeadlessTownLife::BeforeNight() {
  for (SIM_SocialInvitation* invitation : SIM_SocialInvitation::All) {
    if (invitation->IsAccepted() || !Answered.insert(invitation).second) continue;
    ++TheCounts.posted;
    ++TheCounts.lapsed;
  }
}

void HeadlessTownLife::AfterNight() {
  const std::set<int> now = HeadlessFriendsNow();
  for (int slid : now) TheCounts.friendsGained += Friends.count(slid) ? 0 : 1;
  for (int slid : Friends) TheCounts.friendsLost += now.count(slid) ? 0 : 1;
  Friends = now;
  Answered.clear();
}
