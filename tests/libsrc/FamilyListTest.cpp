// The families kept in a static list (FamilyList.h) and the one-of-a-kind objects made on first use
// (Singleton.h).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <list>
#include <string>
#include <vector>

#include "FamilyList.h"
#include "Singleton.h"

namespace {

std::vector<std::string> g_listedSeen;

// A polymorphic base made before the family's own base: joining must not cast `this` down to a
// class whose construction has not reached it (the sanitizer tree checks every such cast).
class ListedDrawable {
 public:
  virtual ~ListedDrawable() = default;
  virtual std::string Kind() const { return "drawable"; }
};

class ListedItem : public ListedDrawable, public FamilyMember<ListedItem> {
 public:
  explicit ListedItem(std::string name) : FamilyMember(this), m_name(std::move(name)) {
    // The item is in the list by its constructor's body.
    g_listedSeen.push_back(m_name + (All.empty() || All.back() != this ? " not yet" : " in"));
  }
  ~ListedItem() override { g_listedSeen.push_back("~" + m_name + (Has(this) ? " still in" : " out")); }
  std::string Kind() const override { return "item"; }
  const std::string& Name() const { return m_name; }

  static bool Has(const ListedItem* item) {
    for (const ListedItem* each : All) {
      if (each == item) return true;
    }
    return false;
  }

 private:
  std::string m_name;
};

// A member of two families, its class's own and its base's, like a book among the possessions.
class ListedBook : public ListedItem, public FamilyMember<ListedBook> {
 public:
  explicit ListedBook(std::string name) : ListedItem(std::move(name)), FamilyMember<ListedBook>(this) {}
  using FamilyMember<ListedBook>::All;
};

class ListedRow : public FamilyMember<ListedRow, std::vector<ListedRow*>> {
 public:
  explicit ListedRow(int id) : FamilyMember(this), m_id(id) {}
  int Id() const { return m_id; }

 private:
  int m_id;
};

std::vector<std::string> ListedNames(const std::list<ListedItem*>& items) {
  std::vector<std::string> names;
  for (const ListedItem* item : items) names.push_back(item->Name());
  return names;
}

TEST(FamilyList, MembersJoinInTheOrderMadeAndLeaveWhenDeleted) {
  g_listedSeen.clear();
  new ListedItem("a");
  ListedItem* b = new ListedItem("b");
  new ListedItem("c");
  EXPECT_EQ(ListedNames(ListedItem::All), (std::vector<std::string>{"a", "b", "c"}));
  delete b;
  EXPECT_EQ(ListedNames(ListedItem::All), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(ListedItem::All.front()->Kind(), "item");
  // The family closes first made first.
  DeleteAll(ListedItem::All);
  EXPECT_TRUE(ListedItem::All.empty());
  EXPECT_EQ(g_listedSeen,
            (std::vector<std::string>{"a in", "b in", "c in", "~b still in", "~a still in", "~c still in"}));
}

TEST(FamilyList, AMemberOfTwoFamiliesIsInBothAndLeavesBoth) {
  ListedItem* plain = new ListedItem("plain");
  ListedBook* book = new ListedBook("book");
  EXPECT_EQ(ListedNames(ListedItem::All), (std::vector<std::string>{"plain", "book"}));
  ASSERT_EQ(ListedBook::All.size(), 1u);
  EXPECT_EQ(ListedBook::All.front(), book);
  delete book;
  EXPECT_TRUE(ListedBook::All.empty());
  EXPECT_EQ(ListedNames(ListedItem::All), (std::vector<std::string>{"plain"}));
  delete plain;
  EXPECT_TRUE(ListedItem::All.empty());
}

TEST(FamilyList, AFamilyMayKeepAnotherListType) {
  ListedRow* first = new ListedRow(1);
  ListedRow* second = new ListedRow(2);
  ListedRow* third = new ListedRow(3);
  delete second;
  ASSERT_EQ(ListedRow::All.size(), 2u);
  EXPECT_EQ(ListedRow::All[0]->Id(), 1);
  EXPECT_EQ(ListedRow::All[1]->Id(), 3);
  delete first;
  delete third;
  EXPECT_TRUE(ListedRow::All.empty());
}

// Says at exit whether it was destroyed then.
template <int Tag>
struct ExitWitness {
  ~ExitWitness() {
    std::fprintf(stderr, "witness %d destroyed\n", Tag);
    if (Tag == 2) std::_Exit(3);  // a lasting object destroyed: the exit code tells
  }
};

TEST(Singleton, EachFormHandsOutOneObject) {
  EXPECT_EQ(StaticInstance<ExitWitness<1>>(), StaticInstance<ExitWitness<1>>());
  EXPECT_EQ(LastingInstance<ExitWitness<2>>(), LastingInstance<ExitWitness<2>>());
}

TEST(Singleton, TheStaticFormIsDestroyedAtExitAndTheLastingFormNever) {
  EXPECT_EXIT(
      {
        StaticInstance<ExitWitness<1>>();
        LastingInstance<ExitWitness<2>>();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "witness 1 destroyed");
}

}  // namespace
