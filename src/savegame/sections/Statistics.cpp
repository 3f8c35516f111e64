// <statistics>: the counters of the yearly review and the activities chosen.

#include <string>
#include <type_traits>

#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"
#include "SIM_Statistics.h"

// Three lists go inside one "statistics" group: whole-number counters, float counters, and the
// chosen activities with their counts.
void SIM_SaveGame::SaveStatistics() {
  const SIM_Statistics* statistics = SIM_GetStatistics();
  SaveGroup group(this, "statistics");
  // This generic lambda serves both counter lists, since each element has a name and a value.
  auto counter = [this](const auto& each) {
    SaveKeyValue("name", each.name);
    SaveKeyValue("value", each.value);
  };
  SaveList("ints", "int", statistics->GetIntCounters(), counter);
  SaveList("floats", "float", statistics->GetFloatCounters(), counter);
  auto activity = [this](const SIM_Statistics::ChosenActivity& each) {
    SaveKeyValue("name", each.name);
    SaveKeyValue("guiname", each.displayName);
    SaveKeyValue("count", each.count);
  };
  SaveList("activities", "activity", statistics->GetActivities(), activity);
}

void SIM_LoadGame::LoadStatistics() {
  SIM_Statistics* statistics = SIM_GetStatistics();
  // The reset comes before reading, so a counter absent from the file keeps the value the reset
  // leaves.
  statistics->Reset();
  Seek("statistics");
  // A list of counters, whole numbers or not as `zero` is.
  auto counters = [&](const char* list, const char* item, auto zero) {
    Seek(list);
    ForEachGroup(item, [&](int) {
      const std::string name = LoadVar("name");
      auto value = zero;
      // The type of `zero` picks the reader at compile time: counters("ints", "int", 0) reads an
      // int, while 0.0f reads a float.
      if constexpr (std::is_same_v<decltype(zero), int>) {
        LoadInt(&value, "value");
      } else {
        LoadFloat(&value, "value");
      }
      statistics->SetCounter(name.c_str(), value);
    });
    // The closing tag is built from the list name, so "ints" closes with "/ints".
    Seek((std::string("/") + list).c_str());
  };
  counters("ints", "int", 0);
  counters("floats", "float", 0.0f);
  Seek("activities");
  ForEachGroup("activity", [&](int) {
    const std::string name = LoadVar("name");
    const std::string guiName = LoadVar("guiname");
    int count = 0;
    LoadInt(&count, "count");
    // Each activity's count is set under its name together with the display name read beside it.
    statistics->SetActivityCount(name, guiName, count);
  });
  Seek("/activities");
  Seek("/statistics");
}
