#pragma once
// One frame of the game's window, drawn as the frame loop draws it: the current mode and the
// fader, then the flip. Headless, the renderer records nothing unless a test asks it to.
#include "D3DEngine.h"
#include "GUI_GUI.h"
#include "GUI_GameModeBase.h"
#include "GUI_ScreenFader.h"
#include "Game.h"

namespace gameframe {

inline void Draw() {
  D3DEngine* engine = GetD3DEngine();
  engine->BeginRender();
  GUI_GetGUI()->UpdateRenderThrottle();
  if (GUI_GameModeBase* mode = GetGame()->GetCurrentMode()) mode->Draw();
  GUI_GetFader()->Draw();
  engine->EndRender();
  engine->Flip();
}

}  // namespace gameframe
