/*
 * Gives each venue type a weekly quality band and draws each evening's quality from it. NextWeek
 * picks a centre, sets a band 0.05 either side of it and calls GenerateRumours, which adds a
 * rumour about the type only when the band's middle is poor or good. NextWeekAll first kills every
 * social-type rumour, then steps every band in All, so only this week's rumours remain.
 */
#include "SIM_EventQuality.h"

#include "GDebug.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "SIM_Rumour.h"
#include "SIM_SocialiseType.h"
#include "SIM_TurnMarks.h"

SIM_EventQuality::SIM_EventQuality(SIM_SocialiseType* type) : FamilyMember(this), m_type(type) {
  GAssert(type != nullptr, __FILE__, __LINE__);
  NextWeek();
}

SIM_EventQuality::~SIM_EventQuality() = default;

float SIM_EventQuality::GetQuality() const { return GRandom::RandReal(m_low, m_high); }

void SIM_EventQuality::NextWeek() {
  float r = GRandom::RandUnitFloat();
  float centre;
  // 40% poor, 40% good, 20% middling; e.g. r 0.85 falls to the middle branch.
  if (r < 0.4f) {
    centre = GRandom::RandReal(0.05f, 0.25f);  // a poor week
  } else if (r < 0.8f) {
    centre = GRandom::RandReal(0.75f, 0.95f);  // a good week
  } else {
    centre = GRandom::RandReal(0.35f, 0.65f);
  }
  // Centre 0.2 gives the band 0.15 to 0.25.
  m_low = centre - 0.05f;
  m_high = centre + 0.05f;
  GenerateRumours();
}

void SIM_EventQuality::GenerateRumours() {
  if (!m_type) return;
  float middle = (m_low + m_high) / 2.0f;
  std::string key = "rumour_" + m_type->GetName();
  // Poor centres (0.05 to 0.25) always fall below 0.3 and good ones (0.75 to 0.95) always above
  // 0.7, while middling ones (0.35 to 0.65) give no rumour.
  if (middle < 0.3f) {
    key += "_bad";
  } else if (middle > 0.7f) {
    key += "_good";
  } else {
    return;
  }
  SIM_Rumour::AddRumour(GTranslation::GetRandomString(key.c_str()), SIM_Rumour::RUMOUR_SOCIALTYPE, m_type);
}

void SIM_EventQuality::NextWeekAll() {
  TURN_MARK();
  SIM_Rumour::KillRumours(SIM_Rumour::RUMOUR_SOCIALTYPE);
  for (SIM_EventQuality* band : All) band->NextWeek();
}
