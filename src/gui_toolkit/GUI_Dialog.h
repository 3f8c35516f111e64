#pragma once
// The base of the dialog windows: a framed background, an optional close button (top right), an
// optional help button beside it, a title and a client area inset 10 / 48 / 10 / 10. Dialogs lie
// above ordinary windows, Escape closes the topmost, and opening a full-screen window closes them
// all. The constructor registers the dialog. Subclasses call GUI_Dialog::Draw first and then draw
// their content inside GetClientArea().
#include <cstdint>
#include <string>

#include "GUI_WindowBase.h"

class GUI_CloseButton;
class GUI_IconButton;

class GUI_Dialog : public GUI_WindowBase {
 public:
  static constexpr size_t kMaxTitle = 2047;

  explicit GUI_Dialog(bool withCloseButton);

  void Draw() override;
  bool IsDialog() override { return true; }
  virtual void UpdateClientArea();
  // The dialog at this size in the middle of the screen, its client area laid out for it.
  void SetCentralSize(float w, float h);

  void SetTitle(const char* text);  // translated text; at most 2047 characters
  void SetTitle(const std::string& text) { SetTitle(text.c_str()); }
  const std::string& GetTitle() const { return m_title; }
  // A help button with the help key, left of the close button.
  void AddHelpButton(const char* text);
  // A chooser's paging arrows, left and right of the top of the client area, added to the buttons.
  void AddPageArrows(GUI_IconButton* prev, GUI_IconButton* next);
  // An action button along the foot of the client area, 24 high and 20 above its bottom, from
  // `left` to `right`; added to the buttons.
  void AddFootButton(GUI_ButtonBase* button, float left, float right);
  const RECT& GetClientArea() const { return m_clientArea; }
  // The client area's edges, for laying out: const auto [left, top, right, bottom] = ClientEdges();
  struct Edges {
    float left, top, right, bottom;
  };
  Edges ClientEdges() const;
  GUI_CloseButton* GetCloseButton() const { return m_closeButton; }
  // A dialog whose content is a text: the text wrapped in the client area, `inset` in from its left,
  // top and right, in the font at its size, and the text queue drawn.
  void DrawClientText(const std::string& text, const char* font, float size, float inset, uint32_t colour);
  // Cleared by a dialog that draws its own content over the whole frame.
  void SetDrawClientArea(bool draw) { m_drawClientArea = draw; }

  // Where the title goes: the box it is centred in, and its size in points.
  struct TitlePlace {
    float left, width, size;
  };
  TitlePlace PlaceTitle() const;

 protected:
  GUI_CloseButton* m_closeButton = nullptr;  // in the button list, which owns it
  std::string m_title;
  RECT m_clientArea;
  float m_sideMargin = 10.0f;
  float m_topMargin = 48.0f;
  float m_bottomMargin = 10.0f;
  bool m_drawClientArea = true;
};
