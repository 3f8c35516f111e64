#include "HeadlessCinema.h"

#include "GRandom.h"
#include "GUI_ButtonText.h"
#include "GUI_CheckButton.h"
#include "GUI_IconButton.h"
#include "GUI_MovieChooser.h"
#include "HeadlessPlayer.h"

namespace {

constexpr float kNoPopcornChance = 0.3f;

}  // namespace

bool HeadlessCinema::WatchOpenFilm() {
  GUI_MovieChooser* chooser = GUI_MovieChooser::PTheWindow;
  if (!chooser) return false;
  HeadlessPlayer::BetweenPresses();
  // The arrows as a player uses them: on until a film not yet seen, or the last page.
  chooser->UpdateButtonStatus();
  while (!chooser->GetWatchButton()->IsEnabled() && chooser->GetNextButton()->IsEnabled()) {
    GUI_MovieChooser::NextMovie(0);
    chooser->UpdateButtonStatus();
  }
  if (!chooser->GetWatchButton()->IsEnabled()) {
    GUI_MovieChooser::Close();
    return true;
  }
  if (GRandom::IsChance(kNoPopcornChance)) {
    chooser->GetPopcornBox()->SetChecked(false);
    GUI_MovieChooser::TogglePopcorn(0);
  }
  GUI_MovieChooser::ChooseMovie(0);
  return true;
}
