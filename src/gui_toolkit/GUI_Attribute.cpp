/*
 * Popup explaining one attribute, placed beside its row on the mind-state panel. Create toggles
 * it: clicking the attribute already shown closes the window, and any other attribute replaces it.
 * Nothing opens while a fullscreen window is up. The first Draw sizes and places the popup and
 * adds value bars for IQ's or culture's parts. Later draws reuse that layout, so the bars keep the
 * values read at that first draw. A click anywhere inside the popup closes it.
 */
#include "GUI_Attribute.h"

#include <cstdio>

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_CloseButton.h"
#include "GUI_Colours.h"
#include "GUI_Indicator.h"
#include "GUI_MindState.h"
#include "GUI_Sounds.h"
#include "GUI_ValueBar.h"
#include "GUI_WindowBackground.h"
#include "GUI_WindowManager.h"
#include "LibTextEngine.h"
#include "SIM_Attribute.h"

namespace {
constexpr uint32_t kConnector = 0xFFE0E0E0u;
// The description is measured and drawn in the same font, so its wrapped lines fit the window.
constexpr const char* kDescriptionFont = "calibriblackbold16.dds";
constexpr float kDescriptionSize = 16.0f;

const char* const kIQParts[] = {"iq_reasoning", "iq_logic", "iq_knowledge", "iq_problemsolving"};
const char* const kCultureParts[] = {"culture_literature", "culture_arts", "culture_knowledge"};
}  // namespace

GUI_Attribute* GUI_Attribute::Create(SIM_Attribute* attribute) {
  GAssert(attribute != nullptr, __FILE__, __LINE__);
  if (!attribute) return nullptr;
  // This check comes before the click sound, so a refused open makes no sound.
  if (GUI_GetWindowManager()->HasFullscreen()) return nullptr;
  GUI_GetSounds()->PlaySound(GUI_Sounds::SOUND_CLICK);
  if (PTheWindow && PTheWindow->m_attribute == attribute) {
    Close();
    return nullptr;
  }
  return Reopen(attribute);
}

GUI_Attribute::GUI_Attribute(SIM_Attribute* attribute) : GUI_TheWindow(this), m_attribute(attribute) {
  GAssert(attribute != nullptr, __FILE__, __LINE__);
  SetRect(&m_connector, 0, 0, 1, 1);
  m_closeButton = new GUI_CloseButton;
  AddButton(m_closeButton);
  if (attribute) {
    // Only the names "iq" and "culture" get part rows; every other attribute keeps the default
    // kind.
    if (attribute->GetName() == "iq") {
      m_kind = KIND_IQ;
    } else if (attribute->GetName() == "culture") {
      m_kind = KIND_CULTURE;
    }
  }
  AddToGUI();
}

bool GUI_Attribute::CheckClick(float x, float y) {
  if (!PtInside(x, y)) return false;
  // Returning true keeps the click from reaching whatever lies below.
  Close();  // deletes this window
  return true;
}

void GUI_Attribute::CalcSize() {
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont(kDescriptionFont, kDescriptionSize);
  const std::string description = GTranslation::GetString(m_attribute->GetDescription());
  const float h = text->GetWrappedHeight(description.c_str(), kWrapWidth);
  // The height is 67 fixed pixels plus the wrapped description. The part rows add 74 for IQ's four
  // parts or 58 for culture's three.
  float total = 67.0f + h;
  if (m_kind == KIND_IQ) total += 74.0f;
  if (m_kind == KIND_CULTURE) total += 58.0f;
  SetSize(kWidth, total);

  GUI_Indicator* row = GUI_GetMindState()->GetIndicator(m_attribute->GetName());
  if (row) {
    const float cy = row->GetCenterY();
    const int32_t half = this->height / 2;
    // Its right edge lies 10 pixels over the mind-state panel's left edge, wherever the panel stands.
    const float x = (float)GUI_GetMindState()->GetRect()->left + 10.0f - kWidth;
    SetPosition(x, cy - (float)half, x + kWidth, cy + (float)half);
    // The connector is a 4-pixel strip at the row's height, from 9 pixels inside the window's
    // right edge to the indicator's left edge.
    SetRect(&m_connector, (int)((float)rect.right - 9.0f), (int)(cy - 2.0f), row->GetRect()->left, (int)(cy + 2.0f));
  } else {
    PlaceCentral();
    // Without an indicator, the connector becomes a single pixel at the screen origin.
    SetRect(&m_connector, 0, 0, 1, 1);
  }
  m_sized = true;
}

