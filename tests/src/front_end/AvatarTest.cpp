// The player's figure headless: re-dressing for the other gender, presets byte for byte, the
// figure that a missing layer or no preset at all still gives, the draw order with work clothes
// and sunglasses, and bad layer files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "D3DEngine.h"
#include "FrontEndTestSupport.h"
#include "Game.h"
#include "GFileList.h"
#include "GUI_Avatar.h"
#include "IniLoader.h"
#include "SIM_NamedValue.h"
#include "SIM_Vede.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

using frontendtest::LinesWith;
using frontendtest::LogText;

class AvatarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GetGame()->InitDirectories();
    D3DEngine* engine = GetD3DEngine();
    engine->Initialise(nullptr, nullptr, 1024, 768, 32, false, true);
    engine->AddBitmapDirectories("data/bitmaps", true);
    avatar = GUI_GetAvatar();
    avatar->Init();
    D3DEngine::GetRecorder().SetEnabled(true);
  }

  std::string Preset(const std::string& name) { return "data/avatarpresets/" + name + ".txt"; }

  // A figure in the user's folder, NAME.txt: a copy of a preset with one line replaced. Its path, or
  // "" when the preset has no such line.
  std::string UserPreset(const std::string& name, const std::string& preset, const std::string& from,
                         const std::string& to) {
    std::string text = testsupport::ReadFile(testsupport::ResourcesRoot() + "/" + Preset(preset));
    if (text.find(from) == std::string::npos) return "";
    text.replace(text.find(from), from.size(), to);
    const std::string path = GetGame()->GetUserDir() + "/avatars/" + name + ".txt";
    testsupport::WriteFile(path, text);
    return path;
  }

  // The ten GUI names a user avatar file names, in slot order.
  static std::vector<std::string> NamesIn(const std::string& path) {
    IniLoader ini;
    ini.LoadSection("textures", path.c_str());
    std::vector<std::string> names;
    for (const std::string& slot : GUI_AvatarLayer::TypeNames) names.push_back(ini.GetValue(slot.c_str()));
    return names;
  }

  static std::vector<std::string> UserAvatars() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(GetGame()->GetUserDir() + "/avatars")) out.push_back(e.path());
    return out;
  }

  // The figure saved as a user avatar names ten layers that exist.
  void ExpectTenFilledSlotsSaved() {
    for (int slot = 0; slot < AVATAR_LAYER_COUNT; ++slot) EXPECT_NE(avatar->GetLayer(slot), nullptr) << slot;
    for (const std::string& old : UserAvatars()) fs::remove(old);
    avatar->SaveUserAvatar();
    const std::vector<std::string> saved = UserAvatars();
    ASSERT_EQ(saved.size(), 1u);
    const std::vector<std::string> names = NamesIn(saved[0]);
    ASSERT_EQ(names.size(), size_t(AVATAR_LAYER_COUNT));
    for (const std::string& name : names) {
      EXPECT_FALSE(name.empty());
      EXPECT_NE(GUI_AvatarLayer::GetByGUIName(name), nullptr) << name;
    }
  }

  GUI_Avatar* avatar = nullptr;
};

// What a skin of the other gender leaves: each filled slot's first layer for that gender, then the
// children those layers bring.
TEST_F(AvatarTest, ASkinOfTheOtherGenderReDressesEverySlotWithThatGendersFirstLayer) {
  const struct {
    const char* preset;
    SIM_GENDER to;
  } cases[] = {{"casual_man", SIM_FEMALE}, {"bookish_man", SIM_FEMALE}, {"smart_woman", SIM_MALE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preset);
    ASSERT_TRUE(avatar->ApplyPreset(Preset(c.preset).c_str()));
    ASSERT_NE(avatar->GetLayer(AVATAR_SKIN)->GetGender(), c.to);

    GUI_AvatarLayer* expected[AVATAR_LAYER_COUNT] = {};
    for (int slot = 0; slot < AVATAR_LAYER_COUNT; ++slot)
      if (slot != AVATAR_SKIN) expected[slot] = GUI_AvatarLayer::GetValidChild(AVATARLAYER(slot), c.to);
    for (int slot = 0; slot < AVATAR_LAYER_COUNT; ++slot) {
      if (!expected[slot] || expected[slot]->GetChildName().empty()) continue;
      expected[GUI_AvatarLayer::TypeFromName(expected[slot]->GetChildType())] =
          GUI_AvatarLayer::GetByGUIName(expected[slot]->GetChildName());
    }

    GUI_AvatarLayer* skin = GUI_AvatarLayer::GetValidChild(AVATAR_SKIN, c.to);
    avatar->SetLayer(AVATAR_SKIN, skin);
    EXPECT_EQ(avatar->GetLayer(AVATAR_SKIN), skin);
    for (int slot = 0; slot < AVATAR_LAYER_COUNT; ++slot) {
      if (slot == AVATAR_SKIN) continue;
      ASSERT_NE(avatar->GetLayer(slot), nullptr) << GUI_AvatarLayer::TypeNames[slot];
      EXPECT_EQ(avatar->GetLayer(slot), expected[slot]) << GUI_AvatarLayer::TypeNames[slot] << " holds "
                                                        << avatar->GetLayer(slot)->GetGUIName();
      EXPECT_EQ(avatar->GetLayer(slot)->GetGender(), c.to);
      EXPECT_TRUE(avatar->GetLayer(slot)->GetVisible());
    }
  }
}

