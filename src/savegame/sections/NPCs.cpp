// <npcs>: the town's people, each with the interests, values, character, boredom, memories and
// hidden attributes the player may learn.

#include <string>
#include <vector>

#include "FamilyList.h"
#include "SIM_Boredom.h"
#include "SIM_CharacterType.h"
#include "SIM_Date.h"
#include "SIM_InterestType.h"
#include "SIM_LoadGame.h"
#include "SIM_Memory.h"
#include "SIM_NPC.h"
#include "SIM_NamedValue.h"
#include "SIM_SaveGame.h"
#include "SIM_SocialiseType.h"

namespace {

// Looked up quietly, as FindByName does: the loader names what it skips, once, with file and line.
bool InterestExists(const std::string& name) {
  // The two old names that SIM_Interest::Create still maps.
  return SIM_InterestType::GetType(name) || name == "card games" || name == "museums";
}

}  // namespace

// The NPCs are written in the order of SIM_NPC::All, each in its own npc group.
void SIM_SaveGame::SaveNPCS() {
  SaveGroup group(this, "npcs");
  for (SIM_NPC* npc : SIM_NPC::All) SaveNPC(npc);
}

void SIM_SaveGame::SaveNPC(SIM_NPC* npc) {
  SaveGroup group(this, "npc");
  // The identity comes first, at the same place where LoadNPC reads it with LoadIdentity.
  SaveIdentity(npc);
  SaveKeyValue("portrait", npc->GetPortraitTexture());
  SaveKeyValue("bintroduced", npc->IsIntroduced());
  SaveKeyValue("snubdelay", npc->GetSnubDelay());
  SaveKeyValue("snubcount", npc->GetSnubCount());
  SaveKeyValue("snubcause", npc->GetSnubCause());
  SaveKeyValue("milodays", npc->GetDaysSinceSeen());
  SaveKeyValue("invitedays", npc->GetDaysSinceImportantInvite());
  SaveKeyValue("romanticcompatibility", npc->GetRomanticCompatibility());
  SaveKeyValue("cashperweek", npc->GetWeeklyCash());
  SaveKeyValue("cash", npc->GetCash());
  const SIM_Date* dob = npc->GetDateOfBirth();
  if (dob) {
    SaveInts("dob", {dob->GetDay(), dob->GetMonth(), dob->GetYear()});
  } else {
    // An NPC with no date of birth is written as 0,0,0, which the loader reads back as a real date
    // with day 0, month 0 and year 0.
    SaveInts("dob", {0, 0, 0});
  }
  SaveKeyValue("gender", (int)npc->GetGender());
  SaveList("interests", "interest", npc->GetInterests().GetInterests(), [this](const SIM_Interest* interest) {
    const SIM_InterestType* type = interest->GetType();
    // An interest with no type writes an empty category and takes its GUI name from the interest
    // itself.
    SaveKeyValue("category", type ? type->GetCategory() : std::string());
    SaveKeyValue("name", interest->GetName());
    SaveKeyValue("guiname", type ? type->GetGUIName() : interest->GetGUIName());
    // The file keeps the hidden flag, the inverse of the interest's visibility.
    SaveKeyValue("hidden", !interest->IsVisible());
  });
  SaveNamedValues(this, "skills", npc->GetOwnValues());
  // Null character types are skipped, because the loader looks each type up by its name.
  auto known = [](const SIM_CharacterType* type) { return type != nullptr; };
  SaveList("character_types", "type", npc->GetCharacterTypes(), known,
           [this](const SIM_CharacterType* type) { SaveKeyValue("name", type->GetName()); });
  SaveBoredom(npc->GetBoredom());
  {
    SaveGroup memories(this, "memories");
    if (const SIM_Memory* memory = npc->GetMemory()) {
      for (const SIM_EventMemory* event : memory->GetMemories()) {
        // Memories with no event type are skipped, since the loader needs the type's name to find
        // it again.
        if (!event->GetType()) continue;
        SaveGroup item(this, "memory");
        SaveKeyValue("type", event->GetType()->GetName());
        SaveKeyValue("happiness", event->GetRawHappiness());
        SaveKeyValue("strength", event->GetStrength());
      }
    }
  }
  SaveList("attributes", "attribute", npc->GetHiddenAttributes(),
           [this](const std::string& name) { SaveKeyValue("name", name); });
}

void SIM_LoadGame::LoadNPCS() {
  Seek("npcs");
  // SIM_NPC::Close runs before the first Create, and each npc group then makes a new NPC.
  SIM_NPC::Close();
  while (CheckNextTag("npc")) LoadNPC();
  Seek("/npcs");
}

