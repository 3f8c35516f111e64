#!/usr/bin/env bash
# The dentist in a real window under its own X server, in a private world whose solo table offers
# the dentist every evening: a new game's first evening (VORLA2_TEST_FIRST_EVENING, see
# lib/window_test_lib.sh), the control panel's solo button opens the chooser on the dentist, its
# start button seats the player; the pain chart is traced with the close button greyed, and after
# ten seconds the window names the practice and shows the bill; the close button then shuts it.
# Screenshots land in /tmp/vorla2-dentist-*.png.
#
# The evening's cost is charged once, by the solo activity: the window itself charges nothing.
#
# Usage: dentist_visit.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-dentist
pass_message="the first evening, the chooser on the dentist, the pain chart, the bill, closed"
prepare_world() {
  solo_table '#,,dentist,Visit the dentist,"A check-up tonight.",patient,0,Call(dentist),1,default,0,0,60,-1,-1,1,1,1,1,1,1,1,,"stress,0.03,0.6",#'
}
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/solo_evening_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

# The dentist's window (points.sh): its chart's light grey, the close button red once enabled.
light_at() {
  local r g b
  rgb "$@" && [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ]
}
chart_shown() { light_at "$dentist_chart" || light_at "$dentist_chart_other"; }
close_red() { red_at "$dentist_close_red"; }

first_evening || finish
open_solo_chooser || finish
shot chooser
solo_chooser_shows dentist || fail "the chooser did not open on the dentist"

solo_start_on '^Dentist: the chart' "the dentist's chair" || finish
# The chart and the bill are states of the window, whose close button follows them: greyed on every
# frame that shows the chart, red on every one that shows the bill. Each screenshot is checked
# against itself, however many frames a busy machine draws in a second.
# grey_through_chart: a fresh screenshot checked (a failure if it shows the chart with the close
# button red); true once the bill has come.
grey_through_chart() {
  peek || return 1
  if chart_shown && close_red; then
    fail "the close button is enabled during the chart"
    return 0
  fi
  log_has 0 '^Dentist: the bill'
}
wait_until "the pain chart" on_screen chart_shown || finish
close_red && fail "the close button is enabled during the chart"
shot chart
wait_until "the bill" grey_through_chart || finish
wait_until "the close button to turn red" on_screen close_red || finish
chart_shown && fail "the chart still shows over the bill"
shot bill
click "$dentist_close"
point "$rest_top"
# Gone: the window's pale teal no longer in its middle (the evening's slots are used up, so the
# control panel's buttons stay grey).
dentist_gone() {
  local r g b
  rgb "$dentist_middle" || return 1
  ! { [ "$g" -gt 190 ] && [ "$b" -gt 180 ] && [ "$r" -gt 140 ]; }
}
wait_until "the dentist's window to close" on_screen dentist_gone || finish
shot closed
finish
