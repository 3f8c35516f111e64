// The dialogs of town life, headless: a friend's invitation and its three answers, accepting it
// under the open inbox, the no-money dialog's subsidy, and the romance offer and summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "GuiToolkitTestSupport.h"
#include "PeopleTestSupport.h"
#include "CInput.h"
#include "D3DEngine.h"
#include "DrawRecorder.h"
#include "GClock.h"
#include "GTranslation.h"
#include "GUI_HintHelp.h"
#include "GUI_ButtonText.h"
#include "GUI_GUI.h"
#include "GUI_MobilePhone.h"
#include "GUI_MobilePhoneInbox.h"
#include "GUI_NoMoneyDialog.h"
#include "GUI_PhoneMessage.h"
#include "GUI_PostMortem.h"
#include "GUI_RomanceSummary.h"
#include "GUI_RomanticOffer.h"
#include "GUI_SocialActivityChooser.h"
#include "GUI_SocialInvitation.h"
#include "GUI_SoloActivityChooser.h"
#include "GUI_Sounds.h"
#include "GUI_WindowManager.h"
#include "SIM_Finances.h"
#include "SIM_Romance.h"
#include "SIM_SIM.h"
#include "SIM_SocialInvitation.h"
#include "SIM_SocialiseType.h"
#include "SIM_SoloActivityType.h"
#include "SIM_Subsidies.h"
#include "SIM_Vede.h"

namespace {

// A table row of an evening type: the cost per head, and what its prerequisites ask.
std::string InviteTypeRow(const std::string& name, const std::string& cost, const std::string& prerequisites) {
  // Builds one CSV row of an evening type: the name fills the name and GUI columns, the cost lands
  // in its fixed column after "invite,0", and the prerequisites take the last column; the rave row
  // passes "\"_energy,0.99\"" already quoted so its inner comma stays inside one field.
  return "#,PARTY," + name + ",GUI " + name + ",desc,noun,,0,,,,\"_random,1.0\",low,mid,high,invite,0," + cost +
         ",-1,-1,1,1,1,1,1,1,1,1,6,,#,#," + prerequisites + "\n";
}

class TownDialogs : public peopletest::Town {
 protected:
  void SetUp() override {
    // The town comes up first, since the sim objects touched below belong to it.
    Town::SetUp();
    D3DEngine* engine = GetD3DEngine();
    // A real 1024 by 768 screen gives the dialogs their laid-out rects, which the portrait
    // spacing, the phone click offset and the inbox-over-chooser checks all measure.
    engine->Initialise(nullptr, nullptr, 1024, 768, 32, true, true);
    // Guarded, so several tests in one run do not add the bitmap directory or load the fonts
    // twice.
    if (engine->GetBitmapDirectories().empty()) engine->AddBitmapDirectories("data/bitmaps", true);
    if (GetTextEngine()->GetFonts().empty()) GetTextEngine()->LoadFonts();
    // The GUI clock reads guitest::Now, so only Frames moves time forward; TearDown unhooks it
    // again.
    GClock::Set(&guitest::Now);
    GetInput()->Process();
    // With energy set to 0.5 below, rave's 0.99 prerequisite fails, which makes it the too-tired
    // case in the answers test.
    SIM_SocialiseType::LoadTypesFromText("header\n" + InviteTypeRow("free", "0", "") + InviteTypeRow("dinner", "10", "") +
                                             InviteTypeRow("rave", "10", "\"_energy,0.99\""),
                                         "dialogs.csv");
    SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_EVENING);
    SIM_GetFinances()->SetCash(100.0f);
    SIM_GetVede()->GetNamedValue("_energy", true)->SetValue(0.5f);
  }
  void TearDown() override {
    // Undoes SetUp in reverse: messages, ringtone and windows go first, then the invitations,
    // subsidies and romance held by the sim, then the evening types, and the clock is unhooked
    // before the town itself.
    GUI_PhoneMessage::ClearAll();
    GUI_GetSounds()->StopSound(GUI_MobilePhone::kRingTone);
    GUI_GetWindowManager()->CloseAll();
    SIM_SocialInvitation::Clear();
    SIM_Subsidies::Clear();
    SIM_GetRomance()->Reset();
    SIM_SocialiseType::Close();
    GClock::Set(nullptr);
    Town::TearDown();
  }
  // Creates a normal-importance invitation from the given inviter, or from a fresh Friend() when
  // none is given, adds its GetInvitee() as an attendee and composes its text, so a dialog opened
  // on it has something to show.
  static SIM_SocialInvitation* Invite(const char* type, SIM_NPC* inviter = nullptr) {
    SIM_SocialInvitation* invitation =
        SIM_SocialInvitation::Create(inviter ? inviter : Friend(), SIM_SocialiseType::GetTypeByName(type),
                                     SIM_SocialInvitation::IMPORTANCE_NORMAL);
    invitation->AddAttendee(invitation->GetInvitee());
    invitation->ComposeInviteText();
    return invitation;
  }
  // Create's return value goes unused and the dialog is read back from PTheWindow instead; the
  // result can be nullptr, and UpdateButtons runs only when a window exists, so the buttons
  // reflect the current cash, mode and energy.
  static GUI_SocialInvitation* Open(SIM_SocialInvitation* invitation) {
    GUI_SocialInvitation::Create(invitation);
    GUI_SocialInvitation* dialog = GUI_SocialInvitation::PTheWindow;
    if (dialog) dialog->UpdateButtons();
    return dialog;
  }
  // Each step moves the clock 34 ms before drawing a frame, so Frames(20) lets 680 ms pass, long
  // enough here for the inbox to finish sliding open or shut.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      guitest::g_now += 34;
      guitest::Frame();
    }
  }
};

