#include "GUI_AmountBadge.h"

#include <algorithm>

#include "LibTextEngine.h"

namespace {
// The marker's face begins this share of its height in from each edge of the picture: the disc
// fills the picture but for a thin margin, then come its dark rim and the light ring.
constexpr float kFaceInset = 10.0f / 64.0f;
// Clear room between the figure and the ring, each side.
constexpr float kPadding = 2.0f;
constexpr float kFontSize = 14.0f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
}  // namespace

void GUI_AmountBadge::Set(bool good, const std::string& amount, float side) {
  const char* picture = good ? "indicator_change_green.dds" : "indicator_change_red.dds";
  for (CTexturedSprite* part : {&m_left, &m_middle, &m_right}) part->SetTexture(picture);
  m_left.SetUV(0.0f, 0.0f, 0.5f, 1.0f);
  m_middle.SetUV(0.5f, 0.0f, 0.5f, 1.0f);
  m_right.SetUV(0.5f, 0.0f, 1.0f, 1.0f);
  m_text = amount;
  m_side = side;
  m_width = side;
}

float GUI_AmountBadge::Measure() {
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", kFontSize);
  const float figure = (float)text->GetStringLength(m_text);
  m_width = std::max(m_side, figure + 2.0f * (kFaceInset * m_side + kPadding));
  return m_width;
}

void GUI_AmountBadge::Draw(float cx, float cy, float raise) {
  Measure();
  const float half = m_side / 2.0f;
  const float middle = m_width - m_side;
  m_left.SetSize(half, m_side);
  m_left.PlaceLocal(cx - m_width / 2.0f + half / 2.0f, cy);
  m_right.SetSize(half, m_side);
  m_right.PlaceLocal(cx + m_width / 2.0f - half / 2.0f, cy);
  m_left.Draw();
  if (middle > 0.0f) {
    m_middle.SetSize(middle, m_side);
    m_middle.PlaceLocal(cx, cy);
    m_middle.Draw();
  }
  m_right.Draw();
  GetTextEngine()->AddQueueString(m_text, cx - m_width / 2.0f, cy - raise, kWhite, m_width, LibTextEngine::ALIGN_CENTER);
}
