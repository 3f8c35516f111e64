#include "FrameCells.h"

#include <algorithm>
#include <cmath>

#include "GSurface.h"

namespace {

constexpr int kAlphaBlock = 4;  // GSurface::MakeAlphaBlocks
// A kept picture of fewer first commands than this is not made. Blending over a picture put back
// matched blending in one pass in every frame measured (bench/SceneShots.cpp) once the picture held
// the town and the mess of the home; over the sky's first two layers alone, during the fading flash of
// a strike, it came out a level off in places.
constexpr size_t kKeptLeast = 16;

enum CellState : uint8_t {
  kClean = 0,     // the same commands as on screen: its pixels stay
  kWhole = 1,     // drawn from the layer that covers it
  kOver = 2,      // no layer covers it whole: drawn over the last frame's pixels
  kFromKept = 3,  // the kept picture put back, then drawn from the kept commands' end
};

// The lowest n bits set (n from 0 to 64).
uint64_t Bits(int n) { return n >= 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1; }

int32_t SumOver(const std::vector<int32_t>& sums, int columns, int x0, int y0, int x1, int y1) {
  const size_t stride = size_t(columns) + 1;
  return sums[size_t(y1) * stride + size_t(x1)] - sums[size_t(y0) * stride + size_t(x1)] -
         sums[size_t(y1) * stride + size_t(x0)] + sums[size_t(y0) * stride + size_t(x0)];
}

// Texels [a, b] of a repeating axis n texels long (a and b may lie outside it) as up to two ranges
// of blocks [from, to).
int BlockRanges(int64_t a, int64_t b, int n, int blocks, int out[2][2]) {
  if (b - a + 1 >= n) {
    out[0][0] = 0, out[0][1] = blocks;
    return 1;
  }
  const int64_t first = ((a % n) + n) % n, last = first + (b - a);
  if (last < n) {
    out[0][0] = int(first / kAlphaBlock), out[0][1] = int(last / kAlphaBlock) + 1;
    return 1;
  }
  out[0][0] = int(first / kAlphaBlock), out[0][1] = blocks;
  out[1][0] = 0, out[1][1] = int((last - n) / kAlphaBlock) + 1;
  return 2;
}

// The texels that filtered samples read at the pixel centres [p0, p1) of an axis on which the quad
// runs from x0 to x1 with texture coordinates c0 to c1, on a picture n texels long; one texel more
// on each side for the rounding of GL's interpolation.
bool TexelRange(int p0, int p1, float x0, float x1, float c0, float c1, int n, int64_t* a, int64_t* b) {
  const double k = (double(c1) - double(c0)) / (double(x1) - double(x0));
  const double s0 = (double(c0) + (p0 + 0.5 - double(x0)) * k) * n - 0.5;
  const double s1 = (double(c0) + (p1 - 0.5 - double(x0)) * k) * n - 0.5;
  const double lo = std::min(s0, s1), hi = std::max(s0, s1);
  if (!(lo > -1e9 && hi < 1e9)) return false;
  *a = int64_t(std::floor(lo)) - 1;
  *b = int64_t(std::floor(hi)) + 2;
  return true;
}

// Whether every texel of the rectangle (inclusive, repeating) is opaque.
bool AllOpaque(const GSurface& picture, int64_t c0, int64_t c1, int64_t r0, int64_t r1) {
  int rows[2][2], columns[2][2];
  const int rowRanges = BlockRanges(r0, r1, picture.height, picture.alphaRows, rows);
  const int columnRanges = BlockRanges(c0, c1, picture.width, picture.alphaColumns, columns);
  for (int j = 0; j < rowRanges; ++j) {
    for (int i = 0; i < columnRanges; ++i) {
      const int32_t blocks = (columns[i][1] - columns[i][0]) * (rows[j][1] - rows[j][0]);
      if (SumOver(picture.alphaOpaque, picture.alphaColumns, columns[i][0], rows[j][0], columns[i][1], rows[j][1]) !=
          blocks)
        return false;
    }
  }
  return true;
}

}  // namespace

