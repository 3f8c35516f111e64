/*
 * Keeps named counters in two lists, integers and floats, each name created on its first update.
 * It also keeps per-activity choice counts and a pausable play timer. Lookups walk the lists by
 * name, and a missing name reads as 0.
 */
#include "SIM_Statistics.h"

#include "Singleton.h"

SIM_Statistics* SIM_GetStatistics() { return StaticInstance<SIM_Statistics>(); }

namespace {

// The counter of that name takes `value` through `apply(held, value)`; a name not counted yet
// starts at `value`.
template <class Counter, class Apply>
void UpdateCounter(std::list<Counter>& counters, const std::string& name, decltype(Counter::value) value, Apply apply) {
  for (Counter& counter : counters) {
    if (counter.name == name) {
      apply(counter.value, value);
      return;
    }
  }
  // A new name starts at value whatever apply does: CheckHighest with -3 on an unknown name stores
  // -3.
  counters.push_back({name, value});
}

// The value of the counter of that name; 0 when there is none.
template <class Counter>
decltype(Counter::value) CounterValue(const std::list<Counter>& counters, const std::string& name) {
  for (const Counter& counter : counters) {
    if (counter.name == name) return counter.value;
  }
  return 0;
}

const auto kCounterAdd = [](auto& held, auto amount) { held += amount; };
const auto kCounterSet = [](auto& held, auto value) { held = value; };
const auto kCounterRaise = [](auto& held, auto value) {
  if (value > held) held = value;
};

}  // namespace

// A paused timer with time on it resumes and keeps its total; otherwise the timer starts afresh.
void SIM_Statistics::StartTimer() {
  if (m_timer.IsPaused() && m_timer.GetElapsed() > 0.0) {
    m_timer.UnPauseTimer();
  } else {
    m_timer.StartTimer();
  }
}

void SIM_Statistics::StopTimer() {
  // Updated before pausing so the time up to now is counted.
  m_timer.Update();
  m_timer.PauseTimer();
}

void SIM_Statistics::ChangeCounter(int amount, const std::string& name) {
  UpdateCounter(m_ints, name, amount, kCounterAdd);
}

void SIM_Statistics::ChangeCounter(float amount, const std::string& name) {
  UpdateCounter(m_floats, name, amount, kCounterAdd);
}

// A null name is ignored.
void SIM_Statistics::SetCounter(const char* name, int value) {
  if (name) UpdateCounter(m_ints, name, value, kCounterSet);
}

void SIM_Statistics::SetCounter(const char* name, float value) {
  if (name) UpdateCounter(m_floats, name, value, kCounterSet);
}

void SIM_Statistics::CheckHighest(float value, const std::string& name) {
  UpdateCounter(m_floats, name, value, kCounterRaise);
}

int SIM_Statistics::GetIntCounter(const std::string& name) const { return CounterValue(m_ints, name); }

float SIM_Statistics::GetFloatCounter(const std::string& name) const { return CounterValue(m_floats, name); }

void SIM_Statistics::IncrementActivity(const std::string& name, const std::string& displayName) {
  for (ChosenActivity& a : m_activities) {
    if (a.name == name) {
      ++a.count;
      return;
    }
  }
  m_activities.push_back({name, displayName, 1});
}

void SIM_Statistics::SetActivityCount(const std::string& name, const std::string& displayName, int count) {
  // Appends without looking for the name, so GetActivityCount and IncrementActivity see only the
  // first entry of a name.
  m_activities.push_back({name, displayName, count});
}

int SIM_Statistics::GetActivityCount(const std::string& name) const {
  for (const ChosenActivity& a : m_activities) {
    if (a.name == name) return a.count;
  }
  return 0;
}

std::string SIM_Statistics::GetFavoriteActivity() const {
  const ChosenActivity* best = nullptr;
  for (const ChosenActivity& a : m_activities) {
    // The strict > keeps the earliest of equal counts; with no activities the result is "".
    if (!best || a.count > best->count) best = &a;
  }
  return best ? best->displayName : std::string();
}

// The timer is left as it is.
void SIM_Statistics::Reset() {
  m_ints.clear();
  m_floats.clear();
  m_activities.clear();
}
