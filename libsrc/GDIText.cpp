/*
 * Draws and measures system-font text with one FreeType face: SetFont finds or builds a font
 * record holding per-byte advances and, with a GL context, 256 display lists, and makes it
 * current. RenderText and GetTextHeight share the wrapping walk over the current font, drawing
 * each line as a bitmap run in the colour SetGDITextColor left behind. Queued, static and cached
 * text chunks each set their own font and colour before drawing, so a chunk changes the current
 * font and colour for whatever draws next. All of this state lives in one process-wide State.
 */
#include "GDIText.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <GL/gl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Cp1252.h"
#include "D3DEngine.h"
#include "GDebug.h"

namespace {

// Bytes below 32 map to no code point, so control bytes get no glyph and zero width.
uint32_t UnicodeOf(int byte) {
  if (byte < 32) return 0;
  return Cp1252ToUnicode(byte);
}

struct State {
  std::vector<GDIFontRecord*> fonts;
  GDIFontRecord* current = nullptr;
  // The colour RenderText draws in; each chunk drawn overwrites it.
  int r = 255, g = 255, b = 255;
  std::vector<GDITextChunk*> chunks;
  std::vector<GDITextChunk*> statics;
  std::string chunkFont = "Arial";
  int chunkSize = 12;
  int limit = -1;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  bool faceTried = false;
};

State& S() {
  // Never destroyed: the display lists belong to a context that may already be gone at exit.
  static State* state = new State;
  return *state;
}

// The one face every system-font name is drawn with.
FT_Face Face() {
  State& s = S();
  // The lookup runs only once; a face that failed to load stays null for the process, so every
  // later font measures and draws nothing.
  if (s.faceTried) return s.face;
  s.faceTried = true;
  const char* candidates[] = {std::getenv("VORLA2_SYSTEM_FONT"), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
  if (FT_Init_FreeType(&s.library) != 0) {
    s.library = nullptr;
  } else {
    for (const char* path : candidates) {
      // Null or empty candidates, such as an unset environment variable, are skipped; the face is
      // reset after each failed try, so finding none leaves it null.
      if (path && path[0] && FT_New_Face(s.library, path, 0, &s.face) == 0) break;
      s.face = nullptr;
    }
  }
  if (!s.face) GWarnOnce("gditext face", "System-font text: DejaVu Sans not found; nothing is drawn",
                         "libsrc/GDIText", __LINE__);
  return s.face;
}

bool UseGL() { return !IsWindowless(); }

// Measures the font and, with a drawing context, builds its 256 display lists.
void BuildRecord(GDIFontRecord* rec) {
  FT_Face face = Face();
  // Without a face the record keeps its initial metrics and gets no display lists; sizes below 1
  // are raised to 1 pixel.
  if (!face || FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::max(1, rec->platformSize))) != 0) return;
  // FreeType metrics are 26.6 fixed point: an ascender of 704 gives ceil(11.0) = 11 pixels.
  rec->ascent = int(std::ceil(face->size->metrics.ascender / 64.0));
  rec->descentLeading = int(std::ceil((face->size->metrics.height - face->size->metrics.ascender) / 64.0));
  const bool gl = UseGL();
  if (gl) {
    // New lists may take the numbers of deleted ones that an earlier frame drew.
    GetD3DEngine()->RedrawNextFrame();
    rec->listBase = glGenLists(256);
    // Glyph rows are packed into whole bytes with no padding, which this one-byte alignment
    // matches.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  }
  std::vector<uint8_t> bits;
  for (int byte = 0; byte < 256; ++byte) {
    const uint32_t code = UnicodeOf(byte);
    const FT_UInt index = code ? FT_Get_Char_Index(face, code) : 0;
    bool loaded = index != 0 && FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) == 0 &&
                  FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) == 0;
    const int advance = loaded ? int(std::lround(face->glyph->advance.x / 64.0)) : 0;
    // Advances are stored in a byte, so wider ones clamp to 255, and glyphs that failed to load
    // advance 0.
    rec->widths[byte] = uint8_t(std::clamp(advance, 0, 255));
    // Widths are measured even headless or when no lists could be generated; only the lists are
    // skipped.
    if (!gl || rec->listBase == 0) continue;
    glNewList(rec->listBase + unsigned(byte), GL_COMPILE);
    if (loaded) {
      const FT_Bitmap& bm = face->glyph->bitmap;
      // One bit a pixel: a glyph 9 pixels wide needs 2 bytes a row.
      const int rowBytes = int(bm.width + 7) / 8;
      // The spare byte keeps data() pointing at storage even for a glyph with no rows.
      bits.assign(size_t(rowBytes) * bm.rows + 1, 0);
      // OpenGL bitmaps run bottom row first.
      for (unsigned row = 0; row < bm.rows; ++row) {
        const uint8_t* src = bm.buffer + ptrdiff_t(row) * bm.pitch;
        std::memcpy(&bits[size_t(bm.rows - 1 - row) * rowBytes], src, size_t(rowBytes));
      }
      // The origin offsets put the glyph's left edge bitmap_left right of the raster position and
      // its top bitmap_top above it; the raster position then moves on by the stored advance, so
      // consecutive lists chain into a string.
      glBitmap(GLsizei(bm.width), GLsizei(bm.rows), GLfloat(-face->glyph->bitmap_left),
               GLfloat(int(bm.rows) - face->glyph->bitmap_top), GLfloat(rec->widths[byte]), 0.0f, bits.data());
    } else {
      // A glyph with nothing to show still compiles a list, so every byte of a run calls a defined
      // list.
      glBitmap(0, 0, 0.0f, 0.0f, GLfloat(rec->widths[byte]), 0.0f, nullptr);
    }
    glEndList();
  }
}

