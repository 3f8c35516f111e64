#!/usr/bin/env bash
# The yearly review in a real window under its own X server. A new game starts on the evening of the
# last day of the game's first year (VORLA2_TEST_LAST_DAY_OF_YEAR=1 and VORLA2_TEST_FIRST_EVENING, see
# lib/window_test_lib.sh); the evening is spent alone and the day ended, and its night opens the
# review over the sunset: the cake, the year's lines and statistics, and the continue button at the
# bottom right. Continue opens the next morning, which is the second day of the game. A screenshot of
# every step lands in /tmp/vorla2-review-*.png.
#
# Usage: yearly_review.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-review
pass_message="the last day of a year, its review, and the morning after the review's continue"
export VORLA2_TEST_LAST_DAY_OF_YEAR=1 VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

first_evening_to_night || finish
wait_until "the yearly review" on_screen review_page || finish
end_game_buttons && fail "the yearly review shows the end-of-game buttons"
wait_until "the review's continue button" on_screen day_page_button || fail "no continue button at the bottom right of the review ($(pixel "$page_button_face"))"
shot review

# The continue button's tooltip, once its delay has passed, then the button: the screen fades and
# the next morning opens.
review=$(keep)
point "$review_continue"
wait_until "the continue button's tooltip" on_screen differs "$review" "$review_continue_tip_box" 300 || finish
shot review-tooltip
mornings=$(grep -c '^Day page: waking up' "$log")
click "$review_continue"
wait_log_line "the review's continue to open the morning" "$mornings" '^Day page: waking up' || finish
point "$rest_sheet"
# The morning's page, with the review no longer drawn over it.
morning_page() { sheet_at "$page_sheet" && ! review_page; }
wait_until "the morning's page" on_screen morning_page || finish
shot next-morning
morning=$(grep '^Day page: waking up' "$log" | tail -n1)
case "$morning" in
*", day 2)") ;;
*) fail "the morning after the review is not day 2: $morning" ;;
esac

# Escape and OK back to the main menu, then Escape and OK to quit.
leave_and_quit || finish
finish
