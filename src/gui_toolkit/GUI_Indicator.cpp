/*
 * Draws one row for a named value (label, value bar, tooltip, change marker) and keeps the row
 * tied to that value. Create links an attribute and its row both ways; CreateNV makes a skill row
 * that looks its skill up by name through GetOwner on each draw, input pass and click, so the row
 * does nothing once the skill is gone. The static PHighlighted and the shared MouseoverTimer make
 * a mouse-over sound play only when the highlight moves to another row, at most once per 50 ms.
 */
#include "GUI_Indicator.h"

#include <cstdio>

#include "CInput.h"
#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_Attribute.h"
#include "GUI_ChangeNotifier.h"
#include "GUI_Colours.h"
#include "GUI_MindState.h"
#include "GUI_Sounds.h"
#include "GUI_Tooltip.h"
#include "GUI_Tutorial.h"
#include "GUI_ValueBar.h"
#include "LibTextEngine.h"
#include "SIM_Attribute.h"
#include "SIM_NamedValue.h"
#include "SIM_SIM.h"
#include "SIM_Vede.h"

GUI_Indicator* GUI_Indicator::PHighlighted = nullptr;
GTimer GUI_Indicator::MouseoverTimer;

namespace {
constexpr float kMouseoverGap = 50.0f;  // ms between two mouse-over sounds
constexpr uint32_t kHighlightFill = 0x40FFFFFFu;
}  // namespace

std::string GUI_Indicator::MakeLabel(const std::string& guiName) {
  std::string label = guiName.substr(0, kLabelLength);
  // A 20-character name gives its first 15 plus "...", 18 in all; a name of exactly 15 also gets
  // "..."; one of 14 is kept whole.
  if (label.size() == kLabelLength) label += "...";
  return label;
}

GUI_Indicator::GUI_Indicator(SIM_NamedValue* value) : FamilyMember(this) {
  GAssert(value != nullptr, __FILE__, __LINE__);
  // A null value still builds a row, with an empty name and label.
  if (value) {
    m_name = value->GetName();
    m_label = MakeLabel(value->GetGUIName());
  }
  SetEatMouseMoves(false);
  m_valueBar = new GUI_ValueBar;
  AddChild(m_valueBar);
  // The timer is shared, so building a row also delays the next mouse-over sound by 50 ms.
  MouseoverTimer.StartTimer();
}

GUI_Indicator::~GUI_Indicator() {
  delete m_tooltip;
  m_tooltip = nullptr;
  // The static highlight must not keep pointing at a deleted row.
  if (PHighlighted == this) PHighlighted = nullptr;
  if (m_attribute) {
    // Windows that explain this attribute must not outlive it.
    if (GUI_Attribute::PTheWindow && GUI_Attribute::PTheWindow->GetAttribute() == m_attribute) {
      GUI_Attribute::Close();
    }
    // Clearing the back-link makes a later Get on this attribute report an error instead of
    // returning this row.
    m_attribute->SetIndicator(nullptr);
  }
  GUI_MindState::Forget(this);
}

GUI_Indicator* GUI_Indicator::Create(SIM_Attribute* attribute) {
  GAssert(attribute != nullptr, __FILE__, __LINE__);
  if (!attribute) return nullptr;
  GUI_Indicator* row = new GUI_Indicator(attribute);
  row->m_kind = KIND_ATTRIBUTE;
  // This text is replaced with the value's percentage the first time the mouse is over the row.
  row->m_tooltip = new GUI_Tooltip(GTranslation::GetString(attribute->GetDescription()), 20);
  row->m_attribute = attribute;
  attribute->SetIndicator(row);
  return row;
}

GUI_Indicator* GUI_Indicator::CreateNV(SIM_NamedValue* skill) {
  GAssert(skill != nullptr, __FILE__, __LINE__);
  if (!skill) return nullptr;
  GUI_Indicator* row = new GUI_Indicator(skill);
  row->m_kind = KIND_NAMEDVALUE;
  row->m_tooltip = new GUI_Tooltip(skill->GetGUIName(), 40);
  return row;
}

GUI_Indicator* GUI_Indicator::Get(SIM_Attribute* attribute) {
  GUI_Indicator* row = attribute ? attribute->GetIndicator() : nullptr;
  if (!row) GError("Attribute indicator not found", __FILE__, __LINE__);
  return row;
}

SIM_NamedValue* GUI_Indicator::GetOwner() const {
  if (m_kind == KIND_ATTRIBUTE) return m_attribute;
  // Looked up on every call, so a skill removed or replaced since the last call gives null or the
  // new skill of that name.
  return FindByName(SIM_GetVede()->GetSkills().GetRawList(), m_name);
}

