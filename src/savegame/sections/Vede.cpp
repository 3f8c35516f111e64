// <vede>: the player's names and age, attributes with their effects, skills, boredom and the
// avatar's layers.

#include <algorithm>
#include <string>
#include <vector>

#include "GDebug.h"
#include "SIM_Attribute.h"
#include "SIM_Boredom.h"
#include "SIM_LoadGame.h"
#include "SIM_NamedValue.h"
#include "SIM_SaveGame.h"
#include "SIM_Skill.h"
#include "SIM_Vede.h"

void SIM_SaveGame::SaveVede() {
  SIM_Vede* vede = SIM_GetVede();
  SaveGroup group(this, "vede");
  SaveIdentity(vede);
  SaveKeyValue("gender", vede->GetGender() != SIM_MALE ? "f" : "m");
  SaveKeyValue("age", (int)vede->GetAge());
  {
    SaveGroup attributes(this, "attributes");
    for (SIM_Attribute* attribute : SIM_Attribute::All) SaveAttribute(attribute);
  }
  SaveNamedValues(this, "skills", vede->GetSkills());
  SaveBoredom(vede->GetBoredom());
  {
    SaveGroup avatar(this, "avatar");
    for (int slot = 0; slot < SIM_Vede::kFigureSlots; ++slot) {
      SaveGroup layerGroup(this, "layer");
      // A slot without a layer is written empty; the loader leaves such a slot empty.
      const SIM_Vede::FigureSlot look = vede->GetFigureSlot(slot);
      SaveKeyValue("guiname", look.layer);
      SaveInts("color", {look.r, look.g, look.b});
    }
  }
}

void SIM_SaveGame::SaveAttribute(SIM_Attribute* attribute) {
  GAssert(attribute != nullptr, __FILE__, __LINE__);
  if (!attribute) return;
  SaveGroup group(this, "attribute");
  SaveKeyValue("name", attribute->GetName());
  // The newest values: the graph shows the recent past.
  const std::vector<float>& history = attribute->GetHistory();
  const size_t from = history.size() > (size_t)kHistoryValues ? history.size() - kHistoryValues : 0;
  SaveFloats("history", history, from);
  for (const SIM_Effect* effect : attribute->GetEffects()) {
    SaveGroup item(this, "sim_effect");
    SaveKeyValue("debugname", effect->GetDebugName());
    SaveKeyValue("degrade", effect->GetDegrade());
    SaveKeyValue("effect", effect->GetEffect());
  }
}

// A person's save identity and names, the first values of the player and of every NPC.
void SIM_SaveGame::SaveIdentity(const SIM_Person* person) {
  SaveKeyValue("SLID", person->GetSLID());
  SaveKeyValue("forename", person->GetForeNameAsWritten());
  SaveKeyValue("surname", person->GetSurNameAsWritten());
  SaveKeyValue("fullname", person->GetFullNameAsWritten());
}

void SIM_SaveGame::SaveBoredom(SIM_Boredom* boredom) {
  GAssert(boredom != nullptr, __FILE__, __LINE__);
  SaveGroup group(this, "boredom");
  if (!boredom) return;
  for (const SIM_BoredomItem* item : boredom->GetItems()) {
    SaveGroup entry(this, "boredom_item");
    SaveKeyValue("name", item->GetName());
    SaveKeyValue("value", item->GetValue());
  }
}

