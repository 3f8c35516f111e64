/*
 * Buying pet food pays its price, makes kMealsPerPurchase meal objects for that animal and tells
 * the pet of that name, if there is one. Meals live only in SIM_PetMeal::All. GetQuantity counts
 * them by animal name, Eat removes one, and Open or Close removes them all.
 */
#include "SIM_PetFood.h"

#include "FamilyList.h"
#include "SIM_Finances.h"
#include "SIM_PetBase.h"
#include "SIM_TurnMarks.h"

SIM_PetFood* SIM_PetFood::Create(const std::string& animal) { return new SIM_PetFood(animal); }

void SIM_PetFood::Open() {
  // Open runs TURN_MARK first and then empties the meal list through SIM_PetMeal::Open, which
  // calls Close.
  TURN_MARK();  // the new game's order is checked here
  SIM_PetMeal::Open();
}

void SIM_PetFood::Purchase() {
  SIM_GetFinances()->SpendCash(m_price);
  for (int i = 0; i < kMealsPerPurchase; ++i) SIM_PetMeal::Create(m_animalName);
  // GetByName may find no pet of this name; the meals are still added.
  if (SIM_PetBase* pet = SIM_PetBase::GetByName(m_animalName)) pet->BuyFood();
}

SIM_PetMeal::SIM_PetMeal(const std::string& animal) : FamilyMember(this, Close), m_animalName(animal) {}

SIM_PetMeal::~SIM_PetMeal() = default;

void SIM_PetMeal::Close() {
  DeleteAll(All);
}

int SIM_PetMeal::GetQuantity(const std::string& animal) {
  int meals = 0;
  for (const SIM_PetMeal* meal : All) {
    if (meal->m_animalName == animal) ++meals;
  }
  return meals;
}

void SIM_PetMeal::Eat(const std::string& animal) {
  for (SIM_PetMeal* meal : All) {
    if (meal->m_animalName == animal) {
      // The first matching meal in All's order is eaten, and the return comes right after the
      // delete so the loop never steps on from it.
      delete meal;
      return;
    }
  }
}
