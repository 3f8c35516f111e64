// Frames drawn from their kept still layers, on a real Mesa GL context (offscreen video driver):
// the picture of a frame's unchanged first commands is kept and mended where small things moved,
// and only the rest is drawn. Every such frame must be the picture the same frame makes drawn
// whole, to the pixel, and a change to a still layer must reach the screen at once.
//
// Mesa's software rasteriser has a fast path that it takes or leaves for each 64-pixel tile by
// everything drawn in the tile at one go, and the two paths round some colours one apart; a frame
// drawn in two goes may take it in other tiles than the frame drawn at once (as a moving fly already
// makes it do from one frame to the next). These tests turn it off (LP_PERF=no_rast_linear), so
// that what they compare is what the renderer composes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "D3DEngine.h"
#include "GLTestSupport.h"
#include "LibTextEngine.h"

namespace stilllayers {

using gltest::kH;
using gltest::kW;
using gltest::Pixel;

// What a frame of the scene may differ in, besides where its moving things are.
struct Scene {
  uint32_t skyTop = 0xFFD0A060u;  // the gradient's top colour (a still layer over the whole screen)
  uint32_t dirt = 0xFFFFFFFFu;    // one small still sprite's colour (a hover, say)
  bool extraDirt = false;         // one more still sprite among the others
  bool firstDirt = true;          // the first still sprite there at all
  bool rain = true;               // the moving layer over the whole screen
  uint32_t fader = 0x00000000u;   // the fill over everything at the end
};

void Quad(float l, float t, float r, float b, uint32_t colour) {
  const _D3DTLVERTEX v[4] = {{l, t, 0, 1, colour, 0, 0, 0},
                             {r, t, 0, 1, colour, 0, 1, 0},
                             {l, b, 0, 1, colour, 0, 0, 1},
                             {r, b, 0, 1, colour, 0, 1, 1}};
  GetD3DEngine()->DrawQuad(v);
}

// Frame n: the sky, the skyline and the mess stand still; flies move among them; rain falls over
// it all; a panel with text stands over the rain.
void Draw(const Scene& s, int n) {
  D3DEngine* e = GetD3DEngine();
  e->BeginRender();
  e->SetTexture(0, 0);
  const _D3DTLVERTEX sky[4] = {{-1, -2, 0, 1, s.skyTop, 0, 0, 0},
                               {801, -2, 0, 1, s.skyTop, 0, 0, 0},
                               {-1, 515, 0, 1, 0xFF402010u, 0, 0, 0},
                               {801, 515, 0, 1, 0xFF402010u, 0, 0, 0}};
  e->DrawGradientQuad(sky);
  e->SetTexture("clouds.dds");
  Quad(0, 0, 800, 512, 0x80FFFFFFu);
  e->SetTexture("skyline_buildings.dds");
  Quad(0, 0, 800, 800, 0xFFC0A080u);
  e->SetTexture("dirt.dds");
  if (s.firstDirt) Quad(100, 300, 228, 428, s.dirt);
  if (s.extraDirt) Quad(420, 120, 548, 248, 0xFFFFFFFFu);
  for (int i = 0; i < 6; ++i) Quad(float(150 + 90 * i), float(200 + 40 * (i % 3)), float(246 + 90 * i),
                                   float(296 + 40 * (i % 3)), 0xC0FFFFFFu);
  // Flies: small, moving a few pixels a frame, one turned on its side.
  e->SetTexture("fly.dds");
  for (int i = 0; i < 5; ++i) {
    const float x = float(60 + 140 * i + 3 * n), y = float(90 + 70 * i - 2 * n);
    Quad(x, y, x + 19, y + 19, 0xFFFFFFFFu);
  }
  const float a = float(n) * 0.2f;
  const _D3DTLVERTEX turned[4] = {{300 + a, 420, 0, 1, 0xFFFFFFFFu, 0, 0, 0},
                                  {319, 420 + a, 0, 1, 0xFFFFFFFFu, 0, 1, 0},
                                  {300, 439 - a, 0, 1, 0xFFFFFFFFu, 0, 0, 1},
                                  {319 - a, 439, 0, 1, 0xFFFFFFFFu, 0, 1, 1}};
  e->DrawQuad(turned);
  if (s.rain) {
    std::vector<_D3DTLVERTEX> drops;
    const uint32_t white = VBColor(255, 255, 255, 128);
    for (int i = 0; i < 300; ++i) {
      const float x = float((i * 37) % 800), y = float((i * 53 + 9 * n) % 520);
      const float xs[6] = {x, x + 3, x, x, x + 3, x + 3}, ys[6] = {y, y, y + 20, y + 20, y, y + 20};
      const float us[6] = {0, 1, 0, 0, 1, 1}, vs[6] = {0, 0, 1, 1, 0, 1};
      for (int k = 0; k < 6; ++k) drops.emplace_back(xs[k], ys[k], 0.0f, 1.0f, white, 0, us[k], vs[k]);
    }
    e->SetTexture("raindrop2.dds");
    e->DrawTriangles(drops.data(), nullptr, int(drops.size()));
  }
  e->SetTexture("menu_strip.dds");
  Quad(0, 471, 800, 600, 0xFFFFFFFFu);
  e->SetTexture("calendar_background.dds");
  Quad(0, 0, 513, 129, 0xFFFFFFFFu);
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold28.dds", 28.0f);
  text->AddQueueString("One activity left tonight", 20.0f, 40.0f, 0xFF202020u, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->ProcessTextQueue(-1);
  RECT all;
  SetRect(&all, 0, 0, kW, kH);
  if (s.fader >> 24) e->FillRect(&all, s.fader);
  e->EndRender();
}

class StillLayersGL : public gltest::GLTest {
 protected:
  StillLayersGL() : GLTest(Fit::Exactly, kW, kH) {}

  void SetUp() override {
    setenv("LP_PERF", "no_rast_linear", 1);  // before the context: see the top of the file
    GLTest::SetUp();
  }
  void TearDown() override {
    m_engine->SetSkipUnchangedFrames(false);
    m_engine->SetFramebufferCopies(true);
    GLTest::TearDown();
  }

  // The frames drawn whole, each command at once: the pictures to match.
  std::vector<std::vector<uint8_t>> DrawnWhole(const std::vector<Scene>& frames) {
    m_engine->SetSkipUnchangedFrames(false);
    std::vector<std::vector<uint8_t>> pictures;
    for (size_t n = 0; n < frames.size(); ++n) {
      Draw(frames[n], int(n));
      ReadBack();
      pictures.push_back(m_pixels);
    }
    return pictures;
  }

  // The same frames drawn as the game's window draws them, each compared with its picture drawn
  // whole; returns how many were drawn from the kept still layers.
  int ExpectTheSameFromStillLayers(const std::vector<Scene>& frames, const char* what) {
    const std::vector<std::vector<uint8_t>> whole = DrawnWhole(frames);
    m_engine->SetSkipUnchangedFrames(true);
    const int before = m_engine->GetFramesFromStill();
    for (size_t n = 0; n < frames.size(); ++n) {
      Draw(frames[n], int(n));
      EXPECT_TRUE(m_engine->DrawRecordedFrame()) << what << ", frame " << n;
      ReadBack();
      ExpectSamePicture(whole[n], what, int(n));
    }
    return m_engine->GetFramesFromStill() - before;
  }

  void ExpectSamePicture(const std::vector<uint8_t>& want, const char* what, int frame) {
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const size_t i = (size_t(y) * kW + size_t(x)) * 4;
        if (want[i] == m_pixels[i] && want[i + 1] == m_pixels[i + 1] && want[i + 2] == m_pixels[i + 2]) continue;
        if (differing++ == 0) firstX = x, firstY = y;
      }
    }
    EXPECT_EQ(differing, 0) << what << ", frame " << frame << ": pixels differ, the first at (" << firstX << ", "
                            << firstY << ")";
  }
};

