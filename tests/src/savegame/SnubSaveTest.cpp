// A friend who sulked when the game was saved sulks on after the load, and the mark on the friend's
// face says who and over which evening, as it did before the save.
#include <string>

#include "GUI_NPCIcon.h"
#include "GUI_NPCIconParts.h"
#include "GUI_Tooltip.h"
#include "SIM_NPC.h"
#include "SIM_SocialInvitation.h"
#include "SIM_SocialiseType.h"
#include "SIM_Vede.h"
#include "SaveGameTestSupport.h"

namespace {

SIM_NPC* AFriendNotSulking() {
  for (SIM_NPC* npc : SIM_NPC::All) {
    if (npc->DirectFriendOfVede() && !npc->IsSnubbed()) return npc;
  }
  return nullptr;
}

TEST(SnubSave, ASulkingFriendsMarkNamesTheFriendAndTheEveningAfterALoad) {
  savetest::PlayNights(1, 5);
  SIM_NPC* sulking = AFriendNotSulking();
  ASSERT_NE(sulking, nullptr);
  ASSERT_FALSE(SIM_SocialiseType::All.empty());
  SIM_SocialiseType* evening = SIM_SocialiseType::All.front();
  sulking->Snub(SIM_SocialInvitation::Create(sulking, evening, SIM_SocialInvitation::IMPORTANCE_IMPORTANT));
  ASSERT_TRUE(sulking->IsSnubbed());
  const int slid = sulking->GetSLID();
  const std::string name = sulking->GetForeName();
  const std::string cause = sulking->GetSnubCause();
  ASSERT_FALSE(cause.empty());

  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("sulk")) << SIM_GetSaveGame()->GetLastError();
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("sulk")) << SIM_GetLoadGame()->GetFailureText();

  auto* loaded = dynamic_cast<SIM_NPC*>(SIM_Person::GetBySLID(slid));
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsSnubbed());
  EXPECT_EQ(loaded->GetSnubCause(), cause);
  ASSERT_NE(loaded->GetIcon(), nullptr);
  ASSERT_NE(loaded->GetIcon()->GetSnubIcon(), nullptr);
  const std::string& text = loaded->GetIcon()->GetSnubIcon()->GetTooltip()->GetText();
  EXPECT_NE(text.find(name), std::string::npos) << text;
  EXPECT_NE(text.find(cause), std::string::npos) << text;
  savetest::ExpectCleanLog();
}

}  // namespace