void FrameCells::Forget() {
  m_beforeValid = false;
  m_keptAt = m_lastCommon = 0;
  std::fill(m_keptValid.begin(), m_keptValid.end(), uint8_t(0));
}

void FrameCells::Footprint(const FrameCommands& frame, const FrameCommand& c, TextureLookup lookup,
                           const void* context) {
  m_fx0 = m_fy0 = m_fx1 = m_fy1 = 0;
  const auto clearOpaque = [&] {
    for (int y = m_fy0; y < m_fy1; ++y) {
      const long row = long(y) * long(m_columns);
      std::fill(m_opaque.begin() + row + m_fx0, m_opaque.begin() + row + m_fx1, uint8_t(0));
    }
  };
  if (c.op == FrameOp::Clear) {
    m_fx1 = m_columns, m_fy1 = m_rows;
    std::fill(m_opaque.begin(), m_opaque.end(), uint8_t(1));
    std::fill(m_solid.begin(), m_solid.end(), SolidRect{0, 0, kCell, kCell});
    return;
  }
  if (c.op != FrameOp::Primitive || c.count == 0) return;
  const FrameVertex* v = frame.Vertices().data() + c.first;
  float l = v[0].x, r = v[0].x, t = v[0].y, b = v[0].y;
  uint32_t alphaMin = 255;
  for (uint32_t i = 0; i < c.count; ++i) {
    l = std::min(l, v[i].x), r = std::max(r, v[i].x);
    t = std::min(t, v[i].y), b = std::max(b, v[i].y);
    alphaMin = std::min(alphaMin, v[i].rgba >> 24);
  }
  // The pixels whose centres it may cover, a pixel more on each side (lines run through centres).
  int px0 = 0, py0 = 0, px1 = m_width, py1 = m_height;
  if (l > -1e6f && r < 1e6f && t > -1e6f && b < 1e6f) {
    px0 = std::max(0, int(std::floor(l)) - 1), px1 = std::min(m_width, int(std::ceil(r)) + 2);
    py0 = std::max(0, int(std::floor(t)) - 1), py1 = std::min(m_height, int(std::ceil(b)) + 2);
  }
  if (px0 >= px1 || py0 >= py1) return;
  m_fx0 = px0 / kCell, m_fx1 = (px1 - 1) / kCell + 1;
  m_fy0 = py0 / kCell, m_fy1 = (py1 - 1) / kCell + 1;
  clearOpaque();
  // Only one upright quad laid over what is there at full alpha (corners top-left, bottom-left,
  // bottom-right, top-right; a gradient's corners all at full alpha too) can hide what lies under it.
  if (c.primitive != FramePrimitive::Quads || c.count != 4 || c.additive || alphaMin != 255) return;
  if (!(v[0].x == v[1].x && v[2].x == v[3].x && v[0].y == v[3].y && v[1].y == v[2].y && v[0].x < v[3].x &&
        v[0].y < v[1].y))
    return;
  const GSurface* picture = nullptr;
  if (c.texture != 0) {
    if (!(v[0].u == v[1].u && v[2].u == v[3].u && v[0].v == v[3].v && v[1].v == v[2].v)) return;
    picture = lookup(c.texture, context);
    if (!picture || picture->alphaColumns <= 0 || picture->alphaRows <= 0) return;
  }
  // Per column and row of cells: the part whose pixel centres lie inside the quad, and the texels
  // it reads.
  const int ix0 = int(std::ceil(l)), ix1 = int(std::floor(r)), iy0 = int(std::ceil(t)), iy1 = int(std::floor(b));
  for (int x = m_fx0; x < m_fx1; ++x) {
    const int from = std::max(x * kCell, ix0), to = std::min(std::min(m_width, (x + 1) * kCell), ix1);
    m_colIn[size_t(x)] = from < to && (!picture || TexelRange(from, to, l, r, v[0].u, v[3].u, picture->width,
                                                              &m_colA[size_t(x)], &m_colB[size_t(x)]));
    m_col0[size_t(x)] = int16_t(from - x * kCell), m_col1[size_t(x)] = int16_t(to - x * kCell);
  }
  for (int y = m_fy0; y < m_fy1; ++y) {
    const int from = std::max(y * kCell, iy0), to = std::min(std::min(m_height, (y + 1) * kCell), iy1);
    m_rowIn[size_t(y)] = from < to && (!picture || TexelRange(from, to, t, b, v[0].v, v[1].v, picture->height,
                                                              &m_rowA[size_t(y)], &m_rowB[size_t(y)]));
    m_row0[size_t(y)] = int16_t(from - y * kCell), m_row1[size_t(y)] = int16_t(to - y * kCell);
  }
  for (int y = m_fy0; y < m_fy1; ++y) {
    if (!m_rowIn[size_t(y)]) continue;
    for (int x = m_fx0; x < m_fx1; ++x) {
      if (!m_colIn[size_t(x)]) continue;
      if (picture && !AllOpaque(*picture, m_colA[size_t(x)], m_colB[size_t(x)], m_rowA[size_t(y)], m_rowB[size_t(y)]))
        continue;
      const size_t cell = size_t(y) * size_t(m_columns) + size_t(x);
      m_opaque[cell] = 1;
      m_solid[cell] = {m_col0[size_t(x)], m_row0[size_t(y)], m_col1[size_t(x)], m_row1[size_t(y)]};
    }
  }
}