TEST_F(AvatarTest, AChildComesAlongAndATintStaysWithItsLayer) {
  ASSERT_TRUE(avatar->ApplyPreset(Preset("casual_man").c_str()));
  GUI_AvatarLayer* overcoat = GUI_AvatarLayer::GetByGUIName("Man's Overcoat");
  GUI_AvatarLayer* plain = avatar->GetLayer(AVATAR_COAT);
  ASSERT_NE(overcoat, nullptr);
  overcoat->SetColors(10, 20, 30, 255);

  avatar->SetLayer(AVATAR_COAT, overcoat);
  EXPECT_EQ(avatar->GetLayer(AVATAR_COATBEHIND)->GetGUIName(), "Man's Overcoat Back");
  avatar->SetLayer(AVATAR_COAT, plain);
  EXPECT_EQ(avatar->GetLayer(AVATAR_COATBEHIND)->GetGUIName(), "Male Coat Behind None");
  avatar->SetLayer(AVATAR_COAT, overcoat);
  const LibColor tint = avatar->GetLayer(AVATAR_COAT)->GetColorTint();
  EXPECT_EQ(tint.r, 10);
  EXPECT_EQ(tint.g, 20);
  EXPECT_EQ(tint.b, 30);

  avatar->SetLayer(AVATAR_COAT, nullptr);  // no layer: nothing changes
  EXPECT_EQ(avatar->GetLayer(AVATAR_COAT), overcoat);
}

// Read and written again, every shipped preset comes out byte for byte; and it dresses the figure
// in one gender only.
TEST_F(AvatarTest, PresetsComeOutAsTheyWentIn) {
  GFileList presets;
  presets.StoreFullPaths();
  presets.AddFiles("data/avatarpresets/*.txt");
  ASSERT_GE(presets.Count(), 4u);
  const std::string out = testsupport::TestRoot() + "/preset_copy.txt";
  for (const std::string& path : presets.Names()) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(avatar->ApplyPreset(path.c_str()));
    ASSERT_TRUE(avatar->SavePreset(out.c_str()));
    EXPECT_EQ(testsupport::ReadFile(out), testsupport::ReadFile(testsupport::ResourcesRoot() + "/" + path));
  }
}

// The player's figure is saved into the user folder at the end of a game: a full disk or a
// read-only folder leaves no half-written preset behind (it would dress a later figure wrongly) and
// costs one line in the debug log.
TEST_F(AvatarTest, APresetThatCannotBeWrittenLeavesNothingBehind) {
  ASSERT_TRUE(avatar->ApplyPreset(Preset("smart_woman").c_str()));
  for (const std::string& old : UserAvatars()) fs::remove(old);
  for (const testsupport::WriteFault& fault : testsupport::WriteFaults()) {
    SCOPED_TRACE(fault.what);
    const size_t before = LogText().size();
    fault.set(true);
    avatar->SaveUserAvatar();
    fault.set(false);
    EXPECT_TRUE(UserAvatars().empty());
    const std::string log = LogText().substr(before);
    EXPECT_EQ(LinesWith(log, "cannot be written"), 1) << log;
  }
  ExpectTenFilledSlotsSaved();
}