// Each case checks the three answers against the fixture's types: free at 0 cash shows no cash
// button and can be accepted; dinner at exactly 10 can be accepted but at 9 cannot; at 50 it still
// cannot once the day has ended; rave at 50 fails on energy, so accept reads TOO_TIRED and is
// disabled.
TEST_F(TownDialogs, AnInvitationsAnswersFollowCostCashDayAndEnergy) {
  struct Case {
    const char* type;
    float cash;
    SIM_SIM::TURNMODE mode;
    bool noCashButton;
    bool acceptEnabled;
    bool tooTired;
  };
  for (const Case& c : {Case{"free", 0.0f, SIM_SIM::TURNMODE_EVENING, false, true, false},
                        Case{"dinner", 10.0f, SIM_SIM::TURNMODE_EVENING, true, true, false},
                        Case{"dinner", 9.0f, SIM_SIM::TURNMODE_EVENING, true, false, false},
                        Case{"dinner", 50.0f, SIM_SIM::TURNMODE_DAYENDED, true, false, false},
                        Case{"rave", 50.0f, SIM_SIM::TURNMODE_EVENING, true, false, true}}) {
    SIM_GetFinances()->SetCash(c.cash);
    SIM_GetSim()->SetMode(c.mode);
    GUI_SocialInvitation* dialog = Open(Invite(c.type));
    ASSERT_NE(dialog, nullptr);
    // The label tells failing cases apart, for example "dinner at 9.000000".
    const std::string label = c.type + std::string(" at ") + std::to_string(c.cash);
    EXPECT_EQ(dialog->GetNoCashButton() != nullptr, c.noCashButton) << label;
    EXPECT_EQ(dialog->GetAcceptButton()->IsEnabled(), c.acceptEnabled) << label;
    EXPECT_TRUE(dialog->GetRejectButton()->IsEnabled()) << label;
    EXPECT_EQ(dialog->GetAcceptButton()->GetText() == GTranslation::GetString("TOO_TIRED"), c.tooTired) << label;
  }
  EXPECT_EQ(GUI_SocialInvitation::All.size(), 1u);  // each Create replaced the last
}

