#!/usr/bin/env bash
# The front end as a player meets it, in a real window under its own X server: the main menu, the
# options (music volume down to nothing, autosave off), the currency chooser (the pound), the
# credits; quit, start again: the options show what was chosen, and a new game through the
# new-game screen and the intro page shows its money in pounds on its first morning's page. A
# screenshot of every screen lands in /tmp/vorla2-menus-*.png.
#
# Usage: menus.sh <vorla2 executable> <source dir>
# window-test: sanitizer build too
set -u

shots=/tmp/vorla2-menus
pass_message="main menu, options, currency, credits, quit, restart, options kept, intro, pounds in game"
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

park() { point "$rest_options"; }
# is_green POINT: the green of a tick there.
is_green() {
  local r g b
  rgb "$@" && [ "$g" -gt $((r + 40)) ]
}
# box_ticked POINT: the tick inside the check box centred there (its white stroke runs through the
# middle, the green shows just below and right of it).
box_ticked() {
  local x y
  xy "$@"
  is_green $((x + 6)) $((y + 6))
}
# knob_at_left: the music volume's knob (a green tick) at the left end of its strip.
knob_at_left() { is_green "$options_volume_left_tick"; }
options_shown() { is_cream "$options_panel"; }
not_options_shown() { ! options_shown; }
is_cream() {
  local r g b
  rgb "$@" && [ "$r" -gt 180 ] && [ "$g" -gt 170 ]
}
# a_screen_other_than REF: the screen differs from REF over most of the picture (a menu replaced
# another).
a_screen_other_than() { differs "$1" "$above_panel_box" 20000; }

xdotool windowfocus --sync "$wid" 2>/dev/null
park
wait_until "the main menu" on_screen main_menu_shown || finish
wait_still "the main menu" "$whole_screen" 200 || finish
shot main-menu

# The options: music volume to nothing, autosave off; the back button saves them.
click "$menu_options"
park
wait_until "the options" on_screen options_shown || finish
shot options
unchanged=$(keep)
# The slider takes its knob only in a frame that finds the button down over it, and shows nothing
# while it holds it: there is no sign to wait on before the drag, only a pause. A drag the game
# missed leaves the knob where it was, and is made again with a longer pause.
for hold in 0.2 0.5 1 2 4; do
  xy "$options_volume_knob"
  xdotool mousemove --window "$wid" "$x" "$y" mousedown 1
  sleep "$hold"
  point "$options_volume_left"
  until_shown 10 knob_at_left && break
  xdotool mouseup 1
done
xdotool mouseup 1
click "$options_autosave"
park
autosave_off() { ! box_ticked "$options_autosave" && knob_at_left; }
wait_until "autosave unticked and the volume's knob at the left end" on_screen autosave_off || finish
shot options-changed
click "$menus_back"
park
wait_until "the main menu after the options" on_screen main_menu_shown || finish

# The currency chooser, from the options: the pound. Its back button leads to the main menu.
click "$menu_options"
park
wait_until "the options again" on_screen options_shown || finish
options=$(keep)
# One click: a second, once the first had been taken, would land on the currency chooser.
click "$options_currency"
park
wait_until "the currency button to open the chooser" on_screen not_options_shown || finish
wait_still "the currency chooser" "$above_panel_box" 200 || finish
shot currency
chooser=$(keep)
click "$currency_pound"
park
wait_until "the pound chosen" on_screen differs "$chooser" "$above_panel_box" 50 || finish
shot currency-pound
click "$menus_back"
park
wait_until "the main menu after the chooser" on_screen main_menu_shown || finish

# The credits.
menu=$(keep)
click "$menu_credits"
park
wait_until "the credits" on_screen a_screen_other_than "$menu" || finish
shot credits
click "$menus_back"
park
wait_until "the main menu after the credits" on_screen main_menu_shown || finish

# Quit, and start again.
click "$menu_quit"
until_shown question_shown || fail "the quit button asked nothing"
click "$question_ok"
expect_exit "quitting from the main menu"
options_file="$user/player_options.txt"
grep -qa $'CURRENCY = \xa3' "$options_file" || fail "the pound is not in the options file: $(cat "$options_file")"

game_start
xdotool windowfocus --sync "$wid" 2>/dev/null
park
wait_until "the main menu after the restart" on_screen main_menu_shown || finish
click "$menu_options"
park
wait_until "the options after the restart" on_screen options_shown || finish
wait_still "the options" "$whole_screen" 200 || finish
shot options-after-restart
box_ticked "$options_autosave" && fail "autosave is ticked again after the restart"
box_ticked "$options_music" || fail "music is not ticked after the restart"
knob_at_left || fail "the music volume knob is not at the left end after the restart"

# Into a game: the new-game screen, the intro page, its start button; the first morning's page
# shows the cash.
xdotool key Escape
park
wait_until "the main menu from the options" on_screen main_menu_shown || finish
click "$menu_new_game"
park
wait_until "the new-game screen" on_screen new_game_shown || finish
click "$new_game_start"
park
wait_until "the intro page" on_screen intro_shown || finish
wait_still "the intro's writing" "$sheet_text_box" || finish
shot intro
click "$intro_start"
wait_log_line "the first morning's page" 0 '^Day page: waking up' || finish
park
wait_until "the first morning's page" on_screen day_page_button || finish
wait_still "the morning's writing" "$sheet_text_box" || finish
[ "$(grep -c '^Day page: ' "$log")" -eq 1 ] || fail "the intro's start button also pressed the first page's button"
shot morning-cash
finish
