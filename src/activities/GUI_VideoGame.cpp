/*
 * Runs the evening's plane-shooting game inside a modal dialog. The first click in the play area
 * moves it from intro to playing, and it finishes once the game timer passes 30 seconds. Draw and
 * Step both go through Frame. Frame calls Process, which spawns planes in every state and handles
 * the ammo refill and crosshair during play, and then runs the current state's handler. EndGame
 * turns the score into a skill, applies it to boredom and stress, earns renown and builds the
 * result lines. The destructor ends the day, gives back input, the phone and the music, and clears
 * the planes, shells and bursts.
 */
#include "GUI_VideoGame.h"

#include <algorithm>

#include "ActivityHooks.h"
#include "CInput.h"
#include "D3DEngine.h"
#include "GDebug.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "GUI_ButtonBase.h"
#include "GUI_ChangeNotifier.h"
#include "GUI_CloseButton.h"
#include "GUI_Colours.h"
#include "GUI_Cursor.h"
#include "GUI_GUI.h"
#include "GUI_GameBullet.h"
#include "GUI_GameExplosion.h"
#include "GUI_GamePlane.h"
#include "GUI_MobilePhone.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"
#include "SIM_GlobalVariable.h"
#include "SIM_SIM.h"
#include "SIM_Vede.h"
#include "SIM_Vorla.h"
#include "StringUtils.h"
#include "SystemPointer.h"

namespace {
constexpr int kMaxPlanes = 8;
constexpr double kRefillMs = 240.0;
constexpr double kSpawnMs = 1400.0;
constexpr double kGameMs = 30000.0;
constexpr float kFullSkillScore = 20000.0f;
constexpr float kVideoGameWidth = 700.0f;
constexpr float kVideoGameHeight = 500.0f;
constexpr const char* kMusic = "data/sounds/videogame_planes.ogg";
constexpr const char* kShellSound = "data/sounds/videogame_shell.ogg";
constexpr float kInset = 10.0f;
constexpr float kCrosshairSize = 54.0f;

// One line of the result: the label and its figure to two decimals; nothing when the figure comes
// to nothing, as a game that scored nothing changed nothing.
std::string ResultLine(const char* key, const char* format, double figure) {
  const std::string shown = GFormat("%.2f", figure);
  // The test is on the printed figure, so any value under half a hundredth either way gives an
  // empty line, including one that would print as "-0.00".
  if (shown == "0.00" || shown == "-0.00") return "";
  // The format takes the translated label, then the figure: "%s %.2f%%" with 37.5 gives the label
  // followed by "37.50%".
  return GFormat(format, GTranslation::GetString(key), figure);
}
constexpr float kAmmoSize = 24.0f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// A dark veil under the texts, so that they read over the clouds and the planes.
constexpr uint32_t kTextBacking = SpriteColor(10, 20, 50, 150);
// Where the planes may fly and the crosshair may go, inside the play area.
constexpr float kPlaneTopMargin = 64.0f;
constexpr float kPlaneBottomMargin = 200.0f;
constexpr float kPlaneOutside = 64.0f;
constexpr float kCrosshairMargin = 32.0f;
constexpr float kCrosshairBottomMargin = 120.0f;
}  // namespace

void SIM_HookVideoGame() { GUI_VideoGame::Create(); }

void GUI_VideoGame::Create() { Reopen(); }

std::string GUI_VideoGame::FormatScore(int score) { return NumToDelimitedChar(score); }

GUI_VideoGame::GUI_VideoGame() : GUI_Dialog(true), GUI_TheWindow(this) {
  // A game never starts with the planes, shells and bursts of the last one.
  GUI_GamePlane::Clear();
  GUI_GameBullet::Clear();
  GUI_GameExplosion::Clear();
  SetCentralSize(kVideoGameWidth, kVideoGameHeight);
  SetDrawClientArea(false);
  m_sky.SetTexture("videogame_sky.jpg");
  m_crosshairSprite.SetTexture("videogame_crosshair.dds");
  m_crosshairSprite.SetSize(kCrosshairSize, kCrosshairSize);
  m_crosshair = V2(GetCenterX(), GetCenterY());
  m_score = 0;
  SetTitle(GTranslation::GetString("VIDEOGAME_TITLE"));
  m_scoreText = GTranslation::GetString("VIDEOGAME_SCORE");
  m_instructionsText = GTranslation::GetString("VIDEOGAME_INSTRUCTIONS");
  m_finishedText = GTranslation::GetString("VIDEOGAME_FINISHED");
  SetModal(true);
  m_state = STATE_INTRO;
  m_spawnTimer.StartTimer();
  // One shell is ready at the start, and more come every 240 ms once play begins, up to kMaxAmmo.
  m_ammo = 1;
  m_ammoTimer.StartTimer();
  m_ammoSprite.SetTexture("videogame_bullet.dds");
  m_ammoSprite.SetSize(kAmmoSize, kAmmoSize);
  // The close button, where the dialog has one, stays disabled until EndGame.
  if (m_closeButton) m_closeButton->SetEnabled(false);
  GUI_GetGUI()->SetInputHandler(this);
  // The game cannot be left before its end, and once played its closing spends the evening.
  GUI_MobilePhone::Hold();
  GUI_GetSounds()->OverrideMusic(kMusic, true);
  GetDebug()->DebugOut("Video game: open");
}

