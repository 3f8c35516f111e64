/*
 * Turns each row of the social events table into a SIM_SocialiseType and answers the game's
 * questions about those types. Open frees every type and reads the table again; Load takes one
 * row's columns in a fixed order. The row ends with two lists, each closed by a "#" field
 * (interests, then effects), and the prerequisites follow them. Later, types are found by name,
 * unlocked against the game-wide unlock points, or picked for an NPC by price, boredom and how
 * much the NPC and its relations like them. A type's quality comes from its own weekly band when
 * it has one, else from the base.
 */
#include "SIM_SocialiseType.h"


#include "CSV.h"
#include "CSpreadsheet.h"
#include "FamilyList.h"
#include "GDebug.h"
#include "GRandom.h"
#include "SIM_Boredom.h"
#include "SIM_EventQuality.h"
#include "SIM_GlobalVariable.h"
#include "SIM_JobBase.h"
#include "SIM_NPC.h"
#include "SIM_Relationship.h"
#include "SIM_Romance.h"
#include "SIM_Rumour.h"
#include "SIM_TurnMarks.h"
#include "SIM_Vede.h"

namespace {

// Every list field is cut to this before it is parsed.
constexpr size_t kMaxSocialListField = 127;

// A field longer than the limit keeps only its first 127 characters, so a 200-character field
// becomes 127; shorter fields come back unchanged.
std::string CutSocialListField(const std::string& field) {
  return field.size() > kMaxSocialListField ? field.substr(0, kMaxSocialListField) : field;
}

// Reads the non-empty fields up to the list's closing "#" field, cut; false when the line ended first.
template <typename Each>
bool ReadSocialListUntilHash(CSV& csv, Each each) {
  // Empty fields never reach `each`. The result is ReadListUntilHash's own: whether a "#" closed
  // the list before the line ended.
  return csv.ReadListUntilHash([&each](const std::string& field) {
    if (!field.empty()) each(CutSocialListField(field));
  });
}

}  // namespace

SIM_SocialiseType::SIM_SocialiseType() : FamilyMember(this, Close) {}

// The interests and the quality band belong to the type and go with it.
SIM_SocialiseType::~SIM_SocialiseType() {
  for (Interest* interest : m_interests) delete interest;
  delete m_eventQuality;
}

void SIM_SocialiseType::Open() {
  TURN_MARK();
  // Closing first means a second Open replaces the types rather than adding a second copy of each
  // to All.
  Close();
  LoadTypes();
}

void SIM_SocialiseType::Close() {
  // What the town says about this week's venues is about these very types: it goes with them.
  if (!All.empty()) SIM_Rumour::KillRumours(SIM_Rumour::RUMOUR_SOCIALTYPE);
  DeleteAll(All);
}

void SIM_SocialiseType::LoadTypes(const char* file) {
  ReadTable(file, "social_events", "no social event types (file missing); nobody can go out",
            TypeOfEachRow<SIM_SocialiseType>());
}

void SIM_SocialiseType::LoadTypesFromText(const std::string& text, const char* origin) {
  ReadText(text, origin, TypeOfEachRow<SIM_SocialiseType>());
}

