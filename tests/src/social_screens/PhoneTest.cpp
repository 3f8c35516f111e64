// The phone, headless: the day's queue and its held-back messages, ringing, the sliding inbox
// and its rows, a person's message, and a special event's invitation and report.
#include <gtest/gtest.h>

#include <string>

#include "GuiToolkitTestSupport.h"
#include "PeopleTestSupport.h"
#include "CInput.h"
#include "D3DEngine.h"
#include "DrawRecorder.h"
#include "GClock.h"
#include "GUI_ButtonText.h"
#include "GUI_GUI.h"
#include "GUI_HintHelp.h"
#include "GUI_MobilePhone.h"
#include "GUI_MobilePhoneInbox.h"
#include "GUI_NPCMessage.h"
#include "GUI_PhoneMessage.h"
#include "GUI_SocialActivityChooser.h"
#include "GUI_Sounds.h"
#include "GUI_EventTicket.h"
#include "GUI_WindowManager.h"
#include "Game.h"
#include "SIM_SIM.h"
#include "SIM_ScheduledEvents.h"

namespace {

// Fixture for the phone screens on top of peopletest::Town. Frames moves guitest::g_now by msEach
// before each frame, so any timing the tests check depends on the milliseconds passed in, not on
// real time.
class Phone : public peopletest::Town {
 protected:
  // Order matters: the engine is set up before bitmaps and fonts are loaded, and the clock is
  // pointed at guitest::Now before the phone is initialised. Recording is enabled and cleared
  // last, so draws made during setup are not in the record.
  void SetUp() override {
    Town::SetUp();
    D3DEngine* engine = GetD3DEngine();
    // The 1024x768 screen is the one the inbox tests rely on: a screen height of 768 is what a
    // fully hidden inbox top is checked against.
    engine->Initialise(nullptr, nullptr, 1024, 768, 32, true, true);
    // Directories and fonts are added only when empty, so repeated SetUp calls across tests do not
    // load them twice.
    if (engine->GetBitmapDirectories().empty()) engine->AddBitmapDirectories("data/bitmaps", true);
    if (GetTextEngine()->GetFonts().empty()) GetTextEngine()->LoadFonts();
    GClock::Set(&guitest::Now);
    GetInput()->Process();
    GUI_GetMobilePhone()->Initialise();
    D3DEngine::GetRecorder().SetEnabled(true);
    D3DEngine::GetRecorder().Clear();
  }
  // ClearAll also drops held-back messages, which Clear keeps, so a message prepared in one test
  // cannot be delivered in the next; the ring tone is stopped by hand because closing windows does
  // not stop it.
  void TearDown() override {
    GUI_PhoneMessage::ClearAll();
    GUI_GetSounds()->StopSound(GUI_MobilePhone::kRingTone);
    GUI_GetWindowManager()->CloseAll();
    GClock::Set(nullptr);
    Town::TearDown();
  }
  // With the default 34 ms, Frames(20) covers 680 ms, more than the 500 ms the inbox takes to
  // rise.
  static void Frames(int n, uint32_t msEach = 34) {
    for (int i = 0; i < n; ++i) {
      guitest::g_now += msEach;
      guitest::Frame();
    }
  }
  // The ASSERT_TRUE inside this void helper only returns from the helper, so callers go on even if
  // the inbox failed to open.
  static void OpenInbox() {
    GUI_GetMobilePhone()->Clicked();
    Frames(20);
    ASSERT_TRUE(GUI_MobilePhoneInbox::IsOpen());
  }
  static bool Ringing() { return GUI_GetSounds()->IsPlaying(GUI_MobilePhone::kRingTone); }
  // The index is not checked, so i must be below the current row count.
  static GUI_MobilePhoneInboxStrip* Row(size_t i) {
    auto it = GUI_MobilePhoneInbox::PTheWindow->GetRows().begin();
    std::advance(it, i);
    return *it;
  }
  // Clicks the centre of the row's rectangle in screen coordinates.
  static void ClickRow(size_t i) {
    const RECT* r = Row(i)->GetRect();
    guitest::ClickAt((float)(r->left + r->right) / 2.0f, (float)(r->top + r->bottom) / 2.0f);
  }
};

// PrepareNPCMessage only holds the message back: neither CheckRinging nor a frame delivers it.
// EndDayGUI is what moves it into All and Unread and starts the ring.
TEST_F(Phone, AHeldBackMessageWaitsForTheDaysEndAndThenRings) {
  SIM_NPC* npc = Friend();
  GUI_PhoneMessage::PrepareNPCMessage(npc, "See you soon");
  GUI_GetMobilePhone()->CheckRinging();
  Frames(1);
  EXPECT_TRUE(GUI_PhoneMessage::All.empty());
  EXPECT_EQ(GUI_GetMobilePhone()->GetStatus(), GUI_MobilePhone::STATUS_IDLE);
  EXPECT_FALSE(Ringing());

  GUI_GetGUI()->EndDayGUI();
  ASSERT_EQ(GUI_PhoneMessage::All.size(), 1u);
  EXPECT_EQ(GUI_PhoneMessage::Unread.size(), 1u);
  EXPECT_TRUE(GUI_PhoneMessage::Pending.empty());
  EXPECT_EQ(GUI_GetMobilePhone()->GetStatus(), GUI_MobilePhone::STATUS_RINGING);
  EXPECT_TRUE(Ringing());

  // A message delivered at another moment lights the phone without ringing.
  GUI_GetMobilePhone()->Clicked();
  // Clicking the phone opened the inbox; closing it leaves the first message read, so the next
  // delivery only lights the phone.
  GUI_MobilePhoneInbox::Close(0);
  EXPECT_FALSE(Ringing());
  GUI_PhoneMessage::CreateNPCMessage(npc, "And another thing");
  Frames(1);
  EXPECT_EQ(GUI_GetMobilePhone()->GetStatus(), GUI_MobilePhone::STATUS_UNREAD);
  EXPECT_TRUE(GUI_GetMobilePhone()->IsHighlighted());
  EXPECT_FALSE(Ringing());
}

// When the inbox is already open, an unread message lights the phone instead of ringing; once
// Clear empties the messages, CheckRinging returns the phone to idle.
TEST_F(Phone, CheckRingingWithTheInboxOpenLightsWithoutRinging) {
  OpenInbox();
  GUI_PhoneMessage::CreateNPCMessage(Friend(), "Hello");
  GUI_GetMobilePhone()->CheckRinging();
  EXPECT_FALSE(Ringing());
  EXPECT_TRUE(GUI_GetMobilePhone()->IsHighlighted());
  // With nothing unread the phone goes quiet and dark.
  GUI_PhoneMessage::Clear();
  GUI_GetMobilePhone()->CheckRinging();
  EXPECT_EQ(GUI_GetMobilePhone()->GetStatus(), GUI_MobilePhone::STATUS_IDLE);
  EXPECT_FALSE(GUI_GetMobilePhone()->IsHighlighted());
}

// SlideOffset is linear over 500 ms from the full 604 px. Opening at 125 ms gives 604 × (1 −
// 125/500) = 453, and closing at 250 ms gives 302. Times past 500 ms stay at 0, and an open inbox
// is always at 0.
TEST_F(Phone, TheInboxRisesFromBelowTheScreenIn500Ms) {
  struct Case {
    GUI_MobilePhoneInbox::SLIDE state;
    double ms;
    float offset;
  };
  for (const Case& c : {Case{GUI_MobilePhoneInbox::SLIDE_OPENING, 0.0, 604.0f},
                        Case{GUI_MobilePhoneInbox::SLIDE_OPENING, 125.0, 453.0f},
                        Case{GUI_MobilePhoneInbox::SLIDE_OPENING, 500.0, 0.0f},
                        Case{GUI_MobilePhoneInbox::SLIDE_OPENING, 900.0, 0.0f},
                        Case{GUI_MobilePhoneInbox::SLIDE_CLOSING, 250.0, 302.0f},
                        Case{GUI_MobilePhoneInbox::SLIDE_OPEN, 100.0, 0.0f}}) {
    EXPECT_FLOAT_EQ(GUI_MobilePhoneInbox::SlideOffset(c.state, c.ms), c.offset) << c.state << " " << c.ms;
  }
  GUI_GetMobilePhone()->Clicked();
  GUI_MobilePhoneInbox* inbox = GUI_MobilePhoneInbox::PTheWindow;
  ASSERT_NE(inbox, nullptr);
  // A zero-length first frame starts the slide without moving it, so the top is 768 − 604 + 604 =
  // 768.
  Frames(1, 0);
  EXPECT_EQ(inbox->GetRect()->top, 768);  // entirely below the bottom edge
  EXPECT_FALSE(GUI_MobilePhoneInbox::IsOpen());
  Frames(1, 250);
  EXPECT_EQ(inbox->GetRect()->top, 768 - 302);
  // 250 + 260 = 510 ms is past the 500 ms slide, so the top settles at 164 and IsOpen turns true.
  Frames(1, 260);
  EXPECT_EQ(inbox->GetRect()->top, 768 - 604);
  EXPECT_TRUE(GUI_MobilePhoneInbox::IsOpen());
  // Under every other window.
  EXPECT_EQ(GUI_GetWindowManager()->GetWindows().front(), inbox);

  // Escape slides it away; it stays, invisible, until the next Create.
  GUI_GetGUI()->HandleKey(53);  // Escape
  // After closing, the window is kept and only hidden, so PTheWindow still points at the same
  // object after 20 frames.
  EXPECT_EQ(inbox->GetSlideState(), GUI_MobilePhoneInbox::SLIDE_CLOSING);
  Frames(20);
  EXPECT_EQ(GUI_MobilePhoneInbox::PTheWindow, inbox);
  EXPECT_FALSE(inbox->IsVisible());
}

// Senders keep at most 16 characters, and a cut sender gets "...". The token is filled in before
// counting, so "Brindle Dental Practice" is cut to "Brindle Dental P...". An empty sender stays
// empty.
TEST_F(Phone, LongSendersAreCutAfter16Characters) {
  struct Case {
    const char* sender;
    const char* shown;
  };
  GetGame()->SetTownName("Brindle");
  // The town's name counts by the letters shown.
  for (const Case& c : {Case{"Sixteen chars ok", "Sixteen chars ok"}, Case{"Seventeen chars!!", "Seventeen chars!..."},
                        Case{"", ""}, Case{"<TOWNNAME> Dental Practice", "Brindle Dental P..."}}) {
    EXPECT_EQ(GUI_MobilePhoneInboxStrip::ShortSender(c.sender), c.shown);
  }
  GUI_PhoneMessage::CreateMessage("A dentist reminder", "Tuesday at ten");
  OpenInbox();
  // "A dentist reminder" has 18 characters, so the row keeps 16 of them and adds "...".
  EXPECT_EQ(Row(0)->GetShownSender(), "A dentist remind...");
  EXPECT_TRUE(D3DEngine::GetRecorder().HasText("A dentist remind..."));
}

// The town's name is the player's words, filled into the sender where the row cuts it: a name that
// itself reads like the token is shown as typed, not filled in a second time where it is drawn.
TEST_F(Phone, ATownNamedLikeATokenIsCutAndShownAsTyped) {
  // The sender becomes "Old <TOWNNAME> Dental Practice"; its first 16 characters are "Old
  // <TOWNNAME> D". The recorder must find that literal token in the drawn text.
  GetGame()->SetTownName("Old <TOWNNAME>");
  GUI_PhoneMessage::CreateMessage("<TOWNNAME> Dental Practice", "Tuesday at ten");
  OpenInbox();
  const DrawRecord* row = D3DEngine::GetRecorder().FindText("D...");
  ASSERT_NE(row, nullptr) << D3DEngine::GetRecorder().Dump();
  EXPECT_EQ(row->text, "Old <TOWNNAME> D...");
}

// Opening a message marks it read and removes it from Unread but leaves it in All. A second click
// opens it again, and the next frame draws the row with the read texture.
TEST_F(Phone, ARowOpensItsWindowEachTimeAndStaysListedAsRead) {
  SIM_NPC* npc = Friend();
  GUI_PhoneMessage::CreateNPCMessage(npc, "Fancy a drink?");
  OpenInbox();
  ClickRow(0);
  ASSERT_NE(GUI_NPCMessage::PTheWindow, nullptr);
  EXPECT_EQ(GUI_NPCMessage::PTheWindow->GetText(), "Fancy a drink?");
  EXPECT_TRUE(GUI_PhoneMessage::All.front()->IsRead());
  EXPECT_TRUE(GUI_PhoneMessage::Unread.empty());
  GUI_NPCMessage::Close();
  ClickRow(0);
  EXPECT_NE(GUI_NPCMessage::PTheWindow, nullptr);
  EXPECT_EQ(GUI_PhoneMessage::All.size(), 1u);
  D3DEngine::GetRecorder().Clear();
  Frames(1);
  EXPECT_NE(D3DEngine::GetRecorder().FindTexture("phone_mesage_read.png"), nullptr) << D3DEngine::GetRecorder().Dump();
}

// Deleting a message under the open inbox nulls its row's message at once, and the row ignores
// clicks. The next frame drops the row, and the third message moves up to sit 32 px below the
// first.
TEST_F(Phone, AMessageDeletedUnderTheOpenInboxTakesItsRowWithIt) {
  SIM_NPC* npc = Friend();
  GUI_PhoneMessage::CreateNPCMessage(npc, "one");
  GUI_PhoneMessage* second = GUI_PhoneMessage::CreateNPCMessage(npc, "two");
  GUI_PhoneMessage::CreateNPCMessage(npc, "three");
  OpenInbox();
  ASSERT_EQ(GUI_MobilePhoneInbox::PTheWindow->GetRows().size(), 3u);
  // This top is taken before the delete so the spacing can be checked once the rows close up.
  const int firstTop = Row(0)->GetRect()->top;
  delete second;
  // The row of the gone message takes no click and draws nothing until the frame drops it.
  EXPECT_EQ(Row(1)->GetMessage(), nullptr);
  ClickRow(1);
  EXPECT_EQ(GUI_NPCMessage::PTheWindow, nullptr);
  Frames(1);
  ASSERT_EQ(GUI_MobilePhoneInbox::PTheWindow->GetRows().size(), 2u);
  EXPECT_EQ(Row(1)->GetRect()->top, firstTop + 32);
  ClickRow(1);
  ASSERT_NE(GUI_NPCMessage::PTheWindow, nullptr);
  EXPECT_EQ(GUI_NPCMessage::PTheWindow->GetText(), "three");
}

// The test expects two held-back messages to survive Clear, from PrepareNPCMessage and
// CreateNewFriend. ClearAll empties them, so InputPending then delivers nothing.
TEST_F(Phone, ANewGameForgetsTheHeldBackMessagesOfTheLast) {
  SIM_NPC* npc = Friend();
  GUI_PhoneMessage::PrepareNPCMessage(npc, "later");
  GUI_PhoneMessage::CreateNewFriend(npc);
  GUI_PhoneMessage::CreateNPCMessage(npc, "now");
  // The night keeps what is held back for the morning...
  GUI_PhoneMessage::Clear();
  EXPECT_EQ(GUI_PhoneMessage::Pending.size(), 2u);
  // ...a new game does not.
  GUI_PhoneMessage::ClearAll();
  EXPECT_TRUE(GUI_PhoneMessage::Pending.empty());
  GUI_PhoneMessage::InputPending();
  EXPECT_TRUE(GUI_PhoneMessage::All.empty());
}

// A point 52 px right of and 70 px below the phone's corner is taken as a click and opens the
// inbox; a point 5 px left of the rect is refused.
TEST_F(Phone, AClickOnThePhoneItselfOpensTheInbox) {
  GUI_MobilePhone* phone = GUI_GetMobilePhone();
  const RECT* r = phone->GetRect();
  EXPECT_TRUE(phone->CheckClick((float)r->left + 52.0f, (float)r->top + 70.0f));
  EXPECT_NE(GUI_MobilePhoneInbox::PTheWindow, nullptr);
  EXPECT_FALSE(phone->CheckClick((float)r->left - 5.0f, (float)r->top + 70.0f));
}

// Opening a person's message closes any open one, so only one exists at a time. The <RAVEZIRER>
// token is filled in, expected here as "Alex". ShortTitle keeps 24 characters: the 36-character
// title becomes "Message from Maximilian " followed by "...".
TEST_F(Phone, ANewPersonsMessageReplacesTheOpenOneAndLongTitlesAreCut) {
  SIM_NPC* a = Friend();
  SIM_NPC* b = Friend();
  GUI_NPCMessage::Create(a, "first, <RAVEZIRER>");
  GUI_NPCMessage* second = GUI_NPCMessage::Create(b, "second");
  int open = 0;
  // Each window counts 1 if it casts to GUI_NPCMessage.
  for (GUI_WindowBase* w : GUI_GetWindowManager()->GetWindows()) open += dynamic_cast<GUI_NPCMessage*>(w) != nullptr;
  EXPECT_EQ(open, 1);
  EXPECT_EQ(GUI_NPCMessage::PTheWindow, second);
  EXPECT_EQ(GUI_NPCMessage::Create(a, "Hi <RAVEZIRER>")->GetText(), "Hi Alex");
  for (const char* title : {"Message from Jo", "Message from Maximilian Fotheringham"}) {
    const std::string shown = GUI_NPCMessage::ShortTitle(title);
    EXPECT_EQ(shown, std::string(title).size() <= 24 ? std::string(title) : std::string(title).substr(0, 24) + "...");
  }
}

// Adds a one-event table whose invitation and report texts use <TOWNNAME>, and sets the town to
// Brindle and the turn to the evening. The invitation can only be answered in the evening.
// TearDown closes both event windows before the table they read from.
class SpecialEventScreens : public Phone {
 protected:
  void SetUp() override {
    Phone::SetUp();
    std::string path = WriteTable("events.csv",
                                  "name,display,invite,report,prerequisites,#,influences,#,modifiers\n"
                                  "#,gala,The Gala,\"Tickets for the <TOWNNAME> gala!\",\"<TOWNNAME> danced all night.\",#,#,\"optimism,0.1,0.9\"\n");
    SIM_SpecialEvent::Open(path.c_str());
    GetGame()->SetTownName("Brindle");
    SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_EVENING);
  }
  void TearDown() override {
    GUI_SpecialEventPostMortem::Close();
    GUI_SpecialEvent::Close();
    SIM_SpecialEvent::Close();
    Phone::TearDown();
  }
};