void FrameCells::Analyse(const FrameCommands& frame, Cells* cells, TextureLookup lookup, const void* context) {
  const size_t count = size_t(m_columns) * size_t(m_rows);
  m_covered.assign(count, 0);
  cells->known.assign(count, 0);
  cells->keptWhole.assign(count, 0);
  m_masks.assign(count * kCell, 0);
  m_masksKept.assign(count * kCell, 0);
  m_pairs.clear();
  const std::vector<FrameCommand>& commands = frame.Commands();
  for (size_t i = commands.size(); i-- > 0;) {
    Footprint(frame, commands[i], lookup, context);
    for (int y = m_fy0; y < m_fy1; ++y) {
      const int rows = std::min(kCell, m_height - y * kCell);  // the last row of cells may be cut short
      for (int x = m_fx0; x < m_fx1; ++x) {
        const size_t cell = size_t(y) * size_t(m_columns) + size_t(x);
        if (m_covered[cell]) continue;
        m_pairs.push_back((uint64_t(cell) << 32) | uint64_t(i));
        if (!m_opaque[cell]) continue;
        // Opaque pixels of later layers add up: the cell starts where they cover it between them.
        const SolidRect& s = m_solid[cell];
        const uint64_t bits = Bits(s.x1 - s.x0) << s.x0, all = Bits(std::min(kCell, m_width - x * kCell));
        uint64_t* mask = m_masks.data() + cell * kCell;
        uint64_t* kept = m_masksKept.data() + cell * kCell;  // the kept commands' picture is known where they cover it
        bool whole = true, keptWhole = true;
        for (int row = 0; row < rows; ++row) {
          if (row >= s.y0 && row < s.y1) {
            mask[row] |= bits;
            if (i < m_keptEnd) kept[row] |= bits;
          }
          whole = whole && (mask[row] & all) == all;
          keptWhole = keptWhole && (kept[row] & all) == all;
        }
        if (whole) m_covered[cell] = cells->known[cell] = 1, cells->keptWhole[cell] = keptWhole;
      }
    }
  }
  // By cell, each cell's commands in drawing order (they came last first).
  cells->start.assign(count + 1, 0);
  for (uint64_t p : m_pairs) ++cells->start[size_t(p >> 32) + 1];
  for (size_t i = 0; i < count; ++i) cells->start[i + 1] += cells->start[i];
  cells->commands.resize(m_pairs.size());
  m_cursor.assign(cells->start.begin() + 1, cells->start.end());
  for (uint64_t p : m_pairs) cells->commands[--m_cursor[size_t(p >> 32)]] = uint32_t(p);
}

