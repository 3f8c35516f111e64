/*
 * Reads the restaurants table once per program run into SIM_Restaurant objects, after the dishes,
 * because each restaurant takes its menu and a rumour line as it is read. Each evening
 * CalculateTableAvailability reads the player's admission values. JudgeAdmission then weights them
 * by the restaurant's row in kStyles and sums them into a chance, draws whether a table is free
 * and, if one is, draws its quality. GetWaitersComment and GetAdmissionValue read what the last
 * judgement stored. Rumours carry a pointer to their restaurant, so Close kills them before
 * deleting, and GenerateRumoursAll replaces the previous night's set.
 */
#include "SIM_Restaurant.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "D3DTypes.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "GFileList.h"
#include "GRandom.h"
#include "GTranslation.h"
#include "SIM_Date.h"
#include "SIM_JobBase.h"
#include "SIM_JobInstance.h"
#include "SIM_NamedValue.h"
#include "SIM_RestaurantOption.h"
#include "SIM_Rumour.h"
#include "SIM_SocialiseType.h"
#include "SIM_TurnMarks.h"
#include "SIM_Vede.h"

bool SIM_Restaurant::BOpened = false;

namespace {

constexpr const char* kRestaurantTable = "data/simulation/restaurants.csv";
// Taken off the quietness value: a busy day (day of the week 4 or 5) gives 0.6, any other day
// 0.85.
constexpr float kBusyDayBusyness = 0.4f;
constexpr float kQuietDayBusyness = 0.15f;
// Pay reaches the full value 1 at this salary: 20000 gives 0.5, and anything above 40000 is cut to
// 1.
constexpr float kSalaryForFullMarks = 40000.0f;
// Becomes weighted factor 6 as it stands. A CHEAPO on a busy day then sums 0.6 + 0.5 = 1.1, which
// clamps to a sure table.
constexpr float kFoodCriticBonus = 0.5f;
constexpr float kRumourChance = 0.1f;
// These are targets for DrawTodaysMenu: drawing only adds dishes up to them, so always-listed
// dishes can take a section past them.
constexpr int kMenuDrinks = 4;
constexpr int kMenuMains = 6;

// Per style: the weights of admission values 0..7 (6 is the food critic's, set apart), then the
// band a free table's quality is drawn from.
struct StyleWeights {
  // Factor i is weight[i] times value i. Index 6 is zero in every style because the critic's bonus
  // replaces that factor rather than being weighted.
  float weight[SIM_Restaurant::kAdmissionValues];
  float low;
  float high;
};
// Indexed by STYLE, so the order must match the enum and kStyleNames. A row's weights may add past
// 1 (SNOOTY's add to 1.21), and GetChance clamps the sum.
constexpr StyleWeights kStyles[4] = {
    {{1.0f, 0, 0, 0, 0, 0, 0, 0}, 0.0f, 0.8f},
    {{0.7f, 0, 0, 0, 0.25f, 0, 0, 0.1f}, 0.45f, 1.0f},
    {{0.2f, 0.17f, 0.15f, 0.22f, 0.2f, 0.17f, 0, 0.1f}, 0.65f, 1.0f},
    {{0.1f, 0.6f, 0.1f, 0, 0, 0.2f, 0, 0}, 0.5f, 1.0f},
};

const char* const kStyleNames[4] = {"CHEAPO", "MIDRANGE", "SNOOTY", "HIP"};

// An exact, case-sensitive match against kStyleNames, whose index is the STYLE value. The result
// is always 0..3, which Initialise needs to index kRumourSections.
int StyleFromText(const std::string& text, const std::string& origin) {
  for (int i = 0; i < 4; ++i)
    if (text == kStyleNames[i]) return i;
  // Any other text is a mistake in the table; the middle of the road is the safest guess.
  GWarnOnce(origin + ":style",
            GFormat("%s: Invalid restaurant style \"%s\"; read as MIDRANGE", origin.c_str(), text.c_str()).c_str(),
            __FILE__, __LINE__);
  return SIM_Restaurant::MIDRANGE;
}

// "r,g,b,a", each 0..255, into the text engine's packing (red in bits 16..23). A field that is not
// four such numbers is reported and draws black.
uint32_t TextColourFromField(const std::string& field, const std::string& origin) {
  int parts[4] = {0, 0, 0, 0};
  int count = 0;
  bool good = true;
  // Numbers may be separated by a comma, spaces or both, so "255, 128,0 ,255" and "255 128 0 255"
  // both read. A bare comma at the very end is passed over.
  const char* p = field.c_str();
  while (*p && good) {
    while (*p == ' ') ++p;
    char* end = nullptr;
    const long value = std::strtol(p, &end, 10);
    // Rejects text that is not a number, values outside 0..255 and a fifth number. Because count
    // is checked here, parts is never written past its end.
    if (end == p || value < 0 || value > 255 || count >= 4) {
      good = false;
      break;
    }
    parts[count++] = (int)value;
    p = end;
    while (*p == ' ') ++p;
    if (*p == ',') ++p;
  }
  // An empty field ends with count 0 and lands here too, as does "255,0,0" with only three parts.
  if (!good || count != 4) {
    GWarnOnce(origin + ":colour",
              GFormat("%s: the text colour \"%s\" is not \"r,g,b,a\" (0 to 255 each); black is used", origin.c_str(),
                      field.c_str()).c_str(),
              __FILE__, __LINE__);
    return VBColor(0, 0, 0, 255);
  }
  return VBColor(parts[0], parts[1], parts[2], parts[3]);
}

// Indexed by style in the same order as kStyles.
const char* const kRumourSections[4] = {"RUMOUR_CHEAPO_RESTAURANT", "RUMOUR_MIDRANGE_RESTAURANT",
                                        "RUMOUR_SNOOTY_RESTAURANT", "RUMOUR_HIP_RESTAURANT"};

}  // namespace