// Triggering puts one message on the phone, and opening it shows the ticket. Once the mode is
// TURNMODE_DAYENDED, reopening it shows the same ticket with both buttons disabled.
TEST_F(SpecialEventScreens, TheTicketOpensFromThePhoneWithTheTownsName) {
  SIM_SpecialEvent* gala = SIM_SpecialEvent::GetEvent("gala");
  ASSERT_NE(gala, nullptr);
  gala->Trigger();
  ASSERT_EQ(GUI_PhoneMessage::All.size(), 1u);
  GUI_PhoneMessage::All.front()->Open();
  ASSERT_NE(GUI_SpecialEvent::PTheWindow, nullptr);
  Frames(1);
  EXPECT_TRUE(D3DEngine::GetRecorder().HasText("Tickets for the Brindle gala!"));
  EXPECT_TRUE(GUI_SpecialEvent::PTheWindow->GetAttendButton()->IsEnabled());
  EXPECT_EQ(GUI_SpecialEvent::PTheWindow->GetTitle(), "The Gala");

  // After the day is over it can be read, not answered.
  SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_DAYENDED);
  GUI_PhoneMessage::All.front()->Open();
  EXPECT_FALSE(GUI_SpecialEvent::PTheWindow->GetAttendButton()->IsEnabled());
  EXPECT_FALSE(GUI_SpecialEvent::PTheWindow->GetRejectButton()->IsEnabled());
}

