#include "HeadlessShopping.h"

#include <cstdlib>
#include <string>

#include "GRandom.h"
#include "GUI_ButtonText.h"
#include "GUI_Gift.h"
#include "GUI_NPCMessage.h"
#include "GUI_ShoppingScreen.h"
#include "GUI_SoloActivityChooser.h"
#include "HeadlessPlayer.h"
#include "HeadlessStyle.h"
#include "SIM_Asset.h"
#include "SIM_Book.h"
#include "SIM_Finances.h"
#include "SIM_MagazineAsset.h"
#include "SIM_NPC.h"
#include "SIM_Romance.h"
#include "SIM_SIM.h"
#include "SIM_SoloActivityType.h"

int HeadlessShopping::Bought = 0;
int HeadlessShopping::LastGift = -1000;

namespace {
// Cash kept back after a purchase: bills and evenings out come first.
constexpr float kShoppingReserve = 300.0f;
// A reader without a book on the go goes for one this much more often.
constexpr float kBookHunger = 3.0f;
// A partner gets flowers now and then: every so many days.
constexpr int kDaysBetweenGifts = 12;
// A player who keeps fit spends this share of its free evenings at the gym or on a run.
constexpr float kWorkOutChance = 0.3f;

bool Wanted(const SIM_Asset& asset) {
  const HeadlessStyle& style = HeadlessStyle::Current();
  const std::string& name = asset.GetName();
  if (name == "umbrella" || name == "mp3player" || name == "bicycle" || name == "guitar") return true;
  if (name == "cabletv") return true;  // more to watch in front of the set
  if (name == "gym") return style.gym;
  if (name == "camera" || name == "sudoku" || name == "keyboard" || name == "music_lessons")
    return style.kind == HeadlessStyle::HOMEBODY;
  if (dynamic_cast<const SIM_MagazineAsset*>(&asset)) return true;  // this week's issue of a title
  if (asset.GetMyTab() != SIM_Asset::TAB_BOOKS) return false;
  // A reader buys what it can learn from; everyone else now and then a novel.
  const auto* book = dynamic_cast<const SIM_Book*>(&asset);
  return style.books ? book && !book->IsRedundant() : name == "book_novel";
}

bool OwnsBookOnTheGo() {
  for (SIM_Book* book : SIM_Book::All)
    if (book->IsOwned() && !book->IsFinished() && book->GetClickAction() == "showdetails") return true;
  return false;
}

// Opens the solo chooser at the named activity and starts it; false (closed again) when it cannot
// start tonight.
bool StartActivity(const char* name) {
  GUI_SoloActivityChooser::ScrollToActivity(name);
  GUI_SoloActivityChooser* chooser = GUI_SoloActivityChooser::PTheWindow;
  if (!chooser) return false;
  if (!chooser->GetType() || chooser->GetType()->GetName() != name || !chooser->GetStartButton()->IsEnabled()) {
    GUI_SoloActivityChooser::Close();
    return false;
  }
  GUI_SoloActivityChooser::StartActivity(0);
  return true;
}

// The offer of that name in the open shop's department, paged to and bought; false when it is not
// offered or the money does not reach.
bool BuyOffer(GUI_ShoppingScreen* shop, SHOPPINGTAB tab, const std::string& name) {
  shop->SetCurrentTab(tab);
  const std::vector<SIM_Asset*>& offers = shop->GetOffers();
  for (size_t i = 0; i < offers.size(); ++i) {
    if (offers[i]->GetName() != name || offers[i]->GetPurchaseCost() > SIM_GetFinances()->GetCash()) continue;
    while (shop->GetPage() < (int)i / GUI_ShoppingScreen::kOffersPerPage) GUI_ShoppingScreen::ScrollRight(0);
    GUI_ShoppingItem::Buy((int)i);
    return true;
  }
  return false;
}
}  // namespace

void HeadlessShopping::Shop() {
  GUI_ShoppingScreen* shop = GUI_ShoppingScreen::PTheWindow;
  if (!shop) return;
  HeadlessPlayer::BetweenPresses();
  // A reader without a book on the go looks at the books first.
  const bool booksFirst = HeadlessStyle::Current().books && !OwnsBookOnTheGo();
  const SHOPPINGTAB order[] = {booksFirst ? SHOPPINGTAB_BOOKS : SHOPPINGTAB_MUSIC, SHOPPINGTAB_GENERAL,
                               booksFirst ? SHOPPINGTAB_MUSIC : SHOPPINGTAB_BOOKS};
  for (SHOPPINGTAB tab : order) {
    shop->SetCurrentTab(tab);
    const std::vector<SIM_Asset*>& offers = shop->GetOffers();
    for (size_t i = 0; i < offers.size(); ++i) {
      const SIM_Asset& asset = *offers[i];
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
  const HeadlessStyle& style = HeadlessStyle::Current();
  const float chance = style.books && !OwnsBookOnTheGo() ? kBookHunger * style.shopping : style.shopping;
  if (SIM_GetFinances()->GetCash() < 2.0f * kShoppingReserve || !GRandom::IsChance(chance)) return false;
  if (!StartActivity("shopping")) return false;
  Shop();
  return true;
}

bool HeadlessShopping::GiveAGift() {
  SIM_NPC* partner = SIM_GetRomance()->GetPartner();
  const int today = (int)SIM_GetSim()->GetTurnCount();
  if (!partner || partner->IsHidden() || today - LastGift < kDaysBetweenGifts ||
      SIM_GetFinances()->GetCash() < kShoppingReserve)
    return false;
  // A trip to the shops for flowers, given the moment the player is home: a click on them in the
  // possessions, then the give button; the partner's thanks are read and closed.
  if (!StartActivity("shopping")) return false;
  GUI_ShoppingScreen* shop = GUI_ShoppingScreen::PTheWindow;
  const bool bought = shop && BuyOffer(shop, SHOPPINGTAB_GENERAL, "gift_flowers");
  GUI_ShoppingScreen::Close();
  LastGift = today;
  SIM_Asset* flowers = bought ? SIM_Asset::GetOwnedByName("gift_flowers") : nullptr;
  if (!flowers) return true;
  ++Bought;
  flowers->Clicked();
  if (GUI_Gift::PTheWindow) GUI_Gift::Give(0);
  GUI_Gift::Close();
  GUI_NPCMessage::Close();
  return true;
}

bool HeadlessShopping::KeepFit() {
  if (!HeadlessStyle::Current().gym || !GRandom::IsChance(kWorkOutChance)) return false;
  if (!SIM_Asset::GetOwnedByName("gym")) {
    // Signing up at the gym is a trip to the shops' general department.
    if (SIM_GetFinances()->GetCash() < 2.0f * kShoppingReserve || !StartActivity("shopping")) return false;
    if (GUI_ShoppingScreen* shop = GUI_ShoppingScreen::PTheWindow) {
      if (BuyOffer(shop, SHOPPINGTAB_GENERAL, "gym")) ++Bought;
    }
    GUI_ShoppingScreen::Close();
    return true;
  }
  return StartActivity(std::rand() % 3 ? "visitgym" : "jog");
}