bool SIM_SocialiseType::Load(const std::string& row, const std::string& origin) {
  CSV csv;
  // StartRow also fills m_processFunction; when it fails the row makes no type and no further
  // column is read.
  if (!StartRow(csv, row, origin, m_processFunction, "social event type")) return false;
  SetDescription(csv.GetNextString());
  m_organiserDescription = csv.GetNextString();
  m_seventhColumn = csv.GetNextString();
  m_unlockThreshold = csv.GetNextFloat();
  // A threshold above zero starts the type locked; zero or below leaves it open from the start.
  m_locked = m_unlockThreshold > 0.0f;

  std::string flags = csv.GetNextString();
  // A flags field shorter than two characters counts as no flags. Each comma-separated flag loses
  // its leading spaces and tabs; empty ones are dropped without a word, and only SOCFLAG_HOMEBASED
  // is known.
  if (flags.size() >= 2) {
    CSV flagList;
    flagList.Initialise(flags, ',', CSV::FieldOrigin(origin, flags.c_str()));
    while (!flagList.Finished()) {
      std::string flag = flagList.GetNextString();
      size_t start = flag.find_first_not_of(" \t");
      flag = start == std::string::npos ? std::string() : flag.substr(start);
      if (flag == "SOCFLAG_HOMEBASED") {
        m_flags[SOCFLAG_HOMEBASED] = true;
      } else if (!flag.empty()) {
        GWarnRow(origin, "unknown flag \"" + flag + "\" of social event type " + m_name + "; ignored");
      }
    }
  }

  m_attendScript = csv.GetNextString();
  m_hostScript = csv.GetNextString();
  std::string quality = csv.GetNextString();
  // "random_generator" gives the type a band of its own instead of a fixed quality; any other
  // text, cut to the limit, is parsed as the quality.
  if (quality == "random_generator") {
    MakeEventQualityBand();
  } else {
    ParseQuality(CutSocialListField(quality).c_str());
  }
  // The low, middle and high descriptions are three columns, consumed in that order.
  for (std::string& description : m_qualityDescriptions) description = csv.GetNextString();
  m_inviteText = csv.GetNextString();

  std::string hostCost = csv.GetNextString();
  // A non-numeric host cost only warns, and the value stored is whatever ParseInt makes of the
  // text; an empty field gives no warning.
  if (!hostCost.empty() && !CSV::IsNumber(hostCost, true)) {
    GWarnRow(origin, "host cost \"" + hostCost + "\" of " + m_name + " is not a number; taken as 0");
  }
  m_hostCost = CSV::ParseInt(hostCost.c_str());
  std::string costPerHead = csv.GetNextString();
  // "VARIABLE" is stored as the -99 marker; GetEffectiveCostPerHead turns it into 20 wherever
  // affordability is tested.
  if (costPerHead == "VARIABLE") {
    m_costPerHead = kVariableCost;
  } else {
    if (!costPerHead.empty() && !CSV::IsNumber(costPerHead, true)) {
      GWarnRow(origin, "cost per head \"" + costPerHead + "\" of " + m_name + " is not a number or VARIABLE; taken as 0");
    }
    m_costPerHead = CSV::ParseInt(costPerHead.c_str());
  }
  int32_t startMonth = csv.GetNextInt();
  int32_t endMonth = csv.GetNextInt();
  SetMonths(startMonth, endMonth);
  // One column per day flag, in m_dayFlags order; any non-zero number turns the day on.
  for (bool& day : m_dayFlags) day = csv.GetNextInt() != 0;
  m_minAttendees = csv.GetNextInt();
  m_maxAttendees = csv.GetNextInt();
  // A maximum of -1 is stored as 99, which stands for no practical limit.
  if (m_maxAttendees == -1) m_maxAttendees = 99;
  csv.GetNextToken();  // an unused column

  // Each interest field is itself "name,weight": a lone name gets weight 0, and an empty name is
  // dropped.
  bool closed = ReadSocialListUntilHash(csv, [this, &origin](const std::string& field) {
    CSV pair;
    pair.Initialise(field, ',', CSV::FieldOrigin(origin, field.c_str()));
    std::string name = pair.GetNextString();
    float weight = pair.Finished() ? 0.0f : pair.GetNextFloat();
    if (name.empty()) return;
    AddInterest(name, weight);
  });
  // The effects list is read only when the interests list was closed. Otherwise the rest of the
  // line has already been consumed.
  if (closed) {
    closed = ReadSocialListUntilHash(csv, [this](const std::string& field) { AddModifier(field.c_str()); });
  }
  if (!closed) {
    GWarnRow(origin, "the interests or effects of " + m_name + " are not closed by a \"#\" field; read to the end of the line");
    // A row whose lists are not closed still keeps its type, with what was read so far but no
    // prerequisites.
    return true;
  }
  // Every remaining non-empty field, cut to the limit, becomes a prerequisite.
  while (!csv.Finished()) {
    std::string field = csv.GetNextString();
    if (!field.empty()) AddPreRequisite(CutSocialListField(field).c_str(), false, false);
  }
  return true;
}

void SIM_SocialiseType::AddInterest(const std::string& name, float weight) {
  auto* interest = new Interest;
  interest->name = name;
  interest->weight = weight;
  m_interests.push_back(interest);
}

void SIM_SocialiseType::SetQualityDescriptions(const std::string& low, const std::string& middle,
                                               const std::string& high) {
  m_qualityDescriptions[0] = low;
  m_qualityDescriptions[1] = middle;
  m_qualityDescriptions[2] = high;
}

void SIM_SocialiseType::MakeEventQualityBand() {
  // Any earlier band is freed first, so a second call replaces the band rather than adding one.
  delete m_eventQuality;
  m_eventQuality = new SIM_EventQuality(this);
}

SIM_SocialiseType* SIM_SocialiseType::GetTypeByName(const std::string& name) {
  // An unknown name raises GError; the save loader looks types up through FindByName instead, to
  // avoid that alert.
  if (SIM_SocialiseType* type = FindByName(All, name)) return type;
  GError(GFormat("Failed to find socialsie type by name \"%s\"", name.c_str()).c_str(), __FILE__, __LINE__);
  return nullptr;
}