// Width of the word that starts at p (up to the next space or the end).
float WordWidth(const GDIFontRecord* f, const unsigned char* p) {
  float w = 0.0f;
  for (; *p && *p != ' '; ++p) w += f->widths[*p];
  return w;
}

// The wrapping walk shared by drawing and measuring; returns the number of lines. Drawing, each
// line goes to the renderer as one run of the font's display lists, in the colour given.
int Walk(float x, float y, const char* text, float wrapWidth, bool draw, float* lastPenY, int r = 255, int g = 255,
         int b = 255) {
  const GDIFontRecord* f = S().current;
  // The line step is ascent plus descent and leading plus 2 pixels; penY starts at the first
  // line's baseline.
  const int lineStep = f ? f->ascent + f->descentLeading + 2 : 0;
  float penY = y + float(f ? f->ascent : 0);
  *lastPenY = penY;
  if (!f || !text) return 0;
  // A wrap width of 0 means up to the right edge of the screen, measured from x.
  if (wrapWidth == 0.0f) wrapWidth = D3DEngine::W - x;
  const bool gl = draw && UseGL() && f->listBase != 0;
  float lineWidth = 0.0f;
  int lines = 1;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
  const unsigned char* run = p;
  float runY = penY;
  while (*p) {
    lineWidth += f->widths[*p];
    // A line breaks only at a space, when the line so far plus the following word would reach
    // wrapWidth; a word wider than the box is never split.
    if (*p == ' ' && lineWidth + WordWidth(f, p + 1) >= wrapWidth) {
      // The space that breaks the line is still drawn at its end.
      if (gl) GetD3DEngine()->DrawBitmapRun(f->listBase, x, runY, run, size_t(p + 1 - run), r, g, b);
      lineWidth = 0.0f;
      penY += float(lineStep);
      ++lines;
      if (p[1] == ' ') ++p;  // a second space after the break
      run = p + 1;
      runY = penY;
    }
    ++p;
  }
  // The last line, from after the final break to the end, is sent even when it is empty.
  if (gl) GetD3DEngine()->DrawBitmapRun(f->listBase, x, runY, run, size_t(p - run), r, g, b);
  *lastPenY = penY;
  return lines;
}

GDITextChunk* MakeChunk(float x, float y, const std::string& text, const char* font, int size, float boxWidth,
                        GTEXTALIGN align, int r, int g, int b, bool italic) {
  auto* c = new GDITextChunk;
  c->text = text;
  c->x = x;
  c->y = y;
  c->boxWidth = boxWidth;
  c->font = font ? font : "";
  c->size = size;
  c->italic = italic;
  c->align = align;
  c->r = r;
  c->g = g;
  c->b = b;
  return c;
}

}  // namespace

