#!/usr/bin/env bash
# A headless game leaves a player's own folders alone: in a home whose user folder holds a saved
# game, `vorla2-sim` writes nothing under the home, whether XDG_DATA_HOME is unset or names the
# player's folder (a desktop may set it), and leaves no folder of its own behind. Only
# --user-folder DIR makes it play in DIR, where its nightly autosave lands. SIGTERM to the program
# and SIGINT to its process group (a terminal's Ctrl-C) stop a single game and a report's games,
# and their folders go as after a normal end. A game that fails keeps its debug log and prints its
# path. Killed outright, the program's game dies with it, leaving the folder it played in free. A
# data folder named relative to the working folder works as an absolute one. A named folder where
# no lock can be taken is played in with one warning. A game whose saves could not be written fails.
#
# Usage: user_folder_test.sh <vorla2-sim>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/test_lib.sh"
sim=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every file and link under a folder, with its size, time and checksum.
files() { (cd "$1" && find . -printf '%p %y %s %T@\n' -type f -exec md5sum {} + | sort); }

# The game's own data, linked into a folder of this test's, so that nothing lands in the tree; and
# a working folder without data/, which the game would read before its resources folder's.
cd "$work" || exit 1
mkdir -p "$work/res"
ln -s "${VORLA2_DATA_DIR:?the data folder}/data" "$work/res/data"
export VORLA2_DATA_DIR="$work/res"
# The program's own folders go here, where the checks see them.
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
none_left() { [ -z "$(ls -A "$TMPDIR")" ] || fail "$1: a folder of the program's was left behind: $(ls "$TMPDIR")"; }

home="$work/home"
user="$home/.local/share/Vorla 2"
mkdir -p "$user/savegames" "$home/.config/Vorla 2"
echo "a player's own game" >"$user/savegames/autosave.xml"
echo "[toggles]" >"$user/player_options.txt"
echo "; the player's preferences" >"$home/.config/Vorla 2/preferences.ini"
before=$(files "$home")
for named in unset set; do
  if [ $named = unset ]; then
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" "$sim" --days 3 --seed 1 >"$work/out" 2>&1
  else
    HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" "$sim" --days 3 --seed 1 \
      >"$work/out" 2>&1
  fi || fail "the game with XDG_DATA_HOME $named failed: $(tail -n 3 "$work/out")"
  grep -q '^days=3 ' "$work/out" || fail "the game with XDG_DATA_HOME $named played no three days: $(tail -n 3 "$work/out")"
  after=$(files "$home")
  [ "$before" = "$after" ] || fail "with XDG_DATA_HOME $named the player's home changed: $(diff <(echo "$before") <(echo "$after"))"
  none_left "XDG_DATA_HOME $named"
done

named="$work/named"
HOME="$home" "$sim" --days 3 --seed 1 --user-folder "$named" >"$work/out" 2>&1 ||
  fail "the game in a named folder failed: $(tail -n 3 "$work/out")"
[ -s "$named/savegames/autosave.xml" ] || fail "no autosave in the named folder: $(ls -R "$named" 2>&1 | head)"
[ "$before" = "$(files "$home")" ] || fail "the game in a named folder changed the player's home"
none_left "a named user folder"

# A named folder where no lock can be had (its lock file's name taken by a folder) is played in: the
# game goes well, and the missing lock is a warning, not a failure.
unlocked="$work/unlocked"
mkdir -p "$unlocked/.lock"
"$sim" --days 1 --seed 1 --user-folder "$unlocked" >"$work/out" 2>&1 ||
  fail "the game in a folder without a lock failed: $(tail -n 3 "$work/out")"