// Attending swaps the ticket for the report. Continue then delivers the held-back message, giving
// 2 in All but only 1 unread, because opening the ticket read it.
TEST_F(SpecialEventScreens, AttendingShowsTheReportWhoseContinueDeliversTheDaysMessages) {
  SIM_SpecialEvent::GetEvent("gala")->Trigger();
  GUI_PhoneMessage::All.front()->Open();
  GUI_PhoneMessage::PrepareNPCMessage(Friend(), "held back");
  GUI_SpecialEvent::Attend(0);
  EXPECT_EQ(GUI_SpecialEvent::PTheWindow, nullptr);
  ASSERT_NE(GUI_SpecialEventPostMortem::PTheWindow, nullptr);
  Frames(1);
  EXPECT_TRUE(D3DEngine::GetRecorder().HasText("Brindle danced all night."));
  EXPECT_TRUE(D3DEngine::GetRecorder().HasText("The Gala"));
  GUI_SpecialEventPostMortem::Continue(0);
  EXPECT_EQ(GUI_SpecialEventPostMortem::PTheWindow, nullptr);
  EXPECT_TRUE(GUI_PhoneMessage::Pending.empty());
  EXPECT_EQ(GUI_PhoneMessage::All.size(), 2u);
  EXPECT_EQ(GUI_PhoneMessage::Unread.size(), 1u);  // the ticket was read
}

