/*
 * Queues and draws text with LibFont bitmap fonts, one batch per font texture. Text passes through
 * AsShown, which fills in the game-wide tokens, before it is measured, wrapped, aligned or queued,
 * so widths match what is drawn. QueueString turns each byte into a four-vertex quad in the frame
 * queue or in the LibTextChunk vertex cache when one is set, or records it in the current chunk
 * list; ProcessTextQueue copies the frame queue into the vertex buffer and draws it. Initialise
 * (or LoadFonts) must run first; until then MeasureString, QueueString and the draw calls log once
 * and give nothing.
 */
#include "LibTextEngine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "LibTextChunkList.h"

// Maps each byte to its glyph cell in a font's grid; filled in the constructor and again by
// Initialise.
int32_t LibTextEngine::CharIdTable[256];

namespace {

// An engine invariant (a null argument): a broken one stops the program.
void TextFatal(bool condition, const char* text, int line) {
  if (condition) return;
  std::string message = GFormat("libsrc/LibTextEngine:%d: Assertion `%s' failed.", line, text);
  GetDebug()->DebugOut(message.c_str());
  std::fprintf(stderr, "%s\n", message.c_str());
  std::abort();
}

struct FontRow {
  const char* texture;
  int nativeSize;
  int cellSize;
  int rows;
  int columns;
  bool setSpacing;
  int spacing;
  bool setLeading;
  int leading;
};

// The game's fonts, in the order they are loaded.
const FontRow kFonts[] = {
    {"arial16.dds", 16, 24, 10, 10, true, 2, false, 0},
    {"arialbold16.dds", 16, 24, 10, 10, true, -1, false, 0},
    {"arialbold20.dds", 20, 24, 10, 10, true, 0, false, 0},
    {"segoeprintbold22.dds", 22, 24, 10, 10, false, 0, true, 4},
    {"segoeprintbold20.dds", 20, 24, 10, 10, false, 0, true, 3},
    {"calibriblackbold30.dds", 30, 40, 10, 10, false, 0, false, 0},
    {"courier_black_bold_20.dds", 20, 24, 10, 10, false, 0, false, 0},
    {"calibriblackbold16.dds", 16, 24, 10, 10, false, 0, false, 0},
    {"anime30.dds", 30, 40, 10, 10, false, 0, false, 0},
    {"anime16.dds", 16, 24, 10, 10, false, 0, true, 1},
    {"anime14.dds", 14, 24, 10, 10, false, 0, true, -1},
    {"calibriblackbold22.dds", 22, 24, 10, 10, false, 0, false, 0},
    {"calibriblackbold24.dds", 24, 24, 10, 10, false, 0, false, 0},
    {"calibriblackbold28.dds", 28, 28, 6, 18, false, 0, false, 0},
    {"georgiablackbold30.dds", 30, 40, 10, 10, false, 0, false, 0},
};

struct KerningPair {
  char first;
  char second;
  float adjustment;
};
// Added to every font in AddFont; the adjustments are unscaled pixels, multiplied by the scale
// when drawn.
const KerningPair kKerning[] = {{'f', 'o', -1.0f}, {'f', 'e', -1.0f}, {'f', 'a', -1.0f},
                                {'f', 'f', -2.0f}, {'f', 'u', -1.0f}, {'o', 'w', -1.0f}};

// Soft hyphens show as apostrophes, and the "<" of the player's words as written
// (GTranslation::Literal).
inline unsigned char Shown(unsigned char c) {
  if (c == 0xAD) return '\'';
  return c == static_cast<unsigned char>(GTranslation::kLiteralOpen) ? '<' : c;
}

// The text as the player reads it: the game-wide tokens ("<TOWNNAME>") filled in from the game
// now running. Every text is measured and drawn through here, so its lines wrap and its box is
// sized for what is shown. `filled` holds the filled copy when there is one.
const char* AsShown(const char* text, std::string& filled) {
  // A text with no "<" comes back as it is, uncopied; otherwise the result may point into
  // `filled`, so the caller keeps `filled` alive while it uses it.
  if (!text || !std::strchr(text, '<')) return text;
  filled = text;
  return GTranslation::FillGameTokens(filled) ? filled.c_str() : text;
}

}  // namespace

