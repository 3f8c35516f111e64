#!/usr/bin/env bash
# Books, magazines and gifts in a real window under its own X server. A saved game
# (tests/fixtures/savegame/reading_evening.xml), in the evening, whose player owns a bunch of flowers,
# a half-read physics book and an issue of a magazine is loaded from the load menu. On the assets
# panel the book opens its details; Read spends the evening on it and the reading dialog opens;
# Escape closes it. The magazine's issue and the gift each open their dialog, and Escape leaves
# each. A screenshot of every step lands in /tmp/vorla2-books-*.png.
#
# Usage: books.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-books
pass_message="a save loaded, the book's details, an evening's reading and its dialog, the magazine's and the gift's dialogs, Escape leaving each"

prepare_world() {
  put_save reading_evening.xml "reading evening"
}

source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

# The assets panel's icons, in the table's order: the flowers, the book, the magazine's issue.
read -r icon_x icon_y icon_step <<<"$assets_icons"
gift_icon="$icon_x $icon_y"
book_icon="$((icon_x + icon_step)) $icon_y"
magazine_icon="$((icon_x + 2 * icon_step)) $icon_y"

# frame_of GEOMETRY: a point of the title bar of a dialog laid over the rectangle; frame_at POINT:
# the teal of a dialog's title bar there (the town behind it takes every colour of the day, but
# never that one).
frame_of() {
  local x y
  IFS='x+' read -r _ _ x y <<<"$1"
  echo "$((x + 20)) $((y + 12))"
}
frame_at() {
  local r g b
  rgb "$@" && [ "$g" -gt 170 ] && [ "$g" -gt $((r + 20)) ] && [ "$b" -gt $((r + 10)) ] && [ "$r" -gt 120 ]
}
no_frame_at() { ! frame_at "$@"; }

# open_dialog NAME POINT GEOMETRY: a click on an asset icon (or button) until its dialog lies over
# the rectangle, and has stopped moving there; then its screenshot.
open_dialog() {
  click "$2"
  point "$rest_low"
  wait_until "the $1 dialog" on_screen frame_at "$(frame_of "$3")" || return 1
  wait_still "the $1 dialog" "$3" || return 1
  close_hint
  shot "$1"
}

# escape_dialog NAME GEOMETRY: Escape until the dialog has left the rectangle.
escape_dialog() {
  xdotool key --window "$wid" Escape
  wait_until "Escape to close the $1 dialog" on_screen no_frame_at "$(frame_of "$2")"
}

load_first_save || finish
day_to_evening || finish
close_hint
shot evening

# The book's details; its Read button gold while the day lasts.
open_dialog book-details "$book_icon" "$book_box" || finish
on_screen is_gold "$book_read_rim" || { fail "the book's Read button is not lit"; finish; }
open_dialog reading "$book_read_rim" "$reading_box" || finish
grep -q 'STAND-IN: GUI_BookReading' "$log" && fail "the reading dialog is a stand-in"
escape_dialog reading "$reading_box" || finish
point "$rest_sheet"
shot reading-closed

# The magazine's issue.
open_dialog magazine "$magazine_icon" "$magazine_box" || finish
escape_dialog magazine "$magazine_box" || finish

# The gift: without a partner only Take it back is lit.
open_dialog gift "$gift_icon" "$gift_box" || finish
on_screen is_gold "$gift_take_back_rim" || fail "the gift's Take it back button is not lit"
escape_dialog gift "$gift_box" || finish
shot left

leave_and_quit
finish
