// Each first-time hint opens where it covers neither the title of the window it explains nor the
// buttons beside that title (close, help, back): the player reads what the window is, and can
// still close it, with the hint up. The title's whole row is kept free, across the window: a
// longer title (a job's day, a translation) takes more of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "D3DEngine.h"
#include "GUI_CommuteInScreen.h"
#include "GUI_CommuteMethodChooser.h"
#include "GUI_EveningClasses.h"
#include "GUI_HintHelp.h"
#include "GUI_JobInstanceDetails.h"
#include "GUI_JobSearch.h"
#include "GUI_MovieChooser.h"
#include "GUI_SchoolPicker.h"
#include "GUI_SocialActivityChooser.h"
#include "GUI_SoloActivityChooser.h"
#include "GUI_WindowManager.h"
#include "GUI_WokeUpScreen.h"
#include "GUI_WorkDayScreen.h"
#include "HOOK_EveningClassType.h"
#include "HeadlessPlayer.h"
#include "SIM_OutingInstances.h"
#include "SIM_SIM.h"
#include "SIM_SocialiseType.h"
#include "SIM_Vede.h"

namespace {

// The overlap test is strict on every side, so a hint that only touches the box edge to edge
// (a.right == left) does not count as meeting it.
bool HintMeets(const RECT& a, float left, float top, float right, float bottom) {
  return (float)a.left < right && (float)a.right > left && (float)a.top < bottom && (float)a.bottom > top;
}

// The hint of that key, now open (any other hint closed first).
GUI_HintHelp* OpenHintOf(const std::string& key) {
  // Open hint windows that carry no hint data are skipped. The result is null when no hint with
  // that key has opened, and the caller asserts against that.
  for (GUI_HintHelp* hint : GUI_HintHelp::AllWindows)
    if (hint->GetHint() && hint->GetHint()->key == key) return hint;
  return nullptr;
}

// Each case pairs the key of the hint expected to open with a function that opens the window the
// hint explains and returns it.
struct HintCase {
  const char* hint;
  std::function<GUI_WindowBase*()> open;
};

// The evening cases open their windows with the simulation in evening turn mode.
GUI_WindowBase* InTheEvening(const std::function<GUI_WindowBase*()>& open) {
  SIM_GetSim()->SetMode(SIM_SIM::TURNMODE_EVENING);
  return open();
}

TEST(HintPlaces, AHintLeavesTheTitleAndTheTitlesButtonsOfItsWindowFree) {
  // The game must start on the woke-up screen, because the first case commutes in from it to reach
  // the work day.
  HeadlessPlayer::StartNewGame(5);
  ASSERT_NE(GUI_WokeUpScreen::PTheWindow, nullptr);
  // All the cases share one game and run in this order. The workday case goes first because it
  // starts from the morning screen. Two cases use the classes_dialog key, for the school picker
  // and for the class list.
  const HintCase cases[] = {
      {"workday",
       [] {
         GUI_WokeUpScreen::CommuteIn(0);
         GUI_CommuteInScreen::StartWork(0);
         return static_cast<GUI_WindowBase*>(GUI_WorkDayScreen::PTheWindow);
       }},
      {"commute_dialog",
       [] {
         GUI_CommuteMethodChooser::Create();
         return static_cast<GUI_WindowBase*>(GUI_CommuteMethodChooser::PTheWindow);
       }},
      {"classes_dialog",
       [] {
         return InTheEvening([] {
           GUI_SchoolPicker::Create();
           return static_cast<GUI_WindowBase*>(GUI_SchoolPicker::PTheWindow);
         });
       }},
      {"classes_dialog",
       [] {
         return InTheEvening([] {
           GUI_EveningClasses::Create();
           // The class list is checked with a school already selected.
           GUI_EveningClasses::PTheWindow->SelectSchool(&HOOK_EveningClassType::AdultClasses);
           return static_cast<GUI_WindowBase*>(GUI_EveningClasses::PTheWindow);
         });
       }},
      {"solo_dialog",
       [] {
         return InTheEvening([] {
           GUI_SoloActivityChooser::Create();
           return static_cast<GUI_WindowBase*>(GUI_SoloActivityChooser::PTheWindow);
         });
       }},
      {"social_dialog",
       [] {
         return InTheEvening([] {
           GUI_SocialActivityChooser::Create();
           return static_cast<GUI_WindowBase*>(GUI_SocialActivityChooser::PTheWindow);
         });
       }},
      {"jobinstance_dialog",
       [] {
         return InTheEvening([] {
           GUI_JobInstanceDetails::Create(0);
           return static_cast<GUI_WindowBase*>(GUI_JobInstanceDetails::PTheWindow);
         });
       }},
      {"jobsearch_dialog",
       [] {
         return InTheEvening([] {
           GUI_JobSearch::Create();
           return static_cast<GUI_WindowBase*>(GUI_JobSearch::PTheWindow);
         });
       }},
      {"moviechoose_dialog",
       [] {
         return InTheEvening([] {
           auto* evening = new SIM_MovieInstance;  // the evenings' list owns it
           evening->SetType(SIM_SocialiseType::GetTypeByName("cinema"));
           evening->SetHost(SIM_GetVede());
           // The window checked is the movie chooser that processing this evening opens.
           evening->ProcessChunk();
           return static_cast<GUI_WindowBase*>(GUI_MovieChooser::PTheWindow);
         });
       }},
  };
  for (const HintCase& c : cases) {
    SCOPED_TRACE(c.hint);
    while (!GUI_HintHelp::AllWindows.empty()) delete GUI_HintHelp::AllWindows.front();
    for (GUI_HintHelp::HintData* data : GUI_HintHelp::All) data->seen = false;
    GUI_WindowBase* window = c.open();
    ASSERT_NE(window, nullptr);
    GUI_HintHelp* hint = OpenHintOf(c.hint);
    ASSERT_NE(hint, nullptr);
    hint->Draw();  // takes its height from its text
    DrawRecorder& recorder = D3DEngine::GetRecorder();
    recorder.SetEnabled(true);  // a headless game keeps no record unless asked
    recorder.Clear();
    window->Draw();
    std::string title;
    // The title comes from whichever of the dialog or diary page casts succeeds. A window that is
    // neither leaves the title empty and fails the next assertion.
    if (auto* dialog = dynamic_cast<GUI_Dialog*>(window)) title = dialog->GetTitle();
    if (auto* page = dynamic_cast<GUI_DiaryPage*>(window)) title = page->GetTitle();
    ASSERT_FALSE(title.empty());
    // The recorded text of the title gives the title row's top and bottom. The row is then tested
    // across the window's whole width, so a longer title needs no other handling.
    const DrawRecord* drawn = recorder.FindText(title);
    ASSERT_NE(drawn, nullptr) << title;
    const RECT& h = *hint->GetRect();
    const RECT& w = *window->GetRect();
    EXPECT_FALSE(HintMeets(h, (float)w.left, drawn->top, (float)w.right, drawn->bottom))
        << "over the row of the title \"" << title << "\" at " << drawn->Describe();
    // Only visible buttons whose vertical span meets the title row are checked. A button whose top
    // lies below the title's bottom is skipped.
    for (const GUI_ButtonBase* button : window->GetButtons()) {
      const RECT& b = *button->GetRect();
      if (!button->IsVisible() || (float)b.top > drawn->bottom || (float)b.bottom < drawn->top) continue;
      EXPECT_FALSE(HintMeets(h, (float)b.left, (float)b.top, (float)b.right, (float)b.bottom))
          << "over a button beside the title at " << b.left << "," << b.top;
    }
    // Every dialog is closed so that the next case opens on a clear screen.
    GUI_GetWindowManager()->CloseAllDialogs(nullptr);
  }
}

}  // namespace
