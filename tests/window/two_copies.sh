#!/usr/bin/env bash
# Two copies of the game on one user folder, in a real window under its own X server. While the
# first plays a new game's first evening (VORLA2_TEST_FIRST_EVENING, see lib/window_test_lib.sh), a
# second copy started on the same folder says that the game is already running and quits, writing
# nothing: the folder, the first copy's debug log and the preferences stay as they were. With
# alerts that only write (VORLA2_NONINTERACTIVE) it says so on stderr; started as a player starts
# it, it shows the alert "Vorla 2 is already running" over the first window and quits at its
# button. The first copy plays on into the night, saves its autosave whole and quits on SIGTERM;
# started again, the game loads that autosave from the load menu, on the morning it was saved.
# A screenshot of every step lands in /tmp/vorla2-twocopies-*.png.
#
# Usage: two_copies.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-twocopies
pass_message="a second copy (quiet, then with its alert) quit untouched; the first saved its night whole, loaded again"
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }
first_evening || finish
shot first-evening

# All a second copy could write in: the home (user folder, preferences) and the log's folder.
files() { (cd "$1" && find . -printf '%p %y %s %T@\n' -type f -exec md5sum {} + | sort); }
written() { files "$HOME"; files "$VORLA2_DATA_DIR/debugdata"; }
# second [VARIABLE=VALUE...]: a second copy started as start_game starts the game, in the
# background; its pid in second_pid, its output in second.out.
second() {
  (cd "$VORLA2_DATA_DIR" && exec env "$@" "$exe") >"$work/second.out" 2>&1 &
  second_pid=$!
}
# second_ends: the second copy has ended within wait_seconds, with exit code 1 (a start refused).
second_ends() {
  local end=$((SECONDS + wait_seconds)) code
  while kill -0 "$second_pid" 2>/dev/null && [ "$SECONDS" -lt "$end" ]; do rest 0.1; done
  if kill -0 "$second_pid" 2>/dev/null; then
    fail "the second copy still runs after $wait_seconds s: $(cat "$work/second.out")"
    kill "$second_pid"
  fi
  wait "$second_pid"
  code=$?
  [ "$code" = 1 ] || fail "the second copy exited with $code: $(cat "$work/second.out")"
  grep -q "already running" "$work/second.out" || fail "the second copy did not say so: $(cat "$work/second.out")"
  grep -qF "$user" "$work/second.out" || fail "the second copy did not name the folder: $(cat "$work/second.out")"
}
untouched() {
  local now
  now=$(written)
  [ "$now" = "$before" ] || fail "$1 wrote: $(diff <(echo "$before") <(echo "$now"))"
}

# The first copy held still meanwhile, so that nothing there moves but what the second writes.
kill -STOP "$game_pid"
before=$(written)
second VORLA2_NONINTERACTIVE=1
second_ends
untouched "the second copy with quiet alerts"

# As a player starts it: the alert over the first window, and its Quit button (Return). An X server
# without the core fonts a message box is drawn with (Xvfb as the tests install it) has none: the
# alert then goes to stderr and answers itself, as every alert of the game does there.
second
end=$((SECONDS + wait_seconds))
alert=""
while [ -z "$alert" ] && [ "$SECONDS" -lt "$end" ] && kill -0 "$second_pid" 2>/dev/null; do
  # (xdotool does not find the message box by its name; the X server's own list has it)
  alert=$(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "Vorla 2 is already running".*/\1/p')
  rest 0.1
done
if [ -n "$alert" ]; then
  xdotool search --name '^Vorla 2$' >"$work/windows"
  [ "$(wc -l <"$work/windows")" = 1 ] || fail "the second copy opened a game window: $(cat "$work/windows")"
  end=$((SECONDS + wait_seconds))
  until xwininfo -id "$alert" 2>/dev/null | grep -q 'IsViewable' || [ "$SECONDS" -ge "$end" ]; do rest 0.1; done
  step=$((step + 1))
  import -window root "$shots-$(printf '%02d' "$step")-alert.png"
  xdotool key --window "$alert" Return
else
  grep -q '(answered: Quit)' "$work/second.out" || fail "no alert from the second copy: $(cat "$work/second.out")"
fi
second_ends
untouched "the second copy with its alert"
kill -CONT "$game_pid"

# The first copy plays on: its night's autosave, written whole, and its options at the quit.
saves="$user/savegames"
day_play_to_night || finish
wait_log_line "the second morning" 1 '^Day page: waking up' || finish
shot second-morning
morning_line=$(grep '^Day page: waking up' "$log" | tail -n1)
[ "$(tail -n 1 "$saves/autosave.xml" 2>/dev/null)" = "</xml>" ] || fail "the autosave is not whole: $(ls -l "$saves")"
kill -TERM "$game_pid"
expect_exit "SIGTERM after the night"
[ -s "$user/player_options.txt" ] || fail "the first copy's options are not there"
leftovers=$(find "$HOME" -name '*.tmp')
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"

# Started again now that the first has ended: the folder is free, and the autosave loads.
unset VORLA2_TEST_FIRST_EVENING
rm -f "$log"
game_start
find_log || { fail "no debug log after the restart"; finish; }
load_first_save || finish
wait_until "the loaded morning's page" on_screen sheet_at "$page_sheet" || finish
shot autosave-loaded
[ "$(grep '^Day page: waking up' "$log" | tail -n1)" = "$morning_line" ] || fail "the autosave loaded another morning"
grep -q "User folder locked: $user" "$log" || fail "the restarted game does not hold the folder"
finish
