/*
 * Plays the web screen and the TV remote for the windowless player. Play pauses as between presses
 * when either window is open. It then surfs a random website, or presses Escape when there is
 * none. On the remote it sorts channels into open and refused, sometimes clicks a refused one
 * first, then picks an open one. Tally keeps counting across calls until StartGame clears it, and
 * ReportLine prints it.
 */
#include "HeadlessWebTV.h"

#include <cstdlib>
#include <vector>

#include "GDebug.h"
#include "GRandom.h"
#include "GUI_SurfWeb.h"
#include "GUI_WatchTV.h"
#include "HeadlessPlayer.h"
#include "SIM_TVChannel.h"

HeadlessWebTV::Counts HeadlessWebTV::Tally;

namespace {
constexpr unsigned kHeadlessEscapeKey = 53;
// How often, without cable, the player reaches for a cable channel before a free one.
constexpr float kTryCableChance = 0.2f;

void Surf() {
  GUI_SurfWeb* screen = GUI_SurfWeb::PTheWindow;
  std::vector<GUI_WebsiteButton*> sites;
  for (GUI_ButtonBase* button : screen->GetButtons()) {
    if (auto* site = dynamic_cast<GUI_WebsiteButton*>(button)) sites.push_back(site);
  }
  if (sites.empty()) {
    screen->HandleKey(kHeadlessEscapeKey);
    return;
  }
  // The early return above keeps sites non-empty, so the modulus is never zero.
  sites[(size_t)std::rand() % sites.size()]->Click();
}

void WatchAChannel(HeadlessWebTV::Counts& tally) {
  GUI_WatchTV* remote = GUI_WatchTV::PTheWindow;
  std::vector<GUI_ChannelButton*> open;
  std::vector<GUI_ChannelButton*> refused;
  for (GUI_ButtonBase* button : remote->GetButtons()) {
    auto* channel = dynamic_cast<GUI_ChannelButton*>(button);
    if (!channel) continue;
    (channel->IsAvailable() ? open : refused).push_back(channel);
  }
  // This click is only counted; the same call still goes on to choose an open channel below.
  if (!refused.empty() && GRandom::IsChance(kTryCableChance)) {
    refused[(size_t)std::rand() % refused.size()]->Click();
    ++tally.cableRefused;
  }
  if (open.empty()) {
    remote->HandleKey(kHeadlessEscapeKey);
  } else {
    GUI_ChannelButton* chosen = open[(size_t)std::rand() % open.size()];
    // A button without a channel counts as watched but never as cable.
    if (chosen->GetChannel() && chosen->GetChannel()->NeedsCable()) ++tally.cableWatched;
    chosen->Click();
    ++tally.watched;
  }
  // The remote slides away on screen; here it is simply put away.
  GUI_WatchTV::Close();
}
}  // namespace

void HeadlessWebTV::Play() {
  if (GUI_SurfWeb::PTheWindow || GUI_WatchTV::PTheWindow) HeadlessPlayer::BetweenPresses();
  if (GUI_SurfWeb::PTheWindow) {
    Surf();
    ++Tally.surfed;
  }
  // A remote already sliding out is left alone rather than pressed again.
  if (GUI_WatchTV::PTheWindow && GUI_WatchTV::PTheWindow->GetMode() != GUI_WatchTV::MODE_SLIDING_OUT)
    WatchAChannel(Tally);
}

std::string HeadlessWebTV::ReportLine() {
  return GFormat("web_tv: websites=%d tv=%d cable=%d cable_refused=%d", Tally.surfed, Tally.watched, Tally.cableWatched,
                 Tally.cableRefused);
}
