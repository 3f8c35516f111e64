/*
 * Builds and draws the full-screen attribute chart. The constructor lays out the panel and the
 * plot inside it, adds the fade-first continue button, and makes one line and one toggle child per
 * shown attribute. Draw then paints the sky, panel, title, plot, guide lines, avatar, strip,
 * children and buttons in that order, and flushes the queued text last so it lies over all of
 * them. The constructor and destructor each start a fade-in, so the fade-out started by a
 * fade-first button ends with the next screen showing.
 */
#include "GUI_AttributeGraph.h"

#include "D3DEngine.h"
#include "GUI_Avatar.h"
#include "GUI_AttributeGraphButton.h"
#include "GUI_AttributeGraphLine.h"
#include "GUI_Colours.h"
#include "GUI_IconButton.h"
#include "GUI_ScreenFader.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"
#include "SIM_Attribute.h"
#include "SIM_Vede.h"
#include "V2.h"

namespace {
constexpr uint32_t kPlotFill = 0xFFEAEAEAu;
constexpr uint32_t kPlotFrame = 0xFF404040u;
}  // namespace

void GUI_AttributeGraph::Create(int) { Reopen(); }

void GUI_AttributeGraph::Continue(int) { Close(); }

GUI_AttributeGraph::GUI_AttributeGraph() : GUI_TheWindow(this) {
  MakeFullScreenWindow();
  const float w = D3DEngine::W;
  const float h = D3DEngine::H;

  m_strip.SetTexture("menu_strip.dds");
  m_strip.SetSize(w, 128.0f);
  m_strip.PlaceLocal(w / 2.0f, h - 64.0f);

  GUI_IconButton* button = new GUI_IconButton("bigbuttons.dds", Continue, 0, 6, 7);
  button->SetTooltip("TOOLTIP_AFTERWORK_CONTINUE", 30);
  button->SetFadeFirst();
  button->SetPosition(w - 78.0f, 701.0f, w - 10.0f, 769.0f);
  AddButton(button);
  m_continueButton = button;

  m_background.SetTexture("skyline_sunset.jpg");

  // The plot sits 60 pixels inside the panel at left, top and bottom and 30 at the right: with W
  // of 1024 the panel spans x 150..844 and y 64..662, and the plot 210..814 by 124..602, 604 wide.
  SetRect(&m_panel, 150, 64, (int)(w - 180.0f), 662);
  SetRect(&m_plot, m_panel.left + 60, m_panel.top + 60, m_panel.right - 30, m_panel.bottom - 60);
  m_plotWidth = (float)(m_plot.right - m_plot.left);

  // Runs after m_plot is set, because each line lays out its sprites against it.
  PopulateLines();
  GUI_GetFader()->FadeIn();
}

GUI_AttributeGraph::~GUI_AttributeGraph() {
  ClearTheWindow();
  GUI_GetFader()->FadeIn();
}

void GUI_AttributeGraph::PopulateLines() {
  // The first toggle starts 20 pixels above the panel; each next one is 28 lower. Hidden
  // attributes and subcomponents get neither a line nor a toggle.
  float y = (float)m_panel.top - 20.0f;
  for (SIM_Attribute* attribute : SIM_Attribute::All) {
    if (attribute->IsHidden() || attribute->IsSubcomponent()) continue;
    GUI_AttributeGraphLine* line = new GUI_AttributeGraphLine(attribute);
    GUI_AttributeGraphButton* toggle = new GUI_AttributeGraphButton(line);
    AddChild(line);
    AddChild(toggle);
    // The toggles overlap by 4 pixels.
    toggle->SetPosition((float)m_panel.right + 10.0f, y, D3DEngine::W - 10.0f, y + 32.0f);
    y += 28.0f;
    line->InitialiseSprites(m_plot);
  }
}

void GUI_AttributeGraph::DrawGraphLines() {
  // Bands of a sixth of the plot's height, with a guide through the middle of each: for a plot 478
  // high the step is 79 and guides fall at top+39, 118, 197, 276, 355 and 434. A plot under 6
  // pixels high gives a step of 0, which would never advance the loop, so nothing is drawn.
  const int step = (m_plot.bottom - m_plot.top) / 6;
  if (step <= 0) return;
  D3DEngine* engine = GetD3DEngine();
  engine->SetTexture("graph_line.dds");
  BaseSprite guide;
  // Sized 3 by the plot's width and turned 90 degrees, it lies as a thin horizontal line across
  // the plot.
  guide.SetSize(3.0f, m_plotWidth);
  guide.Rotate(90.0f);
  guide.SetVertexColor(128, 128, 128, 96);
  const float cx = (float)(m_plot.left + m_plot.right) / 2.0f;
  for (int y = m_plot.top + step / 2; y < m_plot.bottom; y += step) {
    guide.PlaceLocal(cx, (float)y);
    guide.DrawNoChecks();
  }
}

void GUI_AttributeGraph::Draw() {
  D3DEngine* engine = GetD3DEngine();
  engine->FillScreen(&m_background, 1.0f, 0.75f);
  GUI_WindowBackground::DrawTiled(m_panel, GUI_WindowBackground::PRESET_CLIENT, 32.0f, 1.0f);

  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold28.dds", 28.0f);
  text->AddQueueString(SIM_GetVede()->GetFullName(), 0.0f, (float)m_panel.top + 15.0f, kBlack, D3DEngine::W,
                       LibTextEngine::ALIGN_CENTER);

  engine->FillRect(&m_plot, kPlotFill);
  engine->FrameRect(&m_plot, kPlotFrame);
  DrawGraphLines();

  GUI_GetAvatar()->DrawAt(V2(115.0f, D3DEngine::H / 2.0f));
  m_strip.Draw();
  DrawChildren();
  DrawButtons();
  text->ProcessTextQueue(-1);
}