void GUI_Indicator::Highlight() {
  m_highlighted = true;
  // Calls made while this row is already highlighted stop here, so the sound plays only when the
  // highlight arrives.
  if (PHighlighted == this) return;
  PHighlighted = this;
  MouseoverTimer.Update();
  if (MouseoverTimer.GetElapsed() > static_cast<double>(kMouseoverGap)) {
    GUI_GetSounds()->PlaySound("data/sounds/mouseover.ogg", false);
    MouseoverTimer.StartTimer();
  }
}

void GUI_Indicator::Unhighlight() {
  m_highlighted = false;
  if (PHighlighted == this) PHighlighted = nullptr;
}

void GUI_Indicator::UnhighlightAll() {
  // All lists every live row, including rows not shown in any panel.
  for (GUI_Indicator* row : All) row->Unhighlight();
}

void GUI_Indicator::UpdateTooltip() {
  SIM_NamedValue* value = GetOwner();
  if (!m_tooltip || !value) return;
  char text[256];
  // A value of 0.456 gives 45.6, printed by %.0f as "( 46%)"; a skill row puts its GUI name before
  // that.
  const float percent = 100.0f * value->GetValue();
  if (m_kind == KIND_ATTRIBUTE) {
    std::snprintf(text, sizeof text, "( %.0f%%)", static_cast<double>(percent));
  } else {
    std::snprintf(text, sizeof text, "%s ( %.0f%%)", value->GetGUIName().c_str(), static_cast<double>(percent));
  }
  m_tooltip->SetText(text);
}

void GUI_Indicator::ProcessInput() {
  SIM_NamedValue* owner = GetOwner();
  if (GetInput()->IsMouseMovesEaten() || !MouseInside() || !m_tooltip || !owner) return;
  const float value = owner->GetValue();
  // m_lastTooltipValue starts at -99, so the first pass with the mouse inside always fills the
  // tooltip.
  if (value != m_lastTooltipValue) {
    UpdateTooltip();
    m_lastTooltipValue = value;
  }
  // Pinged on each input pass while the mouse is inside, whether or not the text changed.
  m_tooltip->Ping();
}

bool GUI_Indicator::CheckClick(float x, float y) {
  // While the tutorial runs the row does not claim clicks, just as if the point were outside it.
  if (GUI_Tutorial::IsRunning()) return false;
  if (!PtInside(x, y)) return false;
  if (SIM_NamedValue* owner = GetOwner()) owner->Clicked();
  // A click inside is consumed even when the skill is gone and nothing reacts.
  return true;
}

void GUI_Indicator::Draw() {
  SIM_NamedValue* owner = GetOwner();
  if (!owner) return;  // a skill the player no longer has: the panel's next refresh drops the row
  // A row is also lit while the attribute window is open on its attribute, not only under the
  // mouse.
  const bool explained = m_attribute && GUI_Attribute::PTheWindow &&
                         GUI_Attribute::PTheWindow->GetAttribute() == m_attribute;
  if (m_highlighted || explained) GetD3DEngine()->FillRect(&rect, kHighlightFill);

  const bool warn = m_attribute && m_attribute->WarnPlayer();
  // The bar is 8 high, from 15 to 23 below the row's top; the label is queued 7 above the top.
  m_valueBar->SetPosition((float)rect.left, (float)rect.top + 15.0f, (float)rect.right, (float)rect.top + 23.0f);
  m_valueBar->SetValue(owner->GetValue(), 1.0f, warn);

  DrawChildren();
  if (m_tooltip) m_tooltip->Draw();
  GetTextEngine()->AddQueueString(m_label, (float)rect.left, (float)rect.top - 7.0f, kBlack, (float)width,
                                  LibTextEngine::ALIGN_CENTER);
}

GUI_ChangeNotifier* GUI_Indicator::Notifier() const {
  SIM_NamedValue* owner = GetOwner();
  return owner ? owner->GetNotifier() : nullptr;
}

void GUI_Indicator::DrawNotification() {
  GUI_ChangeNotifier* notifier = Notifier();
  if (!notifier) return;
  // An attribute's marker sits at the row's left edge; a skill's sits 45 right of the row's right
  // edge.
  if (m_kind == KIND_ATTRIBUTE) {
    notifier->SetPosition((float)rect.left, GetCenterY());
    notifier->Draw();
  } else {
    notifier->SetPosition((float)rect.right + 45.0f, GetCenterY());
    // The marker's position is still updated while it is hidden.
    if (!HiddenDuringWork()) notifier->Draw();
  }
}

void GUI_Indicator::DrawNotificationText() {
  GUI_ChangeNotifier* notifier = Notifier();
  // A hidden marker hides its number too, not only its sprite.
  if (notifier && !HiddenDuringWork()) notifier->DrawText();
}

bool GUI_Indicator::HiddenDuringWork() const {
  // Skill markers stay out of sight during the work day and come back after it.
  return m_kind == KIND_NAMEDVALUE && SIM_GetSim()->GetTurnMode() == SIM_SIM::TURNMODE_WORKDAY;
}