TEST_F(SpecialEventScreens, AnEventAttendedFromThePhoneOverTheChooserIsTheEvening) {
  // The phone opens over the social chooser and leaves it; attending the event spends the evening,
  // so the chooser goes with it and cannot start a second one.
  SIM_SpecialEvent::GetEvent("gala")->Trigger();
  GUI_SocialActivityChooser::Create();
  ASSERT_TRUE(GUI_SocialActivityChooser::IsOpen());
  while (!GUI_HintHelp::AllWindows.empty()) delete GUI_HintHelp::AllWindows.front();  // the first-time hint
  OpenInbox();
  ASSERT_TRUE(GUI_SocialActivityChooser::IsOpen()) << "the phone keeps the evening being chosen";
  ClickRow(0);
  ASSERT_NE(GUI_SpecialEvent::PTheWindow, nullptr);
  // Attending from over the chooser closes the chooser and leaves no input handler, so no second
  // evening can be started from it.
  GUI_SpecialEvent::Attend(0);
  EXPECT_NE(GUI_SpecialEventPostMortem::PTheWindow, nullptr);
  EXPECT_FALSE(GUI_SocialActivityChooser::IsOpen());
  EXPECT_EQ(GUI_GetGUI()->GetInputHandler(), nullptr);
}

}  // namespace
