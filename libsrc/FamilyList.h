#pragma once
// A family of objects that keep themselves in a static list of their class, most often `All`: each
// constructor adds its object and each destructor takes it out. The family closes with
// DeleteAll(All), which deletes the members first made first until the list is empty.
#include <list>
#include <vector>

template <class Member>
void DeleteAll(std::list<Member*>& members) {
  while (!members.empty()) delete members.front();
}

// The list and the joining and leaving, for a class that derives from it, last among its bases:
//   class SIM_Book : public FamilyMember<SIM_Book> { ... };
//   SIM_Book::SIM_Book() : FamilyMember(this) {}
// SIM_Book::All holds the books in the order they were made (a std::list unless the family names
// another list type). An object joins once the bases before this one are made, before its own
// members and constructor body, and leaves after its destructor body and members, before the bases
// before this one are destroyed. A class whose constructor or destructor looks at its own family
// on the way (and the list then holds or lacks the object at another moment than a push_back and a
// remove of its own would give) keeps those two lines.
template <class Member, class List = std::list<Member*>>
class FamilyMember {
 public:
  FamilyMember(const FamilyMember&) = delete;
  FamilyMember& operator=(const FamilyMember&) = delete;

  static inline List All;

 protected:
  // The member's own `this`: the base cannot cast to the class still being made.
  explicit FamilyMember(Member* self) : m_self(self) { All.push_back(self); }
  ~FamilyMember() { std::erase(All, m_self); }

 private:
  Member* m_self;
};
