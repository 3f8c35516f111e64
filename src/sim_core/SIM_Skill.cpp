#include "SIM_Skill.h"

#include <cstdlib>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "GTranslation.h"

namespace {
// Skills and their table still registered at exit are reclaimed before static objects go.
void ReleaseSkillsAtExit() {
  SIM_Skill::Clear();
  SIM_SkillConfig::Close();
}

std::string SkillGUIName(const std::string& name) {
  // The key is formatted into a 64-byte buffer: at most 60 characters of the name take part.
  return GTranslation::GetString(("nv_" + name.substr(0, 60)).c_str());
}
}  // namespace

SIM_Skill::SIM_Skill(const std::string& name)
    : SIM_NamedValue(name, SkillGUIName(name), 0.0f),
      FamilyMember(this, ReleaseSkillsAtExit),
      m_degradeRate(SIM_SkillConfig::GetDegradeRate(name)) {}

SIM_Skill::~SIM_Skill() = default;

void SIM_Skill::NextDayAll() {
  for (SIM_Skill* skill : All) skill->NextDay();
}

void SIM_Skill::Clear() {
  DeleteAll(All);
}

SIM_Skill* SIM_Skill::GetSkill(const std::string& name) { return FindByName(All, name); }

SIM_SkillConfig::SIM_SkillConfig(const std::string& name, float degradeRate)
    : FamilyMember(this, ReleaseSkillsAtExit), m_name(name), m_degradeRate(degradeRate) {}

SIM_SkillConfig::~SIM_SkillConfig() = default;

void SIM_SkillConfig::Open(const char* file) {
  Close();
  CSpreadsheet table(file);
  if (table.empty()) {
    // Reported once: every skill made later asks for the table again.
    std::string text = GFormat("Missing skills config: %s", file);
    GErrorOnce(text, text.c_str(), __FILE__, __LINE__);
    return;
  }
  table.ForEachRow([](CSV& csv, const std::string& origin) {
    std::string name = csv.GetNextString();
    float rate = csv.GetNextFloat();
    if (name.empty()) {
      std::string text = GFormat("Skill row without a name in %s", origin.c_str());
      GWarnOnce(text, text.c_str(), __FILE__, __LINE__);
      return;
    }
    new SIM_SkillConfig(name, rate);
  });
}

void SIM_SkillConfig::Close() {
  DeleteAll(All);
}

float SIM_SkillConfig::GetDegradeRate(const std::string& name) {
  if (All.empty()) Open();
  const SIM_SkillConfig* config = FindByName(All, name);
  return config ? config->m_degradeRate : 1.0f;
}
