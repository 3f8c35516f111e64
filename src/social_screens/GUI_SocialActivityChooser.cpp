/*
 * Runs the social-event chooser and its row of guest places. The constructor gathers today's
 * available SIM_SocialiseTypes into a round list, builds the paging, Socialise and help buttons,
 * and calls OnNewPlace. OnNewPlace selects the current type, forgets the guests and rebuilds the
 * empty places through FillSlots. Guests join through CheckDropIcon or ForceDropIcon, which call
 * Invite, and AddIcon lays the row out again each time. Draw first refreshes the paging and
 * Socialise buttons from the guest count, time of day, health and cash, then queues the type's
 * text. Socialise copies the guests and type, closes the window, and only then starts the evening.
 */
#include "GUI_SocialActivityChooser.h"

#include <algorithm>
#include <cstdio>

#include "CInput.h"
#include "D3DEngine.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Colours.h"
#include "GUI_DataButton.h"
#include "GUI_DragIcon.h"
#include "GUI_GUI.h"
#include "GUI_HintHelp.h"
#include "GUI_NPC.h"
#include "GUI_NamedObject.h"
#include "GUI_Sounds.h"
#include "GUI_WindowManager.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "SIM_Finances.h"
#include "SIM_Health.h"
#include "SIM_InterestType.h"
#include "SIM_NPC.h"
#include "SIM_Romance.h"
#include "SIM_SIM.h"
#include "SIM_SocialiseInstance.h"
#include "SIM_SocialiseType.h"
#include "SIM_Subsidies.h"
#include "SIM_Vede.h"
#include "StringUtils.h"

namespace {
constexpr int kMaxInvitees = 8;

constexpr float kChooserWidth = 340.0f;
constexpr float kChooserHeight = 430.0f;
// Each place on the row takes 57 pixels: the 52-pixel icon plus a 5-pixel gap.
constexpr float kIconStep = GUI_EventIcon::ED_ICONSIZE + 5.0f;
constexpr int kIconsPerRow = 4;
constexpr size_t kMaxDescription = 2048;
constexpr size_t kMaxCostText = 64;

}  // namespace

// ---------------------------------------------------------------------------------------------
// One place on the guest row

GUI_EventIcon::GUI_EventIcon(SIM_NPC* npc) : GUI_ButtonBase(nullptr, 0), m_npc(npc) {
  const float size = ED_ICONSIZE;
  if (npc) {
    m_background.SetTexture("npc_icon_background.dds");
    m_portrait.SetTexture(npc->GetPortraitTexture());
    m_portrait.SetSize(size, size);
    SetRawTooltip(npc->GetFullName(), 30);
  } else {
    m_background.SetTexture("blank_person.dds");
    SetTooltip("TOOLTIP_EVENT_DUMMY_ICON", 60);
  }
  m_background.SetSize(size, size);
}

void GUI_EventIcon::Draw() {
  GUI_ButtonBase::Draw();
  const float cx = GetCenterX();
  const float cy = GetCenterY();
  m_background.PlaceLocal(cx, cy);
  if (m_npc) {
    m_background.SetVertexColor(255, 255, 255, 255);
    m_background.Draw();
    m_portrait.PlaceLocal(cx, cy);
    m_portrait.Draw();
  } else {
    // An empty place is drawn fully opaque when FillSlots marked it required, and at half alpha
    // (128) otherwise.
    m_background.SetVertexColor(255, 255, 255, m_required ? 255 : 128);
    m_background.Draw();
  }
}

