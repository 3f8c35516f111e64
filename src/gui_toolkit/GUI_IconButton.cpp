/*
 * Draws a button as one of two textured sprites, the highlight one while the mouse is inside, and
 * leaves the rest of the button's behaviour to GUI_ButtonBase. Both constructors load one texture
 * into both sprites; the cell-taking one then picks a normal and a highlight cell of a 16-cell
 * sheet, and NewPageCorner builds on that.
 */
#include "GUI_IconButton.h"

#include <cstring>

#include "D3DEngine.h"

namespace {
constexpr int kSheetCells = 16;  // bigbuttons.dds and smallbuttons.dds: 4 x 4
}  // namespace

GUI_IconButton::GUI_IconButton(const char* texture, Callback callback, int argument)
    : GUI_ButtonBase(callback, argument) {
  // A null name, or one of 0 or 1 characters, skips SetTexture on both sprites.
  if (texture && std::strlen(texture) >= 2) {
    m_sprite.SetTexture(texture);
    m_highlightSprite.SetTexture(texture);
  }
}

GUI_IconButton::GUI_IconButton(const char* sheet, Callback callback, int argument, int normalCell, int highlightCell)
    : GUI_IconButton(sheet, callback, argument) {
  // The delegated constructor has already textured both sprites, so this only picks their cells.
  SetCells(kSheetCells, normalCell, highlightCell);
}

GUI_IconButton* GUI_IconButton::NewPageCorner(Callback callback, const char* tooltipKey) {
  GUI_IconButton* button = new GUI_IconButton("bigbuttons.dds", callback, 0, 6, 7);
  button->PlaceInPageCorner();
  if (tooltipKey) button->SetTooltip(tooltipKey, 30);
  return button;
}

void GUI_IconButton::PlaceInPageCorner() {
  const float W = D3DEngine::W;
  // A 68 x 68 box whose right edge is 10 left of W: with W = 1024 it spans 946 to 1014 across and
  // 701 to 769 down.
  SetPosition(W - 78.0f, 701.0f, W - 10.0f, 769.0f);
}

void GUI_IconButton::SetTexture(const char* name) { m_sprite.SetTexture(name); }

void GUI_IconButton::SetHighlightTexture(const char* name) { m_highlightSprite.SetTexture(name); }

void GUI_IconButton::SetCells(int squares, int normalCell, int highlightCell) {
  m_sprite.SetUV(squares, normalCell);
  m_highlightSprite.SetUV(squares, highlightCell);
}

void GUI_IconButton::Draw() {
  const int alpha = m_enabled ? 255 : 32;
  CTexturedSprite& sprite = MouseInside() ? m_highlightSprite : m_sprite;
  // Rotation, size and place are set on every draw, so a moved button, or a sprite changed through
  // GetSprite, still fills the button's rectangle.
  sprite.rotation = 0.0f;
  sprite.SetSize((float)width, (float)height);
  sprite.PlaceLocal(GetCenterX(), GetCenterY());
  sprite.SetVertexColor(255, 255, 255, alpha);
  sprite.Draw();
  // The base draws after the sprite, so what it draws lies on top.
  GUI_ButtonBase::Draw();
}
