// <assets> and <magazines>: what the player owns, then every magazine issue with how much of it is
// read.

#include <algorithm>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "FamilyList.h"
#include "SIM_Asset.h"
#include "SIM_LoadGame.h"
#include "SIM_Magazine.h"
#include "SIM_MagazineAsset.h"
#include "SIM_SaveGame.h"

void SIM_SaveGame::SaveAssets() {
  auto owned = [](const SIM_Asset* asset) { return asset->IsOwned(); };
  SaveList("assets", "asset", SIM_Asset::All, owned,
           [this](const SIM_Asset* asset) { SaveKeyValue("name", asset->GetName()); });
  SaveMagazines();
}

// Every issue, owned or on sale, in the order made; a title's k-th entry is its k-th issue.
void SIM_SaveGame::SaveMagazines() {
  SaveList("magazines", "mag", SIM_MagazineAsset::All, [this](const SIM_MagazineAsset* issue) {
    SaveKeyValue("name", issue->GetName());
    SaveKeyValue("read", issue->GetReadPercentage());
  });
}

void SIM_LoadGame::LoadAssets() {
  Seek("assets");
  SIM_Asset::Open();
  SIM_Magazine::RefreshAll();
  ForEachGroup("asset", [&](int line) {
    const std::string name = LoadVar("name");
    SIM_Asset* asset = FindByName(SIM_Asset::All, name);
    // Several issues of one magazine share its name: each saved one is an issue of its own.
    if (SIM_Magazine* title = SIM_Magazine::GetByName(name)) asset = title->GetUnownedIssue();
    if (asset) {
      asset->LoadAsOwned();
    } else {
      Warn("asset", name, line);
    }
  });
  Seek("/assets");
  LoadMagazines();
}

// A title's k-th entry gives its fraction to the title's k-th issue (made when missing), so
// several issues of one title come back apart. The file lists every issue, on sale or owned, in the
// order they came out: the issues the reading made on the way (a title on sale again) go unless the
// file names them, and the issues take the file's order again, so that saving writes the same list.
void SIM_LoadGame::LoadMagazines() {
  if (!Seek("magazines")) return;
  // A title's owned issues come before the one on sale; what the file does not hold is not on sale.
  for (SIM_Magazine* title : SIM_Magazine::All) {
    const std::list<SIM_MagazineAsset*> issues = title->GetIssues();
    for (SIM_MagazineAsset* issue : issues) {
      if (!issue->IsOwned()) delete issue;
    }
  }
  std::map<std::string, size_t> issuesSeen;
  std::vector<SIM_MagazineAsset*> ordered;
  ForEachGroup("mag", [&](int line) {
    const std::string name = LoadVar("name");
    float read = 0.0f;
    LoadFloat(&read, "read");
    if (SIM_Magazine* title = SIM_Magazine::GetByName(name)) {
      SIM_MagazineAsset* issue = title->GetIssue(issuesSeen[name]++);
      issue->SetReadPercentage(read);
      ordered.push_back(issue);
    } else {
      Warn("magazine", name, line);
    }
  });
  Seek("/magazines");

  // Owned issues the file forgot to list keep their place after the listed ones.
  for (SIM_MagazineAsset* issue : SIM_MagazineAsset::All) {
    if (std::find(ordered.begin(), ordered.end(), issue) == ordered.end()) ordered.push_back(issue);
  }
  SIM_MagazineAsset::All.assign(ordered.begin(), ordered.end());
  // The issues take the same places among the other possessions, in the file's order.
  auto next = ordered.begin();
  for (SIM_Asset*& asset : SIM_Asset::All) {
    if (dynamic_cast<SIM_MagazineAsset*>(asset) && next != ordered.end()) asset = *next++;
  }
}
