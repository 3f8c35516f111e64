/*
 * Keeps the player character: a list of attributes loaded from a table and seeded from the game
 * settings, a list of skills that grows as effects name new values, the name, gender, job and the
 * avatar's figure. Effects go through ApplyEffect, which routes each one to an attribute, a skill
 * or a global value and then calls RecalcAttributes. That recomputes loneliness, happiness, iq and
 * culture from the other values, sets the avatar's mood and refreshes the mind-state panel.
 * GetValue is the reader for any named value; unknown names read as 0.
 */
#include "SIM_Vede.h"

#include <cstdlib>

#include "CSpreadsheet.h"
#include "GDebug.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "GUI_Avatar.h"
#include "GUI_Backdrop.h"
#include "GUI_MindState.h"
#include "GUI_Skills.h"
#include "SIM_Attribute.h"
#include "SIM_CommuteMethod.h"
#include "SIM_Description.h"
#include "SIM_GameConfig.h"
#include "SIM_Industry.h"
#include "SIM_JobBase.h"
#include "SIM_JobInstance.h"
#include "SIM_SIM.h"
#include "SIM_Skill.h"
#include "SIM_Statistics.h"
#include "SIM_Vorla.h"
#include "Singleton.h"

namespace {
// NaN fails the first test and becomes 0. Negatives also become 0, and anything above 1 becomes 1.
float ClampVedeValue(float v) {
  if (!(v >= 0.0f)) return 0.0f;
  return v > 1.0f ? 1.0f : v;
}

// The attributes the player character's own rules read; the table must hold them all.
const char* const kRequiredAttributes[] = {
    "happiness",    "stress",       "tiredness",     "fitness",           "confidence",
    "loneliness",   "optimism",     "boredom",       "alcohol",           "iq",
    "iq_reasoning", "iq_logic",     "iq_knowledge",  "iq_problemsolving", "culture",
    "culture_arts", "culture_literature", "culture_knowledge"};

// A lookup that leaves the list's order alone: the derived values are recomputed after every
// change, and the mind-state panel shows the attributes in list order.
SIM_Attribute* FindAttribute(SIM_NamedValueList& list, const char* name) {
  // Searches linearly by name; an entry of that name that is not an SIM_Attribute gives null.
  for (SIM_NamedValue* value : list.GetRawList()) {
    if (value->GetName() == name) return dynamic_cast<SIM_Attribute*>(value);
  }
  return nullptr;
}
}  // namespace

SIM_Vede* SIM_GetVede() { return LastingInstance<SIM_Vede>(); }

// A new character starts as the placeholder until Initialise fills it from the settings.
SIM_Vede::SIM_Vede() { Unnamed(); }

void SIM_Vede::Unnamed() {
  m_gender = SIM_FEMALE;
  m_portrait = "mystery.dds";
  // The full name becomes "You " with a trailing blank, because SetNames always joins the two
  // parts with one.
  SetNames("You", "");
  m_attributes.SetName("attributes");
}

void SIM_Vede::MakeAnew() {
  // BeginLife runs before the placeholder identity is set.
  BeginLife();
  Unnamed();
}

// The character owns its job instance; SetJob replaces it.
SIM_Vede::~SIM_Vede() { delete m_jobInstance; }

void SIM_Vede::SetNames(const std::string& forename, const std::string& surname) {
  m_forename = forename;
  m_surname = surname;
  m_fullName = forename + " " + surname;
}

void SIM_Vede::Initialise() {
  // Order matters: the attributes exist before RecalcAttributes runs, and the job is set before
  // its commute distance and days in job are changed.
  Release();
  SIM_GameConfig* config = SIM_GetGameConfig();
  GetGenderFromTexture(config->GetAvatarTexture().c_str());
  SetNames(config->GetAvatarForeName(), config->GetAvatarLastName());
  m_age = 20;
  m_attributes.SetName("attributes");
  LoadAttributes();
  SIM_GetVorla()->Initialise();
  SetJob(SIM_JobBase::ChooseRandom());
  if (GetJob()) {
    // The commute is a random distance between 0.1 and 3.
    GetJob()->SetCommuteDistance(GRandom::RandReal(0.1f, 3.0f));
    if (m_jobInstance) m_jobInstance->SetDaysInJob(2);
    SIM_CommuteMethod::SetMethodByName("walk");
  }
  RecalcAttributes();
}