void FrameCells::AddRects(uint8_t states, std::vector<CellRect>* out) const {
  // Runs of cells in those states along each row, a run joined to the rect above it when they match.
  const auto wanted = [&](int x, int y) { return (states >> m_state[size_t(y) * size_t(m_columns) + size_t(x)]) & 1; };
  out->clear();
  for (int y = 0; y < m_rows; ++y) {
    const size_t rowBegin = out->size();
    for (int x = 0; x < m_columns;) {
      if (!wanted(x, y)) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < m_columns && wanted(end, y)) ++end;
      bool joined = false;
      for (size_t k = 0; k < rowBegin && !joined; ++k) {
        CellRect& above = (*out)[k];
        if (above.x0 == x && above.x1 == end && above.y1 == y) {
          above.y1 = y + 1;
          joined = true;
        }
      }
      if (!joined) out->push_back(CellRect{x, y, end, y + 1});
      x = end;
    }
  }
}

bool FrameCells::MeetsChange(float left, float top, float right, float bottom) const {
  if (!(left < float(m_width) && top < float(m_height) && right > 0.0f && bottom > 0.0f)) return false;
  const int x0 = std::max(0, int(std::floor(left))) / kCell, y0 = std::max(0, int(std::floor(top))) / kCell;
  const int x1 = std::min(m_width - 1, int(std::ceil(right))) / kCell;
  const int y1 = std::min(m_height - 1, int(std::ceil(bottom))) / kCell;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (m_state[size_t(y) * size_t(m_columns) + size_t(x)] != kClean) return true;
  return false;
}

