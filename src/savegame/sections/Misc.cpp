// <pets>, <petmeals>, <SIM_SIM>, <eventqualities>, <foodmemories>, <crossword> and <misc>: the pets
// and their meals, the day's slots, the venues' weekly bands, the dishes remembered, the crossword
// clues seen, and last the save identities and the turn count (the cinema's <movies> between the
// slots and the bands is in Movies.cpp).

#include <algorithm>
#include <cstdint>
#include <string>

#include "CSV.h"
#include "SIM_CrosswordClue.h"
#include "SIM_Dog.h"
#include "SIM_EventQuality.h"
#include "SIM_FoodMemory.h"
#include "SIM_LoadGame.h"
#include "SIM_Person.h"
#include "SIM_PetBase.h"
#include "SIM_PetFood.h"
#include "SIM_SIM.h"
#include "SIM_SaveGame.h"
#include "SIM_SocialiseType.h"

// The sections go out in a fixed order, pets, petmeals, SIM_SIM, movies, eventqualities,
// foodmemories, crossword and misc, and LoadMisc reads them in that same order.
void SIM_SaveGame::SaveMisc() {
  SaveList("pets", "pet", SIM_PetBase::All, [this](const SIM_PetBase* pet) {
    SaveKeyValue("name", pet->GetName());
    SaveKeyValue("petname", pet->GetPetNameAsWritten());
    SaveKeyValue("nofood", pet->GetDaysWithoutFood());
    SaveKeyValue("age", pet->GetAge());
    SaveKeyValue("happiness", pet->GetHappiness());
    SaveKeyValue("eveningsalone", pet->GetEveningsAlone());
    // Only a dog writes the burglars key; for any other pet the loader keeps its default of 0 and
    // does not use it.
    if (const SIM_Dog* dog = dynamic_cast<const SIM_Dog*>(pet)) SaveKeyValue("burglars", dog->GetBurglarsAttacked());
  });
  SaveList("petmeals", "meal", SIM_PetMeal::All,
           [this](const SIM_PetMeal* meal) { SaveKeyValue("animalname", meal->GetAnimalName()); });
  {
    SaveGroup group(this, "SIM_SIM");
    SaveKeyValue("max_acts", (int)SIM_GetSim()->GetSlots());
    SaveKeyValue("acts", (int)SIM_GetSim()->GetSlotsUsed());
  }
  SaveMovies();
  // Bands with no event type are left out, because the loader finds each band by its owner's name.
  auto owned = [](const SIM_EventQuality* quality) { return quality->GetEventType() != nullptr; };
  SaveList("eventqualities", "event", SIM_EventQuality::All, owned, [this](const SIM_EventQuality* quality) {
    SaveKeyValue("owner", quality->GetEventType()->GetName());
    SaveKeyValue("min", quality->GetLow());
    SaveKeyValue("max", quality->GetHigh());
  });
  SaveList("foodmemories", "item", SIM_GetFoodMemory()->GetItems(), [this](const SIM_FoodMemoryItem* item) {
    SaveKeyValue("name", item->name);
    SaveKeyValue("turn", (int)item->turn);
  });
  {
    SaveGroup group(this, "crossword");
    std::string ids;
    // Each id is followed by a comma, so two seen clues are written as "3,7,".
    for (int id : SIM_CrosswordClue::SeenIDs) ids += std::to_string(id) + ",";
    SaveKeyValue("ids", ids);
  }
  {
    SaveGroup group(this, "misc");
    // The identity counter is saved so that LoadMisc can keep new persons clear of the loaded
    // ones.
    SaveKeyValue("TopSLID", m_slidCounter);
    SaveKeyValue("TurnCount", (int)SIM_GetSim()->GetTurnCount());
  }
}

// A pet the assets table no longer has is skipped with a warning; its meals are kept, harmless
// without it.
void SIM_LoadGame::LoadPets() {
  // Without a pets section the method returns before the meals are closed, so the meals the
  // program already had stay.
  if (!Seek("pets")) return;
  ForEachGroup("pet", [&](int line) {
    const std::string name = LoadVar("name");
    std::string petName;
    int noFood = 0, age = 0, eveningsAlone = 0, burglars = 0;
    // Happiness defaults to the middle of its 0 to 1 range and is clamped into that range below.
    float happiness = 0.5f;
    LoadString(&petName, "petname");
    LoadInt(&noFood, "nofood");
    LoadInt(&age, "age");
    LoadFloat(&happiness, "happiness");
    LoadInt(&eveningsAlone, "eveningsalone");
    LoadInt(&burglars, "burglars");  // the dog only
    SIM_PetBase* pet = SIM_PetBase::GetByName(name);
    if (!pet) {
      Warn("pet", name, line);
      return;
    }
    // An empty saved name leaves the pet with the name it already has.
    if (!petName.empty()) pet->SetPetName(petName);
    pet->SetDaysWithoutFood(noFood);
    pet->SetAge(age);
    pet->SetHappiness(std::clamp(happiness, 0.0f, 1.0f));
    pet->SetEveningsAlone(eveningsAlone);
    if (SIM_Dog* dog = dynamic_cast<SIM_Dog*>(pet)) dog->SetBurglarsAttacked(burglars);
  });
  Seek("/pets");
  // The meals are cleared before reading, so the file's list replaces them rather than adding to
  // them, and a file with no petmeals leaves none.
  SIM_PetMeal::Close();
  if (!Seek("petmeals")) return;
  ForEachGroup("meal", [&](int) {
    const std::string animal = LoadVar("animalname");
    if (!animal.empty()) SIM_PetMeal::Create(animal);
  });
  Seek("/petmeals");
}