void SIM_Vede::LoadAttributes(const char* file) {
  // The previous game's attributes and skills go now, effects included, so nothing of that game
  // is left pointing into a list that no longer exists.
  std::list<SIM_NamedValue*> oldAttributes = m_attributes.GetRawList();
  std::list<SIM_NamedValue*> oldSkills = m_skills.GetRawList();
  // Copies of the raw lists are taken first, because RemoveAll empties the lists before the
  // objects are deleted.
  m_attributes.RemoveAll();
  m_skills.RemoveAll();
  for (SIM_NamedValue* value : oldAttributes) delete value;
  for (SIM_NamedValue* value : oldSkills) delete value;

  CSpreadsheet table(file);
  for (size_t i = 0; i < table.size(); ++i) {
    std::string origin = table.Origin(i);
    SIM_Attribute* attribute = new SIM_Attribute();
    attribute->Load(table[i].c_str(), origin.c_str());
    // Rows without a name are dropped with a warning.
    if (attribute->GetName().empty()) {
      std::string text = GFormat("Attribute row without a name in %s", origin.c_str());
      GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
      delete attribute;
      continue;
    }
    // The first row of a name wins; later rows are warned about and deleted.
    if (FindAttribute(m_attributes, attribute->GetName().c_str())) {
      std::string text = GFormat("Attribute \"%s\" listed twice; the second row in %s is ignored",
                                 attribute->GetName().c_str(), origin.c_str());
      GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
      delete attribute;
      continue;
    }
    m_attributes.AddValue(attribute);
  }
  // Missing required attributes are only reported. None is added, so later code checks each lookup
  // for null.
  for (const char* name : kRequiredAttributes) {
    if (!FindAttribute(m_attributes, name)) {
      std::string text = GFormat("Attribute \"%s\" missing from %s", name, file);
      GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
    }
  }

  SIM_GameConfig* config = SIM_GetGameConfig();
  // Each base value is set from a settings variable. A setting of 1.0 gives every iq part 0.5,
  // happiness 0.5 and confidence 0.25; a setting of 0 gives 0, 0.25 and 0.125.
  float iq = 0.5f * config->GetVariable(SIM_GameConfig::CONFIGVAR_IQ);
  InitAttrib("iq_reasoning", iq);
  InitAttrib("iq_logic", iq);
  InitAttrib("iq_knowledge", iq);
  InitAttrib("iq_problemsolving", iq);
  float culture = 0.5f * config->GetVariable(SIM_GameConfig::CONFIGVAR_CULTURE);
  InitAttrib("culture_knowledge", culture);
  InitAttrib("culture_arts", culture);
  InitAttrib("culture_literature", culture);
  InitAttrib("happiness",
             0.25f + 0.25f * config->GetVariable(SIM_GameConfig::CONFIGVAR_HAPPINESS));
  InitAttrib("confidence",
             0.125f + 0.125f * config->GetVariable(SIM_GameConfig::CONFIGVAR_CONFIDENCE));

  // Runs once all attributes exist, so links between them can find each other.
  SIM_Attribute::ResolveLinks();
}

void SIM_Vede::InitAttrib(const char* name, float value) {
  SIM_Attribute* attribute = FindAttribute(m_attributes, name);
  // A missing attribute is skipped silently; the value is clamped to 0..1 first.
  if (attribute) attribute->SetBaseValue(ClampVedeValue(value));
}

// Saved figure slots map one to one onto avatar layers.
static_assert(SIM_Vede::kFigureSlots == AVATAR_LAYER_COUNT, "a saved figure has a slot for each of the avatar's");

SIM_Vede::FigureSlot SIM_Vede::GetFigureSlot(int slot) const {
  const GUI_AvatarLayer* layer = GUI_GetAvatar()->GetLayer(slot);
  // A slot with no layer gives a default FigureSlot.
  if (!layer) return FigureSlot();
  const LibColor tint = layer->GetColorTint();
  return FigureSlot{layer->GetGUIName(), tint.r, tint.g, tint.b};
}

