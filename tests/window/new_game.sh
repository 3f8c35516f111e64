#!/usr/bin/env bash
# A new player's first game in a real window under its own X server, with the mouse and the
# keyboard: the main menu's start button opens the new-game screen; three names are typed into its
# fields in mixed case, and the game takes them so; the coat row is stepped and tinted with the
# colour map's pure blue; Start opens the intro diary; its Start begins the game, and on its first
# morning's page the figure's coat shows that blue. A screenshot of every step lands in
# /tmp/vorla2-newgame-*.png.
#
# The new-game screen is known by its colour map, the game by its first diary page in the log, the
# coat by the pure-blue pixels round the figure.
#
# Usage: new_game.sh <vorla2 executable> <source dir>
# window-test: sanitizer build too
set -u

shots=/tmp/vorla2-newgame
pass_message="main menu, new game, three mixed-case names, a blue coat, Start, the intro, Start, the blue coat in the game"
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

# Where the mouse rests between clicks: the top of the screen, clear of every button, field and
# the figure.
park() { point "$rest_new_game"; }
# blue_pixels GEOMETRY: how many pixels of the last screenshot inside GEOMETRY (WxH+X+Y) are a
# strong pure blue, as a tinted coat is; nothing else on these screens is.
blue_pixels() { probe count "$last_shot" "$1" blue && echo "$probe_reply"; }
enough_blue() { [ "$(blue_pixels "$1")" -gt 400 ]; }
# The intro: a diary sheet on the left, and no day page opened yet.
intro_page_shown() { intro_shown && ! log_has 0 '^Day page: '; }

xdotool windowfocus --sync "$wid" 2>/dev/null
park
wait_until "the main menu's buttons" on_screen main_menu_shown || finish
shot menu

# The start button: the new-game screen.
click "$menu_new_game"
park
wait_until "the new-game screen's colour map" on_screen new_game_shown || finish
shot new-game

# Three names, each typed into its field after a click on its text strip, what was there deleted
# first, at an ordinary typing speed; shift comes and goes between the letters. The first letter
# is upper case whatever was typed.
type_name() {
  click "$1"
  xdotool key --delay 40 --repeat 64 BackSpace
  xdotool type --delay 100 "$2"
}
type_name "$new_game_forename" "NaDiA"
type_name "$new_game_surname" "quist-O'Hara"
type_name "$new_game_town" "fernhollow"
park
wait_still "the typed names" "$new_game_names_box" 80 || finish
shot names

# The coat row (fourth from the top), then its next arrow until a coat is worn, tinted with the
# map's pure blue: four of six segments across, halfway down the map. A row without a coat takes no
# colour: the figure shows the click a frame or two later, or not at all.
read -r map_x map_y map_step <<<"$new_game_map"
click "$new_game_coat_row"
coat=""
for _ in $(seq 10); do
  peek
  figure=$(keep)
  click "$new_game_row_next"
  click $((map_x + 4 * map_step)) "$map_y"
  park
  quiet_until 3 on_screen differs "$figure" "$new_game_figure_box" 400
  if on_screen enough_blue "$new_game_figure_box"; then
    coat=1
    break
  fi
done
shot blue-coat
[ -n "$coat" ] || { fail "no coat took the map's blue"; finish; }

# Start, at the bottom right: the intro diary, signed with the typed forename.
click "$new_game_start"
wait_until "the intro diary" on_screen intro_page_shown || finish
wait_still "the intro's writing" "$sheet_text_box" || finish
shot intro

# The intro's Start: the game, on its first morning's page, where the figure stands beside the
# diary.
click "$intro_start"
wait_log_line "the game's first page" 0 '^Day page: waking up' || finish
grep -qxF "New game: NaDiA Quist-O'Hara of Fernhollow" "$log" ||
  fail "the names came out as typed by someone else: $(grep '^New game: ' "$log" || echo 'no new game line')"
park
wait_until "the first morning's page" on_screen day_page_button || finish
wait_still "the morning's page" "$sheet_text_box" || finish
shot morning
enough_blue "$game_figure_box" || fail "the figure in the game has no blue coat ($(blue_pixels "$game_figure_box") blue pixels)"
grep -q '^STAND-IN: GUI_MenuNew\|^STAND-IN: GUI_Tutorial::PrepareCharacter' "$log" &&
  fail "a replaced stand-in still logs: $(grep '^STAND-IN: GUI_MenuNew\|PrepareCharacter' "$log" | head -n1)"
finish
