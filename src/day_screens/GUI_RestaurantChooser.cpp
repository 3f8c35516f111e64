/*
 * Shows the restaurants of a restaurant outing one at a time in a dialog. The arrow callbacks move
 * m_position through the outing's list and keep m_current equal to the entry it points at. The
 * book button hands that restaurant, with the outing, to the waiter dialog. Draw refreshes the
 * arrows and the book button each frame before drawing the name, the description and the price
 * range. With no restaurants, the constructor disables every button, and the update methods leave
 * them that way.
 */
#include "GUI_RestaurantChooser.h"

#include <cstdio>

#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_ButtonText.h"
#include "GUI_Colours.h"
#include "GUI_IconButton.h"
#include "GUI_WaiterDialog.h"
#include "Game.h"
#include "LibTextEngine.h"
#include "SIM_Finances.h"
#include "SIM_Restaurant.h"
#include "SIM_RestaurantInstance.h"
#include "SIM_TurnMarks.h"

namespace {
constexpr float kRestaurantChooserWidth = 500.0f;
constexpr float kRestaurantChooserHeight = 320.0f;
}  // namespace

void GUI_RestaurantChooser::Create(SIM_RestaurantInstance* outing) { ReopenAbout(outing); }

void GUI_RestaurantChooser::Close() {
  TURN_MARK();  // the day turn's order, for its test
  CloseTheWindow(PTheWindow);
}

// The call stops at the last entry. The end check guards an iterator that points at end, as it
// does when the list is empty.
void GUI_RestaurantChooser::NextRestaurant(int) {
  GUI_RestaurantChooser* chooser = PTheWindow;
  if (!chooser) return;
  const std::list<SIM_Restaurant*>& list = chooser->m_outing->GetRestaurants();
  if (list.empty() || chooser->m_position == list.end()) return;
  auto next = std::next(chooser->m_position);
  if (next == list.end()) return;
  chooser->m_position = next;
  chooser->m_current = *next;
  chooser->LogShown();
}

// The call stops at the first entry, where the prev arrow is also disabled.
void GUI_RestaurantChooser::PrevRestaurant(int) {
  GUI_RestaurantChooser* chooser = PTheWindow;
  if (!chooser) return;
  const std::list<SIM_Restaurant*>& list = chooser->m_outing->GetRestaurants();
  if (list.empty() || chooser->m_position == list.begin()) return;
  --chooser->m_position;
  chooser->m_current = *chooser->m_position;
  chooser->LogShown();
}

void GUI_RestaurantChooser::BookATable(int) {
  GUI_RestaurantChooser* chooser = PTheWindow;
  // With nothing on offer there is no waiter to ask.
  if (!chooser || !chooser->m_current) return;
  GUI_WaiterDialog::Create(chooser->m_outing, chooser->m_current);
}

GUI_RestaurantChooser::GUI_RestaurantChooser(SIM_RestaurantInstance* outing) : GUI_Dialog(true), GUI_TheWindow(this) {
  GWarning("GUI_RestaurantChooser::GUI_RestaurantChooser() begins", __FILE__, __LINE__);
  GAssert(outing != nullptr, __FILE__, __LINE__);
  m_outing = outing;
  SetTitle(GTranslation::GetString("RESTAURANT_CHOOSE_TITLE"));

  SetCentralSize(kRestaurantChooserWidth, kRestaurantChooserHeight);
  // The labels are translated once here and reused on every frame.
  m_menuCost = GTranslation::GetString("MENU_COST");
  m_insufficientCash = GTranslation::GetString("INSUFFICIENT_CASH");
  m_bookTable = GTranslation::GetString("RESTAURANT_BOOKTABLE");
  m_noRestaurant = GTranslation::GetString("RESTAURANT_NONE");

  m_nextButton = new GUI_IconButton("smallbuttons.dds", NextRestaurant, 0);
  m_prevButton = new GUI_IconButton("smallbuttons.dds", PrevRestaurant, 0);
  AddPageArrows(m_prevButton, m_nextButton);

  const RECT& client = GetClientArea();
  m_bookButton = new GUI_ButtonText("RESTAURANT_BOOKTABLE", BookATable, 0, "RESTAURANT_BOOKTABLE_TOOLTIP", 30);
  AddFootButton(m_bookButton, (float)client.left + 20.0f, (float)client.right - 20.0f);

  // m_position is an iterator into the outing's own list, so that list must keep its entries while
  // the chooser is open.
  const std::list<SIM_Restaurant*>& list = m_outing->GetRestaurants();
  m_position = list.begin();
  m_current = list.empty() ? nullptr : list.front();
  if (!m_current) {
    // Nothing serves this evening: say so and offer nothing to book.
    m_prevButton->SetEnabled(false);
    m_nextButton->SetEnabled(false);
    m_bookButton->SetEnabled(false);
  }
  LogShown();
  GWarning("GUI_RestaurantChooser::GUI_RestaurantChooser() ends", __FILE__, __LINE__);
}

