# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154  # variables shared with the scripts that source this file
# What the window tests (tests/window/*.sh) share; each one sources this file. It lives in a folder
# of its own so that CMake does not take it for a test.
#
# window_test_start gives a script a private world (the game's data through symlinks, a home and
# user folder of its own, a window rather than full screen), its own X server, and the game started
# there with its window found. Everything it starts is ended, and the private folder removed, when
# the script exits. The rest are the small verbs the scripts' steps are written in.
#
# A script sets, before window_test_start:
#   pass_message  what the closing "PASS:" line says
#   shots         (optional) where copies of the numbered screenshots of `shot` go:
#                 <shots>-<step>-<name>.png; old ones are removed at the start
#   extra_tools   (optional) tools it needs beyond the X server, xdotool and ImageMagick
#   quiet_alerts  (optional) when set, an alert answers itself and only writes the debug log (an
#                 "Alert" line), as in the tests without a window, instead of showing a message box
#   prepare_world (optional) a function run once the private world is built, before the game
#                 starts: it may write data files there (data/cheats.txt, or replace_data PATH)
#   kept_pictures (optional, set once work exists) a folder inside the private folder that is kept
#                 when the script fails, for the pictures of the failure
# and may use afterwards: exe, src, work (the private folder), user (the game's user folder),
# game_pid, wid (the window), log (after find_log), failures, code (after expect_exit); and
# game_start to start the game again once it has ended.
#
# The places the scripts click and look are named, screen by screen, in points.sh.
#
# Every wait here ends as soon as what it waits for has happened; its deadline only tells a hang
# from a slow step, so it is generous: on a machine whose cores each run a busy process beside the
# tests, or under the sanitizers, one step can take more than a minute, and a test must not fail for
# that. Every wait has the same deadline, wait_seconds (VORLA2_WAIT_SECONDS in the environment sets
# it); a wait given its own SECONDS keeps those, for a caller that means them. No check may depend
# on how fast frames come: a script waits for the state it checks, never for a time.
wait_seconds=${VORLA2_WAIT_SECONDS:-240}
# shellcheck source=points.sh
source "$(dirname "${BASH_SOURCE[0]}")/points.sh"

xvfb_pid=""
game_pid=""
wid=""
log=""
failures=0
step=0
last_shot=""

# window_test_start EXE SRC: the private world, the X server and the game in its window. Without a
# window the script ends here, failed.
window_test_start() {
  local usage
  usage="usage: $(basename "$0") <vorla2 executable> <source dir>"
  exe=$(realpath "${1:?$usage}")
  src=$(realpath "${2:?$usage}")

  local tool
  for tool in Xvfb xdotool xwininfo import convert ${extra_tools:-}; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
  done

  work=$(mktemp -d /tmp/vorla2-window-XXXXXX)
  trap cleanup EXIT
  mkfifo "$work/rest"
  exec {rest_fd}<>"$work/rest"

  # A private world: the game's data through symlinks (new files land here), a home and user
  # folder of its own, and a window rather than full screen.
  mkdir -p "$work/res/data" "$work/home/.local/share" "$work/home/.config" "$work/home/.cache"
  local entry
  local -a entries=()
  for entry in "$src"/data/*; do
    [ "${entry##*/}" = config.ziz ] || entries+=("$entry")
  done
  ln -s "${entries[@]}" "$work/res/data/"
  printf '[config]\nIsWindowed=1\n' >"$work/res/data/config.ziz"
  # A script that needs the same figure in every new game keeps one preset (one_preset=FILE).
  if [ -n "${one_preset:-}" ]; then
    rm "$work/res/data/avatarpresets"
    mkdir "$work/res/data/avatarpresets"
    ln -s "$src/data/avatarpresets/$one_preset" "$work/res/data/avatarpresets/"
  fi
  export HOME="$work/home"
  export XDG_DATA_HOME="$work/home/.local/share"
  export XDG_CONFIG_HOME="$work/home/.config"
  export XDG_CACHE_HOME="$work/home/.cache"
  export VORLA2_DATA_DIR="$work/res"
  export SDL_AUDIODRIVER=dummy
  # The software renderer draws on the game's own thread: its helper threads cost more processor
  # time than they save on a small picture, and two scripts run side by side.
  export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
  unset VORLA2_HEADLESS VORLA2_NONINTERACTIVE SDL_VIDEODRIVER
  # A script that cannot answer a message box asks for alerts that only write the log.
  [ -n "${quiet_alerts:-}" ] && export VORLA2_NONINTERACTIVE=1
  user="$XDG_DATA_HOME/Vorla 2"

  # Our own X server; the screen is larger than the game's so that a window is allowed.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  local end=$((SECONDS + wait_seconds))
  until [ -s "$work/display" ] || [ "$SECONDS" -ge "$end" ]; do rest 0.1; done
  [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
  probe_start

  [ -n "${shots:-}" ] && rm -f "$shots"-*.png
  # A script that needs its own data in the private world defines prepare_world; it runs here,
  # before the game first starts (see replace_data).
  declare -F prepare_world >/dev/null && prepare_world
  # Friends invite the player only in a world whose script writes its own tuning: an invitation a
  # script lets pass snubs the friend, whose cold shoulder (a hint over the screen, the friend's
  # favours withheld for days) then comes at a moment the script cannot foresee.
  if [ -L "$work/res/data/config.txt" ]; then
    sed 's/^GV_NPC_INVITEPROB=.*/GV_NPC_INVITEPROB=0/' "$src/data/config.txt" >"$(replace_data config.txt)"
  fi
  start_game
  [ -n "$wid" ] || { fail "no window titled \"Vorla 2\""; finish; }
}

# game_start: the game started (again, after it ended) in the private world, its window found.
# Without a window the script ends here, failed.
game_start() {
  start_game
  [ -n "$wid" ] || { fail "no window titled \"Vorla 2\""; finish; }
}

# start_game: the game started (again) in the private world; sets game_pid, and wid once its window
# shows (nothing after wait_seconds or when the game ends first). Its output goes to game.out,
# replaced.
start_game() {
  # The hints the last run opened are kept: a first-time hint never opens again in this folder.
  keep_hints_of_run
  # Started from inside the private world: the game opens data paths as given before it looks in
  # its resources folder, so from the source tree it would read (and create files in) the
  # repository's own data/.
  (cd "$VORLA2_DATA_DIR" && exec "$exe") >"$work/game.out" 2>&1 &
  game_pid=$!
  wid=""
  # A new log: no click of the last run is waited on.
  click_at=""
  local end=$((SECONDS + wait_seconds))
  while [ "$SECONDS" -lt "$end" ]; do
    wid=$(xdotool search --name '^Vorla 2$' 2>/dev/null | head -n1)
    [ -n "$wid" ] && break
    running || break
    rest 0.1
  done
}