LibTextEngine* GetTextEngine() {
  // Never destroyed: windows that outlive static destruction may still ask for it.
  static LibTextEngine* engine = new LibTextEngine;
  return engine;
}

LibTextEngine::LibTextEngine() { FillCharIdTable(); }

LibTextEngine::~LibTextEngine() { Release(); }

void LibTextEngine::FillCharIdTable() {
  // Cell = byte - 33, so "!" is cell 0 and "A" (65) cell 32; bytes below 33 give negatives, which
  // BitmapIDFromChar turns into cell 0.
  for (int c = 0; c < 256; ++c) CharIdTable[c] = c - 33;
  // These three bytes go to the cells given here rather than their place in the sequence.
  CharIdTable[static_cast<unsigned char>('%')] = 93;
  CharIdTable[0xA3] = 92;
  CharIdTable[0x84] = 94;
}

int LibTextEngine::BitmapIDFromChar(char c) {
  const int32_t id = CharIdTable[static_cast<unsigned char>(c)];
  return (id < 0 || id > 255) ? 0 : id;
}

void LibTextEngine::LogOnce(const std::string& key, const std::string& text) {
  if (GFirstSighting("text engine:" + key)) GetDebug()->DebugOut(text.c_str());
}

void LibTextEngine::Initialise() {
  // Initialise also drops every loaded font, so fonts are added after it; LoadFonts does that.
  for (LibFont* f : m_fonts) delete f;
  m_fonts.clear();
  m_currentFont = nullptr;
  m_pointSize = 12.0f;
  for (_D3DTLVERTEX& v : m_queue) v = _D3DTLVERTEX();
  // The buffer gets the quad index pattern, so each four queued vertices draw as one glyph.
  m_vertexBuffer.Initialise(kQueueVertices, true);
  FillCharIdTable();
  EndFrame();
  m_initialised = true;
}

void LibTextEngine::LoadFonts() {
  Initialise();
  for (const FontRow& row : kFonts) {
    // The width file sits beside the texture's name: "arial16.dds" reads
    // "data/fonts/arial16.dds.dat".
    const std::string widths = std::string("data/fonts/") + row.texture + ".dat";
    LibFont* font = AddFont(widths.c_str(), row.texture, row.nativeSize, row.cellSize, row.rows, row.columns);
    if (row.setSpacing) font->SetSpacing(row.spacing);
    if (row.setLeading) font->SetLeading(row.leading);
  }
}

LibFont* LibTextEngine::AddFont(const char* widthFile, const char* texture, int nativeSize, int cellSize, int rows,
                                int columns) {
  TextFatal(widthFile != nullptr, "widthdata", __LINE__);
  TextFatal(texture != nullptr, "texture", __LINE__);
  LibFont* font = new LibFont;
  font->Initialise(widthFile, texture, nativeSize, cellSize, rows, columns);
  for (const KerningPair& k : kKerning) font->AddKerning(k.first, k.second, k.adjustment);
  m_fonts.push_back(font);
  return font;
}

void LibTextEngine::Release() {
  for (LibFont* f : m_fonts) delete f;
  m_fonts.clear();
  m_currentFont = nullptr;
  m_queueCount = 0;
  m_vertexBuffer.Release();
}

LibFont* LibTextEngine::FindFont(const char* name) const {
  if (!name) return nullptr;
  for (LibFont* f : m_fonts) {
    if (std::strcmp(f->GetName(), name) == 0) return f;
  }
  return nullptr;
}

void LibTextEngine::SetCurrentFont(const char* name) {
  LibFont* font = FindFont(name);
  if (!font) {
    // The name is cut to 128 characters for the log, and the current font stays as it was.
    const std::string shown = std::string(name ? name : "").substr(0, 128);
    LogOnce("missing font:" + shown, "missing font: " + shown);
    return;
  }
  // One batch has one texture: what is queued in the old font is drawn first.
  if (font != m_currentFont && m_queueCount > 0) ProcessTextQueue(-1);
  m_currentFont = font;
}

void LibTextEngine::SetCurrentFont(const char* name, float size) {
  // Same font and size means nothing to do, so the queue is not flushed; otherwise the size is set
  // even when the font is not found.
  if (m_currentFont && name && std::strcmp(m_currentFont->GetName(), name) == 0 && m_pointSize == size) return;
  SetCurrentFont(name);
  m_pointSize = size;
}

