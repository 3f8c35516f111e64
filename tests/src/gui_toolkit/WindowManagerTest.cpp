// The window manager: z-order, modal windows, dialogs above windows, Escape, full-screen windows,
// the restart sweep, catch-clicks / bring-to-top, and deletion through a base pointer.
#include "GuiToolkitTestSupport.h"

#include <algorithm>

#include "GUI_ButtonText.h"
#include "GUI_TabContainer.h"
#include "GUI_WindowTab.h"

using namespace guitest;

namespace {
int g_clicks = 0;
int g_lastArgument = -1;
void CountClick(int argument) {
  ++g_clicks;
  g_lastArgument = argument;
}

GUI_ButtonText* AddCountingButton(GUI_WindowBase* window, RECT r, int argument) {
  GUI_ButtonText* b = new GUI_ButtonText("CONFIRM_OK", CountClick, argument);
  b->SetPosition((float)r.left, (float)r.top, (float)r.right, (float)r.bottom);
  window->AddButton(b);
  return b;
}

std::vector<std::string> Draws() {
  std::vector<std::string> out;
  for (const std::string& s : Log())
    if (s.rfind("draw ", 0) == 0) out.push_back(s.substr(5));
  return out;
}
}  // namespace

TEST_F(GuiTest, ModalWindowSwallowsClicksAndHoverOutsideIt) {
  g_clicks = 0;
  LogWindow* below = new LogWindow("below", Rect(0, 0, 300, 300));
  GUI_ButtonText* button = AddCountingButton(below, Rect(50, 50, 200, 80), 1);
  LogWindow* modal = new LogWindow("modal", Rect(500, 400, 700, 600));
  AddCountingButton(modal, Rect(520, 420, 660, 444), 2);
  modal->SetModal(true);

  // A click on the lower window's button is taken by the manager but reaches nobody.
  EXPECT_TRUE(ClickAt(100, 60));
  EXPECT_EQ(g_clicks, 0);
  // Nor does the lower window show hover: only modal windows get the frame's input.
  MoveMouse(100, 60);
  Frame();
  EXPECT_EQ(button->GetState(), GUI_ButtonBase::GUIBUTTONSTATE_NORMAL);
  // Empty space outside every window is swallowed as well.
  EXPECT_TRUE(ClickAt(900, 50));
  // The modal window itself works.
  EXPECT_TRUE(ClickAt(560, 430));
  EXPECT_EQ(g_clicks, 1);
  EXPECT_EQ(g_lastArgument, 2);

  // Once it is no longer modal, the window below gets its clicks again.
  modal->SetModal(false);
  EXPECT_TRUE(ClickAt(100, 60));
  EXPECT_EQ(g_clicks, 2);
  EXPECT_EQ(g_lastArgument, 1);
  EXPECT_FALSE(ClickAt(900, 50));
}

TEST_F(GuiTest, ClicksRaiseCatchOrPassThrough) {
  LogWindow* a = new LogWindow("a", Rect(0, 0, 400, 400));
  LogWindow* b = new LogWindow("b", Rect(200, 200, 600, 600));
  const auto& windows = GUI_GetWindowManager()->GetWindows();
  ASSERT_EQ(windows.back(), b);

  // A click on empty space of the lower window is caught and raises it.
  EXPECT_TRUE(ClickAt(50, 50));
  EXPECT_EQ(windows.back(), a);

  // With catch clicks and bring to top cleared, clicks outside its buttons pass to the window below.
  a->SetCatchClicks(false);
  a->SetBringToTop(false);
  EXPECT_TRUE(ClickAt(300, 300));  // b takes it from under a
  EXPECT_EQ(windows.back(), b);
  EXPECT_FALSE(ClickAt(50, 50));   // nothing below a

  // Adding a listed window again does not list it twice.
  GUI_GetWindowManager()->AddWindow(a, true);
  GUI_GetWindowManager()->AddWindow(a, false);
  EXPECT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows.front(), a);
}

