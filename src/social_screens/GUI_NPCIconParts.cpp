/*
 * Draws the three small parts of a contact icon. The friendship bar only queues its background and
 * fill into two shared batches, which DrawAll then draws with the backgrounds first. The snub
 * marker and the heart draw their sprites at once. Each part has a tooltip, and it is pinged only
 * while the mouse rests on the part and mouse moves have not already been eaten.
 */
#include "GUI_NPCIconParts.h"

#include <algorithm>

#include "CInput.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_RomanceSummary.h"
#include "GUI_Tooltip.h"
#include "GUI_Tutorial.h"
#include "SIM_NPC.h"
#include "SIM_Relationship.h"
#include "SIM_Vede.h"

GUI_SpriteList GUI_NPCStatusBar::BackgroundList;
GUI_SpriteList GUI_NPCStatusBar::FillList;

namespace {

constexpr int kIconTooltipDelay = 40;
constexpr float kMarkerSize = 22.0f;

// The tooltip of a small marker: under it, and pinged while the mouse rests on it.
void HoverTooltip(GUI_BaseElement* element, GUI_Tooltip* tooltip) {
  // The tooltip is centred under the element: its x is the element's centre less half the
  // tooltip's width, and its y is the element's bottom edge.
  tooltip->SetPosition(element->GetCenterX() - tooltip->GetWidth() / 2.0f, (float)element->rect.bottom);
  CInput* input = GetInput();
  if (!input->IsMouseMovesEaten() && element->PtInside(input->mouseX, input->mouseY)) tooltip->Ping();
}

}  // namespace

// ---- Friendship bar ----------------------------------------------------------------------------

GUI_NPCStatusBar::GUI_NPCStatusBar(SIM_NPC* npc)
    : m_npc(npc), m_tooltip(new GUI_Tooltip(GTranslation::GetString("NPCSTATUSBAR_TOOLTIP"), kIconTooltipDelay)) {
  GAssert(npc != nullptr, __FILE__, __LINE__);
  m_background.SetTexture("status_bar.dds");
  m_fill.SetTexture("status_bar_fill.dds");
}

GUI_NPCStatusBar::~GUI_NPCStatusBar() { delete m_tooltip; }

float GUI_NPCStatusBar::Level(const SIM_NPC* npc) {
  const SIM_Relationship* link = npc ? npc->GetRelationship(SIM_GetVede()) : nullptr;
  return link ? std::clamp(link->GetStrength(), 0.0f, 1.0f) : 0.0f;
}

void GUI_NPCStatusBar::Draw() {
  if (!m_npc) return;
  // A bar is only expected on a person who has a link with the player.
  GAssert(m_npc->GetRelationship(SIM_GetVede()) != nullptr, __FILE__, __LINE__);
  const float s = Level(m_npc);
  const float w = GetWidth();
  const float h = GetHeight();
  m_background.SetSize(w, h);
  m_background.PlaceLocal(GetCenterX(), GetCenterY());
  // The fill shows the lower part of its texture and grows up from the bar's bottom.
  m_fill.SetSize(w, h * s);
  // With h = 40 and s = 0.25, the fill is 10 high, takes v from 0.75 to 1, and has its centre 5
  // above the bar's bottom, so its bottom edge meets the bar's.
  m_fill.SetUV(0.0f, 1.0f - s, 1.0f, 1.0f);
  m_fill.PlaceLocal(GetCenterX(), (float)rect.bottom - h * s / 2.0f);
  BackgroundList.Add(&m_background);
  FillList.Add(&m_fill);
  HoverTooltip(this, m_tooltip);
  m_tooltip->Draw();
}

// This draws only what Draw queued this frame, and the order puts every fill over every
// background.
void GUI_NPCStatusBar::DrawAll() {
  BackgroundList.Draw();
  FillList.Draw();
}

// ---- Snub marker -------------------------------------------------------------------------------

GUI_NPCSnubIcon::GUI_NPCSnubIcon() : m_tooltip(new GUI_Tooltip("", kIconTooltipDelay)) {
  m_sprite.SetTexture("snubbed_icon.dds");
  m_sprite.SetSize(kMarkerSize, kMarkerSize);
}

GUI_NPCSnubIcon::~GUI_NPCSnubIcon() { delete m_tooltip; }

void GUI_NPCSnubIcon::Draw() {
  m_sprite.PlaceLocal(GetCenterX(), GetCenterY());
  m_sprite.Draw();
  m_tooltip->SetPosition(GetCenterX() - m_tooltip->GetWidth() / 2.0f, (float)rect.bottom);
  m_tooltip->Draw();
}

void GUI_NPCSnubIcon::ProcessInput() {
  CInput* input = GetInput();
  // Eating the moves after the ping keeps elements checked later in the frame from also taking the
  // hover.
  if (input->IsMouseMovesEaten() || !PtInside(input->mouseX, input->mouseY)) return;
  m_tooltip->Ping();
  input->EatMouseMoves(nullptr);
}

void GUI_NPCSnubIcon::Refresh(const std::string& name, const std::string& activity) {
  std::string text = GTranslation::GetString("SNUBICON_TOOLTIP");
  // Each search resumes past the inserted value, so a name that itself holds a token is not
  // replaced again, and the loop ends.
  for (const auto& [token, value] : {std::pair<std::string, std::string>("<NAME>", name), {"<ACTIVITY>", activity}}) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
      text.replace(at, token.size(), value);
  }
  m_tooltip->SetText(text);
}

// ---- Heart -------------------------------------------------------------------------------------

GUI_LoveIcon::GUI_LoveIcon() : GUI_ButtonBase(nullptr, 0) {
  m_sprite.SetTexture("heart.dds");
  m_sprite.SetSize(kSize, kSize);
  SetTooltip("ROMANCE_ICON_TOOLTIP", kIconTooltipDelay);
}

void GUI_LoveIcon::Draw() {
  const bool hovered = MouseInside();
  // PlaceLocal takes the centre, so the larger hovered size makes the heart grow evenly about that
  // centre.
  const float size = hovered ? kHoveredSize : kSize;
  m_sprite.SetSize(size, size);
  m_sprite.PlaceLocal(GetCenterX(), GetCenterY());
  m_sprite.Draw();
  if (m_tooltip) {
    if (hovered && !GetInput()->IsMouseMovesEaten()) m_tooltip->Ping();
    m_tooltip->Draw();
  }
}

void GUI_LoveIcon::Click() {
  // The tutorial is told of the click before the summary opens.
  GUI_Tutorial::ClickedNotify(this);
  GUI_RomanceSummary::Create();
}