void LibTextEngine::SetFontTexture() {
  if (m_currentFont) m_currentFont->GetTexture().Set();
}

void LibTextEngine::SetCurrentChunkList(LibTextChunkList* list) {
  // Setting a list while another is still set is reported; passing null ends recording.
  if (m_currentChunkList && list) GetDebug()->DebugOut("Failed to empty last chunk list");
  m_currentChunkList = list;
  if (list && !list->GetFontName().empty()) SetCurrentFont(list->GetFontName(), list->GetFontSize());
}

float LibTextEngine::Scale() const {
  if (!m_currentFont || m_currentFont->GetNativeSize() <= 0) return 1.0f;
  // A font of native size 16 drawn at 24 points has scale 1.5.
  return m_pointSize / float(m_currentFont->GetNativeSize());
}

float LibTextEngine::GetCharacterWidth(char c) const {
  // Spaces and the terminator measure a quarter of the point size in any font, as QueueString
  // advances for a space apart from its rounding to whole pixels.
  if (c == ' ' || c == 0) return m_pointSize * 0.25f;
  if (!m_currentFont) return 0.0f;
  const float scale = Scale();
  // Measured as drawn: a soft hyphen is drawn as an apostrophe.
  const int cell = BitmapIDFromChar(static_cast<char>(Shown(static_cast<unsigned char>(c))));
  // Width 10 and spacing 2 at scale 1.5 measure 18 pixels.
  return float(m_currentFont->GetWidth(cell)) * scale + float(m_currentFont->GetSpacing()) * scale;
}

int LibTextEngine::GetStringLength(const char* text) {
  std::string filled;
  // GetStringLength fills the game-wide tokens; MeasureString measures the bytes as given, for
  // text already filled.
  return MeasureString(AsShown(text, filled));
}

int LibTextEngine::MeasureString(const char* text) {
  if (!m_initialised) {
    LogOnce("Text Not Initialised", "Text Not Initialised");
    return 0;
  }
  if (!text) return 0;
  float length = 0.0f;
  // Widths add as floats and are cut to whole pixels once, at the end.
  for (const char* p = text; *p; ++p) length += GetCharacterWidth(*p);
  return int(length);
}

float LibTextEngine::SizeToFit(const std::string& text, float width) {
  const float length = float(GetStringLength(text));
  // Widths grow with the size; the pixel spare covers the whole-pixel rounding of the measure.
  if (length <= width || length <= 0.0f) return m_pointSize;
  // A 200-pixel text for a 101-pixel space at 20 points gets 20 x 100 / 200 = 10 points.
  return m_pointSize * std::max(width - 1.0f, 1.0f) / length;
}

void LibTextEngine::AddQueueString(const char* text, float x, float y, uint32_t colour, float boxWidth,
                                   ALIGNTYPE align) {
  std::string filled;
  QueueString(AsShown(text, filled), x, y, colour, boxWidth, align);
}

