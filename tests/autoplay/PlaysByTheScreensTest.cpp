// The headless player makes the balance figures, so it may know only what a player can: what the
// screens show and what it noted itself. Its choices stay the same however the town's hidden state
// (interests not yet revealed, the romance's credit, the days apart it keeps, snub counts, a pet's
// evenings alone) is set, and its answers to an invitation are the answers the invitation window
// offers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GUI_NPCIconParts.h"
#include "GUI_PhoneMessage.h"
#include "GUI_SocialActivityChooser.h"
#include "HeadlessFriends.h"
#include "HeadlessPets.h"
#include "HeadlessPlayer.h"
#include "HeadlessShopping.h"
#include "HeadlessTownLife.h"
#include "SIM_Boredom.h"
#include "SIM_Finances.h"
#include "SIM_InterestType.h"
#include "SIM_NPC.h"
#include "SIM_PetBase.h"
#include "SIM_Romance.h"
#include "SIM_SIM.h"
#include "SIM_SocialInvitation.h"
#include "SIM_SocialiseType.h"
#include "SIM_Vede.h"

namespace {

constexpr unsigned kSeed = 2;

// A new game at its first evening, nothing chosen yet.
void NewGameAtEvening() {
  HeadlessPlayer::StartNewGame(kSeed);
  HeadlessPlayer::PlayToEndOfDay(true);
  ASSERT_EQ(SIM_GetSim()->GetTurnMode(), SIM_SIM::TURNMODE_EVENING);
}

std::vector<SIM_NPC*> Friends() {
  std::vector<SIM_NPC*> friends;
  for (SIM_NPC* npc : SIM_NPC::All)
    if (npc->DirectFriendOfVede() && !npc->IsHidden()) friends.push_back(npc);
  return friends;
}

SIM_SocialiseType* TypeNamed(const std::string& name) {
  for (SIM_SocialiseType* type : SIM_SocialiseType::All)
    if (type->GetName() == name) return type;
  return nullptr;
}

// A friend's invitation as a friend who organises an evening sends it: into the phone at once.
SIM_SocialInvitation* Invite(SIM_NPC* inviter, SIM_SocialiseType* type) {
  SIM_SocialInvitation* invitation = SIM_SocialInvitation::Create(inviter, type, SIM_SocialInvitation::IMPORTANCE_NORMAL);
  invitation->AddAttendee(inviter);
  invitation->ComposeInviteText();
  GUI_PhoneMessage::CreateSocialInvite(invitation);
  return invitation;
}

// What the player would do on the open chooser: the pages in the order it tries them, and on each
// page whom it would ask, by name. The same draws feed its own wishes each time.
std::vector<std::string> ChooserPicks(GUI_SocialActivityChooser* chooser) {
  const std::vector<SIM_NPC*> people = HeadlessFriends::People();
  std::srand(11);
  std::vector<std::string> picks;
  for (size_t page : HeadlessFriends::RankPages(chooser, people, false)) picks.push_back(std::to_string(page));
  for (size_t page = 0; page < chooser->GetOffered().size(); ++page) {
    picks.push_back(chooser->GetType()->GetName() + ":");
    for (SIM_NPC* npc : HeadlessFriends::GuestsToAsk(chooser, people)) picks.push_back(npc->GetFullName());
    GUI_SocialActivityChooser::NextPlace(chooser);
  }
  return picks;
}

}  // namespace

// The invitation window offers "can't afford it" only for an evening that costs something, and
// accepts whatever the cash in hand pays for: a player short of money goes to a friend's free
// evening, and pleads poverty only where the window lets it.
TEST(PlaysByTheScreens, AnswersAnInvitationAsItsWindowAllows) {
  struct Case {
    const char* type;
    float cash;
    bool goes;
    bool pleads;
  };
  const Case cases[] = {
      {"houseparty", 50.0f, true, false},     {"dinnerparty", 0.0f, true, false},
      {"boardgamenight", 99.0f, true, false}, {"chess", 20.0f, true, false},
      {"pub", 0.0f, false, true},             {"pub", 5000.0f, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " with " + std::to_string(c.cash));
    NewGameAtEvening();
    SIM_SocialiseType* type = TypeNamed(c.type);
    ASSERT_NE(type, nullptr);
    const std::vector<SIM_NPC*> friends = Friends();
    ASSERT_FALSE(friends.empty());
    SIM_GetFinances()->SetCash(c.cash);
    SIM_SocialInvitation* invitation = Invite(friends.front(), type);
    ASSERT_EQ(invitation->GetCost() > 0, std::string(c.type) == "pub");
    const HeadlessTownLife::Counts before = HeadlessTownLife::GetCounts();
    EXPECT_EQ(HeadlessTownLife::AnswerInvitations(), c.goes);
    const HeadlessTownLife::Counts& after = HeadlessTownLife::GetCounts();
    EXPECT_EQ(after.accepted - before.accepted, c.goes ? 1 : 0);
    EXPECT_EQ(after.pleaded - before.pleaded, c.pleads ? 1 : 0);
    if (!c.goes) {
      EXPECT_EQ(invitation->HasPleadedPoverty(), c.pleads);
      EXPECT_FALSE(invitation->IsAccepted());
    }
  }
  for (const std::string& line : HeadlessPlayer::LogProblems()) ADD_FAILURE() << line;
}

