// Still layers: the picture of a frame's first commands kept in a texture, so that a frame that
// changes only from some command on (rain over a still town, a page's caret), with a few small
// things moving before it (flies, a helicopter), draws only the boxes where they moved and the rest
// of the frame. The kept picture is matched to a frame by its commands (FrameDamage), never by
// what drew them: a change to any of them (a colour, a hover, a tooltip, the fader) is seen, and
// what the commands cannot show (a texture uploaded, the window resized) forgets it.
#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "D3DEngine.h"

namespace {

// Framebuffer objects (GL 3.0, or the extension): the kept picture copied to and from the back
// buffer as blits. Without them it is still copied with GL 1.1's glCopyTexSubImage2D and put back as
// a textured quad.
struct StillCopies {
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blitFramebuffer = nullptr;
  bool blit = false;
};

const StillCopies& GetStillCopies() {
  static const StillCopies calls = [] {
    StillCopies c;
    c.genFramebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(SDL_GL_GetProcAddress("glGenFramebuffers"));
    c.bindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
    c.framebufferTexture2D =
        reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
    c.checkFramebufferStatus =
        reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(SDL_GL_GetProcAddress("glCheckFramebufferStatus"));
    c.blitFramebuffer = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const GLubyte* version = glGetString(GL_VERSION);
    const bool offered = (version && version[0] >= '3' && version[0] <= '9') ||
                         (extensions && std::strstr(extensions, "GL_ARB_framebuffer_object"));
    c.blit = offered && c.genFramebuffers && c.bindFramebuffer && c.framebufferTexture2D &&
             c.checkFramebufferStatus && c.blitFramebuffer;
    return c;
  }();
  return calls;
}


// Restoring the kept picture costs about one plain layer over the screen; drawing its commands again
// costs every layer they cover, most of them blended. Below this many screens' worth of layers
// keeping them is not worth the copy.
constexpr double kStillWorth = 1.5;
// Changes that damage more than this share of the screen are drawn whole rather than mended.
constexpr float kMendLimit = 1.0f / 3.0f;

}  // namespace

void D3DEngine::DrawChangedFrame(bool fresh) {
  const size_t count = m_frame.Commands().size();
  // Where this frame begins to change as a whole from the one on screen. Where it did so in two
  // frames running, the picture before it is worth keeping; one change alone (a button lit under the
  // pointer) is not worth a copy.
  const size_t moving = fresh ? 0
                              : m_damage
                                    .Compare(m_frame, m_onScreen, m_onScreen.Commands().size(), m_screenWidth,
                                             m_screenHeight, kMendLimit)
                                    .mine;
  const size_t keepAt = std::min(moving, m_movingBefore);
  m_movingBefore = moving;
  size_t from = 0;
  if (m_still.valid && m_still.width == m_viewW && m_still.height == m_viewH) {
    const size_t kept = m_still.frame.Commands().size();
    const FrameDamage::Reach reach =
        m_damage.Compare(m_frame, m_still.frame, kept, m_screenWidth, m_screenHeight, kMendLimit);
    if (reach.theirs == kept) {
      MendStill(reach.mine);
      from = reach.mine;
      ++m_framesFromStill;
    }
  }
  const size_t keep = keepAt > from && WorthKeeping(from, keepAt) ? keepAt : count + 1;
  if (keep < count) {
    DrawCommands(m_frame, from, keep, nullptr);
    KeepStill(keep);
    DrawCommands(m_frame, keep, count, nullptr);
  } else {
    DrawCommands(m_frame, from, count, nullptr);
    if (keep == count) KeepStill(count);
  }
}

bool D3DEngine::WorthKeeping(size_t from, size_t to) const {
  const long long screen = (long long)m_screenWidth * m_screenHeight;
  const long long enough = (long long)(kStillWorth * double(screen));
  const std::vector<FrameCommand>& commands = m_frame.Commands();
  long long covered = 0;
  for (size_t i = from; i < to && covered < enough; ++i) {
    if (commands[i].op == FrameOp::Clear) covered += screen;
    covered += FrameDamage::Bounds(m_frame, commands[i], m_screenWidth, m_screenHeight).Area();
  }
  return covered >= enough;
}

void D3DEngine::KeepStill(size_t commands) {
  if (m_still.width != m_viewW || m_still.height != m_viewH) MakeStillTexture();
  m_stillWhole.assign(1, DamageRect{0, 0, m_screenWidth, m_screenHeight});
  CopyToStill(m_stillWhole);
  m_still.frame.AssignPrefix(m_frame, commands);
  m_still.valid = true;
}