void LibTextEngine::QueueString(const char* text, float x, float y, uint32_t colour, float boxWidth,
                                ALIGNTYPE align) {
  TextFatal(text != nullptr, "buffer", __LINE__);
  if (!m_initialised) {
    LogOnce("TextNotInitialised", "TextNotInitialised");
    return;
  }
  if (m_currentChunkList) {
    const int mode = m_currentChunkList->GetMode();
    // Mode 0 records the text with its font and size in the chunk list instead of drawing it; mode
    // 2 drops it; any other mode draws as usual.
    if (mode == 0) {
      if (!m_currentFont) {
        LogOnce("chunk without font", "A text block was recorded without a font; its text is dropped");
        return;
      }
      m_currentChunkList->Add(text, x, y, colour, boxWidth, align, m_pointSize, m_currentFont->GetName());
      return;
    }
    if (mode == 2) return;
  }
  if (!m_currentFont) {
    LogOnce("no current font", "Text queued before any font was chosen; it is dropped");
    return;
  }

  LibTextChunk* cache = LibTextChunk::PVertexCache;
  const int length = int(std::strlen(text));
  // Four vertices per byte: the frame queue is drawn first when the text might not fit behind what
  // it already holds.
  if (!cache && m_queueCount + 4 * length > kQueueVertices) ProcessTextQueue(-1);

  int startX = 0;
  switch (align) {
    case ALIGN_LEFT:
      startX = int(x);
      break;
    case ALIGN_RIGHT:
      startX = int(x + boxWidth - float(MeasureString(text)));
      break;
    case ALIGN_CENTER:
      // The width is halved in whole pixels: a 51-pixel text starts 25 left of the box's centre.
      startX = int(x + boxWidth / 2.0f - float(MeasureString(text) / 2));
      break;
  }
  float penX = float(startX);
  const int penY = int(y);
  m_previousGlyph = -1;

  _D3DTLVERTEX* out = cache ? cache->GetVertices() : m_queue.data();
  int count = cache ? cache->GetVertexCount() : m_queueCount;
  // The frame queue keeps 1999 glyphs at most; a cache holds four vertices for each byte.
  const int limit = cache ? cache->GetCapacity() - 4 : kQueueVertices - 5;
  const float scale = Scale();
  const float side = scale * float(m_currentFont->GetCellSize());
  const float spacing = float(m_currentFont->GetSpacing()) * scale;

  for (const char* p = text; *p; ++p) {
    if (count > limit) {
      LogOnce("ERROR - Text exceeds max characters:" + std::string(text).substr(0, 64),
              "ERROR - Text exceeds max characters");
      break;
    }
    const unsigned char byte = static_cast<unsigned char>(*p);
    if (byte == '\t') {
      // A tab goes to the next multiple of 80 pixels, always forward: 95 and 80 both go to 160.
      penX = float(int(penX / 80.0f) * 80 + 80);
      m_previousGlyph = -1;
      continue;
    }
    if (byte == ' ') {
      // The space advance is whole pixels: at 18 points it moves 4.
      penX += float(int(0.25f * m_pointSize));
      m_previousGlyph = -1;
      continue;
    }
    const int cell = BitmapIDFromChar(static_cast<char>(Shown(byte)));
    // Kerning applies only between glyphs with no space or tab between them, and is scaled like
    // the widths.
    if (m_previousGlyph != -1) penX += scale * m_currentFont->GetKerning(m_previousGlyph, cell);
    const float* u = m_currentFont->GetU(cell);
    const float* v = m_currentFont->GetV(cell);
    // The cell's corner on the pen: GL samples a texel at a pixel's centre, so a quad on whole pixels
    // maps each texel to one pixel. Half a pixel off, every sample fell on a texel's edge, where a
    // point-filtered glyph lost or doubled columns and rows at random and a smoothed one was smeared.
    const float left = penX;
    const float top = float(penY);
    // The corners follow the order of the font's texture coordinates, which the quad index pattern
    // of the vertex buffer expects.
    out[count + 0] = _D3DTLVERTEX(left, top, 0.0f, 1.0f, colour, colour, u[0], v[0]);
    out[count + 1] = _D3DTLVERTEX(left + side, top, 0.0f, 1.0f, colour, colour, u[1], v[1]);
    out[count + 2] = _D3DTLVERTEX(left, top + side, 0.0f, 1.0f, colour, colour, u[2], v[2]);
    out[count + 3] = _D3DTLVERTEX(left + side, top + side, 0.0f, 1.0f, colour, colour, u[3], v[3]);
    count += 4;
    if (cache) cache->AddVertexCount(4);
    penX += float(m_currentFont->GetWidth(cell)) * scale + spacing;
    m_previousGlyph = cell;
  }
  // Text put in the cache is neither counted in the frame queue nor noted for recording.
  if (cache) return;
  m_queueCount = count;
  if (D3DEngine::IsRecording()) {
    // The recording gets the text with the player's "<" restored and the box from startX to where
    // the pen stopped, one point size high.
    GetD3DEngine()->NoteText(GTranslation::AsWritten(text).c_str(), float(startX), float(penY), penX,
                             float(penY) + m_pointSize, colour, m_currentFont->GetName());
  }
}

void LibTextEngine::AddShadowedString(const std::string& text, float x, float y, uint32_t colour, float boxWidth,
                                      ALIGNTYPE align) {
  // The shadow is queued first, one pixel right and down in opaque black, so the text is drawn
  // over it in the same batch.
  AddQueueString(text.c_str(), x + 1.0f, y + 1.0f, 0xFF000000u, boxWidth, align);
  AddQueueString(text.c_str(), x, y, colour, boxWidth, align);
}