void GDIText::SetFont(const char* name, int size, bool flag) {
  State& s = S();
  const char* n = name ? name : "";
  // Fonts are told apart by name, size and flag together; the current font is checked first to
  // avoid scanning the list.
  if (s.current && s.current->size == size && s.current->flag == flag && std::strcmp(s.current->name, n) == 0) {
    return;
  }
  for (GDIFontRecord* f : s.fonts) {
    if (f->size == size && f->flag == flag && std::strcmp(f->name, n) == 0) {
      s.current = f;
      return;
    }
  }
  auto* rec = new GDIFontRecord;
  std::snprintf(rec->name, sizeof rec->name, "%s", n);
  rec->size = size;
  rec->flag = flag;
  // The pixel size drawn is smaller than the one asked for: 12 gives 10, 20 gives 16.
  rec->platformSize = size < 18 ? size - 2 : size - 4;
  rec->fontNumber = 0;  // every name is drawn with the one face
  BuildRecord(rec);
  // Records stay in the list until DeleteFonts, which also frees their display lists.
  s.fonts.push_back(rec);
  s.current = rec;
}

void GDIText::SetChunkFont(const std::string& name, int size) {
  S().chunkFont = name;
  S().chunkSize = size;
}

void GDIText::SetGDITextColor(int r, int g, int b) {
  S().r = r;
  S().g = g;
  S().b = b;
}

void GDIText::DeleteFonts() {
  State& s = S();
  // Freed list numbers may be handed out again, so the next frame must not be skipped as
  // unchanged.
  if (!s.fonts.empty()) GetD3DEngine()->RedrawNextFrame();
  for (GDIFontRecord* f : s.fonts) {
    if (f->listBase != 0 && UseGL()) glDeleteLists(f->listBase, 256);
    delete f;
  }
  s.fonts.clear();
  // With no current font, text draws and measures as nothing until SetFont is called again.
  s.current = nullptr;
}

float GDIText::GetStringWidth(const char* text) {
  const GDIFontRecord* f = S().current;
  if (!f || !text) return 0.0f;
  float w = 0.0f;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) w += f->widths[*p];
  return w;
}

int GDIText::GetTextHeight(const char* text, float wrapWidth) {
  const GDIFontRecord* f = S().current;
  if (!f) return 0;
  float lastY = 0.0f;
  const int lines = Walk(0.0f, 0.0f, text, wrapWidth, false, &lastY);
  // Null text walks 0 lines, so its height is 0.
  return (f->ascent + f->descentLeading + 2) * lines;
}

int GDIText::RenderText(float x, float y, const char* text, float wrapWidth) {
  State& s = S();
  // Bitmap runs draw untextured, so the bound texture is cleared first.
  if (UseGL()) GetD3DEngine()->SetTexture(0, 0);
  float lastY = y;
  Walk(x, y, text, wrapWidth, true, &lastY, s.r, s.g, s.b);
  if (D3DEngine::IsRecording() && text && s.current) {
    GetD3DEngine()->NoteText(text, x, y, x + GetStringWidth(text), lastY + float(s.current->descentLeading),
                             VBColor(s.r, s.g, s.b), s.current->name);
  }
  // Returns the distance from y to the last line's baseline: ascent 11 and a line step of 16 over
  // two lines give 27.
  return int(lastY - y);
}

int GDIText::RenderDropText(float x, float y, const char* text, int r, int g, int b, float wrapWidth) {
  SetGDITextColor(0, 0, 0);
  // The black shadow, 2 pixels down and right, goes first so the coloured text lies over it; the
  // colour is left at r, g, b afterwards.
  const int height = RenderText(x + 2.0f, y + 2.0f, text, wrapWidth);
  SetGDITextColor(r, g, b);
  RenderText(x, y, text, wrapWidth);
  return height;
}

void GDIText::AddChunk(float x, float y, const std::string& text, const char* font, int size, float boxWidth,
                       GTEXTALIGN align, int r, int g, int b) {
  S().chunks.push_back(MakeChunk(x, y, text, font, size, boxWidth, align, r, g, b, false));
}

void GDIText::AddItalicChunk(float x, float y, const std::string& text, const char* font, int size,
                             float boxWidth, GTEXTALIGN align, int r, int g, int b) {
  S().chunks.push_back(MakeChunk(x, y, text, font, size, boxWidth, align, r, g, b, true));
}

