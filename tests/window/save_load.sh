#!/usr/bin/env bash
# Saving and loading as a new player meets them, in a real window under its own X server: a new
# game's first evening (VORLA2_TEST_FIRST_EVENING, see lib/window_test_lib.sh) played to the next
# morning (the night leaves the autosave), Escape to the main menu, Save, the name typed as "first
# life", Save; Load lists it beside "autosave" and brings the game back on the same morning with the
# same cash. Seven saves scroll with the mouse wheel; a save's bin removes its
# file; a save cut in half is refused with a notice, and Resume goes back to the game as it was.
# A screenshot of every step lands in /tmp/vorla2-saveload-*.png.
#
# Usage: save_load.sh <vorla2 executable> <source dir>
# window-test: sanitizer build too
set -u

shots=/tmp/vorla2-saveload
pass_message="a night, save as first life, load it back on the same morning, the wheel, a bin, a cut save refused, resume"
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

saves="$user/savegames"
park() { point "$rest_sheet"; }
gone_file() { [ ! -e "$1" ]; }
# The menus' panel with the name box (save) or without it (load): the cream panel beside the
# black box, or the cream panel where the box would be.
save_menu_shown() {
  local r g b
  rgb "$save_box_corner" && [ "$r" -lt 30 ] && [ "$g" -lt 30 ] && [ "$b" -lt 30 ] || return 1
  rgb "$save_panel" && [ "$r" -gt 150 ] && [ "$g" -gt 140 ]
}
# A morning's diary page: the sheet and the dark big button at the bottom right.
morning_page() { sheet_at "$page_sheet" && day_page_button; }
# red_in GEOMETRY: how many pixels of the last screenshot inside WxH+X+Y are a clear red.
red_in() { probe count "$last_shot" "$1" red && echo "$probe_reply"; }
mornings() { grep -c -- '^Day page: waking up' "$log"; }
open_menu() {  # open_menu BUTTON CHECK WHAT
  click "$1"
  park
  wait_until "$3" on_screen "$2"
}
to_main_menu() {
  xdotool key Escape
  wait_until "the question whether to leave the game" on_screen question_shown || return 1
  click "$question_ok"
  park
  wait_until "the main menu" on_screen main_menu_shown
}

# The first evening and its night, saved under "autosave".
first_evening_to_night || finish
wait_log_line "the second morning" 1 '^Day page: waking up' || finish
park
wait_until "the second morning's page" on_screen morning_page || finish
shot second-morning
morning_shot=$(keep)
morning_line=$(grep '^Day page: waking up' "$log" | tail -n1)
[ -f "$saves/autosave.xml" ] || fail "no autosave after the night: $(ls "$saves" 2>&1)"

# Save as "first life".
to_main_menu || finish
open_menu "$menu_save" save_menu_shown "the save menu" || finish
shot save-menu
# The name's box above the Save button (its text centred, so each letter moves the ones before it);
# its letters each seen before the next (type_seen), past its blinking caret's 60 pixels. The old
# name goes first, to an empty box (the caret alone, blinking, in the box's middle).
xdotool key --delay 40 --repeat 40 BackSpace
wait_still "the emptied name" "$save_name_box" 80 || finish
type_seen "$save_name_box" "first life" 80 || finish
shot save-named
click "$save_button"
park
wait_until "the main menu after saving" on_screen main_menu_shown || finish
[ -f "$saves/first life.xml" ] || fail "no \"first life.xml\" after Save: $(ls "$saves" 2>&1)"

# Load lists both; "first life" (the second row) comes back on the same morning with the same cash.
open_menu "$menu_load" load_menu_shown "the load menu" || finish
shot load-menu
before=$(mornings)
click "$(load_row 2)"
park
wait_log_line "the loaded game's morning page" "$before" '^Day page: waking up' || finish
wait_until "the loaded morning's page" on_screen morning_page || finish
shot loaded
loaded_line=$(grep '^Day page: waking up' "$log" | tail -n1)
[ "$loaded_line" = "$morning_line" ] || fail "loaded \"$loaded_line\", saved \"$morning_line\""
# The cash, in the panel along the bottom.
differs "$morning_shot" "$game_cash_box" 40 && fail "the cash differs after loading (see $shots-*-loaded.png)"

# Seven saves: the wheel shows the second to the seventh, and a bin removes its file.
for n in 2 3 4 5 6; do cp "$saves/first life.xml" "$saves/life $n.xml"; done
to_main_menu || finish
open_menu "$menu_load" load_menu_shown "the load menu with seven saves" || finish
shot seven-saves
top_shot=$(keep)
point "$load_list_middle"
xdotool click 5
park
wait_until "the wheel to scroll the list" on_screen differs "$top_shot" "$load_list_box" || finish
shot wheel-down
scrolled=$(keep)
point "$load_list_middle"
xdotool click 5
park
# A second turn at the foot of the list moves nothing: the bin of the last row is the sixth save's.
read -r _ bin_y <<<"$(load_row 6)"
click "$load_bin_x" "$bin_y"
park
wait_until "the bin to remove \"life 6.xml\"" gone_file "$saves/life 6.xml" || finish
[ -f "$saves/life 5.xml" ] || fail "the bin took another save: $(ls "$saves")"
wait_until "the list without the removed save" on_screen differs "$scrolled" "$load_list_box" || finish
shot after-delete

# A save cut in half is refused with a notice; Resume goes back to the game as it was.
size=$(stat -c %s "$saves/first life.xml")
head -c $((size / 2)) "$saves/first life.xml" >"$saves/broken.xml"
click "$menus_back"
park
wait_until "the main menu after the load menu" on_screen main_menu_shown || finish
open_menu "$menu_load" load_menu_shown "the load menu with the cut save" || finish
top_shot=$(keep)
point "$load_list_middle"
xdotool click --repeat 3 --delay 200 4
park
before=$(mornings)
click "$(load_row 2)"
park
notice_shown() { [ "$(red_in "$load_notice_box")" -gt 50 ]; }
wait_until "a notice in red after the cut save" on_screen notice_shown || finish
shot refused
[ "$(mornings)" = "$before" ] || fail "the cut save opened a page"
click "$menus_back"
park
wait_until "the main menu after the refusal" on_screen main_menu_shown || finish
open_menu "$menu_resume" morning_page "the game's page after Resume" || finish
shot resumed
[ "$(grep '^Day page: waking up' "$log" | tail -n1)" = "$morning_line" ] || fail "the game moved on after the refusal"

grep -q 'STAND-IN: GUI_Menu' "$log" && fail "a menu stand-in ran: $(grep 'STAND-IN: GUI_Menu' "$log")"
grep -q 'STAND-IN: SIM_SaveGame::SaveGame' "$log" && fail "the save ran as a stand-in"
finish
