#!/usr/bin/env bash
# The end of the game in a real window under its own X server. A new game starts on the evening of
# the last day of the game's tenth year (VORLA2_TEST_LAST_DAY_OF_YEAR=10 and VORLA2_TEST_FIRST_EVENING,
# see lib/window_test_lib.sh); the evening is spent alone and the day ended, and its night opens the
# end-of-game page: the review's page without its continue icon, with "Main menu" and "Play on" on
# the panel. "Play on" finishes that night and opens the next morning at once (the second day, not a
# third: no second night). The page's other button is end_of_game_menu.sh's. A screenshot of every
# step lands in /tmp/vorla2-endgame-*.png.
#
# Usage: end_of_game.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-endgame
pass_message="the end of the game, and playing on into the next morning"
export VORLA2_TEST_LAST_DAY_OF_YEAR=10 VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

first_evening_to_night || finish
# The page comes with its buttons (fireworks go off over it and never stop moving).
wait_until "the end-of-game page" on_screen end_game_buttons || finish
review_page || fail "no birthday cake on the end-of-game page"
shot end-of-game
day_page_button && fail "a continue icon at the bottom right of the end-of-game page"

# Play on: the rest of the night, then the next morning.
mornings=$(grep -c '^Day page: waking up' "$log")
click "$end_play_on"
wait_log_line "Play on to open the morning" "$mornings" '^Day page: waking up' || finish
point "$rest_sheet"
# The morning's page, drawn with its big button; the end-of-game page must not lie over it in the
# same picture.
wait_until "the morning's page" on_screen day_page_button || finish
end_game_buttons && fail "the end-of-game page is still drawn over the morning"
shot played-on
morning=$(grep '^Day page: waking up' "$log" | tail -n1)
case "$morning" in
*", day 2)") ;;
*) fail "the morning after playing on is not day 2: $morning" ;;
esac

# Escape and OK back to the main menu, then Escape and OK to quit.
leave_and_quit || finish
finish