GUI_VideoGame::~GUI_VideoGame() {
  // Only the closing of the window uses up the evening, however the game was started.
  SIM_GetSim()->EndDay();
  ClearTheWindow();
  GUI_GetGUI()->RemoveInputHandler(this);
  GUI_MobilePhone::Release();
  ShowPointer();
  GUI_GetSounds()->StopOverrideMusic();
  GUI_GamePlane::Clear();
  GUI_GameBullet::Clear();
  GUI_GameExplosion::Clear();
  GetDebug()->DebugOut(GFormat("Video game: closed with a score of %d", m_score).c_str());
  GUI_GetGUI()->EndDayGUI();
}

void GUI_VideoGame::UpdateClientArea() {
  GUI_Dialog::UpdateClientArea();
  // The play area is the client area inset by 10 on each side, and the sky sprite is sized to it
  // and centred on it.
  SetRect(&m_playArea, m_clientArea.left + (int)kInset, m_clientArea.top + (int)kInset,
          m_clientArea.right - (int)kInset, m_clientArea.bottom - (int)kInset);
  const float w = (float)(m_playArea.right - m_playArea.left);
  const float h = (float)(m_playArea.bottom - m_playArea.top);
  m_sky.SetSize(w, h);
  m_sky.PlaceLocal((float)m_playArea.left + w / 2.0f, (float)m_playArea.top + h / 2.0f);
}

bool GUI_VideoGame::IsInPlayArea(float x, float y) const {
  // The comparisons are strict, so a point on the border counts as outside and a click there goes
  // to the dialog.
  return x > (float)m_playArea.left && x < (float)m_playArea.right && y > (float)m_playArea.top &&
         y < (float)m_playArea.bottom;
}

void GUI_VideoGame::ShowPointer() {
  GUI_GetCursor()->SetHidden(false);
  HideSystemPointer(false);
}

void GUI_VideoGame::Process() {
  UpdatePlanes();
  if (m_state != STATE_PLAYING) return;
  m_ammoTimer.Update();
  // The overshoot is carried into the timer rather than dropped: 300 ms elapsed adds a shell and
  // restarts the count from 60. While the gun is full the timer still resets, so no time is
  // banked.
  if (m_ammoTimer.GetElapsed() > kRefillMs) {
    m_ammoTimer.ForceMilliseconds((float)(m_ammoTimer.GetElapsed() - kRefillMs));
    if (m_ammo < kMaxAmmo) ++m_ammo;
  }
  CInput* input = GetInput();
  // Inside the sky, the crosshair is kept 32 from the sides and top and 120 from the bottom; with
  // a play-area left of 100, x never drops below 132. Outside the sky it stays where it was.
  if (IsInPlayArea(input->mouseX, input->mouseY)) {
    m_crosshair.x = std::clamp(input->mouseX, (float)m_playArea.left + kCrosshairMargin,
                               (float)m_playArea.right - kCrosshairMargin);
    m_crosshair.y = std::clamp(input->mouseY, (float)m_playArea.top + kCrosshairMargin,
                               (float)m_playArea.bottom - kCrosshairBottomMargin);
    // The crosshair is the pointer over the sky.
    GUI_GetCursor()->SetHidden(true);
    HideSystemPointer(true);
  } else {
    ShowPointer();
  }
}

