/*
 * Runs the fruit machine of a gambling evening. The static button callbacks act on the one open
 * machine through PTheWindow, and Draw drives everything else each frame: it refreshes the
 * buttons, advances a running spin, then draws the reels, the readout and the win line. A spin's
 * result is drawn at random when it starts, and the reels are steered to show it. Once all three
 * reels have stopped, the stake goes to the evening's winnings and to the player's cash. Closing
 * the window releases the phone and, if the evening still exists, finishes it.
 */
#include "GUI_Gambling.h"

#include <cstdlib>

#include "D3DEngine.h"
#include "GDebug.h"
#include "GRandom.h"
#include "GUI_ChangeNotifier.h"
#include "GUI_GamblingWheel.h"
#include "GUI_IconButton.h"
#include "GUI_MobilePhone.h"
#include "GUI_Sounds.h"
#include "GUI_WindowBackground.h"
#include "Game.h"
#include "GTranslation.h"
#include "LibTextEngine.h"
#include "SIM_Finances.h"
#include "SIM_OutingInstances.h"
#include "SIM_SocialiseType.h"

namespace {
// This is the chance that StartSpinning passes to GRandom::IsChance. A won spin pays the stake,
// and a lost one costs it.
constexpr float kWinChance = 0.4f;
// This caps Higher's doubling: 1, 2, 4 ... 64, and then 128 is cut to 100.
constexpr int kMaxStake = 100;

// The sound loops while the reels turn. StartSpinning starts it, and UpdateSpinning or the
// destructor stops it by the same path.
constexpr const char* kSpinLoopSound = "data/sounds/gambling_loop.ogg";
// When each reel is told to stop: they come to rest left to right.
constexpr double kReelStopMs[3] = {4000.0, 5000.0, 6000.0};
constexpr uint32_t kWinLineColour = 0xFF2020F4u;  // red, in the sprite packing
// Reels are kReelWidth wide and kReelStep apart, which leaves 20 px between them. With the first
// at client left + 20, they span 20–94, 114–188 and 208–282.
constexpr float kReelWidth = 74.0f;
constexpr float kReelHeight = 160.0f;
constexpr float kReelStep = 94.0f;

// Looks the evening up by address among all live socialise instances, so that the destructor
// finishes it only while it still exists.
bool MachineEveningExists(const SIM_GamblingInstance* instance) {
  for (SIM_SocialiseInstance* evening : SIM_SocialiseInstance::All)
    if (evening == instance) return true;
  return false;
}

}  // namespace

// Any open machine is closed first, so at most one exists. A null instance asserts and opens
// nothing.
void GUI_Gambling::Create(SIM_GamblingInstance* instance) {
  Close();
  if (!instance) {
    GAssert(false, __FILE__, __LINE__);
    return;
  }
  new GUI_Gambling(instance);
}

void GUI_Gambling::Spin(int) {
  if (PTheWindow) PTheWindow->StartSpinning();
}

void GUI_Gambling::Higher(int) {
  if (!PTheWindow || PTheWindow->m_spinning) return;
  PTheWindow->m_stake = std::min(PTheWindow->m_stake * 2, kMaxStake);
}

// Halves with integer division and never goes below 1: 100, 50, 25, 12, 6, 3, 1, and then 1 halved
// to 0 is set back to 1. Both Higher and Lower are ignored mid-spin, so the stake never changes
// while the reels turn.
void GUI_Gambling::Lower(int) {
  if (!PTheWindow || PTheWindow->m_spinning) return;
  PTheWindow->m_stake /= 2;
  if (PTheWindow->m_stake < 1) PTheWindow->m_stake = 1;
}

void GUI_Gambling::Stop(int) { Close(); }