TEST_F(GuiTest, DialogsDrawAboveWindowsAndEscapeClosesTheTopmost) {
  new LogDialog("d1", Rect(100, 100, 400, 300));
  new LogWindow("w1", Rect(0, 0, 200, 200));
  new LogDialog("d2", Rect(150, 150, 450, 350));
  LogWindow* hidden = new LogWindow("hidden", Rect(0, 0, 10, 10));
  hidden->SetVisible(false);
  new LogWindow("w2", Rect(300, 0, 500, 200));

  GUI_GetWindowManager()->Draw();
  EXPECT_EQ(Draws(), (std::vector<std::string>{"w1", "w2", "d1", "d2"}));

  ASSERT_TRUE(GUI_GetWindowManager()->DialogActive());
  Log().clear();
  GUI_GetWindowManager()->HandleEscapeKey();
  EXPECT_EQ(Log(), (std::vector<std::string>{"delete d2"}));
  GUI_GetWindowManager()->HandleEscapeKey();
  EXPECT_EQ(Log(), (std::vector<std::string>{"delete d2", "delete d1"}));
  EXPECT_FALSE(GUI_GetWindowManager()->DialogActive());
  GUI_GetWindowManager()->HandleEscapeKey();  // no dialog: the windows stay
  EXPECT_EQ(GUI_GetWindowManager()->GetWindows().size(), 3u);
}

TEST_F(GuiTest, OpeningAFullScreenWindowDeletesEveryDialog) {
  g_clicks = 0;
  new LogDialog("d1", Rect(100, 100, 400, 300));
  new LogDialog("d2", Rect(150, 150, 450, 350));
  new LogWindow("w", Rect(0, 0, 200, 200));
  LogWindow* screen = new LogWindow("screen", Rect(0, 0, 10, 10), false);
  Log().clear();
  screen->MakeFullScreenWindow();
  EXPECT_EQ(Log(), (std::vector<std::string>{"delete d1", "delete d2"}));
  EXPECT_EQ(screen->GetWidth(), 1024);
  EXPECT_EQ(screen->GetHeight(), 768);
  EXPECT_TRUE(GUI_GetWindowManager()->HasFullscreen());

  // The ordinary windows are not drawn while it is open; dialogs opened later are, on top.
  new LogDialog("later", Rect(300, 300, 600, 500));
  Log().clear();
  GUI_GetWindowManager()->Draw();
  EXPECT_TRUE(Draws().empty());
  EXPECT_TRUE(GUI_GetWindowManager()->DrawFullscreen());
  EXPECT_EQ(Draws(), (std::vector<std::string>{"screen", "later"}));

  // Only the dialogs and the full-screen window get clicks; empty space is still swallowed.
  AddCountingButton(screen, Rect(10, 700, 150, 724), 7);
  EXPECT_TRUE(ClickAt(100, 100));  // where the hidden ordinary window lies
  EXPECT_EQ(g_clicks, 0);
  EXPECT_TRUE(ClickAt(50, 710));
  EXPECT_EQ(g_clicks, 1);

  // Its close callback deletes it; with none left it does nothing.
  GUI_WindowManager::CloseTopFullScreen(0);
  EXPECT_FALSE(GUI_GetWindowManager()->HasFullscreen());
  GUI_WindowManager::CloseTopFullScreen(0);
}

namespace {
// A window that takes a companion window with it when it goes, as screens with side panels do.
class WindowWithCompanion : public LogWindow {
 public:
  WindowWithCompanion() : LogWindow("owner", Rect(0, 0, 50, 50)) {
    m_companion = new LogWindow("companion", Rect(60, 0, 100, 50));
  }
  ~WindowWithCompanion() override { delete m_companion; }

 private:
  GUI_WindowBase* m_companion;
};
}  // namespace

