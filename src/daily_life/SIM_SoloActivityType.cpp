/*
 * Loads the solo-activity table into All, one type per row, and chooses at run time which instance
 * kind carries an evening out. Load reads the columns in a fixed order and checks the script's
 * hooks. It then reads modifiers up to a "#" field and prerequisites after it. Unlocking,
 * affordability and the chance of meeting someone new are worked out from the loaded fields, the
 * cash, the friendship count and the "extravert" and "happiness" values.
 */
#include "SIM_SoloActivityType.h"

#include <algorithm>

#include "CSV.h"
#include "CSpreadsheet.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "GRandom.h"
#include "SIM_Finances.h"
#include "SIM_Dirt.h"
#include "SIM_FriendGenerator.h"
#include "SIM_FunctionTable.h"
#include "SIM_GlobalVariable.h"
#include "SIM_SoloActivityInstance.h"
#include "SIM_TurnMarks.h"
#include "SIM_TVInstance.h"
#include "SIM_Vede.h"

namespace {

// Every modifier and prerequisite field is cut to this before it is parsed.
constexpr size_t kMaxSoloListField = 127;

std::string CutSoloListField(const std::string& field) {
  // A 200-character field keeps its first 127 characters; shorter fields pass unchanged.
  return field.size() > kMaxSoloListField ? field.substr(0, kMaxSoloListField) : field;
}

// A script calling a hook nobody registered would only fail on the evening it runs; the row says
// so when it is read.
void WarnUnknownHooks(const std::string& script, const std::string& origin, const std::string& name) {
  SIM_GetDirt();  // the home's dirt registers "cleanhome" when it is first made
  const SIM_FunctionTable* hooks = SIM_GetFunctionTable();
  // Each "Call(" up to its next ")" gives a hook name with spaces and tabs trimmed, so "Call(
  // cleanhome )" checks "cleanhome"; an unclosed call ends the scan.
  for (size_t at = script.find("Call("); at != std::string::npos; at = script.find("Call(", at + 5)) {
    const size_t end = script.find(')', at);
    if (end == std::string::npos) break;
    std::string key = script.substr(at + 5, end - at - 5);
    const size_t first = key.find_first_not_of(" \t");
    const size_t last = key.find_last_not_of(" \t");
    key = first == std::string::npos ? std::string() : key.substr(first, last - first + 1);
    if (!hooks->HasHook(key)) GWarnRow(origin, "solo activity " + name + " calls the unknown hook \"" + key + "\"");
  }
}

}  // namespace

SIM_SoloActivityType::SIM_SoloActivityType() : FamilyMember(this, Close) {}

SIM_SoloActivityType::~SIM_SoloActivityType() = default;

void SIM_SoloActivityType::Open() {
  TURN_MARK();
  Close();
  LoadTypes();
}

void SIM_SoloActivityType::Close() {
  DeleteAll(All);
}

void SIM_SoloActivityType::LoadTypes(const char* file) {
  ReadTable(file, "solo_activities", "no solo activities (file missing); the player has nothing to do alone",
            TypeOfEachRow<SIM_SoloActivityType>());
}

void SIM_SoloActivityType::LoadTypesFromText(const std::string& text, const char* origin) {
  ReadText(text, origin, TypeOfEachRow<SIM_SoloActivityType>());
}

