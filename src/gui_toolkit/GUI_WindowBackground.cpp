/*
 * Draws window backgrounds from one texture cut into quarters along each axis. The outer quarters
 * give the corners and edges, and an inner quarter is cropped to cover the centre. Everything is
 * drawn through the shared BGSprite, tinted by SpriteColor. The preset overload picks the texture
 * and the palette tint, draws, and then puts red, green and blue back to full. During a game, a
 * dirt overlay is laid over the two top corners. DrawTabButton builds a tab from six numbered
 * cells of a texture, optionally mirrored top to bottom.
 */
#include "GUI_WindowBackground.h"

#include "D3DEngine.h"
#include "GUI_WidgetHost.h"

// Opaque white: no tint until a preset or caller changes it.
LibColor GUI_WindowBackground::SpriteColor = LibColor::FromBytes(255, 255, 255, 255);
BaseSprite GUI_WindowBackground::BGSprite;

namespace {
constexpr const char* kPresetTexture = "attrib_dialog.dds";

// Rounds an odd size up by one: 301 becomes 302, while 300 stays 300.
int EvenUp(int v) { return (v % 2 != 0) ? v + 1 : v; }

// The tint with red, green and blue back to full; alpha is kept.
void ResetTint() {
  LibColor& c = GUI_WindowBackground::SpriteColor;
  // Alpha is kept so a caller's setting survives; only the preset's tint is undone, so the next
  // plain DrawTiled is not tinted by it.
  c = LibColor::FromBytes(255, 255, 255, c.A());
}
}  // namespace

void GUI_WindowBackground::Open() { SpriteColor = LibColor::FromBytes(255, 255, 255, 255); }

void GUI_WindowBackground::DrawTiled(RECT rect, const char* texture, float tile, float alpha) {
  // This overload leaves SpriteColor as it is, so it draws with whatever tint was set last.
  GetD3DEngine()->SetTexture(texture);
  DrawTiledBase(rect, tile, alpha);
}

void GUI_WindowBackground::DrawTiled(RECT rect, Preset preset, float tile, float alpha) {
  switch (preset) {
    case PRESET_CLIENT:
    case PRESET_FRAME: {
      GetD3DEngine()->SetTexture(kPresetTexture);
      LibColor c = GUI_WidgetHost::PanelColour(preset == PRESET_CLIENT ? 0 : 1);
      SpriteColor = LibColor::FromBytes(c.R(), c.G(), c.B(), c.A());
      break;
    }
    case PRESET_GREY:
      GetD3DEngine()->SetTexture(kPresetTexture);
      SpriteColor = LibColor::FromBytes(224, 224, 224, 255);
      break;
    // Any other preset draws with the texture and tint already current.
    default:
      break;
  }
  DrawTiledBase(rect, tile, alpha);
  // Resetting after drawing stops the preset's tint from leaking into later draws through the
  // shared sprite.
  ResetTint();
}

void GUI_WindowBackground::DrawPiece(float w, float h, float cx, float cy, float u0, float v0, float u1,
                                     float v1) {
  BGSprite.SetSize(w, h);
  BGSprite.SetUV(u0, v0, u1, v1);
  BGSprite.PlaceLocal(cx, cy);
  BGSprite.DrawNoChecks();
}

void GUI_WindowBackground::DrawTiledBase(RECT rect, float tile, float alpha) {
  const float L = (float)rect.left, T = (float)rect.top, R = (float)rect.right, B = (float)rect.bottom;
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  float s = tile;
  // An odd tile size is made even so that half of it is a whole number: 15 becomes 16, with half =
  // 8. A fractional size such as 15.5 truncates to 15, which is odd, so it becomes 16.5.
  if ((int)s % 2 != 0) s += 1.0f;
  const float half = s / 2.0f;
  BGSprite.rotation = 0.0f;
  // The vertex alpha comes from the alpha argument, not from SpriteColor's own alpha.
  BGSprite.SetVertexColor(SpriteColor.R(), SpriteColor.G(), SpriteColor.B(), (int)(255.0f * alpha));

  // Corners: the outer quarter cells.
  DrawPiece(s, s, L + half, T + half, 0.0f, 0.0f, 0.25f, 0.25f);
  DrawPiece(s, s, R - half, T + half, 0.75f, 0.0f, 1.0f, 0.25f);
  DrawPiece(s, s, L + half, B - half, 0.0f, 0.75f, 0.25f, 1.0f);
  DrawPiece(s, s, R - half, B - half, 0.75f, 0.75f, 1.0f, 1.0f);

  // Top and bottom edges.
  const float runX = (float)EvenUp(w) - 2.0f * s;
  // The run between the corners uses the width rounded up to even. For example, a 101-wide rect
  // with tile 16 gives runX = 102 - 32 = 70, laid as four 16-pixel pieces and one 6-pixel piece.
  // The last piece's u range is cut to 0.25 + 0.25 * 6/16 = 0.34375, so the texture is cropped
  // there, not squeezed.
  for (float x = L + s, left = runX; left > 0.0f;) {
    float pw = left >= s ? s : left;
    float u1 = 0.25f + 0.25f * (pw / s);
    DrawPiece(pw, s, x + pw / 2.0f, T + half, 0.25f, 0.0f, u1, 0.25f);
    DrawPiece(pw, s, x + pw / 2.0f, B - half, 0.25f, 0.75f, u1, 1.0f);
    x += pw;
    left -= pw;
  }
  // Left and right edges.
  const float runY = (float)EvenUp(h) - 2.0f * s;
  // The sides work the same way down the height rounded up to even, with the v range of the last
  // piece cut instead.
  for (float y = T + s, left = runY; left > 0.0f;) {
    float ph = left >= s ? s : left;
    float v1 = 0.25f + 0.25f * (ph / s);
    DrawPiece(s, ph, L + half, y + ph / 2.0f, 0.0f, 0.25f, 0.25f, v1);
    DrawPiece(s, ph, R - half, y + ph / 2.0f, 0.75f, 0.25f, 1.0f, v1);
    y += ph;
    left -= ph;
  }

  // A window no taller than one tile has no centre and, because this returns early, no dirt
  // either.
  if (s >= (float)h) return;

  // The centre, row by row.
  for (float y = T + s, down = runY; down > 0.0f;) {
    float rowHeight = 0.0f;
    // fy and fx crop the inner cell the same way the edges' last pieces are cropped; a full tile
    // step uses the whole inner quarter.
    float fy = down / s;
    if (fy > 1.0f) fy = 1.0f;
    float ph = down > s ? s : down;
    for (float x = L + s, across = runX; across > 0.0f;) {
      float pw = across > s ? s : across;
      float fx = across / s;
      if (fx > 1.0f) fx = 1.0f;
      DrawPiece(pw, ph, x + pw / 2.0f, y + ph / 2.0f, 0.25f, 0.25f, 0.25f + 0.25f * fx, 0.25f + 0.25f * fy);
      x += pw;
      across -= pw;
      rowHeight = ph;
    }
    if (rowHeight <= 0.0f) break;  // no column at all: nothing more to lay
    y += rowHeight;
    down -= rowHeight;
  }

  // Dirt is laid over the finished background using the even tile size.
  if (GUI_WidgetHost::IsGameInProgress()) DrawDirt(rect, s);
}

