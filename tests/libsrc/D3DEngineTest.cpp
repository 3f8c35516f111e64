// The renderer headless: the recording back end, the vertex buffer's quad index list, the windowed
// size rule and the colour packings.
#include <gtest/gtest.h>

#include <filesystem>

#include "D3DEngine.h"
#include "LibColor.h"
#include "SmartTexture.h"
#include "TestSupport.h"
#include "V2.h"

using namespace testsupport;

namespace {
// Builds a RECT field by field, so each test can give a rectangle as left, top, right, bottom in
// one call.
RECT Rect(int l, int t, int r, int b) {
  RECT x;
  x.left = l;
  x.top = t;
  x.right = r;
  x.bottom = b;
  return x;
}
}  // namespace

// Passes only when the recorder starts switched off. Then a whole frame, Flip included, leaves
// both the current entries and the kept last frame empty, and the same FillRect is counted only
// once SetEnabled(true) is called; Dump is streamed so a failure shows what was recorded.
TEST(Recorder, KeepsNothingUntilATestSwitchesItOn) {
  D3DEngine* e = GetD3DEngine();
  DrawRecorder& rec = D3DEngine::GetRecorder();
  EXPECT_FALSE(rec.IsEnabled());
  RECT r = Rect(10, 20, 110, 70);
  e->BeginRender();
  e->FillRect(&r, 0xC8000000u);
  e->EndRender();
  e->Flip();
  EXPECT_TRUE(rec.Entries().empty());
  EXPECT_TRUE(rec.LastFrame().empty());

  rec.SetEnabled(true);
  e->BeginRender();
  e->FillRect(&r, 0xC8000000u);
  e->EndRender();
  EXPECT_EQ(rec.Count(DrawKind::Fill), 1) << rec.Dump();
}

// Five calls in one scene make five entries in call order: Clear, Fill, Frame, Line, then the Fill
// that ClearArea makes. That is why index 1 is the FillRect and the Fill count is 2.
TEST(Recorder, RecordsFillsFramesLinesAndClearsInTheSpritePacking) {
  D3DEngine* e = GetD3DEngine();
  DrawRecorder& rec = D3DEngine::GetRecorder();
  rec.SetEnabled(true);
  rec.Clear();

  e->BeginRender();
  e->ClearScreen(0xFF102030u);
  RECT r = Rect(10, 20, 110, 70);
  e->FillRect(&r, 0xC8000000u);
  e->FrameRect(&r, 0xFFE0E0E0u);
  e->RenderLine(1, 2, 3, 4, 0xFF0000FFu);
  e->ClearArea(&r);
  e->EndRender();

  ASSERT_EQ(rec.Entries().size(), 5u) << rec.Dump();
  const DrawRecord* fill = &rec.Entries()[1];
  EXPECT_EQ(fill->kind, DrawKind::Fill);
  EXPECT_EQ(fill->call, "FillRect");
  EXPECT_EQ(fill->left, 10);
  EXPECT_EQ(fill->top, 20);
  EXPECT_EQ(fill->right, 110);
  EXPECT_EQ(fill->bottom, 70);
  EXPECT_EQ(fill->colour, 0xC8000000u);
  // The sprite packing keeps alpha in the top byte, so 0xC8000000 gives a() = 0xC8 = 200.
  EXPECT_EQ(fill->a(), 200);
  EXPECT_EQ(fill->texture, "");
  EXPECT_EQ(rec.Entries()[0].kind, DrawKind::Clear);
  EXPECT_EQ(rec.Entries()[2].kind, DrawKind::Frame);
  EXPECT_EQ(rec.Entries()[2].r(), 0xE0);
  const DrawRecord* line = rec.Last(DrawKind::Line);
  ASSERT_NE(line, nullptr);
  // Red sits in the low byte of the sprite packing, so the line colour 0xFF0000FF reads as r() =
  // 255 and b() = 0.
  EXPECT_EQ(line->r(), 255);
  EXPECT_EQ(line->b(), 0);
  EXPECT_EQ(rec.Last(DrawKind::Fill)->colour, 0xFF000000u);  // ClearArea is an opaque black fill
  EXPECT_EQ(rec.Count(DrawKind::Fill), 2);

  // A flip keeps the frame's entries for tests that run whole frames.
  e->Flip();
  // LastFrame still holds the five entries after Flip, while Clear empties only the current
  // entries.
  EXPECT_EQ(rec.LastFrame().size(), 5u);
  rec.Clear();
  EXPECT_TRUE(rec.Entries().empty());
}

