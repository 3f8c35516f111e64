#include "GUI_AssetEffect.h"

#include "GUI_AssetEffects.h"
#include "GUI_ChangeNotifier.h"
#include "LibTextEngine.h"

GUI_AssetEffect::GUI_AssetEffect(float amount, bool bad, const std::string& label) : m_label(label), m_bad(bad) {
  m_badge.Set(!bad, GUI_ChangeNotifier::PointsText(100.0f * amount), GUI_AssetEffects::EFFECTICONHEIGHT + 4.0f);
}

void GUI_AssetEffect::Draw() {
  const float cy = GetCenterY();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  text->AddQueueString(m_label, (float)rect.left, cy - 10.0f, 0xFF000000u, 0.0f, LibTextEngine::ALIGN_LEFT);
  // The marker keeps its right edge where a round one stands; a wide figure stretches it leftwards.
  const float right = (float)rect.right - 16.0f + (GUI_AssetEffects::EFFECTICONHEIGHT + 4.0f) / 2.0f;
  m_badge.Draw(right - m_badge.Measure() / 2.0f, cy, 11.0f);
}