// The friend column tints a friend keen on the chooser's evening only when the player knows every
// one of their interests: what a friend hides, and how often they feel snubbed, change nothing of
// which evening the player picks or whom it asks, nor does the boredom with an evening the game keeps
// for the player.
TEST(PlaysByTheScreens, PicksEveningsAndGuestsByWhatTheFriendColumnShows) {
  NewGameAtEvening();
  GUI_SocialActivityChooser::Create();
  GUI_SocialActivityChooser* chooser = GUI_SocialActivityChooser::PTheWindow;
  ASSERT_NE(chooser, nullptr);
  ASSERT_GT(chooser->GetOffered().size(), 2u);
  // The friends a new game gives are known through and through: each now also hides an interest
  // that no evening on offer asks for, as a friend met later does.
  auto wantedByAnEvening = [](const std::string& name) {
    for (SIM_SocialiseType* type : SIM_SocialiseType::All)
      for (const SIM_SocialiseType::Interest* interest : type->GetInterests())
        if (interest->name == name) return true;
    return false;
  };
  std::string unasked;
  for (SIM_InterestType* type : SIM_InterestType::All)
    if (unasked.empty() && !wantedByAnEvening(type->GetName())) unasked = type->GetName();
  ASSERT_FALSE(unasked.empty());
  for (SIM_NPC* npc : HeadlessFriends::People()) {
    if (!npc->GetInterests().HasInterest(unasked)) npc->GetInterests().Add(SIM_Interest::Create(unasked));
    npc->GetInterests().SetSomeHidden(true);
  }
  const std::vector<std::string> before = ChooserPicks(chooser);

  // Every one of them now hides a liking for every evening on offer, and every other one feels
  // snubbed twice over; the player, who has been out to none of them, is bored of every other one
  // by the game's count.
  int changed = 0;
  for (size_t i = 0; i < chooser->GetOffered().size(); i += 2)
    SIM_GetVede()->GetBoredom()->AddEffect(chooser->GetOffered()[i]->GetName(), 1.0f);
  for (SIM_NPC* npc : HeadlessFriends::People()) {
    for (SIM_SocialiseType* type : chooser->GetOffered())
      for (const SIM_SocialiseType::Interest* wanted : type->GetInterests())
        if (!npc->GetInterests().HasInterest(wanted->name))
          if (SIM_Interest* hidden = SIM_Interest::Create(wanted->name)) npc->GetInterests().Add(hidden);
    if (++changed % 2) {
      npc->MitigatedSnub(nullptr);
      npc->MitigatedSnub(nullptr);
    }
  }
  ASSERT_GT(changed, 1);
  EXPECT_EQ(ChooserPicks(chooser), before);

  // What the player noted counts: nobody shows keen, so it asks the one who needs it most, and a
  // friend whose invitations it turned down twice needs it most.
  const std::vector<SIM_NPC*> people = HeadlessFriends::People();
  const std::vector<SIM_NPC*> asked = HeadlessFriends::GuestsToAsk(chooser, people);
  ASSERT_EQ(asked.size(), 1u);
  ASSERT_GT(GUI_NPCStatusBar::Level(asked.front()), 0.0f);
  SIM_NPC* letDown = people.front() == asked.front() ? people.back() : people.front();
  HeadlessFriends::TurnedDown(letDown);
  HeadlessFriends::TurnedDown(letDown);
  EXPECT_EQ(HeadlessFriends::GuestsToAsk(chooser, people), std::vector<SIM_NPC*>{letDown});

  // And so does what the tints show: a friend known through and through, keen on every evening,
  // is the one the player asks, whatever the page.
  SIM_NPC* known = asked.front();
  for (SIM_Interest* interest : known->GetInterests().GetInterests()) interest->SetVisible(true);
  known->GetInterests().SetSomeHidden(false);
  for (size_t page = 0; page < chooser->GetOffered().size(); ++page) {
    if (chooser->GetType()->GetProcessFunction() != "ROMANTIC") {
      EXPECT_EQ(HeadlessFriends::GuestsToAsk(chooser, people), std::vector<SIM_NPC*>{known}) << chooser->GetType()->GetName();
    }
    GUI_SocialActivityChooser::NextPlace(chooser);
  }
  GUI_SocialActivityChooser::Close();
}