TEST(Recorder, QuadsAndBatchesCarryTheBoundTextureAndTextIsNoted) {
  D3DEngine* e = GetD3DEngine();
  // The fixture is copied into the test root's pics directory, which is then registered, so that
  // the request for button.dds resolves to the button.png found there, as the recorded texture
  // name shows.
  WriteFile(TestRoot() + "/pics/button.png", ReadFile(FixturePath("bitmaps/button.png")));
  e->AddBitmapDirectories(TestRoot() + "/pics", false);
  DrawRecorder& rec = D3DEngine::GetRecorder();
  rec.SetEnabled(true);
  rec.Clear();

  e->BeginRender();
  ASSERT_TRUE(e->SetTexture("button.dds"));
  _D3DTLVERTEX v[4] = {{10, 10, 0, 1, 0xFFFFFFFFu, 0, 0, 0},
                       {74, 10, 0, 1, 0xFFFFFFFFu, 0, 1, 0},
                       {10, 42, 0, 1, 0xFFFFFFFFu, 0, 0, 1},
                       {74, 42, 0, 1, 0x800000FFu, 0, 1, 1}};
  e->DrawQuad(v);
  const DrawRecord* quad = rec.Last(DrawKind::Quad);
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->texture, "button.png");
  // The vertices run from x 10 to 74 and from y 10 to 42, so the recorded bounds are 64 by 32.
  EXPECT_EQ(quad->right - quad->left, 64);
  EXPECT_EQ(quad->bottom - quad->top, 32);
  EXPECT_EQ(quad->colour, 0x800000FFu);  // flat shading shows the bottom-right vertex

  // A vertex-buffer batch: colours in the vertex-buffer packing come out in the sprite packing.
  GVertexBuffer vb;
  // Eight vertices with the quad index list make two quads. The 12 indices set below are six per
  // quad, and the loop places the vertices at x 100..107 and y 200..207, which gives left 100 and
  // bottom 207.
  vb.Initialise(8, true);
  _D3DTLVERTEX* w = vb.Lock();
  ASSERT_NE(w, nullptr);
  for (int i = 0; i < 8; ++i) w[i] = _D3DTLVERTEX(float(100 + i), float(200 + i), 0, 1, VBColor(255, 0, 0), 0, 0, 0);
  vb.Unlock();
  vb.SetIndexCount(12);
  // With no texture bound, the batch records an empty texture name.
  e->SetTexture(0, 0);
  vb.Draw();
  const DrawRecord* tri = rec.Last(DrawKind::Triangles);
  ASSERT_NE(tri, nullptr);
  EXPECT_EQ(tri->count, 12);
  // The vertices hold VBColor(255, 0, 0) in the vertex-buffer packing; the record converts it to
  // the sprite packing, so it equals SpriteColor(255, 0, 0).
  EXPECT_EQ(tri->colour, SpriteColor(255, 0, 0));
  EXPECT_EQ(tri->texture, "");
  EXPECT_EQ(tri->left, 100);
  EXPECT_EQ(tri->bottom, 207);

  // NoteText only records a text entry with its box, colour and font, and the font is recorded
  // under the file actually found. FindText locates it by the part "new life", and b() is 255
  // because the blue VBColor comes out in the sprite packing.
  e->NoteText("Start a new life", 5, 6, 105, 26, VBColor(0, 0, 255), "arial16.dds");
  const DrawRecord* text = rec.FindText("new life");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->texture, "arial16.png");
  EXPECT_EQ(text->b(), 255);
  EXPECT_FALSE(rec.HasText("old life"));
}

TEST(Recorder, ScreenFillsAndTiles) {
  D3DEngine* e = GetD3DEngine();
  WriteFile(TestRoot() + "/pics/button.png", ReadFile(FixturePath("bitmaps/button.png")));
  e->AddBitmapDirectories(TestRoot() + "/pics", false);
  // Initialising headless at 1024 x 768 gives FillScreen the screen size it records as right and
  // bottom.
  ASSERT_TRUE(e->Initialise(nullptr, nullptr, 1024, 768, 32, false, true));
  DrawRecorder& rec = D3DEngine::GetRecorder();
  rec.SetEnabled(true);
  rec.Clear();

  SmartTexture card("button.dds");
  e->FillScreen(&card, 1.0f, 0.75f);
  const DrawRecord* fs = rec.Last(DrawKind::FillScreen);
  ASSERT_NE(fs, nullptr);
  EXPECT_EQ(fs->texture, "button.png");
  EXPECT_EQ(fs->right, 1024);
  EXPECT_EQ(fs->bottom, 768);

  // 100 x 40 in tiles of 64 x 32: two columns by two rows, the edge ones squeezed.
  RECT r = Rect(0, 0, 100, 40);
  // Tiles are the picture's 64 x 32. The 100-pixel width needs 2 columns and the 40-pixel height 2
  // rows, so the count is 4.
  e->TileRect(&r, "button.dds", 0xFFFFFFFFu);
  const DrawRecord* tile = rec.Last(DrawKind::TileRect);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->count, 4);
  EXPECT_FALSE(e->IsPointFilter());  // linear again after the tiles

  V2 pts[3] = {V2(0, 0), V2(10, 0), V2(10, 10)};
  // Three points are recorded as a sprite line of count 3.
  e->RenderSpriteLine(pts, 3, 0xFFFFFFFFu, 4.0f);
  EXPECT_EQ(rec.Last(DrawKind::SpriteLine)->count, 3);
}