GUI_Gambling::GUI_Gambling(SIM_GamblingInstance* instance)
    : GUI_Dialog(false), GUI_TheWindow(this), m_instance(instance) {
  if (SIM_SocialiseType* type = instance->GetType()) SetTitle(type->GetGUIName());
  SetCentralSize(430.0f, 360.0f);
  // The reels are child windows, with index 0 on the left and 2 on the right. PlaceWheels
  // positions them.
  for (int i = 0; i < 3; ++i) {
    m_wheels[i] = new GUI_GamblingWheel(i);
    AddChild(m_wheels[i]);
  }
  struct Face {
    const char* texture;
    GUI_ButtonBase::Callback callback;
    const char* tooltip;
    GUI_IconButton** button;
  };
  const Face faces[] = {
      {"gambling_button_stop.dds", Stop, "CASINO_STOP_TOOLTIP", &m_stopButton},
      {"gambling_button_higher.dds", Higher, "CASINO_HIGHER_TOOLTIP", &m_higherButton},
      {"gambling_button_lower.dds", Lower, "CASINO_LOWER_TOOLTIP", &m_lowerButton},
      {"gambling_button_spin.dds", Spin, "CASINO_SPIN_TOOLTIP", &m_spinButton},
  };
  const RECT& client = GetClientArea();
  float x = (float)client.left + 30.0f;
  // Buttons go left to right in the order of faces, 80 px wide and 90 px apart from client left +
  // 30: stop 30–110, higher 120–200, lower 210–290, spin 300–380. Each spans from 90 to 10 px
  // above the client's bottom.
  for (const Face& face : faces) {
    auto* button = new GUI_IconButton(face.texture, face.callback, 0);
    button->SetPosition(x, (float)client.bottom - 90.0f, x + 80.0f, (float)client.bottom - 10.0f);
    button->SetTooltip(face.tooltip, 30);
    AddButton(button);
    *face.button = button;
    x += 90.0f;
  }
  m_stake = 1;
  m_stakeLabel = GTranslation::GetString("GAMBLING_STAKE");
  m_totalLabel = GTranslation::GetString("GAMBLING_TOTAL");
  // The machine is modal while open. The phone hold taken next is released in the destructor.
  SetModal(true);
  // Only the stop button leaves the machine, and it finishes the evening.
  GUI_MobilePhone::Hold();
  PlaceWheels();
  GetDebug()->DebugOut("Fruit machine: open");
}

GUI_Gambling::~GUI_Gambling() {
  ClearTheWindow();
  GUI_MobilePhone::Release();
  // The loop sound plays only while m_spinning, so it is stopped here only in that case.
  if (m_spinning) GUI_GetSounds()->StopSound(kSpinLoopSound);
  GUI_ChangeNotifier::CloseAll();
  // The evening's report opens from here: the machine leaves the screen first. A new game or a
  // load may have freed the evening already; then there is nothing left to finish.
  RemoveFromGUI();
  GetDebug()->DebugOut("Fruit machine: left");
  if (MachineEveningExists(m_instance)) m_instance->FinishGaming();
}

void GUI_Gambling::StartSpinning() {
  // A press while spinning, or once the evening has no spins left, does nothing.
  if (m_spinning || !m_instance->MoreSpinsLeft()) return;
  m_spinning = true;
  // The timer is replaced and restarted, so the reel stop times count from this press.
  m_spinTimer = GTimer();
  m_spinTimer.StartTimer();
  // The outcome is fixed here, before any reel moves; the reels only display it.
  m_won = GRandom::IsChance(kWinChance);
  if (m_won) {
    // A win puts the same one of the four fruits on every reel.
    const auto fruit = (GUI_GamblingWheel::FRUIT)(std::rand() % 4);
    for (GUI_GamblingWheel* wheel : m_wheels) wheel->SetTargetFruit(fruit);
  } else {
    // The left reel may match either other one; the middle and right never match each other.
    m_wheels[0]->SetTargetFruit((GUI_GamblingWheel::FRUIT)(std::rand() % 4));
    const int middle = std::rand() % 4;
    m_wheels[1]->SetTargetFruit((GUI_GamblingWheel::FRUIT)middle);
    // The right reel shows the middle's fruit plus one, wrapping 3 to 0. Middle 2 gives right 3,
    // and middle 3 gives right 0, so a loss never shows three of a kind.
    m_wheels[2]->SetTargetFruit((GUI_GamblingWheel::FRUIT)(middle + 1 > 3 ? 0 : middle + 1));
  }
  GUI_GetSounds()->PlaySound(kSpinLoopSound, 0.5f, 0.0f, true);
  for (GUI_GamblingWheel* wheel : m_wheels) {
    wheel->StartSpinning();
    // This clears the stop flags that the previous spin left set. UpdateSpinning sets them again
    // as the stop times pass.
    wheel->SetStopNextSpin(false);
  }
  GUI_ChangeNotifier::CloseAll();
}

