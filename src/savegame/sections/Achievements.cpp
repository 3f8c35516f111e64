// <achievements>: the long projects, the royalties they earn and the achievements reached.

#include <string>
#include <vector>

#include "SIM_AchievementBase.h"
#include "SIM_LoadGame.h"
#include "SIM_Projects.h"
#include "SIM_RoyaltyStream.h"
#include "SIM_SIM.h"
#include "SIM_SaveGame.h"

// Writes and reads the <achievements> section: four writing projects, each as a group holding its
// progress, quality, title and chunk floats, then the royalty streams and the achievement strings
// as lists. The reader walks the groups in the writer's order. A project whose tag is not next is
// reset instead of restored. The royalties and strings groups are read only when the next tag
// names them, so a file without them still loads.
void SIM_SaveGame::SaveAchievement(const char* tag, const SIM_AchievementBase* project) {
  SaveGroup item(this, tag);
  SaveKeyValue("progress", project->GetProgress());
  SaveKeyValue("quality", project->GetStoredQuality());
  SaveKeyValue("guiname", project->GetGUIName());
  SaveFloats("chunks", project->GetChunks());
}

// The four projects must stay in the same order here and in LoadAchievements, because a project
// whose tag is not the next one when read is reset and loses its progress.
void SIM_SaveGame::SaveAchievements() {
  SaveGroup group(this, "achievements");
  SaveAchievement("song", SIM_GetSongWriting());
  SaveAchievement("screenplay", SIM_GetScreenplayWriting());
  SaveAchievement("theory", SIM_GetScienceTheory());
  SaveAchievement("story", SIM_GetNewsStory());
  // The type goes out as a plain int. The loader accepts only TYPE_SONG or TYPE_SCREENPLAY, and
  // any other value comes back as a song with a warning that names the file line.
  SaveList("royalties", "royalty", SIM_RoyaltyStream::All, [this](const SIM_RoyaltyStream* stream) {
    SaveKeyValue("income", stream->GetIncome());
    SaveKeyValue("total", stream->GetTotal());
    SaveKeyValue("lastcheque", stream->GetLastCheque());
    SaveKeyValue("guiname", stream->GetGUIName());
    SaveKeyValue("type", (int)stream->GetType());
  });
  SaveList("strings", "string", SIM_AchievementBase::AchievementStrings,
           [this](const std::string& key) { SaveKeyValue("key", key); });
}

// A project the file does not hold is begun afresh, not kept from a game played before the load.
// A program's first load makes each project as it reads it, and making one begins it (a title
// drawn): a load after another game begins it there too.
void SIM_LoadGame::LoadAchievement(const char* tag, SIM_AchievementBase* project) {
  if (SIM_GetSim()->StartedAfterAnother()) project->Reset();
  if (!CheckNextTag(tag)) {
    project->Reset();
    return;
  }
  Seek(tag);
  float progress = 0.0f;
  float quality = 0.0f;
  LoadFloat(&progress, "progress");
  LoadFloat(&quality, "quality");
  const std::string guiname = LoadVar("guiname");
  std::vector<float> chunks;
  // SaveFloats ends each chunk with a comma, so the list is split and each item converted one at a
  // time. The loader does not check the count of chunks against anything.
  for (const std::string& item : SplitList(LoadVar("chunks"))) chunks.push_back(ToFloat(item));
  Seek((std::string("/") + tag).c_str());
  project->Restore(progress, quality, guiname, chunks);
}

void SIM_LoadGame::LoadAchievements() {
  Seek("achievements");
  LoadAchievement("song", SIM_GetSongWriting());
  LoadAchievement("screenplay", SIM_GetScreenplayWriting());
  LoadAchievement("theory", SIM_GetScienceTheory());
  LoadAchievement("story", SIM_GetNewsStory());
  SIM_RoyaltyStream::Open();
  if (CheckNextTag("royalties")) {
    Seek("royalties");
    // The line number handed to each group is used only for the warning on a bad royalty type.
    ForEachGroup("royalty", [&](int line) {
      float income = 0.0f;
      float total = 0.0f;
      float lastcheque = 0.0f;
      int type = 0;
      LoadFloat(&income, "income");
      LoadFloat(&total, "total");
      LoadFloat(&lastcheque, "lastcheque");
      const std::string guiname = LoadVar("guiname");
      LoadInt(&type, "type");
      if (type != SIM_RoyaltyStream::TYPE_SONG && type != SIM_RoyaltyStream::TYPE_SCREENPLAY) {
        Warn("royalty type", std::to_string(type), line);
        type = SIM_RoyaltyStream::TYPE_SONG;
      }
      auto* stream = new SIM_RoyaltyStream(guiname, income, (SIM_RoyaltyStream::TYPE)type);  // the list owns it
      stream->SetPaid(total, lastcheque);
    });
    Seek("/royalties");
  }
  if (CheckNextTag("strings")) {
    Seek("strings");
    ForEachGroup("string", [&](int) {
      const std::string key = LoadVar("key");
      // An empty key is skipped rather than added as an achievement.
      if (!key.empty()) SIM_AchievementBase::AddAchievement(key.c_str());
    });
    Seek("/strings");
  }
  Seek("/achievements");
}