TEST_F(GuiTest, RestartSweepKeepsOnlyTheWindowsThatAskToStay) {
  LogWindow* panel = new LogWindow("panel", Rect(0, 700, 1024, 768));
  panel->SetCloseOnRestart(false);
  new WindowWithCompanion;
  LogWindow* child = new LogWindow("child", Rect(10, 710, 40, 740), false);
  panel->AddChild(child);
  LogWindow* screen = new LogWindow("screen", Rect(0, 0, 10, 10), false);
  screen->MakeFullScreenWindow();
  LogWindow* keptScreen = new LogWindow("kept screen", Rect(0, 0, 10, 10), false);
  keptScreen->SetCloseOnRestart(false);
  keptScreen->MakeFullScreenWindow();
  new LogDialog("dialog", Rect(100, 100, 400, 300));  // over the full-screen windows

  Log().clear();
  GUI_GetWindowManager()->CloseOnRestart();
  const auto& windows = GUI_GetWindowManager()->GetWindows();
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows.front(), panel);
  EXPECT_EQ(panel->GetChildren().size(), 1u);
  ASSERT_EQ(GUI_GetWindowManager()->GetFullscreens().size(), 1u);
  EXPECT_EQ(GUI_GetWindowManager()->GetFullscreens().front(), keptScreen);
  // Every other window went exactly once, the companion through its owner's destructor.
  std::vector<std::string> deleted = Log();
  std::sort(deleted.begin(), deleted.end());
  EXPECT_EQ(deleted, (std::vector<std::string>{"delete companion", "delete dialog", "delete owner", "delete screen"}));
}

namespace {
bool g_derivedDestructorRan = false;
class PanelWithState : public GUI_WindowBase {
 public:
  PanelWithState() {
    SetPosition(0, 0, 100, 100);
    AddToGUI();
    SetModal(true);
    MakeFullScreenWindow();
  }
  ~PanelWithState() override { g_derivedDestructorRan = true; }
};
}  // namespace

TEST_F(GuiTest, DeletingAWindowThroughABasePointerLeavesEveryList) {
  g_derivedDestructorRan = false;
  LogWindow* parent = new LogWindow("parent", Rect(0, 0, 500, 500));
  PanelWithState* panel = new PanelWithState;
  GUI_BaseElement* element = panel;
  parent->AddChild(panel);
  GUI_WindowManager* manager = GUI_GetWindowManager();
  ASSERT_EQ(manager->GetModals().size(), 1u);

  delete element;  // as the named-object registry and scripts do
  EXPECT_TRUE(g_derivedDestructorRan);
  EXPECT_FALSE(manager->IsRegistered(panel));  // the address only is compared
  EXPECT_TRUE(manager->GetModals().empty());
  EXPECT_TRUE(manager->GetFullscreens().empty());
  EXPECT_TRUE(parent->GetChildren().empty());
  // The manager goes on working with what is left.
  Log().clear();
  manager->Draw();
  EXPECT_EQ(Draws(), (std::vector<std::string>{"parent"}));
}

TEST_F(GuiTest, TabContainerShowsAndClicksOnlyItsActiveTab) {
  g_clicks = 0;
  LogWindow* screen = new LogWindow("screen", Rect(0, 0, 600, 500));
  GUI_TabContainer* tabs = new GUI_TabContainer;
  tabs->SetPosition(100, 100, 401, 301);  // odd width and height
  screen->AddChild(tabs);
  GUI_WindowTab* first = new GUI_WindowTab;
  GUI_WindowTab* second = new GUI_WindowTab;
  tabs->AddTab(first);
  tabs->AddTab(second);
  AddCountingButton(second, Rect(150, 150, 300, 174), 3);
  EXPECT_EQ(second->GetIndex(), 1);

  // No tab active: nothing but the container's buttons is drawn, and no click is taken by it.
  DrawRecorder& rec = D3DEngine::GetRecorder();
  rec.Clear();
  tabs->Draw();
  EXPECT_EQ(rec.Count(DrawKind::Quad), 0);
  EXPECT_FALSE(tabs->CheckClick(200, 160));

  tabs->ActivateTab(1);
  EXPECT_FALSE(first->IsVisible());
  EXPECT_TRUE(second->IsVisible());
  rec.Clear();
  tabs->Draw();
  // The odd-sized page is drawn one pixel wider and taller.
  EXPECT_EQ(second->GetRect()->right, 402);
  EXPECT_EQ(second->GetRect()->bottom, 302);
  EXPECT_GT(rec.Count(DrawKind::Quad), 0);
  MoveMouse(200, 160);
  EXPECT_TRUE(tabs->CheckClick(200, 160));
  EXPECT_EQ(g_clicks, 1);
  tabs->ActivateTab(5);  // a missing index leaves every tab inactive
  EXPECT_FALSE(second->IsVisible());
}

