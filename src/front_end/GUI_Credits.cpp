/*
 * Builds and draws the credits screen. It has one framed panel per entry of kCredits, each with a
 * portrait over a frame, a centred name and a wrapped role text, plus a title box and a back
 * button that returns to the main menu. The screen owns its panel windows: the constructor makes
 * them and the destructor deletes them. Each panel also draws the one shared logo, so the logo is
 * drawn once per panel every frame, always at the same place.
 */
#include "GUI_Credits.h"

#include "D3DEngine.h"
#include "GTranslation.h"
#include "GUI_IconButton.h"
#include "GUI_WindowBackground.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "Singleton.h"

namespace {
// Our mark under the panels; every credit window lays it out again the same way. Made on first
// use: the sprite registers itself in a list that must exist first.
CTexturedSprite& QelLogo() {
  static CTexturedSprite logo;
  return logo;
}

struct Credit {
  const char* name;
  const char* role;
  const char* portrait;
  int left, top;
};

// The people who made this game; the panels are 400 by 180, in two staggered columns.
const Credit kCredits[] = {
    {"Rowan Hale",
     "Lead design. Wrote the game's code in C++ for Linux on SDL and OpenGL, shaped much of the interface and "
     "hunted down the bugs.",
     "m_velk.dds", 100, 100},
    {"Tobin Marsh",
     "Interface art: the buttons, panels, icons and menu strip, drawn as vector pictures and turned into "
     "textures by our own tools.",
     "m_tamon.dds", 550, 200},
    {"Dario Quill",
     "Character art: the layers of the player's figure and the faces of the whole town, composed from parts by "
     "a small program of ours.",
     "m_dramo.dds", 100, 300},
    {"Oskar Fenn", "Music and sound: every tune you hear, the restaurant's music included, and the noises of the town.",
     "m_oriel.dds", 550, 400},
    {"Mira Lund",
     "Quality: played every screen, wrote the tests that drive the game in a hidden window, and added to the "
     "design.",
     "f_sarel.dds", 100, 500},
};
}  // namespace

GUI_Credits* GUI_GetCredits() { return StaticInstance<GUI_Credits>(); }

GUI_CreditWindow::GUI_CreditWindow(const char* name, const char* roleText, const char* portrait)
    : m_name(name), m_roleText(roleText) {
  m_portraitBackground.SetTexture("npc_icon_background.dds");
  m_portraitBackground.SetSize(128.0f, 128.0f);
  m_portrait.SetTexture(portrait);
  m_portrait.SetSize(128.0f, 128.0f);
  // Every window built sets the shared logo's texture, size and place again; with five entries
  // this runs five times with the same result.
  QelLogo().SetTexture("qellogo.png");
  QelLogo().SetSize(389.0f, 114.0f);
  QelLogo().PlaceLocal(751.0f, 634.0f);
}

void GUI_CreditWindow::Draw() {
  GUI_WindowBackground::DrawTiled(rect, GUI_WindowBackground::PRESET_CLIENT, 38.0f, 1.0f);
  // The portrait sits 84 pixels right of the panel's left edge, at its vertical middle: the panel
  // at (100,100)-(500,280) centres it at (184,190).
  const float centreX = rect.left + 84.0f;
  const float centreY = (rect.top + rect.bottom) / 2.0f;
  m_portraitBackground.PlaceLocal(centreX, centreY);
  m_portraitBackground.Draw();
  m_portrait.PlaceLocal(centreX, centreY);
  m_portrait.Draw();

  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime16.dds", 16.0f);
  // The name is centred across the whole panel width, 10 pixels below its top.
  text->AddQueueString(m_name, (float)rect.left, rect.top + 10.0f, GUI_MenuBase::TEXT_BLACK, (float)width,
                       LibTextEngine::ALIGN_CENTER);
  text->SetCurrentFont("anime14.dds", 14.0f);
  // The role text starts 20 pixels right of the portrait and wraps so it ends 20 pixels inside the
  // panel's right edge.
  const float textLeft = m_portrait.Right() + 20.0f;
  text->AddWrappedString(m_roleText, textLeft, rect.top + 40.0f, rect.right - 20.0f - textLeft,
                         GUI_MenuBase::TEXT_BLACK);
  // Renders this panel's queued name and role text before the logo is drawn over the panel.
  text->ProcessTextQueue(-1);
  QelLogo().Draw();
}

GUI_Credits::GUI_Credits() : m_title(GTranslation::GetString("CREDITS_TITLE")) {
  m_back = MakeBackButton(MainMenu);
  AddButton(m_back);
  SizeBackdrop(m_backdrop);
  SizeStrip(m_strip);
  for (const Credit& credit : kCredits) {
    GUI_CreditWindow* window = new GUI_CreditWindow(credit.name, credit.role, credit.portrait);
    // Each panel is 400 by 180 from its table corner, so the second entry spans
    // (550,200)-(950,380).
    window->SetPosition((float)credit.left, (float)credit.top, credit.left + 400.0f, credit.top + 180.0f);
    m_windows.push_back(window);
  }
  SetRect(&m_titleRect, 571, 32, 871, 90);
}

GUI_Credits::~GUI_Credits() {
  // The screen owns the windows made in its constructor, so it deletes each one here.
  for (GUI_CreditWindow* window : m_windows) delete window;
}

bool GUI_Credits::CheckClick() { return GUI_MenuBase::CheckClick(); }

void GUI_Credits::Draw() {
  DrawFrame(m_backdrop, m_strip);
  for (GUI_CreditWindow* window : m_windows) window->Draw();
  DrawButtons();
  // The title box is drawn after the panels and buttons, so it lies over them.
  GUI_WindowBackground::DrawTiled(m_titleRect, GUI_WindowBackground::PRESET_CLIENT, 24.0f, 1.0f);
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("anime16.dds", 16.0f);
  // The title is only queued here; FinishDraw renders the queue, then tooltips and the cursor on
  // top.
  text->AddQueueString(m_title, (float)m_titleRect.left, m_titleRect.top + 20.0f, TEXT_BLACK,
                       (float)(m_titleRect.right - m_titleRect.left), LibTextEngine::ALIGN_CENTER);
  FinishDraw();
}

// The callback's int argument is ignored; it only switches the game to the main menu.
void GUI_Credits::MainMenu(int) { GetGame()->SetGameMode(Game::GAMEMODE_MAINMENU); }
