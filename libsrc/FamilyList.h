#pragma once
// A family of objects that keep themselves in a static list of their class, most often `All`: each
// constructor adds its object and each destructor takes it out. The family closes with
// DeleteAll(All), which deletes the members first made first until the list is empty.
#include <list>
#include <string>
#include <vector>

#include "ExitCleanup.h"

template <class Member>
void DeleteAll(std::list<Member*>& members) {
  while (!members.empty()) delete members.front();
}

// The first member of a family (a list of pointers to objects with a GetName) with that name, or
// null.
template <class Family>
typename Family::value_type FindByName(const Family& family, const std::string& name) {
  for (const auto& member : family) {
    if (member->GetName() == name) return member;
  }
  return nullptr;
}

// In a list that owns its items: deletes the first item `pick` chooses, then takes it out of the
// list; false when it chooses none.
template <class Item, class Pick>
bool DeleteFirst(std::list<Item*>& items, Pick pick) {
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (pick(*it)) {
      delete *it;
      items.erase(it);
      return true;
    }
  }
  return false;
}

// The list and the joining and leaving, for a class that derives from it, last among its bases:
//   class SIM_Restaurant : public FamilyMember<SIM_Restaurant> { ... };
//   SIM_Restaurant::SIM_Restaurant() : FamilyMember(this, Close) {}
// SIM_Restaurant::All holds the restaurants in the order they were made (a std::list unless the
// family names another list type), and the function given after `this`, most often the family's
// Close, runs at exit (RegisterExitCleanup) once a member was made.
// An object joins once the bases before this one are made, before its own members and constructor
// body, and leaves after its destructor body and its members, before the bases before this one are
// destroyed. A class whose constructor or destructor looks at its own family on the way, where the
// list would then hold or lack the object at another moment than a push_back and a remove in its
// own bodies give, keeps those two lines instead.
template <class Member, class List = std::list<Member*>>
class FamilyMember {
 public:
  FamilyMember(const FamilyMember&) = delete;
  FamilyMember& operator=(const FamilyMember&) = delete;

  static inline List All;

 protected:
  // The member's own `this`: the base cannot cast to the class still being made.
  explicit FamilyMember(Member* self, ExitCleanupFn closeAtExit = nullptr) : m_self(self) {
    if (closeAtExit) RegisterExitCleanup(closeAtExit);
    All.push_back(self);
  }
  ~FamilyMember() { std::erase(All, m_self); }

 private:
  Member* m_self;
};