namespace {
// The pieces of the hit-order table. Each window gets one button over its middle (a pass-through
// panel's is a small icon at its top left) whose click and tooltip name the window.
enum class Kind { Panel, PassThroughPanel, Note, Window, Dialog, ChooserEatingNoMoves, ModalDialog, InHand, FullScreen };
struct Piece {
  const char* name;
  Kind kind;
  RECT rect;
};

class NoteWindow : public LogWindow {
 public:
  using LogWindow::LogWindow;
  bool IsNote() override { return true; }
};

std::vector<std::string> g_pieceNames;
void ClickPiece(int index) { Log().push_back("click " + g_pieceNames[(size_t)index]); }

GUI_WindowBase* MakePiece(const Piece& p, int index) {
  GUI_WindowBase* w = nullptr;
  switch (p.kind) {
    case Kind::Panel:
    case Kind::PassThroughPanel:
      w = new LogWindow(p.name, p.rect);
      w->SetCloseOnRestart(false);
      break;
    case Kind::Note:
      w = new NoteWindow(p.name, p.rect);
      break;
    case Kind::Window:
      w = new LogWindow(p.name, p.rect);
      break;
    case Kind::Dialog:
    case Kind::ChooserEatingNoMoves:
    case Kind::ModalDialog:
    case Kind::InHand:
      w = new LogDialog(p.name, p.rect);
      break;
    case Kind::FullScreen:
      w = new LogWindow(p.name, p.rect, false);
      w->MakeFullScreenWindow();
      break;
  }
  const RECT& r = *w->GetRect();  // a full-screen window's is the screen's
  RECT b = Rect(r.left + 10, r.top + 60, r.right - 10, r.bottom - 10);
  if (p.kind == Kind::PassThroughPanel) {
    w->SetEatMouseMoves(false);
    w->SetCatchClicks(false);
    w->SetBringToTop(false);
    b = Rect(r.left + 10, r.top + 10, r.left + 60, r.top + 60);
  }
  if (p.kind == Kind::ChooserEatingNoMoves) w->SetEatMouseMoves(false);
  if (p.kind == Kind::ModalDialog) w->SetModal(true);
  if (p.kind == Kind::InHand) w->SetExclusive(true);
  GUI_ButtonText* button = new GUI_ButtonText("CONFIRM_OK", ClickPiece, index);
  button->SetRawTooltip(std::string("tip ") + p.name, 0);
  button->SetPosition((float)b.left, (float)b.top, (float)b.right, (float)b.bottom);
  w->AddButton(button);
  return w;
}

bool TipShown(const std::string& name) {
  for (const DrawRecord& r : D3DEngine::GetRecorder().Entries())
    if (r.kind == DrawKind::Text && r.text == "tip " + name) return true;
  return false;
}
}  // namespace

