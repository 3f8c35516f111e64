// Texture lookup by name, the bitmap directories and the missing-texture report, headless: names
// are resolved and pictures sized from their headers, nothing is uploaded, and pixels are decoded
// only when read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "D3DEngine.h"
#include "GDebug.h"
#include "Paths.h"
#include "SmartTexture.h"
#include "TestSupport.h"

using namespace testsupport;

namespace {

// The 64 x 32 PNG test card, the source of every picture file these tests write.
std::string CardBytes() { return ReadFile(FixturePath("bitmaps/button.png")); }

// A fresh folder of this test process holding the given picture files (all the test card).
std::string MakeFolder(const std::string& name, std::initializer_list<std::string> files) {
  // A file name may contain subfolders, such as mods/bitmaps/..., which WriteFile places inside
  // dir.
  std::string dir = TestRoot() + "/" + name;
  for (const std::string& f : files) WriteFile(dir + "/" + f, CardBytes());
  return dir;
}

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  // Each search restarts one character after the last match, so overlapping matches are also
  // counted.
  for (size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) ++n;
  return n;
}

}  // namespace

TEST(TextureNames, DdsIsReadAsPngAndTheRestIsDropped) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"button.dds", "button.png"}, {"a.dds.old", "a.png"}, {"arial16.dds", "arial16.png"},
               {"photo.jpg", "photo.jpg"},   {"", ""},             {"no_extension", "no_extension"}};
  // ".dds" becomes ".png" and everything after it is dropped ("a.dds.old" gives "a.png"). Other
  // extensions, no extension and the empty name pass through unchanged.
  for (const Case& c : cases) EXPECT_EQ(D3DEngine::RewriteTextureName(c.in), c.out) << c.in;
}

TEST(Textures, ButtonDdsLoadsButtonPngWithItsSizeAndArgbPixels) {
  D3DEngine* e = GetD3DEngine();
  e->AddBitmapDirectories(MakeFolder("pics", {"button.png"}), false);

  // A ".dds" request resolves to the button.png file and returns a non-zero texture number.
  uint32_t number = e->GetTexture("button.dds");
  ASSERT_NE(number, 0u);
  const GSurface* s = e->FindLoadedTexture("button.png");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name, "button.png");
  EXPECT_EQ(s->textureNumber, number);

  int w = 0, h = 0;
  unsigned char* px = nullptr;
  ASSERT_TRUE(e->GetTextureData("button.dds", &w, &h, &px));
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 32);
  ASSERT_NE(px, nullptr);
  // Bytes alpha, red, green, blue; the top-left quadrant is opaque red, the top-right green, the
  // bottom-left blue and the bottom-right half-transparent white.
  auto at = [&](int x, int y) { return px + (y * w + x) * 4; };
  // Opaque red in alpha, red, green, blue order is 255, 255, 0, 0.
  EXPECT_EQ(at(2, 2)[0], 255);
  EXPECT_EQ(at(2, 2)[1], 255);
  EXPECT_EQ(at(2, 2)[2], 0);
  EXPECT_EQ(at(2, 2)[3], 0);
  EXPECT_EQ(at(40, 2)[2], 255);
  EXPECT_EQ(at(2, 20)[3], 255);
  // Half-transparent alpha is about 128, with a margin of 2 for rounding.
  EXPECT_NEAR(at(40, 20)[0], 128, 2);

  // A second lookup finds the record: nothing is loaded twice.
  EXPECT_EQ(e->GetTexture("button.png"), number);
  // Looking up by the ".dds" name and then by the ".png" name shares one record.
  EXPECT_EQ(e->GetTextures().size(), 1u);
}

TEST(Textures, HeadlessPicturesKnowTheirSizeAndDecodeTheirPixelsOnlyWhenRead) {
  const std::string dir = TestRoot() + "/kinds";
  for (const char* name : {"button.png", "card.jpg", "card_progressive.jpg", "card.bmp"})
    WriteFile(dir + "/" + name, ReadFile(FixturePath(std::string("bitmaps/") + name)));
  D3DEngine* e = GetD3DEngine();
  e->AddBitmapDirectories(dir, false);
  const struct {
    const char* name;
    int width, height;
  } cases[] = {{"button.png", 64, 32}, {"card.jpg", 48, 20}, {"card_progressive.jpg", 40, 24}, {"card.bmp", 10, 6}};
  for (const auto& c : cases) {
    ASSERT_NE(e->GetTexture(c.name), 0u) << c.name;
    const GSurface* s = e->FindLoadedTexture(c.name);
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(s->width, c.width) << c.name;
    EXPECT_EQ(s->height, c.height) << c.name;
    // Only the header has been read so far, so no pixels are stored yet.
    EXPECT_TRUE(s->pixels.empty()) << c.name << ": decoded though nothing read its pixels";
    int w = 0, h = 0;
    unsigned char* px = nullptr;
    ASSERT_TRUE(e->GetTextureData(c.name, &w, &h, &px)) << c.name;
    EXPECT_NE(px, nullptr) << c.name;
    EXPECT_EQ(w, c.width) << c.name;
    EXPECT_EQ(h, c.height) << c.name;
    // Reading decodes w * h * 4 bytes, for example 64 * 32 * 4 = 8192 for the button.
    EXPECT_EQ(s->pixels.size(), size_t(c.width) * size_t(c.height) * 4) << c.name;
    // Read again, the same pixels: decoded once.
    unsigned char* again = nullptr;
    e->GetTextureData(c.name, nullptr, nullptr, &again);
    // A second read returns the same buffer, so the picture was decoded once.
    EXPECT_EQ(again, px) << c.name;
  }
}

