#!/usr/bin/env bash
# A night at the cinema in a real window under its own X server, in a private world whose event
# table puts the cinema first, and whose cheats file makes the player persuasive and a film buff
# (film knowledge 1.0: every review readable): a new game's first evening (VORLA2_TEST_FIRST_EVENING,
# see lib/window_test_lib.sh); the social chooser paged to the cinema; a friend dragged onto it
# comes along; Socialise opens the film chooser with its stars lit; unticking popcorn dims the tub;
# the arrow shows the next film; watch runs the evening and its report opens.
# A screenshot of every step lands in /tmp/vorla2-cinema-*.png.
#
# Usage: cinema.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-cinema
pass_message="the cinema chosen, the film chooser with lit stars, popcorn declined, a film watched and the evening's report"
prepare_world() {
  printf '#,%s\n' persuasion,1.0 charisma,1.0 glob_movieknowledge,1.0 >"$work/res/data/cheats.txt"
  local table
  table=$(replace_data simulation/social_events.csv)
  # The cinema first among the rows. The table is Windows-1252: grep reads it as text.
  {
    grep -av '^#' "$src/data/simulation/social_events.csv"
    grep -a '^#,MOVIE,cinema,' "$src/data/simulation/social_events.csv"
    grep -a '^#' "$src/data/simulation/social_events.csv" | grep -av '^#,MOVIE,cinema,'
  } >"$table"
}
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/evening_out_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

first_evening "$rest_top" || finish
chooser_on cinema || finish
invite_friends 1 || finish
point "$rest_top"
shot social

# Socialise: the film chooser opens in the middle, with its hint above it (made with it, so drawn
# in the chooser's first frame).
peek
before=$(keep)
click "$social_go"
point "$rest_top"
wait_log_line "the film chooser" 0 '^Film chooser: open' || finish
wait_until "the film chooser drawn" on_screen differs "$before" "$film_box" 5000 || finish
shut_hint "$hint_above_ring" || finish
shot chooser

# Stars along the review panel's bottom: lit, not faint outlines. A lit star is white or gold; a
# faint one is the dialog showing through a dark film.
star_lit() {
  local r g b
  rgb "$1" "$film_stars_y" && [ "$r" -gt 200 ] && [ "$g" -gt 150 ]
}
for x in $film_stars_x; do
  on_screen star_lit "$x" || fail "the star at $x is not lit: $(pixel "$x" "$film_stars_y")"
done

# The popcorn tick: the tub dims.
with_popcorn=$(keep)
click "$film_popcorn"
point "$rest_top"
wait_until "the popcorn tub to dim" on_screen differs "$with_popcorn" "$film_tub_box" 400 || finish
shot no-popcorn

# The next arrow shows the second film.
click "$film_next"
point "$rest_top"
wait_log_line "the second film" 0 '^Film chooser: 1 ' || finish
shot second-film

# Watch: the film runs and the evening's report opens.
reports=$(grep -c '^Post-mortem: cinema' "$log")
click "$film_watch"
point "$rest_top"
wait_log_line "the film to be watched" 0 '^Film chooser: watching ' || finish
wait_log_line "the evening's report" "$reports" '^Post-mortem: cinema' || finish
report_faded_in || finish
close_report_hint || finish
shot report
running || fail "the game ended"
finish