void SIM_LoadGame::LoadMisc() {
  LoadPets();
  Seek("SIM_SIM");
  // Both slot counts go into the loader's own fields, not straight to the sim.
  LoadInt(&m_maxActs, "max_acts");
  LoadInt(&m_acts, "acts");
  Seek("/SIM_SIM");
  // Each optional section is taken only when it is the next tag, so a file without it still loads,
  // but only in the order SaveMisc writes them.
  if (CheckNextTag("movies")) LoadMovies();
  if (CheckNextTag("eventqualities")) {
    Seek("eventqualities");
    while (CheckNextTag("event")) {
      const int line = CurrentLine();
      Seek("event");
      const std::string owner = LoadVar("owner");
      float low = 0.0f, high = 0.0f;
      LoadFloat(&low, "min");
      LoadFloat(&high, "max");
      Seek("/event");
      SIM_EventQuality* band = nullptr;
      for (SIM_EventQuality* quality : SIM_EventQuality::All) {
        // When several bands share an owner name, the last one in the list is the one loaded.
        if (quality->GetEventType() && quality->GetEventType()->GetName() == owner) band = quality;
      }
      if (!band) {
        Warn("event quality owner", owner, line);
        continue;
      }
      // Each end is clamped into 0 to 1 on its own, so -0.2 and 1.5 come back as 0 and 1, and the
      // two are never reordered.
      band->SetBand(std::max(0.0f, std::min(1.0f, low)), std::max(0.0f, std::min(1.0f, high)));
    }
    Seek("/eventqualities");
  }
  // The food memory is opened whether or not the file holds the section.
  SIM_FoodMemory::Open();
  if (CheckNextTag("foodmemories")) {
    Seek("foodmemories");
    ForEachGroup("item", [&](int line) {
      const std::string dish = LoadVar("name");
      int turn = 0;
      LoadInt(&turn, "turn");
      // A dish with no name is skipped with a warning rather than restored.
      if (dish.empty()) {
        Warn("remembered dish", dish, line);
        return;
      }
      SIM_GetFoodMemory()->Restore(dish, (int32_t)turn);
    });
    Seek("/foodmemories");
  }
  if (CheckNextTag("crossword")) {
    const int line = CurrentLine();
    Seek("crossword");
    std::string bad;  // the first item that is no id: one warning for the list
    for (const std::string& id : SplitList(LoadVar("ids"))) {
      if (!CSV::IsNumber(id, true)) {
        // Only the first bad item is kept, so one warning covers the whole list.
        if (bad.empty()) bad = id.empty() ? "(empty)" : id;
        continue;
      }
      // The ids are appended to SeenIDs, which is not cleared here.
      SIM_CrosswordClue::SeenIDs.push_back(ToInt(id));
    }
    if (!bad.empty()) Warn("crossword clue id", bad, line);
    Seek("/crossword");
  }
  Seek("misc");
  int topSLID = 0, turnCount = 0;
  LoadInt(&topSLID, "TopSLID");
  LoadInt(&turnCount, "TurnCount");
  Seek("/misc");
  // Persons made after the load get identities that no loaded person holds.
  long long highest = topSLID;
  // The next identity is the larger of the saved counter and each person's id plus one; a counter
  // of 10 and a person with id 14 give 15, and the long long keeps that plus one from overflowing.
  for (const SIM_Person* person : SIM_Person::All) highest = std::max(highest, (long long)person->GetSLID() + 1);
  // The result is kept between 0 and 2 to the power of 30 before it is narrowed to an int.
  SIM_GetSaveGame()->SetSLID((int)std::min<long long>(std::max<long long>(0, highest), 1 << 30));
  // A negative turn count comes back as 0.
  SIM_GetSim()->SetTurnCount(std::max(0, turnCount));
}