TEST_F(AvatarTest, APresetNamingAMissingLayerStillGivesTenFilledSlots) {
  const std::string path =
      UserPreset("broken", "smart_woman", "AVATAR_TIE = Woman's Necklace", "AVATAR_TIE = Woman's Tiara");
  ASSERT_FALSE(path.empty());

  ASSERT_TRUE(avatar->ApplyPreset(path.c_str()));
  EXPECT_EQ(avatar->GetLayer(AVATAR_TIE), GUI_AvatarLayer::GetValidChild(AVATAR_TIE, SIM_FEMALE));
  const std::string log = LogText();
  EXPECT_EQ(LinesWith(log, "broken.txt"), 1) << log;
  EXPECT_EQ(LinesWith(log, "AVATAR_TIE"), 1);
  fs::remove(path);
  ExpectTenFilledSlotsSaved();
}

// A layer given a name that reads as one ("Mans Tie 1" became "Man's Striped Tie", "Mans Tie 2" "Man's
// Plain Tie") is still found
// by its old name, as a figure in the user's folder and a saved game name it: the figure wears the
// same tie, with no warning.
TEST_F(AvatarTest, ARenamedLayerIsStillFoundByItsOldName) {
  GUI_AvatarLayer* striped = GUI_AvatarLayer::GetByGUIName("Man's Striped Tie");
  ASSERT_NE(striped, nullptr);
  EXPECT_EQ(GUI_AvatarLayer::Find("Mans Tie 1"), striped);
  EXPECT_EQ(GUI_AvatarLayer::Find("Mans Tie 2"), GUI_AvatarLayer::GetByGUIName("Man's Plain Tie"));
  EXPECT_EQ(GUI_AvatarLayer::Find("Mans Tie 9"), nullptr);

  const std::string path =
      UserPreset("before_the_rename", "bookish_man", "AVATAR_TIE = Man's Striped Tie", "AVATAR_TIE = Mans Tie 1");
  ASSERT_FALSE(path.empty());
  const size_t before = LogText().size();
  ASSERT_TRUE(avatar->ApplyPreset(path.c_str()));
  EXPECT_EQ(avatar->GetLayer(AVATAR_TIE), striped);
  EXPECT_EQ(LinesWith(LogText().substr(before), "before_the_rename.txt"), 0) << LogText().substr(before);
  fs::remove(path);

  // A saved game's figure.
  avatar->SetLayer(AVATAR_TIE, GUI_AvatarLayer::GetValidChild(AVATAR_TIE, SIM_MALE));
  EXPECT_TRUE(SIM_GetVede()->DressFigure(AVATAR_TIE, "Mans Tie 1", 10, 20, 30));
  EXPECT_EQ(avatar->GetLayer(AVATAR_TIE), striped);
  EXPECT_EQ(striped->GetColorTint().g, 20);
}

TEST_F(AvatarTest, WithNoPresetsEachSlotTakesItsFirstLayer) {
  for (const auto& e : fs::directory_iterator(testsupport::ResourcesRoot() + "/data/avatarpresets")) fs::remove(e);
  for (const std::string& old : UserAvatars()) fs::remove(old);
  avatar->Init();
  GUI_AvatarLayer* skin = avatar->GetLayer(AVATAR_SKIN);
  ASSERT_NE(skin, nullptr);
  for (int slot = 0; slot < AVATAR_LAYER_COUNT; ++slot)
    EXPECT_EQ(avatar->GetLayer(slot), GUI_AvatarLayer::GetValidChild(AVATARLAYER(slot), skin->GetGender()));
  ExpectTenFilledSlotsSaved();
}

// The textures each slot draws, in the order drawn.
std::vector<std::string> DrawnTextures(GUI_Avatar* avatar) {
  D3DEngine::GetRecorder().Clear();
  avatar->Draw();
  std::vector<std::string> out;
  for (const DrawRecord& r : D3DEngine::GetRecorder().Filter(DrawKind::Quad)) out.push_back(r.texture);
  return out;
}

size_t IndexOf(const std::vector<std::string>& drawn, GUI_AvatarLayer* layer) {
  for (size_t i = 0; i < drawn.size(); ++i)
    if (drawn[i] == layer->GetTexture(MOOD_NEUTRAL)) return i;
  return drawn.size();
}

