/*
 * Tracks how dirty the home is as the game-wide value "glob_dirt", which GetDirtValue makes on
 * first use; m_cache holds the last copy read. Scripts raise the value through the "dirtyhome"
 * hook and reset it through "cleanhome", which the constructor registers. NextDay adds the pet
 * bonus and raises the dirty-house event once the value passes 0.5.
 */
#include "SIM_Dirt.h"

#include "GUI_Dirt.h"
#include "GUI_EventList.h"
#include "GUI_HintHelp.h"
#include "SIM_Attribute.h"
#include "SIM_FunctionTable.h"
#include "SIM_GlobalVariable.h"
#include "SIM_NamedValue.h"
#include "Singleton.h"

SIM_Dirt* SIM_GetDirt() { return StaticInstance<SIM_Dirt>(); }

void SIM_HookCleanHome() { SIM_GetDirt()->CleanHome(); }

SIM_Dirt::SIM_Dirt() { SIM_GetFunctionTable()->AddHook("cleanhome", SIM_HookCleanHome); }

SIM_NamedValue* SIM_Dirt::GetDirtValue() {
  SIM_NamedValue* dirt = SIM_NamedValueList::Globals.GetNamedValue("glob_dirt");
  if (!dirt) {
    dirt = new SIM_Attribute("glob_dirt", "Dirt", 0.0f);
    SIM_NamedValueList::Globals.AddValue(dirt);
  }
  return dirt;
}

void SIM_Dirt::Initialise() {
  GetDirtValue()->SetValue(0.0f);
  m_cache = 0.0f;
}

void SIM_Dirt::DirtyHome() {
  float rate = SIM_GetGlobalVariables()->Get("GV_DIRT_ACCUMULATE_RATE");
  // A dishwasher cuts the rate by a quarter, so a rate of 0.1 adds 0.075; ProcOperator keeps the
  // result within 0..1.
  if (SIM_NamedValueList::Globals.IsTrue("dishwasher")) rate *= 0.75f;
  GetDirtValue()->ProcOperator("+=", rate);
}

void SIM_Dirt::CleanHome() {
  GetDirtValue()->SetValue(0.0f);
  m_cache = 0.0f;
  GUI_GetDirt()->Process();
}

void SIM_Dirt::NextDay() {
  float bonus = 0.0f;
  // Dog and cat each add the bonus once, so keeping both pets adds it twice.
  if (SIM_NamedValueList::Globals.IsTrue("dog")) bonus += SIM_GetGlobalVariables()->Get("GV_DIRT_PET_BONUS");
  if (SIM_NamedValueList::Globals.IsTrue("cat")) bonus += SIM_GetGlobalVariables()->Get("GV_DIRT_PET_BONUS");
  SIM_NamedValue* dirt = GetDirtValue();
  dirt->ProcOperator("+=", bonus);
  m_cache = dirt->GetValue();
  if (m_cache > 0.5f) {
    GUI_GetEventList()->AddEvent("DIRTY_HOUSE");
    GUI_GetEventList()->SetAfterWorkEvent(true);
    GUI_HintHelp::Launch("dirt_threshhold");
  }
}

void SIM_Dirt::RefreshDirtCache() { m_cache = GetDirtValue()->GetValue(); }