void SIM_LoadGame::LoadNPC() {
  Seek("npc");
  SIM_NPC* npc = SIM_NPC::Create();
  LoadIdentity(npc);
  LoadString(&npc->m_portrait, "portrait");
  bool introduced = false;
  LoadBool(&introduced, "bintroduced");
  LoadInt(&npc->m_snubDelay, "snubdelay");
  LoadInt(&npc->m_snubCount, "snubcount");
  LoadString(&npc->m_snubCause, "snubcause");
  LoadInt(&npc->m_daysSinceSeen, "milodays");
  LoadInt(&npc->m_daysSinceImportantInvite, "invitedays");
  LoadFloat(&npc->m_romanticCompatibility, "romanticcompatibility");
  LoadFloat(&npc->m_weeklyCash, "cashperweek");
  LoadFloat(&npc->m_cash, "cash");
  const std::vector<std::string> dob = SplitList(LoadVar("dob"));
  // Missing parts of the date become 0, so "12,3" gives day 12, month 3 and year 0 before the
  // clamping.
  auto part = [&dob](size_t i) { return i < dob.size() ? ToInt(dob[i]) : 0; };
  *npc->m_dateOfBirth = SIM_Date(ClampInt(part(0), 0, SIM_Date::DAYS_PER_MONTH - 1),
                                 ClampInt(part(1), 0, SIM_Date::MONTHS_PER_YEAR - 1), part(2));
  int gender = 0;
  LoadInt(&gender, "gender");
  // Any gender value other than SIM_FEMALE, a broken one too, becomes SIM_MALE.
  npc->m_gender = gender == SIM_FEMALE ? SIM_FEMALE : SIM_MALE;
  // Introduction and icons come after the snub fields are read, so RefreshSnubIcon works on the
  // loaded snub state.
  npc->SetIntroduced(introduced);
  npc->CreateIcon();
  if (npc->IsSnubbed()) npc->RefreshSnubIcon();

  Seek("interests");
  SIM_InterestList& interests = npc->GetInterests();
  interests.Clear();
  bool someHidden = false;
  ForEachGroup("interest", [&](int line) {
    // The category and the GUI name are read only to pass them; the interest is rebuilt from its
    // name alone.
    LoadVar("category");
    const std::string name = LoadVar("name");
    LoadVar("guiname");
    bool hidden = false;
    LoadBool(&hidden, "hidden");
    // The name is checked quietly first, so the one warning names the file and the line.
    if (!InterestExists(name)) {
      Warn("interest", name, line);
      return;
    }
    if (SIM_Interest* interest = SIM_Interest::Create(name)) {
      interest->SetVisible(!hidden);
      someHidden = someHidden || hidden;
      interests.Add(interest);
    }
  });
  // The hidden flag of the list is true only when some interest that was kept is hidden.
  interests.SetSomeHidden(someHidden);
  Seek("/interests");

  Seek("skills");
  // The NPC's values are cleared and rebuilt, with a new SIM_NamedValue for each saved skill.
  npc->GetOwnValues().Clear();
  ForEachGroup("skill", [&](int) {
    const std::string name = LoadVar("name");
    const std::string guiName = LoadVar("guiname");
    float value = 0.0f;
    LoadFloat(&value, "value");
    npc->GetOwnValues().AddValue(new SIM_NamedValue(name, guiName, value));
  });
  Seek("/skills");

  Seek("character_types");
  // The character types are cleared first, so a type the tables no longer hold is simply left out.
  npc->GetCharacterTypes().clear();
  ForEachGroup("type", [&](int line) {
    const std::string name = LoadVar("name");
    if (SIM_CharacterType* type = FindByName(SIM_CharacterType::All, name)) {
      npc->GetCharacterTypes().push_back(type);
    } else {
      Warn("character type", name, line);
    }
  });
  Seek("/character_types");

  LoadBoredom(npc->GetBoredom());

  Seek("memories");
  // Without a memory object every saved memory is skipped with a warning, as an unknown type would
  // be.
  if (npc->GetMemory()) npc->GetMemory()->Clear();
  ForEachGroup("memory", [&](int line) {
    const std::string type = LoadVar("type");
    float happiness = 0.0f;
    float strength = 0.0f;
    LoadFloat(&happiness, "happiness");
    LoadFloat(&strength, "strength");
    SIM_SocialiseType* socialType = FindSocialType(type);
    if (!socialType || !npc->GetMemory()) {
      Warn("social event type", type, line);
      return;
    }
    npc->GetMemory()->AddEventMemory(socialType, happiness);
    // The strength is set on the last memory, which relies on AddEventMemory putting the new one
    // at the back.
    if (!npc->GetMemory()->GetMemories().empty()) npc->GetMemory()->GetMemories().back()->SetStrength(strength);
  });
  Seek("/memories");

  Seek("attributes");
  npc->GetHiddenAttributes().clear();
  ForEachGroup("attribute", [&](int) {
    // Hidden attributes come back as written, with no check against any table.
    npc->GetHiddenAttributes().push_back(LoadVar("name"));
  });
  Seek("/attributes");
  Seek("/npc");
}
