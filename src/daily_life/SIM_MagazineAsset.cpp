/*
 * One issue of a magazine title, built as an asset that copies the title's name, GUI name,
 * texture, description and price, and marked stealable. Each night ProcessMagazines reads the
 * first owned issue in All, unless the player is too tired. Read runs the title's scripts and
 * advances the read fraction. When the fraction reaches 1, Read deletes the issue. The destructor
 * closes a details window showing this issue and unlinks the issue from its title.
 */
#include "SIM_MagazineAsset.h"

#include "GDebug.h"
#include "GUI_Assets.h"
#include "GUI_MagazineDetails.h"
#include "SIM_GlobalVariable.h"
#include "SIM_Magazine.h"
#include "SIM_TurnMarks.h"
#include "SIM_Vede.h"

SIM_MagazineAsset::SIM_MagazineAsset(SIM_Magazine* magazine)
    : FamilyMember<SIM_MagazineAsset>(this), m_magazine(magazine) {
  GAssert(magazine != nullptr, __FILE__, __LINE__);
  if (magazine) {
    SetName(magazine->GetName());
    SetGUIName(magazine->GetGUIName());
    SetTextureName(magazine->GetTextureName());
    SetDescription(magazine->GetDescription());
    SetPrice(magazine->GetPrice(), 0.0f);
  }
  SetFlag(STEALABLE, true);
}

SIM_MagazineAsset::~SIM_MagazineAsset() {
  if (GUI_MagazineDetails::PTheWindow && GUI_MagazineDetails::PTheWindow->GetIssue() == this) GUI_MagazineDetails::Close();
  if (m_magazine) m_magazine->GetIssues().remove(this);
}

void SIM_MagazineAsset::Clicked() { GUI_MagazineDetails::Create(this); }

void SIM_MagazineAsset::Read() {
  if (m_magazine) m_magazine->Read();
  // With MAGAZINE_PERCENT_PER_DAY at 0.25, an issue is finished on the fourth night.
  m_read += SIM_GetGlobalVariables()->Get("MAGAZINE_PERCENT_PER_DAY");
  if (m_read < 1.0f) return;
  SetOwned(false);
  // Another issue of the title may still be owned: its flag stays then.
  if (!GetOwnedByName(GetName())) SetGlobalValue(0.0f);
  // Nothing after this touches the object's members; only the asset list is refreshed.
  delete this;
  GUI_GetAssets()->Refresh();
}

void SIM_MagazineAsset::ProcessMagazines() {
  TURN_MARK();
  // Reading is skipped once tiredness reaches the limit.
  if (SIM_GetGlobalVariables()->Get("MAGAZINE_MAX_TIREDNESS") <= SIM_GetVede()->GetValue("tiredness")) return;
  for (SIM_MagazineAsset* issue : All) {
    if (!issue->IsOwned()) continue;
    issue->Read();
    // One issue per night. Returning also avoids iterating All after Read may have deleted the
    // issue.
    return;
  }
}
