# Sourced by the tests of vorla2-sim and the game's start.

# fail WHAT: the failure told, and counted in `failures`; the test goes on.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# For the tests that play as an ordinary user, where root's rights would hide what they check: root
# writes any file and enters any folder.
# ordinary_player WORK WHAT PROGRAM...: sets `player` to the command that runs a program as such a
# user (nobody, when the test runs as root; empty when it runs as one already) and `player_owner` to
# that user's user:group; `player_programs` to the PROGRAMs and `player_data` to the data folder
# ($VORLA2_DATA_DIR) where that user reaches them: a clone under a folder only root may enter (root's
# home) is out of its reach, and they are then copied into WORK. Without such a user it says that
# WHAT is skipped, and fails.
ordinary_player() {
  local work=$1 what=$2 program
  shift 2
  player=()
  player_owner="$(id -un):$(id -gn)"
  if [ "$(id -u)" = 0 ]; then
    if ! getent passwd nobody >/dev/null || ! getent group nogroup >/dev/null || ! command -v setpriv >/dev/null; then
      echo "SKIP: $what: no user 'nobody' (with setpriv) to play as an ordinary user"
      return 1
    fi
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    player_owner=nobody:nogroup
  fi
  chmod 755 "$work"
  player_programs=("$@")
  player_data=$VORLA2_DATA_DIR
  local reached=yes
  "${player[@]}" test -r "$player_data/data/strings.ini" || reached=no
  for program in "$@"; do "${player[@]}" test -x "$program" || reached=no; done
  [ "$reached" = yes ] && return 0
  mkdir -p "$work/player-copy"
  cp "$@" "$work/player-copy/" && cp -rL "$player_data/data" "$work/player-copy/" ||
    fail "could not copy the programs and their data where the player can reach them"
  chmod -R a+rX "$work/player-copy"
  player_programs=()
  for program in "$@"; do player_programs+=("$work/player-copy/$(basename "$program")"); done
  player_data=$work/player-copy
}