// Hover, tooltips and clicks reach only the topmost window under the pointer, in the order the
// windows are drawn (panels, notes, opened windows, dialogs), whatever their places in the z-order;
// a modal window shuts out what lies under it but other modal windows, an exclusive one (the phone
// in the hand) the modal ones too; only a point no window holds reaches the scene (the friends'
// faces), whose hover the frame's eaten mouse moves then stop.
TEST_F(GuiTest, ThePointerReachesOnlyTheTopmostWindowUnderIt) {
  struct Row {
    const char* what;
    std::vector<Piece> pieces;  // opened in this order
    float x, y;
    const char* owner;  // the window that has the pointer; "" the scene
    const char* hover;  // the window whose button lights and shows its tooltip; "" none
    const char* click;  // the window whose button takes the click; "" none
    bool taken;         // the click goes no further (to the scene)
  };
  const RECT left = Rect(0, 0, 400, 400), middle = Rect(200, 200, 600, 600);
  const Row rows[] = {
      {"a window over a panel", {{"panel", Kind::Panel, left}, {"window", Kind::Window, middle}}, 300, 300,
       "window", "window", "window", true},
      {"a panel raised above a window in the z-order is still drawn under it",
       {{"window", Kind::Window, middle}, {"panel", Kind::Panel, left}}, 300, 300, "window", "window", "window", true},
      {"a dialog over a window opened after it",
       {{"dialog", Kind::Dialog, Rect(100, 100, 500, 500)}, {"window", Kind::Window, Rect(300, 300, 700, 700)}}, 400,
       420, "dialog", "dialog", "dialog", true},
      {"a note over a panel", {{"panel", Kind::Panel, left}, {"note", Kind::Note, Rect(100, 20, 300, 300)}}, 200, 200,
       "note", "note", "note", true},
      {"a window over a note stuck after it opened",
       {{"window", Kind::Window, left}, {"note", Kind::Note, Rect(100, 20, 300, 300)}}, 200, 200, "window", "window",
       "window", true},
      {"a bubble over a window", {{"window", Kind::Window, Rect(0, 0, 600, 600)}, {"bubble", Kind::ModalDialog, middle}},
       300, 300, "bubble", "bubble", "bubble", true},
      {"beside a bubble the window under it is shut out",
       {{"window", Kind::Window, Rect(0, 0, 600, 600)}, {"bubble", Kind::ModalDialog, middle}}, 100, 500, "bubble", "",
       "", true},
      {"beside a bubble the modal dialog under it still works",
       {{"dialog", Kind::ModalDialog, Rect(0, 0, 600, 600)}, {"bubble", Kind::ModalDialog, middle}}, 100, 500,
       "dialog", "dialog", "dialog", true},
      {"a window over a modal dialog takes its own clicks",
       {{"dialog", Kind::ModalDialog, Rect(0, 0, 600, 600)}, {"inbox", Kind::Dialog, Rect(400, 100, 800, 500)}}, 500,
       300, "inbox", "inbox", "inbox", true},
      {"beside the phone in the hand the modal screen under it is shut out",
       {{"screen", Kind::ModalDialog, Rect(0, 0, 600, 600)}, {"phone", Kind::InHand, Rect(0, 100, 300, 700)}}, 450,
       300, "phone", "", "", true},
      {"on the phone in the hand",
       {{"screen", Kind::ModalDialog, Rect(0, 0, 600, 600)}, {"phone", Kind::InHand, Rect(0, 100, 300, 700)}}, 150,
       400, "phone", "phone", "phone", true},
      {"a question over the phone in the hand takes its own clicks",
       {{"screen", Kind::ModalDialog, Rect(0, 0, 600, 600)}, {"phone", Kind::InHand, Rect(0, 100, 300, 700)},
        {"question", Kind::ModalDialog, Rect(250, 250, 650, 500)}},
       450, 400, "question", "question", "question", true},
      {"beside a question over the phone in the hand the screen under both is shut out",
       {{"screen", Kind::ModalDialog, Rect(0, 0, 600, 600)}, {"phone", Kind::InHand, Rect(0, 100, 300, 700)},
        {"question", Kind::ModalDialog, Rect(250, 250, 650, 500)}},
       450, 150, "question", "", "", true},
      {"under a modal dialog the scene gets nothing", {{"dialog", Kind::ModalDialog, Rect(0, 0, 300, 300)}}, 700, 700,
       "dialog", "", "", true},
      {"a window over the scene", {{"window", Kind::Window, middle}}, 300, 300, "window", "window", "window", true},
      {"beside every window the scene has the pointer", {{"window", Kind::Window, middle}}, 700, 700, "", "", "",
       false},
      {"between a pass-through panel's icons the scene has the pointer",
       {{"icons", Kind::PassThroughPanel, Rect(0, 0, 600, 100)}}, 300, 50, "", "", "", false},
      {"on a pass-through panel's icon", {{"icons", Kind::PassThroughPanel, Rect(0, 0, 600, 100)}}, 30, 30, "icons",
       "icons", "icons", true},
      {"a chooser that eats no mouse moves still keeps them from the panel under it",
       {{"panel", Kind::Panel, left}, {"chooser", Kind::ChooserEatingNoMoves, middle}}, 300, 300, "chooser", "chooser",
       "chooser", true},
      {"a dialog over a full-screen window",
       {{"screen", Kind::FullScreen, Rect(0, 0, 10, 10)}, {"hidden", Kind::Window, left},
        {"dialog", Kind::Dialog, Rect(500, 300, 800, 600)}},
       600, 400, "dialog", "dialog", "dialog", true},
      {"a window hidden under a full-screen one",
       {{"screen", Kind::FullScreen, Rect(0, 0, 10, 10)}, {"hidden", Kind::Window, left}}, 200, 200, "screen",
       "screen", "screen", true},
  };
  GUI_WindowManager* manager = GUI_GetWindowManager();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    g_pieceNames.clear();
    std::vector<GUI_WindowBase*> windows;
    for (const Piece& p : row.pieces) {
      g_pieceNames.push_back(p.name);
      windows.push_back(MakePiece(p, (int)windows.size()));
    }
    auto nameOf = [&](const GUI_WindowBase* w) -> std::string {
      for (size_t i = 0; i < windows.size(); ++i)
        if (windows[i] == w) return row.pieces[i].name;
      return w ? "another window" : "";
    };

    MoveMouse(row.x, row.y);
    EXPECT_EQ(nameOf(manager->WindowAt(row.x, row.y)), row.owner);
    for (int frame = 0; frame < 3; ++frame) {
      D3DEngine::GetRecorder().Clear();
      Frame();
    }
    EXPECT_EQ(GetInput()->IsMouseMovesEaten(), *row.owner != '\0');
    for (size_t i = 0; i < windows.size(); ++i) {
      const std::string name = row.pieces[i].name;
      const bool lit = name == row.hover;
      GUI_ButtonBase* button = windows[i]->GetButtons().back();
      EXPECT_EQ(button->GetState() == GUI_ButtonBase::GUIBUTTONSTATE_HIGHLIGHTED, lit) << name;
      EXPECT_EQ(button->MouseInside(), lit) << name;
      EXPECT_EQ(TipShown(name), lit) << name;
    }

    Log().clear();
    EXPECT_EQ(ClickAt(row.x, row.y), row.taken);
    std::vector<std::string> clicks;
    for (const std::string& s : Log())
      if (s.rfind("click ", 0) == 0) clicks.push_back(s.substr(6));
    EXPECT_EQ(clicks, *row.click ? std::vector<std::string>{row.click} : std::vector<std::string>{});

    manager->CloseAll();
    while (!manager->GetFullscreens().empty()) delete manager->GetFullscreens().back();
  }
}