SIM_Restaurant::SIM_Restaurant() : FamilyMember(this, Close) {}

SIM_Restaurant::~SIM_Restaurant() = default;

void SIM_Restaurant::Open(const char* restaurantsFile, const char* foodFile) {
  TURN_MARK();
  // BOpened makes the reading happen once until Close. It is set even when the table is missing,
  // so a missing file is warned about once and not looked for again.
  if (!BOpened) {
    // Clears any restaurants left over before the dishes are read again.
    Close();
    // The dishes come first because Initialise matches each restaurant's menu name against
    // SIM_RestaurantOption::All.
    SIM_RestaurantOption::Open(foodFile);
    const char* file = restaurantsFile ? restaurantsFile : kRestaurantTable;
    std::unique_ptr<CSpreadsheet> sheet;
    if (GFile::FileExists(file)) sheet.reset(CSpreadsheet::Create(file));
    if (!sheet) {
      GWarnOnce(GFormat("restaurant-table:%s", file),
                GFormat("%s: missing; there are no restaurants in town", file).c_str(), __FILE__, __LINE__);
    } else {
      // Every row becomes a restaurant; unlike the dish table, no row is skipped.
      for (size_t row = 0; row < sheet->size(); ++row) {
        SIM_Restaurant* restaurant = new SIM_Restaurant;
        restaurant->Load(sheet->at(row), sheet->Origin(row));
        restaurant->Initialise(sheet->Origin(row));
      }
    }
    BOpened = true;
  }
  // Tonight's tables, quietly (the evening's own draw is the moment the day records), judged on
  // the player of the game being started or loaded, whether or not the tables were read for a game
  // before it: a load after another looks the same values up as a load in a fresh program, and
  // seats nobody by the last game's player.
  for (SIM_Restaurant* restaurant : All) restaurant->CalculateTableAvailability();
}

void SIM_Restaurant::Close() {
  // The gossip names the restaurants: it goes with them.
  SIM_Rumour::KillRumours(SIM_Rumour::RUMOUR_RESTAURANT);
  DeleteAll(All);
  BOpened = false;
}

// The columns in order: event type, language value name, one unused column, name, description,
// menu texture, music file (put under data/sounds/music/), text colour, least cost, most cost,
// style, menu name.
void SIM_Restaurant::Load(const std::string& row, const std::string& origin) {
  CSV csv;
  csv.StartRow(row, origin);
  m_eventTypeName = csv.GetNextString();
  m_languageValueName = csv.GetNextString();
  m_unused = csv.GetNextString();
  m_guiName = csv.GetNextString();
  m_description = csv.GetNextString();
  m_menuTexture = csv.GetNextString();
  m_music = "data/sounds/music/" + csv.GetNextString();
  m_textColor = TextColourFromField(csv.GetNextString(), origin);
  m_minCost = csv.GetNextFloat();
  m_maxCost = csv.GetNextFloat();
  m_style = StyleFromText(csv.GetNextString(), origin);
  m_menuName = csv.GetNextString();
}

void SIM_Restaurant::Initialise(const std::string& origin) {
  // m_style must already hold 0..3, so this runs after Load. The rumour line is drawn once here
  // and reused by every later GenerateRumoursAll.
  m_rumourText = GTranslation::GetRandomString(kRumourSections[m_style]);
  GTranslation::ReplaceToken(m_rumourText, "<RESTAURANTNAME>", m_guiName);
  // The options keep the food table's order. Their pointers are not owned, so the dishes must stay
  // open while the restaurants exist.
  for (SIM_RestaurantOption* option : SIM_RestaurantOption::All)
    if (option->GetTypeName() == m_menuName) m_options.push_back(option);
  if (m_options.empty()) {
    // The menu screen copes with an empty menu (nothing can be ordered); the table must be mended.
    GWarnOnce(origin + ":menu",
              GFormat("%s: the menu \"%s\" has no dishes in the food table", origin.c_str(), m_menuName.c_str()).c_str(),
              __FILE__, __LINE__);
  }
}

