// The phone over the screens of an evening, headless on a new game: a friend's birthday invitation
// rings while a screen on which the evening is chosen or spent is open, and the player answers it
// there, with P and with a click on the phone, as a player would; the screens that hold the phone
// keep the invitation alive until they are left. The phone in the hand covers the screen under it:
// what lies there takes neither the pointer nor a click, and nothing of it is drawn over the phone,
// while a question asked over the phone answers its own clicks and keys. And the end-of-day
// prompt, which waits while a window keeps the moon from a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CInput.h"
#include "D3DEngine.h"
#include "DrawRecorder.h"
#include "GClock.h"
#include "GTranslation.h"
#include "GUI_Attribute.h"
#include "GUI_BookDetails.h"
#include "GUI_ButtonText.h"
#include "GUI_CloseButton.h"
#include "GUI_ConfirmDialog.h"
#include "GUI_ControlPanel.h"
#include "GUI_Crossword.h"
#include "GUI_Dialog.h"
#include "GUI_EveningClassDetails.h"
#include "GUI_EveningClassPostMortem.h"
#include "GUI_EveningClasses.h"
#include "GUI_GUI.h"
#include "GUI_Gambling.h"
#include "GUI_HintHelp.h"
#include "GUI_IconButton.h"
#include "GUI_IndustryIcon.h"
#include "GUI_JobBrowser.h"
#include "GUI_JobInstanceDetails.h"
#include "GUI_JobOffer.h"
#include "GUI_JobSearch.h"
#include "GUI_MobilePhone.h"
#include "GUI_MobilePhoneInbox.h"
#include "GUI_MovieChooser.h"
#include "GUI_NPC.h"
#include "GUI_PetDetails.h"
#include "GUI_PetNameDialog.h"
#include "GUI_PhoneMessage.h"
#include "GUI_PostMortem.h"
#include "GUI_Postit.h"
#include "GUI_RestaurantChooser.h"
#include "GUI_ScreenFader.h"
#include "GUI_ProjectDetails.h"
#include "GUI_SchoolButton.h"
#include "GUI_SchoolPicker.h"
#include "GUI_ShoppingScreen.h"
#include "GUI_SocialActivityChooser.h"
#include "GUI_SocialInvitation.h"
#include "GUI_SoloActivityChooser.h"
#include "GUI_Sounds.h"
#include "GUI_SurfWeb.h"
#include "GUI_Tooltip.h"
#include "GUI_VideoGame.h"
#include "GUI_WatchTV.h"
#include "GUI_WindowManager.h"
#include "GUI_WokeUpScreen.h"
#include "Game.h"
#include "HOOK_EveningClassType.h"
#include "HeadlessPlayer.h"
#include "HeadlessVideoGame.h"
#include "SIM_Attribute.h"
#include "SIM_Book.h"
#include "SIM_Finances.h"
#include "SIM_Industry.h"
#include "SIM_JobBase.h"
#include "SIM_JobOffer.h"
#include "SIM_Movie.h"
#include "SIM_NPC.h"
#include "SIM_OutingInstances.h"
#include "SIM_PetBase.h"
#include "SIM_SIM.h"
#include "SIM_SocialInvitation.h"
#include "SIM_SocialiseInstance.h"
#include "SIM_SocialiseType.h"
#include "SIM_Vede.h"

