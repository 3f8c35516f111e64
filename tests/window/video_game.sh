#!/usr/bin/env bash
# The video game in a real window under its own X server, in a private world whose solo table
# offers the video game first: a new game's first evening (VORLA2_TEST_FIRST_EVENING, see
# lib/window_test_lib.sh), the control panel's solo button opens the chooser on the game, its start
# button opens the game's intro; a click in the sky starts it, the mouse aims the crosshair (it
# follows, the close button stays grey) and clicks fire volleys, until the time is up and the result
# shows; the close button then shuts the window and uses up the evening. Screenshots land in
# /tmp/vorla2-videogame-*.png.
#
# Usage: video_game.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-videogame
pass_message="the first evening, the chooser on the video game, the intro, aimed and fired, the result, closed"
prepare_world() {
  solo_table "$(grep -a '^#,,videogame,' "$src/data/simulation/solo_activities.csv")"
}
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/solo_evening_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

close_red() { red_at "$video_close_red"; }
# The sky's blue at a point.
sky_at() {
  local r g b
  rgb "$@" && [ "$b" -gt 150 ] && [ "$b" -gt $((r + 40)) ]
}
sky_shown() { sky_at "$video_sky_left" && sky_at "$video_sky_right"; }
game_gone() { ! sky_shown; }
# The crosshair's red upright above the point.
crosshair_at() {
  local x y cx cy r g b
  xy "$@"
  for cy in $((y - 20)) $((y - 18)) $((y - 16)); do
    for cx in $((x - 1)) "$x" $((x + 1)); do
      rgb "$cx" "$cy" && [ "$r" -gt 170 ] && [ "$g" -lt 110 ] && [ "$b" -lt 110 ] && return 0
    done
  done
  return 1
}

first_evening || finish
open_solo_chooser || finish
shot chooser
solo_chooser_shows videogame || fail "the chooser did not open on the video game"

solo_start_on '^Video game: open' "the video game" || finish
wait_until "the sky" on_screen sky_shown || finish
shot intro
on_screen close_red && fail "the close button is enabled in the intro"
# Escape does not leave the game before it is over. The game takes the key before the click in
# the sky after it: had the key closed the window, the click would start nothing.
xdotool key Escape
click "$video_start"
wait_log_line "the click in the sky to start" 0 '^Video game: started' || finish
log_has 0 '^Video game: closed' && fail "Escape closed the game before its end"
# Aimed and fired: the crosshair follows the mouse over the sky, and every click fires a volley.
read -ra aims <<<"$video_volleys"
fire_volleys() {
  local i
  for ((i = 0; i < ${#aims[@]}; i += 2)); do
    click "${aims[i]}" "${aims[i + 1]}"
    rest "$1"
  done
}
fire_volleys 0.3
point "$video_aim"
wait_until "the crosshair under the mouse" on_screen crosshair_at "$video_aim" || finish
xdotool click 1
shot playing
on_screen close_red && fail "the close button is enabled during the game"
fire_volleys 0.2

wait_log_line "the end of the game" 0 '^Video game: finished' || finish
# The result comes with the close button's red (the sky behind it never stops moving).
wait_until "the close button to turn red" on_screen close_red || finish
point "$rest_top"
shot result
grep '^Video game: finished' "$log" | tail -n1

click "$video_close"
point "$rest_top"
wait_log_line "the game's window to close" 0 '^Video game: closed' || finish
wait_until "the game's window to leave the screen" on_screen game_gone || finish
shot closed
finish