// At 5 cash the 10-cost dinner is out of reach; pleading closes the dialog and marks the
// invitation, after which a reopened dialog offers no enabled answer at all.
TEST_F(TownDialogs, PleadingPovertyClosesTheDialogAndLeavesTheInvitationReadOnly) {
  SIM_GetFinances()->SetCash(5.0f);
  SIM_SocialInvitation* invitation = Invite("dinner");
  Open(invitation);
  GUI_SocialInvitation::NoCash(0);
  EXPECT_EQ(GUI_SocialInvitation::PTheWindow, nullptr);
  EXPECT_TRUE(invitation->HasPleadedPoverty());
  GUI_SocialInvitation* again = Open(invitation);
  EXPECT_FALSE(again->GetAcceptButton()->IsEnabled());
  EXPECT_FALSE(again->GetRejectButton()->IsEnabled());
  EXPECT_FALSE(again->GetNoCashButton()->IsEnabled());
  // Declining changes nothing but the screen.
  GUI_SocialInvitation::Reject(0);
  EXPECT_EQ(GUI_SocialInvitation::PTheWindow, nullptr);
  EXPECT_FALSE(invitation->IsAccepted());
}

// Npc() is not a friend, so its portrait, the second of two, shows no face and its CheckClick
// returns false even 30 pixels inside its rect.
TEST_F(TownDialogs, StrangersShowABlankFaceAndLongInvitersAreCut) {
  SIM_SocialInvitation* invitation = Invite("free");
  SIM_NPC* stranger = Npc();
  invitation->AddAttendee(stranger);
  GUI_SocialInvitation* dialog = Open(invitation);
  ASSERT_EQ(dialog->GetAttendeePortraits().size(), 2u);
  EXPECT_TRUE(dialog->GetAttendeePortraits().front()->ShowsFace());
  GUI_InvitationPortrait* blank = dialog->GetAttendeePortraits().back();
  EXPECT_FALSE(blank->ShowsFace());
  const RECT* r = blank->GetRect();
  EXPECT_FALSE(blank->CheckClick((float)r->left + 30.0f, (float)r->top + 30.0f));
  // Two faces centred under the dialog: 64 apart.
  EXPECT_EQ(r->left - dialog->GetAttendeePortraits().front()->GetRect()->left, 64);

  // At 40 characters, ShortTitle keeps the first 37 and adds "...", giving 40 again; a
  // 36-character title comes back whole.
  const std::string longTitle(40, 'x');
  EXPECT_EQ(GUI_SocialInvitation::ShortTitle(longTitle), longTitle.substr(0, 37) + "...");
  EXPECT_EQ(GUI_SocialInvitation::ShortTitle(std::string(36, 'y')), std::string(36, 'y'));
}

// Two messages go into the inbox: first the invitation, then a plain one; the phone click plus 20
// frames slides the inbox open with a row for each.
TEST_F(TownDialogs, AcceptingUnderTheOpenInboxRemovesItsRowSafely) {
  SIM_SocialInvitation* invitation = Invite("free");
  GUI_PhoneMessage::CreateSocialInvite(invitation);
  GUI_PhoneMessage::CreateMessage("Dentist", "Tuesday");
  GUI_GetMobilePhone()->Clicked();
  Frames(20);
  ASSERT_TRUE(GUI_MobilePhoneInbox::IsOpen());
  ASSERT_EQ(GUI_MobilePhoneInbox::PTheWindow->GetRows().size(), 2u);
  GUI_PhoneMessage::All.front()->Open();
  ASSERT_NE(GUI_SocialInvitation::PTheWindow, nullptr);
  // The front message is the invitation's, and its sender is the invitee's full name.
  EXPECT_EQ(GUI_PhoneMessage::All.front()->GetSender(), invitation->GetInvitee()->GetFullName());

  // Accepting empties the list of invitation dialogs and takes the invitation's message out of the
  // inbox, leaving only the plain one.
  GUI_SocialInvitation::Accept(0);
  EXPECT_TRUE(invitation->IsAccepted());
  EXPECT_TRUE(GUI_SocialInvitation::All.empty());
  ASSERT_EQ(GUI_PhoneMessage::All.size(), 1u);
  // The evening's report covers the screen; the inbox's row of the accepted invitation no longer
  // reaches its message and takes no click, and goes at the inbox's next drawing.
  GUI_MobilePhoneInbox* inbox = GUI_MobilePhoneInbox::PTheWindow;
  ASSERT_NE(inbox, nullptr);
  // The row is not dropped at once: it stays in the inbox's list with a null message, and
  // CheckClick still reports a hit on it, yet no invitation dialog opens.
  GUI_MobilePhoneInboxStrip* gone = inbox->GetRows().front();
  EXPECT_EQ(gone->GetMessage(), nullptr);
  const RECT* r = gone->GetRect();
  EXPECT_TRUE(gone->CheckClick((float)r->left + 5.0f, (float)r->top + 5.0f));
  EXPECT_EQ(GUI_SocialInvitation::PTheWindow, nullptr);
  // Drawing prunes the orphaned row, so the one row left belongs to the remaining plain message.
  inbox->Draw();
  ASSERT_EQ(inbox->GetRows().size(), 1u);
  EXPECT_EQ(inbox->GetRows().front()->GetMessage(), GUI_PhoneMessage::All.front());
}

