/*
 * Holds the day's weather kind and the four intensities, redrawn from a monthly probability table
 * when the nights left run out. Open fills the table. NextDay counts the nights down, and
 * PickNewWeather draws a kind by walking the present month's running sum of probabilities.
 * SetNewWeather gives that kind an intensity, writes all four intensities out as game-wide values
 * and adjusts the snow wind loop. After a load, RestoreFromGlobals rebuilds the kind and intensity
 * from those same values without drawing.
 */
#include "SIM_Weather.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "GDebug.h"
#include "GFileList.h"
#include "GRandom.h"
#include "GUI_Sounds.h"
#include "SIM_Date.h"
#include "SIM_NamedValue.h"
#include "Singleton.h"

SIM_Weather* SIM_GetWeather() { return StaticInstance<SIM_Weather>(); }

namespace {
// The game-wide value of each kind, in the kinds' order.
const char* const kGlobalNames[SIM_Weather::WEATHER_COUNT] = {"weather_sun", "weather_cloud", "weather_rain",
                                                              "weather_snow"};
}  // namespace

SIM_Weather::SIM_Weather() {
  // A bounded copy into the fixed 64-byte buffer, so a longer path would be cut short rather than
  // overrun.
  std::snprintf(m_windSound, sizeof m_windSound, "%s", "data/sounds/cold_wind_loop.ogg");
  // Until a table is read every month is plain sun, so a pick never fails.
  for (auto& row : m_probabilities) row[WEATHER_SUN] = 1.0f;
}

void SIM_Weather::Open(const char* file) {
  std::unique_ptr<CSpreadsheet> sheet;
  // A missing file leaves the sheet empty, so the table and m_file stay as they were: the
  // constructor's plain sun, or an earlier read.
  if (file && GFile::FileExists(file)) sheet.reset(CSpreadsheet::Create(file));
  if (!sheet) {
    GErrorOnce(GFormat("weather.csv:%s", file ? file : ""),
               GFormat("can't find weather.csv: %s", file ? file : "(no file named)").c_str(), __FILE__, __LINE__);
    return;
  }
  m_file = file;

  int rows = 0;
  for (size_t row = 0; row < sheet->size(); ++row) {
    // Each sheet row becomes the next month, so the thirteenth row stops the read with one
    // warning.
    if (rows >= MONTHS) {
      GWarnOnce(m_file + ":extra",
                GFormat("%s: more than twelve months; the extra rows are ignored", sheet->Origin(row).c_str()).c_str(),
                __FILE__, __LINE__);
      break;
    }
    CSV csv;
    csv.StartRow(sheet->at(row), sheet->Origin(row));
    // The four floats after the label fill the row in the enum's order: sun, cloud, rain, snow.
    csv.GetNextToken();  // the month's label
    for (int type = 0; type < WEATHER_COUNT; ++type) m_probabilities[rows][type] = csv.GetNextFloat();
    // The line is kept so that PickNewWeather can point at a faulty row later.
    m_lines[rows] = sheet->LineOf(row);
    ++rows;
  }
  if (rows < MONTHS) {
    // The place to add the missing months: after the last one given.
    std::string where = rows > 0 ? GFormat("%s:%d", file, m_lines[rows - 1]) : m_file;
    GWarnOnce(m_file + ":short",
              GFormat("%s: only %d months given; the others are plain sun", where.c_str(), rows).c_str(), __FILE__,
              __LINE__);
    for (int month = rows; month < MONTHS; ++month) {
      for (int type = 0; type < WEATHER_COUNT; ++type) m_probabilities[month][type] = 0.0f;
      m_probabilities[month][WEATHER_SUN] = 1.0f;
      m_lines[month] = 0;
    }
  }
}

void SIM_Weather::Reset() {
  m_type = WEATHER_SUN;
  for (float& intensity : m_intensity) intensity = 0.0f;
  m_daysLeft = 0;
}

void SIM_Weather::NextDay() {
  --m_daysLeft;
  if (m_daysLeft < 1) PickNewWeather();
}

void SIM_Weather::PickNewWeather() {
  // The new span is 1 to 4 nights, set before the draw, so it holds even if no kind is picked.
  m_daysLeft = 1 + std::rand() % 4;

  // With no present day, or a month outside 0..11, the first row is used.
  int month = SIM_Date::PPresentDay ? SIM_Date::PPresentDay->GetMonth() : 0;
  if (month < 0 || month >= MONTHS) month = 0;
  const float* row = m_probabilities[month];

  // For example, with a row of 0.5, 0.3, 0.2, 0 and r = 0.6, the sum 0.5 is not above r, 0.8 is,
  // so cloud is picked; a row summing below r picks nothing and the old weather stays.
  float r = GRandom::RandUnitFloat();
  float sum = 0.0f;
  for (int type = 0; type < WEATHER_COUNT; ++type) {
    sum += row[type];
    if (sum > r) {
      SetNewWeather(type);
      return;
    }
  }
  // A failed pick is reported only for a row summing to less than 1, once per place.
  if (sum < 1.0f) {
    std::string where = m_lines[month] > 0 ? GFormat("%s:%d", m_file.c_str(), m_lines[month])
                                           : GFormat("month %d", month);
    GErrorOnce("weather " + where, GFormat("Weather percentages are invalid: %s", where.c_str()).c_str(), __FILE__,
               __LINE__);
  }
}

