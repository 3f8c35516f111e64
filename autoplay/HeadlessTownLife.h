#pragma once
// How the player without a window answers the town: each evening slot it opens the invitations in
// its phone and answers each with a button its window offers: it goes to the first the window lets
// it accept and its purse allows, pleads poverty where the window offers that (only for an evening
// that costs something) and the cost would cut into the cash it keeps, and otherwise closes it to
// lapse; a romance offer to a single player is accepted, and an invitation to a special event is
// attended. It counts what happened, for vorla2-sim's report.
#include <set>
#include <string>

class HeadlessTownLife {
 public:
  struct Counts {
    int posted = 0;    // invitations received
    int accepted = 0;  // evenings gone to
    int pleaded = 0;   // declined for want of money
    int lapsed = 0;    // left unanswered: a snub at the day's end
    int friendsGained = 0;
    int friendsLost = 0;
    int romances = 0;  // offers accepted
    int specialEvents = 0;  // attended
  };

  static void StartGame();
  // True when the answer was to go: the evening ran and used the slot.
  static bool AnswerInvitations();
  static void AnswerRomanticOffer();
  // A special event's invitation in the phone, not yet answered, opened and attended: true when
  // that used the slot.
  static bool AttendSpecialEvent();
  // Before the night: the invitations never looked at (the evening went to another) lapse.
  static void BeforeNight();
  // After each night: friends made and lost since the last night; the day's answers forgotten.
  static void AfterNight();
  static const Counts& GetCounts() { return TheCounts; }

 private:
  static Counts TheCounts;
  static std::set<const void*> Answered;  // today's invitations already answered
  static std::set<int> Friends;           // the player's friends at the last night, by save identity
  static std::set<std::string> Attended;  // special events gone to, by name
};
