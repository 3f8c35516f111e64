#!/usr/bin/env bash
# A headless game leaves a player's own folders alone: in a home whose user folder holds a saved
# game, with XDG_DATA_HOME unset, `vorla2-sim` writes nothing under the home and leaves no private
# folder behind; with XDG_DATA_HOME named, the game's nightly autosave lands there, where the tests,
# benches and fuzz seeds look for it.
#
# Usage: user_folder_test.sh <vorla2-sim>
set -u
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
files() { (cd "$1" && find . -type f -exec md5sum {} + | sort); }

# The game's own data, linked into a folder of this test's, so that its debug log lands here too.
mkdir -p "$work/res"
ln -s "${VORLA2_DATA_DIR:?the data folder}/data" "$work/res/data"
export VORLA2_DATA_DIR="$work/res"

home="$work/home"
user="$home/.local/share/Vorla 2"
mkdir -p "$user/savegames" "$work/tmp"
echo "a player's own game" >"$user/savegames/autosave.xml"
echo "[toggles]" >"$user/player_options.txt"
before=$(files "$home")
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" TMPDIR="$work/tmp" "$sim" --days 3 --seed 1 >"$work/out" 2>&1 ||
  fail "the game in a private folder failed: $(tail -n 3 "$work/out")"
after=$(files "$home")
[ "$before" = "$after" ] || fail "the player's home changed: $(diff <(echo "$before") <(echo "$after"))"
[ -z "$(ls -A "$work/tmp")" ] || fail "a private folder was left behind: $(ls "$work/tmp")"

named="$work/named"
HOME="$home" XDG_DATA_HOME="$named" XDG_CONFIG_HOME="$work/config" "$sim" --days 3 --seed 1 >"$work/out" 2>&1 ||
  fail "the game in a named folder failed: $(tail -n 3 "$work/out")"
[ -s "$named/Vorla 2/savegames/autosave.xml" ] || fail "no autosave in the named folder"

[ "$failures" -eq 0 ] && echo "PASS: a player's folder untouched, a named folder used"
[ "$failures" -eq 0 ]