TEST_F(AvatarTest, SuitTrousersGoOverTheShirtOnlyWhenThePlayerWearsThem) {
  SIM_GetVede()->SetGender(SIM_MALE);
  ASSERT_TRUE(avatar->ApplyPreset(Preset("casual_man").c_str()));
  GUI_AvatarLayer* trousers = GUI_AvatarLayer::GetByGUIName("Mans Suit Trousers");
  GUI_AvatarLayer* shirt = GUI_AvatarLayer::GetByGUIName("Mans Suit Shirt");
  GUI_AvatarLayer* tee = avatar->GetLayer(AVATAR_CLOTHESTOP);
  EXPECT_FALSE(tee->TexturesLoaded());

  std::vector<std::string> drawn = DrawnTextures(avatar);
  EXPECT_TRUE(tee->TexturesLoaded());
  EXPECT_LT(IndexOf(drawn, avatar->GetLayer(AVATAR_CLOTHESBOTTOM)), IndexOf(drawn, tee));
  for (const DrawRecord& r : D3DEngine::GetRecorder().Filter(DrawKind::Quad)) EXPECT_FLOAT_EQ(r.Width(), 256.0f);

  avatar->SetLayer(AVATAR_CLOTHESBOTTOM, trousers);
  drawn = DrawnTextures(avatar);
  EXPECT_LT(IndexOf(drawn, tee), IndexOf(drawn, trousers));

  // The work clothes are drawn in plain order: the suit shirt over the suit trousers.
  avatar->RefreshOverridenLayers();
  avatar->SetOverriden(true);
  drawn = DrawnTextures(avatar);
  EXPECT_EQ(IndexOf(drawn, tee), drawn.size());
  EXPECT_LT(IndexOf(drawn, trousers), IndexOf(drawn, shirt));
  EXPECT_LT(IndexOf(drawn, GUI_AvatarLayer::GetByGUIName("Man's Plain Tie")),
            IndexOf(drawn, GUI_AvatarLayer::GetByGUIName("Mans Suit Jacket")));

  // The designer sunglasses show whatever the glasses slot holds, also in work clothes.
  SIM_NamedValueList::ForceGlobal("designer_sunglasses", 1.0f);
  drawn = DrawnTextures(avatar);
  EXPECT_LT(IndexOf(drawn, GUI_AvatarLayer::GetByGUIName("Man's Sunglasses")), drawn.size());
  SIM_NamedValueList::ForceGlobal("designer_sunglasses", 0.0f);
  avatar->SetOverriden(false);

  // A woman gets no work clothes.
  SIM_GetVede()->SetGender(SIM_FEMALE);
  avatar->RefreshOverridenLayers();
  for (int slot = 0; slot < AVATAR_LAYER_COUNT; ++slot) EXPECT_EQ(avatar->GetOverride(AVATARLAYER(slot)), nullptr);
  SIM_GetVede()->SetGender(SIM_MALE);
}

TEST_F(AvatarTest, TheFaceShowsTheMood) {
  ASSERT_TRUE(avatar->ApplyPreset(Preset("casual_woman").c_str()));
  GUI_AvatarLayer* skin = avatar->GetLayer(AVATAR_SKIN);
  const MOOD moods[] = {MOOD_NEUTRAL, MOOD_HAPPY, MOOD_SAD};
  for (MOOD mood : moods) {
    avatar->DrawMood(mood);
    EXPECT_NE(D3DEngine::GetRecorder().FindTexture(skin->GetTexture(mood)), nullptr) << mood;
    EXPECT_EQ(avatar->GetMood(), MOOD_NEUTRAL);
  }
}

