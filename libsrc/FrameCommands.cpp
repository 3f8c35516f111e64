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
  c.pointFilter = texture != 0 && pointFilter;
  c.texture = texture;
  c.first = uint32_t(m_vertices.size());
  m_commands.push_back(c);
}

void FrameCommands::AddVertex(float x, float y, float z, float u, float v, uint32_t rgba) {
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
  c.first = uint32_t(m_bytes.size());
  c.count = uint32_t(count);
  c.rgba = rgba;
  c.listBase = listBase;
  c.x = x;
  c.y = y;
  if (bytes && count) m_bytes.insert(m_bytes.end(), bytes, bytes + count);
  m_commands.push_back(c);
}

bool FrameCommands::operator==(const FrameCommands& other) const {
  return m_commands == other.m_commands && m_vertices == other.m_vertices && m_bytes == other.m_bytes;
}

bool FrameCommands::SameCommand(size_t i, const FrameCommands& other, size_t j) const {
  FrameCommand a = m_commands[i], b = other.m_commands[j];
  const size_t first = a.first, otherFirst = b.first;
  a.first = b.first = 0;
  if (!(a == b)) return false;
  // Equal commands take as many vertices or bytes.
  if (a.op == FrameOp::Primitive)
    return std::equal(m_vertices.begin() + ptrdiff_t(first), m_vertices.begin() + ptrdiff_t(first + a.count),
                      other.m_vertices.begin() + ptrdiff_t(otherFirst));
  if (a.op == FrameOp::BitmapRun)
    return std::equal(m_bytes.begin() + ptrdiff_t(first), m_bytes.begin() + ptrdiff_t(first + a.count),
                      other.m_bytes.begin() + ptrdiff_t(otherFirst));
  return true;
}

void FrameCommands::AssignPrefix(const FrameCommands& frame, size_t count) {
  Clear();
  count = std::min(count, frame.m_commands.size());
  size_t vertices = 0, bytes = 0;
  for (size_t i = 0; i < count; ++i) {
    const FrameCommand& c = frame.m_commands[i];
    if (c.op == FrameOp::Primitive) vertices = size_t(c.first) + c.count;
    if (c.op == FrameOp::BitmapRun) bytes = size_t(c.first) + c.count;
  }
  m_commands.assign(frame.m_commands.begin(), frame.m_commands.begin() + ptrdiff_t(count));
  m_vertices.assign(frame.m_vertices.begin(), frame.m_vertices.begin() + ptrdiff_t(vertices));
  m_bytes.assign(frame.m_bytes.begin(), frame.m_bytes.begin() + ptrdiff_t(bytes));
}

void FrameCommands::Swap(FrameCommands& other) {
  m_commands.swap(other.m_commands);
  m_vertices.swap(other.m_vertices);
  m_bytes.swap(other.m_bytes);
}