void SIM_Vede::ResetFigure() {
  // A program's first load makes the figure here, drawing one, before it draws the one to dress.
  if (SIM_GetSim()->StartedAfterAnother()) GUI_GetAvatar()->Init();
  GUI_GetAvatar()->Init();
}

bool SIM_Vede::DressFigure(int slot, const std::string& name, int r, int g, int b) {
  // The first layer of the name, looked up quietly: the loader names what it skips.
  GUI_AvatarLayer* layer = GUI_AvatarLayer::Find(name);
  // Returns false when no layer has that name, leaving the slot as it was.
  if (!layer) return false;
  // The colour is applied fully opaque.
  layer->SetColors(r, g, b, 255);
  GUI_GetAvatar()->SetLayer(AVATARLAYER(slot), layer);
  return true;
}

void SIM_Vede::DressFigurePlain(int slot) {
  // Fills the slot with a layer valid for the character's gender instead of a named one.
  GUI_GetAvatar()->SetLayer(AVATARLAYER(slot), GUI_AvatarLayer::GetValidChild(AVATARLAYER(slot), m_gender));
}

void SIM_Vede::GetGenderFromTexture(const char* texture) {
  // Only the first letter decides; a null or empty name takes the error path.
  char first = texture ? texture[0] : '\0';
  if (first == 'm') {
    m_gender = SIM_MALE;
  } else if (first == 'f') {
    m_gender = SIM_FEMALE;
  } else {
    // Anything else falls back to female and reports the error once.
    m_gender = SIM_FEMALE;
    GErrorOnce("avatar filename must start with m or f", "avatar filename must start with m or f",
               __FILE__, __LINE__);
  }
}

// Attributes are searched before skills, and skills before globals, so an attribute hides a skill
// of the same name. "income" is the current salary, or 0 without a job, and any other unknown name
// reads 0.
float SIM_Vede::GetValue(const std::string& name) {
  if (SIM_NamedValue* attribute = m_attributes.GetNamedValue(name)) return attribute->GetValue();
  if (SIM_NamedValue* skill = m_skills.GetNamedValue(name)) return skill->GetValue();
  if (SIM_NamedValue* global = SIM_NamedValueList::Globals.GetNamedValue(name)) {
    return global->GetValue();
  }
  if (name == "income") return m_jobInstance ? m_jobInstance->GetCurrentSalary() : 0.0f;
  return 0.0f;
}

const std::vector<std::string>& SIM_Vede::ComputedValues() {
  // The names GetValue answers without any stored value.
  static const std::vector<std::string> names = {"income"};
  return names;
}

SIM_NamedValue* SIM_Vede::GetNamedValue(const std::string& name, bool create) {
  if (SIM_NamedValue* attribute = m_attributes.GetNamedValue(name)) return attribute;
  if (SIM_NamedValue* skill = m_skills.GetNamedValue(name)) return skill;
  // With create set, an unknown name becomes a skill at 0, with its display name translated from
  // "nv_" plus the name.
  if (!create) return nullptr;
  SIM_NamedValue* value =
      new SIM_NamedValue(name, GTranslation::GetString(("nv_" + name).c_str()), 0.0f);
  m_skills.AddValue(value);
  return value;
}

float SIM_Vede::GetAdjustedEffect(const std::string& name, float amount) {
  // Fitness softens tiredness gains only: with fitness 0.5 an effect of 0.2 becomes 0.2 * (1 -
  // 0.4) = 0.12, and at fitness 1 a fifth remains. Decreases pass unchanged.
  if (name == "tiredness" && amount > 0.0f) return amount * (1.0f - 0.8f * GetValue("fitness"));
  return amount;
}