TEST(VertexBuffer, EightThousandVerticesMakeTwoThousandQuads) {
  GVertexBuffer vb;
  vb.Initialise(MAXVERTS, true);
  // MAXVERTS is 8000 vertices, or 2000 quads. Each quad takes six indices, 0,1,2,2,1,3 offset by
  // four per quad, so there are 12000 indices and the last quad's base is 7996.
  EXPECT_EQ(vb.GetVertsUsed(), 8000);
  const uint16_t* ix = vb.GetIndices();
  const uint16_t first[6] = {0, 1, 2, 2, 1, 3};
  const uint16_t last[6] = {7996, 7997, 7998, 7998, 7997, 7999};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ix[i], first[i]);
    EXPECT_EQ(ix[MAXINDICES - 6 + i], last[i]);
  }
  ASSERT_EQ(MAXINDICES, 12000);
  // Every initialised buffer joins the static list from GetAll, and this is the only one alive, so
  // the list holds just this buffer.
  ASSERT_EQ(GVertexBuffer::GetAll().size(), 1u);
  EXPECT_EQ(GVertexBuffer::GetAll()[0], &vb);

  // Lock hands out the store, Reset clears the index count, Release leaves the list.
  EXPECT_NE(vb.Lock(), nullptr);
  // While the buffer is locked, GetLockedVerts is the vertex store itself; Unlock sets it back to
  // null.
  EXPECT_EQ(vb.GetLockedVerts(), vb.GetVertices());
  vb.Unlock();
  EXPECT_EQ(vb.GetLockedVerts(), nullptr);
  vb.SetIndexCount(600);
  vb.Reset();
  EXPECT_EQ(vb.GetIndexCount(), 0);
  vb.Release();
  EXPECT_TRUE(GVertexBuffer::GetAll().empty());
}

TEST(VertexBuffer, NonQuadBufferHasZeroIndicesAndDestructionLeavesTheList) {
  {
    GVertexBuffer vb;
    // Without the quad flag no index list is built, so all 30 indices read zero. The destructor at
    // the end of the block takes the buffer off the list, just as Release does.
    vb.Initialise(30, false);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(vb.GetIndices()[i], 0);
    EXPECT_EQ(GVertexBuffer::GetAll().size(), 1u);
  }
  EXPECT_TRUE(GVertexBuffer::GetAll().empty());
}

TEST(VertexBufferDeathTest, SizeOutsideOneToEightThousandStops) {
  // The threadsafe style runs each death statement in a freshly started copy of the test binary
  // rather than a plain fork of this one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // 0 and MAXVERTS + 1 lie just outside 1..8000, and the assertion text named in Initialise is
  // what the death matcher looks for.
  EXPECT_DEATH(
      {
        GVertexBuffer vb;
        vb.Initialise(0, true);
      },
      "vertsused > 0 && vertsused <= MAXVERTS");
  EXPECT_DEATH(
      {
        GVertexBuffer vb;
        vb.Initialise(MAXVERTS + 1, true);
      },
      "vertsused > 0 && vertsused <= MAXVERTS");
}

// A requested size is kept only when the display is strictly larger in both width and height. So
// 1024 x 768 on a display of exactly that size, or wider by just one pixel in a single direction,
// falls back to 800 x 600, while a 1280 x 1024 display keeps 1024 x 768.
TEST(Renderer, WindowedSizeFallsBackWhenTheDisplayIsNotLarger) {
  struct Case {
    int dw, dh, w, h, ew, eh;
  } cases[] = {
      {1024, 768, 1024, 768, 800, 600},    // exactly the size: not strictly larger
      {1280, 1024, 1024, 768, 1024, 768},  // room to spare
      {1025, 768, 1024, 768, 800, 600},
      {1024, 769, 1024, 768, 800, 600},
      {1280, 1024, 1280, 1024, 1280, 960},  // the first table entry below the requested height
  };
  for (const Case& c : cases) {
    int w = c.w, h = c.h;
    // w and h are both input and output: they come in as the request and go out as the size
    // chosen.
    D3DEngine::ChooseWindowedSize(c.dw, c.dh, &w, &h);
    EXPECT_EQ(w, c.ew) << c.dw << "x" << c.dh;
    EXPECT_EQ(h, c.eh) << c.dw << "x" << c.dh;
  }
}