void SIM_Weather::SetNewWeather(int type) {
  // An out-of-range type changes nothing, and no globals or sound are touched.
  if (type < 0 || type >= WEATHER_COUNT) return;
  m_type = type;
  for (float& intensity : m_intensity) intensity = 0.0f;
  // Only the chosen kind gets an intensity, drawn from 0.1 to 1; the rest are 0.
  m_intensity[type] = GRandom::RandReal(0.1f, 1.0f);
  PublishGlobals();
  UpdateWindSound();
}

void SIM_Weather::PublishGlobals() const {
  // All four are written, zeros included, so the game-wide values match m_intensity after every
  // change.
  for (int type : {WEATHER_SNOW, WEATHER_SUN, WEATHER_RAIN, WEATHER_CLOUD})
    SIM_NamedValueList::ForceGlobal(kGlobalNames[type], m_intensity[type]);
}

void SIM_Weather::RestoreFromGlobals() {
  float saved[WEATHER_COUNT] = {};
  // Walked, not looked up: a look-up would move each value to the front of the file's order.
  for (const SIM_NamedValue* value : SIM_NamedValueList::Globals.GetRawList()) {
    for (int type = 0; type < WEATHER_COUNT; ++type) {
      if (value->GetName() == kGlobalNames[type]) saved[type] = value->GetValue();
    }
  }
  int type = WEATHER_SUN;
  int kinds = 0;
  bool outOfRange = false;
  // For example, with sun 0, cloud 0.4 and rain 0.7, kinds reaches 2 and rain is kept. The
  // saved[type] <= 0 test lets the first positive kind replace the default sun. When all four are
  // 0, sun stays with intensity 0.
  for (int each = 0; each < WEATHER_COUNT; ++each) {
    outOfRange = outOfRange || saved[each] < 0.0f || saved[each] > 1.0f;
    if (saved[each] <= 0.0f) continue;
    ++kinds;
    if (saved[each] > saved[type] || saved[type] <= 0.0f) type = each;
  }
  m_type = type;
  for (float& intensity : m_intensity) intensity = 0.0f;
  // Clamping covers an out-of-range value, which has already been flagged for the warning.
  m_intensity[type] = std::clamp(saved[type], 0.0f, 1.0f);
  // Zero nights left makes the next NextDay reach -1 and draw a new weather.
  m_daysLeft = 0;
  if (kinds > 1 || outOfRange) {
    GWarning(GFormat("The saved weather is no single kind of weather (sun %g, cloud %g, rain %g, snow %g); %s at %g "
                     "is kept",
                     (double)saved[WEATHER_SUN], (double)saved[WEATHER_CLOUD], (double)saved[WEATHER_RAIN],
                     (double)saved[WEATHER_SNOW], kGlobalNames[type], (double)m_intensity[type])
                 .c_str(),
             __FILE__, __LINE__);
    // Republishing leaves only the single kept kind in the game-wide values.
    PublishGlobals();
  }
}

void SIM_Weather::UpdateWindSound() {
  GUI_Sounds* sounds = GUI_GetSounds();
  float snow = m_intensity[WEATHER_SNOW];
  // Snow intensity sets the wind volume: the loop starts at that volume if it is not playing,
  // otherwise only its volume follows, and no snow stops it.
  if (snow > 0.0f) {
    if (!sounds->IsPlaying(m_windSound)) {
      sounds->PlaySound(m_windSound, snow, 0.0f, true);
    } else {
      sounds->SetVolume(m_windSound, snow);
    }
  } else {
    sounds->StopSound(m_windSound);
  }
}

void SIM_Weather::MuteWindSound() { GUI_GetSounds()->StopSound(m_windSound); }

void SIM_Weather::ForceIntensity(int type, float intensity) {
  if (type < 0 || type >= WEATHER_COUNT) return;
  // Only the stored intensity changes; neither the game-wide values nor the wind sound are updated
  // until the next SetNewWeather or UpdateWindSound.
  m_intensity[type] = std::clamp(intensity, 0.0f, 1.0f);
}

float SIM_Weather::GetIntensity(int type) const {
  if (type < 0 || type >= WEATHER_COUNT) return 0.0f;
  return m_intensity[type];
}

float SIM_Weather::GetProbability(int month, int type) const {
  if (month < 0 || month >= MONTHS || type < 0 || type >= WEATHER_COUNT) return 0.0f;
  return m_probabilities[month][type];
}