bool SIM_SoloActivityType::Load(const std::string& row, const std::string& origin) {
  CSV csv;
  if (!StartRow(csv, row, origin, m_instanceKind, "solo activity")) return false;
  SetDescription(csv.GetNextString());
  m_descriptionNoun = csv.GetNextString();
  m_unlockThreshold = csv.GetNextFloat();
  // A zero or negative threshold leaves the type unlocked from the start.
  m_locked = m_unlockThreshold > 0.0f;
  m_script = csv.GetNextString();
  WarnUnknownHooks(m_script, origin, m_name);
  m_variableEffects = csv.GetNextInt() != 0;
  m_detailsKey = csv.GetNextString();
  if (m_detailsKey.empty()) m_detailsKey = "default";
  m_newFriendChance = csv.GetNextFloat();
  m_ignoreModifiers = csv.GetNextInt() != 0;
  m_cost = (float)CSV::NumberOrZero(csv.GetNextString(), false, origin, "cost", "of solo activity " + m_name);
  const int32_t startMonth = csv.GetNextInt();
  const int32_t endMonth = csv.GetNextInt();
  SetMonths(startMonth, endMonth);
  // One flag is read for each entry of m_dayFlags, from consecutive integer columns; any non-zero
  // value sets the flag.
  for (bool& day : m_dayFlags) day = csv.GetNextInt() != 0;
  csv.GetNextToken();  // an unused column

  const bool closed = csv.ReadListUntilHash([this](const std::string& field) {
    if (!field.empty()) AddModifier(CutSoloListField(field).c_str());
  });
  // Without a closing "#", every remaining field was taken as a modifier, so no prerequisites are
  // read; the row still counts as loaded.
  if (!closed) {
    GWarnRow(origin, "the effects of solo activity " + m_name + " are not closed by a \"#\" field; read to the end of the line");
    return true;
  }
  while (!csv.Finished()) {
    const std::string field = csv.GetNextString();
    if (!field.empty()) AddPreRequisite(CutSoloListField(field).c_str(), false, false);
  }
  return true;
}

SIM_SoloActivityType* SIM_SoloActivityType::GetByName(const char* name) {
  // A null name is looked up as the empty string. The logged error is keyed by name, so each
  // missing name is reported once.
  const std::string wanted = name ? name : "";
  for (SIM_SoloActivityType* type : All) {
    if (type->m_name == wanted) return type;
  }
  GErrorOnce("SIM_SoloActivityType:" + wanted, ("SIM_SoloActivityType not found: " + wanted).c_str(), __FILE__, __LINE__);
  return nullptr;
}

void SIM_SoloActivityType::CheckUnlocks() {
  for (SIM_SoloActivityType* type : All) {
    // The comparison is strictly below, so a threshold equal to the points stays locked.
    if (type->m_unlockThreshold < UnlockPoints) type->Unlock();
  }
}

void SIM_SoloActivityType::ProcessChunk() {
  if (m_instanceKind == "TVINSTANCE") {
    SIM_TVInstance::Create(this);
  } else {
    SIM_SoloActivityInstance::Create(this);
  }
}

bool SIM_SoloActivityType::IsAffordable() const {
  // Free types are always affordable; otherwise a cost of 20 passes with cash of 20 and fails with
  // cash of 19.99.
  return m_cost <= 0.0f || m_cost <= SIM_GetFinances()->GetCash();
}

float SIM_SoloActivityType::MeetingChance(float chance, int friendships, float extravert) {
  if (friendships > 6 || chance <= 0.0f) return 0.0f;
  // Somebody with hardly any friends goes out of the way to meet people.
  if (friendships <= 1) chance = std::clamp(chance * 2.0f, 0.0f, 1.0f);
  // The factor is 0.75 at extravert 0 and 1.25 at extravert 1. For example, chance 0.4 with one
  // friendship doubles to 0.8, and extravert 1 then gives 0.8 × 1.25 = 1.0.
  return chance * (1.0f + 0.5f * extravert - 0.25f);
}

void SIM_SoloActivityType::CheckForNewFriends() {
  SIM_Vede* vede = SIM_GetVede();
  const int friendships = vede->CountFriendships();
  if (friendships > 6 || m_newFriendChance <= 0.0f) return;
  if (!GRandom::IsChance(MeetingChance(m_newFriendChance, friendships, vede->GetValue("extravert")))) return;
  // Someone with no friendships meets the new friend whatever their happiness; otherwise happiness
  // must exceed the global minimum.
  if (vede->GetValue("happiness") > SIM_GetGlobalVariables()->Get("NEWFRIEND_MINHAPPINESS") || friendships == 0)
    SIM_GetFriendGenerator()->MeetNewFriend();
}
