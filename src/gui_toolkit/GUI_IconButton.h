#pragma once
// A button drawn as a picture: the normal sprite, or the highlight sprite while the mouse is
// over it; faint (alpha 32) while disabled. Pictures are usually cells of the sheets
// "bigbuttons.dds" and "smallbuttons.dds":
//
//   GUI_IconButton* b = new GUI_IconButton("smallbuttons.dds", MyWindow::Next, 0, 8, 9);  // cell 8, 9 hovered
#include "CTexturedSprite.h"
#include "GUI_ButtonBase.h"

class GUI_IconButton : public GUI_ButtonBase {
 public:
  // A name shorter than 2 characters leaves both sprites untextured.
  GUI_IconButton(const char* texture, Callback callback, int argument);
  // Two cells of a sheet of 4 x 4 cells, such as "bigbuttons.dds" and "smallbuttons.dds".
  GUI_IconButton(const char* sheet, Callback callback, int argument, int normalCell, int highlightCell);

  // The forward arrow of "bigbuttons.dds" in the bottom right-hand corner of a full-screen page,
  // with the tooltip of the key when one is given.
  static GUI_IconButton* NewPageCorner(Callback callback, const char* tooltipKey = nullptr);
  // Where that button stands, for a page laid out again for a new screen size.
  void PlaceInPageCorner();

  void Draw() override;

  void SetTexture(const char* name);
  void SetHighlightTexture(const char* name);
  // Cells of a square sheet of `squares` cells, numbered row by row.
  void SetCells(int squares, int normalCell, int highlightCell);
  CTexturedSprite& GetSprite() { return m_sprite; }
  CTexturedSprite& GetHighlightSprite() { return m_highlightSprite; }

 protected:
  CTexturedSprite m_sprite;
  CTexturedSprite m_highlightSprite;
};