void GUI_VideoGame::UpdatePlanes() {
  m_spawnTimer.Update();
  // With the sky full the timer runs on, so the next plane comes as soon as one is gone.
  if (m_spawnTimer.GetElapsed() <= kSpawnMs || (int)GUI_GamePlane::All.size() >= kMaxPlanes) return;
  m_spawnTimer.StartTimer();
  const bool leftToRight = GRandom::IsChance(0.5f);
  // Planes fly level at a height between 64 below the top and 200 above the bottom, starting and
  // ending 64 outside the play area, so they enter and leave unseen.
  const float y = GRandom::RandReal((float)m_playArea.top + kPlaneTopMargin, (float)m_playArea.bottom - kPlaneBottomMargin);
  const float west = (float)m_playArea.left - kPlaneOutside;
  const float east = (float)m_playArea.right + kPlaneOutside;
  if (leftToRight) new GUI_GamePlane(V2(west, y), V2(east, y), true);
  else new GUI_GamePlane(V2(east, y), V2(west, y), false);
}

bool GUI_VideoGame::CheckClick(float x, float y) {
  if (!m_visible) return false;
  // Clicks outside the sky go to the dialog, which is how the close button is reached after the
  // game. Inside the sky every click is taken, in any state.
  if (!IsInPlayArea(x, y)) return GUI_Dialog::CheckClick(x, y);
  if (m_state == STATE_INTRO) {
    m_gameTimer.StartTimer();
    m_state = STATE_PLAYING;
    GetDebug()->DebugOut("Video game: started");
  } else if (m_state == STATE_PLAYING) {
    FireGun();
  }
  return true;
}

void GUI_VideoGame::HandleKey(unsigned) {}

void GUI_VideoGame::FireGun() {
  // With no shell ready the click is still taken, but nothing fires.
  if (m_ammo <= 0) return;
  GUI_GetSounds()->PlaySound(kShellSound, 0.2f, 0.0f, false);
  // One unit of ammo gives two shells, one from each lower corner, aimed at the crosshair.
  new GUI_GameBullet(m_crosshair, V2((float)m_playArea.left, (float)m_playArea.bottom));
  new GUI_GameBullet(m_crosshair, V2((float)m_playArea.right, (float)m_playArea.bottom));
  --m_ammo;
}

void GUI_VideoGame::EndGame() {
  // The state changes first, so ScorePoints ignores any shell that lands from here on.
  m_state = STATE_FINISHED;
  if (m_closeButton) m_closeButton->SetEnabled(true);
  GUI_GetGUI()->RemoveInputHandler(this);
  ShowPointer();
  GUI_ChangeNotifier::CloseAll();
  // Skill is the score over 20000, capped at 1. A score of 5000 gives 0.25, so boredom and stress
  // each get -0.0625, and the lines show 25.00%, 6.25 and 6.25.
  m_skill = std::clamp((float)m_score / kFullSkillScore, 0.0f, 1.0f);
  m_excitement = -0.25f * m_skill;
  m_relaxation = -0.25f * m_skill;
  SIM_GlobalVariable* globals = SIM_GetGlobalVariables();
  SIM_Vede* vede = SIM_GetVede();
  vede->ApplyEffect("boredom", m_excitement, globals->Get("_BOREDOM_DEGRADE"), "video game");
  vede->ApplyEffect("stress", m_relaxation, globals->Get("_STRESS_DEGRADE"), "video game");
  m_skillLine = ResultLine("VIDEOGAME_SKILL", "%s %.2f%%", 100.0 * (double)m_skill);
  m_relaxationLine = ResultLine("VIDEOGAME_RELAXATION", "%s %.2f", -100.0 * (double)m_relaxation);
  m_excitementLine = ResultLine("VIDEOGAME_EXCITEMENT", "%s %.2f", -100.0 * (double)m_excitement);
  // Renown scales with skill, so VORLA_VIDEOGAME is earned in full at 20000 points or more.
  SIM_GetVorla()->AddEarnedVorla(m_skill * globals->Get("VORLA_VIDEOGAME"));
  GetDebug()->DebugOut(GFormat("Video game: finished, score %d, skill %.2f", m_score, (double)m_skill).c_str());
}

void GUI_VideoGame::Draw() { Frame(true); }

void GUI_VideoGame::Step() { Frame(false); }

