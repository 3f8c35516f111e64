#pragma once
// A change's amount ("+3", "-0.5") written in white on the round green or red marker. The figure is
// written at the lists' own size, inside the marker's face (within its dark rim and light ring):
// one too wide for the round marker stretches it sideways into a pill, rather than being shrunk or
// run onto the rim.
#include <string>

#include "CTexturedSprite.h"

class GUI_AmountBadge {
 public:
  // Green for good news, red for bad; side: the marker's height, and its width while the figure
  // fits on the round marker.
  void Set(bool good, const std::string& amount, float side);
  // The marker's width: its side, or more for a wide figure. It makes the lists' font
  // ("anime14.dds" at 14) the text engine's current one.
  float Measure();
  // Centred on the point: the marker is drawn and the figure queued in the text engine, in the
  // lists' font, for the caller's ProcessTextQueue, its line `raise` pixels above the centre.
  void Draw(float cx, float cy, float raise);
  const std::string& GetText() const { return m_text; }

 private:
  // The left and right halves of the round picture, and its middle column stretched between them.
  CTexturedSprite m_left;
  CTexturedSprite m_middle;
  CTexturedSprite m_right;
  std::string m_text;
  float m_side = 0.0f;
  float m_width = 0.0f;
};