# rest SECONDS: a pause without starting a program (sleep is one, and the waits below pause many
# times a second).
rest() {
  read -r -t "$1" -u "$rest_fd" _
  return 0
}

cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "${probe_pid:-}" ] && kill "$probe_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
  # A failed script's pictures (kept_pictures, a folder inside the private one) stay for a person
  # to look at; everything else goes.
  if [ "$failures" -gt 0 ] && [ -n "${kept_pictures:-}" ] && [ -d "$kept_pictures" ]; then
    find "$work" -mindepth 1 -maxdepth 1 ! -path "$kept_pictures" -exec rm -rf {} +
    echo "the failure's pictures are kept in $kept_pictures"
  else
    rm -rf "$work"
  fi
}

# replace_data PATH: the private world's data/PATH made a file of its own (returned) in place of the
# link to the game's; the folders on its way become real folders linking to their other entries.
replace_data() {
  local rel=$1 dir="$work/res/data" part
  local IFS=/
  local -a parts
  read -ra parts <<<"$rel"
  unset IFS
  for part in "${parts[@]:0:${#parts[@]}-1}"; do
    if [ -L "$dir/$part" ]; then
      local target
      target=$(readlink "$dir/$part")
      rm "$dir/$part"
      mkdir "$dir/$part"
      ln -s "$target"/* "$dir/$part/"
    fi
    dir="$dir/$part"
  done
  rm -f "$dir/${parts[-1]}"
  echo "$dir/${parts[-1]}"
}

# fail MESSAGE: a failed check; the script goes on, and finish fails it.
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# finish: ends the script, failed (with the debug log and the game's output) after any failure.
finish() {
  check_hints_once
  if [ "$failures" -gt 0 ]; then
    [ -n "$log" ] && [ -f "$log" ] && { echo "--- debug log"; cat "$log"; }
    [ -f "$work/game.out" ] && { echo "--- game output"; cat "$work/game.out"; }
    exit 1
  fi
  echo "PASS: $pass_message"
  exit 0
}

running() { kill -0 "$game_pid" 2>/dev/null; }

# find_log: waits for the debug log (in the resources folder, or the user folder where that cannot
# be written) and sets log; fails after wait_seconds.
find_log() {
  local candidate end=$((SECONDS + wait_seconds))
  while [ "$SECONDS" -lt "$end" ]; do
    for candidate in "$VORLA2_DATA_DIR/debugdata/debug.txt" "$user/debugdata/debug.txt"; do
      [ -f "$candidate" ] && log=$candidate && return 0
    done
    rest 0.1
  done
  return 1
}

# wait_log COUNT PATTERN [SECONDS]: until the debug log holds more than COUNT lines matching the
# pattern; returns 1 after SECONDS (wait_seconds unless said) or when the game ends.
wait_log() {
  local end=$((SECONDS + ${3:-$wait_seconds}))
  while [ "$SECONDS" -lt "$end" ]; do
    log_has "$1" "$2" && return 0
    running || return 1
    rest 0.1
  done
  return 1
}

# wait_main_menu: until the main menu has opened (it loads its strip then, after the loading
# screen). A click before then is lost.
wait_main_menu() { wait_log 0 '^menu_strip.png$'; }

# expect_exit [SECONDS] WHAT [WHY]: the game ends within that long (wait_seconds unless said), with
# exit code 0; otherwise a failure that says it still ran (and why that matters) or how it ended,
# after WHAT. Sets code to the exit code, or to nothing while it still runs.
expect_exit() {
  local seconds=$wait_seconds
  [[ $1 =~ ^[0-9]+$ ]] && { seconds=$1; shift; }
  local end=$((SECONDS + seconds))
  code=""
  while [ "$SECONDS" -lt "$end" ]; do
    if ! running; then
      wait "$game_pid"
      code=$?
      game_pid=""
      break
    fi
    rest 0.1
  done
  if [ -z "$code" ]; then
    fail "still running $seconds s after $1${2:+: $2}"
  elif [ "$code" != 0 ]; then
    fail "exit code $code after $1"
  fi
}

# shot NAME: a screenshot of the window, read by the checks from the private folder (another run of
# the same script elsewhere on the machine cannot remove it) and copied to <shots>-<step>-NAME.png
# for a person to look at.
shot() {
  step=$((step + 1))
  local name
  name=$(printf '%02d-%s' "$step" "$1")
  last_shot=$work/shot-$name.ppm
  probe grab "$wid" "$last_shot" || fail "no screenshot $name: $probe_reply"
  [ -n "${shots:-}" ] && probe png "$last_shot" "$shots-$name.png"
  return 0
}

# The pictures are taken and read by window_probe (tests/window/probe/), started once beside the
# game: a screenshot program started for every look, and the small programs that read its pixels,
# cost more processor time than the game itself. Pictures are binary PPM files.
# probe_start: the probe started on the X server (VORLA2_WINDOW_PROBE names it; by default it is
# built beside the game, in tests/). probe COMMAND...: one question (see WindowProbe.cpp); its
# answer in probe_reply; returns 1 when the answer is an error.
probe_start() {
  local probe_exe=${VORLA2_WINDOW_PROBE:-$(dirname "$exe")/tests/window_probe}
  [ -x "$probe_exe" ] || { echo "FAIL: no window probe at $probe_exe"; exit 1; }
  coproc PROBE { exec "$probe_exe"; }
  probe_pid=$PROBE_PID
}
probe() {
  probe_reply=""
  echo "$*" >&"${PROBE[1]}" && read -r -t "$wait_seconds" probe_reply <&"${PROBE[0]}" && [ "${probe_reply#error}" = "$probe_reply" ]
}

# A point is given to the verbs below as X Y, or as one "X Y" (a name of points.sh).
# xy POINT: the point in x and y (the caller's locals).
xy() {
  local all="$*"
  x=${all%% *}
  y=${all##* }
}

# pixel POINT: "r g b" of the last screenshot at that point, 0..255 (nothing when there is none).
# rgb POINT: the same in the variables r, g and b (the caller's locals), without a subshell;
# returns 1 when there is none.
pixel() {
  local x y
  xy "$@"
  probe pixel "$last_shot" "$x" "$y" && echo "$probe_reply"
}
rgb() {
  local x y
  xy "$@"
  r="" g="" b=""
  probe pixel "$last_shot" "$x" "$y" || return 1
  r=${probe_reply%% *}
  b=${probe_reply##* }
  g=${probe_reply#* }
  g=${g%% *}
}

# until_shown [SECONDS] CHECK [ARG...]: screenshots (peek) until the check passes on one; returns 1
# after that long (wait_seconds unless said), or as soon as the game has ended.
until_shown() {
  local seconds=$wait_seconds
  [[ $1 =~ ^[0-9]+$ ]] && { seconds=$1; shift; }
  quiet_until "$seconds" on_screen "$@"
}

# type_seen GEOMETRY TEXT [PIXELS]: TEXT typed a character at a time, each once the one before has
# changed more than PIXELS pixels (20 unless said; more where a caret blinks) of the picture inside
# GEOMETRY (WxH+X+Y, where the typed text shows). The game takes the presses of
# one frame in the keyboard's order, not the typing's: letters that reach one slow frame together
# would come out shuffled, however slowly a person types.
type_seen() {
  local geometry=$1 text=$2 pixels=${3:-20} i before
  peek
  before=$(keep)
  for ((i = 0; i < ${#text}; ++i)); do
    xdotool type --window "$wid" -- "${text:i:1}"
    wait_until "\"${text:i:1}\" typed to show" on_screen differs "$before" "$geometry" "$pixels" || return 1
    before=$(keep)
  done
}

# point POINT: the mouse to a point of the game's 1024x768 picture. The game reads the pointer once
# a frame: the pause lets a frame see it there before a click (no sign tells when it has).
point() {
  local x y
  xy "$@"
  xdotool mousemove --window "$wid" "$x" "$y"
  rest 0.15
}

# click POINT: a left click there, as a player makes it: first every window the game opened on its
# own that would take it is closed (clear_way), then the click. The waits that follow fail at once,
# naming the window, when one that opened meanwhile took it (swallowed).
click() {
  local x y
  xy "$@"
  clear_at "$x" "$y"
  click_at="$x $y"
  click_line=$(log_lines)
  suspect=""
  xdotool click 1
}

# --- Windows the game opens when it decides: a first-time hint (when the player first meets a
# screen, or once the evening shows after an activity), a person's message. Each holds every click
# until it is closed, and on a busy machine one can open between a script's look and its click. The
# log names each as it opens and as it closes ("Hint: KEY at X,Y", "Hint closed: KEY", "Message:
# NAME at L,T to R,B", "Message closed: NAME").
# windows_open: those still open, the newest first, one a line of tab-separated fields: the line of
# the log that opened it, hint or message, its key or person, the box a click may aim at without
# being taken from it (a hint's close button, a message's whole window: L T R B), and where it is
# closed (X Y).
windows_open() {
  [ -n "$log" ] && [ -f "$log" ] || return 0
  awk '
    BEGIN { OFS = "\t" }
    /^Hint: [^ ]+ at -?[0-9]+,-?[0-9]+$/ {
      split($4, p, ",")
      open["hint " $2] = NR OFS "hint" OFS $2 OFS p[1] + 266 OFS p[2] + 10 OFS p[1] + 290 OFS p[2] + 34 OFS p[1] + 277 OFS p[2] + 22
      next
    }
    /^Hint closed: / { delete open["hint " $3]; next }
    /^Message: .* at -?[0-9]+,-?[0-9]+ to -?[0-9]+,-?[0-9]+$/ {
      match($0, / at -?[0-9]+,-?[0-9]+ to /)
      name = substr($0, 10, RSTART - 10)
      split(substr($0, RSTART + 4), q, /,| to /)
      open["message " name] = NR OFS "message" OFS name OFS q[1] OFS q[2] OFS q[3] OFS q[4] OFS q[3] - 31 OFS q[2] + 31
      next
    }
    /^Message closed: / { delete open["message " substr($0, 17)] }
    END { for (k in open) print open[k] }
  ' "$log" | sort -t "$(printf '\t')" -k1,1nr
}
# in_the_way POINT: the newest open window that would take a click there, in the variables way_line,
# way_kind, way_name, way_close ("X Y") and way_what (how a failure names it); returns 1 when the
# click is free (nothing open, or the newest aimed at).
in_the_way() {
  local x y l t r b cx cy
  xy "$@"
  IFS=$'\t' read -r way_line way_kind way_name l t r b cx cy < <(windows_open)
  [ -n "$way_line" ] || return 1
  [ "$x" -ge "$l" ] && [ "$x" -le "$r" ] && [ "$y" -ge "$t" ] && [ "$y" -le "$b" ] && return 1
  way_close="$cx $cy"
  way_what="the $way_kind $way_name (closed at $way_close)"
  return 0
}
# clear_way X Y: the window in the way of a click at X, Y closed as a player closes it, by its close
# button, and a wait until the log says it has closed; returns 1 while one is still in the way (the
# caller points again and asks once more), 0 when the way is clear. A window that will not close
# ends the script.
clear_way() {
  local closed before
  in_the_way "$1" "$2" || return 0
  if [ "$1" -ge 0 ]; then
    echo "a click on $1 $2 closes the $way_kind $way_name first"
  else
    echo "the $way_kind $way_name closed"
  fi
  closed="^${way_kind^} closed: $(sed 's/[][\.*^$/]/\\&/g' <<<"$way_name")\$"
  before=$(grep -c -- "$closed" "$log")
  point "$way_close"
  click_at=$way_close
  click_line=$(log_lines)
  xdotool click 1
  wait_log_line "the $way_kind $way_name to close" "$before" "$closed" || finish
  return 1
}
# clear_at POINT: the pointer there, every window in the way of a click there closed (clear_way);
# for a click or a drag.
clear_at() {
  local x y _
  xy "$@"
  for _ in 1 2 3 4 5 6; do
    point "$x" "$y"
    clear_way "$x" "$y" && return 0
  done
}
# close_windows [POINT]: every window the game opened on its own closed, before a key (Escape goes
# to the topmost window) or a look at the screen under them; the pointer rests at POINT
# (rest_sheet).
close_windows() {
  local _
  for _ in 1 2 3 4 5 6; do
    clear_way -1 -1 && break
  done
  point "${@:-$rest_sheet}"
}
# swallowed: after a click, whether a window took it: one in the way of the clicked point that was
# open before the click was sent, or that was the game's next line after it and stays while what
# the click should bring does not come (a click's own reaction, when it brings a window, comes
# within a frame of it: swallow_grace seconds are far more). Fails naming the window.
swallow_grace=60
swallowed() {
  [ -n "${click_at:-}" ] && in_the_way "$click_at" || return 1
  if [ "$way_line" -gt "$click_line" ]; then
    [ "$way_line" -eq $((click_line + 1)) ] || return 1
    [ "$suspect" = "$way_line" ] || { suspect=$way_line; suspect_since=$SECONDS; return 1; }
    [ $((SECONDS - suspect_since)) -ge "$swallow_grace" ] || return 1
  fi
  fail "click on $click_at swallowed by $way_what"
  click_at=""
  return 0
}
log_lines() { if [ -n "$log" ] && [ -f "$log" ]; then wc -l <"$log"; else echo 0; fi; }
# named_at X Y: how the log names the open window whose close button is at X, Y (within a few
# pixels): "hint KEY", "message NAME", or "window the log does not name".
named_at() {
  local line kind name l t r b cx cy
  while IFS=$'\t' read -r line kind name l t r b cx cy; do
    if [ $((cx - $1)) -le 8 ] && [ $(($1 - cx)) -le 8 ] && [ $((cy - $2)) -le 8 ] && [ $(($2 - cy)) -le 8 ]; then
      echo "$kind $name"
      return 0
    fi
  done < <(windows_open)
  echo "window the log does not name"
}

# --- A first-time hint opens once per player: the user folder's hints.txt keeps those seen. The
# library closes every window the game opens on its own, so one that came back (every evening,
# after a load) would pass unseen: the opening lines of every run of the game in this world are
# kept, and finish fails the script naming a key opened twice. A person's message may come again.
# keep_hints_of_run: the "Hint:" lines of the run whose log is $log kept in $work/hints-opened,
# before the game starts again and writes a new log. They are kept whatever the game wrote: a game
# that failed to record a hint as seen writes no hints.txt, and that is the fault this check is for.
# Only the script knows that the player's folder is a new one (forget_hints_opened).
keep_hints_of_run() {
  [ -n "${work:-}" ] || return 0
  if [ -n "${hints_of_run_forgotten:-}" ]; then
    hints_of_run_forgotten=""
  elif [ -n "$log" ] && [ -f "$log" ]; then
    grep '^Hint: ' "$log" >>"$work/hints-opened"
  fi
  return 0
}
# forget_hints_opened: called by a script that has itself emptied or replaced the user folder: every
# hint is the player's first again, those of the run just ended too.
forget_hints_opened() {
  : >"$work/hints-opened"
  hints_of_run_forgotten=1
}
# hints_opened_twice: each hint opened more than once in the runs kept and the log now written,
# "KEY COUNT" a line.
hints_opened_twice() {
  cat "$work/hints-opened" "${log:-/dev/null}" 2>/dev/null |
    awk '/^Hint: [^ ]+ at -?[0-9]+,-?[0-9]+$/ { n[$2]++ } END { for (k in n) if (n[k] > 1) print k, n[k] }' | sort
}
# check_hints_once: a failure for each first-time hint opened more than once, by its key.
check_hints_once() {
  local key count
  while read -r key count; do
    fail "the first-time hint $key opened $count times in one user folder"
  done < <(hints_opened_twice)
}
click_at=""
click_line=0
suspect=""

# Waiting for a sign rather than a time. On a busy machine, or in the build with sanitizers, a step
# can take many seconds; a script waits for what the player would see (or for the line the game
# logs) before it looks or clicks, and only a wait that runs out fails.

# peek: a screenshot for polling (see pixel), kept out of the numbered ones; sets last_shot.
peek() {
  last_shot=$work/peek.ppm
  probe grab "$wid" "$last_shot"
}

# on_screen TEST...: a fresh peek, then TEST on it.
on_screen() { peek && "$@"; }

# log_has COUNT PATTERN: whether the debug log holds more than COUNT lines matching the pattern.
log_has() { [ "$(grep -c -- "$2" "$log" 2>/dev/null)" -gt "$1" ]; }

# is_gold POINT: whether the last screenshot shows the gold of a text button there.
is_gold() {
  local r g b
  rgb "$@" && [ "$r" -gt 190 ] && [ "$g" -gt 150 ] && [ $((r - b)) -gt 60 ]
}

not_gold() { ! is_gold "$@"; }
# not TEST...: the test's contrary, for a wait.
not() { ! "$@"; }

# main_menu_shown: the gold rims of the main menu's tutorial, options and quit buttons, risen into
# place along the strip, in the last screenshot. The strip's border at its place of rest tells the
# end of the slide: a screenshot taken a frame earlier, a few pixels low, is not the menu a later
# one is compared with (on a busy machine the last frames of the slide come far apart).
main_menu_shown() {
  is_gold "$menu_tutorial_rim" && is_gold "$menu_options_rim" && is_gold "$menu_quit_rim" && strip_at_rest
}
strip_at_rest() {
  local r g b
  rgb "$menu_strip_top" && [ "$r" -gt 80 ] && [ "$r" -lt 150 ] && [ "$b" -lt 90 ] && [ $((r - b)) -gt 30 ]
}

# The solo activities' quiet row: a test table keeps it so that an evening can always end early.
early_night_row='#,,earlynight,Early night,"Lights out early.",sleepyhead,0,,0,default,0,0,0,-1,-1,1,1,1,1,1,1,1,,"tiredness,-0.08,0.6",#'
# solo_table ROW...: the private world's solo activities, the rows given and then the early night,
# for a script's prepare_world.
solo_table() {
  local table
  table=$(replace_data simulation/solo_activities.csv)
  {
    echo 'The test table: the activities under test every evening, and an early night.'
    printf '%s\n' "$@" "$early_night_row"
  } >"$table"
}

# --- Where a script starts.
# A script whose screens are reached from an evening starts there: it exports
# VORLA2_TEST_FIRST_EVENING=1 (or 2, for an evening with two activities, as at a weekend) before
# window_test_start, and the game starts a new game at once, past the main menu, the new-game
# screen and the intro, opened on its first evening without the day's pages (Game::
# StartOnFirstEvening). Nothing but these tests sets the variable. The pages, the menus and the
# new-game screen have scripts of their own (play_one_day.sh, menus.sh, new_game.sh).
#
# first_evening [POINT]: the first evening's control panel on the screen, the pointer resting at
# POINT (rest_sheet) and the window focused. Returns 1 (after a failure) when it does not come.
first_evening() {
  xdotool windowfocus --sync "$wid" 2>/dev/null
  point "${@:-$rest_sheet}"
  wait_log_line "the game to start on its first evening" 0 '^Test start: a new game on its first evening' ||
    return 1
  wait_until "the first evening's control panel" on_screen evening_panel
}

# new_game_to_first_evening [POINT]: from the main menu, a new game's first day paged through to
# its evening's control panel, the pointer resting at POINT (rest_top) between the pages. Returns 1
# (after a failure) when a step does not come.
new_game_to_first_evening() {
  xdotool windowfocus --sync "$wid" 2>/dev/null
  point "$rest_left"
  new_game_from_menu || return 1
  wait_log_line "New game to open a morning page" 0 '^Day page: waking up' || return 1
  day_to_evening "${@:-$rest_top}"
}

# weather_table WEATHER: a weather table (for data/simulation/weather.csv) with the same weather,
# sun, cloud, rain or snow, every month. The first night of a game or of a loaded one draws it.
weather_table() {
  local sun=0 cloud=0 rain=0 snow=0 month
  case "$1" in sun) sun=1 ;; cloud) cloud=1 ;; rain) rain=1 ;; snow) snow=1 ;; esac
  echo "Weather by month for a window test: #,month,sun,cloud,rain,snow"
  for month in January February March April May June July August September October November December; do
    echo "#,$month,$sun,$cloud,$rain,$snow"
  done
}

# put_save FIXTURE NAME: a saved game of tests/fixtures/savegame/ put in the private world's save
# folder under NAME, for a script's prepare_world.
put_save() {
  mkdir -p "$user/savegames"
  cp "$src/tests/fixtures/savegame/$1" "$user/savegames/$2.xml"
}
# load_menu_shown: the load menu's cream panel, with no name box where the save menu has one.
load_menu_shown() {
  local r g b
  rgb "$load_panel" && [ "$r" -gt 150 ] && [ "$g" -gt 140 ] || return 1
  rgb "$load_top" && [ "$r" -gt 100 ]
}
# load_row N: where the load menu's row N (from 1) is clicked.
load_row() {
  local x y step
  read -r x y step <<<"$load_rows"
  echo "$x $((y + (${1:-1} - 1) * step))"
}
# load_first_save: from the main menu, the load menu's first saved game loaded, as a player loads
# one, until the game shows (its page, or the evening of a game saved then). Returns 1 (after a
# failure) when a screen does not come.
load_first_save() {
  local pages
  xdotool windowfocus --sync "$wid" 2>/dev/null
  point "$rest_sheet"
  wait_until "the main menu" on_screen main_menu_shown || return 1
  click "$menu_load"
  point "$rest_sheet"
  wait_until "the load menu" on_screen load_menu_shown || return 1
  shot load-menu
  pages=$(grep -c -- '^Day page: ' "$log")
  click "$(load_row 1)"
  point "$rest_sheet"
  wait_until "the saved game's page or evening" saved_game_shown "$pages"
}
# saved_game_shown COUNT: a page beyond the COUNT so far has opened, or the in-game screen shows
# the evening or the day over.
saved_game_shown() { log_has "$1" '^Day page: ' || on_screen evening_panel_or_ended; }

# new_game_from_menu: a new game as a player starts one: the main menu's start button once the
# menu's buttons are in place, the new-game screen's Start (bottom right) once its colour map is
# drawn, and the intro page's start button once the page is drawn. Returns 1 (after a failure) when
# a screen does not come.
new_game_from_menu() {
  wait_until "the main menu's buttons" on_screen main_menu_shown || return 1
  click "$menu_new_game"
  wait_until "the new-game screen" on_screen new_game_shown || return 1
  click "$new_game_start"
  wait_until "the intro page" on_screen intro_shown || return 1
  click "$intro_start"
}
# new_game_shown: the new-game screen's colour map, its pure red at the left edge halfway down.
new_game_shown() {
  local r g b
  rgb "$new_game_map_red" && [ "$r" -gt 200 ] && [ "$g" -lt 60 ] && [ "$b" -lt 60 ]
}
# intro_shown: a diary sheet on the left, as the intro (and a day's page) shows one.
intro_shown() { sheet_at "$intro_sheet"; }
# sheet_at POINT: the pale paper of a diary sheet there.
sheet_at() {
  local r g b
  rgb "$@" && [ "$r" -gt 235 ] && [ "$g" -gt 225 ] && [ "$b" -gt 190 ]
}

# question_shown: a yes/no question in the middle of the screen, its OK button drawn.
question_shown() { is_gold "$question_ok_rim"; }
not_question_shown() { ! question_shown; }

# differs REF GEOMETRY [PIXELS]: whether the last screenshot differs from the picture REF inside
# GEOMETRY (WxH+X+Y) in more than PIXELS pixels (100 unless said otherwise); a pixel differs when
# its colour is more than 8% away.
differs() { probe differ "$last_shot" "$1" "$2" && [ "$probe_reply" -gt "${3:-100}" ]; }

# wait_until [SECONDS] WHAT TEST...: runs TEST every 0.2 s until it succeeds. When SECONDS pass
# (wait_seconds unless said), or the game ends, a failure that names WHAT and where the screen as it
# then was is kept (<shots>-timeout.png); returns 1.
wait_until() {
  local seconds=$wait_seconds
  [[ $1 =~ ^[0-9]+$ ]] && { seconds=$1; shift; }
  local what=$1
  shift
  local end=$((SECONDS + seconds))
  while ! "$@"; do
    if ! running; then
      fail "the game ended while waiting for $what"
      return 1
    fi
    swallowed && return 1
    if [ "$SECONDS" -ge "$end" ]; then
      local kept="${shots:-/tmp/vorla2-window}-timeout.png"
      if peek && probe png "$last_shot" "$kept"; then
        fail "waited $seconds s for $what; the screen then: $kept"
      else
        fail "waited $seconds s for $what; no screenshot"
      fi
      return 1
    fi
    rest 0.2
  done
  # What the click brought has come: nothing took it.
  click_at=""
}

# quiet_until SECONDS TEST...: runs TEST every 0.2 s until it succeeds; returns 1 when SECONDS pass
# or the game ends, without a failure, for a sign that may rightly never come. On a busy machine a
# sign that does come can take long: SECONDS is a short time only where missing the sign costs
# nothing but a retry.
quiet_until() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    running && [ "$SECONDS" -lt "$end" ] || return 1
    rest 0.2
  done
}

# wait_log_line [SECONDS] WHAT COUNT PATTERN: wait_until the debug log holds more than COUNT lines
# matching the pattern.
wait_log_line() {
  local seconds=$wait_seconds
  [[ $1 =~ ^[0-9]+$ ]] && { seconds=$1; shift; }
  wait_until "$seconds" "$1" log_has "$2" "$3"
}

# keep: a private copy of the last screenshot, for later comparison, and its path. The numbered
# screenshots in /tmp are shared: another run of the same script removes them when it starts.
kept=0
keep() {
  kept=$((kept + 1))
  probe copy "$last_shot" "$work/kept-$BASHPID-$kept.ppm" && echo "$work/kept-$BASHPID-$kept.ppm"
}

# still GEOMETRY [PIXELS]: two screenshots in a row (the second once the game has drawn a frame or
# two more) that differ inside GEOMETRY in at most PIXELS pixels (20 unless said): a picture that
# has stopped moving there. wait_still WHAT GEOMETRY [PIXELS]: wait_until it is still, for a
# screenshot a person will look at, or a comparison that must not see a fade or a slide.
still() {
  peek && probe copy "$last_shot" "$work/still.ppm" || return 1
  rest 0.3
  peek && ! differs "$work/still.ppm" "$1" "${2:-20}"
}
wait_still() { wait_until "$1 to settle" still "${@:2}"; }

# evening_panel: the in-game screen with the control panel, whose evening-class button (enabled in
# the evening) shows its gold rim; the town, not a diary sheet, behind it. The town's colour
# follows the time of day and the weather, so only the sheet's pale paper rules it out.
evening_panel() {
  local r g b
  rgb "$panel_class_rim" && [ "$r" -gt 245 ] && [ $((r - b)) -gt 70 ] || return 1
  ! sheet_at "$intro_sheet"
}

# evening_panel_or_ended: the in-game screen with the control panel, in the evening or with the day
# over (the end-of-day arrow at the end-day button).
evening_panel_or_ended() { evening_panel || { day_arrow && ! sheet_at "$intro_sheet"; }; }

# continue_shown: a report's continue button at the bottom right, its blue bright (a fade darkens
# it).
continue_shown() {
  local r g b
  rgb "$report_continue_face" && [ "$b" -gt 120 ] && [ "$b" -gt $((r + 60)) ]
}

# page_or_evening COUNT: a page beyond the COUNT so far has opened, or the evening has started.
page_or_evening() { log_has "$1" '^Day page: ' || on_screen evening_panel; }

# --- A day played to its night, for the scripts that start on a year's last day.
# A new game started with VORLA2_TEST_LAST_DAY_OF_YEAR=N (1 to 10) in the environment plays the last
# day of the game's year N: its night opens the yearly review, or for N = 10 the end-of-game screen.
# Nothing but these tests sets the variable.

# day_arrow: the end-of-day prompt's gold arrow pointing at the end-day button.
day_arrow() {
  local r g b
  rgb "$panel_end_day_arrow" && [ "$r" -gt 180 ] && [ "$r" -gt $((b + 80)) ]
}
# day_page_button: a diary page's big dark button at the bottom right.
day_page_button() {
  local r g b
  rgb "$page_button_face" && [ "$r" -lt 100 ] && [ "$b" -lt 100 ]
}
page_button_or_evening() { day_page_button || evening_panel; }
# page_evening_or_window COUNT: page_or_evening, or a window the game opened in the way of the
# page's button.
page_evening_or_window() { page_or_evening "$1" || in_the_way "$page_button"; }
# day_to_evening [POINT]: the day's pages, each continued by its big button, until the evening's
# control panel shows; the pointer rests at POINT (rest_sheet) after each click. Returns 1 (after a
# failure) when a step does not come.
day_to_evening() {
  local before park="${*:-$rest_sheet}"
  for _ in $(seq 6); do
    wait_until "the page's button or the evening" on_screen page_button_or_evening || return 1
    evening_panel && return 0
    before=$(grep -c -- '^Day page: ' "$log")
    click "$page_button"
    point "$park"
    # A page's hint comes a frame after its page (on a busy machine, frames apart) and may take the
    # click, as it takes a player's: the click closes it and is made again, unless the page has
    # turned after all.
    wait_until "the next page or the evening" page_evening_or_window "$before" || return 1
    if ! page_or_evening "$before"; then
      close_windows "$park"
      page_or_evening "$before" || click "$page_button"
      point "$park"
      wait_until "the next page or the evening" page_or_evening "$before" || return 1
    fi
    running || { fail "the game ended during the day"; return 1; }
  done
  wait_until "the evening's control panel" on_screen evening_panel
}

# end_day: the end-of-day arrow, then the end-day button; the pointer rests at rest_sheet.
end_day() {
  wait_until "the end-of-day arrow" on_screen day_arrow || return 1
  click "$panel_end_day"
  point "$rest_sheet"
}

# day_play_to_night: from a morning page (or the evening), the day's pages, an evening alone per
# evening slot, the end-of-day arrow and the end-day button. Returns 1 (after a failure) when a step
# does not come.
day_play_to_night() {
  local left
  day_chooser_gone() { ! is_gold "$solo_start_rim" && evening_panel; }
  day_to_evening || return 1
  for _ in 1 2; do
    solo_evening || return 1
    left=$(solo_evenings_left)
    [ "$left" -le 0 ] && break
    wait_until "the chooser to close over the control panel" on_screen day_chooser_gone || return 1
  done
  end_day
}

# solo_evening: an evening alone as a player spends one: the control panel's solo button, the
# chooser's first-time hint closed, the next arrow once (past cleaning the home, which would change
# the scene the tests look at) and the start button. solo_evenings_left: the evening slots the last
# one left.
solo_evening() {
  local before evenings
  before=$(grep -c '^Solo chooser: ' "$log")
  click "$panel_solo"
  wait_log_line "the solo button to open the chooser" "$before" '^Solo chooser: ' || return 1
  point "$rest_sheet"
  wait_until "the solo chooser's start button" on_screen is_gold "$solo_start_rim" || return 1
  before=$(grep -c '^Solo chooser: ' "$log")
  click "$solo_next"
  wait_log_line "the solo chooser's next arrow" "$before" '^Solo chooser: ' || return 1
  point "$rest_sheet"
  evenings=$(grep -c '^Solo evening: ' "$log")
  click "$solo_start"
  wait_log_line "the evening alone" "$evenings" '^Solo evening: ' || return 1
  point "$rest_sheet"
}
solo_evenings_left() { grep '^Solo evening: ' "$log" | tail -n1 | sed 's/.*today: \([0-9-]*\)).*/\1/'; }

# first_evening_to_night: from a new game's first evening (VORLA2_TEST_FIRST_EVENING), an evening
# alone per evening slot, the end-of-day arrow and the end-day button (day_play_to_night).
first_evening_to_night() {
  first_evening || return 1
  day_play_to_night
}

# leave_and_quit: from a game, Escape and OK back to the main menu, then Escape and OK to quit; the
# game must exit.
leave_and_quit() {
  xdotool key Escape
  wait_until "the question whether to leave the game" on_screen question_shown || return 1
  click "$question_ok"
  point "$rest_sheet"
  wait_until "the main menu after leaving the game" on_screen main_menu_shown || return 1
  xdotool key Escape
  wait_until "the question whether to quit" on_screen question_shown || return 1
  click "$question_ok"
  expect_exit "confirming the quit"
}

# review_page: the yearly review or the end-of-game page: the iced side of the birthday cake in the
# middle of the left-hand panel.
review_page() {
  local r g b
  rgb "$review_cake" && [ "$r" -gt 170 ] && [ $((r - b)) -gt 50 ] && [ "$g" -lt 215 ] && [ "$g" -gt 100 ]
}
# end_game_buttons: the end-of-game screen's two text buttons near the panel's foot.
end_game_buttons() { is_gold "$end_main_menu_rim" && is_gold "$end_play_on_rim"; }

# --- Hints. A hint window's close button is known by its red ring (hint_*_ring in points.sh).
# hint_shown [RING]: a hint with its ring at RING (hint_ring) in the last screenshot. close_hint
# [RING]: closes it if one is up, waiting until it has gone; the pointer rests at rest_sheet.
hint_shown() { hint_at "${@:-$hint_ring}"; }
close_hint() { shut_hint "${@:-$hint_ring}" "$rest_sheet"; }
not_hint_shown() { ! hint_shown "$@"; }
# hint_at RING: a hint window's red close button ringed at that point, lit or not (it lights
# under the pointer, which the frame after a click may still show there).
hint_at() {
  local r g b
  rgb "$@" && [ "$r" -gt 170 ] && [ "$g" -lt 160 ] && [ "$b" -lt 130 ] && [ $((r - g)) -gt 70 ]
}
no_hint_at() { ! hint_at "$@"; }
# shut_hint RING [REST]: the hints ringed at RING closed if any is up: one click on the close button
# of each, the pointer resting at REST (rest_top), and a wait until it has gone or another laid at
# the same place (an evening's report brings two) shows in its stead. A hint takes its click from
# its first frame, and a click is never lost to a slow frame: clicking again before the hint has
# gone would land on what lies under it.
shut_hint() {
  local _ before x y what
  xy "$1"
  for _ in 1 2 3 4; do
    on_screen hint_at "$x" "$y" || return 0
    before=$(keep)
    what=$(named_at $((x + 7)) "$y")
    click $((x + 7)) "$y"
    point "${2:-$rest_top}"
    wait_until "the hint at $x,$y to close" on_screen hint_gone "$before" "$x" "$y" || return 1
    echo "the $what closed"
  done
  on_screen hint_at "$x" "$y" && fail "hint after hint at $x,$y" && return 1
  return 0
}
# hint_gone REF X Y: no hint ringed at X, Y in the last screenshot, or another than in the picture
# REF (its text differs in more pixels than its close button's light can).
hint_gone() { ! hint_at "$2" "$3" || differs "$1" "300x120+$(($2 - 270))+$(($3 - 22))" 1000; }
# hint_window_at X Y: a hint window whose top left is X, Y, by the red ring of its close button.
hint_window_at() { hint_at $(($1 + 270)) $(($2 + 22)); }
not_hint_window_at() { ! hint_window_at "$@"; }
# close_report_hint: an evening report's own first-time hint, closed if it is up.
close_report_hint() { shut_hint "$hint_report_ring" "$rest_high"; }

# --- The phone.
# phone_lit: the phone's screen in the top right corner lit (pale yellow), not at rest (grey-blue).
phone_lit() {
  local r g b
  rgb "$phone_screen" && [ "$r" -gt 220 ] && [ "$g" -gt 200 ] && [ "$b" -lt 200 ]
}
# inbox_up: the inbox over the bottom left of the screen, once it has risen: its title bar blue and
# its list pale below it (the night sky behind is as blue as the bar, never as pale as the list).
inbox_up() {
  local r g b
  rgb "$inbox_title" && [ "$b" -gt 120 ] && [ "$b" -gt $((r + 40)) ] || return 1
  rgb "$inbox_list" && [ "$r" -gt 180 ] && [ "$g" -gt 200 ] && [ "$b" -gt 220 ]
}
# inbox_rows: the messages in the inbox the last P opened; inbox_row ROW: where row ROW (from 0) is
# clicked.
inbox_rows() { grep '^Inbox: ' "$log" | tail -n1 | sed 's/^Inbox: \([0-9]*\) .*/\1/'; }
inbox_row() {
  local x y step
  read -r x y step <<<"$inbox_rows"
  echo "$x $((y + step * $1))"
}
# open_inbox: P slides the inbox up, once the game has said so and the inbox shows.
open_inbox() {
  local inboxes
  inboxes=$(grep -c '^Inbox: ' "$log")
  xdotool key p
  wait_log_line "P to open the inbox" "$inboxes" '^Inbox: ' || return 1
  wait_until "the inbox to rise" on_screen inbox_up
}
# close_message: Escape closes the message open over the inbox, which stays. The messages open
# windows of many kinds, of many sizes, which log nothing when they close: a short pause on either
# side keeps the Escape apart from the clicks around it.
close_message() {
  rest 0.3
  xdotool key Escape
  rest 0.3
}
# open_message TYPE [SENDER] [ROWS]: the inbox's rows from the top (at most ROWS, 13 unless said:
# those below are past its edge) opened until a message of that type (from SENDER, when given)
# opens, which is left open; the others are closed again. Returns 1, with no message open, when
# there is none.
open_message() {
  local opened row rows
  rows=$(inbox_rows)
  [ "$rows" -gt "${3:-13}" ] && rows=${3:-13}
  for ((row = 0; row < rows; ++row)); do
    opened=$(grep -c '^Phone message opened: ' "$log")
    click "$(inbox_row "$row")"
    point "$rest_high"
    wait_log_line "row $row to open its message" "$opened" '^Phone message opened: ' || return 1
    grep '^Phone message opened: ' "$log" | tail -n1 | grep -q "type $1 from ${2:-}" && return 0
    close_message || return 1
  done
  return 1
}
# find_invitation [SENDER]: P opens the inbox, and its rows are opened from the top until an
# invitation (from SENDER, when given) opens, which is left open; returns 1 with the inbox closed
# again when there is none.
find_invitation() {
  open_inbox || return 1
  shot inbox-later
  open_message 2 "${1:-}" && return 0
  # Escape closes a hint or message still up before the inbox, and with nothing up asks whether to
  # leave the game: it is pressed only while the inbox shows.
  for _ in 1 2 3 4; do
    close_windows "$rest_high"
    on_screen inbox_up || break
    xdotool key Escape
    wait_until "Escape to put the inbox away" on_screen inbox_down
  done
  return 1
}
inbox_down() { ! inbox_up; }
# close_invitation_hint: the hint that comes above an open invitation the first time one opens,
# closed. The game logs it as it launches it with the dialog, and draws it a frame or more later (on
# a busy machine, seconds): until then a click meant for the dialog would fall on it, so a hint
# launched with this dialog is waited for before it is closed.
close_invitation_hint() {
  if grep -E '^(Hint|Invitation): ' "$log" | tail -n 2 | head -n 1 | grep -q '^Hint: invite_dialog '; then
    wait_until "the invitation's hint" on_screen hint_at "$hint_raised_ring" || return 1
  fi
  close_hint "$hint_raised_ring"
}
# day_to_next_morning: the day played to its night (day_play_to_night), until the next morning's
# page opens.
day_to_next_morning() {
  local mornings
  mornings=$(grep -c -- '^Day page: waking up' "$log")
  day_play_to_night || return 1
  wait_log_line "the next morning" "$mornings" '^Day page: waking up'
}
# evening_invitation DAYS [SENDER]: the next DAYS days played to their evenings until an invitation
# (from SENDER, when given) is open on the screen; the days without one are played to their nights.
evening_invitation() {
  local day
  for day in $(seq "$1"); do
    day_to_evening "$rest_high" || return 1
    close_windows "$rest_high"
    # A ringing phone blinks: it is watched a while, as a lit frame may come a few frames late.
    if until_shown 6 phone_lit && find_invitation "${2:-}"; then
      return 0
    fi
    day_to_next_morning || return 1
  done
  fail "no invitation${2:+ from $2} in the inbox in $1 evenings"
  return 1
}

# --- Named places: where the controls of the game's screens are, in the 1024x768 picture, as "X Y".
# The main menu's strip, 110 apart from the left (save and resume show only with a game in
# progress), credits and quit at the right.
place_menu_tutorial="44 735"
place_menu_start="154 735"
place_menu_save="264 735"
place_menu_load="374 735"
place_menu_options="484 735"
place_menu_resume="594 735"
place_menu_credits="870 735"
place_menu_quit="980 735"
# The bottom-right button of the new-game screen (start), the intro page (start), every diary page
# (continue) and an evening's report (continue); the one that takes the options, currency, save,
# load and credits screens back to the main menu; the new-game screen's own, at the bottom left.
place_new_game_start="980 735"
place_intro_start="990 735"
place_page_button="980 735"
place_report_continue="980 735"
place_menu_back="990 735"
place_new_game_back="44 735"
# The load menu's first saved game.
place_load_first_save="512 246"
# The new-game screen's three "Pick one for me" buttons, its first row's arrows and its colours.
place_new_game_picks=("196 160" "196 393" "196 626")
place_new_game_arrows=("680 127" "875 127")
place_new_game_colours="778 588"
# The control panel of the evening: evening class, solo, social, career, leave the game, end the
# day; the phone in the top right corner; the friends' faces down the middle.
place_panel_class="618 737"
place_panel_solo="692 737"
place_panel_social="766 737"
place_panel_job="840 737"
place_panel_leave="914 737"
place_panel_end_day="988 737"
place_phone="971 75"
place_friends=("540 305" "540 375" "540 445" "540 515")
# The attribute panel's two buttons at its foot; two of the calendar's days.
place_attribute_buttons=("893 602" "953 602")
place_calendar_days=("168 33" "320 33")
# A question in the middle of the screen (leave the game, quit): Cancel, OK and the close cross.
place_question_cancel="427 442"
place_question_ok="597 442"
place_question_close="665 315"
# Hints' close buttons: the first work day's and most others', the one beside an evening chooser,
# the career window's, the new-game screen's.
place_hint_close="639 142"
place_chooser_hint_close="797 181"
place_career_hint_close="837 181"
place_new_game_hint_close="628 502"
# The close button of the help that a click on the end-day button brings before the day is done.
place_help_close="1003 488"
# The solo chooser: its arrows, its start button, its close cross.
place_solo_prev="45 262"
place_solo_next="424 262"
place_solo_start="235 547"
place_solo_close="438 209"
# The social chooser: its arrows, the first two guests' places, its socialise button, its close cross.
place_social_prev="45 252"
place_social_next="294 252"
place_social_slots=("85 455" "141 455")
place_social_start="170 557"
place_social_close="309 200"
# The career window's job search button and close button; the inbox's first rows (32 apart).
place_career_search="222 569"
place_career_close="413 208"
place_inbox_rows=("150 305" "150 337" "150 369")
# The tutorial window's Next, at the heights its windows put it.
place_tutorial_next=("647 338" "647 400" "647 460" "647 520")
# What an evening's activity opens: the crossword's close button; the video game's sky (a click
# starts it); the web browser's first website; the fruit machine's stop, higher, lower and spin; the
# film chooser's next arrow and watch button; the restaurant chooser's right arrow and book button
# and the waiter's OK, a drink and a main course of the menu; the school picker's adult school and close button, the list of classes' close and back
# buttons, a class's enrol button, a lesson's report and the diploma closed; the job search's
# industries (two rows of four) and close button, the job browser's back arrow, next advert and
# apply button, a job offer's accept button.
place_crossword_close="691 237"
place_video_game_sky="512 420"
place_web_first_site="337 235"
place_fruit_machine=("377 504" "467 504" "557 504" "647 504")
place_film_next="841 297"
place_film_watch="553 512"
place_restaurant_next="716 307"
place_restaurant_book="512 502"
place_waiter_ok="512 467"
place_restaurant_dishes=("200 150" "200 400")
place_school_adult="625 472"
place_school_picker_close="737 224"
place_classes_close="781 147"
place_classes_back="242 147"
place_class_enrol="662 594"
place_class_report_close="620 497"
place_diploma_close="512 539"
place_job_industries=("74 311" "164 311" "254 311" "344 311" "74 401" "164 401" "254 401" "344 401")
place_job_search_close="388 230"
place_job_search_back="31 150"
place_job_next_advert="404 604"
place_job_apply="225 608"
place_job_offer_accept="627 492"