void GUI_Gambling::UpdateSpinning() {
  if (!m_spinning) return;
  m_spinTimer.Update();
  const double elapsed = m_spinTimer.GetElapsed();
  // This runs every frame from Draw. At 4.5 s elapsed, only reel 0 has been told to stop; reel 2
  // is told only after 6 s.
  for (int i = 0; i < 3; ++i)
    if (elapsed > kReelStopMs[i]) m_wheels[i]->SetStopNextSpin(true);
  // Nothing is paid until every reel has come to rest, so the last reel's stop ends the spin.
  for (GUI_GamblingWheel* wheel : m_wheels)
    if (wheel->IsSpinning()) return;
  m_spinning = false;
  // With a stake of 8, a win adds 8 to the evening's total and a loss takes 8 off it.
  const int amount = m_won ? m_stake : -m_stake;
  m_instance->AddWinnings(amount);
  GetDebug()->DebugOut(GFormat("Fruit machine: spin %s %d", m_won ? "won" : "lost", m_stake).c_str());
  // A loss is spending, not negative income: the year's earnings never go down at the tables.
  if (m_won) {
    SIM_GetFinances()->AddCash((float)m_stake);
  } else {
    SIM_GetFinances()->SpendCash((float)m_stake);
  }
  GUI_GetSounds()->StopSound(kSpinLoopSound);
  if (m_won) GUI_GetSounds()->PlaySound("data/sounds/gambling_win.ogg", 0.5f, 0.0f, false);
}

// This runs first in each Draw, so the button states follow m_spinning, the spins left and the
// cash every frame. Stop stays usable whenever the reels are still, even when no spins are left.
void GUI_Gambling::UpdateButtons() {
  m_stopButton->SetEnabled(!m_spinning);
  m_higherButton->SetEnabled(!m_spinning);
  m_lowerButton->SetEnabled(!m_spinning);
  if (!m_instance->MoreSpinsLeft()) {
    m_spinButton->SetEnabled(false);
    m_higherButton->SetEnabled(false);
    m_lowerButton->SetEnabled(false);
  } else {
    // Spin needs at least the stake in cash. With 5 in cash, a stake of 8 disables it and a stake
    // of 4 does not.
    m_spinButton->SetEnabled(!m_spinning && SIM_GetFinances()->GetCash() >= (float)m_stake);
  }
}

// Draw calls this every frame, so the reels follow the current client area. They sit 30 px below
// its top and are kReelHeight tall.
void GUI_Gambling::PlaceWheels() {
  const RECT& client = GetClientArea();
  const float top = (float)client.top + 30.0f;
  float x = (float)client.left + 20.0f;
  for (GUI_GamblingWheel* wheel : m_wheels) {
    wheel->SetPosition(x, top, x + kReelWidth, top + kReelHeight);
    x += kReelStep;
  }
}

// The order matters: state first, then the dialog frame, then the reels and readout over it, then
// the win line over the reels, and last all queued text flushed at once.
void GUI_Gambling::Draw() {
  UpdateButtons();
  UpdateSpinning();
  GUI_Dialog::Draw();
  PlaceWheels();
  DrawReadout();
  DrawChildren();
  const RECT* left = m_wheels[0]->GetRect();
  const RECT* right = m_wheels[2]->GetRect();
  const float lineY = m_wheels[0]->GetCenterY();
  // The win line runs across all three reels, 4 px past each outer edge, at the left reel's centre
  // height.
  GetD3DEngine()->RenderLine((float)left->left - 4.0f, lineY, (float)right->right + 4.0f, lineY, kWinLineColour);
  GetTextEngine()->ProcessTextQueue(-1);
}

// The readout fills the space from 20 px right of the third reel to 10 px short of the client's
// right edge, and it is as tall as the reels. The labels use the small font and the amounts the
// large one, all centred.
void GUI_Gambling::DrawReadout() {
  const RECT* reel = m_wheels[2]->GetRect();
  SetRect(&m_readout, reel->right + 20, reel->top, GetClientArea().right - 10, reel->bottom);
  GUI_WindowBackground::DrawTiled(m_readout, "gambling_readout.dds", 16.0f, 1.0f);
  LibTextEngine* text = GetTextEngine();
  const float left = (float)m_readout.left;
  const float top = (float)m_readout.top;
  const float wide = (float)(m_readout.right - m_readout.left);
  const uint32_t white = VBColor(255, 255, 255);
  const char* currency = GetGame()->GetCurrency();
  text->SetCurrentFont("anime14.dds", 14.0f);
  text->AddQueueString(m_stakeLabel, left, top + 20.0f, white, wide, LibTextEngine::ALIGN_CENTER);
  text->AddQueueString(m_totalLabel, left, top + 80.0f, white, wide, LibTextEngine::ALIGN_CENTER);
  text->SetCurrentFont("calibriblackbold28.dds", 28.0f);
  text->AddQueueString(GFormat("%s %.2f", currency, (double)m_stake), left, top + 40.0f, white, wide,
                       LibTextEngine::ALIGN_CENTER);
  text->AddQueueString(GFormat("%s %.2f", currency, (double)m_instance->GetTotalWinnings()), left, top + 100.0f,
                       white, wide, LibTextEngine::ALIGN_CENTER);
}