// Layout headless takes every size from a header: each picture the game ships must give the size
// its decoded pixels have.
TEST(Textures, EveryShippedPictureHeaderGivesTheSizeOfItsPixels) {
  D3DEngine* e = GetD3DEngine();
  e->AddBitmapDirectories("data/bitmaps", true);
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(RepoPath("data/bitmaps"))) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".png" && ext != ".jpg" && ext != ".bmp")) continue;
    int headerW = 0, headerH = 0, w = 0, h = 0;
    unsigned char* px = nullptr;
    ASSERT_NE(e->GetTexture(name.c_str()), 0u) << name;
    // Passing no pixel pointer asks only for the size, which comes from the header. The next call
    // decodes, so the two sizes can be compared.
    ASSERT_TRUE(e->GetTextureData(name.c_str(), &headerW, &headerH, nullptr)) << name;
    ASSERT_TRUE(e->GetTextureData(name.c_str(), &w, &h, &px)) << name;
    EXPECT_NE(px, nullptr) << name;
    EXPECT_EQ(headerW, w) << name;
    EXPECT_EQ(headerH, h) << name;
    ++checked;
  }
  // Requiring over 100 checked files guards against the loop passing because it found nothing.
  EXPECT_GT(checked, 100);
}

TEST(Textures, NamesMatchInExactCase) {
  D3DEngine* e = GetD3DEngine();
  e->AddBitmapDirectories(MakeFolder("pics", {"button.png"}), false);
  // "Button.png" does not match the lower-case file.
  EXPECT_EQ(e->GetTexture("Button.png"), 0u);
  EXPECT_NE(e->GetTexture("button.png"), 0u);
}

TEST(Textures, FirstDirectoryWinsResourcesBeforeUserAndParentBeforeChild) {
  // data/bitmaps inside the resources, with a subfolder that holds a second copy, then a user folder
  // with a third: the copy in data/bitmaps itself wins.
  const std::string res = ResourcesRoot() + "/data/bitmaps";
  WriteFile(res + "/zz_test_same.png", CardBytes());
  WriteFile(res + "/aa_test_sub/zz_test_same.png", CardBytes());
  WriteFile(res + "/aa_test_sub/zz_test_only_sub.png", CardBytes());
  const std::string user = MakeFolder("user", {"zz_test_same.png", "mods/bitmaps/zz_test_only_user.png"});

  D3DEngine* e = GetD3DEngine();
  e->AddBitmapDirectories("data/bitmaps", true);
  e->AddBitmapDirectories(user, false);

  const auto& dirs = e->GetBitmapDirectories();
  // Directories are listed parent before child: data/bitmaps, then its subfolder, then the user
  // folder and its subfolder.
  ASSERT_GE(dirs.size(), 4u);
  EXPECT_EQ(dirs[0], "data/bitmaps");
  EXPECT_EQ(dirs[1], "data/bitmaps/aa_test_sub");

  ASSERT_NE(e->GetTexture("zz_test_same.dds"), 0u);
  // Of the three copies of zz_test_same.png, the one in data/bitmaps itself is used.
  EXPECT_EQ(e->FindLoadedTexture("zz_test_same.png")->path, res + "/zz_test_same.png");
  ASSERT_NE(e->GetTexture("zz_test_only_sub.png"), 0u);
  EXPECT_EQ(e->FindLoadedTexture("zz_test_only_sub.png")->path, res + "/aa_test_sub/zz_test_only_sub.png");
  ASSERT_NE(e->GetTexture("zz_test_only_user.png"), 0u);
  EXPECT_EQ(e->FindLoadedTexture("zz_test_only_user.png")->path, user + "/mods/bitmaps/zz_test_only_user.png");
}

