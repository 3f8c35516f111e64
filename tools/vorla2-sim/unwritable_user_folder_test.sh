#!/usr/bin/env bash
# A user folder that cannot be made, entered or written is named to the player with the system's
# reason, in the game's words, and the game (headless here, so its alert goes to stderr) ends at
# once with exit code 1, vorla2-sim with 4; neither reports a fatal error. The game only reads the
# mods, so mods the player may not write in, or not read at all, play, each mods folder that cannot
# be used one warning in the debug log. Three groups of cases, each run on its own and skipped (exit
# code 77) where it cannot run here. other-users, as an ordinary user: an empty user folder of
# root's, and a data home of root's where the user folder cannot be made. mods, as an ordinary user:
# a mods folder of root's, one with all its folders root's, a link to shared mods that are not
# there, and mods folders that cannot be read. disks, as root, in a mount namespace of its own: a
# user folder on a read-only disk; one on a disk that is full before it is made; and one made
# before the disk filled up, with its folders, on a disk out of room and on one out of files.
#
# Usage: unwritable_user_folder_test.sh <vorla2-sim> <vorla2> <other-users|mods|disks>
set -u
source "$(dirname "${BASH_SOURCE[0]}")/test_lib.sh"
sim=$(realpath "$1")
game=$(realpath "$2")
cases=${3:-}
case "$cases" in
  other-users | mods | disks) ;;
  *) echo "usage: $0 <vorla2-sim> <vorla2> <other-users|mods|disks>" >&2; exit 2 ;;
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
  mkdir -p "$work/player-tmp" "$work/root-user/Vorla 2" "$work/root-home"
  chown "$player_owner" "$work/player-tmp" "$work/root-user"
  # Played by the user who made them, they are another's only by their mode.
  [ "${#player[@]}" = 0 ] && chmod 555 "$work/root-user/Vorla 2" "$work/root-home"

  what="an empty user folder of root's" user="$work/root-user/Vorla 2" folder=$user reason="Permission denied"
  play_game "$work/root-user" "${player[@]}"
  play_sim "${player[@]}"
  [ -e "$work/root-user/config" ] && fail "$what: the game wrote its settings"

  what="a data home of root's" user="$work/root-home/Vorla 2" folder=$user reason="Permission denied"
  play_game "$work/root-home" "${player[@]}"
  play_sim "${player[@]}"
fi

# mods_home NAME: the data home $work/NAME (`home`), its user folder (`user`) and the folders the
# game writes in, the player's; its mods are root's, as the case makes them.
mods_home() {
  home="$work/$1" user="$work/$1/Vorla 2"
  mkdir -p "$user/savegames" "$user/avatars"
  chown -R "$player_owner" "$home"
}
# mods_play WHAT [FOLDER:REASON...]: the game, started as the player starts it on `user`, plays on
# into its main menu, its debug log holding one warning for each mods FOLDER (under `user`) with
# its REASON, and no other; vorla2-sim plays a day in the folder. Played by the user who made them,
# the mods are another's only by their modes.
mods_play() {
  local what="a user folder with $1" expected="" log="" line got code pid end
  shift
  for line in "$@"; do expected+="Mods folder $user/${line%%:*} cannot be used (${line#*:})"$'\n'; done
  expected=$(printf %s "$expected" | sort)
  # The log goes beside the data where the player may write there, else into the user folder.
  local logs=("$data/debugdata/debug.txt" "$user/debugdata/debug.txt")
  rm -f "${logs[@]}"
  "${player[@]}" env HOME="$home" XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home/config" VORLA2_HEADLESS=1 \
    VORLA2_DATA_DIR="$data" "$game_program" >"$work/out" 2>&1 &
  pid=$!
  end=$((SECONDS + deadline))
  until grep -qs "^Game mode: main menu" "${logs[@]}" || [ "$SECONDS" -ge "$end" ] || ! kill -0 "$pid" 2>/dev/null; do
    sleep 0.05
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid"
    for line in "${logs[@]}"; do [ -f "$line" ] && log=$line; done
    grep -qs "^Game mode: main menu" "$log" || fail "the game: $what: no main menu after $deadline s"
    got=$(grep "^Mods folder " "$log" | sed 's/; the game plays on.*//' | sort)
    [ "$got" = "$expected" ] || fail "the game: $what: the mods folders warned of are not those expected:
$got
against
$expected"
    [ -n "${mods_unread:-}" ] && grep -qF "$mods_unread" "$log" && fail "the game: $what: it read $mods_unread"
    grep -q "Assertion failure\|^Alert \"" "$log" && fail "the game: $what: an alert or assertion in the log"
  else
    wait "$pid"
    fail "the game: $what: ended with exit code $?: $(tail -n 3 "$work/out")"
  fi
  "${player[@]}" env HOME="$work/player-tmp" TMPDIR="$work/player-tmp" VORLA2_DATA_DIR="$data" "$sim_program" \
    --days 1 --user-folder "$user" >"$work/out" 2>&1
  code=$?
  [ "$code" = 0 ] || fail "vorla2-sim: $what: exit code $code, not 0: $(tail -n 3 "$work/out")"
}

# The mods are only read: mods the player may not write in, or not read at all, play.
if [ "$cases" = mods ]; then
  ordinary_player "$work" "mods of another user's" "$sim" "$game"
  sim_program=${player_programs[0]}
  game_program=${player_programs[1]}
  data=$player_data
  mkdir -p "$work/player-tmp"
  chown "$player_owner" "$work/player-tmp"
  all_mods=(layers classes jobs scripts bitmaps portraits_m portraits_f)

  # Its folders are missing, and cannot be made in it.
  mods_home root-mods
  mkdir -p "$user/mods" && chmod 555 "$user/mods"
  missing=()
  for sub in "${all_mods[@]}"; do missing+=("mods/$sub:Permission denied"); done
  mods_play "a mods folder of root's" "${missing[@]}"

  mods_home root-mods-all
  for sub in "${all_mods[@]}"; do mkdir -p "$user/mods/$sub"; done
  chmod -R 555 "$user/mods"
  mods_play "a mods folder and all its folders root's"

  mods_home mods-link
  mkdir -p "$work/shared-mods" && chmod 555 "$work/shared-mods"
  ln -s "$work/shared-mods/mods" "$user/mods"
  mods_play "a link to shared mods that are not there" "mods:No such file or directory"
  [ -e "$work/shared-mods/mods" ] && fail "the game made the mods a link leads to"

  # A folder whose files are listed but cannot be opened, and one not even listed: what they hold is
  # not read.
  mods_home unread-mods
  for sub in "${all_mods[@]}"; do mkdir -p "$user/mods/$sub"; done
  echo "Jobs" >"$user/mods/jobs/unread.csv"
  chmod -R 555 "$user/mods"
  chmod 444 "$user/mods/jobs"
  chmod 000 "$user/mods/portraits_m"
  mods_unread=unread.csv mods_play "mods folders that cannot be read" "mods/jobs:Permission denied" \
    "mods/portraits_m:Permission denied"
  # Given back to their player to be removed: folders of its own in a folder it may not write.
  chmod -R u+rwX "$work/root-mods" "$work/root-mods-all" "$work/unread-mods"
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

[ "$failures" -eq 0 ] && [ "$cases" = mods ] && echo "PASS: mods that cannot be written played, and those that cannot be used were warned of"
[ "$failures" -eq 0 ] && [ "$cases" != mods ] && echo "PASS: every user folder that cannot be used was named with its reason, and the game ended"
[ "$failures" -eq 0 ]
