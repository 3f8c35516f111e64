// A changed frame drawn only where it changed (FrameCells). Software GL pays for every pixel of
// every layer; a stormy evening is many layers over the whole screen, most of them still (the
// sky, the town, the mess of the home, the panels) with rain moving among them. The last frame's
// picture is kept in a framebuffer object: the cells whose commands did not change are copied back
// from it, the commands that reach none of the others are left out, and the still first commands
// are put back from a kept picture of them rather than drawn. What is drawn goes to GL as before,
// in the back buffer, whole and in one pass; only copies of whole cells are added around it.
#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstring>

#include "D3DEngine.h"
#include "GDebug.h"

namespace {

struct CellCalls {
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
  bool usable = false;
};

// Framebuffer objects and blits: GL 3.0, or the extension (Mesa offers it in the 2.1 context).
const CellCalls& GetCellCalls() {
  static const CellCalls calls = [] {
    CellCalls c;
    c.genFramebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glGenFramebuffers"));
    c.bindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
    c.framebufferTexture2D =
        reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
    c.checkFramebufferStatus =
        reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(SDL_GL_GetProcAddress("glCheckFramebufferStatus"));
    c.blitFramebuffer = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const bool offered = extensions && std::strstr(extensions, "GL_ARB_framebuffer_object");
    c.usable = offered && c.genFramebuffers && c.bindFramebuffer && c.framebufferTexture2D &&
               c.checkFramebufferStatus && c.blitFramebuffer;
    return c;
  }();
  return calls;
}

// Cells to pixels, clipped to the screen, top-left origin: left, top, right, bottom.
void CellPixels(const CellRect& r, int width, int height, int out[4]) {
  out[0] = r.x0 * FrameCells::kCell;
  out[1] = r.y0 * FrameCells::kCell;
  out[2] = std::min(width, r.x1 * FrameCells::kCell);
  out[3] = std::min(height, r.y1 * FrameCells::kCell);
}

// The same pixels copied between two framebuffers (GL counts rows from the bottom).
void CopyCells(const CellCalls& gl, uint32_t from, uint32_t to, const CellRect* rects, size_t count, int width,
               int height) {
  if (count == 0) return;
  gl.bindFramebuffer(GL_READ_FRAMEBUFFER, from);
  gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  for (size_t k = 0; k < count; ++k) {
    int p[4];
    CellPixels(rects[k], width, height, p);
    gl.blitFramebuffer(p[0], height - p[3], p[2], height - p[1], p[0], height - p[3], p[2], height - p[1],
                       GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
}

void CopyCells(const CellCalls& gl, uint32_t from, uint32_t to, const std::vector<CellRect>& rects, int width,
               int height) {
  CopyCells(gl, from, to, rects.data(), rects.size(), width, height);
}

}  // namespace

const GSurface* D3DEngine::CellTexture(uint32_t number, const void* context) {
  D3DEngine* engine = const_cast<D3DEngine*>(static_cast<const D3DEngine*>(context));
  std::vector<GSurface*>& byNumber = engine->m_textureByNumber;
  GSurface* found = number < byNumber.size() ? byNumber[number] : nullptr;
  if (!found || found->textureNumber != number) {
    found = nullptr;
    for (GSurface* t : engine->m_textures) {
      if (t->textureNumber == number) {
        found = t;
        break;
      }
    }
    if (!found || number > 65535) return found && found->alphaBlocksKnown ? found : nullptr;
    if (number >= byNumber.size()) byNumber.resize(size_t(number) + 1, nullptr);
    byNumber[number] = found;
  }
  if (!found->alphaBlocksKnown) found->MakeAlphaBlocks();
  return found;
}

bool D3DEngine::MakeCellTargets() {
  const CellCalls& gl = GetCellCalls();
  if (m_cellsBroken || !gl.usable) return false;
  if (m_cellWidth == m_screenWidth && m_cellHeight == m_screenHeight && m_cellFramebuffer[0] != 0) return true;
  for (int k = 0; k < 2 && !m_cellsBroken; ++k) {
    if (m_cellFramebuffer[k] == 0) {
      GLuint framebuffer = 0, texture = 0;
      gl.genFramebuffers(1, &framebuffer);
      glGenTextures(1, &texture);
      m_cellFramebuffer[k] = framebuffer;
      m_cellTexture[k] = texture;
    }
    glBindTexture(GL_TEXTURE_2D, m_cellTexture[k]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_screenWidth, m_screenHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.bindFramebuffer(GL_FRAMEBUFFER, m_cellFramebuffer[k]);
    gl.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_cellTexture[k], 0);
    if (gl.checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      DebugOut("The screen's framebuffer object is incomplete: frames are drawn whole");
      m_cellsBroken = true;
    }
    gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glBindTexture(GL_TEXTURE_2D, 0);
  ForgetGLTexture();
  m_cellWidth = m_screenWidth;
  m_cellHeight = m_screenHeight;
  m_cells.Forget();
  return !m_cellsBroken;
}

bool D3DEngine::DrawByCells(bool fresh) {
  // Only a picture the size of the window's, 1:1: a letterboxed one is scaled by GL as it is drawn.
  if (m_viewX != 0 || m_viewY != 0 || m_viewW != m_screenWidth || m_viewH != m_screenHeight ||
      m_drawW != m_viewW || m_drawH != m_viewH || !MakeCellTargets()) {
    m_cells.Forget();
    return false;
  }
  const CellCalls& gl = GetCellCalls();
  if (!m_cells.Plan(m_frame, m_onScreen, fresh, m_screenWidth, m_screenHeight, &D3DEngine::CellTexture, this))
    return false;
  const int w = m_screenWidth, h = m_screenHeight;
  const uint32_t last = m_cellFramebuffer[0], kept = m_cellFramebuffer[1];
  CopyCells(gl, last, 0, m_cells.OverRects(), w, h);
  CopyCells(gl, kept, 0, m_cells.RestoreRects(), w, h);
  gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
  StartGLFrame();
  const std::vector<FrameCommand>& commands = m_frame.Commands();
  for (size_t i = 0; i < commands.size(); ++i) {
    if (!m_cells.Drawn(i)) continue;
    const FrameCommand& c = commands[i];
    if (c.op == FrameOp::Primitive) {
      DrawPrimitive(m_frame, c, &m_cells);
    } else {
      ExecuteGL(m_frame, c);
    }
  }
  // The cells that did not change get their pixels back; those that did are kept for the next frame.
  CopyCells(gl, last, 0, m_cells.ScreenRects(), w, h);
  CopyCells(gl, 0, last, m_cells.SaveRects(), w, h);
  if (m_cells.CaptureAt() > 0) {
    // The kept picture: its commands drawn again on their own, copied where they cover the cells
    // between them, and the frame put back.
    gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
    StartGLFrame();
    for (size_t i = 0; i < m_cells.CaptureAt(); ++i) ExecuteGL(m_frame, commands[i]);
    CopyCells(gl, 0, kept, m_cells.CaptureRects(), w, h);
    const CellRect whole{0, 0, m_cells.Columns(), m_cells.Rows()};
    CopyCells(gl, last, 0, &whole, 1, w, h);
  }
  gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}