void GUI_RestaurantChooser::LogShown() const {
  GetDebug()->DebugOut(
      GFormat("Restaurant chooser: %s", m_current ? m_current->GetGUIName().c_str() : "no restaurant").c_str());
}

// An empty list returns early, so the arrows stay as the constructor disabled them. Otherwise prev
// is off at the first entry and next at the last.
void GUI_RestaurantChooser::UpdateScrollButtonStatus() {
  const std::list<SIM_Restaurant*>& list = m_outing->GetRestaurants();
  if (list.empty()) return;
  m_prevButton->SetEnabled(m_position != list.begin());
  m_nextButton->SetEnabled(m_position != list.end() && std::next(m_position) != list.end());
}

// Booking needs at least the shown restaurant's cheapest menu in cash. A minimum of 30 with 25 in
// cash shows the insufficient-cash label and disables the button; with 30 in cash it is enabled.
void GUI_RestaurantChooser::UpdateBookButton() {
  if (!m_current) return;
  if (m_current->GetMinCost() > SIM_GetFinances()->GetCash()) {
    m_bookButton->SetText(m_insufficientCash);
    m_bookButton->SetEnabled(false);
  } else {
    m_bookButton->SetText(m_bookTable);
    m_bookButton->SetEnabled(true);
  }
}

// Both ends are rounded to whole units. A minimum of 12.4 and a maximum of 29.6 give the label, a
// space, the currency and 12-30. The result is empty when nothing is shown.
std::string GUI_RestaurantChooser::GetPriceLine() const {
  if (!m_current) return "";
  char line[256];
  std::snprintf(line, sizeof line, "%s %s%.0f-%.0f", m_menuCost.c_str(), GetGame()->GetCurrency(),
                (double)m_current->GetMinCost(), (double)m_current->GetMaxCost());
  return line;
}

// The buttons are updated before the dialog frame is drawn, so they show this frame's state.
void GUI_RestaurantChooser::Draw() {
  UpdateScrollButtonStatus();
  UpdateBookButton();
  GUI_Dialog::Draw();

  const auto [left, top, right, bottom] = ClientEdges();
  const float clientWidth = right - left;
  LibTextEngine* text = GetTextEngine();
  if (m_current) {
    text->SetCurrentFont("calibriblackbold28.dds", 28.0f);
    text->AddQueueString(m_current->GetGUIName(), left, top + 32.0f, kBlack, clientWidth, LibTextEngine::ALIGN_CENTER);
    text->SetCurrentFont("calibriblackbold22.dds", 22.0f);
    // The description wraps with 40 px margins on either side.
    text->AddWrappedString(m_current->GetDescription(), left + 40.0f, top + 70.0f, clientWidth - 80.0f, kBlack);
    text->SetCurrentFont("calibriblackbold28.dds", 28.0f);
    // The price line sits 70 px above the client's bottom edge.
    text->AddQueueString(GetPriceLine(), left, bottom - 70.0f, kBlack, clientWidth, LibTextEngine::ALIGN_CENTER);
  } else {
    text->SetCurrentFont("calibriblackbold22.dds", 22.0f);
    text->AddWrappedString(m_noRestaurant, left + 40.0f, top + 70.0f, clientWidth - 80.0f, kBlack);
  }
  // All the text queued this frame is drawn here at once, in both the restaurant case and the
  // empty case.
  text->ProcessTextQueue(-1);
}
