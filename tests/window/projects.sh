#!/usr/bin/env bash
# The long projects in a real window under its own X server, in a private world whose solo table
# offers the theory and the story every evening: a new game's first evening with two activities
# (VORLA2_TEST_FIRST_EVENING=2, see lib/window_test_lib.sh), the solo chooser on the theory shows the
# theory's panel (title, progress, bar); its start button runs the evening and the theory's progress
# dialog opens; its close button shuts it. For the second activity the chooser's arrow moves on to
# the story, whose evening opens the story's dialog with the contacts. Screenshots land in
# /tmp/vorla2-projects-*.png.
#
# Usage: projects.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-projects
pass_message="the theory's panel, the theory dialog, the story dialog, both closed"
prepare_world() {
  solo_table '#,,sciencetheory,Work on your theory,"Out with the notebooks.",thinker,0,Call(developtheory),0,sciencetheory,0,0,0,-1,-1,1,1,1,1,1,1,1,,"tiredness,0.04,0.6",#' \
    '#,,story,Investigate a story,"Follow the leads.",reporter,0,Call(investigatestory),0,story,0,0,0,-1,-1,1,1,1,1,1,1,1,,"tiredness,0.04,0.6",#'
}
export VORLA2_TEST_FIRST_EVENING=2
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/solo_evening_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

# A project dialog, 460 x 360 in the middle, with its close button's red at the top right.
dialog_close_red() { red_at "$project_close_red"; }
dialog_gone() { ! dialog_close_red; }

# project_evening LOGLINE NAME: the start button, the project's dialog, a screenshot, its close.
project_evening() {
  solo_start_on "$1" "the $2 evening" || return 1
  wait_until "the $2 dialog" on_screen dialog_close_red || return 1
  shot "$2"
  click "$project_close"
  point "$rest_sheet"
  wait_until "the $2 dialog to close" on_screen dialog_gone
}

first_evening || finish
open_solo_chooser || finish
solo_chooser_shows sciencetheory || fail "the chooser did not open on the theory"
shot panel
project_evening '^Theory details: ' theory || finish
# The day's first activity brought the weekend's hint: it opens back on the evening, once the
# dialog has gone.
wait_until "the weekend's hint" on_screen hint_at "$hint_lower_ring" || finish
close_hint "$hint_lower_ring" || finish

# The second activity: the arrow moves on to the story.
on_to_next_evening || finish
open_solo_chooser || finish
before=$(grep -c '^Solo chooser: ' "$log")
click "$solo_next"
point "$rest_sheet"
wait_log_line "the chooser's next arrow" "$before" '^Solo chooser: ' || finish
solo_chooser_shows story || fail "the arrow did not move on to the story"
shot story-panel
project_evening '^Story details: ' story || finish
finish
