// <header> and <game>: the version the loader checks first, then the town and its currency.

#include "Game.h"
#include "SIM_LoadGame.h"
#include "SIM_SaveGame.h"

void SIM_SaveGame::SaveHeader() {
  SaveGroup group(this, "header");
  SaveKeyValue("version", kVersion);
}

void SIM_SaveGame::SaveGameData() {
  SaveGroup group(this, "game");
  SaveKeyValue("TownName", GetGame()->GetTownName());
  SaveKeyValue("Currency", GetGame()->GetCurrency());
}

void SIM_LoadGame::LoadHeader() {
  Seek("header");
  const std::string version = LoadVar("version");
  m_version = (float)MajorVersion(version);
  Seek("/header");
}

void SIM_LoadGame::LoadGameData() {
  Seek("game");
  GetGame()->SetTownName(LoadVar("TownName").c_str());
  GetGame()->SetCurrency(LoadVar("Currency").c_str());
  Seek("/game");
}
