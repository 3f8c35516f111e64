/*
 * Records a frame as a list of commands, with the vertices of primitives and the bytes of bitmap
 * runs kept in two shared arrays that each command points into by first and count. BeginPrimitive
 * opens a command and AddVertex grows the last one, so a primitive's vertices must follow its
 * BeginPrimitive with no other command between. Same compares one command of a frame with one of
 * another, field by field and then by its vertices or bytes.
 */
#include "FrameCommands.h"

#include <algorithm>

void FrameCommands::Clear() {
  // clear() keeps the capacity: a frame of the same size as the last allocates nothing.
  m_commands.clear();
  m_vertices.clear();
  m_bytes.clear();
}

void FrameCommands::AddClear(uint32_t rgba) {
  FrameCommand c;
  c.op = FrameOp::Clear;
  c.rgba = rgba;
  m_commands.push_back(c);
}

void FrameCommands::BeginPrimitive(FramePrimitive primitive, uint32_t texture, bool pointFilter, bool smooth,
                                   bool additive) {
  FrameCommand c;
  c.op = FrameOp::Primitive;
  c.primitive = primitive;
  c.smooth = smooth;
  c.additive = additive;
  // A point filter is kept only with a texture, so untextured commands differing only in that flag
  // compare the same.
  c.pointFilter = texture != 0 && pointFilter;
  c.texture = texture;
  c.first = uint32_t(m_vertices.size());
  m_commands.push_back(c);
}

void FrameCommands::AddVertex(float x, float y, float z, float u, float v, uint32_t rgba) {
  // A vertex with no open primitive is dropped, for instance one added right after AddClear or
  // AddBitmapRun.
  if (m_commands.empty() || m_commands.back().op != FrameOp::Primitive) return;
  FrameVertex p;
  p.x = x;
  p.y = y;
  p.z = z;
  p.u = u;
  p.v = v;
  p.rgba = rgba;
  m_vertices.push_back(p);
  ++m_commands.back().count;
}

void FrameCommands::AddBitmapRun(uint32_t listBase, float x, float y, const unsigned char* bytes, size_t count,
                                 uint32_t rgba, uint32_t texture) {
  FrameCommand c;
  c.op = FrameOp::BitmapRun;
  c.texture = texture;
  // Here first indexes m_bytes, not m_vertices.
  c.first = uint32_t(m_bytes.size());
  c.count = uint32_t(count);
  c.rgba = rgba;
  c.listBase = listBase;
  c.x = x;
  c.y = y;
  if (bytes && count) m_bytes.insert(m_bytes.end(), bytes, bytes + count);
  m_commands.push_back(c);
}

bool FrameCommands::Same(const FrameCommands& a, size_t i, const FrameCommands& b, size_t j) {
  const FrameCommand& x = a.m_commands[i];
  const FrameCommand& y = b.m_commands[j];
  // The counts are checked equal first, so the ranges std::equal reads below have the same length;
  // a NaN position never compares equal, so its command never matches.
  if (x.op != y.op || x.primitive != y.primitive || x.smooth != y.smooth || x.pointFilter != y.pointFilter ||
      x.additive != y.additive || x.texture != y.texture || x.count != y.count || x.rgba != y.rgba ||
      x.listBase != y.listBase || !(x.x == y.x) || !(x.y == y.y))
    return false;
  if (x.op == FrameOp::Primitive)
    return std::equal(a.m_vertices.begin() + x.first, a.m_vertices.begin() + x.first + x.count,
                      b.m_vertices.begin() + y.first);
  if (x.op == FrameOp::BitmapRun)
    return std::equal(a.m_bytes.begin() + x.first, a.m_bytes.begin() + x.first + x.count, b.m_bytes.begin() + y.first);
  // A Clear is matched by its colour alone, checked above.
  return true;
}

bool FrameCommands::operator==(const FrameCommands& other) const {
  return m_commands == other.m_commands && m_vertices == other.m_vertices && m_bytes == other.m_bytes;
}

// The arrays are exchanged, not copied, so their capacity moves with them.
void FrameCommands::Swap(FrameCommands& other) {
  m_commands.swap(other.m_commands);
  m_vertices.swap(other.m_vertices);
  m_bytes.swap(other.m_bytes);
}
