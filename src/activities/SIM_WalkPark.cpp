/*
 * The park walk scores enjoyment from the weather, the umbrella and an owned dog. It applies that
 * score to happiness and stress and shows a message chosen by the weather type.
 */
#include "SIM_WalkPark.h"

#include <algorithm>
#include <string>

#include "ActivityHooks.h"
#include "GDebug.h"
#include "GTranslation.h"
#include "GUI_Message.h"
#include "SIM_Dog.h"
#include "SIM_GlobalVariable.h"
#include "SIM_NamedValue.h"
#include "SIM_Vede.h"
#include "SIM_Weather.h"

void SIM_HookWalkPark() { SIM_WalkPark::WalkInPark(); }

float SIM_WalkPark::WalkInPark() {
  const SIM_Weather* weather = SIM_GetWeather();
  const bool umbrella = SIM_NamedValueList::Globals.IsTrue("umbrella");
  // The flag can outlive the dog (an older save): a walk without one then.
  SIM_PetBase* dog = nullptr;
  if (SIM_NamedValueList::Globals.IsTrue("dog")) {
    // Only an owned asset named "dog" that is a SIM_PetBase counts; anything else leaves dog null.
    dog = dynamic_cast<SIM_PetBase*>(SIM_Asset::GetOwnedByName("dog"));
    if (!dog) {
      GWarnOnce("walk-no-dog", "Walk in the park: the value \"dog\" is set but no dog is owned", __FILE__, __LINE__);
    }
  }

  // Example: a base of 0.8 with rain intensity 0.6 and an umbrella gives 0.8 - 0.3 = 0.5. A dog
  // adds 0.1 for 0.6, and sun adds 0.2 more.
  float enjoyment = 0.8f;
  float rain = weather->GetIntensity(SIM_Weather::WEATHER_RAIN);
  if (umbrella) rain *= 0.5f;
  enjoyment -= rain;
  if (weather->GetType() == SIM_Weather::WEATHER_SUN) enjoyment += 0.2f;
  if (dog) {
    dog->SpendTime();
    enjoyment += 0.1f;
  }
  // The clamp keeps enjoyment within 0..1, so the effects below stay within ±0.25.
  enjoyment = std::clamp(enjoyment, 0.0f, 1.0f);

  SIM_GlobalVariable* variables = SIM_GetGlobalVariables();
  SIM_Vede* vede = SIM_GetVede();
  vede->ApplyEffect("happiness", 0.25f * enjoyment, variables->Get("_HAPPINESS_DEGRADE"), "walkinpark");
  vede->ApplyEffect("stress", -0.25f * enjoyment, variables->Get("_STRESS_DEGRADE"), "walkinpark");

  // Weather types not listed in the switch keep the default text.
  const char* key = "WALKINPARK_DEFAULT";
  switch (weather->GetType()) {
    case SIM_Weather::WEATHER_SUN: key = "WALKINPARK_SUNNY"; break;
    case SIM_Weather::WEATHER_SNOW: key = "WALKINPARK_SNOW"; break;
    case SIM_Weather::WEATHER_RAIN: key = umbrella ? "WALKINPARK_RAIN_UMBRELLA" : "WALKINPARK_RAIN_NOUMBRELLA"; break;
    default: break;
  }
  std::string text = GTranslation::GetString(key);
  if (dog) {
    std::string withDog = GTranslation::GetString("WALKINPARK_DOG");
    GTranslation::ReplaceToken(withDog, "<DOGNAME>", dog->GetPetName());
    text += " " + withDog;
  }
  // The dog's sentence, with its name filled in, follows the weather text after a space.
  GUI_Message::Create(text, GTranslation::GetString("WALKINPARK_TITLE"));
  return enjoyment;
}