GDITextChunk* GDIText::StaticAddChunk(float x, float y, const std::string& text, const char* font, int size,
                                      float boxWidth, GTEXTALIGN align, int r, int g, int b) {
  GDITextChunk* c = MakeChunk(x, y, text, font, size, boxWidth, align, r, g, b, false);
  S().statics.push_back(c);
  return c;
}

GDITextChunk* GDIText::StaticAddItalicChunk(float x, float y, const std::string& text, const char* font,
                                            int size, float boxWidth, GTEXTALIGN align, int r, int g, int b) {
  GDITextChunk* c = MakeChunk(x, y, text, font, size, boxWidth, align, r, g, b, true);
  S().statics.push_back(c);
  return c;
}

void GDIText::ClearStaticChunk(GDITextChunk* chunk) {
  auto& list = S().statics;
  auto it = std::find(list.begin(), list.end(), chunk);
  // A chunk not found in the static list is neither removed nor freed.
  if (it == list.end()) return;
  list.erase(it);
  delete chunk;
}

void GDIText::DrawChunk(GDITextChunk* chunk) {
  if (!chunk) return;
  State& s = S();
  // A size of -1 means the shared chunk font set by SetChunkFont.
  if (chunk->size == -1) {
    SetFont(s.chunkFont.c_str(), s.chunkSize, chunk->italic);
  } else {
    SetFont(chunk->font.c_str(), chunk->size, chunk->italic);
  }
  const float width = GetStringWidth(chunk->text.c_str());
  // Centre and right alignment are resolved once into the stored x and the chunk becomes
  // left-aligned, so a static chunk drawn every frame keeps its place: centring 80 pixels of text
  // in a box 200 wide moves x on by 60.
  if (chunk->align == GTEXT_CENTER) {
    chunk->x = chunk->x + chunk->boxWidth / 2.0f - width / 2.0f;
    chunk->align = GTEXT_LEFT;
  } else if (chunk->align == GTEXT_RIGHT) {
    chunk->x = chunk->x + chunk->boxWidth - width;
    chunk->align = GTEXT_LEFT;
  }
  SetGDITextColor(chunk->r, chunk->g, chunk->b);
  RenderText(chunk->x, chunk->y, chunk->text.c_str(), chunk->boxWidth);
}

void GDIText::RenderChunks(int limit) {
  State& s = S();
  s.limit = limit;  // kept, not applied
  // Static chunks are drawn here only when some chunk was queued.
  if (s.chunks.empty()) return;
  std::vector<GDITextChunk*> queued;
  // The queue is moved out first, so it is already empty while drawing, and each queued chunk is
  // freed after its one drawing.
  queued.swap(s.chunks);
  for (GDITextChunk* c : queued) {
    DrawChunk(c);
    delete c;
  }
  RenderStaticChunks();
}

void GDIText::RenderStaticChunks() {
  for (GDITextChunk* c : S().statics) DrawChunk(c);
}

const GDIFontRecord* GDIText::GetCurrentFont() { return S().current; }
const std::vector<GDIFontRecord*>& GDIText::GetFonts() { return S().fonts; }
int GDIText::GetQueuedChunkCount() { return int(S().chunks.size()); }
int GDIText::GetStaticChunkCount() { return int(S().statics.size()); }

void GDITextCache::Add(float x, float y, const std::string& text, const char* font, int size, float boxWidth,
                       GTEXTALIGN align, int r, int g, int b) {
  m_chunks.push_back(MakeChunk(x, y, text, font, size, boxWidth, align, r, g, b, false));
}

// The cache takes ownership: Clear deletes every chunk it holds.
void GDITextCache::AddChunk(GDITextChunk* chunk) {
  if (chunk) m_chunks.push_back(chunk);
}

void GDITextCache::Clear() {
  for (GDITextChunk* c : m_chunks) delete c;
  m_chunks.clear();
}

void GDITextCache::Render() { RenderRaw(255, 255, 255); }

void GDITextCache::RenderRaw(int r, int g, int b) {
  for (GDITextChunk* c : m_chunks) {
    // The chunk's own colour is overridden just for this drawing and then put back.
    const int saved[3] = {c->r, c->g, c->b};
    c->r = r;
    c->g = g;
    c->b = b;
    GDIText::DrawChunk(c);
    c->r = saved[0];
    c->g = saved[1];
    c->b = saved[2];
  }
  // Leaves the drawing colour white for any text that follows.
  GDIText::SetGDITextColor(255, 255, 255);
}
