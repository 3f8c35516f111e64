/*
 * Implements attribute effects and attributes. An attribute's value is its base plus the effects
 * in its own m_effects list, or 1 minus its mirror, always clamped to 0..1. Every night,
 * ProcessAllEffects scales each effect in SIM_Effect::All by its degrade and deletes the
 * negligible ones. NextDay records a history sample and drops effects below 0.002 from the
 * attribute's list, but those effects stay in SIM_Effect::All. Load fills an attribute from one
 * table row, and ResolveLinks then looks up opposites and mirrors by name, so it belongs after
 * every row is loaded.
 */
#include "SIM_Attribute.h"

#include <cmath>
#include <cstdlib>

#include "CSV.h"
#include "ExitCleanup.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "GUI_Attribute.h"
#include "GUI_ChangeNotifier.h"
#include "GUI_Indicator.h"

// Init appends to this registry and the destructor removes from it; GetAttribute, ResolveLinks and
// the per-day calls all walk it.
std::list<SIM_Attribute*> SIM_Attribute::All;

namespace {
// Whatever is still registered when the program exits is reclaimed before any static object is
// torn down, so an attribute's indicator and notifier can still leave their registries.
void ReleaseAttributesAtExit() {
  // Clearing the attributes first lets their destructors delete their own effects. The loop then
  // ends only because each effect's destructor takes it out of SIM_Effect::All.
  SIM_Attribute::Clear();
  while (!SIM_Effect::All.empty()) delete SIM_Effect::All.front();
}

float ClampAttributeValue(float v) {
  // A NaN fails the test and becomes 0, as does -0.3; 1.4 becomes 1.
  if (!(v >= 0.0f)) return 0.0f;
  return v > 1.0f ? 1.0f : v;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// SIM_Effect

SIM_Effect::SIM_Effect(float value, float degrade, const std::string& source)
    : FamilyMember(this, ReleaseAttributesAtExit), m_degrade(degrade), m_value(value), m_source(source) {}

SIM_Effect::~SIM_Effect() {
  // An effect that NextDay dropped from the list still points at it, so this remove may find
  // nothing.
  if (m_ownerList) m_ownerList->remove(this);
}

void SIM_Effect::Process() {
  // For example, 0.5 with degrade 0.9 becomes 0.45. A degrade above 1 grows the value until the
  // clamp holds it at 1.
  m_value *= m_degrade;
  if (m_value > 1.0f) m_value = 1.0f;
  if (m_value < -1.0f) m_value = -1.0f;
}

bool SIM_Effect::IsNegligible() const {
  // 0.0005 and 0 are negligible; -0.002 is not.
  if (m_value > 0.0f) return m_value < 0.001f;
  return m_value > -0.001f;
}

// Only one effect is deleted per call, because deleting it changes All during the walk; each call
// rescans from the start.
bool SIM_Effect::ClearDead() {
  for (SIM_Effect* effect : All) {
    if (effect->IsNegligible()) {
      delete effect;
      return true;
    }
  }
  return false;
}

void SIM_Effect::ProcessAllEffects() {
  for (SIM_Effect* effect : All) effect->Process();
  while (ClearDead()) {
  }
}

// ---------------------------------------------------------------------------------------------
// SIM_Attribute

SIM_Attribute::SIM_Attribute() : SIM_NamedValue("", "", 0.0f) { Init(); }

SIM_Attribute::SIM_Attribute(const char* name, const char* guiName, float base)
    : SIM_NamedValue(name ? name : "", guiName ? guiName : "", 0.0f) {
  Init();
  m_base = base;
}

void SIM_Attribute::Init() {
  RegisterExitCleanup(ReleaseAttributesAtExit);
  All.push_back(this);
}

SIM_Attribute::~SIM_Attribute() {
  All.remove(this);
  // Other attributes may still link here; they must not keep a dangling link.
  for (SIM_Attribute* other : All) {
    if (other->m_parent == this) other->m_parent = nullptr;
    if (other->m_opposite == this) other->m_opposite = nullptr;
    if (other->m_mirror == this) other->m_mirror = nullptr;
  }
  delete m_indicator;  // its destructor unlinks it from this attribute
  m_indicator = nullptr;
  // The effects in the list, and those the night detached but that still point into the list.
  while (!m_effects.empty()) delete m_effects.front();
  // The iterator is advanced before the delete, since deleting removes the effect from
  // SIM_Effect::All.
  for (auto it = SIM_Effect::All.begin(); it != SIM_Effect::All.end();) {
    SIM_Effect* effect = *it;
    ++it;
    if (effect->GetList() == &m_effects) {
      // With no owner list, the destructor leaves m_effects alone.
      effect->SetList(nullptr);
      delete effect;
    }
  }
}

void SIM_Attribute::Load(const char* row, const char* origin) {
  CSV csv;
  csv.StartRow(row ? row : "", origin ? origin : "");
  // The columns are name, display name, opposite, mirror, base, four flags, colour, three
  // description keys, warning direction and threshold, then parent and parent weight.
  m_name = csv.GetNextString();
  m_guiName = csv.GetNextString();
  m_oppositeName = csv.GetNextString();
  m_mirrorName = csv.GetNextString();
  m_base = csv.GetNextFloat();
  m_hidden = csv.GetNextInt() != 0;
  m_alwaysShown = csv.GetNextInt() != 0;
  m_feeling = csv.GetNextInt() != 0;
  m_highIsGood = csv.GetNextInt() != 0;

  std::string colour = csv.GetNextString();
  // The colour is "r,g,b" with alpha 255; an empty cell keeps the default 12,12,12.
  if (!colour.empty()) {
    CSV rgb;
    rgb.Initialise(colour.c_str(), ',', CSV::FieldOrigin(origin ? origin : "", colour.c_str()).c_str());
    m_graphColor.r = rgb.GetNextInt();
    m_graphColor.g = rgb.GetNextInt();
    m_graphColor.b = rgb.GetNextInt();
    m_graphColor.a = 255;
  }

  m_descriptionKey = csv.GetNextString();
  m_lowDescKey = csv.GetNextString();
  m_highDescKey = csv.GetNextString();

  std::string direction = csv.GetNextString();
  // Any direction other than "above" or "below" leaves the direction as it was (WARN_NEVER on a
  // new attribute).
  if (direction == "above") {
    m_warningDirection = WARN_ABOVE;
  } else if (direction == "below") {
    m_warningDirection = WARN_BELOW;
  }
  m_warningThreshold = csv.GetNextFloat();

  std::string parent = csv.GetNextString();
  if (!parent.empty()) {
    // The parent must come from an earlier row, since only attributes already in All are found. A
    // missing parent or self-parent is reported once and cleared.
    m_parent = GetAttribute(parent);
    if (!m_parent || m_parent == this) {
      m_parent = nullptr;
      std::string text = GFormat("Error finding parent attribute \"%s\" of \"%s\" in %s",
                                 parent.c_str(), m_name.c_str(), origin ? origin : "the table");
      GErrorOnce("SIM_Attribute parent:" + m_name, text.c_str(), __FILE__, __LINE__);
    }
    // The weight column is read only when a parent is named.
    m_parentWeight = csv.GetNextFloat();
  }

  GUI_Indicator* indicator = GUI_Indicator::Create(this);
  m_indicator = indicator;
}

SIM_Attribute* SIM_Attribute::GetAttribute(const std::string& name) { return FindByName(All, name); }

void SIM_Attribute::ResolveLinks() {
  for (SIM_Attribute* attribute : All) {
    if (!attribute->m_oppositeName.empty()) {
      // A name that matches no attribute leaves the link null.
      attribute->m_opposite = GetAttribute(attribute->m_oppositeName);
    }
    if (!attribute->m_mirrorName.empty()) {
      attribute->m_mirror = GetAttribute(attribute->m_mirrorName);
      // A value cannot be one minus itself.
      if (attribute->m_mirror == attribute) attribute->m_mirror = nullptr;
    }
  }
}

void SIM_Attribute::CalculateValue() {
  if (m_mirror) {
    // A mirror at 0.3 gives 0.7.
    m_value = 1.0f - m_mirror->GetValue();
  } else {
    // For example, base 0.4 with effects 0.3 and 0.5 sums to 1.2, which is clamped to 1.
    float sum = m_base;
    for (SIM_Effect* effect : m_effects) sum += effect->GetEffect();
    m_value = sum;
  }
  m_value = ClampAttributeValue(m_value);
}

void SIM_Attribute::AddEffect(float amount, float degrade, const std::string& source) {
  // A mirrored attribute takes no effects of its own; the misuse is reported once and ignored.
  if (m_mirror) {
    std::string text = GFormat("Error: Attempt to affect %s when it should have been aimed at %s",
                               m_name.c_str(), m_mirror->GetName().c_str());
    GErrorOnce("SIM_Attribute mirror:" + m_name, text.c_str(), __FILE__, __LINE__);
    return;
  }
  // The amount is clipped so the value stays in 0..1: at 0.8, +0.5 becomes +0.2; at 0.1, -0.3
  // becomes -0.1.
  if (m_value + amount > 1.0f) amount -= (m_value + amount - 1.0f);
  if (m_value + amount < 0.0f) amount -= (m_value + amount);

  SIM_Effect* permanent = nullptr;
  // Permanent changes (degrade exactly 1) merge into the first permanent effect rather than adding
  // another.
  if (degrade == 1.0f) {
    for (SIM_Effect* effect : m_effects) {
      if (effect->GetDegrade() == 1.0f) {
        permanent = effect;
        break;
      }
    }
  }
  if (permanent) {
    permanent->ChangeEffect(amount);
  } else {
    AttachEffect(amount, degrade, source);
  }
  // Recalculated here, before the markers, so the displayed value already includes the change.
  CalculateValue();

  // The markers tell the change actually applied: a clipped change shows what got through.
  if (m_opposite) {
    m_opposite->ShowEffect(-amount);
    m_opposite->SetRecentlyChanged();
  }
  if (m_parent) {
    m_parent->ShowEffect(amount);
    m_parent->SetRecentlyChanged();
  } else {
    ShowEffect(amount);
  }
}

SIM_Effect* SIM_Attribute::AttachEffect(float value, float degrade, const std::string& source) {
  SIM_Effect* effect = new SIM_Effect(value, degrade, source);
  // Recording the owner list lets the effect's destructor, and this attribute's destructor, find
  // it.
  m_effects.push_back(effect);
  effect->SetList(&m_effects);
  return effect;
}

void SIM_Attribute::ShowEffect(float amount) {
  if (m_indicator) {
    m_notifier->Initialise(amount, (float)m_indicator->rect.left, m_indicator->GetCenterY(),
                           m_highIsGood);
  }
  // The marker climbs the whole parent chain, one level per call.
  if (m_parent) m_parent->ShowEffect(amount);
}

void SIM_Attribute::Clicked() { GUI_Attribute::Create(this); }

bool SIM_Attribute::WarnPlayer() const {
  // With WARN_BELOW at 0.2, a value of 0.1 warns; a value equal to the threshold never does.
  switch (m_warningDirection) {
    case WARN_BELOW:
      return m_warningThreshold > m_value;
    case WARN_ABOVE:
      return m_value > m_warningThreshold;
    default:
      return false;
  }
}

void SIM_Attribute::SetRecentlyChanged() {
  if (!m_parent) m_recentlyChanged = true;
}

void SIM_Attribute::ClearRecentlyChanged() {
  for (SIM_Attribute* attribute : All) attribute->m_recentlyChanged = false;
}

void SIM_Attribute::NextDay() {
  m_history.push_back(m_value);
  // Effects too small to count leave the list; SIM_Effect::ClearDead destroys them later.
  for (auto it = m_effects.begin(); it != m_effects.end();) {
    // 0.0015 is detached while -0.003 stays. A detached effect still exists until ClearDead
    // deletes it or the attribute's destructor finds it by its owner list.
    if (std::fabs((*it)->GetEffect()) < 0.002f) {
      it = m_effects.erase(it);
    } else {
      ++it;
    }
  }
}

void SIM_Attribute::NextDayAll() {
  for (SIM_Attribute* attribute : All) attribute->NextDay();
}

void SIM_Attribute::Clear() {
  // Each destructor clears the links other attributes hold to it and deletes its effects.
  DeleteAll(All);
}
