// Friends inviting the player: the day's chance, the evening a friend hosts (who comes, who pays),
// the invitation's answers, snubs up to a lost friendship, and subsidised guests.
#include <set>

#include "GTranslation.h"
#include "PeopleTestSupport.h"
#include "SIM_Finances.h"
#include "SIM_Romance.h"
#include "SIM_SocialInvitation.h"
#include "SIM_SocialiseType.h"
#include "SIM_Statistics.h"
#include "SIM_Subsidies.h"

namespace {

// Every test starts from Town's own setup, then resets romance and sets the player's cash to 0.
// With no cash, a plea of poverty is a true one unless a test sets cash itself. GV_SNUBRELEFFECT
// of -0.05 is the strength a normal snub takes, so 0.9 becomes 0.85 in the snub test.
class Invitations : public peopletest::Town {
 protected:
  void SetUp() override {
    Town::SetUp();
    SIM_GetRomance()->Reset();
    SIM_GetFinances()->SetCash(0.0f);
    Set("GV_FRIEND_LOST_THRESHHOLD", 0.01f);
    Set("GV_SNUBRELEFFECT", -0.05f);
  }
  // Invitations and subsidies are cleared first, then the event types are closed, and Town's
  // teardown runs last. No invitation, subsidy or type made by one test is left for the next.
  void TearDown() override {
    SIM_SocialInvitation::Clear();
    SIM_Subsidies::Clear();
    SIM_SocialiseType::Close();
    Town::TearDown();
  }