void SIM_Vede::ApplyEffect(const std::string& name, float amount, float degrade,
                           const std::string& source) {
  // Amounts must lie within plus or minus kMostEffect.
  GAssert(amount >= -kMostEffect && amount <= kMostEffect, __FILE__, __LINE__);
  float adjusted = GetAdjustedEffect(name, amount);

  // A drink also raises confidence and lowers stress by 0.4 of the raw amount, through their own
  // ApplyEffect calls, each of which recalculates as well. An amount of 0.5 gives +0.2 and -0.2.
  if (name == "alcohol" && amount > 0.0f) {
    ApplyEffect("confidence", 0.4f * amount, degrade, source);
    ApplyEffect("stress", -0.4f * amount, degrade, source);
  }

  if (SIM_NamedValue* value = m_attributes.GetNamedValue(name)) {
    SIM_Attribute* attribute = dynamic_cast<SIM_Attribute*>(value);
    if (attribute) {
      // Attributes keep the effect along with its degrade rate and source, rather than having
      // their value changed directly.
      attribute->AddEffect(adjusted, degrade, source);
      attribute->SetRecentlyChanged();
    } else {
      // A plain value in the attribute list is changed at once.
      value->ProcOperator("+=", adjusted);
    }
  } else {
    if (SIM_NamedValue* skill = m_skills.GetNamedValue(name)) {
      // The marker shows what the clamp to 0..1 let through.
      const float before = skill->GetValue();
      skill->ProcOperator("+=", adjusted);
      skill->ShowEffect(skill->GetValue() - before);
    } else if (name.find("glob_") != std::string::npos) {
      SIM_NamedValue* global = SIM_NamedValueList::Globals.GetNamedValue(name);
      if (global) {
        global->ProcOperator("+=", adjusted);
      } else {
        SIM_NamedValueList::Globals.AddValue(new SIM_NamedValue(name, name, adjusted));
      }
    } else {
      // Any other name becomes a new skill at the front of the list, so the newest skill comes
      // first.
      SIM_Skill* added = new SIM_Skill(name);
      const float before = added->GetValue();
      added->ProcOperator("+=", adjusted);
      m_skills.AddValueToFront(added);
      if (GUI_Skills::PTheWindow) GUI_Skills::PTheWindow->Refresh();
      added->ShowEffect(added->GetValue() - before);
    }
    if (GUI_Skills::PTheWindow) GUI_Skills::PTheWindow->Refresh();
  }
  // Every effect, whichever list it lands in, recomputes the derived attributes.
  RecalcAttributes();
  // After the value has moved, so a drink sways the skyline from the very next frame.
  GUI_Backdrop::Refresh();
}

float SIM_Vede::LonelinessFor(float calculated, int friends) {
  float value = calculated;
  // Few friends set a floor: with 2 friends a calculated 0.1 becomes 0.5, and with 3 it becomes
  // 0.25. With 4 or more friends the value stays as calculated.
  if (friends < 4 && value < 0.25f) value = 0.25f;
  if (friends < 3 && value < 0.5f) value = 0.5f;
  return ClampVedeValue(value);
}

float SIM_Vede::HappinessFor(float calculated, float optimism, float stress, float loneliness,
                             float boredom) {
  // Each term is centred on 0.5: calculated 0.6, optimism 0.8, stress 0.7, loneliness 0.5 and
  // boredom 0.3 give 0.6 + 0.06 - 0.05 + 0 + 0.05 = 0.66.
  return ClampVedeValue(calculated + 0.2f * (optimism - 0.5f) - 0.25f * (stress - 0.5f) -
                 0.25f * (loneliness - 0.5f) - 0.25f * (boredom - 0.5f));
}

float SIM_Vede::AttributeValue(const char* name) {
  SIM_Attribute* attribute = FindAttribute(m_attributes, name);
  // A missing attribute reads 0, so a missing iq or culture part pulls its mean down.
  return attribute ? ClampVedeValue(attribute->GetValue()) : 0.0f;
}

