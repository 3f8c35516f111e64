// The overlap check itself, on screens laid out by hand: each kind of overlap it must find, and
// the layouts that read and must pass (a label on its button, a shadow, letters touching by a
// pixel, a child using its parent's room, a hint over what it explains, and not over a screen it
// does not). Then one window drawn
// through the recording renderer, to show that texts, letters and buttons come out of a real draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GUI_ButtonText.h"
#include "GUI_IconButton.h"
#include "GUI_WindowBase.h"
#include "GUI_WindowManager.h"
#include "HeadlessPlayer.h"
#include "LibTextEngine.h"
#include "ScreenLayout.h"

namespace {

using layout::Box;
using layout::Note;
using layout::Screen;
using layout::Text;
using layout::Window;

// Buttons and windows are only compared by address here.
int g_identities[64];
const auto* const kButtonA = reinterpret_cast<const GUI_ButtonBase*>(&g_identities[0]);
const auto* const kButtonB = reinterpret_cast<const GUI_ButtonBase*>(&g_identities[1]);

Text T(const std::string& s, Box ink, size_t order = 10, const GUI_ButtonBase* button = nullptr) {
  Text t;
  t.text = s;
  t.letters = {ink};
  t.ink = ink;
  t.button = button;
  t.order = order;
  return t;
}

Window Win(const std::string& name, Box rect, std::vector<Text> texts = {}) {
  Window w;
  static size_t next = 2;
  w.id = &g_identities[next++ % 64];
  w.name = name;
  w.rect = rect;
  w.texts = std::move(texts);
  return w;
}

layout::Button B(const GUI_ButtonBase* button, Box face, size_t last = 5, bool close = false) {
  layout::Button b;
  b.button = button;
  b.name = close ? "close" : "button";
  b.close = close;
  b.face = face;
  b.last = last;
  return b;
}

std::vector<std::string> Problems(const std::vector<layout::Finding>& found) {
  std::vector<std::string> problems;
  for (const layout::Finding& f : found) problems.push_back(f.problem);
  return problems;
}

const Box kFrame{100, 100, 400, 300};

TEST(ScreenLayout, TheCheckFindsEachKindOfOverlapAndPassesWhatReads) {
  struct Case {
    const char* what;
    Screen screen;
    std::vector<std::string> expected;
  };
  Window child = Win("Row", Box{110, 110, 200, 130}, {T("wider than its row", Box{110, 112, 260, 126})});
  child.within = {kFrame};
  Window panelled = Win("Dialog", kFrame, {T("on its panel", Box{90, 120, 160, 134})});
  panelled.backings = {{Box{80, 110, 200, 140}, 2, 255, ""}};
  Window labelled = Win("Dialog", kFrame, {T("OK", Box{210, 250, 240, 262}, 10, kButtonA)});
  labelled.buttons = {B(kButtonA, Box{200, 245, 300, 268})};
  Window crossing = Win("Dialog", kFrame, {T("Application Unsuccessful", Box{150, 110, 330, 126})});
  crossing.buttons = {B(kButtonA, Box{320, 104, 352, 136})};
  Window wholly = Win("Dialog", kFrame, {T("Buy", Box{220, 200, 250, 214})});
  wholly.buttons = {B(kButtonA, Box{200, 190, 300, 220})};
  Window ownLabel = Win("Dialog", kFrame, {T("Check me", Box{230, 200, 320, 214}, 10, kButtonA)});
  ownLabel.buttons = {B(kButtonA, Box{200, 195, 224, 219})};
  Window prompt = Win("Panel", kFrame, {T("Day done!", Box{150, 200, 260, 214}, 12)});
  prompt.buttons = {B(kButtonA, Box{120, 190, 160, 230}, 5)};
  prompt.backings = {{Box{140, 185, 300, 235}, 8, 255, ""}};
  Window hinted = Win("Chooser", kFrame, {T("Title", Box{200, 105, 260, 125}), T("Body", Box{120, 200, 160, 214})});
  hinted.title = "Title";
  hinted.buttons = {B(kButtonA, Box{370, 104, 394, 128}, 5, true), B(kButtonB, Box{120, 250, 200, 280})};
  Window hint = Win("Hint", Box{150, 100, 420, 220});
  hint.note = Note::Hint;
  Window postit = Win("Note", Box{110, 240, 180, 300});
  postit.note = Note::PostIt;
  Window lowerHint = Win("Hint", Box{500, 100, 700, 200}, {T("lower hint", Box{520, 150, 600, 164})});
  lowerHint.note = Note::Hint;
  Window upperHint = Win("Hint", Box{510, 120, 710, 220});
  upperHint.note = Note::Hint;
  Window game = Win("Game", kFrame);
  game.timed = true;
  // A text button's rim: a line of text a pixel clear of it reads, one whose letters touch it does
  // not; an icon's picture may be touched (its corners are empty).
  Window offer = Win("Offer", kFrame, {T("and a scratching post", Box{120, 229, 360, 245})});
  offer.buttons = {B(kButtonA, Box{200, 245, 380, 270})};
  offer.buttons.front().labelled = true;
  Window clear = offer;
  clear.buttons.front().face.top = 246;
  Window icon = offer;
  icon.buttons.front().labelled = false;
  // A figure on a round change marker, past its face; and on a marker stretched into a pill (three
  // quads side by side), within it.
  Window disc = Win("Effects", kFrame, {T("-0.5", Box{104, 110, 128, 120}, 10)});
  disc.backings = {{Box{100, 100, 131, 131}, 5, 255, "indicator_change_green.png"}};
  Window pill = Win("Effects", kFrame, {T("-0.5", Box{106, 110, 134, 120}, 10)});
  pill.backings = {{Box{100, 100, 115.5f, 131}, 5, 255, "indicator_change_red.png"},
                   {Box{115.5f, 100, 125, 131}, 6, 255, "indicator_change_red.png"},
                   {Box{125, 100, 140.5f, 131}, 7, 255, "indicator_change_red.png"}};
  // A screen and the hints over it: its own, and another's.
  Window shop = Win("Shop", kFrame, {T("Umbrella", Box{160, 150, 240, 166})});
  shop.screen = "Shop";
  shop.buttons = {B(kButtonA, Box{200, 180, 300, 204})};
  Window ownHint = Win("Hint", Box{150, 140, 420, 260});
  ownHint.note = Note::Hint;
  ownHint.hint = "shopping";
  Window otherHint = ownHint;
  otherHint.id = &g_identities[63];
  otherHint.hint = "weekend";
  // The contact icons on the scene, and the control strip drawn over its bottom: a face that
  // reaches into the strip, a heart over the top edge, and a column that stands clear of both (a
  // face's square may touch the strip by a pixel).
  const Box screenBox{0, 0, 1024, 768};
  Window strip = Win("GUI_ControlPanel", Box{586, 705, 1024, 769});
  strip.strip = true;
  strip.backings = {{Box{0, 640, 1024, 768}, 1, 255, "menu_strip.png"}};
  Window sunk = Win("GUI_NPCIcon", screenBox);
  sunk.faces = true;
  sunk.backings = {{Box{568, 617, 642, 691}, 1, 255, "npc_icon_background.png"}};
  Window raised = sunk;
  raised.backings = {{Box{577, -3, 605, 25}, 1, 255, "heart.png"}};
  // A panel standing beside the column: a heart under a possession's tile (a button of the panel),
  // a face into the skills panel's corner.
  Window possessions = Win("GUI_Assets", Box{450, 10, 900, 115});
  possessions.panel = true;
  possessions.buttons = {B(kButtonA, Box{550, 10, 600, 60})};
  Window skills = Win("GUI_Skills", Box{0, 522, 375, 768});
  skills.panel = true;
  skills.backings = {{Box{0, 522, 375, 768}, 1, 255, "client.png"}};
  Window hearted = sunk;
  hearted.backings = {{Box{578, 51, 600, 73}, 1, 255, "heart.png"}};
  Window cornered = sunk;
  cornered.backings = {{Box{357, 480, 413, 536}, 1, 255, "npc_icon_background.png"}};
  Window clearOfBoth = sunk;
  clearOfBoth.backings = {{Box{577, 0, 605, 28}, 1, 255, "heart.png"},
                          {Box{568, 567, 642, 641}, 2, 255, "npc_icon_background.png"}};
  // The calendar's picture is larger than the panel it shows: only the panel hides.
  Window calendar = Win("GUI_Calendar", Box{0, 0, 426, 109});
  calendar.panel = true;
  calendar.backings = {{Box{0, 0, 512, 128}, 1, 255, "calendar_background.png"}};
  Window clearOfPanels = sunk;
  clearOfPanels.backings = {{Box{578, 61, 600, 83}, 1, 255, "heart.png"},
                            {Box{357, 109, 413, 165}, 2, 255, "mystery.png"},
                            {Box{357, 466, 413, 522}, 3, 255, "npc_icon_background.png"}};

  std::vector<Case> cases = {
      {"a text inside its window", {Win("Dialog", kFrame, {T("fits", Box{120, 120, 200, 134})})}, {}},
      {"a text past its window's edge", {Win("Dialog", kFrame, {T("too long", Box{300, 120, 405, 134})})},
       {layout::kLeaves}},
      {"a letter a pixel past the edge", {Win("Dialog", kFrame, {T("snug", Box{300, 120, 400.8f, 134})})}, {}},
      {"a child's text in its parent's room", {child}, {}},
      {"a text on a panel of its own past the edge", {panelled}, {}},
      {"a label on its button", {labelled}, {}},
      {"a text partly under a button", {crossing}, {layout::kUnderButton}},
      {"a window's text wholly on a button", {wholly}, {}},
      {"a button's own label beside it", {ownLabel}, {}},
      {"a text on a panel laid over a button", {prompt}, {}},
      {"two texts into each other",
       {Win("Dialog", kFrame, {T("houseparty", Box{120, 120, 200, 134}), T("dinnerparty", Box{120, 128, 210, 142})})},
       {layout::kOverText}},
      {"a shadow under its text",
       {Win("Dialog", kFrame, {T("Hello", Box{120, 120, 200, 134}), T("Hello", Box{121, 121, 201, 135})})},
       {}},
      {"a descender on the next line's capital",
       {Win("Dialog", kFrame, {T("going", Box{120, 120, 200, 134}), T("Then", Box{120, 133, 200, 147})})},
       {}},
      {"a hint over a title and a close button, not the body or other buttons",
       {hinted, hint},
       {layout::kUnderNote, layout::kUnderNote}},
      {"a note stuck over a button", {hinted, postit}, {layout::kUnderNote}},
      {"a hint over another", {lowerHint, upperHint}, {layout::kUnderNote}},
      {"a hint over a game against the clock", {game, hint}, {layout::kUnderNote}},
      {"a line whose letters touch a text button", {offer}, {layout::kUnderButton}},
      {"a line a pixel clear of a text button", {clear}, {}},
      {"a line that touches an icon's picture", {icon}, {}},
      {"a figure past its round marker's face", {disc}, {layout::kOffBadge}},
      {"a figure on a marker stretched to hold it", {pill}, {}},
      {"a face under the control strip", {sunk, strip}, {layout::kUnderStrip}},
      {"a heart over the top edge", {raised, strip}, {layout::kOffScreen}},
      {"a column clear of the strip and the top edge", {clearOfBoth, strip}, {}},
      {"a heart under a possession", {hearted, possessions, skills}, {layout::kUnderPanel}},
      {"a face into the skills panel's corner", {cornered, possessions, skills}, {layout::kUnderPanel}},
      {"a column clear of the panels", {clearOfPanels, calendar, possessions, skills, strip}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Problems(layout::Check(c.screen)), c.expected) << c.what;

  // What each screen's hints explain: a screen's own hint may cover it, another's covers nothing.
  const layout::Explains explains = [](const std::string& screenName, const std::string& key) {
    return screenName == "Shop" && key == "shopping";
  };
  EXPECT_EQ(Problems(layout::Check({shop, ownHint}, explains)), std::vector<std::string>{}) << "its own hint";
  EXPECT_EQ(Problems(layout::Check({shop, otherHint}, explains)),
            (std::vector<std::string>{layout::kUnderNote, layout::kUnderNote}))
      << "another's hint, over a text and a button";
  EXPECT_EQ(Problems(layout::Check({shop, otherHint})), std::vector<std::string>{}) << "nothing said of the hints";
}

TEST(ScreenLayout, OnlyWhatMovesUnderASeeThroughPanelShowsThrough) {
  // A text on a panel (drawn at 4) over a strip (drawn at 2), looked at twice.
  struct Case {
    const char* what;
    int panelAlpha;
    Box stripLater;
    Box textLater;
    bool found;
  };
  const Box strip{140, 118, 180, 130};
  const Box text{120, 120, 200, 134};
  const Case cases[] = {
      {"a strip moving under a see-through panel", 178, Box{150, 118, 190, 130}, text, true},
      {"a strip standing still under it", 178, strip, text, false},
      {"a strip moving under a solid panel", 255, Box{150, 118, 190, 130}, text, false},
      {"the whole window sliding in", 178, Box{150, 118, 190, 130}, Box{130, 120, 210, 134}, false},
  };
  for (const Case& c : cases) {
    Window before = Win("Web", kFrame, {T("Tubeful", text)});
    before.backings = {{strip, 2, 128, "binary.png"}, {Box{110, 110, 300, 200}, 4, c.panelAlpha, "panel.png"}};
    Window after = before;
    after.texts = {T("Tubeful", c.textLater)};
    after.backings[0].box = c.stripLater;
    const bool found = !layout::CheckMotion({before}, {after}).empty();
    EXPECT_EQ(found, c.found) << c.what;
  }
}

// A dialog that draws its title across its "?" button and out of its frame, as a real window draws.
class Crowded : public GUI_WindowBase {
 public:
  Crowded() {
    SetPosition(200.0f, 200.0f, 500.0f, 400.0f);
    m_help = new GUI_IconButton("smallbuttons.dds", nullptr, 0);
    m_help->SetCells(16, 6, 7);
    m_help->SetPosition(430.0f, 204.0f, 462.0f, 236.0f);
    AddButton(m_help);
    m_ok = new GUI_ButtonText("CONFIRM_OK", nullptr, 0);
    m_ok->SetPosition(300.0f, 350.0f, 400.0f, 380.0f);
    AddButton(m_ok);
    AddToGUI();
  }
  void Draw() override {
    LibTextEngine* text = GetTextEngine();
    text->SetCurrentFont("calibriblackbold24.dds", 24.0f);
    text->AddQueueString("A title far too long for the little dialog it heads", 210.0f, 208.0f, 0xFF000000u, 0.0f,
                         LibTextEngine::ALIGN_LEFT);
    DrawButtons();
    text->ProcessTextQueue(-1);
  }
  GUI_IconButton* m_help = nullptr;  // both owned by the button list
  GUI_ButtonText* m_ok = nullptr;
};

TEST(ScreenLayout, AWindowDrawnThroughTheRecorderShowsItsTextsLettersAndButtons) {
  HeadlessPlayer::StartNewGame(5);
  GUI_GetWindowManager()->CloseOnRestart();
  auto* crowded = new Crowded;  // the window manager's until CloseOnRestart
  const Screen screen = layout::Shoot({});
  const Window* shot = nullptr;
  for (const Window& w : screen)
    if (w.id == crowded) shot = &w;
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->texts.size(), 2u) << "the title and the OK button's label";
  const Text& title = shot->texts[0];
  EXPECT_EQ(title.button, nullptr);
  EXPECT_EQ(title.letters.size(), 41u) << "one box for each letter, none for the spaces";
  EXPECT_EQ(shot->texts[1].button, crowded->m_ok);
  // The ink sits within the line the text engine was given and ends past the dialog's edge; the
  // "?" is its picture's visible part, inside the button.
  EXPECT_GE(title.ink.top, 208.0f);
  EXPECT_LE(title.ink.bottom, 208.0f + 24.0f);
  EXPECT_GT(title.ink.right, 500.0f);
  ASSERT_EQ(shot->buttons.size(), 2u);
  const Box& help = shot->buttons[0].face;
  EXPECT_FALSE(help.Empty());
  EXPECT_LE(help.Outside(Box{430.0f, 204.0f, 462.0f, 236.0f}), 0.0f);
  std::vector<std::string> problems;
  for (const layout::Finding& f : layout::Check({*shot})) problems.push_back(f.problem);
  EXPECT_EQ(problems, (std::vector<std::string>{layout::kLeaves, layout::kUnderButton}));
  GUI_GetWindowManager()->CloseOnRestart();
}

}  // namespace
