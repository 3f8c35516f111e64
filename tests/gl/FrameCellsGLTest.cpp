// Frames drawn only where they changed (FrameCells) against the same frames drawn afresh, on a real
// Mesa GL context (offscreen video driver): a sky of still layers (a gradient, a picture, twenty
// small stains), an opaque panel with text-like quads on it, and a half-transparent quad that moves
// under the panel and out again, a flash that changes a still layer for two frames, and frames that
// do not change at all. Every picture must be the same to the pixel.
#include <SDL_opengl.h>

#include <vector>

#include "D3DEngine.h"
#include "GLTestSupport.h"

namespace framecellsgl {

using gltest::kH;
using gltest::kW;

class FrameCellsGL : public gltest::GLTest {
 protected:
  FrameCellsGL() : GLTest(Fit::Exactly, kW, kH) {}
};

void Rect(int l, int t, int r, int b, uint32_t colour) {
  RECT x;
  x.left = l, x.top = t, x.right = r, x.bottom = b;
  GetD3DEngine()->FillRect(&x, colour);
}

void Picture(const char* name, float l, float t, float r, float b, uint32_t colour) {
  GetD3DEngine()->SetTexture(name);
  _D3DTLVERTEX v[4] = {{l, t, 0, 1, colour, 0, 0, 0},
                       {r, t, 0, 1, colour, 0, 1, 0},
                       {l, b, 0, 1, colour, 0, 0, 1},
                       {r, b, 0, 1, colour, 0, 1, 1}};
  GetD3DEngine()->DrawQuad(v);
}

// Frame k of the scene, recorded.
void Frame(int k) {
  D3DEngine* e = GetD3DEngine();
  e->BeginRender();
  RECT sky;
  sky.left = -1, sky.top = -2, sky.right = kW + 1, sky.bottom = 420;
  const bool flash = k == 9 || k == 10;
  e->FillRectGradient(&sky, flash ? 0xFFE0E0FFu : 0xFF4060A0u, 0xFFA0C0E0u);
  Picture("clouds.png", 0, 0, kW, 380, 0x68FFFFFFu);
  Picture("skyline_buildings.png", 0, 0, kW, kH, 0xFF808080u);
  for (int i = 0; i < 20; ++i) Picture("pawprint.png", float(37 * i), float(200 + 9 * i), float(37 * i + 60), float(260 + 9 * i), 0xC0FFFFFFu);
  // The moving quad: under the panel in frames 4-6, out of it again after.
  const float x = 100.0f + 60.0f * float(k);
  Picture("fly.png", x, 300, x + 40, 340, 0xB0FFFFFFu);
  Rect(400, 250, 700, 450, 0xFFD8C8A0u);  // the opaque panel
  for (int i = 0; i < 8; ++i) Rect(420 + 30 * i, 300, 440 + 30 * i, 310, 0x80000000u);
  e->EndRender();
}

TEST_F(FrameCellsGL, FramesDrawnWhereTheyChangedMatchTheSameFramesDrawnAfresh) {
  constexpr int kFrames = 16;
  const auto run = [&](bool afresh) {
    std::vector<std::vector<uint8_t>> pictures;
    m_engine->SetSkipUnchangedFrames(true);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (int k = 0; k < kFrames; ++k) {
      // Frames 12 and 13 are frame 11 again: nothing to draw.
      Frame(k >= 12 && k <= 13 ? 11 : k);
      if (afresh) m_engine->RedrawNextFrame();
      const bool drawn = m_engine->DrawRecordedFrame();
      glFinish();
      EXPECT_EQ(drawn, afresh || k < 12 || k > 13) << "frame " << k;
      ReadBack();
      pictures.push_back(m_pixels);
    }
    m_engine->SetSkipUnchangedFrames(false);
    return pictures;
  };
  // The pictures are uploaded on first use, and software GL draws a picture's first use a level off
  // in places: both runs draw with them loaded.
  run(true);
  const std::vector<std::vector<uint8_t>> byCells = run(false), afresh = run(true);
  for (int k = 0; k < kFrames; ++k) {
    int differing = 0;
    for (size_t i = 0; i < byCells[size_t(k)].size(); ++i)
      if (i % 4 != 3 && byCells[size_t(k)][i] != afresh[size_t(k)][i]) ++differing;
    EXPECT_EQ(differing, 0) << "frame " << k;
  }
  m_pixels = byCells[5];
  Save("/tmp/vorla2-framecells.png");
}

}  // namespace framecellsgl
