#include "HeadlessTownLife.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "GUI_EventTicket.h"
#include "GUI_PhoneMessage.h"
#include "GUI_RomanticOffer.h"
#include "GUI_ButtonText.h"
#include "GUI_SocialInvitation.h"
#include "HeadlessFriends.h"
#include "HeadlessPlayer.h"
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

// What the player cannot pay for without cutting into the cash it keeps for the fares; an evening
// that costs nothing cuts into nothing.
bool HeadlessTooDear(const SIM_SocialInvitation* invitation) {
  const float cost = (float)invitation->GetCost();
  return cost > 0.0f && cost > SIM_GetFinances()->GetCash() - HeadlessStyle::Current().reserve;
}

// The invitation's answers as its window offers them this frame.
bool HeadlessOffered(const GUI_ButtonText* button) { return button && button->IsVisible() && button->IsEnabled(); }
}  // namespace

void HeadlessTownLife::StartGame() {
  TheCounts = Counts();
  Attended.clear();
  Answered.clear();
  Friends = HeadlessFriendsNow();
  GUI_RomanticOffer::Close();
}

bool HeadlessTownLife::AnswerInvitations() {
  std::vector<GUI_PhoneMessage*> messages;
  for (GUI_PhoneMessage* message : GUI_PhoneMessage::All)
    if (message->GetType() == GUI_PhoneMessage::PHONE_SOCIALINVITE && message->GetSubject()) messages.push_back(message);
  // Read with the friend the player has turned down most often since they last met first: when
  // two ask for the same evening, the player goes with the one another snub would cost.
  auto inviter = [](const GUI_PhoneMessage* message) {
    return static_cast<const SIM_SocialInvitation*>(message->GetSubject())->GetInvitee();
  };
  std::stable_sort(messages.begin(), messages.end(), [&](const GUI_PhoneMessage* a, const GUI_PhoneMessage* b) {
    return HeadlessFriends::TurnedDownSinceMet(inviter(a)) > HeadlessFriends::TurnedDownSinceMet(inviter(b));
  });
  for (GUI_PhoneMessage* message : messages) {
    auto* invitation = static_cast<SIM_SocialInvitation*>(message->GetSubject());
    if (!Answered.insert(invitation).second) continue;
    ++TheCounts.posted;
    // Opened from the phone; the player answers with what the window offers. A friend's
    // invitation is taken whenever the window allows it and the purse does; one the player cannot
    // pay for is declined as such where the window offers that; the rest (a second on an evening
    // already spoken for) are closed and lapse.
    message->Open();
    GUI_SocialInvitation* window = GUI_SocialInvitation::PTheWindow;
    if (!window || window->GetInvitation() != invitation) {
      ++TheCounts.lapsed;
      HeadlessFriends::TurnedDown(invitation->GetInvitee());
      continue;
    }
    HeadlessPlayer::BetweenPresses();
    window->UpdateButtons();  // as the frame would before the player looks at it
    if (HeadlessOffered(window->GetAcceptButton()) && !HeadlessTooDear(invitation)) {
      // Who is going: the friend who asked, and the faces of the window's row.
      std::vector<SIM_NPC*> company = {invitation->GetInvitee()};
      for (const GUI_InvitationPortrait* face : window->GetAttendeePortraits())
        if (face->ShowsFace()) company.push_back(face->GetNPC());
      const SIM_SocialiseType* type = invitation->GetType();
      GUI_SocialInvitation::Accept(0);
      if (invitation->IsAccepted()) {
        ++TheCounts.accepted;
        HeadlessFriends::SpentEvening(type, company);
        return true;
      }
    } else if (HeadlessOffered(window->GetNoCashButton()) && HeadlessTooDear(invitation)) {
      ++TheCounts.pleaded;
      HeadlessFriends::TurnedDown(invitation->GetInvitee());
      GUI_SocialInvitation::NoCash(0);
      continue;
    }
    ++TheCounts.lapsed;
    HeadlessFriends::TurnedDown(invitation->GetInvitee());
    GUI_SocialInvitation::Reject(0);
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
    HeadlessFriends::TurnedDown(invitation->GetInvitee());
  }
}

void HeadlessTownLife::AfterNight() {
  const std::set<int> now = HeadlessFriendsNow();
  for (int slid : now) TheCounts.friendsGained += Friends.count(slid) ? 0 : 1;
  for (int slid : Friends) TheCounts.friendsLost += now.count(slid) ? 0 : 1;
  Friends = now;
  Answered.clear();
}