void SIM_LoadGame::LoadVede() {
  SIM_Vede* vede = SIM_GetVede();
  Seek("vede");
  LoadIdentity(vede);
  const std::string gender = LoadVar("gender");
  vede->m_gender = !gender.empty() && gender[0] == 'm' ? SIM_MALE : SIM_FEMALE;
  int age = 0;
  LoadInt(&age, "age");
  vede->SetAge(age);

  Seek("attributes");
  vede->LoadAttributes();
  std::vector<SIM_Attribute*> ordered;
  while (CheckNextTag("attribute")) {
    if (SIM_Attribute* attribute = LoadAttribute()) ordered.push_back(attribute);
  }
  // The attributes stand in the file's order (the home's dirt, made by the reset, among them).
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    SIM_Attribute::All.remove(*it);
    SIM_Attribute::All.push_front(*it);
  }
  Seek("/attributes");

  Seek("skills");
  SIM_Skill::Clear();
  vede->GetSkills().RemoveAll();
  m_skillOrder.clear();
  ForEachGroup("skill", [&](int) {
    const std::string name = LoadVar("name");
    LoadVar("guiname");
    float value = 0.0f;
    LoadFloat(&value, "value");
    SIM_Skill* skill = new SIM_Skill(name);
    skill->SetValue(value);
    vede->GetSkills().AddValue(skill);
    m_skillOrder.push_back(name);
  });
  Seek("/skills");

  LoadBoredom(vede->GetBoredom());

  Seek("avatar");
  vede->ResetFigure();
  int slot = 0;
  while (CheckNextTag("layer")) {
    const int line = CurrentLine();
    if (slot >= SIM_Vede::kFigureSlots) {
      GWarning((m_origin + ":" + std::to_string(line) + ": more than ten avatar layers; the rest are ignored").c_str(),
               __FILE__, __LINE__);
      while (CheckNextTag("layer")) SkipGroup();
      break;
    }
    Seek("layer");
    const std::string guiName = LoadVar("guiname");
    const std::vector<std::string> rgb = SplitList(LoadVar("color"));
    Seek("/layer");
    auto channel = [&rgb](size_t i) { return ClampInt(i < rgb.size() ? ToInt(rgb[i]) : 0, 0, 255); };
    if (guiName.empty() || !vede->DressFigure(slot, guiName, channel(0), channel(1), channel(2))) {
      if (!guiName.empty()) Warn("avatar layer", guiName, line);
      // Not the preset's layer drawn at random (of either gender) that ResetFigure left there: a
      // load gives the same figure whatever was drawn before it.
      vede->DressFigurePlain(slot);
    }
    ++slot;
  }
  for (; slot < SIM_Vede::kFigureSlots; ++slot) vede->DressFigurePlain(slot);
  Seek("/avatar");
  Seek("/vede");
}

SIM_Attribute* SIM_LoadGame::LoadAttribute() {
  const int line = CurrentLine();
  const size_t start = m_pos;
  Seek("attribute");
  const std::string name = LoadVar("name");
  SIM_Attribute* attribute = SIM_Attribute::GetAttribute(name);
  if (!attribute) {
    Warn("attribute", name, line);
    m_pos = GroupEnd(m_lines, start);
    for (size_t i = start + 1; i < m_pos; ++i) m_effectsSkipped += m_lines[i].kind == Line::OPEN && m_lines[i].tag == "sim_effect";
    return nullptr;
  }
  std::vector<float>& history = attribute->GetHistory();
  history.clear();
  for (const std::string& item : SplitList(LoadVar("history"))) history.push_back(ToFloat(item));
  ForEachGroup("sim_effect", [&](int) {
    const std::string debugName = LoadVar("debugname");
    float degrade = 0.0f;
    float effect = 0.0f;
    const int degradeLine = CurrentLine();
    LoadFloat(&degrade, "degrade");
    LoadFloat(&effect, "effect");
    // An older build took any degrade from a mod's script and kept it (infinity as 100): an effect
    // that grew or swung for ever. The file is the player's game, so it is mended, not refused.
    if (degrade < 0.0f || degrade > 1.0f) {
      if (m_degradesMended++ == 0) {
        m_firstMendedLine = degradeLine;
        m_firstMendedDegrade = degrade;
      }
      degrade = std::clamp(degrade, 0.0f, 1.0f);
    }
    attribute->AttachEffect(effect, degrade, debugName);
    ++m_effectsLoaded;
  });
  Seek("/attribute");
  return attribute;
}

// The person takes the saved identity, so that the links and the partner that name it find it.
void SIM_LoadGame::LoadIdentity(SIM_Person* person) {
  int slid = 0;
  LoadInt(&slid, "SLID");
  person->SetSLID(slid);
  LoadString(&person->m_forename, "forename");
  LoadString(&person->m_surname, "surname");
  LoadString(&person->m_fullName, "fullname");
}

void SIM_LoadGame::LoadBoredom(SIM_Boredom* boredom) {
  Seek("boredom");
  if (boredom) boredom->Clear();
  ForEachGroup("boredom_item", [&](int) {
    const std::string name = LoadVar("name");
    float value = 0.0f;
    LoadFloat(&value, "value");
    if (boredom) boredom->AddEffect(name, value);
  });
  Seek("/boredom");
}