// Runs twice: once letting the invitation lapse while its dialog stays open, once pleading
// poverty. Both paths must leave exactly one snub, and every later answer must change nothing.
TEST_F(TownDialogs, ALapsedOrPleadedInvitationShowsNoAnswerAndItsCallbacksChangeNothing) {
  // The day-two fault: the evening's slot went elsewhere, the invitation lapsed into a snub, and its
  // dialog, reopened from the inbox, still offered "Not enough cash", which snubbed the friend again.
  for (bool lapse : {true, false}) {
    const char* label = lapse ? "lapsed" : "pleaded";
    SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_EVENING);
    SIM_GetFinances()->SetCash(50.0f);
    SIM_SocialInvitation* invitation = Invite("dinner");
    GUI_PhoneMessage::CreateSocialInvite(invitation);
    GUI_SocialInvitation* dialog = Open(invitation);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->GetNoCashButton()->IsVisible());
    if (lapse) {
      // The dialog stays up while the slot is spent and the day ends.
      SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_DAYENDED);
      SIM_SocialInvitation::SnubOthers();
    } else {
      GUI_SocialInvitation::NoCash(0);
    }
    SIM_NPC* inviter = invitation->GetInvitee();
    const int snubs = inviter->GetSnubCount();
    // The snub count and relationship strength are taken after the first snub, as the baseline the
    // end of the loop compares against.
    const float strength = inviter->GetRelationship(SIM_GetVede())->GetStrength();
    ASSERT_EQ(snubs, 1) << label;
    // Only the lapsed path still has a dialog; refreshing it lets the buttons see the ended day.
    if (GUI_SocialInvitation::PTheWindow) GUI_SocialInvitation::PTheWindow->UpdateButtons();
    // The first pass checks the dialog already on screen; the second reopens it from the
    // invitation's message, the only one in the inbox here. Either way, all three answers must be
    // hidden and disabled.
    for (int reopen = 0; reopen < 2; ++reopen) {
      if (reopen) GUI_PhoneMessage::All.back()->Open();  // read again from the inbox
      dialog = GUI_SocialInvitation::PTheWindow;
      if (!dialog) continue;  // a plea closes its dialog
      dialog->UpdateButtons();
      for (GUI_ButtonText* button : {dialog->GetAcceptButton(), dialog->GetRejectButton(), dialog->GetNoCashButton()}) {
        EXPECT_FALSE(button->IsVisible()) << label << ", " << button->GetText();
        EXPECT_FALSE(button->IsEnabled()) << label << ", " << button->GetText();
      }
    }
    // A callback reached all the same (a click queued before the lapse) answers nothing.
    GUI_SocialInvitation::NoCash(0);
    GUI_PhoneMessage::All.back()->Open();
    GUI_SocialInvitation::Accept(0);
    EXPECT_EQ(GUI_SocialInvitation::PTheWindow, nullptr) << label;
    EXPECT_FALSE(invitation->IsAccepted()) << label;
    EXPECT_EQ(SIM_GetSim()->GetTurnMode(), lapse ? SIM_SIM::TURNMODE_DAYENDED : SIM_SIM::TURNMODE_EVENING) << label;
    SIM_SocialInvitation::SnubOthers();
    EXPECT_EQ(inviter->GetSnubCount(), snubs) << label << ": one snub an invitation";
    EXPECT_FLOAT_EQ(inviter->GetRelationship(SIM_GetVede())->GetStrength(), strength) << label;
    // Clearing between passes keeps All.back() pointing at this pass's own message.
    GUI_PhoneMessage::ClearAll();
    SIM_SocialInvitation::Clear();
  }
}

