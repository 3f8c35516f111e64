/*
 * Keeps the three interface colours in a lasting singleton. Construction and Initialise fill them
 * with the default set, and NextDay switches to the snowy set whenever the weather reports any
 * snow. Out-of-range ids fall back to colour 0 in both GetColor and UsualColor.
 */
#include "GUI_Palette.h"

#include "SIM_Weather.h"
#include "Singleton.h"

namespace {
// r, g, b of colours 0, 1 and 2.
constexpr int kDefaultSet[3][3] = {{228, 214, 172}, {176, 214, 210}, {255, 244, 202}};
constexpr int kSnowySet[3][3] = {{210, 220, 222}, {157, 182, 217}, {240, 250, 252}};
}  // namespace

GUI_Palette* GUI_GetPalette() { return LastingInstance<GUI_Palette>(); }

GUI_Palette::GUI_Palette() { Apply(false); }

LibColor GUI_Palette::GetColor(PALETTEID id) const {
  if (id < 0 || id >= PALETTE_COUNT) return m_colours[0];
  return m_colours[id];
}

LibColor GUI_Palette::UsualColor(PALETTEID id) {
  const int i = id < 0 || id >= PALETTE_COUNT ? 0 : id;
  return LibColor::FromBytes(kDefaultSet[i][0], kDefaultSet[i][1], kDefaultSet[i][2], 255);
}

void GUI_Palette::Initialise() { Apply(false); }

void GUI_Palette::NextDay() { Apply(SIM_GetWeather()->GetIntensity(SIM_Weather::WEATHER_SNOW) > 0.0f); }

void GUI_Palette::Apply(bool snowy) {
  // Each row holds r, g and b; alpha is always opaque.
  const int (*set)[3] = snowy ? kSnowySet : kDefaultSet;
  for (int i = 0; i < PALETTE_COUNT; ++i) m_colours[i] = LibColor::FromBytes(set[i][0], set[i][1], set[i][2], 255);
}
