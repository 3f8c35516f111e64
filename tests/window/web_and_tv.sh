#!/usr/bin/env bash
# Web surfing and the television in a real window under its own X server, in a private world whose
# solo table offers only surfing, the television and an early night: a new game's first evening
# with two activities (VORLA2_TEST_FIRST_EVENING=2, see lib/window_test_lib.sh); from the solo
# chooser the web screen opens and a website is clicked, and back on the evening the weekend's hint
# opens; then the remote slides up, a cable channel is refused (the remote stays), Escape slides it
# away and the activity is still free, and from the chooser again a free channel is watched. Screenshots land in /tmp/vorla2-web_and_tv-*.png.
#
# Usage: web_and_tv.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-web_and_tv
pass_message="the web screen and a website, the remote, a cable channel refused, Escape, a free channel"
prepare_world() {
  solo_table '#,,surfweb,Surf the web,"Links and more links.",web surfer,0,Call(surfweb),1,default,0,0,0,-1,-1,1,1,1,1,1,1,1,,"boredom,-0.03,0.7",#' \
    '#,TVINSTANCE,watchtv,Watch television,"See what is on.",couch potato,0,,0,default,0,0,0,-1,-1,1,1,1,1,1,1,1,,"stress,-0.03,0.6",#'
}
export VORLA2_TEST_FIRST_EVENING=2
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/solo_evening_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

# The remote's row of channel K.
channel_y() { awk -v k="$1" -v y="$tv_first_channel_y" "BEGIN { printf \"%d\", y + k * $tv_channel_step }"; }
# The first cable channel's row and a free one's, from the game's own table.
cable_row=$(grep -a '^#' "$src/data/simulation/tvchannels.csv" | awk -F, '$5 == 1 { print NR - 1; exit }')
free_row=$(grep -a '^#' "$src/data/simulation/tvchannels.csv" | awk -F, '$5 == 0 { print NR - 1; exit }')
cable_channel="$tv_channels_x $(channel_y "$cable_row")"
free_channel="$tv_channels_x $(channel_y "$free_row")"

# remote_gone: the bottom panel's cream where the remote's dark foot stood.
remote_gone() {
  local r g b
  rgb "$tv_remote_foot" && [ "$r" -gt 180 ] && [ "$g" -gt 170 ]
}
# remote_up N: the chooser's start button, and the remote's N+1st coming out, slid up until it stops
# under the pointer resting over its channels.
remote_up() {
  click "$solo_start"
  point "$rest_top"
  wait_log_line "the remote" "$1" '^Television: the remote comes out' || return 1
  wait_still "the remote's slide" "$tv_channels_box"
}

first_evening "$rest_top" || finish

# The web screen.
solo_chooser_on surfweb || finish
solo_start_on '^Web: the browser opens on ' "the web screen" || finish
grep -q '^Web: the browser opens on 6 websites' "$log" || fail "the web screen did not show six websites"
shot web
# The first website, hovered and clicked.
point "$web_first_site"
shot website_hovered
click "$web_first_site"
point "$rest_top"
wait_log_line "a website clicked" 0 '^Web: an evening on ' || finish
wait_until "the evening after the web" on_screen evening_panel || finish
# The day's first activity brought the weekend's hint: it opens back on the evening, not over the
# web screen, and holds the clicks.
wait_until "the weekend's hint" on_screen hint_at "$hint_lower_ring" || finish
shot after_web
close_hint "$hint_lower_ring" || finish

# The remote, a cable channel refused, Escape.
evenings=$(grep -c '^Solo evening: watchtv' "$log")
solo_chooser_on watchtv || finish
remote_up 0 || finish
shot remote
# The warning's tooltip comes after the mouse has rested a moment, beside it.
remote_shot=$(keep)
point "$cable_channel"
wait_until "the cable channel's tooltip" on_screen differs "$remote_shot" "400x300+150+$(channel_y "$cable_row")" 500 || finish
shot cable_hovered
click "$cable_channel"
point "$rest_top"
wait_log_line "the cable channel refused" 0 '^Television: .* needs cable' || finish
shot cable_refused
grep -q '^Television: the remote is put away' "$log" && fail "the refusal put the remote away"
xdotool key Escape
wait_log_line "Escape to put the remote away" 0 '^Television: the remote is put away' || finish
wait_until "the remote to slide away" on_screen remote_gone || finish
shot remote_away
[ "$(grep -c '^Solo evening: watchtv' "$log")" -eq "$evenings" ] || fail "putting the remote away used the evening"

# The activity is still free: the chooser again, and a free channel watched.
solo_chooser_on watchtv || finish
remote_up 1 || finish
click "$free_channel"
point "$rest_top"
wait_log_line "a free channel watched" 0 '^Television: an evening of ' || finish
wait_log_line "the evening in front of the set" "$evenings" '^Solo evening: watchtv' || finish
wait_until "the remote to go" on_screen remote_gone || finish
shot watched
running || fail "the game ended"
finish