TEST_F(TownDialogs, ThePhoneOpensOverAnEveningChooserAndItsInvitationIsAnsweredThere) {
  // An invitation that came with the evening must be within reach while the evening is chosen: P
  // and the phone open the inbox over the chooser, which stays, instead of doing nothing or closing
  // it, and Escape slides the inbox away before it closes the chooser.
  SIM_SoloActivityType::LoadTypesFromText(
      "header\n#,,read,GUI read,About read,noun,0,,0,default,0,0,0,-1,-1,1,1,1,1,1,1,1,,\n", "solo.csv");
  // Key codes passed to HandleKey for P and Escape.
  constexpr unsigned kKeyP = 35, kKeyEscape = 53;
  for (bool social : {true, false}) {
    const char* label = social ? "social chooser" : "solo chooser";
    // Re-reads the chooser's PTheWindow on each call, because it becomes nullptr once the chooser
    // closes.
    auto chooser = [social]() -> GUI_WindowBase* {
      return social ? (GUI_WindowBase*)GUI_SocialActivityChooser::PTheWindow
                    : (GUI_WindowBase*)GUI_SoloActivityChooser::PTheWindow;
    };
    SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_EVENING);
    SIM_SocialInvitation* invitation = Invite("free");
    GUI_PhoneMessage::CreateSocialInvite(invitation);
    // The chooser must hold the input handler before P is sent, or the test would not show that P
    // gets past it.
    social ? GUI_SocialActivityChooser::Create() : GUI_SoloActivityChooser::Create();
    ASSERT_NE(chooser(), nullptr) << label;
    ASSERT_EQ(GUI_GetGUI()->GetInputHandler(), chooser()) << label;
    // The chooser's first hint is read and closed: Escape would close it first, above the phone.
    while (!GUI_HintHelp::AllWindows.empty()) delete GUI_HintHelp::AllWindows.front();

    GUI_GetGUI()->HandleKey(kKeyP);
    ASSERT_NE(GUI_MobilePhoneInbox::PTheWindow, nullptr) << label << ": P reaches the phone";
    ASSERT_NE(chooser(), nullptr) << label << ": and the evening being chosen stays";
    Frames(20);
    EXPECT_TRUE(GUI_MobilePhoneInbox::IsOpen()) << label;
    // at() gives a window's index in the manager's list, with later meaning above; a window
    // missing from the list maps to the list's size.
    const GUI_WindowManager::WindowList& windows = GUI_GetWindowManager()->GetWindows();
    const auto at = [&windows](const GUI_WindowBase* w) { return std::distance(windows.begin(), std::find(windows.begin(), windows.end(), w)); };
    EXPECT_GT(at(GUI_MobilePhoneInbox::PTheWindow), at(chooser())) << label << ": the inbox lies over the chooser";
    // Drawn over it as well, where its clicks go: the last picture drawn on its first row, which
    // the chooser covers, is the inbox's (the chooser, a dialog, was drawn over the inbox).
    {
      // Recording starts empty, so only one frame's drawing is searched.
      D3DEngine::GetRecorder().SetEnabled(true);
      D3DEngine::GetRecorder().Clear();
      Frames(1);
      const RECT& row = *GUI_MobilePhoneInbox::PTheWindow->GetRows().front()->GetRect();
      // The centre of the inbox's first row is checked to lie inside the chooser's rect; otherwise
      // the drawing check below would prove nothing about overlap.
      const float x = float(row.left + row.right) / 2.0f, y = float(row.top + row.bottom) / 2.0f;
      const RECT& under = *chooser()->GetRect();
      ASSERT_TRUE(under.left < x && x < under.right && under.top < y && y < under.bottom)
          << label << ": the first row lies over the chooser";
      const std::vector<DrawRecord>& drawn = D3DEngine::GetRecorder().Entries();
      // Searching backwards finds the last textured quad covering that point; its texture must
      // begin with "phone", since rfind with position 0 tests for a prefix.
      auto top = std::find_if(drawn.rbegin(), drawn.rend(), [x, y](const DrawRecord& r) {
        return r.kind == DrawKind::Quad && !r.texture.empty() && r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
      });
      ASSERT_NE(top, drawn.rend()) << label;
      EXPECT_EQ(top->texture.rfind("phone", 0), 0u) << label << ": drawn last there: " << top->Describe();
    }

    // Escape plus 20 frames slides the inbox shut, while the chooser stays open underneath.
    GUI_GetGUI()->HandleKey(kKeyEscape);
    Frames(20);
    EXPECT_FALSE(GUI_MobilePhoneInbox::IsOpen()) << label;
    ASSERT_NE(chooser(), nullptr) << label << ": Escape took the inbox first";

    GUI_MobilePhone* phone = GUI_GetMobilePhone();
    // The phone is initialised before the click, which lands at a fixed offset inside its rect and
    // must reopen the inbox above the chooser without closing it.
    phone->Initialise();
    EXPECT_TRUE(phone->CheckClick((float)phone->GetRect()->left + 52.0f, (float)phone->GetRect()->top + 70.0f));
    ASSERT_NE(chooser(), nullptr) << label << ": a click on the phone keeps the chooser";
    Frames(20);
    ASSERT_TRUE(GUI_MobilePhoneInbox::IsOpen()) << label;
    EXPECT_GT(at(GUI_MobilePhoneInbox::PTheWindow), at(chooser())) << label;

    // The front message is the invitation; accepting it closes the chooser, and because it was
    // accepted, SnubOthers leaves the inviter with no snub.
    GUI_PhoneMessage::All.front()->Open();
    ASSERT_NE(GUI_SocialInvitation::PTheWindow, nullptr) << label;
    GUI_SocialInvitation::Accept(0);
    EXPECT_TRUE(invitation->IsAccepted()) << label;
    EXPECT_EQ(chooser(), nullptr) << label << ": the invitation is the evening now";
    SIM_SocialInvitation::SnubOthers();
    EXPECT_EQ(invitation->GetInvitee()->GetSnubCount(), 0) << label;

    // Not CloseAll: the evening's end made the control panel, which lives as long as the run.
    GUI_PostMortem::Close();
    // Left-hand windows and dialogs are closed, and messages and invitations cleared, so the next
    // pass starts with only its own invitation.
    GUI_GetGUI()->CloseLeftHandWindows();
    GUI_GetWindowManager()->CloseAllDialogs();
    GUI_PhoneMessage::ClearAll();
    SIM_SocialInvitation::Clear();
  }
  // The solo types were loaded by this test itself, and TearDown closes only the evening types.
  SIM_SoloActivityType::Close();
}

