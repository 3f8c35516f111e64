#include "GUI_AssetEffect.h"

#include "GUI_AssetEffects.h"
#include "GUI_ChangeNotifier.h"
#include "LibTextEngine.h"

GUI_AssetEffect::GUI_AssetEffect(float amount, bool bad, const std::string& label) : m_label(label), m_bad(bad) {
  m_marker.SetTexture(bad ? "indicator_change_red.dds" : "indicator_change_green.dds");
  const float side = GUI_AssetEffects::EFFECTICONHEIGHT + 4.0f;
  m_marker.SetSize(side, side);
  m_amountText = GUI_ChangeNotifier::PointsText(100.0f * amount);
}

void GUI_AssetEffect::Draw() {
  const float cx = (float)rect.right - 16.0f;
  const float cy = GetCenterY();
  m_marker.PlaceLocal(cx, cy);
  m_marker.Draw();
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime14.dds", 14.0f);
  text->AddQueueString(m_label, (float)rect.left, cy - 10.0f, 0xFF000000u, 0.0f, LibTextEngine::ALIGN_LEFT);
  // A tenth ("-0.5") is made smaller to stay on the marker's disc (seven eighths of the picture,
  // less its rim): white on the panel would not read.
  const float size = text->SizeToFit(m_amountText, 0.8f * m_marker.width);
  text->SetPointsize(size);
  text->AddQueueString(m_amountText, cx - 32.0f, cy - 11.0f + (14.0f - size) / 2.0f, 0xFFFFFFFFu, 64.0f,
                       LibTextEngine::ALIGN_CENTER);
}
