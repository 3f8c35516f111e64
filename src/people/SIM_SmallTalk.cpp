/*
 * Chooses what an NPC chats about and how they address the player. NextDay ages the temporary
 * events and rebuilds the day's topics from global flags, the weather, the player's cash, weight
 * and drink, and the events still running. GetString then picks the topic with the highest
 * effective intensity and fills in its tokens. Intensities are clamped to 0..1 when a topic is
 * made, and a topic's penalty lasts until the next NextDay clears the list.
 */
#include "SIM_SmallTalk.h"

#include <algorithm>

#include "GDebug.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "SIM_Finances.h"
#include "SIM_NPC.h"
#include "SIM_NamedValue.h"
#include "SIM_Relationship.h"
#include "SIM_Romance.h"
#include "SIM_TurnMarks.h"
#include "SIM_Vede.h"
#include "SIM_Weather.h"
#include "Singleton.h"

SIM_SmallTalk* SIM_GetSmallTalk() { return StaticInstance<SIM_SmallTalk>(); }

SmallTalkTopic::SmallTalkTopic(const std::string& topicKey, float topicIntensity)
    : key(topicKey), intensity(std::clamp(topicIntensity, 0.0f, 1.0f)) {}

float SmallTalkTopic::GetEffectiveIntensity() const { return std::clamp(intensity - penalty, 0.0f, 1.0f); }

SIM_SmallTalk::~SIM_SmallTalk() { Clear(); }

void SIM_SmallTalk::Clear() {
  for (SIM_SmallTalkEvent* event : m_tempEvents) delete event;
  m_tempEvents.clear();
}

void SIM_SmallTalk::AddTempEvent(const std::string& key, int days) {
  m_tempEvents.push_back(new SIM_SmallTalkEvent{key, 0.0f, (float)days});
}

void SIM_SmallTalk::AddTopic(const std::string& key, float intensity) { m_topics.emplace_back(key, intensity); }

void SIM_SmallTalk::NextDay() {
  TURN_MARK();
  // Every temporary topic ages exactly one day a night, then those whose time is up go.
  for (auto it = m_tempEvents.begin(); it != m_tempEvents.end();) {
    SIM_SmallTalkEvent* event = *it;
    event->elapsed += 1.0f;
    // With days = 2, an event is a topic after the first night and gone after the second; an event
    // with days of 1 or less never reaches the topic list.
    if (event->elapsed >= event->duration) {
      delete event;
      it = m_tempEvents.erase(it);
    } else {
      ++it;
    }
  }

  // Yesterday's penalties go with the old topics.
  m_topics.clear();
  SIM_NamedValueList& globals = SIM_NamedValueList::Globals;
  if (globals.IsTrue("dog")) AddTopic("SMALLTALK_DOG", 0.5f);
  if (globals.IsTrue("cat")) AddTopic("SMALLTALK_CAT", 0.5f);
  if (globals.IsTrue("guitar")) AddTopic("SMALLTALK_GUITAR", 0.5f);

  static const char* const kWeatherTopics[4] = {"SMALLTALK_WEATHER_SUN", "SMALLTALK_WEATHER_CLOUD",
                                                "SMALLTALK_WEATHER_RAIN", "SMALLTALK_WEATHER_SNOW"};
  SIM_Weather* weather = SIM_GetWeather();
  const int type = weather->GetType();
  if (type >= 0 && type < 4) {
    AddTopic(kWeatherTopics[type], weather->GetIntensity(type));
  } else {
    GWarnOnce("smalltalk-weather", GFormat("Unknown weather type %d: no weather to talk about", type).c_str(),
              __FILE__, __LINE__);
  }

  SIM_Vede* vede = SIM_GetVede();
  const float cash = SIM_GetFinances()->GetCash();
  // Cash of 2500 gives 0.5; above 5000 the intensity clamps to 1.
  if (cash > 1000.0f) AddTopic("SMALLTALK_WEALTHY", cash / 5000.0f);
  const float weight = vede->GetValue("weight");
  if (weight > 0.7f) {
    // A weight of 0.85 gives 0.5, rising to 1 at weight 1; a weight of 0.15 gives a slim topic of
    // 0.5.
    AddTopic("SMALLTALK_FAT", (weight - 0.7f) / 0.3f);
  } else if (weight < 0.3f) {
    AddTopic("SMALLTALK_SLIM", 1.0f - weight / 0.3f);
  }
  const float alcohol = vede->GetValue("alcohol");
  if (alcohol > 0.7f) AddTopic("SMALLTALK_DRUNK", (alcohol - 0.7f) / 0.3f);
  // Always added, so after NextDay the list is never empty and GetString has something to say.
  AddTopic("SMALLTALK_DEFAULT", 0.1f);

  for (const SIM_SmallTalkEvent* event : m_tempEvents) {
    GAssert(!event->key.empty(), __FILE__, __LINE__);
    if (!event->key.empty()) AddTopic(event->key, 0.5f);
  }
}

std::string SIM_SmallTalk::GetString(SIM_NPC* npc) {
  SmallTalkTopic* best = nullptr;
  float bestIntensity = -100.0f;
  for (SmallTalkTopic& topic : m_topics) {
    // Strictly greater, so among equal intensities the earliest-added topic wins; pets come before
    // the weather.
    if (topic.GetEffectiveIntensity() > bestIntensity) {
      bestIntensity = topic.GetEffectiveIntensity();
      best = &topic;
    }
  }
  if (!best) return std::string();
  std::string text = GTranslation::GetRandomString(best->key.c_str());
  GTranslation::ReplaceToken(text, "<RAVEZIRER>", SIM_GetVede()->GetForeName());
  GTranslation::ReplaceToken(text, "<SALUTATION>", GetSalutation(npc));
  // Lowered, not raised: a topic once used stays the favourite for the rest of the day.
  best->penalty -= 0.5f;
  return text;
}

std::string SIM_SmallTalk::GetSalutation(SIM_NPC* npc) {
  const bool cultured = npc && npc->HasCharacterType("cultured");
  return GTranslation::GetRandomString(cultured ? "SMALLTALK_SALUTATION_UPPER" : "SMALLTALK_SALUTATION_LOWER");
}

std::string SIM_SmallTalk::GetRavezIrer(SIM_NPC* npc) {
  SIM_Vede* vede = SIM_GetVede();
  const float iq = vede->GetValue("iq");
  // The name variants are tried in turn, each behind an IsChance test. First comes a clever name
  // tested with the iq, then a pet name for the current partner tested with the link's strength,
  // then a wealthy name tested with cash / 2000; failing all of these, the forename is used.
  if (iq > 0.7f && GRandom::IsChance(iq)) return GTranslation::GetRandomString("VEDE_NAME_CLEVER");
  if (npc && SIM_GetRomance()->IsCurrentPartner(npc)) {
    const SIM_Relationship* link = npc->GetRelationship(vede);
    if (link && GRandom::IsChance(link->GetStrength())) {
      return GTranslation::GetRandomString(vede->GetGender() != SIM_MALE ? "VEDE_NAME_PARTNER_FEMALE"
                                                                          : "VEDE_NAME_PARTNER_MALE");
    }
  }
  const float cash = SIM_GetFinances()->GetCash();
  if (cash > 500.0f && GRandom::IsChance(cash / 2000.0f)) return GTranslation::GetRandomString("VEDE_NAME_WEALTHY");
  return vede->GetForeName();
}