void SIM_Restaurant::CalculateTableAvailabilityAll() {
  TURN_MARK();
  for (SIM_Restaurant* restaurant : All) restaurant->CalculateTableAvailability();
}

std::array<float, SIM_Restaurant::kAdmissionValues> SIM_Restaurant::ReadAdmissionValues() const {
  std::array<float, kAdmissionValues> values{};
  SIM_Vede* vede = SIM_GetVede();
  // Without a present day the day counts as 0, which is a quiet day.
  const int dayOfWeek = SIM_Date::PPresentDay ? SIM_Date::PPresentDay->GetDayOfWeek() : 0;
  const bool busy = dayOfWeek == 4 || dayOfWeek == 5;
  values[0] = 1.0f - (busy ? kBusyDayBusyness : kQuietDayBusyness);
  values[1] = vede->GetValue("vorla");
  SIM_JobInstance* job = vede->GetJobInstance();
  // With no job the pay is 0; otherwise it is the salary / 40000, clamped to 0..1.
  values[2] = job ? std::clamp(job->GetCurrentSalary() / kSalaryForFullMarks, 0.0f, 1.0f) : 0.0f;
  values[3] = vede->GetValue("culture");
  // A restaurant with no language column scores 0 here, so its weight[4] adds nothing.
  values[4] = m_languageValueName.empty() ? 0.0f : vede->GetValue(m_languageValueName);
  values[5] = vede->GetValue("exp_cooking");
  // Left at 0 because JudgeAdmission sets factor 6 itself for a food critic.
  values[6] = 0.0f;
  values[7] = SIM_NamedValueList::Globals.IsTrue("suit") ? 1.0f : 0.0f;
  return values;
}

void SIM_Restaurant::CalculateTableAvailability() {
  SIM_JobBase* job = SIM_GetVede()->GetJob();
  // Only the job named "food_critic" earns the bonus.
  JudgeAdmission(ReadAdmissionValues(), job && job->GetName() == "food_critic");
}

void SIM_Restaurant::JudgeAdmission(const std::array<float, kAdmissionValues>& values, bool foodCritic) {
  // The reset comes first so that every factor is from tonight and a restaurant that draws no
  // table is left with m_hasFreeTable false. m_quality keeps its value from an earlier night.
  m_weightedFactors.fill(0.0f);
  m_hasFreeTable = false;
  m_admissionValues = values;
  const StyleWeights& style = kStyles[m_style];
  for (size_t i = 0; i < kAdmissionValues; ++i) m_weightedFactors[i] = style.weight[i] * m_admissionValues[i];
  // The critic's pen opens every door.
  if (foodCritic) m_weightedFactors[6] = kFoodCriticBonus;
  const float chance = GetChance();
  m_hasFreeTable = GRandom::IsChance(chance);
  if (!m_hasFreeTable) return;
  const float span = style.high - style.low;
  // The quality rises with the chance, lying between low + span*chance/2 and low +
  // span*(1+chance)/2. For SNOOTY (0.65..1.0, span 0.35), chance 0.17 gives about 0.680 to 0.855,
  // and chance 1 gives 0.825 to 1.0.
  m_quality = std::clamp(style.low + GRandom::RandUnitFloat() * span / 2.0f + span * chance / 2.0f, 0.0f, 1.0f);
}

// Clamped because style weights plus the critic's bonus can exceed 1. Before any judgement all
// factors are 0, so the chance is 0.
float SIM_Restaurant::GetChance() const {
  float sum = 0.0f;
  for (float factor : m_weightedFactors) sum += factor;
  return std::clamp(sum, 0.0f, 1.0f);
}

