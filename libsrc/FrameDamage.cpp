/*
 * Finds the screen boxes where two frames' pictures may differ by walking their commands in step,
 * letting one extra or missing command be skipped, and turning each unmatched primitive into a box
 * that Add merges into a small set of non-overlapping rects. Compare resets the boxes, screen size
 * and area budget that Damage and Add then use, so it runs before Rects or Area are read for a
 * frame.
 */
#include "FrameDamage.h"

#include <algorithm>
#include <cmath>

long long FrameDamage::Area() const {
  long long area = 0;
  for (const DamageRect& r : m_rects) area += r.Area();
  return area;
}

DamageRect FrameDamage::Bounds(const FrameCommands& frame, const FrameCommand& command, int width, int height) {
  DamageRect r;
  if (command.op != FrameOp::Primitive || command.count == 0) return r;
  const FrameVertex* v = frame.Vertices().data() + command.first;
  // Example: vertices with x 10.5 and 20.2 give left floor(10.5) - 1 = 9 and right ceil(20.2) + 1
  // = 22, before both are clamped to the screen.
  float l = v[0].x, t = v[0].y, rr = v[0].x, b = v[0].y;
  for (uint32_t i = 1; i < command.count; ++i) {
    l = std::min(l, v[i].x), rr = std::max(rr, v[i].x);
    t = std::min(t, v[i].y), b = std::max(b, v[i].y);
  }
  // Clamped as floats: a vertex far off screen must not overflow an int.
  const float w = float(width), h = float(height);
  r.left = int(std::clamp(std::floor(l) - 1.0f, 0.0f, w));
  r.top = int(std::clamp(std::floor(t) - 1.0f, 0.0f, h));
  r.right = int(std::clamp(std::ceil(rr) + 1.0f, 0.0f, w));
  r.bottom = int(std::clamp(std::ceil(b) + 1.0f, 0.0f, h));
  return r;
}

FrameDamage::Reach FrameDamage::Compare(const FrameCommands& frame, const FrameCommands& before, size_t count,
                                        int width, int height, float limit) {
  m_rects.clear();
  m_width = width;
  m_height = height;
  // The area budget in pixels: a limit of 0.5 on 640 x 480 allows 153600.
  m_most = (long long)(double(limit) * double(width) * double(height));
  const size_t mine = frame.Commands().size();
  count = std::min(count, before.Commands().size());
  Reach at;
  // i and j alias the result, so after a break it tells how far each frame was paired, stopping
  // before the command whose damage failed.
  size_t& i = at.mine;
  size_t& j = at.theirs;
  while (j < count && i < mine) {
    // Looking one command ahead in each frame is all the realignment done; two or more inserted
    // commands fall to the last branch and damage both sides.
    if (frame.SameCommand(i, before, j)) {
      ++i, ++j;
    } else if (i + 1 < mine && frame.SameCommand(i + 1, before, j)) {
      if (!Damage(frame, frame.Commands()[i])) break;  // one command more here
      ++i;
    } else if (j + 1 < count && frame.SameCommand(i, before, j + 1)) {
      if (!Damage(before, before.Commands()[j])) break;  // one command fewer
      ++j;
    } else {
      if (!Damage(frame, frame.Commands()[i]) || !Damage(before, before.Commands()[j])) break;
      ++i, ++j;
    }
  }
  return at;
}

bool FrameDamage::Damage(const FrameCommands& frame, const FrameCommand& command) {
  if (command.op != FrameOp::Primitive) return false;
  Add(Bounds(frame, command, m_width, m_height));
  return Area() <= m_most;
}

namespace {

DamageRect Union(const DamageRect& a, const DamageRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

void FrameDamage::Add(DamageRect r) {
  if (r.Empty()) return;
  // Boxes that meet become one, so the boxes never overlap and each pixel is mended once; so do
  // boxes whose union is hardly larger than they are, as each box costs a pass of its own.
  for (size_t i = 0; i < m_rects.size();) {
    const DamageRect& q = m_rects[i];
    const DamageRect both = Union(r, q);
    if (!r.Meets(q) && both.Area() > r.Area() + q.Area() + kMergeSlack) {
      ++i;
      continue;
    }
    r = both;
    m_rects.erase(m_rects.begin() + ptrdiff_t(i));
    // The grown box may now meet, or lie close to, a box already passed, so the scan starts over.
    i = 0;
  }
  m_rects.push_back(r);
  if (m_rects.size() <= kMaxRects) return;
  DamageRect all = m_rects[0];
  for (const DamageRect& q : m_rects) all = Union(all, q);
  m_rects.assign(1, all);
}
