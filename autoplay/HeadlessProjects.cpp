/*
 * Lets the headless player spend a free evening, at the chance its style gives, on one of four
 * long projects through the solo-activity chooser, and tallies evenings and finished projects in
 * TheCounts for ReportLine. An index from 0 to 3 names the same project in kProjectActivities,
 * kProjectShortNames, kSuccessKeys, g_projectEvenings and ProjectOf, so all five must keep one
 * order. StartGame clears only TheCounts, so g_projectEvenings keeps counting from game to game in
 * one process.
 */
#include "HeadlessProjects.h"

#include <algorithm>
#include <cstdlib>

#include "GDebug.h"
#include "GRandom.h"
#include "HeadlessStyle.h"
#include "GUI_ButtonText.h"
#include "GUI_ProjectDetails.h"
#include "GUI_SoloActivityChooser.h"
#include "SIM_AchievementBase.h"
#include "SIM_NPC.h"
#include "SIM_Projects.h"
#include "SIM_RoyaltyStream.h"
#include "SIM_SoloActivityType.h"

HeadlessProjects::Counts HeadlessProjects::TheCounts;

namespace {

const char* const kProjectActivities[4] = {"sciencetheory", "story", "screenplay", "songwriting"};
const char* const kProjectShortNames[4] = {"theory", "story", "screenplay", "song"};
const char* const kSuccessKeys[4] = {"ACH_THEORY_SUC", "ACH_STORY_SUC", "ACH_SCRE_SUC", "ACH_SON_SUC"};
// Evenings started per project; only the ordering in SpendEvening reads it.
int g_projectEvenings[4] = {};

// Any index other than 0, 1 or 2 yields the song project.
SIM_AchievementBase* ProjectOf(int i) {
  switch (i) {
    case 0: return SIM_GetScienceTheory();
    case 1: return SIM_GetNewsStory();
    case 2: return SIM_GetScreenplayWriting();
    default: return SIM_GetSongWriting();
  }
}

}  // namespace

bool HeadlessProjects::SpendEvening() {
  if (!GRandom::IsChance(HeadlessStyle::Current().project)) return false;
  GUI_SoloActivityChooser::Create();
  GUI_SoloActivityChooser* chooser = GUI_SoloActivityChooser::PTheWindow;
  if (!chooser) return false;
  // The project of the player's own field first; then the least worked-on, so that every one of
  // them gets its turn.
  int order[4] = {0, 1, 2, 3};
  // Swap sort by evenings so far, fewest first: evenings {3,0,2,0} give the order {1,3,2,0}.
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b)
      if (g_projectEvenings[order[b]] < g_projectEvenings[order[a]]) std::swap(order[a], order[b]);
  const std::string& focus = HeadlessStyle::Current().projectFocus;
  // The style's focus project is moved to the front and the ones before it shift back one; index 0
  // needs no move.
  for (int a = 1; a < 4; ++a)
    if (focus == kProjectActivities[order[a]]) std::rotate(order, order + a, order + a + 1);
  // A story moves only with people to ask: without a week full of contacts it waits.
  const bool contacts = SIM_NPC::CountRecentContacts() >= 4;
  for (int i : order) {
    // Index 1 is the story, skipped when fewer than four recent contacts.
    if (i == 1 && !contacts) continue;
    GUI_SoloActivityChooser::ScrollToActivity(kProjectActivities[i]);
    // The chooser must have landed on this very activity with its start button enabled; otherwise
    // the next project is tried.
    if (!chooser->GetType() || chooser->GetType()->GetName() != kProjectActivities[i] ||
        !chooser->GetStartButton()->IsEnabled())
      continue;
    SIM_AchievementBase* project = ProjectOf(i);
    const float before = project->GetProgress();
    const size_t successesBefore = SIM_AchievementBase::AchievementStrings.size();
    GUI_SoloActivityChooser::StartActivity(0);
    ++TheCounts.evenings;
    ++g_projectEvenings[i];
    // A drop in progress is taken as the project having finished and reset; only achievement keys
    // added since the start are searched for this project's success key.
    if (project->GetProgress() < before) {
      ++TheCounts.finished[i];
      const auto& earned = SIM_AchievementBase::AchievementStrings;
      for (size_t k = successesBefore; k < earned.size(); ++k)
        if (earned[k] == kSuccessKeys[i]) ++TheCounts.succeeded[i];
      GetDebug()->DebugOut(GFormat("Headless player: the %s is finished", kProjectShortNames[i]).c_str());
    }
    // The progress dialog is read and closed.
    delete GUI_ScienceTheoryDetails::PTheWindow;
    delete GUI_JournalistStoryDetails::PTheWindow;
    return true;
  }
  // No project could start, so the chooser is closed and the evening slot stays free.
  GUI_SoloActivityChooser::Close();
  return false;
}

float HeadlessProjects::RoyaltiesPaid() {
  float total = 0.0f;
  for (const SIM_RoyaltyStream* stream : SIM_RoyaltyStream::All) total += stream->GetTotal();
  return total;
}

// Gives, for example, "projects: evenings=12 theory=1 story=0 screenplay=2 song=0 streams=3
// royalties=45.50"; the success counts are not part of it.
std::string HeadlessProjects::ReportLine() {
  std::string line = GFormat("projects: evenings=%d", TheCounts.evenings);
  for (int i = 0; i < 4; ++i) line += GFormat(" %s=%d", kProjectShortNames[i], TheCounts.finished[i]);
  line += GFormat(" streams=%d royalties=%.2f", (int)SIM_RoyaltyStream::All.size(), (double)RoyaltiesPaid());
  return line;
}
