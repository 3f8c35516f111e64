/*
 * Keeps fixed-size batches of screen-space vertices in a store made by the D3D engine, with a list
 * of 16-bit indices that Draw hands to the engine as triangles. Initialise sizes a buffer, builds
 * its store (and for quads its index pattern) and adds it to a process-wide list. RebuildAll
 * remakes every store on that list, and Release or the destructor takes a buffer off it. Owners
 * write vertices between Lock and Unlock, set the index count, then call Draw.
 */
#include "GVertexBuffer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "D3DEngine.h"
#include "GDebug.h"

namespace {

// The list lives on the heap and is never freed, so buffers owned by objects that outlive static
// destruction can still leave it safely.
std::vector<GVertexBuffer*>& AllVBs() {
  static auto* list = new std::vector<GVertexBuffer*>();
  return *list;
}

// An engine invariant: a broken one stops the program, with or without NDEBUG.
void FatalCheck(bool condition, const char* text, int line) {
  if (condition) return;
  std::string message = GFormat("libsrc/GVertexBuffer:%d: Assertion `%s' failed.", line, text);
  GetDebug()->DebugOut(message.c_str());
  std::fprintf(stderr, "%s\n", message.c_str());
  std::abort();
}

}  // namespace

IDirect3DVertexBuffer8::IDirect3DVertexBuffer8(int vertices, uint32_t formatCode)
    : m_capacity(vertices > 0 ? vertices : 1), m_length(vertices), m_format(formatCode) {}

IDirect3DVertexBuffer8::~IDirect3DVertexBuffer8() { Release(); }

_D3DTLVERTEX* IDirect3DVertexBuffer8::GetVertices() const {
  // The array is made on first use, not in the constructor; after Release the capacity is zero, so
  // no array is made again and callers get null.
  if (!m_vertices && m_capacity > 0) m_vertices = new _D3DTLVERTEX[m_capacity];
  return m_vertices;
}

long IDirect3DVertexBuffer8::Lock(unsigned offset, unsigned, _D3DTLVERTEX** data, unsigned) {
  _D3DTLVERTEX* vertices = GetVertices();
  *data = vertices ? vertices + offset : nullptr;
  return 0;
}

long IDirect3DVertexBuffer8::Release() {
  delete[] m_vertices;
  m_vertices = nullptr;
  m_capacity = 0;
  m_length = 0;
  return 0;
}

GVertexBuffer::~GVertexBuffer() {
  delete m_store;
  m_store = nullptr;
  Release();
}

void GVertexBuffer::Initialise(int vertsUsed, bool quads) {
  FatalCheck(vertsUsed > 0 && vertsUsed <= MAXVERTS, "vertsused > 0 && vertsused <= MAXVERTS", 42);
  m_vertsUsed = vertsUsed;
  m_quads = quads;
  Rebuild();
  // Registered once only, so calling Initialise again to resize does not list the buffer twice.
  if (!m_registered) {
    AllVBs().push_back(this);
    m_registered = true;
  }
  FatalCheck(m_store != nullptr, "VertexBuffer", 47);
}

void GVertexBuffer::Rebuild() {
  FatalCheck(m_vertsUsed > 0 && m_vertsUsed <= MAXVERTS, "VertsUsed > 0 && VertsUsed <= MAXVERTS", 61);
  delete m_store;
  m_store = nullptr;
  GetD3DEngine()->InitVertexBuffer(m_vertsUsed, &m_store, D3DFVF_TLVERTEX);
  m_lockedVerts = nullptr;
  m_indexCount = 0;
  std::fill(std::begin(m_indices), std::end(m_indices), uint16_t(0));
  if (m_quads) {
    // Two triangles per quad over vertices top-left, top-right, bottom-left, bottom-right.
    for (int q = 0; q < m_vertsUsed / 4; ++q) {
      uint16_t* out = &m_indices[q * 6];
      const uint16_t base = uint16_t(q * 4);
      // Quad q uses vertices 4q..4q+3; for q = 1 the six indices are 4,5,6 and 6,5,7.
      out[0] = base;
      out[1] = uint16_t(base + 1);
      out[2] = uint16_t(base + 2);
      out[3] = uint16_t(base + 2);
      out[4] = uint16_t(base + 1);
      out[5] = uint16_t(base + 3);
    }
  }
}

void GVertexBuffer::RebuildAll() {
  for (GVertexBuffer* vb : AllVBs()) vb->Rebuild();
}

_D3DTLVERTEX* GVertexBuffer::Lock() {
  if (!m_store) return nullptr;
  long result = m_store->Lock(0, 0, &m_lockedVerts, 0);
  if (result != 0) {
    GetDebug()->DebugOut("Vertex buffer lock failed");
    GetD3DEngine()->D3DEngineError(result, "Error locking VB");
    Unlock();
  }
  return m_lockedVerts;
}

void GVertexBuffer::Unlock() {
  if (m_store) m_store->Unlock();
  m_lockedVerts = nullptr;
}

void GVertexBuffer::Reset() {
  m_indexCount = 0;
  std::fill(m_indices, m_indices + std::min(m_vertsUsed, MAXINDICES), uint16_t(0));
}

const _D3DTLVERTEX* GVertexBuffer::GetVertices() const { return m_store ? m_store->GetVertices() : nullptr; }

void GVertexBuffer::Draw() {
  if (!m_store || m_indexCount == 0) return;
  // The index count is the owner's promise; never walk past the list or the store.
  int count = std::min<int>(m_indexCount, MAXINDICES);
  // Triangles need whole triples: an index count of 14 draws 12 indices, four triangles.
  count -= count % 3;
  for (int i = 0; i < count; ++i) {
    // One index at or past m_vertsUsed drops the whole batch rather than drawing part of it.
    if (m_indices[i] >= m_vertsUsed) {
      GWarnOnce("GVertexBuffer index", "GVertexBuffer::Draw: index beyond the store, batch skipped", __FILE__,
                __LINE__);
      return;
    }
  }
  GetD3DEngine()->DrawTriangles(m_store->GetVertices(), m_indices, count);
}

void GVertexBuffer::DrawVerts(int count) {
  if (!m_store || count <= 0) return;
  count = std::min(count, m_vertsUsed);
  count -= count % 3;
  // With no index list the vertices are drawn in order, three per triangle.
  GetD3DEngine()->DrawTriangles(m_store->GetVertices(), nullptr, count);
}

void GVertexBuffer::Release() {
  // Only takes the buffer off the list; the store is freed by the destructor or the next Rebuild.
  if (!m_registered) return;
  auto& list = AllVBs();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  m_registered = false;
}

const std::vector<GVertexBuffer*>& GVertexBuffer::GetAll() { return AllVBs(); }