void SIM_SocialiseType::CheckUnlocks() {
  for (SIM_SocialiseType* type : All) {
    // The comparison is strict: a threshold exactly equal to the points stays locked.
    if (type->m_unlockThreshold < UnlockPoints) type->Unlock();
  }
}

SIM_SocialiseType* SIM_SocialiseType::ChooseForNPC(SIM_NPC* npc) {
  if (!npc) {
    GAssert(false, __FILE__, __LINE__);
    GError("Nobody to choose activity for", __FILE__, __LINE__);
    return nullptr;
  }
  // Starting at 0 means a type has to score above zero to be chosen. When every candidate scores
  // zero or less the result is null; on a tie, the earlier type in All wins.
  float bestScore = 0.0f;
  SIM_SocialiseType* best = nullptr;
  for (SIM_SocialiseType* type : All) {
    if (!type->IsAvailable() || !type->MeetsNPCPrerequisites(npc)) continue;
    // The price is the host cost when it is non-zero, else the cost per head. For example, a host
    // cost of 0 with a VARIABLE cost per head gives a price of 20, so an NPC holding 15 skips the
    // type.
    float price = type->m_hostCost != 0 ? (float)type->m_hostCost : (float)type->GetEffectiveCostPerHead();
    if (price > npc->GetCash() || npc->IsBored(type)) continue;
    // A romantic evening needs the NPC to be the player's current partner and the romantic credit
    // to be zero or more.
    if (type->m_processFunction == "ROMANTIC") {
      SIM_Romance* romance = SIM_GetRomance();
      if (!romance->IsCurrentPartner(npc) || romance->GetRomanticCredit() < 0.0f) continue;
    }
    float score = npc->GetActivityAttractiveness(type);
    // The score is the NPC's own liking for the type plus that of each related person who is not
    // bored by it.
    for (SIM_Relationship* link : npc->GetRelationships()) {
      SIM_Person* other = link->GetOther(npc);
      if (other && !other->IsBored(type)) score += other->GetActivityAttractiveness(type);
    }
    if (score > bestScore) {
      bestScore = score;
      best = type;
    }
  }
  return best;
}

SIM_SocialiseType* SIM_SocialiseType::ChooseRandom() {
  if (All.empty()) return nullptr;
  auto it = All.begin();
  // The pick uses rand() modulo the count, so each type has about the same chance.
  std::advance(it, rand() % (int)All.size());
  return *it;
}

float SIM_SocialiseType::GetEventQuality() {
  if (m_eventQuality) return m_eventQuality->GetQuality();
  return SIM_TimeChunkType::GetEventQuality();
}

const std::string& SIM_SocialiseType::GetEventQualityDesc(float quality) const {
  // Quality below 0.33 is low and below 0.66 is middle; 0.5 gives middle and 0.66 gives high.
  if (quality < 0.33f) return m_qualityDescriptions[0];
  if (quality < 0.66f) return m_qualityDescriptions[1];
  return m_qualityDescriptions[2];
}

int32_t SIM_SocialiseType::GetEffectiveCostPerHead() const {
  return m_costPerHead == kVariableCost ? kVariableCostEstimate : m_costPerHead;
}

int32_t SIM_SocialiseType::GetHostCost() const {
  // A romantic type's host cost scales with the player's last earnings: a host cost of 2 with
  // earnings of 30 gives 60. With no job the cost is 0, and the cast truncates any fraction.
  if (m_processFunction != "ROMANTIC") return m_hostCost;
  SIM_JobBase* job = SIM_GetVede()->GetJob();
  float earnings = job ? job->GetLastEarnings() : 0.0f;
  return (int32_t)((float)m_hostCost * earnings);
}

bool SIM_SocialiseType::IsTooTired() {
  for (TypeModifier* term : m_prerequisites) {
    // Only the first "_energy" prerequisite counts; the loop returns as soon as it reaches it.
    if (term->name == "_energy") return SIM_GetVede()->GetValue("_energy") < term->threshold;
  }
  return false;
}

void SIM_SocialiseType::ResolveEvent(SIM_NPC* npc) {
  if (!npc) return;
  if (m_processFunction == "GAME" || m_processFunction == "BOWLING") {
    // Game and bowling evenings give a skill gain of GV_GAMESKILL_GAIN times a random factor from
    // 0.9 to 1.1, applied under the type's name.
    float gain = SIM_GetGlobalVariables()->Get("GV_GAMESKILL_GAIN") * GRandom::RandReal(0.9f, 1.1f);
    npc->ApplyEffect(m_name, gain, 0.0f);
  }
  // Every evening, whatever its kind, adds 1 of boredom with the type, provided the NPC has a
  // boredom record.
  if (SIM_Boredom* boredom = npc->GetBoredom()) boredom->AddEffect(m_name, 1.0f);
}