void LibTextEngine::DrawString(const char* text, int x, int y, uint32_t colour, float boxWidth, ALIGNTYPE align) {
  if (!m_initialised) {
    LogOnce("Text Not Initialised", "Text Not Initialised");
    return;
  }
  AddQueueString(text, float(x), float(y), colour, boxWidth, align);
  ProcessTextQueue(-1);
}

void LibTextEngine::DrawDropString(const char* text, int x, int y, uint32_t colour) {
  if (!m_initialised) {
    LogOnce("TextNotInitialised", "TextNotInitialised");
    return;
  }
  // Like a shadowed string but near-black, always left-aligned, and drawn at once rather than left
  // in the queue.
  AddQueueString(text, float(x + 1), float(y + 1), 0xFF080808u, 0.0f, ALIGN_LEFT);
  AddQueueString(text, float(x), float(y), colour, 0.0f, ALIGN_LEFT);
  ProcessTextQueue(-1);
}

void LibTextEngine::TruncateText(int pixelWidth, char* text, char* rest) {
  TextFatal(text != nullptr && rest != nullptr, "text && rest", __LINE__);
  size_t length = std::strlen(text);
  // Texts of 2048 bytes or more are cut to 2047 in place, so the caller's `text` is changed.
  if (length >= size_t(kMaxWrapChars)) {
    LogOnce("strlen(input) < 2048", "Text too long to wrap (max 2047 characters); the rest is cut");
    length = kMaxWrapChars - 1;
    text[length] = 0;
  }
  // The prefix is measured as GetStringLength would measure it, adding one byte at a time.
  float measured = 0.0f;
  int lastSpace = -1;
  for (size_t i = 0; i < length; ++i) {
    if (text[i] == ' ') lastSpace = int(i);
    measured += GetCharacterWidth(text[i]);
    // The break comes at the first byte whose width brings the whole-pixel measure to pixelWidth
    // or more.
    if (int(measured) < pixelWidth) continue;
    if (lastSpace >= 0) {
      // Break after the last space; the space itself is dropped.
      std::memmove(rest, text + lastSpace + 1, length - size_t(lastSpace));
      text[lastSpace] = 0;
    } else {
      // One word wider than the line: break it at the width, keeping at least one byte.
      const size_t cut = std::max<size_t>(i, 1);
      std::memmove(rest, text + cut, length - cut + 1);
      text[cut] = 0;
    }
    return;
  }
  // The whole text fits: rest is empty, which ends the callers' loops.
  rest[0] = 0;
}

float LibTextEngine::AddWrappedString(const char* text, float x, float y, float wrapWidth, uint32_t colour) {
  TextFatal(text != nullptr, "text", __LINE__);
  std::string filled;
  text = AsShown(text, filled);
  if (std::strlen(text) >= size_t(kMaxWrapChars)) {
    GetDebug()->DebugOut("Text too long in one chunk (max 2048)");
    return y;
  }
  char line[kMaxWrapChars];
  char rest[kMaxWrapChars];
  std::strcpy(rest, text);
  // Each line moves down by the point size plus the font's leading.
  const float advance = m_pointSize + float(m_currentFont ? m_currentFont->GetLeading() : 0);
  while (rest[0]) {
    std::strcpy(line, rest);
    TruncateText(int(wrapWidth), line, rest);
    // The text is already filled, so each line goes straight to QueueString.
    QueueString(line, x, y, colour, wrapWidth, ALIGN_LEFT);
    y += advance;
  }
  // Returns the y just below the last line; an empty or over-long text leaves y as it was.
  return y;
}

float LibTextEngine::GetWrappedHeight(const char* text, float wrapWidth) {
  std::string filled;
  text = AsShown(text, filled);
  if (!text || std::strlen(text) >= size_t(kMaxWrapChars)) return 0.0f;
  char line[kMaxWrapChars];
  char rest[kMaxWrapChars];
  std::strcpy(rest, text);
  const float advance = m_pointSize + float(m_currentFont ? m_currentFont->GetLeading() : 0);
  float height = 0.0f;
  // Wraps exactly as AddWrappedString, so the height equals how far it moves y.
  while (rest[0]) {
    std::strcpy(line, rest);
    TruncateText(int(wrapWidth), line, rest);
    height += advance;
  }
  return height;
}

