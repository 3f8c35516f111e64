# Sourced by the tests of vorla2-sim and the game's start.

# fail WHAT: the failure told, and counted in `failures`; the test goes on.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The exit code of a script whose case cannot run on this machine: ctest reports it skipped
# (SKIP_RETURN_CODE in CMakeLists.txt), never passed.
skip_code=77
# skip WHY: says that the case is skipped, and why, and ends the script so; a failure found before
# it still fails the script.
skip() {
  echo "SKIP: $*"
  [ "$failures" -eq 0 ] || exit 1
  exit "$skip_code"
}

# For the tests that play as an ordinary user, where root's rights would hide what they check: root
# writes any file and enters any folder.
# ordinary_player WORK WHAT PROGRAM...: sets `player` to the command that runs a program as such a
# user (when the test runs as root: $VORLA2_TEST_PLAYER, read by nothing but the tests, or nobody;
# empty when it runs as one already) and `player_owner` to that user's user:group; `player_programs`
# to the PROGRAMs and `player_data` to the data folder ($VORLA2_DATA_DIR) where that user reaches
# them: a clone under a folder only root may enter (root's home) is out of its reach, and they are
# then copied into WORK. Without such a user (or, not being root, asked to play as another) the
# script ends as skipped, saying that WHAT is.
ordinary_player() {
  local work=$1 what=$2 program
  local user=${VORLA2_TEST_PLAYER:-} group
  shift 2
  player=()
  player_owner="$(id -un):$(id -gn)"
  if [ "$(id -u)" = 0 ]; then
    user=${user:-nobody}
    group=$(id -g "$user" 2>/dev/null)
    if [ -z "$group" ] || ! command -v setpriv >/dev/null; then
      skip "$what: no user '$user' (with setpriv) to play as an ordinary user"
    fi
    player=(setpriv --reuid="$user" --regid="$group" --clear-groups)
    player_owner=$user:$group
  elif [ -n "$user" ] && [ "$user" != "$(id -un)" ]; then
    skip "$what: only root may play as the user '$user'"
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
