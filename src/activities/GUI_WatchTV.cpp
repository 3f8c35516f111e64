/*
 * Shows a remote window that slides up with one button per television channel, and turns a channel
 * click into one watched evening. Only one remote exists at a time, reached through PTheWindow.
 * The constructor lays the channel buttons down the remote and takes keyboard input. Draw moves
 * the remote by its slide timer through the three modes, and Hide starts the slide out, after
 * which Draw hides the window. A channel click calls WatchTV, applies the channel's modifiers and
 * hides the remote. The destructor frees the evening instance only if it was never watched.
 */
#include "GUI_WatchTV.h"

#include <algorithm>

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_Colours.h"
#include "GUI_GUI.h"
#include "GUI_IconButton.h"
#include "GUI_Sounds.h"
#include "LibTextEngine.h"
#include "SIM_NamedValue.h"
#include "SIM_Statistics.h"
#include "SIM_TVChannel.h"
#include "SIM_TVInstance.h"

// Shared by every channel button, so the hover sound plays once each time a different available
// channel comes under the mouse, not on every frame.
GUI_ChannelButton* GUI_ChannelButton::PHighlighted = nullptr;

namespace {
constexpr float kRemoteWidth = 512.0f;
constexpr float kRemoteHeight = 629.0f;
constexpr float kRemoteSlideMs = 500.0f;
constexpr float kChannelTop = 80.0f;
// Seven equal rows share 370 units of the remote's height, so each step is about 52.86; each
// button is 2 shorter than its step to leave a gap.
constexpr float kChannelStep = 370.0f / 7.0f;
// Buttons run from 98 to 414 across the 512-wide remote, an equal margin on each side.
constexpr float kChannelInset = 98.0f;
// This key puts the remote away exactly as the cancel button does.
constexpr unsigned kRemoteEscapeKey = 53;
// The remote's picture is the top 629 of the texture's 1024 rows.
constexpr float kRemoteV = 629.0f / 1024.0f;
// Added to the TV_WATCHED counter once for each remote that is watched.
constexpr int kTvWatchedPerEvening = 4;
}  // namespace

// ---------------------------------------------------------------------------------------------
// The remote

void GUI_WatchTV::Create(SIM_TVInstance* instance) { Reopen(instance); }

// Returns at once without a remote or when one is already sliding out, so a click followed by
// Escape does not restart the timer. The input handler is released only if the remote holds it, so
// another window's handler stays in place.
void GUI_WatchTV::Hide() {
  GUI_WatchTV* remote = PTheWindow;
  if (!remote || remote->m_mode == MODE_SLIDING_OUT) return;
  GUI_GUI* gui = GUI_GetGUI();
  if (gui->GetInputHandler() == remote) gui->SetInputHandler(nullptr);
  remote->m_mode = MODE_SLIDING_OUT;
  remote->m_slide.StartTimer();
  remote->SetModal(false);
}

void GUI_WatchTV::Cancel(int) {
  GetDebug()->DebugOut("Television: the remote is put away");
  Hide();
}

// m_watched limits this to one run per remote. It is set before ProcessChunk, so the destructor no
// longer treats the instance as unwatched and leaves it alone. After Forget the counter still
// grows, but no chunk runs.
void GUI_WatchTV::WatchTV() {
  GUI_WatchTV* remote = PTheWindow;
  if (!remote || remote->m_watched) return;
  remote->m_watched = true;
  SIM_GetStatistics()->ChangeCounter(kTvWatchedPerEvening, "TV_WATCHED");
  if (remote->m_instance) remote->m_instance->ProcessChunk();
}

// Matches by pointer, so freeing a different evening leaves the open remote untouched.
void GUI_WatchTV::Forget(SIM_TVInstance* instance) {
  if (PTheWindow && PTheWindow->m_instance == instance) PTheWindow->m_instance = nullptr;
}

