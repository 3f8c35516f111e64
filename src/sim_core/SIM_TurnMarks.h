#pragma once
// The marks of the day turn: the moments a test watches (a page opened, a report closed, a
// subsystem's night step) record their names here while recording is on, so a test can check the
// order in which the turn reaches them. A mark in a function is TURN_MARK(), which takes its name
// from the function, as "<Class>::<function>", so no name is typed by hand and a renamed function
// renames its mark; Record() takes a name of its own.
//
//   void GUI_PostMortem::Close() { TURN_MARK(); ... }
#include <string>
#include <vector>

class SIM_TurnMarks {
 public:
  // Appends a name while recording.
  static void Record(const char* name);

  // "<Class>::<function>" from a compiler's signature of the function (__PRETTY_FUNCTION__): the
  // return type, the namespaces, the arguments, the qualifiers and any template bindings dropped.
  // A free function keeps its bare name.
  static std::string NameOf(const char* signature);

  static void SetRecording(bool on) { Recording = on; }
  static bool IsRecording() { return Recording; }
  static const std::vector<std::string>& GetCalls() { return Calls; }
  static void Clear() { Calls.clear(); }
  // How often the name was recorded.
  static int Count(const std::string& name);

  // Called after every recorded call with its name (tests look at the state of the game there).
  typedef void (*Observer)(const std::string& name);
  static void SetObserver(Observer observer) { TheObserver = observer; }

 private:
  static bool Recording;
  static std::vector<std::string> Calls;
  static Observer TheObserver;
};

// The name is worked out once per place, the first time the mark is passed.
#define TURN_MARK()                                                                        \
  do {                                                                                     \
    static const std::string turn_mark_name_ = SIM_TurnMarks::NameOf(__PRETTY_FUNCTION__); \
    SIM_TurnMarks::Record(turn_mark_name_.c_str());                                        \
  } while (0)
