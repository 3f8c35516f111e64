/*
 * Builds the left-hand dialog for solo evenings and keeps it in step with the chosen activity. The
 * list holds every activity type that is available or held back only by energy. Every page turn,
 * and the constructor once, goes through OnNewType, which sets the start button's text and state,
 * cuts the description and rebuilds the reduce and increase names. Draw only reads those fields:
 * the details panel named by the type's details key, or the plain description when the list is
 * empty. The static callbacks reach the open dialog through PTheWindow and do nothing when none is
 * open.
 */
#include "GUI_SoloActivityChooser.h"

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Colours.h"
#include "GUI_GUI.h"
#include "GUI_HintHelp.h"
#include "GUI_IconButton.h"
#include "GUI_NamedObject.h"
#include "GUI_ProjectPanels.h"
#include "GUI_SocialActivityChooser.h"
#include "GUI_Sounds.h"
#include "GUI_WindowBackground.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "SIM_Attribute.h"
#include "SIM_SIM.h"
#include "SIM_SoloActivityType.h"
#include "SIM_TurnMarks.h"
#include "StringUtils.h"

namespace {

// The dialog's size in pixels; the height is also used to centre it vertically on the screen.
constexpr float kSoloChooserWidth = 470.0f;
constexpr float kSoloChooserHeight = 410.0f;
// Longest description kept; OnNewType cuts a longer one with substr, and a shorter one is copied
// whole.
constexpr size_t kMaxSoloDescription = 2047;
// Gap between two effect names in a box: the first name sits 32 below the box top, so the third
// sits at top + 68.
constexpr float kEffectLineStep = 18.0f;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Opening and closing

void GUI_SoloActivityChooser::Create() { ToggleLeftHand(); }

// Static so it can serve as the close action in HandleKey and run after the activity has started
// in StartActivity.
void GUI_SoloActivityChooser::Close() {
  TURN_MARK();
  CloseTheWindow(PTheWindow);
}

GUI_SoloActivityChooser::GUI_SoloActivityChooser() : GUI_Dialog(true), GUI_TheWindow(this) {
  SetTitle(GTranslation::GetString("SOLO_ACTIVITY"));
  const int screenHeight = GetD3DEngine()->GetScreenHeight();
  // Halved as integers: with a screen 768 high the top is 384 - 205 = 179, so the dialog spans 179
  // to 589, flush with the left edge.
  const float top = (float)(screenHeight / 2 - (int)kSoloChooserHeight / 2);
  SetPosition(0.0f, top, kSoloChooserWidth, top + kSoloChooserHeight);
  m_effectsVary = GTranslation::GetString("EFFECTS_VARY");
  m_reducesText = GTranslation::GetString("REDUCES");
  m_increasesText = GTranslation::GetString("INCREASES");
  // m_clientArea is read straight after this for the boxes and button positions.
  UpdateClientArea();

  const RECT& c = m_clientArea;
  const float centre = GetCenterX();
  // The two boxes split the client area at the dialog's centre, reduces on the left and increases
  // on the right, both running from 155 below the client top to 47 above its bottom.
  m_reducesBox = {c.left + 16, c.top + 155, (int)(centre - 2.0f), c.bottom - 47};
  m_increasesBox = {(int)(centre + 4.0f), c.top + 155, c.right - 16, c.bottom - 47};

  // Fills only the list and m_type; OnNewType, which needs the start button, waits until the
  // button exists.
  Populate();
  AddHelpButton("HELP_SOLOACTIVITY");

  m_nextButton = new GUI_IconButton("smallbuttons.dds", NextActivity, 0);
  m_prevButton = new GUI_IconButton("smallbuttons.dds", PrevActivity, 0);
  AddPageArrows(m_prevButton, m_nextButton);
  m_startButton = new GUI_ButtonText("START_SOLO_ACTIVITY", StartActivity, 0);
  AddFootButton(m_startButton, (float)c.left + 70.0f, (float)c.right - 70.0f);

  // Must follow the creation of m_startButton, which it dereferences in both branches.
  OnNewType();
  GUI_HintHelp::Launch("solo_dialog", this);
  GUI_GetGUI()->SetInputHandler(this);
  GUI_NamedObject::Register("SoloActivity", this);
}

// Leaves the input handlers and named objects it joined in the constructor.
GUI_SoloActivityChooser::~GUI_SoloActivityChooser() {
  ClearTheWindow();
  m_list.Clear();
  m_increases.clear();
  m_reduces.clear();
  GUI_GetGUI()->RemoveInputHandler(this);
  GUI_NamedObject::UnRegister(this);
}

// ---------------------------------------------------------------------------------------------
// The list

void GUI_SoloActivityChooser::Populate() {
  m_list.Clear();
  for (SIM_SoloActivityType* type : SIM_SoloActivityType::All) {
    // Types blocked only by energy are still listed, so they show with the SOLO_NOENERGY text and
    // a disabled button; any other unavailable type is left out.
    if (type->IsAvailable() || type->RestrictedOnlyByEnergy()) m_list.Add(type);
  }
  m_type = m_list.Current();
  if (m_list.Empty()) {
    // Nothing to do alone tonight (everything locked, out of season or waiting for its day): the
    // chooser says so and its start button stays off, where a bare assertion would leave an
    // empty window.
    SetTitle(GTranslation::GetString("SOLO_NOTHING_TODAY_TITLE"));
    m_description = GTranslation::GetString("SOLO_NOTHING_TODAY");
    GetDebug()->DebugOut("Solo chooser: no solo activity is available today");
  }
}

void GUI_SoloActivityChooser::OnNewType() {
  if (m_list.Empty()) {
    m_type = nullptr;
    m_startButton->SetText(GTranslation::GetString("START_SOLO_ACTIVITY"));
    m_startButton->SetEnabled(false);
    m_increases.clear();
    m_reduces.clear();
    return;
  }
  m_type = m_list.Current();
  // Enabled first, then each failing branch turns it off. Energy is checked before price, so an
  // activity that is both too tiring and too dear shows SOLO_NOENERGY.
  m_startButton->SetEnabled(true);
  if (m_type->RestrictedOnlyByEnergy()) {
    m_startButton->SetText(GTranslation::GetString("SOLO_NOENERGY"));
    m_startButton->SetEnabled(false);
  } else if (m_type->IsAffordable()) {
    m_startButton->SetText(m_type->GetGUIName());
  } else {
    m_startButton->SetText(GTranslation::GetString("INSUFFICIENT_CASH"));
    m_startButton->SetEnabled(false);
  }
  m_description = m_type->GetDescription().substr(0, kMaxSoloDescription);
  PopulateNames();
  GetDebug()->DebugOut(GFormat("Solo chooser: %s", m_type->GetName().c_str()).c_str());
}

void GUI_SoloActivityChooser::PopulateNames() {
  m_increases.clear();
  m_reduces.clear();
  // With no type both lists stay empty.
  if (!m_type) return;
  for (const SIM_Modifier* modifier : m_type->GetModifiers()) {
    std::string shown = modifier->GetGUIName();
    float amount = modifier->GetValue();
    // A hidden value is shown as its visible other side: more of one is less of the other.
    const SIM_Attribute* attribute = SIM_Attribute::GetAttribute(modifier->GetName());
    // For example, +0.1 on a hidden attribute that has a visible opposite is listed as that
    // opposite under reduces.
    if (attribute && attribute->IsHidden() && attribute->GetOpposite()) {
      shown = attribute->GetOpposite()->GetGUIName();
      amount = -amount;
    }
    if (shown.size() < 2) continue;
    shown = GTranslation::Crop(shown, kMaxEffectName);
    // A modifier of exactly zero goes into neither list.
    if (amount < 0.0f) {
      m_reduces.push_back(shown);
    } else if (amount > 0.0f) {
      m_increases.push_back(shown);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Paging and starting

void GUI_SoloActivityChooser::ScrollToActivity(const char* name) {
  // Create toggles, so it is called only when nothing is open; if no chooser results, nothing
  // happens.
  if (!PTheWindow) Create();
  GUI_SoloActivityChooser* chooser = PTheWindow;
  // A name that is not in the list leaves the current page as it is.
  if (chooser && name && chooser->m_list.TurnTo(name)) chooser->OnNewType();
}

void GUI_SoloActivityChooser::NextActivity(int) {
  GUI_SoloActivityChooser* chooser = PTheWindow;
  // OnNewType runs only when the list reports that it moved.
  if (chooser && chooser->m_list.Next()) chooser->OnNewType();
}

void GUI_SoloActivityChooser::PrevActivity(int) {
  GUI_SoloActivityChooser* chooser = PTheWindow;
  if (chooser && chooser->m_list.Prev()) chooser->OnNewType();
}

void GUI_SoloActivityChooser::StartActivity(int) {
  GUI_SoloActivityChooser* chooser = PTheWindow;
  // With an empty list there is no type, so neither the button nor the Return key can start
  // anything.
  if (!chooser || !chooser->m_type) return;
  // The activity may open a full-screen window, which closes every dialog and with it this one
  // and the button whose callback this is: nothing of the chooser is touched afterwards.
  chooser->m_type->ProcessChunk();
  // Static and read through PTheWindow, so it can run even after the activity has closed the
  // dialog.
  Close();
  GUI_SocialActivityChooser::Close();
}

void GUI_SoloActivityChooser::MouseWheelDown() {
  if (!PTheWindow) return;
  NextActivity(0);
  // The click sounds even when the list does not move.
  GUI_GetSounds()->PlaySound(0);
}

void GUI_SoloActivityChooser::MouseWheelUp() {
  if (!PTheWindow) return;
  PrevActivity(0);
  GUI_GetSounds()->PlaySound(0);
}

void GUI_SoloActivityChooser::HandleKey(unsigned key) {
  // The phone is in reach while the evening is chosen (Return starts the activity here).
  if (GUI_GetGUI()->ChooserKey(key, false, {Close, MouseWheelUp, MouseWheelDown})) return;
  if (key == KEY_RETURN) {
    // Tested against the button, so the keyboard keeps the same energy, cash and finished-day
    // rules as the mouse.
    if (m_startButton->IsEnabled()) StartActivity(0);
    return;
  }
  GUI_WindowBase::HandleKey(key);
}

// ---------------------------------------------------------------------------------------------
// Drawing

std::string GUI_SoloActivityChooser::CostText(float cost) {
  // The cast cuts the fraction: a cost of 1234.7 is written as 1234.
  return GFormat("%s %s", GetGame()->GetCurrency(), NumToDelimitedChar((long)cost).c_str());
}

void GUI_SoloActivityChooser::Draw() {
  // Checked every frame, because OnNewType turns the button on again at each page turn.
  if (SIM_GetSim()->IsDayFinished()) m_startButton->SetEnabled(false);
  GUI_Dialog::Draw();
  LibTextEngine* text = GetTextEngine();
  if (m_type) {
    DrawDetails();
  } else {
    text->SetCurrentFont("anime14.dds", 14.0f);
    text->AddWrappedString(m_description, (float)m_clientArea.left + 25.0f, (float)m_clientArea.top + 60.0f,
                           (float)(m_clientArea.right - m_clientArea.left) - 50.0f, kBlack);
  }
  // Draws everything queued above in one pass.
  text->ProcessTextQueue(-1);
}

void GUI_SoloActivityChooser::DrawDetails() {
  LibTextEngine* text = GetTextEngine();
  const auto [L, T, R, B] = ClientEdges();
  text->SetCurrentFont("calibriblackbold30.dds", 30.0f);
  text->AddQueueString(m_type->GetGUIName(), L + 55.0f, T + 13.0f, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  text->SetCurrentFont("anime14.dds", 14.0f);
  text->AddWrappedString(m_description, L + 25.0f, T + 60.0f, R - L - 50.0f, kBlack);
  // A project evening shows how far its project has come in place of its price and effects.
  const std::string& key = m_type->GetDetailsKey();
  // An unrecognised key draws only the name and description.
  if (key == "default")
    DrawDefaultDetails();
  else if (key == "sciencetheory")
    GUI_ScienceTheory::DrawDetails(m_clientArea);
  else if (key == "songwriting")
    GUI_SongWriting::DrawDetails(m_clientArea);
  else if (key == "screenplay")
    GUI_Writing::DrawDetails(m_clientArea);
  else if (key == "story")
    GUI_JournalistStory::DrawDetails(m_clientArea);
}

void GUI_SoloActivityChooser::DrawDefaultDetails() {
  LibTextEngine* text = GetTextEngine();
  const auto [L, T, R, B] = ClientEdges();
  text->SetCurrentFont("calibriblackbold30.dds", 30.0f);
  text->AddQueueString(CostText(m_type->GetCost()), R - 160.0f, T + 13.0f, kBlack, 100.0f, LibTextEngine::ALIGN_RIGHT);
  text->SetCurrentFont("anime14.dds", 14.0f);
  // Activities with variable effects show one centred line in place of both boxes.
  if (m_type->GetVariableEffects()) {
    text->AddQueueString(m_effectsVary, L, T + 200.0f, kBlack, R - L, LibTextEngine::ALIGN_CENTER);
    return;
  }
  // The entries refer to the members, so nothing is copied per frame; the reduces box is drawn
  // first.
  const struct {
    const RECT& box;
    const std::string& caption;
    const std::vector<std::string>& names;
  } boxes[2] = {{m_reducesBox, m_reducesText, m_reduces}, {m_increasesBox, m_increasesText, m_increases}};
  for (const auto& each : boxes) {
    GUI_WindowBackground::DrawTiled(each.box, "rounded_rectangle.dds", 32.0f, 0.5f);
    const float left = (float)each.box.left;
    const float top = (float)each.box.top;
    text->AddQueueString(each.caption, left, top + 5.0f, kBlack, (float)(each.box.right - each.box.left),
                         LibTextEngine::ALIGN_CENTER);
    float y = top + 32.0f;
    for (const std::string& name : each.names) {
      text->AddQueueString(name, left + 10.0f, y, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
      y += kEffectLineStep;
    }
  }
}
