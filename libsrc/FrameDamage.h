#pragma once
// Where the pictures of two frames can differ. Their commands are compared one to one: a command
// equal to its counterpart (texture, vertices, everything) puts the same fragments on the same
// pixels, so a pixel outside every changed command's box in both frames ends up the same in both.
// A moving fly or a helicopter damages two small boxes; rain over the whole screen damages it all.
//
// The renderer keeps the picture of a frame's still first commands and mends it in these boxes
// rather than drawing them all again (see D3DEngine::DrawChangedFrame).
#include <cstddef>
#include <vector>

#include "FrameCommands.h"

// Whole screen pixels, right and bottom excluded.
struct DamageRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  long long Area() const { return (long long)(right - left) * (bottom - top); }
  bool Empty() const { return right <= left || bottom <= top; }
  bool Meets(const DamageRect& o) const {
    return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
  }
  bool operator==(const DamageRect&) const = default;
};

class FrameDamage {
 public:
  // Boxes beyond this many are merged into one around them all.
  static constexpr size_t kMaxRects = 24;
  // Two boxes whose union has at most this many pixels more than they have become one.
  static constexpr long long kMergeSlack = 64 * 64;

  FrameDamage() { m_rects.reserve(kMaxRects + 1); }

  // How far a comparison got in each frame.
  struct Reach {
    size_t mine = 0;    // commands of the frame compared
    size_t theirs = 0;  // commands of the frame before
  };

  // Pairs the first `count` commands of `before` with the first commands of `frame`, on a screen of
  // width x height: one to one, or past a command that only one of the two has (the bolt of a
  // lightning strike, a fly that came). Outside Rects(), frame's commands up to mine draw what
  // before's up to theirs draw; theirs == count when the whole of it was paired. It stops at a
  // change that may reach anywhere (a clear, system-font text) and at the one that takes the damaged
  // area past `limit` times the screen's.
  Reach Compare(const FrameCommands& frame, const FrameCommands& before, size_t count, int width, int height,
                float limit);
  const std::vector<DamageRect>& Rects() const { return m_rects; }
  long long Area() const;

  // The pixels a primitive may touch: its vertices' box, a pixel wider all round (lines run through
  // pixel centres, edges round either way), within the screen. Empty for a command of no extent.
  static DamageRect Bounds(const FrameCommands& frame, const FrameCommand& command, int width, int height);

 private:
  void Add(DamageRect r);
  // Adds where the command draws; false when that reaches anywhere or too far.
  bool Damage(const FrameCommands& frame, const FrameCommand& command);

  int m_width = 0, m_height = 0;
  long long m_most = 0;

  std::vector<DamageRect> m_rects;
};