// With one share already offered, the dialog must require 30 for dinner, three times its cost of
// 10. The subsidy button is enabled at exactly 30 and at 100, and disabled at 29.
TEST_F(TownDialogs, ASubsidyNeedsEveryShareOfferedAndThePlayersOwn) {
  SIM_SocialiseType* dinner = SIM_SocialiseType::GetTypeByName("dinner");
  SIM_Subsidies::Add(Friend());  // one share offered already
  struct Case {
    float cash;
    bool enabled;
  };
  for (const Case& c : {Case{30.0f, true}, Case{29.0f, false}, Case{100.0f, true}}) {
    SIM_GetFinances()->SetCash(c.cash);
    GUI_NoMoneyDialog* dialog = GUI_NoMoneyDialog::Create(dinner, Friend());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetRequiredCash(), 30);
    EXPECT_EQ(dialog->GetSubsidiseButton()->IsEnabled(), c.enabled) << c.cash;
  }
  // Closing it decides nothing; subsidising offers the share.
  GUI_NPCMessage::Close();
  EXPECT_EQ(SIM_Subsidies::SubsidyOffers.size(), 1u);
  SIM_NPC* broke = Friend();
  GUI_NoMoneyDialog::Create(dinner, broke);
  // Subsidising closes both windows and appends this friend to the offers.
  GUI_NoMoneyDialog::SubsidiseFriend(0);
  EXPECT_EQ(GUI_NoMoneyDialog::PNoMoneyDialog, nullptr);
  EXPECT_EQ(GUI_NPCMessage::PTheWindow, nullptr);
  EXPECT_EQ(SIM_Subsidies::SubsidyOffers.back(), broke);
}