// Bad layer files in the user's mods: one warning naming the file and the line, a sane default,
// and the figure carries on.
TEST_F(AvatarTest, BadLayerFilesGiveOneWarningNamingFileAndLine) {
  const std::string mods = GetGame()->GetUserDir() + "/mods/layers/";
  const std::string longLine = "Note = " + std::string(5000, 'x');
  const struct {
    const char* file;
    std::string text;
    const char* line;
  } cases[] = {
      {"hat.txt", "[config]\nTexture = m_av_tops_tshirt.png\nType = AVATAR_HAT\nGUIName = Mod Hat\n", "line 3"},
      {"long.txt",
       "[config]\nTexture = m_av_tops_tshirt.png\n" + longLine + "\nType = AVATAR_CLOTHESTOP\nGUIName = Mod Long\n",
       "line 3"},
      {"lost.txt",
       "[config]\nType = AVATAR_CLOTHESTOP\nTexture = m_av_tops_lost.png\nWidth = 256\nHeight = 512\n"
       "GUIName = Mod Lost\n",
       "line 3"},
  };
  for (const auto& c : cases) testsupport::WriteFile(mods + c.file, c.text);
  // A coat whose child names no layer: the coat-behind slot takes its first layer for the figure.
  testsupport::WriteFile(mods + "cape.txt",
                         "[config]\nTexture = m_av_coat_denim.png\nTextureHappy = m_av_coat_denim.png\n"
                         "TextureSad = m_av_coat_denim.png\nType = AVATAR_COAT\nGUIName = Mod Cape\n"
                         "ChildType = AVATAR_COATBEHIND\nChildName = Mod Cape Back\n");
  avatar->Init();
  ASSERT_TRUE(avatar->ApplyPreset("data/avatarpresets/bookish_man.txt"));
  avatar->SetLayer(AVATAR_COAT, GUI_AvatarLayer::GetByGUIName("Mod Cape"));
  EXPECT_EQ(avatar->GetLayer(AVATAR_COATBEHIND), GUI_AvatarLayer::GetValidChild(AVATAR_COATBEHIND, SIM_MALE));

  GUI_AvatarLayer* hat = GUI_AvatarLayer::GetByGUIName("Mod Hat");
  ASSERT_NE(hat, nullptr);
  EXPECT_EQ(hat->GetType(), AVATAR_LAYER_COUNT);
  GUI_AvatarLayer* longOne = GUI_AvatarLayer::GetByGUIName("Mod Long");
  ASSERT_NE(longOne, nullptr);
  EXPECT_EQ(longOne->GetType(), AVATAR_CLOTHESTOP);

  GUI_AvatarLayer* lost = GUI_AvatarLayer::GetByGUIName("Mod Lost");
  ASSERT_NE(lost, nullptr);
  avatar->SetLayer(AVATAR_CLOTHESTOP, lost);
  for (int frame = 0; frame < 3; ++frame) {
    D3DEngine::GetRecorder().Clear();
    avatar->Draw();
    EXPECT_EQ(D3DEngine::GetRecorder().FindTexture("m_av_tops_lost.png"), nullptr);
  }
  EXPECT_TRUE(lost->TexturesLoaded());

  const std::string log = LogText();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(LinesWith(log, std::string(c.file) + " line"), 1) << log;
    EXPECT_EQ(LinesWith(log, std::string(c.file) + " " + c.line), 1);
  }
  EXPECT_EQ(LinesWith(log, "cape.txt"), 1);
  EXPECT_EQ(LinesWith(log, "Mod Cape Back"), 1);
  for (const auto& c : cases) fs::remove(mods + c.file);
  fs::remove(mods + "cape.txt");
}

// A mod layer's size or offset that no figure could have is clamped (or, not a whole number, taken
// as 0) with one warning naming the file, the line and the key.
TEST_F(AvatarTest, LayerSizesAndOffsetsOutOfReasonAreClampedWithOneWarning) {
  const std::string mods = GetGame()->GetUserDir() + "/mods/layers/";
  const struct {
    const char* name;
    const char* key;
    const char* value;
    float width, offsetX, offsetY;
    const char* warning;
  } cases[] = {
      {"Mod Wide", "Width", "99999999999999999999", 2048, 0, 0, "taken as 2048"},
      {"Mod Nan", "Width", "nan", 0, 0, 0, "is not a whole number; taken as 0"},
      {"Mod Far", "OffsetX", "-5000", 256, -2048, 0, "taken as -2048"},
      {"Mod Half", "OffsetY", "12.5", 256, 0, 0, "is not a whole number; taken as 0"},
  };
  int n = 0;
  for (const auto& c : cases) {
    std::string text = "[config]\nTexture = m_av_tops_tshirt.png\nType = AVATAR_CLOTHESTOP\n" + std::string(c.key) +
                       " = " + c.value + "\nGUIName = " + c.name + "\n";
    if (std::string(c.key) != "Width") text += "Width = 256\n";
    testsupport::WriteFile(mods + "odd" + std::to_string(n++) + ".txt", text);
  }
  avatar->Init();
  const std::string log = LogText();
  n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = "odd" + std::to_string(n++) + ".txt";
    GUI_AvatarLayer* layer = GUI_AvatarLayer::GetByGUIName(c.name);
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(layer->GetWidth(), c.width);
    EXPECT_FLOAT_EQ(layer->GetOffset().x, c.offsetX);
    EXPECT_FLOAT_EQ(layer->GetOffset().y, c.offsetY);
    EXPECT_EQ(LinesWith(log, file), 1) << log;
    const std::string head = file + ":4: " + c.key + ": \"" + c.value + "\" ";
    const size_t at = log.find(head);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_NE(log.substr(at, log.find('\n', at) - at).find(c.warning), std::string::npos) << log;
    fs::remove(mods + file);
  }
}

}  // namespace