namespace {

constexpr unsigned kPhoneKeyP = 35;
constexpr unsigned kPhoneKeyEscape = 53;
constexpr unsigned kPhoneKeyReturn = 36;

uint32_t g_phoneClock = 1000;
uint32_t PhoneClock() { return g_phoneClock; }

void CloseOpenHints() {
  while (!GUI_HintHelp::AllWindows.empty()) delete GUI_HintHelp::AllWindows.front();
}

// One in-game frame 34 ms after the last: the input pass, the whole in-game drawing and the fade.
void PlayFrames(int n) {
  for (int i = 0; i < n; ++i) {
    g_phoneClock += 34;
    GetInput()->Process();
    GUI_GetGUI()->ProcessInput();
    GUI_GetGUI()->Draw();
    GUI_GetFader()->Draw();  // a button that fades first acts when the fade is over
  }
}

// A click where the player points, routed as the input layer routes it.
bool ClickWhere(float x, float y) {
  GetInput()->mouseX = x;
  GetInput()->mouseY = y;
  return GUI_GetGUI()->CheckClick();
}
bool ClickOn(const GUI_BaseElement* element) { return ClickWhere(element->GetCenterX(), element->GetCenterY()); }

void PressKey(unsigned key) { GUI_GetGUI()->HandleKey(key); }

// The pointer on the element, still for longer than any tooltip waits.
void HoverLongEnough(const GUI_BaseElement* element) {
  GetInput()->mouseX = element->GetCenterX();
  GetInput()->mouseY = element->GetCenterY();
  PlayFrames(70);
}
bool Shown(const GUI_Tooltip* tooltip) { return tooltip->GetDrawnAlpha() > 0.01f; }

// Where the in-game drawing puts the window: the later, the more it covers.
std::pair<int, long> DrawnAt(GUI_WindowBase* window) {
  const GUI_WindowManager::WindowList& windows = GUI_GetWindowManager()->GetWindows();
  return {GUI_WindowManager::Layer(window), std::distance(windows.begin(), std::find(windows.begin(), windows.end(), window))};
}

// The solo chooser opened on the row of that name and started, as the player does.
bool StartSolo(const char* name) {
  GUI_SoloActivityChooser::ScrollToActivity(name);
  GUI_SoloActivityChooser* chooser = GUI_SoloActivityChooser::PTheWindow;
  if (!chooser || !chooser->GetType() || chooser->GetType()->GetName() != name) return false;
  if (!chooser->GetStartButton()->IsEnabled()) return false;
  GUI_SoloActivityChooser::StartActivity(0);
  return true;
}

bool OpenJobSearch() {
  GUI_JobInstanceDetails::Create(0);
  GUI_JobInstanceDetails::JobSearch(0);
  return GUI_JobSearch::IsOpen();
}

SIM_PetBase* OwnedDog() {
  SIM_PetBase* dog = SIM_PetBase::GetByName("dog");
  if (dog && !dog->IsOwned()) dog->Purchase();
  return dog;
}

// A screen of the evening: how the player opens it, its window, and what it spends.
struct Screen {
  const char* name;
  int slots;                                 // the evening's activities (the screen's own included)
  std::function<bool()> open;                // the player's route; true when it is open
  std::function<GUI_WindowBase*()> window;   // the screen while it is open
  int spent;                                 // the slots it has used once open (and left, when it holds the phone)
  bool typesP = false;                       // a P is a letter of what is typed there
  std::function<void()> leave = nullptr;     // set for a screen that holds the phone: how it is left
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

template <class Case>
std::string Named(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

const Screen kScreens[] = {
    {"job search", 1, OpenJobSearch, [] { return (GUI_WindowBase*)GUI_JobSearch::PTheWindow; }, 0},
    {"job browser", 2,
     [] {
       if (!OpenJobSearch()) return false;
       GUI_JobSearch::SetIndustry(SIM_Industry::All.front());
       return GUI_JobBrowser::IsOpen();
     },
     [] { return (GUI_WindowBase*)GUI_JobBrowser::PTheWindow; }, 1},
    {"television remote", 1, [] { return StartSolo("watchtv") && GUI_WatchTV::IsOpen(); },
     [] { return (GUI_WindowBase*)GUI_WatchTV::PTheWindow; }, 0},
    {"web", 2, [] { return StartSolo("surfweb") && GUI_SurfWeb::IsOpen(); },
     [] { return (GUI_WindowBase*)GUI_SurfWeb::PTheWindow; }, 1, false,
     [] { ClickOn(GUI_SurfWeb::PTheWindow->GetButtons().front()); }},
    {"crossword", 2, [] { return StartSolo("crossword") && GUI_Crossword::IsOpen(); },
     [] { return (GUI_WindowBase*)GUI_Crossword::PTheWindow; }, 1, true},
    {"video game", 2, [] { return StartSolo("videogame") && GUI_VideoGame::IsOpen(); },
     [] { return (GUI_WindowBase*)GUI_VideoGame::PTheWindow; }, 1, false,
     [] {
       HeadlessVideoGame::Play();
       GClock::Set(&PhoneClock);
     }},
    {"casino", 2,
     [] {
       SIM_SocialiseInstance::Create(std::list<SIM_Person*>(), SIM_SocialiseType::GetTypeByName("casino"),
                                     SIM_GetVede());
       return GUI_Gambling::IsOpen();
     },
     [] { return (GUI_WindowBase*)GUI_Gambling::PTheWindow; }, 1, false,
     [] {
       GUI_Gambling::Stop(0);
       PlayFrames(10);
       if (GUI_PostMortem::PTheWindow) GUI_PostMortem::Continue(0);
     }},
    {"lesson report", 2,
     [] {
       GUI_EveningClassPostMortem::Create(HOOK_EveningClassType::AllClasses.front(), 0.5f);
       return GUI_EveningClassPostMortem::IsOpen();
     },
     [] { return (GUI_WindowBase*)GUI_EveningClassPostMortem::PTheWindow; }, 1, false,
     [] { GUI_EveningClassPostMortem::Finished(0); }},
    {"shop", 2, [] { return StartSolo("shopping") && GUI_ShoppingScreen::IsOpen(); },
     [] { return (GUI_WindowBase*)GUI_ShoppingScreen::PTheWindow; }, 1, false, [] { GUI_ShoppingScreen::Close(0); }},
    {"class list", 1,
     [] {
       GUI_SchoolPicker::Create();
       CloseOpenHints();
       for (GUI_ButtonBase* button : GUI_SchoolPicker::PTheWindow->GetButtons()) {
         if (dynamic_cast<GUI_SchoolButton*>(button)) return ClickOn(button) && GUI_EveningClasses::IsOpen();
       }
       return false;
     },
     [] { return (GUI_WindowBase*)GUI_EveningClasses::PTheWindow; }, 0},
    {"book", 1,
     [] {
       for (SIM_Book* book : SIM_Book::All) {
         if (book->GetClickAction() != "showdetails") continue;
         if (!book->IsOwned()) book->Purchase();
         book->Clicked();
         return GUI_BookDetails::IsOpen();
       }
       return false;
     },
     [] { return (GUI_WindowBase*)GUI_BookDetails::PTheWindow; }, 0},
    {"theory", 2,
     [] {
       // A thinker.
       for (const char* iq : {"iq_reasoning", "iq_knowledge", "iq_problemsolving"})
         SIM_GetVede()->ApplyEffect(iq, 1.0f, 0.0f, "test");
       SIM_GetVede()->RecalcAttributes();
       return StartSolo("sciencetheory") && GUI_ScienceTheoryDetails::IsOpen();
     },
     [] { return (GUI_WindowBase*)GUI_ScienceTheoryDetails::PTheWindow; }, 1},
    {"pet", 1,
     [] {
       SIM_PetBase* dog = OwnedDog();
       if (!dog) return false;
       dog->Clicked();
       return GUI_PetDetails::IsOpen();
     },
     [] { return (GUI_WindowBase*)GUI_PetDetails::PTheWindow; }, 0},
    {"pet name", 1,
     [] {
       SIM_PetBase* dog = OwnedDog();
       if (!dog) return false;
       dog->Clicked();
       GUI_PetDetails::Rename(0);
       return GUI_PetNameDialog::IsOpen();
     },
     [] { return (GUI_WindowBase*)GUI_PetNameDialog::PTheWindow; }, 0, true},
    {"film chooser", 1,
     [] {
       auto* evening = new SIM_MovieInstance;  // the evenings' list owns it
       evening->SetType(SIM_SocialiseType::GetTypeByName("cinema"));
       evening->SetHost(SIM_GetVede());
       evening->ProcessChunk();
       return GUI_MovieChooser::IsOpen();
     },
     [] { return (GUI_WindowBase*)GUI_MovieChooser::PTheWindow; }, 0},
    {"restaurant chooser", 1,
     [] {
       SIM_SocialiseInstance::Create(std::list<SIM_Person*>(), SIM_SocialiseType::GetTypeByName("pizzeria"),
                                     SIM_GetVede());
       return GUI_RestaurantChooser::IsOpen();
     },
     [] { return (GUI_WindowBase*)GUI_RestaurantChooser::PTheWindow; }, 0},
    {"solo chooser", 1,
     [] {
       GUI_SoloActivityChooser::Create();
       return GUI_SoloActivityChooser::IsOpen();
     },
     [] { return (GUI_WindowBase*)GUI_SoloActivityChooser::PTheWindow; }, 0},
    {"social chooser", 1,
     [] {
       GUI_SocialActivityChooser::Create();
       return GUI_SocialActivityChooser::IsOpen();
     },
     [] { return (GUI_WindowBase*)GUI_SocialActivityChooser::PTheWindow; }, 0},
};

// A new game's first evening, the clock in the test's hand, with money and energy for any screen.
class PhoneEvening : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessPlayer::StartNewGame(5);
    HeadlessPlayer::PlayToEndOfDay(true);
    GClock::Set(&PhoneClock);
    SIM_GetFinances()->SetCash(5000.0f);
    SIM_GetVede()->GetNamedValue("_energy", true)->SetValue(1.0f);
    GUI_GetMobilePhone()->Initialise();
  }
  void TearDown() override {
    GUI_GetSounds()->StopSound(GUI_MobilePhone::kRingTone);
    GClock::Set(nullptr);
  }

