#!/usr/bin/env bash
# A user folder that cannot be made, entered or written is named to the player with the system's
# reason, in the game's words, and the game (headless here, so its alert goes to stderr) ends at
# once with exit code 1, vorla2-sim with 4; neither reports a fatal error. Two groups of cases, each
# run on its own and skipped (exit code 77) where it cannot run here. other-users, as an ordinary
# user: an empty user folder of root's, a data home of root's where the user folder cannot be made,
# and a user folder whose mods folder is root's. disks, as root, in a mount namespace of its own: a
# user folder on a read-only disk; one on a disk that is full before it is made; and one made
# before the disk filled up, with its folders, on a disk out of room and on one out of files.
#
# Usage: unwritable_user_folder_test.sh <vorla2-sim> <vorla2> <other-users|disks>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/test_lib.sh"
sim=$(realpath "$1")
game=$(realpath "$2")
cases=${3:-}
case "$cases" in
  other-users | disks) ;;
  *) echo "usage: $0 <vorla2-sim> <vorla2> <other-users|disks>" >&2; exit 2 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A game that starts plays on for ever: the deadline only tells that one did.
deadline=${VORLA2_WAIT_SECONDS:-120}

cd "$work" || exit 1
mkdir -p "$work/res"
ln -s "${VORLA2_DATA_DIR:?the data folder}/data" "$work/res/data"
export VORLA2_DATA_DIR="$work/res"

# refused WHAT FOLDER REASON CODE COMMAND...: the command, started as a player starts it, ends with
# CODE having named FOLDER and REASON, and with no fatal report.
refused() {
  local what=$1 folder=$2 reason=$3 code=$4 got
  shift 4
  timeout "$deadline" "$@" >"$work/out" 2>&1
  got=$?
  [ "$got" = 124 ] && fail "$what: still playing after $deadline s"
  [ "$got" = "$code" ] || fail "$what: exit code $got, not $code: $(tail -n 3 "$work/out")"
  grep -qF "$folder" "$work/out" || fail "$what: the folder $folder is not named: $(cat "$work/out")"
  grep -qF "$reason" "$work/out" || fail "$what: the reason '$reason' is not given: $(cat "$work/out")"
  grep -qi "fatal" "$work/out" && fail "$what: a fatal report: $(cat "$work/out")"
}
# The game without a window, in the data home $1, its settings beside it.
play_game() {
  local home=$1
  shift
  refused "the game: $what" "$folder" "$reason" 1 "$@" env HOME="$home" XDG_DATA_HOME="$home" \
    XDG_CONFIG_HOME="$home/config" VORLA2_HEADLESS=1 VORLA2_DATA_DIR="$data" "$game_program"
}
play_sim() {
  refused "vorla2-sim: $what" "$folder" "$reason" 4 "$@" env HOME="$work/player-tmp" TMPDIR="$work/player-tmp" \
    VORLA2_DATA_DIR="$data" "$sim_program" --days 1 --user-folder "$user"
}

if [ "$cases" = other-users ]; then
  ordinary_player "$work" "folders of another user's" "$sim" "$game"
  sim_program=${player_programs[0]}
  game_program=${player_programs[1]}
  data=$player_data
  mkdir -p "$work/player-tmp" "$work/root-user/Vorla 2" "$work/root-home" "$work/root-mods/Vorla 2/mods"
  chown "$player_owner" "$work/player-tmp" "$work/root-user" "$work/root-mods" "$work/root-mods/Vorla 2"
  # Played by the user who made them, they are another's only by their mode.
  [ "${#player[@]}" = 0 ] && chmod 555 "$work/root-user/Vorla 2" "$work/root-home" "$work/root-mods/Vorla 2/mods"

  what="an empty user folder of root's" user="$work/root-user/Vorla 2" folder=$user reason="Permission denied"
  play_game "$work/root-user" "${player[@]}"
  play_sim "${player[@]}"
  [ -e "$work/root-user/config" ] && fail "$what: the game wrote its settings"

  what="a data home of root's" user="$work/root-home/Vorla 2" folder=$user reason="Permission denied"
  play_game "$work/root-home" "${player[@]}"
  play_sim "${player[@]}"

  what="a mods folder of root's" user="$work/root-mods/Vorla 2" folder="$user/mods" reason="Permission denied"
  play_game "$work/root-mods" "${player[@]}"
  play_sim "${player[@]}"
fi

# in_mounts SETUP: `mounted` the command that runs the command after it in a mount namespace of its
# own, after the shell line SETUP: the mounts go with it. A SETUP that fails ends it with 125, which
# no case expects.
in_mounts() {
  mounted=(unshare --mount --propagation private sh -c "{ $1
} || { echo 'the test could not make its disk' >&2; exit 125; }"'; exec "$@"' sh)
}
if [ "$cases" = disks ]; then
  if [ "$(id -u)" != 0 ] || ! unshare --mount --propagation private true 2>/dev/null; then
    skip "a read-only disk and a full one: no mount namespace of the test's own to be had"
  fi
  game_program=$game
  sim_program=$sim
  data=$VORLA2_DATA_DIR
  mkdir -p "$work/player-tmp" "$work/readonly/Vorla 2" "$work/full"
  export READONLY="$work/readonly" FULL="$work/full"
  readonly_disk='mount --bind "$READONLY" "$READONLY" && mount -o remount,bind,ro "$READONLY"'
  # A disk with no room for one more file or folder.
  full_disk='mount -t tmpfs -o size=1m,nr_inodes=8 tmpfs "$FULL" && i=0 &&
    while touch "$FULL/file$i" 2>/dev/null; do i=$((i + 1)); done'

  what="a read-only disk" user="$work/readonly/Vorla 2" folder=$user reason="Read-only file system"
  in_mounts "$readonly_disk"
  play_game "$work/readonly" "${mounted[@]}"
  play_sim "${mounted[@]}"

  what="a full disk" user="$work/full/Vorla 2" folder=$user reason="No space left on device"
  in_mounts "$full_disk"
  play_game "$work/full" "${mounted[@]}"
  play_sim "${mounted[@]}"

  # The user folder and its folders, as the game makes them, there before the disk filled up: the
  # folder can still be entered and written, but keeps nothing.
  folders=$(printf '"$FULL/Vorla 2/%s" ' savegames avatars mods/layers mods/classes mods/jobs mods/scripts \
    mods/bitmaps mods/portraits_m mods/portraits_f)
  # Out of room: a file can be made, but not one byte written in it.
  out_of_room='mount -t tmpfs -o size=1m tmpfs "$FULL" && mkdir -p '"$folders"' &&
    { dd if=/dev/zero of="$FULL/filler" bs=4k 2>/dev/null || true; } && touch "$FULL/one more" &&
    ! { printf x >"$FULL/one more"; } 2>/dev/null'
  # Out of files: not one more can be made.
  out_of_files='mount -t tmpfs -o size=1m,nr_inodes=32 tmpfs "$FULL" && mkdir -p '"$folders"' && i=0 &&
    while touch "$FULL/file$i" 2>/dev/null; do i=$((i + 1)); done'
  for setup in out_of_room out_of_files; do
    what="a user folder on a disk ${setup//_/ }" user="$work/full/Vorla 2" folder=$user reason="No space left on device"
    in_mounts "${!setup}"
    play_game "$work/full" "${mounted[@]}"
    play_sim "${mounted[@]}"
  done
fi

[ "$failures" -eq 0 ] && echo "PASS: every user folder that cannot be used was named with its reason, and the game ended"
[ "$failures" -eq 0 ]
