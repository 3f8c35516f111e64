#pragma once
// The four long projects: a science theory, a news story, a screenplay and a song. Each is one
// object for the whole run, reached through its accessor; its hook runs one evening's work.
#include "SIM_AchievementBase.h"

class SIM_ScienceTheory : public SIM_AchievementBase {
 public:
  SIM_ScienceTheory();
  void Complete() override;
  void Develop();
};

class SIM_NewsStory : public SIM_AchievementBase {
 public:
  SIM_NewsStory();
  void Complete() override;
  void Develop();
};

class SIM_ScreenplayWriting : public SIM_AchievementBase {
 public:
  SIM_ScreenplayWriting();
  void Complete() override;
  void Write();
};

class SIM_SongWriting : public SIM_AchievementBase {
 public:
  SIM_SongWriting();
  void Complete() override;
  void Write();
};

SIM_ScienceTheory* SIM_GetScienceTheory();
SIM_NewsStory* SIM_GetNewsStory();
SIM_ScreenplayWriting* SIM_GetScreenplayWriting();
SIM_SongWriting* SIM_GetSongWriting();

// A new game starts every project afresh, as a program's first game does: that game makes them as
// it starts, and making one begins it (a title drawn) before the new game begins it again. Projects
// `madeBefore` the new game, for an earlier game of the run, are begun twice as well, so that the
// new game draws what the first one draws.
void SIM_ResetAllProjects(bool madeBefore);
