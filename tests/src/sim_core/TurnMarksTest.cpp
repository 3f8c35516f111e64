// The day turn's marks: the name TURN_MARK() takes from the function it stands in, and the record of
// every mark passed while recording.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SIM_TurnMarks.h"

namespace {

// Signatures as GCC and Clang write them; the name keeps only the class and the function.
TEST(TurnMarks, NameOfKeepsTheClassAndTheFunctionOfASignature) {
  const struct {
    const char* signature;
    const char* name;
  } cases[] = {
      {"void SIM_NPC::Open()", "SIM_NPC::Open"},
      {"static void SIM_NPC::Open()", "SIM_NPC::Open"},
      {"virtual void SIM_Charity::NextDay()", "SIM_Charity::NextDay"},
      {"void GUI_Avatar::DrawAt(V2)", "GUI_Avatar::DrawAt"},
      {"bool SIM_Person::DirectFriendOfVede() const", "SIM_Person::DirectFriendOfVede"},
      {"static SIM_JobBase* SIM_JobBase::GetJobByGUID(int)", "SIM_JobBase::GetJobByGUID"},
      {"SIM_JobBase *SIM_JobBase::GetJobByGUID(int)", "SIM_JobBase::GetJobByGUID"},
      {"const std::string& SIM_X::Name(const std::map<std::string, int>&) const &", "SIM_X::Name"},
      {"std::vector<std::__cxx11::basic_string<char> > SIM_X::List(void (*)(int))", "SIM_X::List"},
      {"GUI_Fish::GUI_Fish(KIND)", "GUI_Fish::GUI_Fish"},
      {"GUI_X::~GUI_X()", "GUI_X::~GUI_X"},
      {"T GUI_List<T>::Front() [with T = int]", "GUI_List::Front"},
      {"void ns::inner::GUI_X::Draw()", "GUI_X::Draw"},
      {"void {anonymous}::GUI_X::Draw()", "GUI_X::Draw"},
      {"void (anonymous namespace)::GUI_X::Draw()", "GUI_X::Draw"},
      {"void SIM_HookShopping()", "SIM_HookShopping"},
      {"bool GUI_X::operator()(int)", "GUI_X::operator()"},
  };
  for (const auto& c : cases) EXPECT_EQ(SIM_TurnMarks::NameOf(c.signature), c.name) << c.signature;
}

// Marks in every kind of function, as the game marks them.
class GUI_Sample {
 public:
  GUI_Sample() { TURN_MARK(); }
  static void Open() { TURN_MARK(); }
  virtual bool IsOpen() const {
    TURN_MARK();
    return false;
  }
  virtual ~GUI_Sample() = default;
};

int SIM_HookSample() {
  TURN_MARK();
  return 0;
}

TEST(TurnMarks, EveryMarkPassedWhileRecordingIsRecordedWithItsFunctionsName) {
  SIM_TurnMarks::Clear();
  GUI_Sample::Open();  // not recording yet
  SIM_TurnMarks::SetRecording(true);
  for (int i = 0; i < 2; ++i) {
    GUI_Sample sample;
    GUI_Sample::Open();
    sample.IsOpen();
    SIM_HookSample();
  }
  SIM_TurnMarks::Record("a name of its own");
  SIM_TurnMarks::SetRecording(false);
  GUI_Sample::Open();  // nor now

  const std::vector<std::string> once = {"GUI_Sample::GUI_Sample", "GUI_Sample::Open", "GUI_Sample::IsOpen",
                                         "SIM_HookSample"};
  std::vector<std::string> expected = once;
  expected.insert(expected.end(), once.begin(), once.end());
  expected.push_back("a name of its own");
  EXPECT_EQ(SIM_TurnMarks::GetCalls(), expected);
  EXPECT_EQ(SIM_TurnMarks::Count("GUI_Sample::Open"), 2);
}

}  // namespace
