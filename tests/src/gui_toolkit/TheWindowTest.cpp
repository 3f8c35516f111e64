// The window that may be open once (GUI_TheWindow): its pointer names the open window from its
// construction and lets go of it however it goes, a new one replaces the open one, a window that its
// own closing steps open is kept, and a window about nothing opens nothing.
#include "GuiToolkitTestSupport.h"

#include <string>

#include "GDebug.h"
#include "GUI_TheWindow.h"

using namespace guitest;

namespace {

// A dialog of a kind open once, which logs its deletion. One made to reopen opens the next of its
// kind while it is taken apart, as an evening's report opens the next report.
class OnceDialog : public GUI_Dialog, public GUI_TheWindow<OnceDialog> {
 public:
  explicit OnceDialog(const char* name, bool reopens = false)
      : GUI_Dialog(true), GUI_TheWindow(this), m_name(name), m_reopens(reopens) {}
  ~OnceDialog() override {
    ClearTheWindow();
    Log().push_back("delete " + m_name);
    if (m_reopens) Create("next");
  }

  static void Create(const char* name) { Reopen(name); }
  static void CreateAbout(const char* name) { ReopenAbout(name); }
  static void CreateReopening(const char* name) { Reopen(name, true); }
  const std::string& GetName() const { return m_name; }

 private:
  std::string m_name;
  bool m_reopens;
};

int Deletions(const std::string& name) {
  int n = 0;
  for (const std::string& line : Log()) n += line == "delete " + name;
  return n;
}

}  // namespace

TEST_F(GuiTest, TheWindowIsNamedFromItsConstructionAndLetGoHoweverItGoes) {
  struct Way {
    const char* what;
    void (*close)(OnceDialog* dialog);
  } ways[] = {
      {"its Close", [](OnceDialog*) { OnceDialog::Close(); }},
      {"deleted through its base, as the manager does", [](OnceDialog* d) { delete static_cast<GUI_WindowBase*>(d); }},
      {"the manager's sweep", [](OnceDialog*) { GUI_GetWindowManager()->CloseAll(); }},
  };
  for (const Way& way : ways) {
    Log().clear();
    OnceDialog* dialog = new OnceDialog("a");
    EXPECT_EQ(OnceDialog::PTheWindow, dialog) << way.what;
    EXPECT_TRUE(OnceDialog::IsOpen()) << way.what;
    way.close(dialog);
    EXPECT_EQ(OnceDialog::PTheWindow, nullptr) << way.what;
    EXPECT_EQ(Deletions("a"), 1) << way.what;
  }
  OnceDialog::Close();  // none open: nothing happens
  EXPECT_FALSE(OnceDialog::IsOpen());
}

TEST_F(GuiTest, TheWindowReopenedReplacesTheOpenOne) {
  OnceDialog::Create("a");
  OnceDialog::Create("b");
  EXPECT_EQ(Deletions("a"), 1);
  ASSERT_NE(OnceDialog::PTheWindow, nullptr);
  EXPECT_EQ(OnceDialog::PTheWindow->GetName(), "b");
  EXPECT_TRUE(OnceDialog::PTheWindow->IsRegistered());
}

// Closed or deleted by the manager, the dying window is no longer the open one when its destructor
// opens the next: the next is kept, and the dying one is not deleted a second time.
TEST_F(GuiTest, TheWindowThatItsClosingStepsOpenIsKept) {
  for (bool byManager : {false, true}) {
    Log().clear();
    OnceDialog::CreateReopening("first");
    if (byManager) {
      delete static_cast<GUI_WindowBase*>(OnceDialog::PTheWindow);
    } else {
      OnceDialog::Close();
    }
    EXPECT_EQ(Deletions("first"), 1) << byManager;
    ASSERT_NE(OnceDialog::PTheWindow, nullptr) << byManager;
    EXPECT_EQ(OnceDialog::PTheWindow->GetName(), "next") << byManager;
    OnceDialog::Close();
  }
}

TEST_F(GuiTest, TheWindowAboutNothingAssertsWhereItWasAskedForAndOpensNothing) {
  OnceDialog::CreateAbout("a");
  OnceDialog* open = OnceDialog::PTheWindow;
  ASSERT_NE(open, nullptr);
  OnceDialog::CreateAbout(nullptr);
  EXPECT_EQ(OnceDialog::PTheWindow, open) << "the open one stays";
  EXPECT_EQ(Deletions("a"), 0);
  const std::string report = GetBugReport();
  EXPECT_NE(report.find("Assertion failure"), std::string::npos) << report;
  EXPECT_NE(report.find(__FILE__), std::string::npos) << "the report names the asker: " << report;
}