void GUI_EventIcon::Click() {
  // Clicking an empty place does nothing.
  if (m_npc) GUI_NPC::Create(m_npc);
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

void GUI_SocialActivityChooser::Create() { ToggleLeftHand(); }

GUI_SocialActivityChooser::GUI_SocialActivityChooser() : GUI_Dialog(true), GUI_TheWindow(this) {
  const float H = (float)GetD3DEngine()->GetScreenHeight();
  // The chooser sits against the left screen edge, centred vertically. On a 1080-pixel screen it
  // spans y 325 to 755.
  SetPosition(0.0f, H / 2.0f - kChooserHeight / 2.0f, kChooserWidth, H / 2.0f + kChooserHeight / 2.0f);
  SetTitle(GTranslation::GetString("SOCIALISE"));
  m_topMargin = 48.0f;
  // The client area is recomputed after the top margin changes, because the buttons below are
  // placed from it.
  UpdateClientArea();

  // Only the types available at construction are offered, and the list does not change while the
  // chooser stays open.
  for (SIM_SocialiseType* type : SIM_SocialiseType::All)
    if (type->IsAvailable()) m_types.Add(type);

  m_socialiseText = GTranslation::GetString("SOCIALISE");
  m_noMoneyText = GTranslation::GetString("INSUFFICIENT_CASH");
  m_costCaption = GTranslation::GetString("SOCIALISE_COST");
  m_hostCostCaption = GTranslation::GetString("SOCIALISE_HOSTCOST");
  m_variableText = GTranslation::GetString("VARIABLE");
  m_interestsCaption = GTranslation::GetString("SOCIALISE_INTERESTS");

  const RECT& c = m_clientArea;
  m_nextButton = new GUI_DataButton("smallbuttons.dds", NextPlace, this);
  m_prevButton = new GUI_DataButton("smallbuttons.dds", PrevPlace, this);
  AddPageArrows(m_prevButton, m_nextButton);

  m_socialiseButton = new GUI_ButtonText("SOCIALISE", Socialise, 0);
  AddFootButton(m_socialiseButton, (float)c.left + 20.0f, (float)c.right - 20.0f);
  AddHelpButton("HELP_SOCIALACTIVITY");

  if (m_types.Empty()) {
    // Nothing to organise tonight: the chooser says so and cannot start anything.
    SetTitle(GTranslation::GetString("SOCIALISE_NOTHING_TODAY_TITLE"));
    m_description = GTranslation::GetString("SOCIALISE_NOTHING_TODAY");
    GetDebug()->DebugOut("Social chooser: no social event is available today");
  }
  // OnNewPlace replaces m_description only when a type is selected, so the nothing-today text set
  // above survives when nothing is offered.
  OnNewPlace();
  GUI_HintHelp::Launch("social_dialog", this);
  // The chooser takes the GUI's input handler. The destructor clears the handler only if the
  // chooser still holds it, so a handler set by a later window is left alone.
  GUI_GetGUI()->SetInputHandler(this);
  GUI_NamedObject::Register("SocialActivities", this);
}

GUI_SocialActivityChooser::~GUI_SocialActivityChooser() {
  GUI_GUI* gui = GUI_GetGUI();
  if (gui->GetInputHandler() == this) gui->SetInputHandler(nullptr);
  ClearTheWindow();
  GUI_NamedObject::UnRegister(this);
}

// ---------------------------------------------------------------------------------------------
// Static entry points

void GUI_SocialActivityChooser::ScrollToActivity(const char* name) {
  // Create toggles the window, so it is called only while the chooser is closed. If TurnTo finds
  // no type of that name, the page and any guests stay as they are.
  if (!PTheWindow) Create();
  GUI_SocialActivityChooser* chooser = PTheWindow;
  if (chooser && name && chooser->m_types.TurnTo(name)) chooser->OnNewPlace();
}

SIM_SocialiseType* GUI_SocialActivityChooser::GetSelectedType() { return PTheWindow ? PTheWindow->m_selected : nullptr; }

void GUI_SocialActivityChooser::CheckDropIcon(GUI_DragIcon* icon) {
  GUI_SocialActivityChooser* chooser = PTheWindow;
  // Let go over the chooser where it shows: a face dropped on a window lying over it goes nowhere,
  // as a click there would.
  CInput* input = GetInput();
  if (!chooser || !icon || !chooser->PtInside(input->mouseX, input->mouseY)) return;
  if (!GUI_GetWindowManager()->Reaches(chooser, input->mouseX, input->mouseY)) return;
  SIM_NPC* npc = icon->GetNPC();
  // The face joins only if CanInvite passes and the chooser captured above is still the open
  // window.
  if (npc && chooser->CanInvite(npc) && PTheWindow == chooser) chooser->Invite(npc);
}

void GUI_SocialActivityChooser::ForceDropIcon(SIM_NPC* npc) {
  // This skips every CanInvite test, including the duplicate and guest-count limits.
  if (PTheWindow && npc) PTheWindow->Invite(npc);
}

bool GUI_SocialActivityChooser::NPCAlreadyInvited(const SIM_NPC* npc) { return PTheWindow && PTheWindow->IsInvited(npc); }

void GUI_SocialActivityChooser::Socialise(int) {
  GUI_SocialActivityChooser* chooser = PTheWindow;
  if (!chooser || !chooser->m_selected) return;
  // The evening may open a full-screen page, which closes every dialog and with it this one and
  // the button whose callback this is: take what the evening needs and touch nothing afterwards.
  std::list<SIM_Person*> guests = chooser->m_invitees;
  SIM_SocialiseType* type = chooser->m_selected;
  Close();
  SIM_SocialiseInstance::Create(guests, type, SIM_GetVede());
}

void GUI_SocialActivityChooser::NextPlace(void* data) {
  GUI_SocialActivityChooser* chooser = static_cast<GUI_SocialActivityChooser*>(data);
  // Next and Prev report whether the page moved, and only a move resets the guests and places.
  if (chooser && chooser->m_types.Next()) chooser->OnNewPlace();
}

void GUI_SocialActivityChooser::PrevPlace(void* data) {
  GUI_SocialActivityChooser* chooser = static_cast<GUI_SocialActivityChooser*>(data);
  if (chooser && chooser->m_types.Prev()) chooser->OnNewPlace();
}

void GUI_SocialActivityChooser::MouseWheelDown() {
  if (!PTheWindow) return;
  GUI_GetSounds()->PlaySound(0);
  // The wheel pages exactly like the arrow buttons, passing the open chooser as the button data.
  NextPlace(PTheWindow);
}

void GUI_SocialActivityChooser::MouseWheelUp() {
  if (!PTheWindow) return;
  GUI_GetSounds()->PlaySound(0);
  PrevPlace(PTheWindow);
}

void GUI_SocialActivityChooser::HandleKey(unsigned key) {
  // The phone is in reach while the evening is chosen.
  if (!GUI_GetGUI()->ChooserKey(key, true, {Close, MouseWheelUp, MouseWheelDown})) GUI_WindowBase::HandleKey(key);
}

// ---------------------------------------------------------------------------------------------
// The guests

bool GUI_SocialActivityChooser::IsInvited(const SIM_NPC* npc) const {
  for (const SIM_Person* person : m_invitees)
    if (person == (const SIM_Person*)npc) return true;
  return false;
}

bool GUI_SocialActivityChooser::CanInvite(SIM_NPC* npc) {
  if (!npc || !m_selected) return false;
  if (IsInvited(npc)) return false;
  const int invitees = (int)m_invitees.size();
  // The host counts as one attendee. With a maximum of 4 and two guests invited, 2 + 1 is below 4,
  // so a third guest may join. Then 3 + 1 reaches 4 and refuses any more.
  if (invitees + 1 >= m_selected->GetMaxAttendees()) return false;
  // Whatever the type allows, at most eight guests are taken, matching FillSlots' cap of eight
  // places.
  if (invitees > kMaxInvitees - 1) return false;
  if (!npc->IsIntroduced()) return false;
  if (!npc->AcceptInvite(m_selected, SIM_GetVede())) return false;
  // A type whose process function is ROMANTIC admits only the current romantic partner.
  if (m_selected->GetProcessFunction() == "ROMANTIC" && !SIM_GetRomance()->IsCurrentPartner(npc)) return false;
  return true;
}

void GUI_SocialActivityChooser::Invite(SIM_NPC* npc) {
  m_invitees.push_back(npc);
  AddIcon(new GUI_EventIcon(npc));
  GetDebug()->DebugOut(GFormat("Social chooser: %s invited", npc->GetFullName().c_str()).c_str());
}

void GUI_SocialActivityChooser::TakeIcon(GUI_EventIcon* icon) {
  // The icon is taken out of m_icons and the dialog's buttons before it is deleted, so neither
  // list keeps a dangling pointer.
  m_icons.remove(icon);
  RemoveButton(icon);
  delete icon;
}

void GUI_SocialActivityChooser::RemoveBlankIcon() {
  // Only the first blank found is removed. Returning at once also avoids iterating on after
  // TakeIcon has changed the list.
  for (GUI_EventIcon* icon : m_icons) {
    if (!icon->GetNPC()) {
      TakeIcon(icon);
      return;
    }
  }
}

void GUI_SocialActivityChooser::AddIcon(GUI_EventIcon* icon) {
  if (icon->GetNPC()) {
    RemoveBlankIcon();
    // Faces go to the front and blanks to the back, so the newest guest sits leftmost. Required
    // blanks were added before optional ones, so each new guest replaces a required place while
    // any remain.
    m_icons.push_front(icon);
  } else {
    m_icons.push_back(icon);
  }
  AddButton(icon);

  // Rows are centred on at most four places. With six icons, n is 4 and startX is centerX - 114.
  // The fifth and sixth icons wrap to a second row 62 pixels lower, starting again at startX.
  const int n = std::min((int)m_icons.size(), kIconsPerRow);
  const float startX = GetCenterX() - (float)n * kIconStep / 2.0f;
  float x = startX;
  // The first row starts 164 pixels above the client bottom: two icon sizes plus 60.
  float y = (float)m_clientArea.bottom - 2.0f * GUI_EventIcon::ED_ICONSIZE - 60.0f;
  int placed = 0;
  for (GUI_EventIcon* each : m_icons) {
    each->SetPosition(x, y, x + kIconStep, y + kIconStep);
    x += kIconStep;
    if (++placed % kIconsPerRow == 0) {
      x = startX;
      y += kIconStep + 5.0f;
    }
  }
}

void GUI_SocialActivityChooser::FillSlots() {
  while (!m_icons.empty()) TakeIcon(m_icons.front());
  if (!m_selected) return;
  // There is one place fewer than the maximum attendees, leaving the host's share, capped at
  // eight. A type for 12 gets 8 places, and a minimum of 3 marks the first 2 places as required.
  const int slots = std::min(m_selected->GetMaxAttendees() - 1, kMaxInvitees);
  const int required = m_selected->GetMinAttendees() - 1;
  for (int i = 0; i < slots; ++i) {
    GUI_EventIcon* icon = new GUI_EventIcon(nullptr);
    if (i < required) icon->SetRequired();
    AddIcon(icon);
  }
}

void GUI_SocialActivityChooser::OnNewPlace() {
  SIM_Subsidies::Clear();
  m_selected = m_types.Current();
  // Descriptions are cut to 2048 characters.
  if (m_selected) m_description = m_selected->GetDescription().substr(0, kMaxDescription);
  m_invitees.clear();
  FillSlots();
  if (m_selected) GetDebug()->DebugOut(GFormat("Social chooser: %s", m_selected->GetName().c_str()).c_str());
}

// ---------------------------------------------------------------------------------------------
// Drawing

void GUI_SocialActivityChooser::UpdateScrollButtonStatus() {
  // Paging is blocked once any guest is invited, since turning the page would drop them. It is
  // also blocked when nothing is offered.
  const bool free = m_invitees.empty() && !m_types.Empty();
  m_nextButton->SetEnabled(free);
  m_prevButton->SetEnabled(free);
}

int GUI_SocialActivityChooser::Price(SIM_SocialiseType* type) {
  if (!type) return 0;
  // Only a host cost of exactly 0 falls back to the per-head cost. A host cost of 5000 is the
  // price even when a per-head cost is set.
  return type->GetHostCost() != 0 ? type->GetHostCost() : type->GetCostPerHead();
}

void GUI_SocialActivityChooser::UpdateSocialiseButton() {
  if (!m_selected) {
    m_socialiseButton->SetText(m_socialiseText);
    m_socialiseButton->SetEnabled(false);
    return;
  }
  // The chooser may be opened by a script at any hour; an evening out needs an evening to spend.
  SIM_SIM* sim = SIM_GetSim();
  const bool evening = sim->GetTurnMode() == SIM_SIM::TURNMODE_EVENING && sim->GetActivitiesRemaining() > 0;
  // The host counts toward the minimum, so a type with a minimum of 3 needs two guests.
  bool enabled = evening && SIM_GetHealth()->IsHealthy() && (int)m_invitees.size() + 1 >= m_selected->GetMinAttendees();
  const int price = Price(m_selected);
  // A price of zero or below is never refused. Cash is compared as a float, so a price of 100
  // against 99.5 cash shows the no-money text.
  if (price > 0 && (float)price > SIM_GetFinances()->GetCash()) {
    m_socialiseButton->SetText(m_noMoneyText);
    enabled = false;
  } else {
    m_socialiseButton->SetText(m_socialiseText);
  }
  m_socialiseButton->SetEnabled(enabled);
}

std::string GUI_SocialActivityChooser::Delimited(int amount) { return NumToDelimitedChar(amount); }

void GUI_SocialActivityChooser::DrawEventDetails() {
  LibTextEngine* text = GetTextEngine();
  const auto [L, T, R, B] = ClientEdges();
  const float y0 = T + 125.0f;
  text->SetCurrentFont("anime14.dds", 14.0f);

  std::string cost;
  // A per-head cost of -99 is shown as the variable text instead of an amount.
  if (m_selected->GetCostPerHead() == -99) {
    cost = m_variableText;
  } else {
    // The formatted amount is cut to 64 characters.
    cost = GFormat("%s %s", GetGame()->GetCurrency(), Delimited(m_selected->GetCostPerHead()).c_str()).substr(0, kMaxCostText);
  }
  text->AddQueueString(GFormat("%s  %s", m_costCaption.c_str(), cost.c_str()), L + 20.0f, y0, kBlack, 0.0f,
                       LibTextEngine::ALIGN_LEFT);
  if (m_selected->GetHostCost() > 0) {
    // The host cost line sits 20 pixels above the cost line, with its caption at L + 160 and its
    // amount at L + 252.
    text->AddQueueString(m_hostCostCaption, L + 160.0f, y0 - 20.0f, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
    text->AddQueueString(GFormat("%s %s", GetGame()->GetCurrency(), Delimited(m_selected->GetHostCost()).c_str()),
                         L + 252.0f, y0 - 20.0f, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  }
  text->AddQueueString(m_interestsCaption, L + 20.0f, y0 + 20.0f, kBlack, 0.0f, LibTextEngine::ALIGN_LEFT);
  int k = 0;
  for (const SIM_SocialiseType::Interest* interest : m_selected->GetInterests()) {
    const SIM_InterestType* type = SIM_InterestType::GetType(interest->name);
    // An interest with no matching SIM_InterestType is shown by its raw name.
    const std::string& name = type ? type->GetGUIName() : interest->name;
    // Interests run in two columns 140 pixels apart, 16 pixels per row. The fifth interest (k 4)
    // goes in the left column, third row, at y0 + 72.
    text->AddWrappedString(name, L + 30.0f + 140.0f * (float)(k % 2), y0 + 40.0f + 16.0f * (float)(k / 2), R - L - 20.0f,
                           kBlack);
    ++k;
  }
}

void GUI_SocialActivityChooser::Draw() {
  // The buttons are refreshed every frame before drawing, so cash, time of day and guest count are
  // current.
  UpdateScrollButtonStatus();
  UpdateSocialiseButton();
  GUI_Dialog::Draw();
  const auto [L, T, R, B] = ClientEdges();
  const float clientWidth = R - L;
  LibTextEngine* text = GetTextEngine();
  if (m_selected) {
    text->SetCurrentFont("calibriblackbold24.dds", 24.0f);
    text->AddQueueString(m_selected->GetGUIName(), L, T + 24.0f, kBlack, clientWidth, LibTextEngine::ALIGN_CENTER);
    text->SetCurrentFont("anime14.dds", 14.0f);
    text->AddWrappedString(m_description, L + 20.0f, T + 52.0f, clientWidth - 40.0f, kBlack);
    DrawEventDetails();
  } else {
    // With nothing offered, only the description is drawn, and it moves up into the place the
    // type's name would take.
    text->SetCurrentFont("anime14.dds", 14.0f);
    text->AddWrappedString(m_description, L + 20.0f, T + 24.0f, clientWidth - 40.0f, kBlack);
  }
  text->ProcessTextQueue(-1);
}