float LibTextEngine::GetMaxWrapWidth(const char* text, float wrapWidth) {
  std::string filled;
  text = AsShown(text, filled);
  if (!text || std::strlen(text) >= size_t(kMaxWrapChars)) return -1.0f;
  char line[kMaxWrapChars];
  char rest[kMaxWrapChars];
  std::strcpy(rest, text);
  float widest = -1.0f;
  while (rest[0]) {
    std::strcpy(line, rest);
    TruncateText(int(wrapWidth), line, rest);
    widest = std::max(widest, float(MeasureString(line)));
  }
  // -1 for a null, over-long or empty text.
  return widest;
}

void LibTextEngine::AddJustifiedString(const char* text, float x, float y, float lineWidth, uint32_t colour) {
  TextFatal(text != nullptr, "text", __LINE__);
  std::string filled;
  text = AsShown(text, filled);
  if (lineWidth < 0.0f) {
    LogOnce("wraplength >= 0", "Justified text with a negative width; nothing drawn");
    return;
  }
  const size_t length = std::strlen(text);
  if (length >= size_t(kMaxJustifyChars)) {
    LogOnce("strlen(text) < MAXCHARS", "Justified text too long (max 1999 characters); nothing drawn");
    return;
  }
  int spaces = 0;
  // Spaces are counted over the whole text, before leading and trailing ones are trimmed.
  for (const char* p = text; *p; ++p) spaces += (*p == ' ');
  size_t begin = 0;
  size_t end = length;
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  const std::string trimmed(text + begin, end - begin);
  const float normal = float(MeasureString(trimmed.c_str()));
  if (normal > lineWidth) {
    // Too long to justify: shown as it is rather than squeezed.
    LogOnce("normallength <= wraplength", "Justified text wider than its line");
    QueueString(trimmed.c_str(), x, y, colour, 0.0f, ALIGN_LEFT);
    return;
  }
  const float spaceWidth = GetCharacterWidth(' ');
  if (spaces == 0 || spaceWidth <= 0.0f) {
    QueueString(trimmed.c_str(), x, y, colour, 0.0f, ALIGN_LEFT);
    return;
  }
  const float gap = (float(spaces) * spaceWidth + lineWidth - normal) / float(spaces);
  // A gap more than twice a normal space is drawn left-aligned instead of stretched.
  if (gap / spaceWidth > 2.0f) {
    QueueString(trimmed.c_str(), x, y, colour, 0.0f, ALIGN_LEFT);
    return;
  }
  float pen = x;
  size_t start = 0;
  while (start <= trimmed.size()) {
    size_t next = trimmed.find(' ', start);
    if (next == std::string::npos) next = trimmed.size();
    const std::string word = trimmed.substr(start, next - start);
    // Each word is queued on its own at the pen; two spaces in a row give an empty word and so two
    // gaps.
    QueueString(word.c_str(), pen, y, colour, 0.0f, ALIGN_LEFT);
    pen += float(MeasureString(word.c_str())) + gap;
    start = next + 1;
  }
}

bool LibTextEngine::ProcessTextQueue(int maxGlyphs) {
  if (!m_initialised) {
    LogOnce("TextNotInitialised", "TextNotInitialised");
    return true;
  }
  if (m_queueCount == 0) return true;
  SetFontTexture();
  if (_D3DTLVERTEX* verts = m_vertexBuffer.Lock()) {
    std::copy(m_queue.begin(), m_queue.begin() + m_queueCount, verts);
  }
  m_vertexBuffer.Unlock();
  int glyphs = m_queueCount / 4;
  bool all = true;
  // With maxGlyphs 4 and 10 glyphs queued, 24 indices are drawn and false is returned; -1 draws
  // all.
  if (maxGlyphs != -1 && glyphs > maxGlyphs) {
    glyphs = std::max(0, maxGlyphs);
    all = false;
  }
  m_vertexBuffer.SetIndexCount(uint16_t(glyphs * 6));
  m_vertexBuffer.Draw();
  // The queue is emptied either way: glyphs held back by maxGlyphs are dropped, not kept for
  // later.
  m_queueCount = 0;
  return all;
}

void LibTextEngine::EndFrame() {
  // Drops whatever is queued and not yet drawn; kerning starts afresh.
  m_queueCount = 0;
  m_previousGlyph = -1;
}
