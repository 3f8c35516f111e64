// Where two frames' pictures can differ: the boxes a frame drawn from the kept picture of its still
// layers mends, and where it must stop mending and draw the rest whole.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "FrameCommands.h"
#include "FrameDamage.h"

namespace framedamage {

constexpr int kW = 800, kH = 600;

void Box(FrameCommands& f, float l, float t, float r, float b, uint32_t texture = 7) {
  f.BeginPrimitive(FramePrimitive::Quads, texture, false);
  f.AddVertex(l, t, 0, 0, 0, 0xFFFFFFFFu);
  f.AddVertex(l, b, 0, 0, 1, 0xFFFFFFFFu);
  f.AddVertex(r, b, 0, 1, 1, 0xFFFFFFFFu);
  f.AddVertex(r, t, 0, 1, 0, 0xFFFFFFFFu);
}

// A scene: a sky over the whole screen, three small sprites, a panel; what differs is given.
struct Scene {
  float flyX = 100;
  bool bolt = false;          // one more command after the sky
  bool secondSprite = true;   // one command fewer when false
  uint32_t clear = 0xFF000000u;
  const char* text = "Quit?";
  float panelRight = 200, panelBottom = 100;  // the panel's size
  float farX = 300;           // a sprite that may fly far off the screen
};

FrameCommands Make(const Scene& s) {
  FrameCommands f;
  f.AddClear(s.clear);
  Box(f, 0, 0, kW, kH, 1);
  if (s.bolt) Box(f, 400, 0, 750, 350, 2);
  Box(f, s.flyX, 300, s.flyX + 19, 319, 3);
  if (s.secondSprite) Box(f, 500, 400, 540, 440, 3);
  Box(f, s.farX, 100, s.farX + 20, 120, 3);
  const char* text = s.text;
  size_t n = 0;
  while (text[n]) ++n;
  f.AddBitmapRun(1000, 20, 580, reinterpret_cast<const unsigned char*>(text), n, 0xFF000000u, 0);
  Box(f, 0, 0, s.panelRight, s.panelBottom, 4);
  return f;
}

TEST(FrameDamage, BoxesWhereTheFramesDifferAndWhereMendingMustStop) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    size_t mine, theirs;  // how far the pairing goes: with no stop, every command of both
    std::vector<DamageRect> rects;
  } cases[] = {
      {"nothing", [](Scene&) {}, 7, 7, {}},
      {"a fly a few pixels along", [](Scene& s) { s.flyX = 104; }, 7, 7, {{99, 299, 124, 320}}},
      {"a fly far along", [](Scene& s) { s.flyX = 600; }, 7, 7, {{599, 299, 620, 320}, {99, 299, 120, 320}}},
      {"a bolt that the frame before lacked", [](Scene& s) { s.bolt = true; }, 8, 7, {{399, 0, 751, 351}}},
      {"a sprite gone", [](Scene& s) { s.secondSprite = false; }, 6, 7, {{499, 399, 541, 441}}},
      {"a sprite flown far off the screen", [](Scene& s) { s.farX = 1.0e30f; }, 7, 7, {{299, 99, 321, 121}}},
      {"another clear colour", [](Scene& s) { s.clear = 0xFF000001u; }, 0, 0, {}},
      {"other system-font text", [](Scene& s) { s.text = "Quit!"; }, 5, 5, {}},
      {"a panel grown past the limit", [](Scene& s) { s.panelRight = 800, s.panelBottom = 300; }, 6, 6, {}},
  };
  const FrameCommands before = Make(Scene());
  for (const Case& c : cases) {
    Scene s;
    c.change(s);
    const FrameCommands frame = Make(s);
    FrameDamage damage;
    const FrameDamage::Reach reach = damage.Compare(frame, before, before.Commands().size(), kW, kH, 0.3f);
    EXPECT_EQ(reach.mine, c.mine) << c.what;
    EXPECT_EQ(reach.theirs, c.theirs) << c.what;
    if (reach.theirs == before.Commands().size()) {
      EXPECT_EQ(damage.Rects(), c.rects) << c.what;
    }
  }
}

TEST(FrameDamage, BoxesThatMeetOrNearlyDoBecomeOne) {
  FrameCommands before, frame;
  const float flies[][2] = {{100, 100}, {130, 100}, {400, 400}, {700, 50}};
  for (const auto& f : flies) Box(before, f[0], f[1], f[0] + 10, f[1] + 10);
  for (const auto& f : flies) Box(frame, f[0] + 2, f[1], f[0] + 12, f[1] + 10);
  FrameDamage damage;
  damage.Compare(frame, before, before.Commands().size(), kW, kH, 1.0f);
  // The first two, 20 pixels apart, are one box; the others far apart stay apart; none overlap.
  const std::vector<DamageRect> want = {{99, 99, 143, 111}, {399, 399, 413, 411}, {699, 49, 713, 61}};
  EXPECT_EQ(damage.Rects(), want);
}

}  // namespace framedamage