TEST(Renderer, HeadlessInitialiseSetsTheSizeAndSafeModeForcesAWindow) {
  // The resources' data files are links into the repository: replace the link, never write through it.
  const std::string ziz = ResourcesRoot() + "/data/config.ziz";
  std::filesystem::remove(ziz);
  // The file asks for full screen and safe mode; the first call, whose sixth argument is false,
  // still ends windowed.
  WriteFile(ziz, "[config]\nIsWindowed=0\nSafeMode=1\n");
  D3DEngine* e = GetD3DEngine();
  ASSERT_TRUE(e->Initialise(nullptr, nullptr, 1280, 768, 32, false, false));
  EXPECT_TRUE(e->GetIsWindowed());
  EXPECT_EQ(e->GetScreenWidth(), 1280);
  // W and H are static floats that follow the screen size Initialise sets.
  EXPECT_EQ(D3DEngine::W, 1280.0f);
  EXPECT_EQ(D3DEngine::H, 768.0f);
  // This call differs from the first only in its sixth argument set to true, and the result
  // follows the file's full-screen setting.
  ASSERT_TRUE(e->Initialise(nullptr, nullptr, 1024, 768, 32, true, false));
  EXPECT_FALSE(e->GetIsWindowed());  // safe mode skipped: the file says full screen
}

TEST(Renderer, ScenesAndFrames) {
  D3DEngine* e = GetD3DEngine();
  EXPECT_FALSE(e->InScene());
  e->BeginRender();
  // A second BeginRender while a scene is open leaves the scene count at 1. EndRender closes the
  // scene, and Flip resets the count to 0 and counts one frame.
  e->BeginRender();  // already open: no second scene
  EXPECT_TRUE(D3DEngine::BInScene);
  EXPECT_EQ(e->GetSceneCount(), 1);
  e->EndRender();
  EXPECT_FALSE(e->InScene());
  e->Flip();
  EXPECT_EQ(e->GetSceneCount(), 0);
  EXPECT_EQ(e->GetFrames(), 1.0f);
}

TEST(ColourPackings, SpriteAndVertexBufferPackingsSwapRedAndBlue) {
  // The sprite packing is alpha, blue, green, red from the high byte down; the vertex-buffer
  // packing is alpha, red, green, blue. Alpha defaults to 0xFF, and converting one way and back
  // returns the original value.
  EXPECT_EQ(SpriteColor(0xE0, 0xE0, 0xE0), 0xFFE0E0E0u);
  EXPECT_EQ(SpriteColor(0x11, 0x22, 0x33, 0x44), 0x44332211u);
  EXPECT_EQ(VBColor(0x11, 0x22, 0x33, 0x44), 0x44112233u);
  EXPECT_EQ(SpriteToVBColor(0x44332211u), 0x44112233u);
  EXPECT_EQ(VBToSpriteColor(SpriteToVBColor(0x12345678u)), 0x12345678u);
}

TEST(LibColorOps, TextDarkenAndInterpolate) {
  // The text "10,20,30" gives red, green and blue, with alpha 255. Darken(15) lowers each colour
  // channel by 15 and stops at zero (10 to 0, 20 to 5, 30 to 15), leaving alpha alone.
  LibColor c("10,20,30");
  EXPECT_EQ(c.R(), 10);
  EXPECT_EQ(c.G(), 20);
  EXPECT_EQ(c.B(), 30);
  EXPECT_EQ(c.A(), 255);
  c.Darken(15);
  EXPECT_EQ(c.R(), 0);
  EXPECT_EQ(c.G(), 5);
  EXPECT_EQ(c.B(), 15);
  EXPECT_EQ(c.A(), 255);
  LibColor mid = LibColor::Interpolate(LibColor::FromBytes(0, 0, 0, 0), LibColor::FromBytes(255, 255, 255, 255), 0.5f);
  // Halfway between 0 and 255 is 127.5, which comes out as 0x7F in every channel; all four
  // channels are equal, so the packing order is not tested here.
  EXPECT_EQ(mid.GetD3DColor(), 0x7F7F7F7Fu);
}
