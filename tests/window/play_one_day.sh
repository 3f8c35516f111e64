#!/usr/bin/env bash
# Plays one whole day in a real window under its own X server, as a player would, with the mouse:
# from the main menu into a new game, the way to work changed in the morning's commute chooser
# (which the morning page then names), through the morning's diary pages, the evening (an evening
# alone from the control panel's solo activity chooser, twice on a two-evening day), the end-of-day
# prompt and the end-day button, to the next morning, whose date has moved on; the second day's
# pages up to the evening, with the after-work page's news of a dirty home and the evening's hint
# about it (the night's, shown where the player sees it). Then Escape asks to leave the game and OK
# goes back to the main menu. A screenshot of every step lands in
# /tmp/vorla2-day-*.png (or $VORLA2_DAY_SHOTS-*.png).
#
# The pages say in the debug log which page opened ("Day page: ..."), so the script knows where the
# day stands without reading the screen. Every click waits until its target is drawn (the menu's
# buttons, a page's big button under its new title, the control panel, the chooser's button, the
# question's OK), however slow the machine; only a wait that outlasts the shared deadline fails.
#
# Usage: play_one_day.sh <vorla2 executable> <source dir>
# window-test: sanitizer build too
set -u

shots=${VORLA2_DAY_SHOTS:-/tmp/vorla2-day}
pass_message="main menu, new game, the day's pages, the evening, end day, the next morning and its pages to the after-work page, back to the menu"
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

pages() { grep -c -- '^Day page: ' "$log"; }
# Where the mouse rests between clicks, so that no hover or tooltip gets into the checks: the
# diary sheet on a page, open sky in the evening and the menu.
park() { point "$rest_sheet"; }
# page_drawn REF: a diary page in the last screenshot (the sheet, the big button at the bottom
# right) whose title differs from the one in the picture REF.
page_drawn() { sheet_at "$page_sheet" && day_page_button && differs "$1" "$page_title_box"; }
# The solo chooser's start button, left of its label.
chooser_open() { is_gold "$solo_start_rim"; }
# main_menu_leaving: the main menu's options button, and no question any more; the mouse may
# still rest on the question's OK, over the menu's logo.
main_menu_leaving() { is_gold "$menu_options_rim" && ! question_shown; }
chooser_closed_panel() { ! chooser_open && evening_panel; }

# The main menu, then a new game through the new-game screen and the intro page.
xdotool windowfocus --sync "$wid" 2>/dev/null
park
wait_until "the main menu's buttons" on_screen main_menu_shown || finish
shot menu
menu_shot=$(keep)
# A home already dirty at the start: the night's dirt step leaves news for the second day's
# after-work page. The file lands in the private world's data folder, never in the repository.
printf '#,glob_dirt,0.6
' >"$work/res/data/cheats.txt"
new_game_from_menu || finish
wait_log_line "New game to open a morning page" 0 '^Day page: waking up' || finish
park
wait_until "the first morning's page" on_screen page_drawn "$menu_shot" || finish
wait_log_line "the morning's text written in" 0 '^Day page written: waking up' || finish
shot wake-up
page_shot=$(keep)
first_morning=$(grep '^Day page: waking up' "$log" | tail -n1)
echo "first morning: $first_morning"

# The way to work: the morning page's "Change how you travel" opens the chooser over the page (its
# gold choose button across the middle of the screen), with its hint above it, closed once read); the right arrow shows the next way, the bus,
# and the choose button takes it, which closes the chooser over the morning page again.
chooser_shown() { is_gold "$commute_choose_rim"; }
chooser_gone() { ! chooser_shown && page_drawn "$menu_shot"; }
click "$page_change_commute"
park
wait_until "the commute chooser" on_screen chooser_shown || finish
shot commute-chooser
close_hint "$hint_raised_ring" || finish
chooser_shot=$(keep)
click "$commute_next"
park
wait_until "the chooser's next way to work" on_screen differs "$chooser_shot" "$commute_way_box" || finish
shot commute-chooser-bus
click "$commute_choose"
park
wait_until "the chooser to close after the choice" on_screen chooser_gone || finish
# The morning page names the way just chosen, not the old one.
shot wake-up-new-way
differs "$page_shot" "$page_body_box" || fail "the morning page did not change its plan for the new way to work"

# The day's pages: each has its one big button at the bottom right. A press that opens no new page
# has started the evening.
play_pages() {
  local before page
  for _ in $(seq 6); do
    before=$(pages)
    click "$page_button"
    wait_until "a new page or the evening after the page's button" page_or_evening "$before" || return 1
    park
    [ "$(pages)" -gt "$before" ] || return 0
    page=$(grep '^Day page: ' "$log" | tail -n1 | sed 's/^Day page: \([a-z ]*\) (.*/\1/; s/ /-/g')
    wait_until "the page \"$page\"" on_screen page_drawn "$page_shot" || return 1
    # The first work day's hint, above the diary sheet's title: looked at, then closed.
    if on_screen hint_shown "$hint_raised_ring"; then
      shot "$page-hint"
      close_hint "$hint_raised_ring" || return 1
    fi
    shot "$page"
    page_shot=$(keep)
  done
  fail "no evening after the day's pages"
  return 1
}
play_pages || finish

