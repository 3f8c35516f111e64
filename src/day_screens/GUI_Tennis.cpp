/*
 * Runs a full-screen tennis page whose two rackets and ball are child windows. ProcessInput moves
 * the player's racket to the clamped mouse position before the base class handles input. Draw
 * paints the court over the whole screen, then the children, the strip and the buttons, so the
 * buttons sit on top.
 */
#include "GUI_Tennis.h"

#include <algorithm>

#include "CInput.h"
#include "D3DEngine.h"
#include "GUI_GUI.h"
#include "GUI_IconButton.h"
#include "GUI_MenuBase.h"

namespace {
constexpr float kRacketSize = 80.0f;
constexpr float kBallSize = 64.0f;
}  // namespace

void SIM_HookTennis() { GUI_Tennis::Create(); }

GUI_TennisPlayer::GUI_TennisPlayer(TYPE type) : m_type(type) {
  m_sprite.SetTexture("tennis_racket.jpg");
  m_sprite.SetSize(kRacketSize, kRacketSize);
  if (type == TYPE_PLAYER) {
    SetPosition(655.0f, 519.0f);
  } else {
    SetPosition(400.0f, 97.0f);
  }
}

void GUI_TennisPlayer::Draw() {
  m_sprite.PlaceLocal(m_x, m_y);
  m_sprite.Draw();
}

GUI_TennisBall::GUI_TennisBall() {
  m_sprite.SetTexture("tennis_ball.jpg");
  m_sprite.SetSize(kBallSize, kBallSize);
}

void GUI_TennisBall::Draw() {
  const float throttle = GUI_GetGUI()->GetRenderThrottle();
  // The ball moves only while it is drawn, scaled by the render throttle: at throttle 1 it drops
  // 0.2 pixels per frame.
  m_x += m_speedX * throttle;
  m_y += m_speedY * throttle;
  m_sprite.PlaceLocal(m_x, m_y);
  m_sprite.Draw();
}

void GUI_Tennis::Create() { Reopen(); }

void GUI_Tennis::Close(int) { CloseTheWindow(PTheWindow); }

GUI_Tennis::GUI_Tennis() : GUI_TheWindow(this) {
  MakeFullScreenWindow();
  GUI_MenuBase::SizeStrip(m_strip);
  m_close = GUI_IconButton::NewPageCorner(Close);
  AddButton(m_close);
  m_court.SetTexture("tennis.jpg");
  m_player = new GUI_TennisPlayer(GUI_TennisPlayer::TYPE_PLAYER);
  AddChild(m_player);
  m_opponent = new GUI_TennisPlayer(GUI_TennisPlayer::TYPE_OPPONENT);
  AddChild(m_opponent);
  m_ball = new GUI_TennisBall();
  AddChild(m_ball);
}

void GUI_Tennis::ProcessInput() {
  CInput* input = GetInput();
  // Keeps the racket inside the court: a mouse at (10, 700) puts it at (78, 600).
  m_player->SetPosition(std::clamp(input->mouseX, 78.0f, 930.0f), std::clamp(input->mouseY, 220.0f, 600.0f));
  GUI_WindowBase::ProcessInput();
}

void GUI_Tennis::Draw() {
  GetD3DEngine()->FillScreen(&m_court, 1.0f, 0.75f);
  DrawChildren();
  m_strip.Draw();
  DrawButtons();
}
