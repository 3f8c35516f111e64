// Which commands of a changed frame are drawn again, worked out without GL: a cell keeps its
// pixels only when the commands that show in it are those of the frame on screen, a command is left
// out only where nothing it draws can show, and the still first commands come back from the kept
// picture only once they have stayed the same.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "FrameCells.h"
#include "GSurface.h"

namespace {

constexpr int kWidth = 256, kHeight = 192;  // 4 x 3 cells
constexpr uint32_t kOpaque = 0xFFFFFFFFu, kHalf = 0x80FFFFFFu;

std::map<uint32_t, GSurface>& Pictures() {
  static std::map<uint32_t, GSurface> pictures;
  return pictures;
}

const GSurface* Lookup(uint32_t texture, const void*) {
  auto it = Pictures().find(texture);
  return it == Pictures().end() ? nullptr : &it->second;
}

// A picture of size x size texels, opaque but for a transparent square [hole0, hole1) on both axes.
GSurface* Picture(uint32_t texture, int size, int hole0, int hole1) {
  GSurface* p = &Pictures()[texture];
  p->width = p->height = size;
  p->textureNumber = texture;
  p->pixels.assign(size_t(size) * size_t(size) * 4, 255);
  for (int y = hole0; y < hole1; ++y)
    for (int x = hole0; x < hole1; ++x) p->pixels[(size_t(y) * size_t(size) + size_t(x)) * 4] = 0;
  p->MakeAlphaBlocks();
  return p;
}

// An upright quad as the renderer sends it: top-left, bottom-left, bottom-right, top-right.
void Quad(FrameCommands& f, float l, float t, float r, float b, uint32_t rgba = kOpaque, uint32_t texture = 0) {
  f.BeginPrimitive(FramePrimitive::Quads, texture, false);
  f.AddVertex(l, t, 0, 0, 0, rgba);
  f.AddVertex(l, b, 0, 0, 1, rgba);
  f.AddVertex(r, b, 0, 1, 1, rgba);
  f.AddVertex(r, t, 0, 1, 0, rgba);
}

int Cells(const std::vector<CellRect>& rects) {
  int n = 0;
  for (const CellRect& r : rects) n += (r.x1 - r.x0) * (r.y1 - r.y0);
  return n;
}

std::vector<size_t> DrawnCommands(const FrameCells& cells, const FrameCommands& frame) {
  std::vector<size_t> drawn;
  for (size_t i = 0; i < frame.Commands().size(); ++i)
    if (cells.Drawn(i)) drawn.push_back(i);
  return drawn;
}

bool Plan(FrameCells& cells, const FrameCommands& frame, const FrameCommands& before, bool fresh = false) {
  return cells.Plan(frame, before, fresh, kWidth, kHeight, &Lookup, nullptr);
}

// A clear, an opaque panel over the right half (clear of the left half's cells by more than the
// pixel a command may reach past its corners), and a small quad at x on the left.
FrameCommands PanelScene(float x) {
  FrameCommands f;
  f.AddClear(0xFF000000u);
  Quad(f, 130, 0, 256, 192);
  Quad(f, x, 10, x + 20, 30, kHalf);
  return f;
}

TEST(FrameCellsTest, OnlyTheCellsWhoseCommandsChangedAreDrawnAndTheRestKeepTheirPixels) {
  FrameCells cells;
  const FrameCommands first = PanelScene(10), same = PanelScene(10), moved = PanelScene(70);
  ASSERT_TRUE(Plan(cells, first, FrameCommands(), true));
  EXPECT_EQ(cells.ChangedCells(), 12);
  EXPECT_EQ(Cells(cells.SaveRects()), 12);
  EXPECT_TRUE(cells.ScreenRects().empty());
  EXPECT_EQ(DrawnCommands(cells, first), (std::vector<size_t>{0, 1, 2}));

  // The same commands again: nothing is drawn and every cell keeps its pixels.
  ASSERT_TRUE(Plan(cells, same, first));
  EXPECT_EQ(cells.ChangedCells(), 0);
  EXPECT_TRUE(DrawnCommands(cells, same).empty());
  EXPECT_EQ(Cells(cells.ScreenRects()), 12);
  EXPECT_TRUE(cells.SaveRects().empty());

  // The quad moves from cell (0, 0) into cell (1, 0): those two are drawn again from the clear, the
  // panel (which reaches neither) is left out, the other ten cells keep their pixels.
  ASSERT_TRUE(Plan(cells, moved, same));
  EXPECT_EQ(cells.ChangedCells(), 2);
  EXPECT_EQ(DrawnCommands(cells, moved), (std::vector<size_t>{0, 2}));
  EXPECT_EQ(cells.Reach(0), (CellRect{0, 0, 2, 1}));
  EXPECT_EQ(cells.Reach(2), (CellRect{1, 0, 2, 1}));
  EXPECT_EQ(Cells(cells.ScreenRects()), 10);
  EXPECT_EQ(Cells(cells.SaveRects()), 2);
  EXPECT_TRUE(cells.OverRects().empty());  // a clear covers every cell
  // A triangle of a batch is sent when it meets a changed cell.
  EXPECT_TRUE(cells.MeetsChange(60, 10, 70, 20));
  EXPECT_TRUE(cells.MeetsChange(120, 50, 140, 70));  // cell (1, 0) and cells that did not change
  EXPECT_FALSE(cells.MeetsChange(140, 10, 200, 60));
  EXPECT_FALSE(cells.MeetsChange(10, 70, 120, 180));
  EXPECT_FALSE(cells.MeetsChange(-50, -50, -10, -10));
}

TEST(FrameCellsTest, ACommandIsLeftOutOnlyWhereLaterOpaquePixelsCoverItWhole) {
  Picture(7, 64, 20, 40);  // opaque with a hole in the middle
  struct Case {
    const char* what;
    void (*cover)(FrameCommands&);
    bool hiddenDrawn;
  };
  const Case cases[] = {
      {"one opaque quad", [](FrameCommands& f) { Quad(f, 0, 0, 64, 64); }, false},
      {"two opaque quads meeting inside the cell",
       [](FrameCommands& f) {
         Quad(f, 0, 0, 30, 64);
         Quad(f, 30, 0, 64, 64);
       },
       false},
      {"two quads leaving a column between them",
       [](FrameCommands& f) {
         Quad(f, 0, 0, 30, 64);
         Quad(f, 31, 0, 64, 64);
       },
       true},
      {"a quad not quite opaque", [](FrameCommands& f) { Quad(f, 0, 0, 64, 64, 0xFEFFFFFFu); }, true},
      {"an opaque gradient", [](FrameCommands& f) {
         f.BeginPrimitive(FramePrimitive::Quads, 0, false, true);
         f.AddVertex(0, 0, 0, 0, 0, 0xFF0000FFu);
         f.AddVertex(0, 64, 0, 0, 0, 0xFF0000FFu);
         f.AddVertex(64, 64, 0, 0, 0, 0xFFFF0000u);
         f.AddVertex(64, 0, 0, 0, 0, 0xFFFF0000u);
       }, false},
      {"a quad added on", [](FrameCommands& f) {
         f.BeginPrimitive(FramePrimitive::Quads, 0, false, false, true);
         for (float xy : {0.0f, 1.0f, 2.0f, 3.0f}) f.AddVertex(xy < 2 ? 0 : 64, xy == 0 || xy == 3 ? 0 : 64, 0, 0, 0, kOpaque);
       }, true},
      {"an opaque picture", [](FrameCommands& f) { Quad(f, 0, 0, 64, 64, kOpaque, 99); }, true},  // unknown texels
      {"a picture with a hole", [](FrameCommands& f) { Quad(f, 0, 0, 64, 64, kOpaque, 7); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A background over everything, a moving quad in the first cell, the cover over that cell.
    const auto frame = [&](float x) {
      FrameCommands f;
      Quad(f, 0, 0, 256, 192);
      Quad(f, x, 20, x + 10, 30, kHalf);
      c.cover(f);
      return f;
    };
    FrameCells cells;
    const FrameCommands a = frame(10), b = frame(20);
    ASSERT_TRUE(Plan(cells, a, FrameCommands(), true));
    EXPECT_EQ(cells.Drawn(1), c.hiddenDrawn);
    ASSERT_TRUE(Plan(cells, b, a));
    EXPECT_EQ(cells.Drawn(1), c.hiddenDrawn);
    // Covered, the moved quad changes nothing; uncovered, its cell is drawn again.
    EXPECT_EQ(cells.ChangedCells(), c.hiddenDrawn ? 1 : 0);
  }
}

TEST(FrameCellsTest, TheStillFirstCommandsAreKeptOnceTheyStayAndForgottenWhenOneChanges) {
  // A background and twenty small still quads, then one that moves each frame.
  const auto frame = [](float x, uint32_t stillColour) {
    FrameCommands f;
    Quad(f, 0, 0, 256, 192);
    for (int i = 0; i < 20; ++i) Quad(f, float(8 * i), 100, float(8 * i + 6), 106, stillColour);
    Quad(f, x, 10, x + 10, 20, kHalf);
    return f;
  };
  FrameCells cells;
  std::vector<FrameCommands> frames;
  for (int i = 0; i < 5; ++i) frames.push_back(frame(float(10 + i), kHalf));
  frames.push_back(frame(15, 0x40FFFFFFu));  // a still quad changes colour
  frames.push_back(frame(16, 0x40FFFFFFu));
  frames.push_back(frame(17, 0x40FFFFFFu));

  ASSERT_TRUE(Plan(cells, frames[0], FrameCommands(), true));
  EXPECT_EQ(cells.CaptureAt(), 0u);
  // Once the first 21 commands began two frames running, their picture is made after the frame.
  ASSERT_TRUE(Plan(cells, frames[1], frames[0]));
  EXPECT_EQ(cells.CaptureAt(), 0u);
  ASSERT_TRUE(Plan(cells, frames[2], frames[1]));
  EXPECT_EQ(cells.CaptureAt(), 21u);
  EXPECT_EQ(cells.KeptAt(), 0u);
  EXPECT_TRUE(cells.Drawn(0));
  EXPECT_EQ(Cells(cells.CaptureRects()), 12);  // the background covers every cell on its own
  // From then on the changed cell starts from it and the still commands are not drawn.
  for (int i = 3; i < 5; ++i) {
    ASSERT_TRUE(Plan(cells, frames[size_t(i)], frames[size_t(i) - 1]));
    EXPECT_EQ(cells.KeptAt(), 21u);
    EXPECT_EQ(cells.CaptureAt(), 0u);
    EXPECT_EQ(Cells(cells.RestoreRects()), 1);
    EXPECT_EQ(DrawnCommands(cells, frames[size_t(i)]), (std::vector<size_t>{21}));
  }
  // A still command changed: the kept picture no longer holds and the frame is drawn as ever.
  ASSERT_TRUE(Plan(cells, frames[5], frames[4]));
  EXPECT_EQ(cells.KeptAt(), 0u);
  EXPECT_TRUE(cells.RestoreRects().empty());
  EXPECT_TRUE(cells.Drawn(0));
  EXPECT_TRUE(cells.Drawn(5));
  ASSERT_TRUE(Plan(cells, frames[6], frames[5]));
  EXPECT_EQ(cells.KeptAt(), 0u);
  ASSERT_TRUE(Plan(cells, frames[7], frames[6]));
  EXPECT_EQ(cells.CaptureAt(), 21u);
}

TEST(FrameCellsTest, SystemFontTextIsNotPlannedAndTheNextFrameStartsAfresh) {
  FrameCells cells;
  const FrameCommands first = PanelScene(10);
  ASSERT_TRUE(Plan(cells, first, FrameCommands(), true));
  FrameCommands text = PanelScene(10);
  const unsigned char bytes[] = {'h', 'i'};
  text.AddBitmapRun(1000, 5, 5, bytes, 2, 0xFFFFFFFFu, 3);
  EXPECT_FALSE(Plan(cells, text, first));
  // The back buffer no longer holds what the cells knew: every cell is drawn.
  ASSERT_TRUE(Plan(cells, first, text));
  EXPECT_EQ(cells.ChangedCells(), 12);
  EXPECT_TRUE(cells.ScreenRects().empty());
}

}  // namespace