bool FrameCells::Plan(const FrameCommands& frame, const FrameCommands& onScreen, bool fresh, int width, int height,
                      TextureLookup lookup, const void* context) {
  const std::vector<FrameCommand>& commands = frame.Commands();
  for (const FrameCommand& c : commands) {
    if (c.op == FrameOp::BitmapRun) {
      Forget();
      return false;
    }
  }
  if (width != m_width || height != m_height) {
    m_width = width, m_height = height;
    m_columns = (width + kCell - 1) / kCell, m_rows = (height + kCell - 1) / kCell;
    const size_t count = size_t(m_columns) * size_t(m_rows), columns = size_t(m_columns), rows = size_t(m_rows);
    m_opaque.assign(count, 0), m_solid.assign(count, SolidRect{});
    m_colA.assign(columns, 0), m_colB.assign(columns, 0), m_col0.assign(columns, 0), m_col1.assign(columns, 0);
    m_colIn.assign(columns, 0);
    m_rowA.assign(rows, 0), m_rowB.assign(rows, 0), m_row0.assign(rows, 0), m_row1.assign(rows, 0);
    m_rowIn.assign(rows, 0);
    m_keptValid.assign(count, 0);
    Forget();
  }
  if (!m_beforeValid) fresh = true;
  if (fresh) Forget();
  const size_t n = commands.size(), before = onScreen.Commands().size(), cells = size_t(m_columns) * size_t(m_rows);

  // Each command paired with the same command of the frame on screen, allowing for a few commands
  // that came or went before it (a fly more or less).
  m_match.assign(n, -1);
  if (!fresh) {
    long shift = 0;
    for (size_t i = 0; i < n; ++i) {
      for (long d : {0L, -1L, 1L, -2L, 2L}) {
        const long j = long(i) + shift + d;
        if (j >= 0 && size_t(j) < before && FrameCommands::Same(frame, i, onScreen, size_t(j))) {
          m_match[i] = int32_t(j);
          shift += d;
          break;
        }
      }
    }
  }

  // The first commands both frames share. The kept picture holds commands the frame still begins
  // with; one that no longer does is forgotten, and a new one is made once the same commands began
  // two frames running.
  size_t common = 0;
  while (common < n && m_match[common] == int32_t(common)) ++common;
  if (m_keptAt > common) {
    m_keptAt = 0;
    std::fill(m_keptValid.begin(), m_keptValid.end(), uint8_t(0));
  }
  const size_t candidate = m_keptAt > 0 ? m_keptAt : (common >= kKeptLeast && common == m_lastCommon ? common : 0);
  m_lastCommon = common;
  m_keptEnd = candidate;
  Analyse(frame, &m_now, lookup, context);

  // A cell keeps its pixels when a layer covers it and its commands from there are those of the
  // frame on screen; one that no layer covers depends on what was under it, and is drawn again.
  m_state.assign(cells, kClean);
  m_changedCount = 0;
  for (size_t cell = 0; cell < cells; ++cell) {
    const uint32_t* now = m_now.commands.data() + m_now.start[cell];
    const uint32_t count = m_now.start[cell + 1] - m_now.start[cell];
    bool same = !fresh && m_now.known[cell] && count == m_before.start[cell + 1] - m_before.start[cell];
    const uint32_t* was = same ? m_before.commands.data() + m_before.start[cell] : nullptr;
    for (uint32_t k = 0; same && k < count; ++k) same = m_match[now[k]] == int32_t(was[k]);
    if (same) continue;
    ++m_changedCount;
    const bool needsKept = count > 0 && now[0] < m_keptAt;
    m_state[cell] = !m_now.known[cell] ? kOver : needsKept ? kFromKept : kWhole;
  }
  // Every changed cell that needs the kept commands finds them in the kept picture, or they are drawn
  // as ever (and the kept picture made again after the frame).
  m_useKept = m_keptAt > 0;
  for (size_t cell = 0; cell < cells && m_useKept; ++cell) {
    const uint32_t first = m_now.start[cell] < m_now.start[cell + 1] ? m_now.commands[m_now.start[cell]] : 0;
    if (m_state[cell] == kOver && m_now.start[cell] < m_now.start[cell + 1] && first < m_keptAt) m_useKept = false;
    if (m_state[cell] == kFromKept && !(m_keptValid[cell] && m_now.keptWhole[cell])) m_useKept = false;
  }
  if (!m_useKept) {
    for (uint8_t& state : m_state)
      if (state == kFromKept) state = kWhole;
  }
  m_captureAt = (!m_useKept && candidate > 0) ? candidate : 0;
  m_captureRects.clear();
  if (m_captureAt > 0) {
    m_keptAt = m_captureAt;
    for (size_t cell = 0; cell < cells; ++cell) m_keptValid[cell] = m_now.keptWhole[cell];
    for (int y = 0; y < m_rows; ++y) {  // runs of such cells along each row
      for (int x = 0; x < m_columns;) {
        if (!m_keptValid[size_t(y) * size_t(m_columns) + size_t(x)]) {
          ++x;
          continue;
        }
        int end = x + 1;
        while (end < m_columns && m_keptValid[size_t(y) * size_t(m_columns) + size_t(end)]) ++end;
        m_captureRects.push_back(CellRect{x, y, end, y + 1});
        x = end;
      }
    }
  }
  AddRects(1 << kOver, &m_overRects);
  if (fresh) m_overRects.clear();  // no picture of the last frame: drawn over what is there, as ever
  AddRects(1 << kClean, &m_screenRects);
  AddRects((1 << kWhole) | (1 << kOver) | (1 << kFromKept), &m_saveRects);
  AddRects(1 << kFromKept, &m_restoreRects);

  // The changed cells each command shows in.
  m_reach.assign(n, CellRect{m_columns, m_rows, 0, 0});
  for (size_t cell = 0; cell < cells; ++cell) {
    if (m_state[cell] == kClean) continue;
    const int x = int(cell % size_t(m_columns)), y = int(cell / size_t(m_columns));
    for (uint32_t k = m_now.start[cell]; k < m_now.start[cell + 1]; ++k) {
      if (m_useKept && m_now.commands[k] < m_keptAt) continue;
      CellRect& r = m_reach[m_now.commands[k]];
      r.x0 = std::min(r.x0, x), r.y0 = std::min(r.y0, y), r.x1 = std::max(r.x1, x + 1), r.y1 = std::max(r.y1, y + 1);
    }
  }
  std::swap(m_now, m_before);
  m_beforeValid = true;
  return true;
}