void SIM_Vede::RecalcAttributes() {
  m_attributes.Calculate();

  if (SIM_Attribute* loneliness = FindAttribute(m_attributes, "loneliness")) {
    loneliness->CalculateValue();
    // Loneliness is settled before happiness, which reads it.
    loneliness->SetValue(LonelinessFor(loneliness->GetValue(), CountFriendships()));
  }

  if (SIM_Attribute* happiness = FindAttribute(m_attributes, "happiness")) {
    happiness->CalculateValue();
    // A term whose attribute is missing pulls neither way.
    auto term = [this](const char* name) {
      return FindAttribute(m_attributes, name) ? AttributeValue(name) : 0.5f;
    };
    float value = HappinessFor(happiness->GetValue(), term("optimism"), term("stress"),
                               term("loneliness"), term("boredom"));
    happiness->SetValue(value);
    // Below 0.25 the avatar looks sad, from 0.75 it looks happy, and in between neutral.
    MOOD mood = value < 0.25f ? MOOD_SAD : (value < 0.75f ? MOOD_NEUTRAL : MOOD_HAPPY);
    GUI_GetAvatar()->SetMood(mood);
  }

  if (SIM_Attribute* iq = FindAttribute(m_attributes, "iq")) {
    // iq and culture become the means of their parts, replacing whatever Calculate gave them.
    float mean = (AttributeValue("iq_reasoning") + AttributeValue("iq_logic") +
                  AttributeValue("iq_knowledge") + AttributeValue("iq_problemsolving")) /
                 4.0f;
    iq->SetValue(ClampVedeValue(mean));
  }
  if (SIM_Attribute* culture = FindAttribute(m_attributes, "culture")) {
    float mean = (AttributeValue("culture_arts") + AttributeValue("culture_literature") +
                  AttributeValue("culture_knowledge")) /
                 3.0f;
    culture->SetValue(ClampVedeValue(mean));
  }

  SIM_Statistics* statistics = SIM_GetStatistics();
  // Keeps the highest iq and culture reached.
  statistics->CheckHighest(AttributeValue("iq"), "HIGHEST_IQ");
  statistics->CheckHighest(AttributeValue("culture"), "HIGHEST_CULTURE");

  GUI_GetMindState()->Refresh();
}

float SIM_Vede::GetConcentration() {
  float t = GetValue("tiredness");
  float s = GetValue("stress");
  float a = GetValue("alcohol");
  // With tiredness, stress and alcohol all at 0.5 the terms are 0.125, 0.125 and 0.25, which gives
  // 0.5; each term is also kept in a member.
  m_tirednessTerm = t * t * t;
  m_alcoholTerm = a * a;
  m_stressTerm = s * s * s;
  return ClampVedeValue(1.0f - m_tirednessTerm - m_stressTerm - m_alcoholTerm);
}

// True only strictly above 0.8.
bool SIM_Vede::IsTired() { return GetValue("tiredness") > 0.8f; }

void SIM_Vede::SetJob(SIM_JobBase* job) {
  SIM_Person::SetJob(job);
  // The commute method is checked after the base class has taken the job.
  SIM_CommuteMethod::CheckValidMethod();
  delete m_jobInstance;
  m_jobInstance = job ? SIM_JobInstance::Create(job) : nullptr;
  SIM_GetDescription()->Compose();
  // Industry flags are cleared even when the job is null; only a job sets its industry's global to
  // 1.
  SIM_Industry::ClearGlobalFlags();
  if (job) {
    SIM_NamedValueList::ForceGlobal(job->GetIndustryName(), 1.0f);
    job->CalcInitialLastEarnings();
  }
}

float SIM_Vede::CountSkillPoints() {
  float sum = 0.0f;
  // Counts every entry of the skills list, including those made by GetNamedValue; a skill at 0.35
  // adds 35.
  for (SIM_NamedValue* skill : m_skills.GetRawList()) sum += skill->GetValue() * 100.0f;
  return sum;
}

int SIM_Vede::GetAccomplishment() {
  int count = 0;
  for (SIM_NamedValue* skill : m_skills.GetRawList()) {
    // A skill counts once it reaches 1.
    if (skill->GetValue() >= 1.0f) ++count;
  }
  return count;
}

void SIM_Vede::_dbg_CheatEffect(const char* name, float amount) {
  // A null name becomes an empty one; the effect carries degrade 1 and the source "cheat".
  ApplyEffect(name ? name : "", amount, 1.0f, "cheat");
}
