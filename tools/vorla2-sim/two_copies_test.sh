#!/usr/bin/env bash
# Two copies of the game on one user folder. While a headless game plays in it (vorla2-sim
# --user-folder DIR), a second vorla2-sim on the same folder and the game itself (without a window,
# XDG_DATA_HOME leading to the folder) each say that the game is already running and quit, writing
# nothing: not in the folder, not a debug log, not the preferences. The first game plays on, and
# its game and saves are those of a game that played alone. So does a second vorla2-sim on a
# folder whose lock file its player may only read: a case of its own (readonly-lock), played as an
# ordinary user and skipped (exit code 77) where there is none.
#
# Usage: two_copies_test.sh <vorla2-sim> <vorla2> <copies|readonly-lock>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/test_lib.sh"
sim=$(realpath "$1")
game=$(realpath "$2")
cases=${3:-}
case "$cases" in
  copies | readonly-lock) ;;
  *) echo "usage: $0 <vorla2-sim> <vorla2> <copies|readonly-lock>" >&2; exit 2 ;;
esac
work=$(mktemp -d)
first=""
playing=""
# The first game, if this test ends early, let go and stopped, its folder with it.
cleanup() {
  if [ -n "$first" ]; then
    [ -n "$playing" ] && kill -CONT "$playing" 2>/dev/null
    kill -CONT "$first" 2>/dev/null
    kill "$first" 2>/dev/null
    wait "$first"
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# Every file and link under a folder, with its size, time and checksum.
files() { (cd "$1" && find . -printf '%p %y %s %T@\n' -type f -exec md5sum {} + | sort); }
deadline=${VORLA2_WAIT_SECONDS:-240}

# A working folder without data/ (the game reads one there first), the data linked into folders of
# this test's, the program's own folders made here.
cd "$work" || exit 1
mkdir -p "$work/res" "$work/second-res" "$work/tmp"
ln -s "${VORLA2_DATA_DIR:?the data folder}/data" "$work/res/data"
ln -s "$VORLA2_DATA_DIR/data" "$work/second-res/data"
export VORLA2_DATA_DIR="$work/res" TMPDIR="$work/tmp"

# A player's folder whose lock file the player may only read (mode 0444) is held all the same: a
# second vorla2-sim of that player's on it quits. Root writes any file, so both play as an ordinary
# user, in folders of that user's.
if [ "$cases" = readonly-lock ]; then
  ordinary_player "$work" "a read-only lock file" "$sim"
  readonly_user="$work/readonly"
  mkdir -p "$readonly_user" "$work/player-tmp"
  : >"$readonly_user/.lock"
  chmod 444 "$readonly_user/.lock"
  chown "$player_owner" "$readonly_user" "$readonly_user/.lock" "$work/player-tmp"
  as_player=("${player[@]}" env HOME="$work/player-tmp" TMPDIR="$work/player-tmp"
    VORLA2_DATA_DIR="$player_data" "${player_programs[0]}")
  "${as_player[@]}" --days 600 --seed 3 --user-folder "$readonly_user" >"$work/first.out" 2>&1 &
  first=$!
  end=$((SECONDS + deadline))
  until compgen -G "$work/player-tmp/*/debugdata/debug.txt" >/dev/null || [ "$SECONDS" -ge "$end" ] ||
    ! kill -0 "$first" 2>/dev/null; do
    sleep 0.01
  done
  kill -0 "$first" 2>/dev/null || fail "a game in a folder with a read-only lock file did not play: $(tail -n 3 "$work/first.out")"
  "${as_player[@]}" --days 3 --seed 1 --user-folder "$readonly_user" >"$work/second.out" 2>&1
  code=$?
  [ "$code" = 3 ] || fail "a second vorla2-sim on a folder with a read-only lock file exited with $code: $(tail -n 3 "$work/second.out")"
  kill "$first" 2>/dev/null
  wait "$first"
  first=""
  [ "$failures" -eq 0 ] && echo "PASS: a second vorla2-sim on a folder with a read-only lock file quit"
  [ "$failures" -eq 0 ]
  exit
fi

# The game as it plays alone.
"$sim" --days 300 --seed 3 --user-folder "$work/alone" >"$work/alone.out" 2>&1 ||
  fail "the lone game failed: $(tail -n 3 "$work/alone.out")"

# The same game in the shared folder, held still once it has saved a night, so that nothing moves
# there but what a second copy might write.
user="$work/data/Vorla 2"
"$sim" --days 300 --seed 3 --user-folder "$user" >"$work/first.out" 2>&1 &
first=$!
end=$((SECONDS + deadline))
until [ -s "$user/savegames/autosave.xml" ] || [ "$SECONDS" -ge "$end" ] || ! kill -0 "$first" 2>/dev/null; do
  sleep 0.01
done
playing=$(pgrep -P "$first")
[ -n "$playing" ] && kill -STOP "$playing" "$first"
[ -n "$playing" ] || { fail "the first game did not play on to its first night"; exit 1; }
flock -n "$user/.lock" true && fail "the first game does not hold its folder's lock"
before=$(files "$work/data")
own=$(ls "$TMPDIR")  # the first game's own folder

"$sim" --days 3 --seed 1 --user-folder "$user" >"$work/second.out" 2>&1
code=$?
[ "$code" = 3 ] || fail "a second vorla2-sim on the folder exited with $code: $(tail -n 3 "$work/second.out")"
grep -q "already running" "$work/second.out" || fail "a second vorla2-sim did not say the game is running: $(cat "$work/second.out")"
[ "$(ls "$TMPDIR")" = "$own" ] || fail "a second vorla2-sim left its folder: $(ls "$TMPDIR")"

# The game: no window, no alert that waits; its log would go beside its data, its preferences to
# its own config folder. A game that started would play on for ever: the deadline tells a hang.
VORLA2_HEADLESS=1 VORLA2_NONINTERACTIVE=1 VORLA2_DATA_DIR="$work/second-res" XDG_DATA_HOME="$work/data" \
  XDG_CONFIG_HOME="$work/second-config" timeout "$deadline" "$game" >"$work/game.out" 2>&1
code=$?
[ "$code" = 1 ] || fail "the game on the folder exited with $code: $(tail -n 3 "$work/game.out")"
grep -q "already running" "$work/game.out" || fail "the game did not say it is running already: $(cat "$work/game.out")"
grep -qF "$user" "$work/game.out" || fail "the game did not name the folder: $(cat "$work/game.out")"
[ -e "$work/second-res/debugdata" ] && fail "the game wrote a debug log: $(ls -R "$work/second-res/debugdata")"
[ -e "$work/second-config" ] && fail "the game wrote preferences: $(ls -R "$work/second-config")"

after=$(files "$work/data")
[ "$before" = "$after" ] || fail "the second copies changed the folder: $(diff <(echo "$before") <(echo "$after"))"

kill -CONT "$playing" "$first"
wait "$first"
code=$?
first=""
[ "$code" = 0 ] || fail "the first game exited with $code: $(tail -n 3 "$work/first.out")"
[ "$(tail -n 1 "$work/first.out")" = "$(tail -n 1 "$work/alone.out")" ] ||
  fail "the first game ended otherwise than alone: $(tail -n 1 "$work/first.out") against $(tail -n 1 "$work/alone.out")"
cmp -s "$user/savegames/autosave.xml" "$work/alone/savegames/autosave.xml" ||
  fail "the first game's autosave differs from the lone game's"
leftovers=$(find "$work/data" -name '*.tmp')
[ -z "$leftovers" ] || fail "temporary files left: $leftovers"

[ "$failures" -eq 0 ] && echo "PASS: a second vorla2-sim and a second game refused the folder untouched; the first game's saves are whole"
[ "$failures" -eq 0 ]
