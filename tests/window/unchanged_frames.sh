#!/usr/bin/env bash
# The game leaves a frame undrawn when it would show the same picture as the one on screen. This
# plays the same steps twice in a real window, once drawing every frame (VORLA2_DRAW_EVERY_FRAME=1)
# and once skipping unchanged ones, and the screenshots of the two runs must be the same: the idle
# main menu, a button under the pointer and the pointer gone again, the quit question opened and
# closed, and a new game's first page. The skipping run must really have skipped frames (the
# renderer's count at exit), the other none. A picture that differs is kept as PNG files, as drawn
# every frame and as drawn skipping, in the script's private folder, which a failure leaves behind
# (the failure names the files). The morning page's reference is taken only once the game has said
# that the page has written all of its text: on a slow machine the pencil can be slow enough for
# two looks in a row to be alike while it is still writing.
#
# Usage: unchanged_frames.sh <vorla2 executable> <source dir>
# window-test: sanitizer build too
set -u

pass_message="the same screenshots with and without skipping unchanged frames"
# Each run's new game draws its figure from the presets: one preset makes it the same figure.
one_preset=casual_man.txt
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"

# look NAME: drawing every frame, the screenshot NAME once the picture has stopped changing (two in
# a row the same, byte for byte); skipping, a wait until the picture is the same as that one. Each
# wait has the library's deadline. The pictures stay in the private folder, where another run of
# this script on the machine (the other build's) cannot replace or remove them.
look() {
  local now="$work/now.ppm" previous="$work/previous.ppm" reference="$work/reference-$1.ppm"
  local end=$((SECONDS + wait_seconds))
  rm -f "$previous"
  while [ "$SECONDS" -lt "$end" ]; do
    rest 0.3
    probe grab "$wid" "$now" || continue
    if [ "$run" = every ]; then
      if [ -f "$previous" ] && cmp -s "$previous" "$now"; then
        mv "$now" "$reference"
        return 0
      fi
      mv "$now" "$previous"
    else
      cmp -s "$reference" "$now" && return 0
    fi
  done
  if [ "$run" = every ]; then
    fail "the picture did not settle ($1)"
  else
    mkdir -p "$kept_pictures"
    probe png "$reference" "$kept_pictures/$1.png"
    probe png "$now" "$kept_pictures/$1-skipping.png"
    fail "$1: skipping, the picture is not $kept_pictures/$1.png but $kept_pictures/$1-skipping.png"
  fi
}

# play: the steps, then SIGTERM ends the game.
play() {
  find_log || { fail "no debug log"; finish; }
  wait_main_menu || { fail "no main menu ($run)"; finish; }
  xdotool windowfocus --sync "$wid" 2>/dev/null
  point "$rest_corner"
  # The loading screen's full bar can hold still longer than two looks on a busy machine: the menu
  # is looked at once its buttons are in place.
  wait_until "the main menu ($run)" on_screen main_menu_shown || finish
  look menu
  point "$menu_options_rim"
  look button
  point "$rest_corner"
  look menu-again
  xdotool key Escape
  look question
  xdotool key Escape
  look question-closed
  new_game_from_menu || finish
  wait_log 0 '^Day page: waking up' || { fail "New game opened no morning page ($run)"; finish; }
  point "$rest_corner"
  wait_log 0 '^Day page written: waking up' || { fail "the morning page never finished writing ($run)"; finish; }
  look morning
  kill -TERM "$game_pid"
  expect_exit "SIGTERM ($run)"
}

# frames_line: the renderer's count of drawn and undrawn frames, from the log of the run just ended.
frames_line() { grep '^Frames drawn ' "$log" | tail -n1; }

run=every
export VORLA2_DRAW_EVERY_FRAME=1
window_test_start "$@"
kept_pictures="$work/pictures"
play
[ -z "$(frames_line)" ] || fail "drawing every frame, the renderer still counted: $(frames_line)"

# The second run starts from the same world: the first one's options and saves are gone.
rm -rf "$HOME"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
forget_hints_opened
unset VORLA2_DRAW_EVERY_FRAME
run=skip
rm -f "$log"
game_start
play
undrawn=$(frames_line | sed -n 's/.*not drawn \([0-9]*\)$/\1/p')
[ -n "$undrawn" ] && [ "$undrawn" -gt 0 ] || fail "no frame was left undrawn (\"$(frames_line)\")"
finish
