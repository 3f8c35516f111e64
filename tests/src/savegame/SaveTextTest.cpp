// Whatever text the game holds, its save holds and its loader reads: names and labels of every
// byte come back as they were, and a mod's evening class whose name held a tab is cleaned where
// its table is read, so that the saves of a player enrolled in it still load.
#include <string>

#include "GDebug.h"
#include "Game.h"
#include "HOOK_EveningClassType.h"
#include "SIM_NamedValue.h"
#include "SIM_PetBase.h"
#include "SIM_Projects.h"
#include "SIM_Statistics.h"
#include "SIM_Vede.h"
#include "SaveGameTestSupport.h"

namespace {

using savetest::SaveFile;

// Every byte value from 1 to 255, the control bytes and the code page's undefined ones among them.
std::string EveryByte(const std::string& prefix) {
  std::string text = prefix;
  for (int byte = 1; byte <= 255; ++byte) text += (char)byte;
  return text;
}

TEST(SaveText, NamesAndLabelsOfEveryByteComeBackAsTheyWere) {
  savetest::PlayNights(2);
  const std::string town = EveryByte("town "), forename = EveryByte("fore "), surname = EveryByte("sur ");
  const std::string pet = EveryByte("pet "), song = EveryByte("song "), label = EveryByte("label ");
  GetGame()->SetTownName(town.c_str());
  SIM_GetVede()->SetNames(forename, surname);
  ASSERT_FALSE(SIM_PetBase::All.empty());
  SIM_PetBase::All.front()->SetPetName(pet);
  SIM_GetSongWriting()->Restore(0.5f, 0.25f, song, {0.5f});
  SIM_NamedValueList::Globals.AddValue(new SIM_NamedValue("every_byte", label, 0.5f));
  SIM_GetStatistics()->SetActivityCount("every_byte", label, 3);

  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("bytes")) << SIM_GetSaveGame()->GetLastError();
  const std::string first = SaveFile("bytes");
  // The file's lines hold no control byte: each is written by its number.
  for (char c : first) ASSERT_TRUE((unsigned char)c >= 0x20 || c == '\n') << "byte " << (int)(unsigned char)c;
  EXPECT_NE(first.find("&#9;&#10;&#11;"), std::string::npos);

  GetGame()->SetTownName("Elsewhere");
  SIM_GetVede()->SetNames("Sam", "Lee");
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("bytes")) << SIM_GetLoadGame()->GetFailureText();
  EXPECT_EQ(GetGame()->GetTownName(), town);
  EXPECT_EQ(SIM_GetVede()->GetForeNameAsWritten(), forename);
  EXPECT_EQ(SIM_GetVede()->GetSurNameAsWritten(), surname);
  EXPECT_EQ(SIM_PetBase::All.front()->GetPetNameAsWritten(), pet);
  EXPECT_EQ(SIM_GetSongWriting()->GetGUIName(), song);
  // Looked up without moving it to the front, as a look-up by name would.
  const SIM_NamedValue* global = nullptr;
  for (const SIM_NamedValue* value : SIM_NamedValueList::Globals.GetRawList())
    if (value->GetName() == "every_byte") global = value;
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->GetGUIName(), label);
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("bytes again"));
  EXPECT_EQ(SaveFile("bytes again"), first);
  savetest::ExpectCleanLog();
}

// The mod's row: a class of the technical school on every day of the year, a tab in its name.
constexpr const char* kModClasses =
    "Columns: #,school,name,description,script,fee,first month,last month,day 0..day 6,unused,#,progress\n"
    "#,TECHNICAL,Pot\ttery,Throwing pots,,10,-1,-1,1,1,1,1,1,1,1,,#,0.1\n";

TEST(SaveText, AModClassWithATabInItsNameIsCleanedAndItsSavesLoad) {
  savetest::PlayNights(1);
  const std::string file = GetGame()->GetModClassesDir() + "/pottery.csv";
  testsupport::WriteFile(file, kModClasses);
  HOOK_EveningClassType::Open();
  HOOK_EveningClassType* pottery = nullptr;
  for (HOOK_EveningClassType* cls : HOOK_EveningClassType::AllClasses)
    if (cls->GetOrigin() == file + ":2") pottery = cls;
  ASSERT_NE(pottery, nullptr);

  // Enrolled, the player's saves, the nightly one among them, load.
  pottery->Enroll();
  ASSERT_TRUE(SIM_GetSaveGame()->SaveGame("autosave"));
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("autosave")) << SIM_GetLoadGame()->GetFailureText();
  ASSERT_EQ(HOOK_EveningClassType::Enrolled.size(), 1u);
  savetest::PlayNights(1, 0, false);
  ASSERT_TRUE(SIM_GetLoadGame()->LoadGame("autosave")) << SIM_GetLoadGame()->GetFailureText();
  ASSERT_EQ(HOOK_EveningClassType::Enrolled.size(), 1u);

  // The tab was read as a blank, with one warning naming the file, the line and the column.
  EXPECT_EQ(HOOK_EveningClassType::Enrolled.front()->GetName(), "Pot tery");
  const std::string log = testsupport::ReadFile(GetDebug()->GetPath());
  const std::string warning = file + ":2: column 16: a control byte 0x09; read as a blank";
  ASSERT_NE(log.find(warning), std::string::npos) << log;
  EXPECT_EQ(log.find(warning, log.find(warning) + 1), std::string::npos) << "one warning, however often it is read";
  savetest::ExpectCleanLog();
}

}  // namespace