// A bubble goes with its opener, a window or a control, whichever goes first; one closed first is
// forgotten (its opener's going later deletes nothing twice), and a bubble's own bubble goes with it.
TEST_F(GuiTest, ABubbleGoesWithTheWindowOrTheControlThatOpenedIt) {
  GUI_WindowManager* manager = GUI_GetWindowManager();
  LogDialog* owner = new LogDialog("owner", Rect(0, 0, 400, 400));
  GUI_ButtonText* control = AddCountingButton(owner, Rect(20, 60, 200, 84), 1);

  manager->TieBubble(new LogWindow("of the control", Rect(500, 0, 600, 100)), control);
  LogWindow* ofTheWindow = new LogWindow("of the window", Rect(500, 200, 600, 300));
  manager->TieBubble(ofTheWindow, owner);
  manager->TieBubble(new LogWindow("of that bubble", Rect(500, 400, 600, 500)), ofTheWindow);
  LogWindow* closedFirst = new LogWindow("closed first", Rect(500, 600, 600, 700));
  manager->TieBubble(closedFirst, owner);
  delete closedFirst;

  Log().clear();
  owner->RemoveButton(control);
  delete control;
  EXPECT_EQ(Log(), (std::vector<std::string>{"delete of the control"}));
  Log().clear();
  delete owner;
  EXPECT_EQ(Log(), (std::vector<std::string>{"delete owner", "delete of the window", "delete of that bubble"}));
  EXPECT_TRUE(manager->GetWindows().empty());
}