// The window starts in its final place, from H - 629 down to H on the left edge; Draw moves it
// from the first frame on.
GUI_WatchTV::GUI_WatchTV(SIM_TVInstance* instance) : GUI_TheWindow(this), m_instance(instance) {
  GAssert(instance != nullptr, __FILE__, __LINE__);
  const float H = D3DEngine::H;
  SetPosition(0.0f, H - kRemoteHeight, kRemoteWidth, H);

  m_remote.SetTexture("tvremote.dds");
  m_remote.SetSize(kRemoteWidth, kRemoteHeight);
  m_remote.SetUV(0.0f, 0.0f, 1.0f, kRemoteV);
  SetModal(true);
  // Called before the loop so that SIM_TVChannel::All is filled when the buttons are made.
  SIM_TVChannel::Open();
  m_remote.PlaceLocal(kRemoteWidth / 2.0f, H - kRemoteHeight / 2.0f);

  // Seven channels fill the remote's screen; an eighth would go on below it.
  float y = kChannelTop;
  // Button tops fall at 80, about 132.86, about 185.71 and so on; a seventh button ends at about
  // 448.
  for (SIM_TVChannel* channel : SIM_TVChannel::All) {
    AddButton(new GUI_ChannelButton(channel, kChannelInset, y, kRemoteWidth - kChannelInset, y + kChannelStep - 2.0f));
    y += kChannelStep;
  }

  AddToGUI();
  // The timer starts here, so the first Draw has t near 0 and an offset near 629, which puts the
  // remote just below the screen.
  m_mode = MODE_SLIDING_IN;
  m_slide.StartTimer();

  // Its position is set on each frame in Draw so that it rides the slide with the remote.
  m_cancel = new GUI_IconButton("smallbuttons.dds", Cancel, 0, 4, 5);
  m_cancel->SetTooltip("TVREMOTE_CANCEL_TOOLTIP", 30);
  AddButton(m_cancel);

  // Taking the handler routes keys to HandleKey, which is how the escape key reaches Cancel.
  GUI_GetGUI()->SetInputHandler(this);
  GetDebug()->DebugOut(GFormat("Television: the remote comes out with %d channels", (int)SIM_TVChannel::All.size()).c_str());
}

GUI_WatchTV::~GUI_WatchTV() {
  ClearTheWindow();
  GUI_GUI* gui = GUI_GetGUI();
  // The handler is released only if it is still this window's, since Hide may already have
  // released it.
  if (gui->GetInputHandler() == this) gui->SetInputHandler(nullptr);
  // An evening put away unwatched never happened: it goes with its remote.
  SIM_TVInstance* unwatched = m_watched ? nullptr : m_instance;
  m_instance = nullptr;
  delete unwatched;
}

// t runs from 0 to 1 over 500 ms of the slide timer. When sliding in, 250 ms gives t = 0.5 and an
// offset of 314.5, so the top sits at H - 314.5; at t = 1 the mode becomes MODE_SHOWN, whose
// offset stays 0. Sliding out reverses the motion, and once it ends the window is hidden and
// nothing is drawn.
void GUI_WatchTV::Draw() {
  m_slide.Update();
  const float t = std::clamp((float)m_slide.GetElapsed() / kRemoteSlideMs, 0.0f, 1.0f);
  float offset = 0.0f;
  if (m_mode == MODE_SLIDING_IN) {
    offset = (1.0f - t) * kRemoteHeight;
    if (t >= 1.0f) m_mode = MODE_SHOWN;
  } else if (m_mode == MODE_SLIDING_OUT) {
    if (t >= 1.0f) {
      SetVisible(false);
      return;
    }
    offset = kRemoteHeight * t;
  }
  const float top = D3DEngine::H - kRemoteHeight + offset;
  SetPosition(0.0f, top, kRemoteWidth, top + kRemoteHeight);
  m_remote.PlaceLocal(kRemoteWidth / 2.0f, top + kRemoteHeight / 2.0f);
  // Relative to the remote's top: 391 to 423 across and 25 to 57 down.
  m_cancel->SetPosition(kRemoteWidth - 121.0f, top + 25.0f, kRemoteWidth - 89.0f, top + 57.0f);
  m_remote.Draw();
  DrawButtons();
  // Flushes the labels that the channel buttons queued during DrawButtons.
  GetTextEngine()->ProcessTextQueue(-1);
}

void GUI_WatchTV::HandleKey(unsigned key) {
  // Phone keys take precedence; the remote sees only keys the phone did not use.
  if (GUI_GetGUI()->PhoneKey(key)) return;
  if (key == kRemoteEscapeKey) {
    Cancel(0);
    return;
  }
  GUI_WindowBase::HandleKey(key);
}

// ---------------------------------------------------------------------------------------------
// A channel

