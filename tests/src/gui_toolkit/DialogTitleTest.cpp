// A dialog's title: centred over the dialog, but never under the buttons beside it.
#include "GuiToolkitTestSupport.h"

#include "GUI_ButtonBase.h"

using namespace guitest;

namespace {

TEST_F(GuiTest, ADialogsTitleNeverRunsUnderTheButtonsBesideIt) {
  // Each case gives a title, a dialog width and whether a help button is added, and says whether
  // the title's midpoint should sit within a pixel of the dialog's centre.
  struct Case {
    const char* title;
    float width;
    bool help;
    bool centredOnTheDialog;
  };
  // The same title stays centred at 600 pixels but not at 400, and the long title is off-centre
  // even without a help button.
  const Case cases[] = {
      {"Job Offer", 400.0f, true, true},
      {"Application Unsuccessful", 400.0f, true, false},
      {"Application Unsuccessful", 600.0f, true, true},
      {"An Invitation From Somebody With A Very Long Name Indeed", 400.0f, true, false},
      {"An Invitation From Somebody With A Very Long Name Indeed", 400.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " in " + std::to_string((int)c.width));
    auto* dialog = new GUI_Dialog(true);
    dialog->SetSize(c.width, 300.0f);
    dialog->PlaceCentral();
    dialog->UpdateClientArea();
    if (c.help) dialog->AddHelpButton("HELP");
    dialog->SetTitle(c.title);
    D3DEngine::GetRecorder().Clear();
    dialog->Draw();
    // FindText gives null when the title was not drawn, so the case stops here rather than
    // dereference it.
    const DrawRecord* title = D3DEngine::GetRecorder().FindText(c.title);
    ASSERT_NE(title, nullptr);
    const RECT& r = *dialog->GetRect();
    EXPECT_GE(title->left, (float)r.left);
    for (const GUI_ButtonBase* button : dialog->GetButtons())
      EXPECT_LE(title->right, (float)button->GetRect()->left) << "the title runs under a button";
    const float middle = (title->left + title->right) / 2.0f;
    // The one-pixel tolerance absorbs rounding when the title's width is halved.
    EXPECT_EQ(std::abs(middle - ((float)r.left + (float)r.right) / 2.0f) <= 1.0f, c.centredOnTheDialog) << middle;
    delete dialog;
  }
}

}  // namespace