std::string SIM_Restaurant::GetWaitersComment() const {
  const float vorla = m_admissionValues[1];
  const float salary = m_admissionValues[2];
  const float culture = m_admissionValues[3];
  const float language = m_admissionValues[4];
  const char* verdict = nullptr;
  if (m_hasFreeTable) {
    switch (m_style) {
      case CHEAPO: verdict = "RESTAURANT_TABLEFREE_CHEAPO"; break;
      case SNOOTY: verdict = "RESTAURANT_TABLEFREE_SNOOTY"; break;
      case HIP: verdict = vorla < 0.25f ? "RESTAURANT_TABLEFREE_HIP_DESPITEVORLA" : "RESTAURANT_TABLEFREE_HIP"; break;
      default: verdict = "RESTAURANT_TABLEFREE_MIDRANGE"; break;
    }
  } else {
    switch (m_style) {
      case CHEAPO: verdict = "RESTAURANT_FULL_CHEAPO"; break;
      case SNOOTY:
        // Cultured enough to pass: the money is held against a player who earns too little.
        if (culture < 0.4f) {
          verdict = "RESTAURANT_FULL_SNOOTY_CULTURE";
        } else {
          verdict = salary < 0.5f ? "RESTAURANT_FULL_SNOOTY_MONEY" : "RESTAURANT_FULL_SNOOTY";
        }
        break;
      case HIP: verdict = salary > 0.8f ? "RESTAURANT_FULL_HIP_NOTABOUTMONEY" : "RESTAURANT_FULL_HIP"; break;
      default: verdict = "RESTAURANT_FULL_MIDRANGE"; break;
    }
  }
  std::string text = GTranslation::GetString(verdict);
  // The table comment is chosen the same way whether or not a table is free. SNOOTY's cultured
  // comment, at culture 0.75 or more, is checked before the language comment.
  const char* comment = "RESTAURANT_TABLEFREE_COMMENT_DEFAULT";
  if (m_style == SNOOTY && culture >= 0.75f) {
    comment = "RESTAURANT_TABLEFREE_COMMENT_CULTURED";
  } else if (m_style == HIP && vorla >= 0.5f) {
    comment = "RESTAURANT_TABLEFREE_COMMENT_VORLA";
  } else if ((m_style == MIDRANGE || m_style == SNOOTY) && language >= 0.5f) {
    comment = "RESTAURANT_TABLEFREE_COMMENT_LANGUAGE";
  }
  GTranslation::ReplaceToken(text, "<TABLECOMMENT>", GTranslation::GetString(comment));
  // These keys are built from the event type and the language value name, so each such name needs
  // a matching key in the translation tables.
  GTranslation::ReplaceToken(text, "<SALUTATION>", GTranslation::GetString("RESTAURANT_SALUTATION_" + m_eventTypeName));
  GTranslation::ReplaceToken(text, "<RESTAURANTNAME>", m_guiName);
  GTranslation::ReplaceToken(text, "<LANGUAGE>", GTranslation::GetString("nv_" + m_languageValueName));
  return text;
}

void SIM_Restaurant::GenerateRumoursAll() {
  TURN_MARK();
  // Last night's restaurant rumours go first, so each restaurant has at most one at a time. With
  // 10 restaurants, about one rumour starts a night on average.
  SIM_Rumour::KillRumours(SIM_Rumour::RUMOUR_RESTAURANT);
  for (SIM_Restaurant* restaurant : All)
    if (GRandom::IsChance(kRumourChance)) SIM_Rumour::AddRumour(restaurant->m_rumourText, SIM_Rumour::RUMOUR_RESTAURANT, restaurant);
}

bool SIM_Restaurant::MatchesType(const SIM_SocialiseType* type) const {
  // A null type never matches.
  return type && type->GetName() == m_eventTypeName;
}

std::list<SIM_RestaurantOption*> SIM_Restaurant::DrawTodaysMenu() const {
  std::vector<SIM_RestaurantOption*> drinks, mains, drinkCandidates, mainCandidates;
  for (SIM_RestaurantOption* option : m_options) {
    const bool drink = option->GetType() == SIM_RestaurantOption::DRINK;
    // Every always-listed dish is kept, even beyond the target; only the other dishes are drawn.
    if (option->IsAlwaysListed()) {
      (drink ? drinks : mains).push_back(option);
    } else {
      (drink ? drinkCandidates : mainCandidates).push_back(option);
    }
  }
  auto fill = [](std::vector<SIM_RestaurantOption*>& listed, std::vector<SIM_RestaurantOption*>& candidates, int wanted) {
    // Draws without repeats until the section reaches its target or the candidates run out. For
    // example, 2 always-listed drinks and 5 candidates give 2 draws, making 4 drinks.
    for (int i = (int)listed.size(); i < wanted && !candidates.empty(); ++i) {
      const size_t pick = (size_t)std::rand() % candidates.size();
      listed.push_back(candidates[pick]);
      candidates.erase(candidates.begin() + (std::ptrdiff_t)pick);
    }
  };
  fill(drinks, drinkCandidates, kMenuDrinks);
  fill(mains, mainCandidates, kMenuMains);
  // The returned menu has the drinks before the main courses.
  std::list<SIM_RestaurantOption*> menu(drinks.begin(), drinks.end());
  menu.insert(menu.end(), mains.begin(), mains.end());
  return menu;
}