  // A type every NPC with an interest likes, at the costs given.
  static SIM_SocialiseType* Type(int hostCost, int perHead, int maxAttendees = 6) {
    // The type is allocated with new and handed back; the tests never delete it themselves. The
    // lower attendee limit is fixed at 2 and only the upper one varies.
    auto* type = new SIM_SocialiseType;
    type->SetCosts(hostCost, perHead);
    type->SetAttendeeLimits(2, maxAttendees);
    // Weight 1.0 on every interest type means any NPC holding at least one interest finds the
    // evening fully attractive. Choice and acceptance then never turn on a missing interest.
    for (const SIM_InterestType* interest : SIM_InterestType::All) type->AddInterest(interest->GetName(), 1.0f);
    return type;
  }
  // An NPC without hidden traits, so that no trait softens or sharpens its answer by chance.
  static SIM_NPC* Plain(SIM_NPC* npc) {
    // Clearing the hidden attributes removes traits such as "understanding". The snub test below
    // shows that trait forgiving a normal snub outright.
    npc->GetHiddenAttributes().clear();
    return npc;
  }
  static void SetCash(SIM_NPC* npc, float cash) {
    // Spending everything the NPC holds first leaves the NPC with exactly the given cash, whatever
    // it started with.
    npc->SpendMoney(npc->GetCash());
    npc->AddCash(cash);
  }
};

TEST_F(Invitations, TheDaysChanceFollowsDaysUnseenTheLinkAndHowManyFriendsCompete) {
  Set("GV_NPC_INVITEPROB", 0.01f);
  struct Case {
    const char* what;
    int friends;  // the player's, this NPC included
    float strength;
    int daysUnseen;
    float chance;
  };
  const Case cases[] = {
      {"three friends divide by 1", 3, 0.5f, 10, 0.1f * 0.5f},
      {"ten friends divide by 8", 10, 0.5f, 10, 0.1f * 0.5f / 8.0f},
      {"a weak link counts as 0.25", 3, 0.1f, 10, 0.1f * 0.25f},
      {"never seen today: no chance", 3, 0.9f, 0, 0.0f},
      {"a long absence caps at certainty", 1, 1.0f, 500, 1.0f},
  };
  for (const Case& c : cases) {
    // Closing every NPC before each case makes the friend count exactly c.friends: the one with
    // the case's strength plus c.friends - 1 others.
    SIM_NPC::Close();
    SIM_NPC* npc = Friend(c.strength);
    for (int i = 1; i < c.friends; ++i) Friend();
    npc->SetDaysSinceSeen(c.daysUnseen);
    EXPECT_NEAR(npc->GetInviteChance(), c.chance, 1e-6f) << c.what;
  }
}

TEST_F(Invitations, AHostTakesAtMostSixHeadsAndPaysOnlyWithALinkInCreditAndTheCash) {
  // Six NPCs linked to the host are offered each time. A limit of 3 must yield 2 attendees (host
  // and one guest), and a limit of 20 must yield 5. The host comes first, and every attendee is
  // marked busy.
  for (int max : {3, 20}) {
    SIM_NPC::Close();
    SIM_SocialInvitation::Clear();
    SIM_NPC* host = Plain(Friend(0.6f));
    for (int i = 0; i < 6; ++i) Link(host, Npc(), 0.5f, true);
    host->HostEvent(Type(0, 0, max));
    ASSERT_EQ(SIM_SocialInvitation::All.size(), 1u);
    const SIM_SocialInvitation* invitation = SIM_SocialInvitation::All.front();
    EXPECT_EQ(invitation->GetAttendees().size(), max == 3 ? 2u : 5u) << "the host and " << (max == 3 ? 1 : 4)
                                                                      << " guests for " << max;
    EXPECT_EQ(invitation->GetAttendees().front(), host);
    for (SIM_NPC* guest : invitation->GetAttendees()) EXPECT_TRUE(guest->IsBusy());
  }
  // The hosting is written to the log with the words "organised by".
  EXPECT_NE(Log().find("organised by"), std::string::npos);

  struct Case {
    float cash;
    float balance;
    float strength;
    bool pays;
  };
  // With Type(0, 10), only the first case pays: cash 20, balance 5 and strength 0.6. One unit of
  // cash less (19) fails, a balance of 0 fails, and strength 0.5 fails. A paying host drops the
  // player's cost to 0 and adds the SOCIAL_PAYOFFER text to the invitation; otherwise the cost
  // stays at the per-head 10.
  const Case cases[] = {{20.0f, 5.0f, 0.6f, true},
                        {19.0f, 5.0f, 0.6f, false},
                        {100.0f, 0.0f, 0.6f, false},
                        {100.0f, 5.0f, 0.5f, false}};
  for (const Case& c : cases) {
    SIM_NPC::Close();
    SIM_SocialInvitation::Clear();
    SIM_NPC* host = Plain(Friend(c.strength));
    host->GetRelationship(SIM_GetVede())->AdjustBalance(c.balance);
    SetCash(host, c.cash);
    host->HostEvent(Type(0, 10));
    const SIM_SocialInvitation* invitation = SIM_SocialInvitation::All.front();
    EXPECT_EQ(invitation->InviterPays(), c.pays) << "cash " << c.cash << ", balance " << c.balance << ", strength "
                                                 << c.strength;
    EXPECT_EQ(invitation->GetCost(), c.pays ? 0 : 10);
    const std::string offer = GTranslation::GetString("SOCIAL_PAYOFFER");
    EXPECT_EQ(invitation->GetInviteText().find(offer) != std::string::npos, c.pays);
    // A '<' left in the text would be a token that was never replaced.
    EXPECT_EQ(invitation->GetInviteText().find('<'), std::string::npos) << invitation->GetInviteText();
  }
}

// Importance sets three things at once: the snub count added (1, 2 or 3), the strength lost (0.05,
// 0.1 or 0.125), and the set of sulk delays drawn.
TEST_F(Invitations, SnubsWeighAndSulkByImportanceAndAnUnderstandingFriendForgivesTheOrdinary) {
  struct Case {
    SIM_SocialInvitation::IMPORTANCE importance;
    int weight;
    std::set<int> delays;
    float loss;
  };
  const Case cases[] = {{SIM_SocialInvitation::IMPORTANCE_NORMAL, 1, {5, 6, 7}, 0.05f},
                        {SIM_SocialInvitation::IMPORTANCE_IMPORTANT, 2, {10, 12, 14}, 0.1f},
                        {SIM_SocialInvitation::IMPORTANCE_BIRTHDAY, 3, {12, 15, 17}, 0.125f}};
  SIM_SocialiseType* type = Type(0, 5);
  for (const Case& c : cases) {
    std::set<int> seen;
    // Forty fresh friends per importance are needed because the delay is drawn. The set must equal
    // the expected one, so a delay outside it fails, and so does a delay never drawn.
    for (int i = 0; i < 40; ++i) {
      SIM_NPC* npc = Plain(Friend(0.9f));
      npc->Snub(SIM_SocialInvitation::Create(npc, type, c.importance));
      EXPECT_EQ(npc->GetSnubCount(), c.weight);
      EXPECT_NEAR(npc->GetRelationship(SIM_GetVede())->GetStrength(), 0.9f - c.loss, 1e-5f);
      EXPECT_TRUE(npc->IsSnubbed());
      seen.insert(npc->GetSnubDelay());
    }
    EXPECT_EQ(seen, c.delays) << "importance " << c.importance;
  }

  // An understanding friend forgives a normal snub entirely: no count and no snubbed state. An
  // important snub still adds its full weight of 2.
  SIM_NPC* understanding = Plain(Friend(0.9f));
  understanding->GetHiddenAttributes().push_back("understanding");
  understanding->Snub(SIM_SocialInvitation::Create(understanding, type, SIM_SocialInvitation::IMPORTANCE_NORMAL));
  EXPECT_EQ(understanding->GetSnubCount(), 0);
  EXPECT_FALSE(understanding->IsSnubbed());
  understanding->Snub(SIM_SocialInvitation::Create(understanding, type, SIM_SocialInvitation::IMPORTANCE_IMPORTANT));
  EXPECT_EQ(understanding->GetSnubCount(), 2) << "an important evening is not forgiven";

  // An NPC with no link to the player still has the snub counted.
  SIM_NPC* stranger = Plain(Npc());
  stranger->Snub(SIM_SocialInvitation::Create(stranger, type, SIM_SocialInvitation::IMPORTANCE_NORMAL));
  EXPECT_EQ(stranger->GetSnubCount(), 1) << "no link to the player, still counted";
}

TEST_F(Invitations, FourSnubsEndAFriendshipAndAPartnerDumpsInstead) {
  SIM_SocialiseType* type = Type(0, 5);
  // Three pleas of poverty: the third counts 3, and the full snub it brings makes 4.
  SIM_NPC* pleaded = Plain(Friend(0.9f));
  // The friend must still be visible before each plea, so the friendship can only be lost at the
  // third.
  for (int i = 0; i < 3; ++i) {
    ASSERT_FALSE(pleaded->IsHidden()) << "after " << i << " pleas";
    SIM_SocialInvitation::Create(pleaded, type, SIM_SocialInvitation::IMPORTANCE_NORMAL)->PleadPoverty();
  }
  EXPECT_TRUE(pleaded->IsHidden());
  EXPECT_EQ(pleaded->GetSnubCount(), 4);

  // Two important snubs weigh 2 + 2 = 4. For a romantic partner that ends the romance, sets
  // compatibility to 0 and hides the NPC, as four snubs hide a friend.
  SIM_NPC* partner = Plain(Friend(0.9f, SIM_FEMALE));
  partner->SetRomanticCompatibility(0.8f);
  SIM_GetRomance()->SetRomanticPartner(partner);
  for (int i = 0; i < 2; ++i)
    partner->Snub(SIM_SocialInvitation::Create(partner, type, SIM_SocialInvitation::IMPORTANCE_IMPORTANT));
  EXPECT_FALSE(SIM_GetRomance()->HasPartner());
  EXPECT_EQ(partner->GetRomanticCompatibility(), 0.0f);
  EXPECT_TRUE(partner->IsHidden());
}

TEST_F(Invitations, TheDaysEndRejectsWhatWasNotAcceptedAndTheFriendsGoWithoutThePlayer) {
  // kVariableCost is the "VARIABLE" per-head marker; the evening is priced at its estimate of 20
  // per head.
  SIM_SocialiseType* variable = Type(0, SIM_SocialiseType::kVariableCost);
  SIM_NPC* accepted = Plain(Friend(0.9f));
  SIM_NPC* ignored = Plain(Friend(0.9f));
  SIM_NPC* pleaded = Plain(Friend(0.9f));
  SIM_NPC* guest = Plain(Npc());
  // Each NPC holds 100, so a friend who goes without the player ends the day with 100 - 20 = 80.
  for (SIM_NPC* npc : {accepted, ignored, pleaded, guest}) SetCash(npc, 100.0f);
  SIM_SocialInvitation* a = SIM_SocialInvitation::Create(accepted, variable, SIM_SocialInvitation::IMPORTANCE_NORMAL);
  SIM_SocialInvitation* b = SIM_SocialInvitation::Create(ignored, variable, SIM_SocialInvitation::IMPORTANCE_NORMAL);
  SIM_SocialInvitation* c = SIM_SocialInvitation::Create(pleaded, variable, SIM_SocialInvitation::IMPORTANCE_NORMAL);
  b->AddAttendee(ignored);
  b->AddAttendee(guest);
  EXPECT_EQ(b->GetCost(), 20) << "a \"VARIABLE\" evening costs its estimate, never the marker";

  // The player still has 0 cash from SetUp here, so d's plea is true and runs no script. Raising
  // cash to 50 afterwards makes c's plea false, which raises the player's stress.
  SIM_NPC* poor = Plain(Friend(0.9f));
  SIM_SocialInvitation* d = SIM_SocialInvitation::Create(poor, variable, SIM_SocialInvitation::IMPORTANCE_NORMAL);
  const float stress = SIM_GetVede()->GetValue("stress");
  d->PleadPoverty();  // a true plea: no money at all
  EXPECT_EQ(SIM_GetVede()->GetValue("stress"), stress);
  SIM_GetFinances()->SetCash(50.0f);
  c->PleadPoverty();  // a false plea: the player had the money
  EXPECT_GT(SIM_GetVede()->GetValue("stress"), stress) << "the white lie's script ran";
  EXPECT_EQ(pleaded->GetSnubCount(), 1);
  a->Accept();
  // At the day's end every invitation not accepted lapses. Ignored invitation b snubs its friend
  // once, and its attendees go and pay 20 each. c already snubbed on its plea and is not snubbed
  // again.
  SIM_SocialInvitation::SnubOthers();

  EXPECT_EQ(accepted->GetSnubCount(), 0);
  EXPECT_EQ(ignored->GetSnubCount(), 1);
  EXPECT_EQ(pleaded->GetSnubCount(), 1) << "a plea is not snubbed twice";
  EXPECT_FLOAT_EQ(ignored->GetCash(), 80.0f);
  EXPECT_FLOAT_EQ(guest->GetCash(), 80.0f);
  EXPECT_EQ(SIM_GetStatistics()->GetIntCounter("INVITES_ACCEPTED"), 1);
  // Three invitations are rejected: b by lapsing, c and d by pleas. Only a is counted as accepted.
  EXPECT_EQ(SIM_GetStatistics()->GetIntCounter("INVITES_REJECTED"), 3);

  SIM_SocialInvitation::Clear();
  EXPECT_TRUE(SIM_SocialInvitation::All.empty());
}

TEST_F(Invitations, AnAnsweredOrLapsedInvitationTakesNoSecondAnswerAndSnubsOnce) {
  // The day-two fault: an invitation lapsed into a snub at the day's end, then a plea of poverty
  // from the inbox snubbed the friend again and the friendship ended. Every answer after the first
  // (the day's lapse included) must leave the friend, the money and the counts as they were.
  enum Answer { ACCEPT, PLEAD, LAPSE };
  const char* names[] = {"accept", "plead poverty", "lapse"};
  SIM_SocialiseType* type = Type(0, 10);
  // All nine pairs of a first answer and a second answer run on a fresh town, with fresh
  // statistics and one important invitation each.
  for (Answer first : {ACCEPT, PLEAD, LAPSE}) {
    for (Answer again : {ACCEPT, PLEAD, LAPSE}) {
      const std::string label = std::string(names[first]) + " then " + names[again];
      SIM_NPC::Close();
      SIM_SocialInvitation::Clear();
      SIM_GetStatistics()->Reset();
      SIM_GetFinances()->SetCash(50.0f);  // a false plea runs its script: still one snub
      SIM_NPC* host = Plain(Friend(0.9f));
      SetCash(host, 100.0f);
      SIM_SocialInvitation* invitation =
          SIM_SocialInvitation::Create(host, type, SIM_SocialInvitation::IMPORTANCE_IMPORTANT);
      invitation->AddAttendee(host);
      // Only Accept reports a result. A plea or a lapse returns false, so answer(first) is true
      // only when the first answer is an accept.
      auto answer = [&](Answer a) {
        if (a == ACCEPT) return invitation->Accept();
        if (a == PLEAD) invitation->PleadPoverty();
        if (a == LAPSE) SIM_SocialInvitation::SnubOthers();
        return false;
      };
      EXPECT_EQ(answer(first), first == ACCEPT) << label;
      EXPECT_FALSE(invitation->IsAnswerable()) << label;
      // Everything the second answer must leave unchanged is captured right after the first
      // answer.
      const int snubs = host->GetSnubCount();
      const int delay = host->GetSnubDelay();
      const float strength = host->GetRelationship(SIM_GetVede())->GetStrength();
      const float hostCash = host->GetCash();
      const float stress = SIM_GetVede()->GetValue("stress");
      const bool accepted = invitation->IsAccepted();
      const bool pleaded = invitation->HasPleadedPoverty();

      EXPECT_FALSE(answer(again)) << label << ": a closed invitation is not accepted";
      EXPECT_EQ(host->GetSnubCount(), snubs) << label;
      EXPECT_EQ(host->GetSnubDelay(), delay) << label;
      EXPECT_FLOAT_EQ(host->GetRelationship(SIM_GetVede())->GetStrength(), strength) << label;
      // A plea still lapses at the day's end, without a snub: the friends go and pay then.
      if (!(first == PLEAD && again == LAPSE)) {
        EXPECT_FLOAT_EQ(host->GetCash(), hostCash) << label << ": the evening without the player is paid once";
      }
      EXPECT_FLOAT_EQ(SIM_GetVede()->GetValue("stress"), stress) << label << ": no second false plea";
      EXPECT_EQ(invitation->IsAccepted(), accepted) << label;
      EXPECT_EQ(invitation->HasPleadedPoverty(), pleaded) << label;
      EXPECT_EQ(SIM_GetStatistics()->GetIntCounter("INVITES_ACCEPTED"), first == ACCEPT ? 1 : 0) << label;
      // Rejection is counted at the lapse, not at the plea. Accept then anything counts 0. Plead
      // then plead, or plead then accept, counts 0. Any pair with a lapse in either place counts
      // 1.
      EXPECT_EQ(SIM_GetStatistics()->GetIntCounter("INVITES_REJECTED"), first == ACCEPT ? 0 : (int)(first == LAPSE || again == LAPSE))
          << label;
      // An important snub weighs 2, below the 4 that hides a friend.
      EXPECT_FALSE(host->IsHidden()) << label << ": one important snub does not end a friendship";
    }
  }
}

TEST_F(Invitations, AStringsFileWithoutSignOffsWarnsOnceAndSignsOffWithNothing) {
  // The strings file holds only the salutation sections. The other tokens of the intro line have
  // nothing to draw from and come out empty, so after "<RAVEZIRER>" only the four bars remain.
  GTranslation::UseStringsFile(WriteTable("strings.ini",
                                          "[strings]\n"
                                          "SOCIAL_INVITATION_INTRO=<SALUTATION> <RAVEZIRER>|<SMALLTALK>|<INVITE>|<SIGNOFF>|<OFFER>\n"
                                          "[SMALLTALK_SALUTATION_LOWER]\n0=Hi\n[SMALLTALK_SALUTATION_UPPER]\n0=Hi\n")
                                   .c_str());
  SIM_NPC* npc = Plain(Friend(0.5f));
  SIM_SocialInvitation* invitation =
      SIM_SocialInvitation::Create(npc, Type(0, 5), SIM_SocialInvitation::IMPORTANCE_NORMAL);
  // Composing twice checks that the missing sign-off section is warned about once in all, not once
  // per composition.
  for (int i = 0; i < 2; ++i) {
    invitation->ComposeInviteText();
    EXPECT_EQ(invitation->GetInviteText().substr(0, 3), "Hi ");
    EXPECT_EQ(invitation->GetInviteText().substr(invitation->GetInviteText().size() - 4), "||||") << "no talk, no sign-off";
  }
  EXPECT_EQ(Occurrences("SIGNOFF_NORMAL"), 1);
}

TEST_F(Invitations, SubsidisedFriendsArePaidTheEffectiveShareAndOnlyLinkedOnesWarmToIt) {
  SIM_SocialiseType* type = Type(0, 10);
  // A single subsidised NPC, whose required cash is checked before the list is cleared.
  SIM_Subsidies::Add(Plain(Npc()));
  EXPECT_EQ(SIM_Subsidies::RequiredCash(type), 30) << "two shares of 10 and the player's own";
  SIM_Subsidies::Clear();

  SIM_NPC* linked = Plain(Friend(0.5f));
  SIM_NPC* stranger = Plain(Npc());
  SetCash(linked, 0.0f);
  SetCash(stranger, 0.0f);
  SIM_Subsidies::Add(linked);
  SIM_Subsidies::Add(stranger);
  // A null entry is not kept, so only the two real NPCs are offers.
  SIM_Subsidies::Add(nullptr);
  EXPECT_EQ(SIM_Subsidies::SubsidyOffers.size(), 2u);
  SIM_GetFinances()->SetCash(100.0f);
  Set("GV_SUBSIDISED_REL_BOOST", 0.05f);
  // Paying a VARIABLE evening uses the 20-per-head estimate. The player pays one share per
  // subsidised NPC, 100 - 2 × 20 = 60. Each NPC receives 20.
  SIM_Subsidies::Pay(Type(0, SIM_SocialiseType::kVariableCost), SIM_SocialiseType::kVariableCost);
  EXPECT_FLOAT_EQ(SIM_GetFinances()->GetCash(), 60.0f);
  EXPECT_FLOAT_EQ(linked->GetCash(), 20.0f);
  EXPECT_FLOAT_EQ(stranger->GetCash(), 20.0f);
  const SIM_Relationship* link = linked->GetRelationship(SIM_GetVede());
  // Only the linked friend warms to it: strength 0.5 plus GV_SUBSIDISED_REL_BOOST 0.05 gives 0.55,
  // and the link's balance records the 20 paid. The stranger has no link to change.
  EXPECT_NEAR(link->GetStrength(), 0.55f, 1e-6f);
  EXPECT_FLOAT_EQ(link->GetBalance(), 20.0f);
}

}  // namespace