# The evening: the in-game screen with the control panel.
shot evening

# One evening alone per evening slot, from the control panel's solo button: the chooser opens on
# the first activity of the evening (cleaning), the arrows page on and back, on again, and the start
# button spends the slot on the second activity, so the home stays dirty for the next day.
for _ in 1 2; do
  choosers=$(grep -c '^Solo chooser: ' "$log")
  click "$panel_solo"
  wait_log_line "the solo button to open the chooser" "$choosers" '^Solo chooser: ' || finish
  park
  wait_until "the solo chooser's start button" on_screen chooser_open || finish
  if on_screen hint_shown "$hint_solo_ring"; then
    shot solo-chooser-hint
    close_hint "$hint_solo_ring" || finish
  fi
  shot evening-chooser
  first=$(grep '^Solo chooser: ' "$log" | tail -n1)
  pages=$(grep -c '^Solo chooser: ' "$log")
  click "$solo_next"
  wait_log_line "the chooser's next arrow" "$pages" '^Solo chooser: ' || finish
  park
  shot evening-chooser-next
  pages=$(grep -c '^Solo chooser: ' "$log")
  click "$solo_previous"
  wait_log_line "the chooser's previous arrow" "$pages" '^Solo chooser: ' || finish
  park
  [ "$(grep '^Solo chooser: ' "$log" | tail -n1)" = "$first" ] || fail "the arrows did not come back to the first activity"
  pages=$(grep -c '^Solo chooser: ' "$log")
  click "$solo_next"
  wait_log_line "the chooser's next arrow again" "$pages" '^Solo chooser: ' || finish
  park
  evenings=$(grep -c '^Solo evening: ' "$log")
  click "$solo_start"
  wait_log_line "the evening alone" "$evenings" '^Solo evening: ' || finish
  grep '^Solo evening: ' "$log" | tail -n1 | grep -vq '^Solo evening: clean ' || fail "the start button cleaned the house"
  park
  left=$(grep '^Solo evening: ' "$log" | tail -n1 | sed 's/.*today: \([0-9-]*\)).*/\1/')
  [ "$left" -le 0 ] && break
  wait_until "the chooser to close over the control panel" on_screen chooser_closed_panel || finish
done

# The day is over: the prompt's gold arrow points at the end-day button.
wait_until "the end-of-day arrow" on_screen day_arrow || finish
shot end-of-day
night_shot=$(keep)

# End day: the night, and the next morning's page with the next date.
mornings=$(grep -c '^Day page: waking up' "$log")
click "$panel_end_day"
wait_log_line "end day to open the next morning" "$mornings" '^Day page: waking up' || finish
park
wait_until "the next morning's page" on_screen page_drawn "$night_shot" || finish
shot next-morning
second_morning=$(grep '^Day page: waking up' "$log" | tail -n1)
echo "next morning:  $second_morning"
[ "$second_morning" != "$first_morning" ] || fail "the date did not move on"
case "$second_morning" in
*", day 2)") ;;
*) fail "the next morning is not day 2: $second_morning" ;;
esac

# The second day: the home got dirty in the night, so after the trip home the after-work page tells
# of it before the evening, and the evening brings the night's hint about the mess.
page_shot=$(keep)
play_pages || finish
grep -q '^Day page: after work' "$log" || fail "no after-work page on the second day"
wait_log_line "the dirty home's hint on the evening" 0 '^Hint: dirt_threshhold ' || finish
wait_until "the dirty home's hint" on_screen hint_at "$hint_ring" || finish
shot second-evening

# Escape with no dialog open asks whether to leave the game (with a hint up it closes the hint
# first); OK goes back to the main menu.
close_windows
xdotool key Escape
wait_until "the question whether to leave the game" on_screen question_shown || finish
shot quit-question
click "$question_ok"
wait_until "the main menu after leaving the game" on_screen main_menu_leaving || finish
park
wait_until "the main menu after leaving the game" on_screen main_menu_shown || finish
# The New game button as it was at the start; the hover it had under the question's OK may take a
# few slow frames to fade.
new_game_at_start=$(last_shot=$menu_shot pixel "$menu_new_game_face")
new_game_as_at_start() { [ "$(pixel "$menu_new_game_face")" = "$new_game_at_start" ]; }
wait_until "the main menu's New game button as at the start ($new_game_at_start)" \
  on_screen new_game_as_at_start || finish
shot back-to-menu

# Escape in the main menu asks too; OK ends the program cleanly.
xdotool key Escape
wait_until "the question whether to quit" on_screen question_shown || finish
click "$question_ok"
expect_exit "confirming the quit"
finish
