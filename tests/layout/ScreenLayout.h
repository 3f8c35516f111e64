#pragma once
// What a screen shows, window by window, as the recording renderer saw it, and the check for
// text a player cannot read because something else is in its way.
//
// Each window of the current game mode is drawn alone with recording on (on the in-game screen,
// the contact icons of the player's friends first, as one window): what its child windows
// draw is taken out of its drawing (they are windows of their own), and each text is marked with
// the button that drew it. A text's extent is the ink of its letters, laid out as the text engine
// lays them and cut to what each glyph of the font's sheet shows; an icon button's face is the
// visible part of its picture. The check then finds:
//  - a text that leaves its window: not inside the window, an ancestor window, or a panel the
//    window drew under it;
//  - a text that runs under a button: partly on a button's face that is not its own (wholly on
//    one, it is the button's label), unless a panel the window drew over the button carries it;
//  - a text that runs into another text of its window (a shadow a pixel or two away excepted);
//  - a hint over a window's title, its close button or a game against the clock, a post-it over a
//    title or any button, and either over another hint or post-it;
//  - a figure written on a round marker (the green and red change markers) that runs past its
//    face, inside the rim: the marker is too small for it;
//  - with a list of what each screen explains in its hints: a hint over a text or button of a
//    screen (a full-screen window or a dialog) that it does not explain;
//  - from two looks some time apart, a text on a see-through panel with something moving under it;
//  - a contact icon (a face, its friendship bar, snub marker or heart, or the acquaintances'
//    connectors) off the screen, under the control strip, or under a panel that stands on the
//    scene all evening (the possessions along the top, the skills panel), which hides it.
// Letters are placed to the pixel: one may touch an edge or the next line by a pixel and still read.
//
//   layout::Screen screen = layout::Shoot({});  // the current game mode, window by window
//   for (const layout::Finding& f : layout::Check(screen)) ADD_FAILURE() << f.Describe();
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "DrawRecorder.h"

class GUIButtonList;
class GUI_ButtonBase;

namespace layout {

struct Box {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;

  bool Empty() const { return right <= left || bottom <= top; }
  // How far the two reach into each other across and down; both above zero where they overlap.
  float OverlapX(const Box& o) const;
  float OverlapY(const Box& o) const;
  // Overlapping by more than `by` pixels each way.
  bool Meets(const Box& o, float by = 0.0f) const { return OverlapX(o) > by && OverlapY(o) > by; }
  // How far this sticks out of the other on its worst side (0 or less: inside).
  float Outside(const Box& o) const;
  void Add(const Box& o);  // grows to hold o
  std::string Describe() const;
};

// Where the letters of a recorded text put ink: one box per letter, laid out as the text engine
// lays them, each cut to the ink of its cell in the font's sheet. A text of no known font (the
// system font) is one box, its recorded rectangle.
std::vector<Box> InkOf(const DrawRecord& text);

struct Text {
  std::string text;
  std::vector<Box> letters;
  Box ink;                                 // all the letters
  const GUI_ButtonBase* button = nullptr;  // the button that drew it; null: the window itself
  size_t order = 0;                        // when, among everything its window drew
};

struct Button {
  const GUI_ButtonBase* button = nullptr;
  std::string name;     // its label, or its class
  bool close = false;   // a window's close button
  bool labelled = false;  // a text button, a bar with a rim along its whole width
  Box face;             // what is seen of it; empty when it shows nothing
  size_t last = 0;      // when it finished drawing, among everything its window drew
};

// Something a window drew besides text, and when.
struct Backing {
  Box box;
  size_t order = 0;
  int alpha = 255;      // as drawn: below 255 what lies under it shows through
  std::string texture;  // "" untextured
};

// What a window floating over the others may cover. A hint is read and closed: it may cover
// what it explains, but not the title or the close button of a window under it, nor a game
// against the clock. A post-it stays up all evening: it may cover neither a title nor a button.
// Neither may cover another of them.
enum class Note { None, Hint, PostIt };

struct Window {
  const void* id = nullptr;  // the window (or the game mode) drawn
  std::string name;          // its class
  Box rect;
  std::vector<Box> within;   // its ancestors' rectangles: a child's text may use its parent's room
  Note note = Note::None;
  bool timed = false;        // a game against the clock (the crossword, the video game)
  std::vector<Text> texts;
  std::vector<Button> buttons;
  std::vector<Backing> backings;  // what it drew itself besides text: a text may stand on them
  std::string title;               // a dialog's or a hint's title, "" for other windows
  std::string hint;                // a hint's key, "" for other windows
  // The class of the screen it belongs to (itself or the window it is a child of): a full-screen
  // window or a dialog, what an activity opens; "" for the in-game screen's panels.
  std::string screen;
  bool faces = false;  // the in-game screen's contact icons, drawn under every window
  bool strip = false;  // the control strip, under which nothing of the scene is seen
  // A panel that stands on the scene all evening beside the contact icons (the possessions, the
  // skills panel): what it draws, its buttons too, hides the scene under it.
  bool panel = false;
};

// The windows of the current game mode in the order a frame draws them (bottom first), each with
// its child windows after it. `held` names the panels a whole-screen menu draws inside its own
// drawing (the new-game screen's avatar builder and name fields): they are taken out of the
// menu's drawing as child windows are.
using Screen = std::vector<Window>;
Screen Shoot(const std::vector<GUIButtonList*>& held);

struct Finding {
  std::string window;   // the class of the window the text belongs to
  std::string text;     // the text, or "[label]" for a button
  std::string problem;  // kLeaves, kUnderButton, kOverText, kUnderNote, kOffBadge, kShowsThrough,
                        // kOffScreen, kUnderStrip or kUnderPanel
  std::string other;    // the button, the text or the note it meets
  std::string where;    // the boxes, for a person reading the failure
  std::string Describe() const;
};

inline constexpr const char* kLeaves = "leaves its window";
inline constexpr const char* kUnderButton = "runs under a button";
inline constexpr const char* kOverText = "runs into a text";
inline constexpr const char* kUnderNote = "lies under a note";
inline constexpr const char* kOffBadge = "runs off its marker's face";
inline constexpr const char* kShowsThrough = "stands on a see-through panel over moving";
inline constexpr const char* kOffScreen = "leaves the screen";
inline constexpr const char* kUnderStrip = "lies under the control strip";
inline constexpr const char* kUnderPanel = "lies under a panel";

// Whether a screen's hints include a key: the hint explains that screen (window class, hint key).
using Explains = std::function<bool(const std::string& window, const std::string& hint)>;
// Without `explains` a hint may lie over any text or button of a screen but its title and close.
std::vector<Finding> Check(const Screen& screen, const Explains& explains = nullptr);
// The same screen looked at twice, some time apart: a text on a see-through panel that something
// moving shows through (drawn under the panel where the text is, and not in the same place in
// both looks) cannot be read while it moves.
std::vector<Finding> CheckMotion(const Screen& before, const Screen& after);

// The class of an object, as its source names it.
std::string ClassName(const std::type_info& type);

}  // namespace layout