// The offer has no close button and is modal; closing it as the top dialog leaves compatibility at
// 0.7 and no partner set.
TEST_F(TownDialogs, TheRomanceOfferIsAnsweredOnlyByItsButtons) {
  SIM_NPC* admirer = Friend(0.8f, SIM_FEMALE);
  admirer->SetRomanticCompatibility(0.7f);
  GUI_RomanticOffer::Create(admirer);
  ASSERT_NE(GUI_RomanticOffer::PTheWindow, nullptr);
  EXPECT_EQ(GUI_RomanticOffer::PTheWindow->GetCloseButton(), nullptr);
  EXPECT_TRUE(GUI_RomanticOffer::PTheWindow->IsModal());
  // Escape closes it with nothing decided.
  GUI_GetWindowManager()->CloseTopDialog();
  EXPECT_EQ(GUI_RomanticOffer::PTheWindow, nullptr);
  EXPECT_FLOAT_EQ(admirer->GetRomanticCompatibility(), 0.7f);
  EXPECT_FALSE(SIM_GetRomance()->HasPartner());

  GUI_RomanticOffer::Create(admirer);
  // Reject sets the admirer's compatibility to 0 and sets no partner.
  GUI_RomanticOffer::Reject(0);
  EXPECT_EQ(admirer->GetRomanticCompatibility(), 0.0f);
  EXPECT_FALSE(SIM_GetRomance()->HasPartner());

  SIM_NPC* other = Friend(0.8f, SIM_MALE);
  GUI_RomanticOffer::Create(other);
  // Accept on a second friend makes that friend the partner and closes the offer.
  GUI_RomanticOffer::Accept(0);
  EXPECT_EQ(SIM_GetRomance()->GetPartner(), other);
  EXPECT_EQ(GUI_RomanticOffer::PTheWindow, nullptr);
}

TEST_F(TownDialogs, TheSummaryKeepsTheLengthItOpenedWithAndEndsTheRomance) {
  SIM_NPC* partner = Friend(0.8f, SIM_FEMALE);
  SIM_GetRomance()->SetRomanticPartner(partner);
  SIM_GetRomance()->SetRomanceDuration(12);
  GUI_RomanceSummary::Create();
  ASSERT_NE(GUI_RomanceSummary::PTheWindow, nullptr);
  // The expected line is the ROMANCE_DURATION string with <DAYS> replaced by 12.
  std::string days = GTranslation::GetString("ROMANCE_DURATION");
  GTranslation::ReplaceToken(days, "<DAYS>", 12);
  EXPECT_EQ(GUI_RomanceSummary::PTheWindow->GetDurationLine(), days);
  // The duration changes to 13 and a frame is drawn, yet the line must still read 12, fixed when
  // the summary opened.
  SIM_GetRomance()->SetRomanceDuration(13);
  Frames(1);
  EXPECT_EQ(GUI_RomanceSummary::PTheWindow->GetDurationLine(), days);
  EXPECT_NE(GUI_RomanceSummary::PTheWindow->GetNameLine().find(partner->GetFullName()), std::string::npos);

  // Dump closes the summary, clears the partner and hides that NPC.
  GUI_RomanceSummary::Dump(0);
  EXPECT_EQ(GUI_RomanceSummary::PTheWindow, nullptr);
  EXPECT_FALSE(SIM_GetRomance()->HasPartner());
  EXPECT_TRUE(partner->IsHidden());
}

TEST_F(TownDialogs, OnlyASnubbedFriendBringsTheSnubHint) {
  // Hint data is reset so the snub hint can show again in this test.
  GUI_HintHelp::CloseData();
  SIM_NPC* stranger = Npc();
  // A stranger with a snub delay brings no hint; only a friend with one, here a delay of 2, brings
  // exactly one hint, keyed "snubbed".
  stranger->SetSnubDelay(3);
  SIM_NPC* pal = Friend();
  GUI_HintHelp::CheckSnubIconHint();
  EXPECT_TRUE(GUI_HintHelp::AllWindows.empty());
  pal->SetSnubDelay(2);
  GUI_HintHelp::CheckSnubIconHint();
  ASSERT_EQ(GUI_HintHelp::AllWindows.size(), 1u);
  EXPECT_EQ(GUI_HintHelp::AllWindows.front()->GetHint()->key, "snubbed");
  while (!GUI_HintHelp::AllWindows.empty()) delete GUI_HintHelp::AllWindows.front();
}

}  // namespace
