#pragma once
// The video game of an evening at home: planes cross a sky, the player aims a crosshair with the
// mouse and each click fires two shells from the lower corners at it. Thirty seconds from the
// first click the game ends; the score sets a skill that takes boredom and stress down and earns a
// little renown. Until then the window cannot be left (no close button, keys ignored); closing it
// afterwards uses up the evening. Opened by the hook "videogame".
//
//   SIM_HookVideoGame();                        // the window, in its intro
//   game->CheckClick(x, y);                     // in the sky: starts, then fires
//   game->Draw();                               // every frame: the game moves on with the clock
//   game->Step();                               // or moves on the same way, drawing nothing
#include <string>

#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_Dialog.h"
#include "GUI_HintHelp.h"
#include "GUI_TheWindow.h"
#include "V2.h"

class GUI_VideoGame : public GUI_Dialog, public GUI_TheWindow<GUI_VideoGame> {
 public:
  enum STATE { STATE_INTRO = 0, STATE_PLAYING = 1, STATE_FINISHED = 2 };
  static constexpr int kMaxAmmo = 8;

  static void Create();  // replaces an open game

  GUI_VideoGame();
  ~GUI_VideoGame() override;

  void UpdateClientArea() override;  // the play area follows the client area
  virtual void Process();
  bool CheckClick(float x, float y) override;
  void HandleKey(unsigned key) override;  // the game holds the keys only to ignore them
  void Draw() override;
  // One frame of the game as Draw plays it, with nothing drawn: the player without a screen.
  void Step();

  void EndGame();
  void FireGun();
  void UpdatePlanes();
  // Shells still in the air when the time is up burst but score nothing: the score stays the one
  // the skill was worked out from.
  void ScorePoints(int points) {
    if (m_state == STATE_PLAYING) m_score += points;
  }

  STATE GetState() const { return m_state; }
  int GetAmmo() const { return m_ammo; }
  int GetScore() const { return m_score; }
  const RECT& GetPlayArea() const { return m_playArea; }
  V2 GetCrosshair() const { return m_crosshair; }
  bool IsInPlayArea(float x, float y) const;
  double GetGameElapsed() const { return m_gameTimer.GetElapsed(); }
  float GetSkill() const { return m_skill; }
  float GetRelaxation() const { return m_relaxation; }
  float GetExcitement() const { return m_excitement; }
  const std::string& GetSkillLine() const { return m_skillLine; }
  const std::string& GetExcitementLine() const { return m_excitementLine; }
  const std::string& GetRelaxationLine() const { return m_relaxationLine; }
  // The score as the player reads it, thousands separated: "12,340".
  static std::string FormatScore(int score);

 private:
  GUI_HintHelp::Hold m_hintHold;  // no hint over a game against the clock
  void Frame(bool draw);
  void StepPieces(bool draw);  // the bursts, the shells, then the planes
  void DrawIntro();
  void Playing(bool draw);
  void Finished(bool draw);
  void DrawScore();
  void DrawAmmo();
  void DrawTextBacking(float top, float bottom);
  void ShowPointer();

  STATE m_state = STATE_INTRO;
  int m_ammo = 1;
  int m_score = 0;
  RECT m_playArea{};
  GTimer m_ammoTimer;
  GTimer m_spawnTimer;
  GTimer m_gameTimer;
  CTexturedSprite m_sky;
  CTexturedSprite m_crosshairSprite;
  CTexturedSprite m_ammoSprite;
  V2 m_crosshair;
  std::string m_scoreText;
  std::string m_instructionsText;
  std::string m_finishedText;
  std::string m_skillLine;
  std::string m_excitementLine;
  std::string m_relaxationLine;
  float m_skill = 0.0f;
  float m_relaxation = 0.0f;
  float m_excitement = 0.0f;
};