TEST_F(StillLayersGL, MovingThingsOverStillLayersDrawTheSamePicturesAsFramesDrawnWhole) {
  struct Case {
    const char* what;
    bool framebuffers;  // copies through a framebuffer object, or GL 1.1's alone
    bool rain;
  } cases[] = {
      {"flies under rain", true, true},
      {"flies under rain, GL 1.1 copies", false, true},
      {"flies alone", true, false},
  };
  for (const Case& c : cases) {
    m_engine->SetFramebufferCopies(c.framebuffers);
    Scene s;
    s.rain = c.rain;
    const int fromStill = ExpectTheSameFromStillLayers(std::vector<Scene>(12, s), c.what);
    // The first frames are drawn whole while the renderer sees where the picture moves.
    EXPECT_GE(fromStill, 8) << c.what;
  }
}

TEST_F(StillLayersGL, AChangeOfAStillLayerReachesTheScreen) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    gltest::Box where;  // where the change shows
  } cases[] = {
      {"the sky's colour", [](Scene& s) { s.skyTop = 0xFF2060D0u; }, {0, 130, kW, 470}},
      {"a still sprite's colour", [](Scene& s) { s.dirt = 0xFF0000FFu; }, {100, 300, 228, 428}},
      {"a still sprite more", [](Scene& s) { s.extraDirt = true; }, {420, 129, 548, 248}},
      {"a still sprite fewer", [](Scene& s) { s.firstDirt = false; }, {100, 300, 228, 428}},
      {"the fader over everything", [](Scene& s) { s.fader = 0x80000000u; }, {0, 0, kW, kH}},
  };
  for (const Case& c : cases) {
    std::vector<Scene> frames(8);
    for (size_t n = 5; n < frames.size(); ++n) c.change(frames[n]);
    const int fromStill = ExpectTheSameFromStillLayers(frames, c.what);
    EXPECT_GE(fromStill, 2) << c.what;
    // And the change is there to see: the last frame against the same frame unchanged.
    const std::vector<uint8_t> changed = m_pixels;
    m_engine->SetSkipUnchangedFrames(false);
    Draw(Scene(), 7);
    ReadBack();
    int shown = 0;
    for (int y = c.where.top; y < c.where.bottom; ++y)
      for (int x = c.where.left; x < c.where.right; ++x) {
        const size_t i = (size_t(y) * kW + size_t(x)) * 4;
        shown += changed[i] != m_pixels[i] || changed[i + 1] != m_pixels[i + 1] || changed[i + 2] != m_pixels[i + 2];
      }
    EXPECT_GT(shown, 100) << c.what;
  }
}

TEST_F(StillLayersGL, WhatTheCommandsCannotShowForgetsTheKeptPicture) {
  // A texture uploaded may take the number of one the kept picture drew: the next frame is drawn
  // whole, and then the picture is kept again.
  m_engine->SetSkipUnchangedFrames(true);
  for (int n = 0; n < 6; ++n) {
    Draw(Scene(), n);
    m_engine->DrawRecordedFrame();
  }
  ASSERT_GT(m_engine->GetStillCommands(), 0u);
  const int before = m_engine->GetFramesFromStill();
  m_engine->GetTexture("npc_icon_background.dds");
  Draw(Scene(), 6);
  m_engine->DrawRecordedFrame();
  EXPECT_EQ(m_engine->GetFramesFromStill(), before);
  for (int n = 7; n < 10; ++n) {
    Draw(Scene(), n);
    m_engine->DrawRecordedFrame();
  }
  EXPECT_GT(m_engine->GetFramesFromStill(), before);
}

}  // namespace stilllayers