GUI_ChannelButton::GUI_ChannelButton(SIM_TVChannel* channel, float left, float top, float right, float bottom)
    : GUI_ButtonBase(nullptr, 0), m_channel(channel), m_left(left), m_top(top), m_right(right), m_bottom(bottom) {
  GAssert(channel != nullptr, __FILE__, __LINE__);
  if (channel) SetRawTooltip(channel->GetTooltip(), 40);
  // Cable is checked only here, so buying cable while a remote is open changes nothing until a new
  // remote is made.
  if (channel && channel->NeedsCable() && !SIM_NamedValueList::Globals.IsTrue("cabletv")) {
    m_available = false;
    m_warning = GTranslation::GetString("TV_WARNING");
    SetTooltip("TV_WARNING_TOOLTIP", 60);
  }
  m_face.SetTexture("tvchannel.dds");
  // Placed as on a fully shown remote; Draw recomputes the position from the remote's rectangle on
  // each frame.
  SetPosition(m_left, D3DEngine::H - kRemoteHeight + m_top, m_right, D3DEngine::H - kRemoteHeight + m_bottom);
}

GUI_ChannelButton::~GUI_ChannelButton() {
  // Only compared, never followed.
  if (PHighlighted == this) PHighlighted = nullptr;
}

// The position follows the remote's current rectangle, and falls back to the shown place when
// there is no remote. Base drawing runs only in MODE_SHOWN.
void GUI_ChannelButton::Draw() {
  GUI_WatchTV* remote = GUI_WatchTV::PTheWindow;
  const RECT* at = remote ? remote->GetRect() : nullptr;
  const float originX = at ? (float)at->left : 0.0f;
  const float originY = at ? (float)at->top : D3DEngine::H - kRemoteHeight;
  SetPosition(originX + m_left, originY + m_top, originX + m_right, originY + m_bottom);
  if (remote && remote->GetMode() == GUI_WatchTV::MODE_SHOWN) GUI_ButtonBase::Draw();

  const float left = (float)rect.left;
  const float top = (float)rect.top;
  m_face.SetSize((float)width, (float)height);
  m_face.PlaceLocal(left + (float)width / 2.0f, top + (float)height / 2.0f);
  m_face.Draw();
  const bool inside = MouseInside();
  // The tint shows from the next frame on.
  m_face.SetVertexColor(255, 255, 255, !m_available ? 64 : inside ? 255 : 128);
  // PHighlighted is not cleared when the mouse leaves, so moving off and back onto the same
  // channel plays no second sound.
  if (m_available && inside && PHighlighted != this) {
    GUI_GetSounds()->PlaySound("data/sounds/mouseover.ogg", false);
    PHighlighted = this;
  }

  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold28.dds", 28.0f);
  if (m_available) {
    text->AddQueueString(m_channel ? m_channel->GetGUIName() : std::string(), left, top + 10.0f, kBlack, (float)width,
                         LibTextEngine::ALIGN_CENTER);
  } else {
    // An unavailable channel shows its warning at alpha 64 in place of its name.
    text->AddQueueString(m_warning, left, top + 10.0f, VBColor(0, 0, 0, 64), (float)width, LibTextEngine::ALIGN_CENTER);
  }
}

void GUI_ChannelButton::Click() {
  GUI_WatchTV* remote = GUI_WatchTV::PTheWindow;
  // A remote on its way out takes no second channel: the evening is run once.
  if (!remote || remote->GetMode() == GUI_WatchTV::MODE_SLIDING_OUT || remote->HasWatched()) return;
  if (!m_available) {
    GetDebug()->DebugOut(GFormat("Television: %s needs cable", m_channel ? m_channel->GetName().c_str() : "(none)").c_str());
    GUI_GetSounds()->PlaySound("data/sounds/error.ogg", false);
    return;
  }
  // WatchTV runs before the modifiers, and Hide comes last; Hide switches to MODE_SLIDING_OUT, so
  // any later click returns early.
  SIM_TVChannel* channel = m_channel;
  GetDebug()->DebugOut(GFormat("Television: an evening of %s", channel ? channel->GetName().c_str() : "(none)").c_str());
  GUI_WatchTV::WatchTV();
  GUI_GetSounds()->PlaySound(GUI_Sounds::SOUND_CLICK);
  if (channel) channel->ApplyModifiers(1.0f);
  GUI_WatchTV::Hide();
}