void GUI_Attribute::AddBars() {
  // Earlier children are cleared first, so a second call does not stack bars.
  KillChildren();
  const float y = (float)rect.bottom - 40.0f;
  if (m_kind == KIND_IQ) {
    // Rows climb 16 pixels apart from 40 pixels above the bottom, the first part lowest. DrawIQ
    // and DrawCulture write the part names at the same heights.
    for (int i = 0; i < 4; ++i) AddSubAttrib(y - 16.0f * (float)i, SIM_Attribute::GetAttribute(kIQParts[i]));
  } else if (m_kind == KIND_CULTURE) {
    for (int i = 0; i < 3; ++i) AddSubAttrib(y - 16.0f * (float)i, SIM_Attribute::GetAttribute(kCultureParts[i]));
  }
}

void GUI_Attribute::AddSubAttrib(float y, SIM_Attribute* attribute) {
  if (!attribute) return;
  GUI_ValueBar* bar = new GUI_ValueBar;
  // The bar spans 90 pixels near the right edge and is 8 pixels high, in the lower half of its
  // 16-pixel row.
  bar->SetPosition((float)rect.right - 120.0f, y + 8.0f, (float)rect.right - 30.0f, y + 16.0f);
  bar->SetValue(attribute->GetValue(), 1.0f, false);
  AddChild(bar);
}

void GUI_Attribute::DrawSubAttrib(float y, SIM_Attribute* attribute) {
  if (!attribute) return;
  GetTextEngine()->AddQueueString(attribute->GetGUIName(), (float)rect.left + 20.0f, y, kBlack, 0.0f,
                                  LibTextEngine::ALIGN_LEFT);
}

void GUI_Attribute::DrawIQ() {
  const float y = (float)rect.bottom - 40.0f;
  for (int i = 0; i < 4; ++i) DrawSubAttrib(y - 16.0f * (float)i, SIM_Attribute::GetAttribute(kIQParts[i]));
}

void GUI_Attribute::DrawCulture() {
  const float y = (float)rect.bottom - 40.0f;
  for (int i = 0; i < 3; ++i) DrawSubAttrib(y - 16.0f * (float)i, SIM_Attribute::GetAttribute(kCultureParts[i]));
}

void GUI_Attribute::Draw() {
  if (!m_sized) {
    CalcSize();
    AddBars();
  }
  D3DEngine* engine = GetD3DEngine();
  // The connector is filled before the background, so the window covers its inner end.
  engine->FillRect(&m_connector, kConnector);
  m_closeButton->SetPosition((float)rect.right - 42.0f, (float)rect.top + 19.0f, (float)rect.right - 19.0f,
                             (float)rect.top + 42.0f);
  GUI_WindowBackground::DrawTiled(rect, GUI_WindowBackground::PRESET_CLIENT, 38.0f, 1.0f);
  DrawButtons();

  LibTextEngine* text = GetTextEngine();
  char title[128];
  // Example: a value of 0.634 shows as "Name (63%)".
  std::snprintf(title, sizeof title, "%s (%.0f%%)", m_attribute->GetGUIName().c_str(),
                static_cast<double>(100.0f * m_attribute->GetValue()));
  text->SetCurrentFont("anime14.dds", 14.0f);
  text->AddQueueString(title, (float)rect.left + 20.0f, (float)rect.top + 19.0f, kBlack, 0.0f,
                       LibTextEngine::ALIGN_LEFT);

  text->SetCurrentFont(kDescriptionFont, kDescriptionSize);
  text->AddWrappedString(GTranslation::GetString(m_attribute->GetDescription()), (float)rect.left + 20.0f,
                         (float)rect.top + 39.0f, (float)width - 40.0f, kBlack);
  if (m_kind == KIND_CULTURE) DrawCulture();
  if (m_kind == KIND_IQ) DrawIQ();

  DrawChildren();
  // All strings queued above are processed once, after the children have been drawn.
  text->ProcessTextQueue(-1);
}
