/*
 * Lets a headless player spend an evening shopping, buying at most one item per trip. SpendEvening
 * checks cash and rolls the odds, opens the shopping activity through the solo activity chooser,
 * then calls Shop. Shop walks the music, general and books tabs in that order and buys the first
 * wanted, affordable offer that also wins a coin flip. Bought counts those purchases across calls.
 */
#include "HeadlessShopping.h"

#include <cstdlib>
#include <string>

#include "GRandom.h"
#include "GUI_ButtonText.h"
#include "GUI_ShoppingScreen.h"
#include "GUI_SoloActivityChooser.h"
#include "HeadlessPlayer.h"
#include "SIM_Asset.h"
#include "SIM_Finances.h"
#include "SIM_MagazineAsset.h"
#include "SIM_SoloActivityType.h"

// Shop adds one per purchase; nothing in this file resets it.
int HeadlessShopping::Bought = 0;

namespace {
// Cash kept back after a purchase: bills and evenings out come first.
constexpr float kShoppingReserve = 300.0f;
// Rolled by SpendEvening only after the cash test has passed.
constexpr float kShoppingTripChance = 0.06f;

// Takes a few named items, any magazine, and any book-tab asset except sudoku; everything else is
// passed over.
bool Wanted(const SIM_Asset& asset) {
  const std::string& name = asset.GetName();
  if (name == "umbrella" || name == "mp3player" || name == "bicycle" || name == "guitar") return true;
  if (name == "cabletv") return true;  // more to watch in front of the set
  if (dynamic_cast<const SIM_MagazineAsset*>(&asset)) return true;  // this week's issue of a title
  return asset.GetMyTab() == SIM_Asset::TAB_BOOKS && name != "sudoku";
}
}  // namespace

void HeadlessShopping::Shop() {
  GUI_ShoppingScreen* shop = GUI_ShoppingScreen::PTheWindow;
  if (!shop) return;
  HeadlessPlayer::BetweenPresses();
  for (SHOPPINGTAB tab : {SHOPPINGTAB_MUSIC, SHOPPINGTAB_GENERAL, SHOPPINGTAB_BOOKS}) {
    shop->SetCurrentTab(tab);
    const std::vector<SIM_Asset*>& offers = shop->GetOffers();
    for (size_t i = 0; i < offers.size(); ++i) {
      const SIM_Asset& asset = *offers[i];
      // Keeps kShoppingReserve after paying, so a 50-cost item needs at least 350 cash.
      if (!Wanted(asset) || asset.GetPurchaseCost() + kShoppingReserve > SIM_GetFinances()->GetCash()) continue;
      if (std::rand() % 2) continue;  // not tonight
      // Paged to the offer as a player would, then its buy button.
      while (shop->GetPage() < (int)i / GUI_ShoppingScreen::kOffersPerPage) GUI_ShoppingScreen::ScrollRight(0);
      GUI_ShoppingItem::Buy((int)i);
      ++Bought;
      GUI_ShoppingScreen::Close();
      return;
    }
  }
  GUI_ShoppingScreen::Close();
}

bool HeadlessShopping::SpendEvening() {
  // Twice the reserve, 600 cash, is needed before the odds are even rolled.
  if (SIM_GetFinances()->GetCash() < 2.0f * kShoppingReserve || !GRandom::IsChance(kShoppingTripChance)) return false;
  GUI_SoloActivityChooser::ScrollToActivity("shopping");
  GUI_SoloActivityChooser* chooser = GUI_SoloActivityChooser::PTheWindow;
  if (!chooser) return false;
  if (!chooser->GetType() || chooser->GetType()->GetName() != "shopping" || !chooser->GetStartButton()->IsEnabled()) {
    GUI_SoloActivityChooser::Close();
    return false;
  }
  GUI_SoloActivityChooser::StartActivity(0);
  // Shop expects the shopping screen to be open by now; with no window it returns at once.
  Shop();
  return true;
}
