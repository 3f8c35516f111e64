#include "PlayerActionsLog.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "GDebug.h"
#include "MacFile.h"
#include "Paths.h"
#include "StringUtils.h"
#include "UserFiles.h"
#include "WholeFile.h"

namespace {
std::string ActionsPath() { return UserFilePath(GetUserFolder(), UserFile::PlayerActions); }
}  // namespace

PlayerActionsLog* GetPlayerActionsLog() {
  static PlayerActionsLog log;
  return &log;
}

void PlayerActionsLog::Log(const std::string& action) {
  if (action.empty() || HasDone(action)) return;
  m_actions.push_back(action);
}

bool PlayerActionsLog::HasDone(const std::string& action) const {
  for (const std::string& a : m_actions)
    if (a == action) return true;
  return false;
}

void PlayerActionsLog::Load() {
  m_actions.clear();
  FILE* f = Mac_fopen(ActionsPath().c_str(), "rt");
  if (!f) return;
  char line[2048];
  while (std::fgets(line, sizeof line, f)) {
    line[std::strcspn(line, "\n")] = 0;  // TrimEnd leaves very long lines alone
    Log(TrimEnd(line));
  }
  std::fclose(f);
}

// Losing this file costs the player no more than a beginner's tooltip shown again: a folder that
// cannot take it gets one line in the debug log, and the run goes on.
void PlayerActionsLog::Save() {
  const std::string path = ActionsPath();
  std::string text;
  for (const std::string& a : m_actions) text += a + "\n";
  std::error_code ec;
  std::filesystem::create_directories(GetUserFolder(), ec);
  std::string why;
  if (!ReplaceFileWhole(path, text, &why))
    GWarning(GFormat("Cannot write %s: %s", path.c_str(), why.c_str()).c_str(), __FILE__, __LINE__);
}