TEST(Textures, MissingTextureIsReportedOnceAndFoundOnceItArrives) {
  GetDebug()->Initialise();
  D3DEngine* e = GetD3DEngine();
  const std::string dir = MakeFolder("pics", {"button.png"});
  e->AddBitmapDirectories(dir, false);

  // The texture is asked for in three separate frames, yet each failure message must appear only
  // once in the log.
  for (int i = 0; i < 3; ++i) {
    e->BeginRender();
    EXPECT_FALSE(e->SetTexture("ghost.dds"));
    EXPECT_EQ(e->GetBoundTexture(), 0u);  // draws untextured
    EXPECT_EQ(e->GetTexture("ghost.dds"), 0u);
    e->EndRender();
    e->Flip();
  }
  const std::string log = ReadFile(GetDebug()->GetPath());
  // The leading newline anchors each match to the start of a log line.
  EXPECT_EQ(Occurrences(log, "\nFailed to locate texture: ghost.png:"), 1) << log;
  EXPECT_EQ(Occurrences(log, "\nFailed to create texture on demand: ghost.png:"), 1) << log;

  // A picture that arrives in a directory added later is found.
  WriteFile(TestRoot() + "/late/ghost.png", CardBytes());
  e->AddBitmapDirectories(TestRoot() + "/late", false);
  // After the directory is added, the same name resolves, so an earlier miss is not kept for good.
  EXPECT_NE(e->GetTexture("ghost.dds"), 0u);
}

TEST(Textures, RedundantBindsAreCountedAndEndRenderForgetsTheName) {
  D3DEngine* e = GetD3DEngine();
  e->AddBitmapDirectories(MakeFolder("pics", {"button.png", "other.png"}), false);
  e->BeginRender();
  ASSERT_TRUE(e->SetTexture("button.dds"));
  // The second bind names the same texture (through ".dds" and then ".png"), so it is counted as
  // redundant.
  ASSERT_TRUE(e->SetTexture("button.png"));
  EXPECT_EQ(e->GetRedundantBinds(), 1.0f);
  EXPECT_STREQ(e->GetLastTextureName(), "button.png");
  e->EndRender();
  // EndRender clears the remembered name, so the next frame's first bind is not redundant and the
  // count stays 1.
  EXPECT_STREQ(e->GetLastTextureName(), "");
  e->BeginRender();
  ASSERT_TRUE(e->SetTexture("button.png"));
  EXPECT_EQ(e->GetRedundantBinds(), 1.0f);  // the first bind of a frame always binds
}

TEST(Textures, UntexturedBindKeepsTheLastTextureForItsData) {
  D3DEngine* e = GetD3DEngine();
  e->AddBitmapDirectories(MakeFolder("pics", {"button.png"}), false);
  e->BeginRender();
  ASSERT_TRUE(e->SetTexture("button.png"));
  const uint32_t number = e->GetBoundTexture();
  // Unbinding leaves LastTexNum set, and GetTextureData with no name reads that texture's 64 x 32
  // size.
  e->SetTexture(0, 0);
  EXPECT_EQ(e->GetBoundTexture(), 0u);
  EXPECT_EQ(LastTexNum, number);
  int w = 0, h = 0;
  EXPECT_TRUE(e->GetTextureData(nullptr, &w, &h, nullptr));
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 32);
  // An unknown name returns false.
  EXPECT_FALSE(e->GetTextureData("nothing.png", &w, nullptr, nullptr));
}

TEST(Textures, SmartTextureResolvesAndRebuilds) {
  D3DEngine* e = GetD3DEngine();
  e->AddBitmapDirectories(MakeFolder("pics", {"button.png"}), false);
  SmartTexture empty;
  SmartTexture card("button.dds");
  SmartTexture missing("nowhere.dds");
  EXPECT_EQ(empty.GetTextureNumber(), 0u);
  EXPECT_NE(card.GetTextureNumber(), 0u);
  // A SmartTexture made with no name, or with an unresolvable one, has the number 0.
  EXPECT_EQ(missing.GetTextureNumber(), 0u);

  WriteFile(TestRoot() + "/late/nowhere.png", CardBytes());
  e->AddBitmapDirectories(TestRoot() + "/late", false);
  // RebuildAll resolves every registered SmartTexture again, so "nowhere" now gets its own
  // non-zero number.
  SmartTexture::RebuildAll();
  EXPECT_NE(missing.GetTextureNumber(), 0u);
  EXPECT_NE(missing.GetTextureNumber(), card.GetTextureNumber());

  e->BeginRender();
  card.Set();
  EXPECT_EQ(e->GetBoundTexture(), card.GetTextureNumber());
  {
    SmartTexture copy(card);
    // The copy registers alongside the three above and unregisters when it leaves the scope.
    EXPECT_EQ(SmartTexture::GetAll().size(), 4u);
  }
  EXPECT_EQ(SmartTexture::GetAll().size(), 3u);
}

TEST(Textures, BrokenPictureKeepsARecordAndDrawsUntextured) {
  D3DEngine* e = GetD3DEngine();
  WriteFile(TestRoot() + "/broken/bad.png", "this is not a picture");
  e->AddBitmapDirectories(TestRoot() + "/broken", false);
  // A picture that fails to decode returns 0 but leaves a record. The second lookup hits that
  // record, so the texture count stays 1.
  EXPECT_EQ(e->GetTexture("bad.png"), 0u);
  ASSERT_NE(e->FindLoadedTexture("bad.png"), nullptr);
  EXPECT_EQ(e->GetTextures().size(), 1u);
  EXPECT_EQ(e->GetTexture("bad.png"), 0u);
  EXPECT_EQ(e->GetTextures().size(), 1u);  // not searched or decoded again
}