  // One of the new game's friends, whose birthday it is, invites the player, and the phone rings.
  static SIM_SocialInvitation* BirthdayInvitation() {
    SIM_NPC* npc = nullptr;
    for (SIM_NPC* person : SIM_NPC::All) {
      if (person->DirectFriendOfVede() && person->IsIntroduced()) npc = person;
    }
    EXPECT_NE(npc, nullptr) << "a new game begins with friends";
    if (!npc) return nullptr;
    SIM_SocialInvitation* invitation = SIM_SocialInvitation::Create(npc, SIM_SocialiseType::GetTypeByName("museum"),
                                                                    SIM_SocialInvitation::IMPORTANCE_BIRTHDAY);
    invitation->AddAttendee(npc);
    invitation->ComposeInviteText();
    GUI_PhoneMessage::CreateSocialInvite(invitation);
    GUI_GetMobilePhone()->CheckRinging();
    return invitation;
  }
  // The inbox's row of the message about the subject (an invitation, a job's answer).
  static GUI_MobilePhoneInboxStrip* RowOf(const void* subject) {
    if (!GUI_MobilePhoneInbox::PTheWindow) return nullptr;
    for (GUI_MobilePhoneInboxStrip* row : GUI_MobilePhoneInbox::PTheWindow->GetRows()) {
      if (row->GetMessage() && row->GetMessage()->GetSubject() == subject) return row;
    }
    return nullptr;
  }
  static void ClickThePhone() {
    const GUI_MobilePhone* phone = GUI_GetMobilePhone();
    ClickWhere(phone->GetCenterX(), phone->GetCenterY());
  }
  // P over the screen open: the phone slides up into the hand.
  static bool TakeThePhone() {
    PressKey(kPhoneKeyP);
    PlayFrames(20);
    CloseOpenHints();
    return GUI_MobilePhoneInbox::IsInHand() && GUI_MobilePhoneInbox::IsOpen();
  }
};

class PhoneOverScreens : public PhoneEvening, public ::testing::WithParamInterface<Screen> {
 protected:
  // The screen opened by the player's route on an evening of its activities, the hints it brought
  // closed; null when it did not open.
  static GUI_WindowBase* OpenTheScreen() {
    const Screen& screen = GetParam();
    SIM_GetSim()->SetSlots(screen.slots, 0);
    if (!screen.open()) return nullptr;
    PlayFrames(20);
    CloseOpenHints();
    return screen.window();
  }
};

TEST_P(PhoneOverScreens, AnInvitationThatRingsOverTheScreenIsAnsweredThere) {
  const Screen& screen = GetParam();
  GUI_WindowBase* const window = OpenTheScreen();
  ASSERT_NE(window, nullptr) << "the screen opens";
  SIM_SocialInvitation* invitation = BirthdayInvitation();
  ASSERT_NE(invitation, nullptr);
  PlayFrames(2);
  ASSERT_EQ(GUI_GetMobilePhone()->GetStatus(), GUI_MobilePhone::STATUS_RINGING);

  if (screen.leave) {
    // The screen holds the phone: P and a click do nothing, and the invitation waits for it.
    PressKey(kPhoneKeyP);
    ClickThePhone();
    PlayFrames(20);
    EXPECT_FALSE(GUI_MobilePhoneInbox::IsOpen()) << "held";
    EXPECT_EQ(screen.window(), window) << "the screen stays";
    EXPECT_TRUE(invitation->IsAnswerable()) << "while it is held";
    screen.leave();
    PlayFrames(20);
    CloseOpenHints();
    ASSERT_EQ(screen.window(), nullptr) << "left";
    ASSERT_TRUE(invitation->IsAnswerable()) << "after it was left";
    ASSERT_EQ((int)SIM_GetSim()->GetSlotsUsed(), screen.spent);
  } else {
    // P opens the inbox over the screen (but where P is a letter), Escape puts it away, a click
    // on the phone opens it again; the screen stays throughout.
    if (!screen.typesP) {
      PressKey(kPhoneKeyP);
      PlayFrames(20);
      EXPECT_TRUE(GUI_MobilePhoneInbox::IsOpen()) << "P reaches the phone";
      // A hint up meanwhile stays above the phone, and Escape would close it first.
      CloseOpenHints();
      PressKey(kPhoneKeyEscape);
      PlayFrames(20);
      EXPECT_FALSE(GUI_MobilePhoneInbox::IsOpen()) << "Escape puts the phone away first";
      EXPECT_EQ(screen.window(), window) << "and leaves the screen";
    }
    ClickThePhone();
    PlayFrames(20);
    ASSERT_TRUE(GUI_MobilePhoneInbox::IsOpen()) << "a click on the phone reaches it";
    ASSERT_EQ(screen.window(), window) << "the screen stays under the phone";
    EXPECT_GT(DrawnAt(GUI_MobilePhoneInbox::PTheWindow), DrawnAt(window)) << "the phone is drawn over the screen";
    EXPECT_TRUE(invitation->IsAnswerable());
  }

  // The invitation's row, its dialog and Accept, each a click as the player makes it.
  if (!GUI_MobilePhoneInbox::IsOpen()) {
    ClickThePhone();
    PlayFrames(20);
  }
  CloseOpenHints();
  GUI_MobilePhoneInboxStrip* row = RowOf(invitation);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(ClickOn(row));
  ASSERT_NE(GUI_SocialInvitation::PTheWindow, nullptr) << "the row opens the invitation";
  PlayFrames(2);
  CloseOpenHints();
  // The friend's face opens the person's window above it, whose close button shuts it again.
  const RECT client = GUI_SocialInvitation::PTheWindow->GetClientArea();
  ASSERT_TRUE(ClickWhere((float)client.left + 57.0f, (float)client.top + 57.0f));
  auto* person = dynamic_cast<GUI_NPC*>(GUI_GetWindowManager()->GetWindows().back());
  ASSERT_NE(person, nullptr) << "the face opens the friend's window";
  PlayFrames(2);
  CloseOpenHints();
  ASSERT_TRUE(ClickOn(person->GetCloseButton()));
  PlayFrames(2);
  EXPECT_FALSE(GUI_GetWindowManager()->IsRegistered(person)) << "its close button shuts it";
  ASSERT_NE(GUI_SocialInvitation::PTheWindow, nullptr);
  GUI_ButtonText* accept = GUI_SocialInvitation::PTheWindow->GetAcceptButton();
  ASSERT_TRUE(accept->IsEnabled());
  ASSERT_TRUE(ClickOn(accept));
  PlayFrames(10);
  EXPECT_TRUE(invitation->IsAccepted()) << "accepted over the screen";
  EXPECT_NE(GUI_PostMortem::PTheWindow, nullptr) << "the birthday is the evening now";
  if (!screen.leave) {
    EXPECT_EQ(screen.window(), nullptr) << "the screen gave the evening up";
  }
  EXPECT_EQ((int)SIM_GetSim()->GetSlotsUsed(), screen.spent + 1) << "the screen spent no slot for the invitation";
  SIM_SocialInvitation::SnubOthers();
  EXPECT_EQ(invitation->GetInvitee()->GetSnubCount(), 0) << "no friend offended";
  CloseOpenHints();
  EXPECT_TRUE(GUI_GetWindowManager()->GetModals().empty()) << "nothing left holding the clicks";
}

INSTANTIATE_TEST_SUITE_P(Screens, PhoneOverScreens, ::testing::ValuesIn(kScreens), Named<Screen>);

// Taken out over a screen that leaves it in reach, the phone is in the hand, whatever the screen:
// the screen's far side, beside the phone, has no pointer (no light, no tooltip, no click).
class InTheHandOverScreens : public PhoneOverScreens {};

std::vector<Screen> ScreensUnderThePhone() {
  std::vector<Screen> screens;
  for (const Screen& screen : kScreens) {
    if (!screen.leave) screens.push_back(screen);
  }
  return screens;
}

TEST_P(InTheHandOverScreens, BesideThePhoneTheScreenHasNoPointer) {
  GUI_WindowBase* const window = OpenTheScreen();
  ASSERT_NE(window, nullptr) << "the screen opens";
  ClickThePhone();
  PlayFrames(20);
  CloseOpenHints();
  ASSERT_TRUE(GUI_MobilePhoneInbox::IsOpen());
  EXPECT_TRUE(GUI_MobilePhoneInbox::IsInHand());
  const RECT& r = *window->GetRect();
  const float x = (float)r.right - 20.0f, y = (float)(r.top + r.bottom) / 2.0f;
  EXPECT_EQ(GUI_GetWindowManager()->WindowAt(x, y), GUI_MobilePhoneInbox::PTheWindow);
}

INSTANTIATE_TEST_SUITE_P(Screens, InTheHandOverScreens, ::testing::ValuesIn(ScreensUnderThePhone()), Named<Screen>);

// The class list of the adult school with the phone in the hand over it: Enrol, the back button
// and a class's strip beside the phone neither light up nor show a tooltip, and a click on them
// does nothing (no enrolment, which would spend the evening and let the invitation lapse). Put
// away, Enrol shows its tooltip and enrols.
TEST_F(PhoneEvening, OverTheClassListThePhoneInTheHandKeepsEnrolFromThePointer) {
  GUI_SchoolPicker::Create();
  CloseOpenHints();
  ASSERT_NE(GUI_SchoolPicker::PTheWindow, nullptr);
  GUI_ButtonBase* adult = nullptr;
  for (GUI_ButtonBase* button : GUI_SchoolPicker::PTheWindow->GetButtons()) {
    auto* school = dynamic_cast<GUI_SchoolButton*>(button);
    if (school && school->GetClasses() == &HOOK_EveningClassType::AdultClasses) adult = button;
  }
  ASSERT_NE(adult, nullptr);
  ASSERT_TRUE(ClickOn(adult));
  GUI_EveningClasses* list = GUI_EveningClasses::PTheWindow;
  ASSERT_NE(list, nullptr) << "the adult school's classes";
  PlayFrames(5);
  CloseOpenHints();
  HOOK_EveningClassType* proposed = list->GetHighlighted();
  ASSERT_NE(proposed, nullptr) << "a class the player can take";
  GUI_ButtonText* enrol = list->GetDetails()->GetEnrollButton();
  ASSERT_TRUE(enrol->IsVisible());
  GUI_WindowBase* strip = nullptr;
  for (GUI_WindowBase* child : list->GetChildren()) {
    if (child != (GUI_WindowBase*)list->GetDetails()) strip = child;
  }
  ASSERT_NE(strip, nullptr);
  SIM_SocialInvitation* invitation = BirthdayInvitation();
  ASSERT_NE(invitation, nullptr);
  PressKey(kPhoneKeyP);
  PlayFrames(20);
  CloseOpenHints();
  ASSERT_TRUE(GUI_MobilePhoneInbox::IsOpen());

  struct Part {
    const char* name;
    GUI_BaseElement* element;
    std::function<bool()> lit;
    const GUI_Tooltip* tooltip;  // null: none
  };
  GUI_IconButton* back = list->GetBackButton();
  const Part parts[] = {{"Enrol", enrol, [enrol] { return enrol->MouseInside(); }, enrol->GetTooltip()},
                        {"the back button", back, [back] { return back->MouseInside(); }, back->GetTooltip()},
                        {"a class's strip", strip, [strip] { return strip->MouseInside(); }, nullptr}};
  GUI_MobilePhoneInbox* inbox = GUI_MobilePhoneInbox::PTheWindow;
  for (const Part& part : parts) {
    SCOPED_TRACE(part.name);
    ASSERT_FALSE(inbox->PtInside(part.element->GetCenterX(), part.element->GetCenterY())) << "beside the phone";
    HoverLongEnough(part.element);
    EXPECT_FALSE(part.lit()) << "lit under the phone";
    if (part.tooltip) {
      EXPECT_FALSE(Shown(part.tooltip)) << "its tooltip shown";
    }
    EXPECT_TRUE(ClickOn(part.element)) << "the click goes to nothing under the phone";
    PlayFrames(2);
    ASSERT_EQ(GUI_EveningClasses::PTheWindow, list) << "the list stays";
    EXPECT_EQ(list->GetHighlighted(), proposed) << "another class chosen";
    EXPECT_FALSE(proposed->IsEnrolled()) << "enrolled under the phone";
    EXPECT_EQ((int)SIM_GetSim()->GetSlotsUsed(), 0) << "the evening spent";
  }
  EXPECT_TRUE(invitation->IsAnswerable());

  PressKey(kPhoneKeyEscape);
  PlayFrames(20);
  ASSERT_FALSE(GUI_MobilePhoneInbox::IsOpen());
  HoverLongEnough(enrol);
  EXPECT_TRUE(enrol->MouseInside()) << "put away, Enrol lights";
  EXPECT_TRUE(Shown(enrol->GetTooltip())) << "and shows its tooltip";
  EXPECT_TRUE(ClickOn(enrol));
  PlayFrames(2);
  EXPECT_TRUE(proposed->IsEnrolled()) << "and enrols";
}

// The wheel, which pages the choosers and the job browser, turns no page under the phone in the
// hand, nor do the arrow keys of a chooser; put away, the phone leaves the wheel to the screen.
struct Paged {
  const char* name;
  std::function<bool()> open;
  std::function<std::string()> page;  // what the screen shows now
  unsigned pageKey;                   // a key that pages it too; 0 none
};
void PrintTo(const Paged& paged, std::ostream* out) { *out << paged.name; }

constexpr unsigned kPhoneKeyRight = 124;
const Paged kPaged[] = {
    {"solo chooser",
     [] {
       GUI_SoloActivityChooser::Create();
       return GUI_SoloActivityChooser::IsOpen();
     },
     [] { return GUI_SoloActivityChooser::PTheWindow->GetType()->GetName(); }, kPhoneKeyRight},
    {"social chooser",
     [] {
       GUI_SocialActivityChooser::Create();
       return GUI_SocialActivityChooser::IsOpen();
     },
     [] { return GUI_SocialActivityChooser::PTheWindow->GetType()->GetName(); }, kPhoneKeyRight},
    {"job browser",
     [] {
       if (!OpenJobSearch()) return false;
       // An industry with adverts to page through.
       for (SIM_Industry* industry : SIM_Industry::All) {
         SIM_JobBase::RebuildValidJobsList(industry->GetName(), false);
         if (SIM_JobBase::ValidJobs.size() < 2) continue;
         GUI_JobSearch::SetIndustry(industry);
         return GUI_JobBrowser::IsOpen();
       }
       return false;
     },
     [] { return std::to_string(GUI_JobBrowser::PTheWindow->GetPosition()); }, 0},
};

class WheelUnderThePhone : public PhoneEvening, public ::testing::WithParamInterface<Paged> {};

TEST_P(WheelUnderThePhone, TurnsNoPage) {
  const Paged& paged = GetParam();
  SIM_GetSim()->SetSlots(2, 0);
  ASSERT_TRUE(paged.open());
  PlayFrames(5);
  CloseOpenHints();
  ASSERT_TRUE(TakeThePhone());
  const std::string page = paged.page();
  for (int turn = 0; turn < 3; ++turn) GUI_GetGUI()->MouseWheelDown();
  PlayFrames(2);
  EXPECT_EQ(paged.page(), page) << "the wheel paged the screen under the phone";
  if (paged.pageKey) {
    const std::string turned = paged.page();
    PressKey(paged.pageKey);
    PlayFrames(2);
    EXPECT_EQ(paged.page(), turned) << "the key paged the screen under the phone";
  }
  EXPECT_TRUE(GUI_MobilePhoneInbox::IsInHand());

  PressKey(kPhoneKeyEscape);
  PlayFrames(20);
  ASSERT_FALSE(GUI_MobilePhoneInbox::IsInHand());
  GUI_GetGUI()->MouseWheelDown();
  PlayFrames(2);
  EXPECT_NE(paged.page(), page) << "put away, the wheel pages";
}

INSTANTIATE_TEST_SUITE_P(Screens, WheelUnderThePhone, ::testing::ValuesIn(kPaged), Named<Paged>);

// The phone taken out where no screen of the evening is open is not in the hand: the control
// panel beside it lights, shows its tooltips and takes its clicks, on a plain evening as with a
// note stuck on the scene or an attribute's explanation open.
struct PlainEvening {
  const char* name;
  std::function<bool()> open;  // what is up before the phone is taken out
};
void PrintTo(const PlainEvening& evening, std::ostream* out) { *out << evening.name; }

const PlainEvening kPlainEvenings[] = {
    {"nothing", [] { return true; }},
    {"a note", [] {
       GUI_Postit::Create("a note for the test", GUI_Postit::TYPE_SCHEDULEDEVENT);
       return !GUI_Postit::All.empty();
     }},
    {"an attribute explained", [] {
       auto* attribute = dynamic_cast<SIM_Attribute*>(SIM_GetVede()->GetAttributes().GetNamedValue("happiness"));
       return attribute && GUI_Attribute::Create(attribute) != nullptr;
     }},
};

class PhoneOverAPlainEvening : public PhoneEvening, public ::testing::WithParamInterface<PlainEvening> {};

TEST_P(PhoneOverAPlainEvening, TheControlPanelBesideItWorks) {
  ASSERT_TRUE(GetParam().open());
  PlayFrames(2);
  CloseOpenHints();
  ASSERT_NE(BirthdayInvitation(), nullptr);
  PressKey(kPhoneKeyP);
  PlayFrames(20);
  CloseOpenHints();
  ASSERT_TRUE(GUI_MobilePhoneInbox::IsOpen());
  EXPECT_FALSE(GUI_MobilePhoneInbox::IsInHand());
  GUI_IconButton* solo = GUI_GetControlPanel()->GetSoloButton();
  ASSERT_GT(solo->GetCenterX(), (float)GUI_MobilePhoneInbox::PTheWindow->GetRect()->right) << "beside the phone";
  HoverLongEnough(solo);
  EXPECT_TRUE(solo->MouseInside()) << "the solo button lights";
  EXPECT_TRUE(Shown(solo->GetTooltip())) << "and shows its tooltip";
  EXPECT_TRUE(ClickOn(solo));
  PlayFrames(2);
  EXPECT_TRUE(GUI_SoloActivityChooser::IsOpen()) << "and opens the solo chooser";
}

INSTANTIATE_TEST_SUITE_P(Evenings, PhoneOverAPlainEvening, ::testing::ValuesIn(kPlainEvenings), Named<PlainEvening>);

// A hint up when the phone is taken in hand (the job search's own, there as the search opens) stays
// above it, readable, and a click on its close button shuts it.
TEST(PhoneOverAHint, TheHintStaysAboveThePhoneAndClosesWithAClick) {
  HeadlessPlayer::StartNewGame(5);
  HeadlessPlayer::PlayToEndOfDay(true);
  GClock::Set(&PhoneClock);
  CloseOpenHints();
  ASSERT_TRUE(OpenJobSearch());
  PlayFrames(5);
  ASSERT_FALSE(GUI_HintHelp::AllWindows.empty()) << "the job search's hint is up";
  GUI_HintHelp* hint = GUI_HintHelp::AllWindows.back();
  const std::string key = hint->GetHint()->key;
  PressKey(kPhoneKeyP);
  PlayFrames(20);
  ASSERT_TRUE(GUI_MobilePhoneInbox::IsInHand());
  EXPECT_GT(DrawnAt(hint), DrawnAt(GUI_MobilePhoneInbox::PTheWindow)) << "the hint is drawn above the phone";
  GUI_ButtonBase* close = nullptr;
  for (GUI_ButtonBase* button : hint->GetButtons()) {
    if (dynamic_cast<GUI_CloseButton*>(button)) close = button;
  }
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(ClickOn(close));
  PlayFrames(2);
  for (GUI_HintHelp* open : GUI_HintHelp::AllWindows) {
    EXPECT_NE(open->GetHint()->key, key) << "its close button shut it";
  }
  EXPECT_TRUE(GUI_MobilePhoneInbox::IsInHand()) << "and the phone is still in the hand";
  EXPECT_TRUE(GUI_JobSearch::IsOpen());
  GClock::Set(nullptr);
}

// A one-activity evening spent on the job browser ends the day; its back button opens the job search
// again over the finished day, which takes every click: the prompt that sends the player to the moon
// waits until the search is closed, and the moon then ends the day.
TEST(EndOfDayPrompt, ItWaitsWhileTheJobSearchKeepsTheMoonFromAClick) {
  HeadlessPlayer::StartNewGame(5);
  HeadlessPlayer::PlayToEndOfDay(true);
  GClock::Set(&PhoneClock);
  SIM_GetSim()->SetSlots(1, 0);
  ASSERT_TRUE(OpenJobSearch());
  GUI_JobSearch::SetIndustry(SIM_Industry::All.front());
  ASSERT_TRUE(SIM_GetSim()->IsDayFinished());
  GUI_JobBrowser::GoBack(0);
  ASSERT_TRUE(GUI_JobSearch::IsOpen());
  CloseOpenHints();

  GUI_ControlPanel* panel = GUI_GetControlPanel();
  const std::string prompt = panel->GetEndDayHint().substr(0, 9);  // its first words
  DrawRecorder& recorder = D3DEngine::GetRecorder();
  recorder.SetEnabled(true);
  const auto promptShown = [&recorder, &prompt] {
    recorder.Clear();
    PlayFrames(2);
    return recorder.HasText(prompt);
  };
  const int turns = (int)SIM_GetSim()->GetTurnCount();
  const bool shownOverTheSearch = promptShown();
  ClickOn(panel->GetEndDayButton());
  PlayFrames(2);
  const bool moonEndedTheDay = (int)SIM_GetSim()->GetTurnCount() != turns;
  EXPECT_TRUE(!shownOverTheSearch || moonEndedTheDay) << "a prompt shown over the search, and a moon that does nothing";
  if (moonEndedTheDay) return;

  PressKey(kPhoneKeyEscape);
  ASSERT_FALSE(GUI_JobSearch::IsOpen());
  CloseOpenHints();
  EXPECT_TRUE(promptShown()) << "the search closed, the prompt shows";
  ClickOn(panel->GetEndDayButton());
  EXPECT_EQ((int)SIM_GetSim()->GetTurnCount(), turns + 1) << "and the moon ends the day";
  EXPECT_NE(GUI_WokeUpScreen::PTheWindow, nullptr);
  recorder.SetEnabled(false);
  GClock::Set(nullptr);
}

// The phone in the hand over the job search, the pointer on an industry beside it: what lies under
// the phone does not light up, shows no tooltip and opens nothing, as a click there goes nowhere.
// Put away, the same icon lights, shows its name and opens the industry's adverts.
TEST_F(PhoneEvening, BesideThePhoneInTheHandTheScreenUnderItIsInert) {
  ASSERT_TRUE(OpenJobSearch());
  PlayFrames(5);
  CloseOpenHints();
  ASSERT_NE(BirthdayInvitation(), nullptr);
  ASSERT_TRUE(TakeThePhone());
  const GUI_MobilePhoneInbox* inbox = GUI_MobilePhoneInbox::PTheWindow;
  GUI_IndustryIcon* beside = nullptr;
  for (GUI_IndustryIcon* icon : GUI_JobSearch::PTheWindow->GetIcons()) {
    if (!beside && icon->GetCenterX() > (float)inbox->GetRect()->right) beside = icon;
  }
  ASSERT_NE(beside, nullptr) << "an industry beside the phone";
  const std::string name = beside->GetTooltip()->GetText();
  DrawRecorder& recorder = D3DEngine::GetRecorder();
  recorder.SetEnabled(true);
  const auto hovered = [&] {
    GetInput()->mouseX = beside->GetCenterX();
    GetInput()->mouseY = beside->GetCenterY();
    recorder.Clear();
    PlayFrames(beside->GetTooltip()->GetDelay() + 10);
    return std::make_pair(beside->MouseInside(), recorder.HasText(name));
  };

  EXPECT_EQ(hovered(), std::make_pair(false, false)) << "lit, or its name shown, beside the phone";
  EXPECT_EQ(GUI_GetWindowManager()->WindowAt(beside->GetCenterX(), beside->GetCenterY()), inbox);
  EXPECT_TRUE(ClickOn(beside)) << "the click goes to nothing under the phone";
  PlayFrames(2);
  EXPECT_TRUE(GUI_JobSearch::IsOpen());
  EXPECT_FALSE(GUI_JobBrowser::IsOpen()) << "the industry opened under the phone";

  PressKey(kPhoneKeyEscape);
  PlayFrames(20);
  ASSERT_FALSE(GUI_MobilePhoneInbox::IsInHand());
  EXPECT_EQ(hovered(), std::make_pair(true, true)) << "put away, the icon lights and shows its name";
  EXPECT_TRUE(ClickOn(beside));
  PlayFrames(2);
  EXPECT_TRUE(GUI_JobBrowser::IsOpen()) << "and opens its adverts";
  recorder.SetEnabled(false);
}

// Leave the game? asked over the phone in the hand, or with the phone taken out over it (Escape
// asks, Return takes the phone): the question stays above the phone and takes its own answer, by
// its buttons, its close cross or Escape; the phone stays in the hand.
struct LeaveAnswer {
  const char* name;
  bool phoneFirst;                            // the question asked over the phone in the hand
  std::function<void(GUI_ConfirmDialog*)> give;
  bool leaves;                                // OK: back to the main menu
};
void PrintTo(const LeaveAnswer& answer, std::ostream* out) { *out << answer.name; }

const LeaveAnswer kLeaveAnswers[] = {
    {"OK over the phone", true, [](GUI_ConfirmDialog* q) { ClickOn(q->GetOkButton()); }, true},
    {"Cancel over the phone", true, [](GUI_ConfirmDialog* q) { ClickOn(q->GetCancelButton()); }, false},
    {"cross over the phone", true, [](GUI_ConfirmDialog* q) { ClickOn(q->GetCloseButton()); }, false},
    {"Escape over the phone", true, [](GUI_ConfirmDialog*) { PressKey(kPhoneKeyEscape); }, false},
    {"OK under the phone", false, [](GUI_ConfirmDialog* q) { ClickOn(q->GetOkButton()); }, true},
    {"Cancel under the phone", false, [](GUI_ConfirmDialog* q) { ClickOn(q->GetCancelButton()); }, false},
    {"cross under the phone", false, [](GUI_ConfirmDialog* q) { ClickOn(q->GetCloseButton()); }, false},
    {"Escape under the phone", false, [](GUI_ConfirmDialog*) { PressKey(kPhoneKeyEscape); }, false},
};

class LeaveWithThePhoneUp : public PhoneEvening, public ::testing::WithParamInterface<LeaveAnswer> {};

TEST_P(LeaveWithThePhoneUp, TheQuestionTakesItsAnswer) {
  const LeaveAnswer& answer = GetParam();
  ASSERT_NE(BirthdayInvitation(), nullptr);
  PlayFrames(2);
  CloseOpenHints();
  if (answer.phoneFirst) {
    ASSERT_TRUE(OpenJobSearch());
    PlayFrames(5);
    ASSERT_TRUE(TakeThePhone());
    GUI_ControlPanel::AttemptQuitGame(0);  // the leave door's
  } else {
    PressKey(kPhoneKeyEscape);
    ASSERT_NE(GUI_ConfirmDialog::PTheWindow, nullptr) << "Escape asks";
    PressKey(kPhoneKeyReturn);
    PlayFrames(20);
    CloseOpenHints();
    ASSERT_TRUE(GUI_MobilePhoneInbox::IsInHand()) << "Return takes the phone out over the question";
  }
  GUI_ConfirmDialog* question = GUI_ConfirmDialog::PTheWindow;
  ASSERT_NE(question, nullptr);
  PlayFrames(2);
  EXPECT_GT(DrawnAt(question), DrawnAt(GUI_MobilePhoneInbox::PTheWindow)) << "the question is drawn above the phone";
  GUI_ButtonBase* ok = question->GetOkButton();
  EXPECT_EQ(GUI_GetWindowManager()->WindowAt(ok->GetCenterX(), ok->GetCenterY()), question);

  answer.give(question);
  PlayFrames(10);
  EXPECT_EQ(GUI_ConfirmDialog::PTheWindow, nullptr) << "answered";
  EXPECT_EQ(GetGame()->GetGameMode() == Game::GAMEMODE_MAINMENU, answer.leaves);
  if (!answer.leaves) {
    EXPECT_TRUE(GUI_MobilePhoneInbox::IsInHand()) << "the phone stays in the hand";
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, LeaveWithThePhoneUp, ::testing::ValuesIn(kLeaveAnswers), Named<LeaveAnswer>);

// The phone taken out over the job browser covers the advert under it: every line of the advert
// (its requirements, its commute) is drawn before the phone's picture, none left waiting in the
// text queue to be drawn over the phone's list.
TEST_F(PhoneEvening, ThePhoneCoversTheAdvertUnderIt) {
  SIM_GetSim()->SetSlots(2, 0);
  ASSERT_NE(BirthdayInvitation(), nullptr);
  ASSERT_TRUE(OpenJobSearch());
  GUI_JobSearch::SetIndustry(SIM_Industry::All.front());
  ASSERT_TRUE(GUI_JobBrowser::IsOpen());
  PlayFrames(5);
  CloseOpenHints();
  ASSERT_TRUE(TakeThePhone());
  DrawRecorder& recorder = D3DEngine::GetRecorder();
  recorder.SetEnabled(true);
  recorder.Clear();
  PlayFrames(1);
  recorder.SetEnabled(false);
  const std::string commute = GTranslation::GetString("COMMUTE_DISTANCE");
  ASSERT_TRUE(recorder.HasText(commute)) << "the advert is drawn";
  // A text is noted as it is queued, and drawn with the next batch of text.
  std::vector<std::string> waiting;
  bool phoneDrawn = false;
  for (const DrawRecord& r : recorder.Entries()) {
    if (r.texture.find("phone_large") != std::string::npos) {
      phoneDrawn = true;
      break;
    }
    if (r.kind == DrawKind::Text) waiting.push_back(r.text);
    if (r.kind == DrawKind::Triangles) waiting.clear();
  }
  ASSERT_TRUE(phoneDrawn);
  EXPECT_EQ(waiting, std::vector<std::string>{}) << "drawn over the phone";
}

// A job's answer opened from the phone in the hand over the job search, and its row clicked again
// beside the answer's dialog, as a player who reads the list again does: the dialog stays, on its
// offer, which is still there to be accepted (a new dialog for it closed the old one, which
// deleted the offer and the message the new one was then built on).
TEST_F(PhoneEvening, AnAnswersRowClickedAgainBesideItsDialogLeavesTheDialog) {
  ASSERT_TRUE(OpenJobSearch());
  PlayFrames(5);
  CloseOpenHints();
  SIM_JobBase* job = nullptr;
  for (SIM_JobBase* other : SIM_JobBase::AllJobs) {
    if (!job && other != SIM_GetVede()->GetJob() && SIM_Industry::GetIndustry(other->GetIndustryName())) job = other;
  }
  ASSERT_NE(job, nullptr) << "another job than the player's";
  auto* offer = new SIM_JobOffer(job, true, SIM_JobOffer::REASON_OTHER);  // the offers' list owns it
  offer->Process();
  offer->Process();  // it rings
  ASSERT_TRUE(TakeThePhone());
  GUI_MobilePhoneInboxStrip* row = RowOf(offer);
  ASSERT_NE(row, nullptr);
  const float x = row->GetCenterX(), y = row->GetCenterY();
  ASSERT_TRUE(ClickWhere(x, y));
  PlayFrames(2);
  CloseOpenHints();
  GUI_JobOffer* dialog = GUI_JobOffer::PTheWindow;
  ASSERT_NE(dialog, nullptr) << "the row opens the answer";
  ASSERT_FALSE(dialog->PtInside(x, y)) << "the row lies beside the dialog";

  ClickWhere(x, y);
  PlayFrames(2);
  CloseOpenHints();
  ASSERT_EQ(GUI_JobOffer::PTheWindow, dialog) << "the dialog stays";
  ASSERT_TRUE(SIM_JobOffer::IsLive(dialog->GetOffer())) << "on a live offer";
  EXPECT_EQ(dialog->GetOffer(), offer);
  ASSERT_TRUE(ClickOn(dialog->GetAcceptButton()));
  PlayFrames(2);
  EXPECT_EQ(SIM_GetVede()->GetJob(), job) << "Accept takes the job";
  EXPECT_EQ(RowOf(offer), nullptr) << "and the answer's row goes";
}

// A window open above the phone in the hand gets its input once a frame.
class InputCountingDialog : public GUI_Dialog {
 public:
  InputCountingDialog() : GUI_Dialog(true) { SetCentralSize(300.0f, 200.0f); }
  void ProcessInput() override {
    ++inputs;
    GUI_Dialog::ProcessInput();
  }
  int inputs = 0;
};

TEST_F(PhoneEvening, AWindowAboveThePhoneGetsItsInputOnceAFrame) {
  ASSERT_TRUE(OpenJobSearch());
  PlayFrames(5);
  CloseOpenHints();
  ASSERT_TRUE(TakeThePhone());
  for (bool modal : {false, true}) {
    auto* above = new InputCountingDialog;
    above->SetModal(modal);
    PlayFrames(3);
    EXPECT_EQ(above->inputs, 3) << (modal ? "modal" : "not modal");
    delete above;
  }
}
}  // namespace