// Drawn or not, a frame moves everything in the same order, so a game played without a screen
// comes out as it would have on one.
void GUI_VideoGame::Frame(bool draw) {
  // Process runs first in every frame, drawn or not, so the timers, spawning and crosshair advance
  // the same way under Step.
  Process();
  if (draw) {
    // The dialog, the sky and its frame are drawn before the state's pieces, which land on top.
    GUI_Dialog::Draw();
    m_sky.Draw();
    GetD3DEngine()->FrameRect(&m_playArea, kBlack);
  }
  switch (m_state) {
    case STATE_INTRO:
      // The intro steps no pieces; it only shows its text.
      if (draw) DrawIntro();
      break;
    case STATE_PLAYING: Playing(draw); break;
    case STATE_FINISHED: Finished(draw); break;
  }
  if (draw) GetTextEngine()->ProcessTextQueue(-1);
}

void GUI_VideoGame::DrawTextBacking(float top, float bottom) {
  RECT back;
  // The veil reaches 28 in from the sides and 10 beyond the text above and below it.
  SetRect(&back, m_playArea.left + 28, (int)top - 10, m_playArea.right - 28, (int)bottom + 10);
  GetD3DEngine()->FillRect(&back, kTextBacking);
}

void GUI_VideoGame::DrawIntro() {
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold24.dds", 24.0f);
  const float wrap = (float)(m_playArea.right - m_playArea.left) - 80.0f;
  const float top = (float)m_playArea.top + 30.0f;
  DrawTextBacking(top, top + text->GetWrappedHeight(m_instructionsText.c_str(), wrap));
  text->AddWrappedString(m_instructionsText, (float)m_playArea.left + 40.0f, top, wrap, kWhite);
}

void GUI_VideoGame::StepPieces(bool draw) {
  GUI_GameExplosion::StepAll(draw);
  GUI_GameBullet::StepAll(draw);
  GUI_GamePlane::StepAll(draw);
}

void GUI_VideoGame::Playing(bool draw) {
  StepPieces(draw);
  if (draw) {
    m_crosshairSprite.PlaceLocal(m_crosshair.x, m_crosshair.y);
    m_crosshairSprite.Draw();
    DrawAmmo();
    DrawScore();
  }
  m_gameTimer.Update();
  // The end is checked after the pieces have stepped, so shells scoring in the last frame of play
  // still count.
  if (m_gameTimer.GetElapsed() > kGameMs) EndGame();
}

void GUI_VideoGame::DrawAmmo() {
  float x = (float)m_playArea.right - 32.0f;
  // Shells are drawn right to left, 16 apart, from 32 inside the right edge, so a full gun of
  // eight reaches 144 in.
  for (int i = 0; i < m_ammo; ++i, x -= 16.0f) {
    m_ammoSprite.PlaceLocal(x, (float)m_playArea.top + 24.0f);
    m_ammoSprite.Draw();
  }
}

void GUI_VideoGame::DrawScore() {
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold30.dds", 30.0f);
  text->AddQueueString(GFormat("%s %s", m_scoreText.c_str(), FormatScore(m_score).c_str()), (float)m_playArea.left,
                       (float)m_playArea.top + 4.0f, kWhite, (float)(m_playArea.right - m_playArea.left),
                       LibTextEngine::ALIGN_CENTER);
}

void GUI_VideoGame::Finished(bool draw) {
  StepPieces(draw);
  // The pieces keep moving after the end so the last shells and planes play out. Without a draw,
  // nothing else happens.
  if (!draw) return;
  DrawScore();
  LibTextEngine* text = GetTextEngine();
  const float left = (float)m_playArea.left;
  const float wide = (float)(m_playArea.right - m_playArea.left);
  text->SetCurrentFont("calibriblackbold24.dds", 24.0f);
  // Below the score line, which sits at the top of the sky.
  const float top = (float)m_playArea.top + 50.0f;
  const std::string* lines[] = {&m_skillLine, &m_excitementLine, &m_relaxationLine};
  const auto said = [](const std::string* line) { return !line->empty(); };
  // Only non-empty lines take space, so with two lines shown the veil covers the message and then
  // 90 more (40, plus 25 for each line).
  const float shown = (float)std::count_if(std::begin(lines), std::end(lines), said);
  const float textHeight = text->GetWrappedHeight(m_finishedText.c_str(), wide - 80.0f);
  DrawTextBacking(top, top + textHeight + (shown > 0.0f ? 40.0f + shown * 25.0f : 0.0f));
  float y = text->AddWrappedString(m_finishedText, left + 40.0f, top, wide - 80.0f, kWhite);
  y += 40.0f;
  for (const std::string* line : lines) {
    if (line->empty()) continue;
    text->AddQueueString(*line, left, y, kWhite, wide, LibTextEngine::ALIGN_CENTER);
    y += 25.0f;
  }
}