// Nothing on screen shows the romance's credit or the days apart the game counts: a date and a
// gift come when the player's own notes say so, whatever those hold.
TEST(PlaysByTheScreens, TimesDatesAndGiftsByWhatItNoted) {
  struct Hidden {
    float credit;
    int daysApart;
  };
  const Hidden states[] = {{-1.0f, 0}, {1.0f, 0}, {-1.0f, 30}, {1.0f, 30}, {0.0f, 3}};
  std::vector<int> dates, gifts;
  for (const Hidden& hidden : states) {
    NewGameAtEvening();
    const std::vector<SIM_NPC*> friends = Friends();
    ASSERT_FALSE(friends.empty());
    SIM_Romance* romance = SIM_GetRomance();
    romance->SetRomanticPartner(friends.front());
    romance->ApplyRomanticCredit(hidden.credit);
    romance->SetDaysApart(hidden.daysApart);
    SIM_GetFinances()->SetCash(2000.0f);
    dates.push_back(HeadlessFriends::WantsADate() ? 1 : 0);
    gifts.push_back(HeadlessShopping::GiveAGift() ? 1 : 0);
  }
  for (size_t i = 1; i < dates.size(); ++i) {
    EXPECT_EQ(dates[i], dates[0]) << "hidden state " << i;
    EXPECT_EQ(gifts[i], gifts[0]) << "hidden state " << i;
  }

  // A partner never taken out is due a date; one taken out tonight is not, for four days.
  SIM_NPC* partner = SIM_GetRomance()->GetPartner();
  ASSERT_NE(partner, nullptr);
  EXPECT_TRUE(HeadlessFriends::WantsADate());
  HeadlessFriends::SpentEvening(TypeNamed("romanticdinner"), {partner});
  EXPECT_FALSE(HeadlessFriends::WantsADate());
  SIM_SIM* sim = SIM_GetSim();
  sim->SetTurnCount(sim->GetTurnCount() + 3);
  EXPECT_FALSE(HeadlessFriends::WantsADate());
  sim->SetTurnCount(sim->GetTurnCount() + 1);
  EXPECT_TRUE(HeadlessFriends::WantsADate());
}

// Two friends ask for the same evening: the player goes with one of them, and which one does not
// follow the snub count the game keeps out of sight.
TEST(PlaysByTheScreens, ChoosesBetweenInvitationsWithoutTheHiddenSnubCount) {
  std::vector<std::string> went;
  for (int snubbed = 0; snubbed < 3; ++snubbed) {
    NewGameAtEvening();
    const std::vector<SIM_NPC*> friends = Friends();
    ASSERT_GE(friends.size(), 2u);
    SIM_GetFinances()->SetCash(2000.0f);
    if (snubbed > 0) {
      friends[(size_t)snubbed - 1]->MitigatedSnub(nullptr);
      friends[(size_t)snubbed - 1]->MitigatedSnub(nullptr);
    }
    SIM_SocialInvitation* first = Invite(friends[0], TypeNamed("houseparty"));
    SIM_SocialInvitation* second = Invite(friends[1], TypeNamed("houseparty"));
    ASSERT_TRUE(HeadlessTownLife::AnswerInvitations());
    ASSERT_NE(first->IsAccepted(), second->IsAccepted());
    went.push_back(first->IsAccepted() ? "first" : "second");
  }
  EXPECT_EQ(went[1], went[0]);
  EXPECT_EQ(went[2], went[0]);

  // The one whose invitations the player itself turned down twice is the one it goes with.
  for (int turnedDown = 0; turnedDown < 2; ++turnedDown) {
    NewGameAtEvening();
    const std::vector<SIM_NPC*> friends = Friends();
    SIM_GetFinances()->SetCash(2000.0f);
    HeadlessFriends::TurnedDown(friends[(size_t)turnedDown]);
    HeadlessFriends::TurnedDown(friends[(size_t)turnedDown]);
    SIM_SocialInvitation* first = Invite(friends[0], TypeNamed("houseparty"));
    SIM_SocialInvitation* second = Invite(friends[1], TypeNamed("houseparty"));
    ASSERT_TRUE(HeadlessTownLife::AnswerInvitations());
    EXPECT_EQ(first->IsAccepted(), turnedDown == 0);
    EXPECT_EQ(second->IsAccepted(), turnedDown == 1);
    // Tonight's evening together wipes the slate.
    EXPECT_EQ(HeadlessFriends::TurnedDownSinceMet(friends[(size_t)turnedDown]), 0);
  }
}

// Nothing on screen counts a pet's evenings alone: the player keeps the dog company once it has
// itself spent three evenings without it, whatever the game's count says.
TEST(PlaysByTheScreens, KeepsTheDogCompanyByWhatItNoted) {
  std::vector<int> company;
  for (int hiddenAlone : {0, 10}) {
    NewGameAtEvening();
    SIM_PetBase* dog = SIM_PetBase::GetByName("dog");
    ASSERT_NE(dog, nullptr);
    dog->Purchase();
    dog->SetEveningsAlone(hiddenAlone);
    std::srand(5);
    HeadlessPets::SpendEvening();
    ASSERT_EQ(HeadlessPets::GetCounts().count("walkpark"), 0u);
    company.push_back((int)HeadlessPets::GetCounts().count("homewithpets"));
  }
  EXPECT_EQ(company[1], company[0]);
  EXPECT_EQ(company[0], 0);  // the dog came home tonight

  SIM_SIM* sim = SIM_GetSim();
  sim->SetTurnCount(sim->GetTurnCount() + 3);
  std::srand(5);
  EXPECT_TRUE(HeadlessPets::SpendEvening());
  EXPECT_EQ(HeadlessPets::GetCounts().count("homewithpets"), 1u);
}
