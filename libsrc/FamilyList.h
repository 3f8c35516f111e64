#pragma once
// A family of objects that keep themselves in a static list of their class, most often `All`: each
// constructor adds its object and each destructor takes it out. The family closes with
// DeleteAll(All), which deletes the members first made first until the list is empty.
#include <list>

template <class Member>
void DeleteAll(std::list<Member*>& members) {
  while (!members.empty()) delete members.front();
}