void D3DEngine::MakeStillTexture() {
  if (m_still.texture == 0) {
    GLuint number = 0;
    glGenTextures(1, &number);
    m_still.texture = number;
  }
  glBindTexture(GL_TEXTURE_2D, m_still.texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // In the back buffer's own byte order, so copies both ways need no conversion.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_viewW, m_viewH, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
  ForgetGLTexture();
  m_still.width = m_viewW;
  m_still.height = m_viewH;
  const StillCopies& gl = GetStillCopies();
  m_still.blits = false;
  if (!gl.blit || !m_framebufferCopies) return;
  if (m_still.framebuffer == 0) {
    GLuint number = 0;
    gl.genFramebuffers(1, &number);
    m_still.framebuffer = number;
  }
  gl.bindFramebuffer(GL_FRAMEBUFFER, m_still.framebuffer);
  gl.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_still.texture, 0);
  m_still.blits = gl.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
}

void D3DEngine::CopyToStill(const std::vector<DamageRect>& rects) {
  // GL counts rows from the bottom: the texture's first row is the viewport's lowest.
  const int viewBottom = m_drawH - m_viewY - m_viewH;
  const StillCopies& gl = GetStillCopies();
  if (m_still.blits) gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, m_still.framebuffer);
  else glBindTexture(GL_TEXTURE_2D, m_still.texture);
  for (const DamageRect& r : rects) {
    int x = 0, y = 0, w = 0, h = 0;
    WindowBox(r, &x, &y, &w, &h);
    const int tx = x - m_viewX, ty = y - viewBottom;
    if (m_still.blits)
      gl.blitFramebuffer(x, y, x + w, y + h, tx, ty, tx + w, ty + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    else
      glCopyTexSubImage2D(GL_TEXTURE_2D, 0, tx, ty, x, y, w, h);
  }
  if (m_still.blits) gl.bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  else ForgetGLTexture();
}

void D3DEngine::RestoreStill() {
  if (m_still.blits) {
    const StillCopies& gl = GetStillCopies();
    const int x = m_viewX, y = m_drawH - m_viewY - m_viewH;
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, m_still.framebuffer);
    gl.blitFramebuffer(0, 0, m_viewW, m_viewH, x, y, x + m_viewW, y + m_viewH, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.bindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return;
  }
  // Texel for pixel, replacing what is there: the very bytes that were copied.
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, m_still.texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  const float w = float(m_screenWidth), h = float(m_screenHeight);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 1.0f);
  glVertex2f(0.0f, 0.0f);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(0.0f, h);
  glTexCoord2f(1.0f, 0.0f);
  glVertex2f(w, h);
  glTexCoord2f(1.0f, 1.0f);
  glVertex2f(w, 0.0f);
  glEnd();
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnable(GL_BLEND);
  ForgetGLTexture();
}

void D3DEngine::MendStill(size_t commands) {
  RestoreStill();
  const std::vector<DamageRect>& rects = m_damage.Rects();
  if (rects.empty() && commands == m_still.frame.Commands().size()) return;  // the very same commands
  // Each box is drawn again, on the back buffer over the kept picture, from nothing but this
  // frame's commands that reach it; then the boxes are copied into the kept picture. (Drawn into
  // the kept picture's framebuffer instead, edges would round differently: GL draws a window's
  // buffer upside down.)
  glEnable(GL_SCISSOR_TEST);
  for (const DamageRect& r : rects) {
    int x = 0, y = 0, w = 0, h = 0;
    WindowBox(r, &x, &y, &w, &h);
    glScissor(x, y, w, h);
    // A pixel's worth wider: the window box may be wider than r where the picture is scaled.
    const DamageRect reach{r.left - 2, r.top - 2, r.right + 2, r.bottom + 2};
    DrawCommands(m_frame, 0, commands, &reach);
  }
  glDisable(GL_SCISSOR_TEST);
  CopyToStill(rects);
  m_still.frame.AssignPrefix(m_frame, commands);
}

void D3DEngine::WindowBox(const DamageRect& r, int* x, int* y, int* w, int* h) const {
  int l = r.left, t = r.top, rr = r.right, b = r.bottom;
  if (m_viewW != m_screenWidth || m_viewH != m_screenHeight) {
    // Scaled into a letterbox: outwards to whole window pixels, and one more for the rounding.
    const double sx = double(m_viewW) / m_screenWidth, sy = double(m_viewH) / m_screenHeight;
    l = std::max(0, int(std::floor(l * sx)) - 1);
    t = std::max(0, int(std::floor(t * sy)) - 1);
    rr = std::min(m_viewW, int(std::ceil(rr * sx)) + 1);
    b = std::min(m_viewH, int(std::ceil(b * sy)) + 1);
  }
  const int viewBottom = m_drawH - m_viewY - m_viewH;
  *x = m_viewX + l;
  *w = rr - l;
  *y = viewBottom + m_viewH - b;
  *h = b - t;
}