grep -q '^days=1 ' "$work/out" || fail "the game in a folder without a lock played no day: $(tail -n 3 "$work/out")"
grep -qi "warning.*not locked" "$work/out" || fail "the missing lock is not warned of: $(cat "$work/out")"
[ "$(grep -ci "not locked" "$work/out")" = 1 ] || fail "the missing lock is told more than once: $(cat "$work/out")"
none_left "a folder without a lock"
rm -rf "${TMPDIR:?}"/*

# A run whose nightly save cannot be written (its file's name taken by a folder) has failed, though
# the game plays on over it: exit code 1, and one line on stderr for the save, naming it, the nights
# it failed and the system's reason; the game's debug log is kept, as a failed game's.
unsaved="$work/unsaved"
mkdir -p "$unsaved/savegames/autosave.xml"
"$sim" --days 3 --seed 1 --user-folder "$unsaved" >"$work/out" 2>"$work/err"
code=$?
[ "$code" = 1 ] || fail "a game whose autosave failed exited with $code: $(cat "$work/err")"
grep -q '^days=3 ' "$work/out" || fail "a game whose autosave failed played no three days: $(tail -n 3 "$work/out")"
[ "$(grep -c 'autosave' "$work/err")" = 1 ] || fail "the failed autosave is not told on one line: $(cat "$work/err")"
grep -qx 'vorla2-sim: the save "autosave" could not be written 3 time(s): Is a directory' "$work/err" ||
  fail "the failed autosave is not told with its name, nights and reason: $(cat "$work/err")"
[ "$(grep -vc 'its debug log is kept' "$work/err")" = 1 ] || fail "more than the save told on stderr: $(cat "$work/err")"
rm -rf "${TMPDIR:?}"/*

# stop SIGNAL MODE: a game stopped by the signal once it has begun: SIGTERM to the program, SIGINT
# to its process group. It ends by the signal, leaving no folder. In the mode "busy report" the
# program shares one processor with a busy loop and has eight games to start: the signal comes while
# it is still starting them, and a game the signal killed meanwhile is a game stopped, not one that
# failed and keeps its folder.
stop() {
  local signal=$1 mode=$2 pid code end busy=""
  local -a args=(--days 600 --seed 1) pinned=()
  [ "$mode" = report ] && args=(--report --seeds 1-3 --jobs 3)
  if [ "$mode" = "busy report" ]; then
    args=(--report --seeds 1-8 --jobs 8)
    local cpu
    cpu=$(taskset -pc $$ | sed 's/.*: //; s/[,-].*//')
    pinned=(taskset -c "$cpu")
    "${pinned[@]}" bash -c 'while :; do :; done' &
    busy=$!
  fi
  # A group of its own, as a command typed at a terminal, which passes it SIGINT (a script's
  # background job would ignore it).
  setsid env --default-signal=INT,TERM "${pinned[@]}" "$sim" "${args[@]}" >"$work/out" 2>&1 &
  pid=$!
  # Begun: a game's debug log is there.
  end=$((SECONDS + 120))
  until compgen -G "$TMPDIR/*/debugdata/debug.txt" >/dev/null || [ "$SECONDS" -ge "$end" ]; do sleep 0.02; done
  compgen -G "$TMPDIR/*/debugdata/debug.txt" >/dev/null || fail "SIG$signal, $mode: no game began"
  if [ "$signal" = INT ]; then kill -INT -- "-$pid"; else kill "-$signal" "$pid"; fi
  wait "$pid"
  code=$?
  [ -n "$busy" ] && kill "$busy"
  [ "$code" = $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal, $mode: exit code $code: $(tail -n 3 "$work/out")"
  none_left "SIG$signal, $mode"
}
for mode in single report; do
  stop TERM $mode
  stop INT $mode
done
stop INT "busy report"

# Killed outright (a CI's cancel, timeout -s KILL), the program takes its game with it: the game,
# held still so that it cannot end by itself, is gone, and the folder it played in is free at once
# for another vorla2-sim. The killed program's own folder stays: nothing is left to remove it.
gone() { [ -z "$(ps -o stat= -p "$1" | grep -v '^Z')" ]; }
killed="$work/killed"
"$sim" --days 600 --seed 7 --reload-every 1 --user-folder "$killed" >"$work/out" 2>&1 &
pid=$!
end=$((SECONDS + 120))
until compgen -G "$TMPDIR/*/debugdata/debug.txt" >/dev/null || [ "$SECONDS" -ge "$end" ]; do sleep 0.02; done
playing=$(pgrep -P "$pid")
if [ -z "$playing" ]; then
  fail "SIGKILL: no game began: $(tail -n 3 "$work/out")"
else
  kill -STOP "$playing"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  end=$((SECONDS + 60))
  until gone "$playing" || [ "$SECONDS" -ge "$end" ]; do sleep 0.02; done
  if ! gone "$playing"; then
    fail "SIGKILL: the game played on after the program was killed"
    kill -KILL "$playing"
  fi
  "$sim" --days 3 --seed 1 --user-folder "$killed" >"$work/out" 2>&1 ||
    fail "SIGKILL: the killed program's folder was not free: $(tail -n 3 "$work/out")"
fi
rm -rf "${TMPDIR:?}"/*

# A data folder named relative to the working folder is the same folder to the game.
VORLA2_DATA_DIR=res "$sim" --days 3 --seed 1 --user-folder "$work/relative" >"$work/out" 2>&1 ||
  fail "a relative data folder failed: $(tail -n 3 "$work/out")"
grep -q '^days=3 ' "$work/out" || fail "a relative data folder played no three days: $(tail -n 3 "$work/out")"
none_left "a relative data folder"

# A game that fails (its data lacks the weather table) keeps its debug log, and says where.
mkdir -p "$work/broken"
cp -rs "$(realpath "$work/res/data")" "$work/broken/data"
rm "$work/broken/data/simulation/weather.csv"
for mode in single report; do
  args=(--days 3 --seed 1)
  [ "$mode" = report ] && args=(--report --seeds 1-2 --days 3)
  VORLA2_DATA_DIR="$work/broken" "$sim" "${args[@]}" >"$work/out" 2>&1
  code=$?
  [ "$code" = 1 ] || fail "a failing game ($mode) exited with $code"
  kept=$(sed -n 's/.*its debug log is kept: //p' "$work/out")
  [ -n "$kept" ] || fail "a failing game ($mode) named no kept debug log: $(tail -n 3 "$work/out")"
  for log in $kept; do
    grep -q "can't find weather.csv" "$log" 2>/dev/null || fail "the kept log $log does not hold the failure"
  done
  rm -rf "${TMPDIR:?}"/*
done

[ "$failures" -eq 0 ] && echo "PASS: a player's folder untouched, a named folder used, stopped games cleared, a failed game's log kept"
[ "$failures" -eq 0 ]
