#!/usr/bin/env bash
# The town's people on the in-game screen, in a real window under its own X server: a new game's
# first evening (VORLA2_TEST_FIRST_EVENING, see lib/window_test_lib.sh) shows the player's friends in
# a column round the avatar; a click on a friend lays out that friend's acquaintances; a right click
# opens the friend's person window, whose two tabs are looked at in turn; a right click on the
# window closes it. A screenshot of every step lands in /tmp/vorla2-people-*.png.
#
# Usage: people.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-people
pass_message="the friend column, a friend's acquaintances, the person window and its two tabs"
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/evening_out_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

# Sky is bluer than it is red; a face, a bar or a window is not.
not_sky() {
  local r g b
  rgb "$@" && [ "$b" -lt $((r + 20)) ]
}
friends=$(friend_count)
# The person window's picture, from its top left (points.sh).
# offset POINT OFFSET: the point OFFSET ("DX DY") away from POINT.
offset() {
  local x y dx dy
  read -r x y <<<"$1"
  read -r dx dy _ <<<"$2"
  echo "$((x + dx)) $((y + dy))"
}
window_box() {
  local dx dy w h
  read -r dx dy w h <<<"$person_box_offset"
  echo "${w}x${h}+$(($1 + dx))+$(($2 + dy))"
}

first_evening "$rest_left" || finish

# The friend column: every friend's face where the layout puts it.
shot friend-column
for i in $(seq 0 $((friends - 1))); do
  not_sky "$(friend_x "$i")" "$(friend_y "$i")" || fail "no friend's icon at $(friend_x "$i"),$(friend_y "$i")"
done
column_shot=$(keep)

# Resting the mouse on the first friend brings up the icon's tooltip under it, once the tooltip's
# delay has passed.
# (The figure beside it blinks: the tooltip is looked for between the two.)
point "$(friend_x 0)" "$(friend_y 0)"
wait_until "the friend's tooltip" on_screen differs "$column_shot" "120x80+$(($(friend_x 0) - 30))+$(($(friend_y 0) + 25))" 300 || finish
shot friend-tooltip
point "$rest_left"

# A click on the middle friend: its acquaintances stand in a column at x 385. The town behind moves
# (clouds, a passing helicopter), but a column of faces changes far more.
mid=$((friends / 2))
click "$(friend_x "$mid")" "$(friend_y "$mid")"
point "$rest_left"
wait_until "the friend's acquaintances at x 385" on_screen differs "$column_shot" "$acquaintance_column" 1500 || finish
shot acquaintances
acquaintances_shot=$(keep)

# A right click on the friend: the person window opens at the mouse, on the summary tab.
x=$(friend_x "$mid")
y=$(friend_y "$mid")
read -r max_x max_y <<<"$person_window_limit"
wx=$((x < max_x ? x : max_x))
wy=$((y < max_y ? y : max_y))
point "$x" "$y"
xdotool click 3
wait_until "the person window at $wx,$wy" on_screen differs "$acquaintances_shot" "$(window_box "$wx" "$wy")" 3000 || finish
point "$(offset "$x $y" "$person_rest_offset")"
shot person-summary
summary_shot=$(keep)

# The interests tab: its button sits on the frame, right of the summary's.
click "$(offset "$wx $wy" "$person_interests_offset")"
point "$(offset "$wx $wy" "$person_rest_offset")"
wait_until "the interests tab" on_screen differs "$summary_shot" "$(window_box "$wx" "$wy")" 300 || finish
shot person-interests
interests_shot=$(keep)

# A right click on the window closes it: the scene shows again where it lay (most of the window's
# middle changes; the sky behind it moves on with the evening, so it is not compared with before).
point "$(offset "$wx $wy" "$person_close_offset")"
xdotool click 3
point "$rest_left"
wait_until "the person window to close after a right click on it" on_screen \
  differs "$interests_shot" "$(window_box "$wx" "$wy")" 20000 || finish
shot closed
running || fail "the game ended"
finish
