// <statistics>: the counters of the yearly review and the activities chosen.

#include <string>

#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "SIM_Statistics.h"

void SIM_SaveGame::SaveStatistics() {
  const SIM_Statistics* statistics = SIM_GetStatistics();
  SaveGroup group(this, "statistics");
  {
    SaveGroup list(this, "ints");
    for (const SIM_Statistics::IntCounter& counter : statistics->GetIntCounters()) {
      SaveGroup item(this, "int");
      SaveKeyValue("name", counter.name);
      SaveKeyValue("value", counter.value);
    }
  }
  {
    SaveGroup list(this, "floats");
    for (const SIM_Statistics::FloatCounter& counter : statistics->GetFloatCounters()) {
      SaveGroup item(this, "float");
      SaveKeyValue("name", counter.name);
      SaveKeyValue("value", counter.value);
    }
  }
  {
    SaveGroup list(this, "activities");
    for (const SIM_Statistics::ChosenActivity& activity : statistics->GetActivities()) {
      SaveGroup item(this, "activity");
      SaveKeyValue("name", activity.name);
      SaveKeyValue("guiname", activity.displayName);
      SaveKeyValue("count", activity.count);
    }
  }
}

void SIM_LoadGame::LoadStatistics() {
  SIM_Statistics* statistics = SIM_GetStatistics();
  statistics->Reset();
  Seek("statistics");
  Seek("ints");
  ForEachGroup("int", [&](int) {
    const std::string name = LoadVar("name");
    int value = 0;
    LoadInt(&value, "value");
    statistics->SetCounter(name.c_str(), value);
  });
  Seek("/ints");
  Seek("floats");
  ForEachGroup("float", [&](int) {
    const std::string name = LoadVar("name");
    float value = 0.0f;
    LoadFloat(&value, "value");
    statistics->SetCounter(name.c_str(), value);
  });
  Seek("/floats");
  Seek("activities");
  ForEachGroup("activity", [&](int) {
    const std::string name = LoadVar("name");
    const std::string guiName = LoadVar("guiname");
    int count = 0;
    LoadInt(&count, "count");
    statistics->SetActivityCount(name, guiName, count);
  });
  Seek("/activities");
  Seek("/statistics");
}
