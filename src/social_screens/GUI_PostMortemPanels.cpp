/*
 * Builds the parts of the evening report. GUI_PostMortemIcon is a button per guest; it draws the
 * guest's portrait and, while its effect is the report's selection, the link bars, and a click
 * calls the report's Select. GUI_PostMortemOpinion then rebuilds its children for that effect.
 * They are a GUI_PostMortemEffectBar placed from the relationship change, plus one
 * GUI_PostMortemPersonality row for each character type of an NPC guest whose scaled effect shows
 * as points. Each Draw redoes the layout from the current rectangles, so the pieces follow any
 * change of size.
 */
#include "GUI_PostMortemPanels.h"

#include <algorithm>

#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ChangeNotifier.h"
#include "GUI_Colours.h"
#include "GUI_NPCPortrait.h"
#include "GUI_PostMortem.h"
#include "GUI_Tooltip.h"
#include "GUI_WindowBackground.h"
#include "LibTextEngine.h"
#include "SIM_Attribute.h"
#include "SIM_CharacterType.h"
#include "SIM_GlobalVariable.h"
#include "SIM_NPC.h"
#include "SIM_SocialiseEffect.h"

namespace {

constexpr uint32_t kLinkColour = 0xBEFFFFFFu;  // white at alpha 190
// The side of the opinion panel's portrait; kRowHeight is the vertical step between trait rows.
constexpr float kPortraitSize = 90.0f;
constexpr float kRowHeight = 30.0f;

// dynamic_cast gives null for a null person or one that is not a SIM_NPC, so such a guest gets no
// portrait, tooltip or trait rows.
SIM_NPC* AsPanelNPC(SIM_Person* person) { return dynamic_cast<SIM_NPC*>(person); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// A guest's face

GUI_PostMortemIcon::GUI_PostMortemIcon(SIM_SocialiseEffect* effect) : GUI_ButtonBase(nullptr, 0), m_effect(effect) {
  // The base gets no callback; Click does the selecting instead.
  GAssert(effect != nullptr, __FILE__, __LINE__);
  SIM_NPC* npc = effect ? AsPanelNPC(effect->GetPerson()) : nullptr;
  if (npc) {
    m_portrait = new GUI_NPCPortrait(npc);
    SetRawTooltip(npc->GetFullName(), 30);
  }
}

// The portrait is not added as a child, so it is freed here.
GUI_PostMortemIcon::~GUI_PostMortemIcon() { delete m_portrait; }

// For an icon 16..88 by 196..268: cy is 232 and bar 0 covers 78..108 by 228..236. Bar 1 runs down
// through 108..116 by 228..508, and bar 2 covers 116..146 by 500..508. When bar 0 starts at or
// below y 500, bar 1 spans instead from 500 to bar 0's bottom, reaching up.
void GUI_PostMortemIcon::LinkRects(const RECT& icon, RECT out[3]) {
  const int t = 8;
  const int cy = (icon.top + icon.bottom) / 2;
  const int r = icon.right;
  SetRect(&out[0], r - 10, cy - t / 2, r + 20, cy + t / 2);
  const RECT& a = out[0];
  if (a.top >= 500) {
    SetRect(&out[1], a.right, 500, a.right + t, a.bottom);
  } else {
    SetRect(&out[1], a.right, a.top, a.right + t, 500 + t);
  }
  SetRect(&out[2], out[1].right, 500, 146, 500 + t);
}

void GUI_PostMortemIcon::Draw() {
  GUI_ButtonBase::Draw();
  // The link is drawn only for the selected guest's icon.
  if (GUI_PostMortem::PTheWindow && GUI_PostMortem::PTheWindow->GetSelected() == m_effect) {
    RECT link[3];
    LinkRects(rect, link);
    for (const RECT& r : link) GetD3DEngine()->FillRect(&r, kLinkColour);
  }
  if (m_portrait) {
    // The portrait is moved to the button's rectangle every frame, so it follows Place.
    m_portrait->SetPosition((float)rect.left, (float)rect.top, (float)rect.right, (float)rect.bottom);
    m_portrait->Draw();
  }
}

// Ignored when no report is open.
void GUI_PostMortemIcon::Click() {
  if (GUI_PostMortem::PTheWindow) GUI_PostMortem::PTheWindow->Select(m_effect);
}

// ---------------------------------------------------------------------------------------------
// How the friendship moved

float GUI_PostMortemEffectBar::SliderPosition(float change, float scalar) {
  // A zero scalar cannot scale the change, so any gain goes to the right end, any loss to the left
  // end and no change to the middle.
  if (scalar == 0.0f) return change > 0.0f ? 1.0f : (change < 0.0f ? 0.0f : 0.5f);
  // With a scalar of 10, a change of 3 gives 0.8, 5 gives 1.0 and -7 gives -0.2, which is clamped
  // to 0.
  return std::clamp(0.5f + change / scalar, 0.0f, 1.0f);
}

GUI_PostMortemEffectBar::GUI_PostMortemEffectBar(float change)
    : m_position(SliderPosition(change, SIM_GetGlobalVariables()->Get("GV_SOCIALISE_BOOST_SCALAR"))),
      m_caption(GTranslation::GetString("POSTMORTEM_EFFECTONRELATIONSHIP")),
      m_bad(GTranslation::GetString("POSTMORTEM_BAD")),
      m_good(GTranslation::GetString("POSTMORTEM_GOOD")) {
  m_slider.SetTexture("pmeffect_slider.dds");
  m_slider.SetSize(32.0f, 32.0f);
  m_slotLeft.SetTexture("pmeffect_slotleft.dds");
  m_slotLeft.SetSize(16.0f, 16.0f);
  // The right slot cap reuses the left cap's texture, mirrored below.
  m_slotRight.SetTexture("pmeffect_slotleft.dds");
  m_slotRight.SetSize(16.0f, 16.0f);
  m_slotRight.MirrorLeftRight();
  m_slotMiddle.SetTexture("pmeffect_slotmiddle.dds");
  m_bgLeft.SetTexture("pmeffect_bg.dds");
  m_bgLeft.SetSize(16.0f, 64.0f);
  // The background texture is cut across: its left quarter is the left cap, its second quarter is
  // stretched for the middle and its right quarter is the right cap.
  m_bgLeft.SetUV(0.0f, 0.0f, 0.25f, 1.0f);
  m_bgRight.SetTexture("pmeffect_bg.dds");
  m_bgRight.SetSize(16.0f, 64.0f);
  m_bgRight.SetUV(0.75f, 0.0f, 1.0f, 1.0f);
  m_bgMiddle.SetTexture("pmeffect_bg.dds");
  m_bgMiddle.SetUV(0.25f, 0.0f, 0.5f, 1.0f);
  // The background is tinted light grey and the slot darker grey.
  for (CTexturedSprite* piece : {&m_bgLeft, &m_bgRight, &m_bgMiddle}) piece->SetVertexColor(200, 200, 200, 255);
  for (CTexturedSprite* piece : {&m_slotLeft, &m_slotRight, &m_slotMiddle}) piece->SetVertexColor(105, 105, 105, 255);
}

void GUI_PostMortemEffectBar::Draw() {
  const float left = (float)rect.left;
  const float right = (float)rect.right;
  const float w = (float)width;
  const float cx = GetCenterX();
  const float yc = (float)rect.bottom - 32.0f;
  // L is the track length. The middle slot is L - 32 wide, and each 16 px cap is centred 8 beyond
  // its end, so the whole slot spans L.
  const float L = w - 120.0f;

  m_bgMiddle.SetSize(w - 32.0f, 64.0f);
  m_bgMiddle.PlaceLocal(cx, yc);
  m_bgMiddle.Draw();
  m_bgLeft.PlaceLocal(left + 8.0f, yc);
  m_bgLeft.Draw();
  m_bgRight.PlaceLocal(right - 8.0f, yc);
  m_bgRight.Draw();

  m_slotMiddle.SetSize(L - 32.0f, 16.0f);
  m_slotMiddle.PlaceLocal(cx, yc + 14.0f);
  m_slotMiddle.Draw();
  m_slotLeft.PlaceLocal(m_slotMiddle.Left() - 8.0f, yc + 14.0f);
  m_slotLeft.Draw();
  m_slotRight.PlaceLocal(m_slotMiddle.Right() + 8.0f, yc + 14.0f);
  m_slotRight.Draw();

  RECT tick;
  // A 2 px black tick at the centre marks no change, position 0.5.
  SetRect(&tick, (int)(cx - 1.0f), (int)(m_slotMiddle.Top() + 3.0f), (int)(cx + 1.0f), (int)(m_slotMiddle.Bottom() - 2.0f));
  GetD3DEngine()->FillRect(&tick, kBlack);

  // Position 0 puts the slider at the track's left end and 1 at its right end; for example, L 322
  // and position 0.8 give cx + 96.6.
  m_slider.PlaceLocal(cx - L / 2.0f + m_position * L, yc + 14.0f);
  m_slider.Draw();

  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold24.dds", 24.0f);
  text->AddQueueString(m_caption, left, yc - 25.0f, kBlack, w, LibTextEngine::ALIGN_CENTER);
  text->AddQueueString(m_bad, left + 5.0f, yc - 2.0f, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  // Right-aligned in a 200 px box that ends 5 px inside the right edge.
  text->AddQueueString(m_good, right - 205.0f, yc - 2.0f, kBlack, 200.0f, LibTextEngine::ALIGN_RIGHT);
  text->ProcessTextQueue(-1);
}

// ---------------------------------------------------------------------------------------------
// A trait that rubbed off

GUI_PostMortemPersonality::GUI_PostMortemPersonality(SIM_CharacterType* type, float scale) {
  const std::string target = type->GetTarget();
  SIM_Attribute* attribute = SIM_Attribute::GetAttribute(target);
  // A hidden attribute that has an opposite is shown as that opposite, with the sign of the effect
  // flipped.
  if (attribute && attribute->GetOpposite() && attribute->IsHidden()) {
    m_text = attribute->GetOpposite()->GetGUIName();
    m_amount = -type->GetEffect();
  } else {
    // A trait may move something that is not an attribute (renown, say): its own name shows.
    if (!attribute)
      GWarnOnce("pm-target:" + target,
                GFormat("Character type \"%s\" moves \"%s\", which is not an attribute", type->GetName().c_str(),
                        target.c_str())
                    .c_str(),
                __FILE__, __LINE__);
    m_text = type->GetTargetGUIName();
    m_amount = type->GetEffect();
  }
  // The figure is 100 times the amount times the evening's scale; for example, an amount of 0.05
  // and a scale of 0.4 give 2 points.
  m_badge.Set(type->IsPositive(), GUI_ChangeNotifier::PointsText(100.0f * m_amount * scale), 32.0f);
  m_tooltip = new GUI_Tooltip(GTranslation::GetString("POSTMORTEM_PERSONALITY_TOOLTIP"), 40);
}

GUI_PostMortemPersonality::~GUI_PostMortemPersonality() { delete m_tooltip; }

void GUI_PostMortemPersonality::Draw() {
  // The marker's left edge stays where a round one's stands; a wide figure pushes the name right.
  const float left = (float)rect.left + 10.0f;
  const float marker = m_badge.Measure();
  LibTextEngine* text = GetTextEngine();
  text->AddQueueString(m_text, left + marker + 10.0f, (float)rect.top, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  m_badge.Draw(left + marker / 2.0f, (float)rect.top + 10.0f, 12.0f);
  text->ProcessTextQueue(-1);
  m_tooltip->SetPosition((float)rect.left, (float)rect.top, (float)rect.right, (float)rect.bottom);
  m_tooltip->Draw();
}

// The tooltip is pinged while the mouse is over the row.
void GUI_PostMortemPersonality::ProcessInput() {
  if (MouseInside()) m_tooltip->Ping();
}

// ---------------------------------------------------------------------------------------------
// The selected guest's opinion

GUI_PostMortemOpinion::GUI_PostMortemOpinion() { SetCloseOnRestart(false); }

GUI_PostMortemOpinion::~GUI_PostMortemOpinion() { delete m_portrait; }

void GUI_PostMortemOpinion::SetEffect(SIM_SocialiseEffect* effect) {
  GAssert(effect != nullptr, __FILE__, __LINE__);
  if (!effect) return;
  m_effect = effect;
  // The old portrait is freed before a new one is made; a guest who is not an NPC ends up with
  // none.
  delete m_portrait;
  m_portrait = nullptr;
  SIM_NPC* npc = AsPanelNPC(effect->GetPerson());
  if (npc) {
    m_portrait = new GUI_NPCPortrait(npc);
    m_portrait->SetSize(kPortraitSize, kPortraitSize);
  }
  // KillChildren drops the previous bar and rows, so it must run before the new bar is added.
  // m_personalities is cleared to match.
  KillChildren();
  m_bar = new GUI_PostMortemEffectBar(effect->GetRelationChangeWithVede());
  AddChild(m_bar);
  m_person = effect->GetPerson();
  m_personalities.clear();
  // A guest who is not an NPC gets the bar but no trait rows.
  if (!npc) return;
  for (SIM_CharacterType* type : npc->GetCharacterTypes()) {
    if (!type || !type->HasEffects()) continue;
    // A trait whose pull this evening rounds away to nothing gets no line: "+0" would say it did.
    if (GUI_ChangeNotifier::PointsText(100.0f * type->GetEffect() * effect->GetScalar()).empty()) continue;
    // The row gets the same scalar the filter above used, so no row that is shown reads as zero.
    GUI_PostMortemPersonality* row = new GUI_PostMortemPersonality(type, effect->GetScalar());
    AddChild(row);
    m_personalities.push_back(row);
  }
}

void GUI_PostMortemOpinion::Draw() {
  GUI_WindowBackground::DrawTiled(rect, "rounded_rectangle.dds", 32.0f, 0.6f);
  const float left = (float)rect.left;
  const float top = (float)rect.top;
  const float w = (float)width;
  // Without a portrait these sit where its top-left corner would be, so the rows and the text
  // still have an anchor.
  float portraitRight = left + 30.0f;
  float portraitBottom = top + 50.0f;
  if (m_portrait) {
    m_portrait->SetPosition(left + 30.0f, top + 50.0f, left + 30.0f + kPortraitSize, top + 50.0f + kPortraitSize);
    m_portrait->Draw();
    portraitRight = (float)m_portrait->rect.right;
    portraitBottom = (float)m_portrait->rect.bottom;
  }
  // The bar fills a 60 px band ending 15 px above the bottom, inset 30 px on each side.
  if (m_bar) m_bar->SetPosition(left + 30.0f, (float)rect.bottom - 75.0f, (float)rect.right - 30.0f, (float)rect.bottom - 15.0f);
  // The rows stand right of the portrait; their width is the panel's less the portrait's right
  // edge as the panel measures it.
  const float rowWidth = w - (portraitRight - left) - 20.0f;
  // The first row is at top+70, and each next one 30 below.
  float y = top + 70.0f;
  for (GUI_PostMortemPersonality* row : m_personalities) {
    row->SetPosition(portraitRight + 10.0f, y, portraitRight + 10.0f + rowWidth, y + kRowHeight);
    y += kRowHeight;
  }
  DrawChildren();

  // Without an effect the panel draws only its background and children.
  if (!m_effect) return;
  LibTextEngine* text = GetTextEngine();
  text->SetCurrentFont("calibriblackbold28.dds", 28.0f);
  text->AddQueueString(m_effect->GetEventHappinessString(), left, top + 21.0f, kBlack, w, LibTextEngine::ALIGN_CENTER);
  text->SetCurrentFont("anime14.dds", 14.0f);
  // The comment starts 20 below the portrait (top+70 without one), and the gossip follows wherever
  // the comment ends.
  float below = text->AddWrappedString(m_effect->GetPostMortemComment(), left + 20.0f, portraitBottom + 20.0f, w - 40.0f, kBlack);
  text->AddWrappedString(m_effect->GetPostMortemGossip(), left + 20.0f, below, w - 40.0f, kBlack);
  text->ProcessTextQueue(-1);
}
