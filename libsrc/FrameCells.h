#pragma once
// Which of a changed frame's commands have to be drawn again. The screen is cut into cells of
// 64x64 pixels (the tiles Mesa's software rasteriser works in), and the frame's commands are
// followed back from the last: a cell that later layers cover with opaque pixels between them (a
// panel, the skyline below its roofs, a clear) starts there, and nothing drawn in it before can
// show. Each cell keeps the list of commands that reach it from its start; a cell whose list is
// the same as in the frame on screen (the same commands, vertex for vertex) keeps the same pixels.
//
// A command is drawn whole, as before, when it reaches a cell that changed, and left out when it
// reaches none: the cells that did not change are then copied back from the last frame's picture
// over whatever the commands drawn left in them. Nothing is cut by the scissor, since software
// GL's pixels depend on how a triangle is cut; a quad or triangle of a command that reaches no
// changed cell is left out, as GL draws each on its own.
//
// The picture of the first commands that stay the same from frame to frame (the sky, the town,
// the mess of a home) is kept as well, where they cover the cells between them, so a frame that
// changes above them (rain, flies) starts from it and leaves them out. It is made after a frame
// is shown, by drawing those commands again on their own: taken in the middle of a frame, the
// software rasteriser would draw the rest of that frame over it otherwise than in one pass.
//
// The planner draws nothing itself; D3DEngine carries the plan out (D3DEngineCells.cpp).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FrameCommands.h"

struct GSurface;

// Cells [x0, x1) x [y0, y1).
struct CellRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool operator==(const CellRect&) const = default;
};

class FrameCells {
 public:
  static constexpr int kCell = 64;
  // The loaded picture of a texture number with its alpha blocks made (GSurface::MakeAlphaBlocks),
  // or null when it is not known: the texture is then taken to hide nothing.
  using TextureLookup = const GSurface* (*)(uint32_t texture, const void* context);

  // Works out the plan for `frame`, which follows `onScreen` (the frame whose picture is kept;
  // fresh: no picture is kept). False when the frame holds something whose reach on the screen is
  // not known (a run of system-font text): it is to be drawn whole, and the next plan is fresh.
  bool Plan(const FrameCommands& frame, const FrameCommands& onScreen, bool fresh, int width, int height,
            TextureLookup lookup, const void* context);
  // The next plan is fresh.
  void Forget();

  // The plan: put the last frame's picture back in OverRects (changed cells that no layer covers
  // whole, drawn over what was there) and the kept picture in RestoreRects; draw each command that
  // is Drawn, leaving out its quads and triangles that miss its Reach; then put the last frame's
  // picture back in ScreenRects (the cells that did not change) and copy SaveRects (those that did)
  // into it. When CaptureAt is not 0, draw the commands before it again on their own, copy
  // CaptureRects into the kept picture, and put the whole of the last frame's picture back.
  const std::vector<CellRect>& OverRects() const { return m_overRects; }
  const std::vector<CellRect>& RestoreRects() const { return m_restoreRects; }
  const std::vector<CellRect>& CaptureRects() const { return m_captureRects; }
  size_t CaptureAt() const { return m_captureAt; }
  size_t KeptAt() const { return m_useKept ? m_keptAt : 0; }  // the commands the kept picture stands for
  const std::vector<CellRect>& ScreenRects() const { return m_screenRects; }
  const std::vector<CellRect>& SaveRects() const { return m_saveRects; }
  bool Drawn(size_t i) const { return m_reach[i].x0 < m_reach[i].x1; }
  const CellRect& Reach(size_t i) const { return m_reach[i]; }  // the changed cells it shows in
  // Whether any cell that pixels [left, right) x [top, bottom) meet changed.
  bool MeetsChange(float left, float top, float right, float bottom) const;
  int Columns() const { return m_columns; }
  int Rows() const { return m_rows; }
  int ChangedCells() const { return m_changedCount; }

 private:
  struct Cells {
    std::vector<uint32_t> start;     // per cell, into commands; one more at the end
    std::vector<uint32_t> commands;  // per cell, those that show in it, in drawing order
    std::vector<uint8_t> known;      // the cell's commands cover it whole between them
    std::vector<uint8_t> keptWhole;  // ...and those of them before the kept ones' end do so alone
  };
  void Analyse(const FrameCommands& frame, Cells* cells, TextureLookup lookup, const void* context);
  void Footprint(const FrameCommands& frame, const FrameCommand& c, TextureLookup lookup, const void* context);
  void AddRects(uint8_t states, std::vector<CellRect>* out) const;  // states: a bit for each

  int m_width = 0, m_height = 0, m_columns = 0, m_rows = 0;
  Cells m_now, m_before;
  bool m_beforeValid = false;

  // Work space, kept between frames so that a frame allocates nothing once sizes have settled.
  struct SolidRect {
    int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the cell's pixels a command makes opaque
  };
  std::vector<uint8_t> m_covered, m_opaque;
  std::vector<SolidRect> m_solid;
  std::vector<uint64_t> m_masks;  // per cell, a row of bits per row of pixels that later layers make opaque
  std::vector<uint64_t> m_masksKept;  // the same of the commands before m_keptEnd alone
  size_t m_keptEnd = 0;  // the kept commands' end as the analysis counts it
  int m_fx0 = 0, m_fy0 = 0, m_fx1 = 0, m_fy1 = 0;  // the cells the command's bounds meet
  std::vector<int64_t> m_colA, m_colB, m_rowA, m_rowB;  // texels read by the part of a column or row it covers
  std::vector<int16_t> m_col0, m_col1, m_row0, m_row1;  // that part, in the cell's pixels
  std::vector<uint8_t> m_colIn, m_rowIn;                // whether there is such a part
  std::vector<uint64_t> m_pairs;
  std::vector<uint32_t> m_cursor;
  std::vector<int32_t> m_match;
  std::vector<uint8_t> m_state;
  std::vector<CellRect> m_reach;
  std::vector<CellRect> m_overRects, m_screenRects, m_saveRects, m_restoreRects, m_captureRects;
  int m_changedCount = 0;
  // The kept picture: the first m_keptAt commands, in the cells marked.
  size_t m_keptAt = 0, m_captureAt = 0, m_lastCommon = 0;
  std::vector<uint8_t> m_keptValid;
  bool m_useKept = false;
};
