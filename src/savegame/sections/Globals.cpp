// <globals>: the game-wide named values, in their order.

#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "SIM_LoadGame.h"
#include "SIM_NamedValue.h"
#include "SIM_SaveGame.h"
#include "SIM_Weather.h"

void SIM_SaveGame::SaveGlobals() {
  SaveList("globals", "global", SIM_NamedValueList::Globals.GetRawList(), [this](const SIM_NamedValue* value) {
    SaveKeyValue("name", value->GetName());
    SaveKeyValue("guiname", value->GetGUIName());
    SaveKeyValue("value", value->GetValue());
  });
}

void SIM_LoadGame::LoadGlobals() {
  Seek("globals");
  // Values the reset made already (the home's dirt is an attribute of its own) keep their object
  // and take the saved value; the list ends up in the file's order.
  SIM_NamedValueList& globals = SIM_NamedValueList::Globals;
  std::vector<SIM_NamedValue*> ordered;
  ForEachGroup("global", [&](int) {
    const std::string name = LoadVar("name");
    const std::string guiName = LoadVar("guiname");
    float value = 0.0f;
    LoadFloat(&value, "value");
    SIM_NamedValue* existing = nullptr;
    for (SIM_NamedValue* each : globals.GetRawList()) {
      if (each->GetName() == name) existing = each;
    }
    if (!existing) {
      existing = new SIM_NamedValue(name, guiName, value);
      globals.AddValue(existing);
    }
    existing->SetValue(value);
    if (std::find(ordered.begin(), ordered.end(), existing) == ordered.end()) ordered.push_back(existing);
  });
  Seek("/globals");
  // What the reading itself set on the way (the flags of the job held before the job section)
  // and the file does not hold goes.
  std::list<SIM_NamedValue*> rest = globals.GetRawList();
  globals.RemoveAll();
  for (SIM_NamedValue* value : ordered) globals.AddValue(value);
  for (SIM_NamedValue* value : rest) {
    if (std::find(ordered.begin(), ordered.end(), value) == ordered.end()) delete value;
  }
  m_globalOrder.clear();
  for (SIM_NamedValue* value : ordered) m_globalOrder.push_back(value->GetName());
  // The weather the file holds, not the one the program had before the load.
  SIM_GetWeather()->RestoreFromGlobals();
}