void GUI_WindowBackground::DrawDirt(RECT rect, float tile) {
  float d = GUI_WidgetHost::HomeDirt();
  // Dirt below 0.1 is not drawn; at 0.5 the overlay is drawn with alpha (int)127.5 = 127.
  if (d < 0.1f) return;
  const float size = 4.0f * tile;
  // The overlay is four tiles square, and the window must be wider and taller than that: with tile
  // 16, more than 64 pixels each way.
  if (!((float)(rect.right - rect.left) > size && (float)(rect.bottom - rect.top) > size)) return;
  D3DEngine* engine = GetD3DEngine();
  BGSprite.rotation = 0.0f;
  BGSprite.SetSize(size, size);
  BGSprite.SetUV(0.0f, 0.0f, 1.0f, 1.0f);
  BGSprite.SetVertexColor(255, 255, 255, (int)(255.0f * d));
  const float top = (float)rect.top + 2.0f * tile;
  // The centre sits two tiles in from the corner, so the overlay's top-left corner meets the
  // window's top-left corner; the top-right piece mirrors this position.
  BGSprite.PlaceLocal((float)rect.left + 2.0f * tile, top);
  // An overlay that is off the screen costs neither a texture switch nor a draw.
  if (BGSprite.IsOnscreen()) {
    engine->SetTexture("dirt_topleft.dds");
    BGSprite.DrawNoChecks();
  }
  BGSprite.PlaceLocal((float)rect.right - 2.0f * tile, top);
  if (BGSprite.IsOnscreen()) {
    engine->SetTexture("dirt_topright.dds");
    BGSprite.DrawNoChecks();
  }
}

void GUI_WindowBackground::DrawTabButton(RECT rect, const char* texture, float tile, bool flipped) {
  const float L = (float)rect.left, T = (float)rect.top, R = (float)rect.right, B = (float)rect.bottom;
  const float w = R - L;
  const float h = B - T;
  const float s = tile;
  // The midpoint is computed in integers: left 10 and right 111 give 121 / 2 = 60.
  const float xm = (float)((rect.left + rect.right) / 2);
  GetD3DEngine()->SetTexture(texture);
  LibColor c = GUI_WidgetHost::PanelColour(0);
  BGSprite.rotation = 0.0f;
  // Drawn opaque, whatever alpha the palette colour has.
  BGSprite.SetVertexColor(c.R(), c.G(), c.B(), 255);

  struct Piece {
    int cell;
    float w, h, cx, cy;
  };
  // The top row holds the two corners and the stretched top middle, each one tile high. Below
  // them, the two sides and the middle fill the remaining height, h - s. The corner and side
  // pieces are half a pixel wider than a tile.
  const Piece pieces[6] = {
      {0, s + 0.5f, s, L + s / 2.0f, T + s / 2.0f},
      {3, s + 0.5f, s, R - s / 2.0f, T + s / 2.0f},
      {1, w - 2.0f * s, s, xm, T + s / 2.0f},
      {4, s + 0.5f, h - s, L + s / 2.0f, B - (h - s) / 2.0f},
      {7, s + 0.5f, h - s, R - s / 2.0f, B - (h - s) / 2.0f},
      {5, w - 2.0f * s, h - s, xm, B - (h - s) / 2.0f},
  };
  for (const Piece& p : pieces) {
    // A tab narrower than two tiles, or no taller than one tile, gives a middle or lower piece
    // with no size, which is skipped.
    if (p.w <= 0.0f || p.h <= 0.0f) continue;
    BGSprite.SetSize(p.w, p.h);
    BGSprite.SetUV(16, p.cell);
    float cy = p.cy;
    // Flipping with T = 100 and B = 140 sends a piece centred at 108 to 132.
    if (flipped) {
      // Mirrored about the rectangle's middle line, the picture turned with it.
      cy = T + B - p.cy;
      BGSprite.MirrorUpDown();
    }
    BGSprite.PlaceLocal(p.cx, cy);
    BGSprite.DrawNoChecks();
  }
  // Only the tint is reset; the sprite keeps its last size and UV until the next draw sets them.
  ResetTint();
}
