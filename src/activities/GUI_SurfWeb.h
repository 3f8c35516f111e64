#pragma once
// The web screen of an evening surfing: a browser filling the screen, strips of ones and zeros
// unrolling over it, and one button per website. A click on a website is the evening's surfing:
// its effects are applied and the screen closes. There is no other way out, except when the
// table gave no website at all: then Escape leaves, so that a broken table never traps the player.
// The end of the day waits while the screen is open.
#include <array>
#include <vector>

#include "CTexturedSprite.h"
#include "GTimer.h"
#include "GUI_ButtonBase.h"
#include "GUI_TheWindow.h"
#include "GUI_WindowBase.h"
#include "SmartTexture.h"

class SIM_Website;

// One decoration strip: digits that unroll from the left over half a second, stay a little and
// start again somewhere else. Drawn from the scenery's own random stream, so that how long the
// screen stays open never moves the game's draws. A strip is placed clear of the rectangles it is
// given (the browser's bar and the website buttons, which are see-through): digits over a title
// make it hard to read. Where no clear place turns up, the strip sits that life out unseen.
class GUI_WebBinary {
 public:
  static constexpr float kUnrollMs = 500.0f;
  static constexpr float kWidth = 64.0f;
  static constexpr float kHeight = 16.0f;

  GUI_WebBinary();
  void Init(const std::vector<RECT>& keepClear = {});
  void Draw(const std::vector<RECT>& keepClear = {});

  float GetX() const { return m_x; }
  float GetY() const { return m_y; }
  float GetLifetime() const { return m_lifetime; }
  bool IsShown() const { return m_alpha > 0.0f; }

 private:
  float m_x = 0.0f;
  float m_y = 0.0f;
  GTimer m_timer;
  CTexturedSprite m_sprite;
  float m_lifetime = 0.0f;
  float m_alpha = 0.0f;
};

class GUI_WebsiteButton : public GUI_ButtonBase {
 public:
  explicit GUI_WebsiteButton(SIM_Website* website);
  ~GUI_WebsiteButton() override;

  void Draw() override;
  // The click sound, the website's effects, and the screen closed: this button is gone after.
  void Click() override;

  SIM_Website* GetWebsite() const { return m_website; }

  // The website last under the mouse; the beep plays when it changes.
  static GUI_WebsiteButton* PHighlighted;

 private:
  SIM_Website* m_website;  // owned by SIM_Website::All
};

class GUI_SurfWeb : public GUI_WindowBase, public GUI_TheWindow<GUI_SurfWeb> {
 public:
  static constexpr int kStrips = 128;
  static constexpr int kFirstDrawnStrip = 9;
  // The browser's tabs and address bar above the page, in the backdrop picture.
  static constexpr float kPageTop = 104.0f;

  static void Create();

  GUI_SurfWeb();
  ~GUI_SurfWeb() override;

  void Draw() override;
  void HandleKey(unsigned key) override;

  const std::array<GUI_WebBinary, kStrips>& GetStrips() const { return m_strips; }

 private:
  CTexturedSprite m_strip;
  SmartTexture m_backdrop;
  std::array<GUI_WebBinary, kStrips> m_strips;
  std::vector<RECT> m_keepClear;  // where no strip may lie: the browser's bar, every website
};
