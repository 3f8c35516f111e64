#!/usr/bin/env bash
# A monkey in the window: a minute (and at least a thousand events) of random play in a real
# window under its own X server. Left and right clicks, drags, hovering, wheel turns and keys land
# all over the window; a good share of the clicks is aimed at the controls of the screen that is up
# (the main menu's strip, the new-game screen's and the intro's start, the diary pages' button, the
# control panel, the evening choosers' arrows, start buttons and guests, what the evening's
# activities open, hints' and windows' close buttons), so that the monkey gets from the main menu
# into games and the tutorial, plays days and evenings and leaves again. Whenever the game ends (the
# monkey confirmed a quit) it is started again. The places come from the window library; the screen
# that is up is read from the lines the game writes to its debug log as its screens open (the game
# mode, the diary pages, the choosers, the activities).
#
# It fails on an exit by a signal or with an error code, on an "Assertion failure" or an error in
# the debug log (an alert, which here answers itself and only writes the log, or one of the lines
# below), on sanitizer reports in the game's output, and when a thousand events go by without an
# evening chooser opening (the monkey no longer gets into the game's evenings). A failure prints the
# seed, the events just before it and the offending lines. Stand-in lines ("STAND-IN: ...") are not
# errors. The logs of every run, the list of events (with the screens the log told between them)
# and a picture of the screen at each long stall are kept in /tmp/vorla2-monkey-<seed>/. At
# the end it prints what it reached: mornings, diary pages, evening choosers opened and the
# activities' screens.
#
# The events are drawn from bash's generator seeded with the seed, so the same seed replays the
# same events. Each event waits for a frame of the game to take it (see settled), so a slow or busy
# machine slows the monkey down rather than piling its events into one frame. The seed is the third
# argument or MONKEY_SEED, otherwise a fresh one. MONKEY_SECONDS (60) and MONKEY_EVENTS (1000) set
# how long it plays: both must be reached.
#
# Usage: monkey.sh <vorla2 executable> <source dir> [seed]
# shellcheck disable=SC2034,SC2154  # variables shared with the library
set -u

seed=${3:-${MONKEY_SEED:-}}
[ -n "$seed" ] || seed=$(((RANDOM << 15 | RANDOM) % 1000000))
[[ "$seed" =~ ^[0-9]{1,9}$ ]] || { echo "FAIL: the seed must be a number, not \"$seed\""; exit 1; }
seed=$((10#$seed))
seconds=${MONKEY_SECONDS:-60}
min_events=${MONKEY_EVENTS:-1000}
echo "monkey seed: $seed (replay: MONKEY_SEED=$seed $0 ${1:-<vorla2>} ${2:-<source dir>})"

pass_message="seed $seed"
quiet_alerts=1
# shellcheck source=lib/window_test_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
RANDOM=$seed

# Lines of the debug log that are errors besides alerts and assertions: faults of the game's own
# bookkeeping, which no data or player can cause.
error_lines='^Assertion failure|^Alert "|^Failed to register named object|^Duplicate named object'
error_lines+='|^Failed to unregister named object|^Failed to empty last chunk list'
error_lines+='|^Vertex buffer lock failed|GL error 0x'
sanitizer_lines='^==[0-9]+==ERROR|runtime error:|^SUMMARY: [A-Za-z]*Sanitizer'

root=$(xwininfo -root | awk '/Window id:/ {print $4}')
read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}')
trail=$work/events.txt
: >"$trail"
events=0
runs=1

# Under load a process start costs tens of milliseconds, so the events go down one pipe into one
# xdotool that reads them as they come, and the pauses are the shell's own. After each event the
# pointer's place is asked for and read back: an event is counted once it has reached the X server,
# and the shell never runs ahead of what was delivered. The stream names no window (an X error
# would end it): the pointer moves to screen coordinates, keys go to the focused window.
trap '' PIPE
mkfifo "$work/xdo.in" "$work/xdo.out" "$work/nap"
xdo_pid=""
xdo_start() {
  if [ -n "$xdo_pid" ]; then
    exec {xdo_in}>&- {xdo_out}<&-
    kill "$xdo_pid" 2>/dev/null
    wait "$xdo_pid" 2>/dev/null
  fi
  xdotool - <"$work/xdo.in" >"$work/xdo.out" 2>>"$work/xdotool.err" &
  xdo_pid=$!
  exec {xdo_in}>"$work/xdo.in" {xdo_out}<"$work/xdo.out"
}
# deliver COMMANDS: xdotool's commands, returning once they have reached the X server.
deliver() {
  for _ in 1 2; do
    if echo "$* getmouselocation" 1>&"$xdo_in" 2>/dev/null && read -r -t 30 -u "$xdo_out" _; then
      return 0
    fi
    xdo_start
  done
  report "the events no longer reach the X server ($(tail -n 3 "$work/xdotool.err" 2>/dev/null))"
}
exec {nap_fd}<>"$work/nap"
nap() { read -r -t "$1" -u "$nap_fd"; }

# The monkey keeps the game's pace, not the clock's: the game takes one click a frame, and on a
# busy machine its frames come slowly, so events sent at a fixed rate would pile into single
# frames and be lost. The kernel shows what the game's main thread does (/proc/PID/task/PID):
# between frames the game's loop sleeps in poll() with a timeout until the next frame is due (a
# wait for the X server's reply within a frame has none), and schedstat counts its CPU time. After
# an event the monkey waits until the game has been seen asleep in that wait, then woken and asleep
# there again (it had read the event, and the wake between was its frame timer, the monkey sending
# nothing meanwhile), or, where the game is too busy to sleep between frames, until its main thread
# has spent 15 ms of CPU since the event, two frames of its drawing on a quiet machine. Neither
# counts the clock: a game slowed by a busy machine slows the monkey down with it. A wait that
# outlasts the library's deadline is only given up (what stalls for good is caught by the
# checks). Where the kernel does not say (another system), the events are paced by the naps alone.
frame_wait() {
  local stat call nfds timeout
  read -r call _ nfds timeout _ <"/proc/$game_pid/task/$game_pid/syscall" 2>/dev/null || return 1
  case $call in
    7) [ "$nfds" = 0x1 ] && [ "$timeout" != 0xffffffff ] || return 1 ;;  # poll (x86-64)
    271 | 73) [ "$nfds" = 0x1 ] && [ "$timeout" != 0x0 ] || return 1 ;;  # ppoll (x86-64, arm64)
    *) return 1 ;;
  esac
  read -r stat <"/proc/$game_pid/task/$game_pid/stat" 2>/dev/null || return 1
  stat=${stat##*) }
  [ "${stat%% *}" = S ]
}
# main_thread: the game's main thread's CPU time (ns) and times scheduled, in cpu_ns and slices.
main_thread() { read -r cpu_ns _ slices <"/proc/$game_pid/task/$game_pid/schedstat" 2>/dev/null; }
paced=0
settled() {
  [ "$paced" = 1 ] || return 0
  local first="" end=$((SECONDS + wait_seconds)) cpu_ns=0 slices=0 spent
  main_thread || return 0
  spent=$((cpu_ns + 15000000))
  while [ "$SECONDS" -lt "$end" ] && running; do
    if frame_wait && main_thread; then
      [ -n "$first" ] && [ "$slices" != "$first" ] && return 0
      first=$slices
    elif main_thread && [ "$cpu_ns" -ge "$spent" ]; then
      return 0
    fi
    nap 0.004
  done
  return 0
}
# pace_check: whether the kernel shows the game just started in its frame wait (once it has
# reached its frame loop, within the deadline).
pace_check() {
  local end=$((SECONDS + wait_seconds))
  paced=0
  if [ -r "/proc/$game_pid/task/$game_pid/syscall" ] && [ -r "/proc/$game_pid/task/$game_pid/schedstat" ]; then
    while [ "$SECONDS" -lt "$end" ] && running; do
      frame_wait && paced=1 && return 0
      nap 0.01
    done
  fi
  running && echo "monkey: the game's frame wait cannot be seen; events paced by the clock"
  return 0
}

# The window's place and size on the screen, and where the game's 1024x768 picture lies in it (a
# full-screen window letterboxes it).
geometry() {
  local x y w h
  read -r x y w h < <(xwininfo -id "$wid" 2>/dev/null |
    awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
         /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x+0, y+0, w+0, h+0}')
  if [ "${w:-0}" -le 0 ] || [ "${h:-0}" -le 0 ]; then x=128 y=128 w=1024 h=768; fi
  win_x=$x win_y=$y win_w=$w win_h=$h
  scale=$((w * 1000 / 1024))
  [ $((h * 1000 / 768)) -lt "$scale" ] && scale=$((h * 1000 / 768))
  off_x=$((x + (w - 1024 * scale / 1000) / 2))
  off_y=$((y + (h - 768 * scale / 1000) / 2))
}

# resized: after a switch between window and full screen, the new geometry once the window has it
# (ten looks, each after a frame of the game and a tenth of a second: in the tutorial the keys go
# elsewhere; the geometry is measured again now and then anyway).
resized() {
  local before="$win_x $win_y $win_w $win_h"
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    settled
    nap 0.1
    geometry
    [ "$win_x $win_y $win_w $win_h" != "$before" ] && return
  done
}

# Without a window manager (as under Xvfb) a full-screen window keeps the size and place it had
# while the game draws for the whole screen: the bottom of its picture would be out of the
# pointer's reach. The monkey does a window manager's part and gives the window the screen.
in_full_screen() {
  local last
  last=$(grep -E '^Attempting (windowed|fullscreen) mode' "$log" 2>/dev/null | tail -n 1)
  [ "$last" = "Attempting fullscreen mode" ]
}
fill_screen() {
  in_full_screen || return 0
  [ "$win_x $win_y $win_w $win_h" = "0 0 $screen_w $screen_h" ] && return 0
  xdotool windowmove "$wid" 0 0 windowsize "$wid" "$screen_w" "$screen_h" 2>/dev/null
  resized
}
# switch_screen: Ctrl+Return (which the main menu and the game take), and the new geometry once
# the game has switched.
switch_screen() {
  local switches
  switches=$(grep -c '^Attempting ' "$log")
  deliver "key ctrl+Return"
  settled
  settled
  if [ "$paced" = 1 ]; then
    log_has "$switches" '^Attempting ' || return 0
  else
    wait_log "$switches" '^Attempting ' 2 || return 0
  fi
  if in_full_screen; then fill_screen; else resized; fi
}

# rnd N: a number 0..N-1 in r.
rnd() { r=$((RANDOM % $1)); }

# at X Y [JITTER]: a point of the picture, a few pixels either way, as screen coordinates px py.
at() {
  local x=$1 y=$2 j=${3:-6}
  rnd $((2 * j + 1)); x=$((x + r - j))
  rnd $((2 * j + 1)); y=$((y + r - j))
  px=$((off_x + x * scale / 1000))
  py=$((off_y + y * scale / 1000))
}

# anywhere: any point of the window, its edges included, as px py.
anywhere() {
  rnd "$win_w"; px=$((win_x + r))
  rnd "$win_h"; py=$((win_y + r))
}

# spot: one of the places below, as px py.
spot() {
  rnd ${#spots[@]}
  local x y
  read -r x y <<<"${spots[$r]}"
  follow_up "$x $y"
  at "$x" "$y"
}

# follow_up PLACE: what a click there brings that holds every click until answered, made pending:
# the help of the end-day button before the day is done (in the evening the bottom right corner
# is that button, unless a report's continue lies over it), the question of the leave and quit
# buttons.
follow_up() {
  local x=${1% *} y=${1#* }
  if [[ $screen == @(last_page|evening|solo|social|phone|activity) ]] && [ "$x" -ge 950 ] && [ "$y" -ge 710 ]; then
    pending+=("$place_help_close")
  fi
  case $1 in
    "$place_panel_leave" | "$place_menu_quit") escaped ;;
  esac
}

# The screen that is up, as the debug log tells it: menu, submenu, new_game, intro, page,
# last_page, evening, solo, social, activity, phone or tutorial. Each opening of an evening
# chooser and of an activity's screen is counted, and the event of the last chooser kept.
screen=menu
under=evening
quiet=0  # aimed events since the last line that told a screen
activity=""
mornings=0 pages=0 choosers=0 activities=0 tutorial_steps=0
last_chooser=0
log_fd="" log_rest=""
# What must be answered before anything else takes a click, the newest last: the close buttons of
# the hints that opened, and the question an Escape in a game may have raised.
pending=()
# The activities' screens by the lines they log as they open (the word before the colon names
# the screen): the crossword, the television's remote, the web browser, the video game, the fruit
# machine, the film and restaurant choosers, the shop, the evening schools and classes, the job
# search and career windows, the evening's reports.
activity_lines='^(Crossword: clue|Television: the remote comes out|Web: the browser opens|Video game: open'
activity_lines+='|Fruit machine: open|Film chooser: open|Restaurant chooser: |Shopping: the shop opens'
activity_lines+='|Evening schools: the picker opens|Evening classes: page|Job search: |Job browser: '
activity_lines+='|Career window: |Post-mortem: .*guest|Special event report: |Evening class report: '
activity_lines+='|Bar brawl: |Pet details: .* opens|Theory details: |Story details: |Royalty report: '
activity_lines+='|Dentist: the chart)'

# follow_log: the debug log of the game just started, read from its start.
follow_log() {
  [ -n "$log_fd" ] && exec {log_fd}<&-
  exec {log_fd}<"$log"
  log_rest=""
  screen=menu
  pending=()
}

# look: the lines the game has logged since the last look, and the screen they leave up.
look() {
  local line
  while IFS= read -r -u "$log_fd" line; do
    seen "$log_rest$line"
    log_rest=""
  done
  # A line the game is still writing is finished at the next look.
  log_rest+=$line
}

# seen LINE: a line of the log; one that tells a screen goes to the trail too, after the event that
# was the last before it.
seen() {
  case $1 in
    "Game mode: "* | "Tutorial "* | "Day page: "* | "Solo "* | "Social chooser: "* | "Post-mortem: "* | \
      "Inbox: "* | "Phone message opened: "* | "Hint: "* | "Attempting "*)
      echo "  > $1" >>"$trail"
      quiet=0
      ;;
    *) [[ $1 =~ $activity_lines ]] && echo "  > $1" >>"$trail" && quiet=0 ;;
  esac
  case $1 in
    "Game mode: main menu") screen=menu ;;
    "Game mode: new game") screen=new_game ;;
    "Game mode: intro") screen=intro ;;
    # A new game or a saved one logs its first page before the mode; a resumed one logs nothing more.
    "Game mode: in game") [[ $screen == @(menu|submenu|new_game|intro) ]] && screen=evening ;;
    "Game mode: "*) screen=submenu ;;
    "Tutorial step "*) screen=tutorial; tutorial_steps=$((tutorial_steps + 1)) ;;
    # The day's last page (the way home, what happened after work, a morning with no work) gives
    # way to the evening with no line in the log: its list holds the evening's buttons too.
    "Day page: "*)
      screen=page
      [[ $1 == @("Day page: trip home"*|"Day page: after work"*|"Day page: waking up ("S[au][tn]*) ]] && screen=last_page
      pages=$((pages + 1))
      [[ $1 == "Day page: waking up"* ]] && mornings=$((mornings + 1))
      ;;
    "Solo chooser: "* | "Social chooser: "*)
      local chooser=${1%% *}
      chooser=${chooser,,}
      if [ "$screen" != "$chooser" ]; then
        choosers=$((choosers + 1))
        last_chooser=$events
      fi
      screen=$chooser
      ;;
    # An evening alone is logged once its activity's screen (if it has one) has opened.
    "Solo evening: "*) [ "$screen" = solo ] && screen=evening ;;
    "Post-mortem: closed" | "Video game: closed"* | "Fruit machine: left" | "Shopping: the shop closes" | \
      "Television: the remote is put away") screen=evening ;;
    # The inbox slides over the screen that was up (an evening chooser stays under it), whose
    # controls come back when it is closed, which the log does not tell.
    "Inbox: "* | "Phone message opened: "*)
      [ "$screen" != phone ] && under=$screen
      screen=phone
      ;;
    # A hint holds every click until its close button (at its top right) is clicked.
    "Hint: "*)
      local corner=${1##* at }
      pending+=("$((${corner%,*} + 278)) $((${corner#*,} + 22))")
      ;;
    *)
      if [[ $1 =~ $activity_lines ]]; then
        if [ "$screen" != activity ] || [ "$activity" != "${1%%:*}" ]; then activities=$((activities + 1)); fi
        screen=activity
        activity=${1%%:*}
      fi
      ;;
  esac
}

# escaped: after an Escape, which in a game with nothing open asks whether to leave it, and in the
# main menu whether to quit: the question is answered next, mostly "no" (where no question came,
# the answer lands on nothing that acts).
escaped() {
  rnd 6
  if [ "$r" -gt 0 ]; then pending+=("$place_question_cancel"); else pending+=("$place_question_ok"); fi
}

# aimed: the newest of the pending places (a hint's close button, a question's Cancel), or one of
# the controls of the screen that is up, as px py; a control of four numbers is a drag from the
# first two to the last two, which are then in qx qy; an Escape to send instead is in aim_key.
aimed() {
  qx="" aim_key=""
  if [ ${#pending[@]} -gt 0 ]; then
    read -r px py <<<"${pending[-1]}"
    unset 'pending[-1]'
    at "$px" "$py" 4
    return
  fi
  # A window closed by its cross logs nothing: an activity's screen or the inbox that has had many
  # clicks and no new line is taken to be gone, and the evening's control panel to be up again.
  quiet=$((quiet + 1))
  [[ $screen == @(activity|phone) ]] && [ "$quiet" -gt 20 ] && screen=evening
  # A long stall is kept as a picture of the screen for whoever reads the evidence.
  [ $((quiet % 100)) = 0 ] && import -window root "$work/stall-$events-$screen.png" 2>/dev/null
  local list=$screen
  if [ "$screen" = phone ]; then
    rnd 5
    [ "$r" -ge 2 ] && list=$under
  fi
  if [ "$list" = activity ]; then
    rnd 10
    # Escape closes the dialog on top, which many of the activities' windows are.
    if [ "$r" -lt 1 ]; then
      aim_key=Escape
      return
    elif [ "$r" -lt 7 ]; then
      case $activity in
        "Evening schools") list=act_schools ;;
        "Evening classes" | "Evening class report") list=act_classes ;;
        "Career window") list=act_career ;;
        "Job search") list=act_job_search ;;
        "Job browser") list=act_jobs ;;
        Post-mortem | "Special event report" | "Bar brawl") list=act_report ;;
        Crossword) list=act_crossword ;;
        "Video game") list=act_video ;;
        "Fruit machine") list=act_fruit ;;
        "Film chooser") list=act_films ;;
        "Restaurant chooser") list=act_restaurant ;;
        Web) list=act_web ;;
      esac
    fi
  fi
  [[ $list == act_* ]] || list=at_$list
  local -n controls=$list
  rnd ${#controls[@]}
  local x y
  read -r x y qx qy <<<"${controls[$r]}"
  follow_up "$x $y"
  if [ -n "${qx:-}" ]; then
    at "$qx" "$qy"
    qx=$px qy=$py
  fi
  at "$x" "$y"
}

# The controls of each screen, each as often as the monkey should aim at it. Starting a game is
# likelier than quitting, and a question is answered "no" more often than "yes", so that the monkey
# spends its time in games rather than in restarts. A screen left without a line in the log (a
# chooser closed by its cross) leaves the monkey aiming at it a while: the in-game screens' lists
# hold the control panel's buttons too, which open the next.
at_menu=("$place_menu_start" "$place_menu_start" "$place_menu_start" "$place_menu_start" "$place_menu_start"
  "$place_menu_start" "$place_menu_start" "$place_menu_start" "$place_menu_tutorial" "$place_menu_load"
  "$place_menu_options" "$place_menu_credits"
  "$place_menu_resume" "$place_menu_resume" "$place_menu_save" "$place_menu_quit"
  "$place_question_cancel" "$place_question_cancel" "$place_question_ok")
# Options, currency, save, load and credits: back to the menu, and the load menu's first save.
at_submenu=("$place_menu_back" "$place_menu_back" "$place_menu_back" "$place_load_first_save"
  "$place_load_first_save")
at_new_game=("$place_new_game_start" "$place_new_game_start" "$place_new_game_start" "$place_new_game_start"
  "$place_new_game_start" "$place_new_game_hint_close" "${place_new_game_picks[@]:0:2}"
  "${place_new_game_arrows[@]}" "$place_new_game_colours")
at_intro=("$place_intro_start")
# The control panel as a day's evening begins, and what lies over it then (hints, the phone, a
# question, the evening's report).
panel=("$place_panel_solo" "$place_panel_solo" "$place_panel_solo" "$place_panel_social" "$place_panel_social"
  "$place_panel_social" "$place_panel_class" "$place_panel_job" "$place_panel_end_day")
over=("$place_hint_close" "$place_chooser_hint_close" "$place_career_hint_close" "$place_help_close"
  "$place_report_continue" "$place_question_cancel")
at_page=("$place_page_button" "$place_page_button" "$place_page_button" "$place_page_button"
  "$place_page_button" "$place_page_button" "${over[@]}" "$place_panel_solo" "$place_panel_social")
at_last_page=("$place_page_button" "$place_page_button" "$place_page_button" "${panel[@]}" "${over[@]}")
at_evening=("${panel[@]}" "${panel[@]}" "${over[@]}" "${place_friends[@]}" "$place_phone")
at_solo=("$place_solo_start" "$place_solo_start" "$place_solo_start" "$place_solo_start"
  "$place_solo_next" "$place_solo_next" "$place_solo_next" "$place_solo_prev" "$place_solo_close"
  "$place_chooser_hint_close" "$place_chooser_hint_close" "$place_phone" "${panel[@]}")
at_social=("$place_social_start" "$place_social_start" "$place_social_start" "$place_social_next"
  "$place_social_next" "$place_social_prev" "$place_social_close" "$place_chooser_hint_close"
  "$place_chooser_hint_close" "$place_phone" "${panel[@]}")
# A friend's face dragged onto a guest's place of the social chooser.
for face in "${place_friends[@]:0:3}"; do
  for slot in "${place_social_slots[@]}"; do at_social+=("$face $slot"); done
done
at_activity=("$place_crossword_close" "$place_video_game_sky" "$place_web_first_site"
  "${place_fruit_machine[@]}" "$place_film_next" "$place_film_watch" "$place_restaurant_next"
  "$place_restaurant_book" "$place_waiter_ok" "$place_school_adult" "$place_class_enrol"
  "$place_class_report_close" "$place_diploma_close" "$place_classes_close" "$place_classes_back"
  "$place_school_picker_close" "$place_career_close" "$place_career_search" "$place_job_search_back"
  "$place_job_next_advert" "$place_job_apply" "$place_job_offer_accept"
  "$place_report_continue" "$place_report_continue" "$place_report_continue" "${over[@]}" "${panel[@]}")
# What the activities' screens open, by the word their log lines begin with; each takes most of
# the aimed clicks while its screen is up, the rest go to the list above.
act_schools=("$place_school_adult" "$place_school_adult" "$place_school_picker_close" "$place_solo_start")
act_classes=("$place_class_enrol" "$place_class_enrol" "$place_classes_close" "$place_classes_back"
  "$place_class_report_close" "$place_diploma_close")
act_career=("$place_career_search" "$place_career_search" "$place_career_close" "$place_career_hint_close")
act_job_search=("${place_job_industries[@]}" "$place_job_search_close")
act_jobs=("$place_job_next_advert" "$place_job_apply" "$place_job_search_back" "$place_job_offer_accept"
  "$place_career_close")
act_report=("$place_report_continue" "$place_report_continue" "$place_report_continue" "${place_friends[0]}")
act_crossword=("$place_crossword_close")
act_video=("$place_video_game_sky")
act_fruit=("${place_fruit_machine[@]}")
act_films=("$place_film_next" "$place_film_watch" "$place_film_watch")
act_restaurant=("$place_restaurant_next" "$place_restaurant_book" "$place_restaurant_book" "$place_waiter_ok"
  "${place_restaurant_dishes[@]}" "$place_report_continue")
act_web=("$place_web_first_site")
# The inbox's rows and the phone that closes it; the screen under it takes a share too (see aimed).
at_phone=("${place_inbox_rows[@]}" "$place_phone" "$place_phone" "${over[@]}")
at_tutorial=("${place_tutorial_next[@]}" "${place_tutorial_next[@]}" "${panel[@]}" "${over[@]}")
# Aimed at no screen in particular: every screen's main controls, the leave button and the
# attribute panel's two buttons among them.
spots=("$place_menu_start" "$place_menu_tutorial" "$place_menu_quit" "$place_page_button"
  "${panel[@]}" "$place_panel_leave" "${over[@]}" "$place_question_ok" "$place_question_close"
  "$place_solo_start" "$place_solo_next" "$place_social_next" "${place_tutorial_next[@]}"
  "${place_attribute_buttons[@]}" "${place_calendar_days[@]}")
keys=(Escape Return Return Return space c p Tab BackSpace Up Down Left Right a d n q z 1 9
  F1 Delete)

# drag X0 Y0 X1 Y1: the left button pressed at one point and let go at the other, each step in a
# frame of its own.
drag() {
  deliver "mousemove $1 $2 mousedown 1"
  settled
  deliver "mousemove $3 $4"
  settled
  deliver "mouseup 1"
}

# event: one random event, written to the trail, and the game's frame that takes it. The game
# takes a press and its release between two frames as a click at the press's place; a drag holds
# the button over frames.
event() {
  local what
  rnd 100
  if [ "$r" -lt 50 ]; then
    aimed
    if [ -n "$aim_key" ]; then
      what="key $aim_key ($screen)"
      deliver "key $aim_key"
      escaped
    elif [ -n "${qx:-}" ]; then
      what="drag $px $py to $qx $qy ($screen)"
      drag "$px" "$py" "$qx" "$qy"
    else
      what="click $px $py ($screen)"
      deliver "mousemove $px $py mousedown 1 mouseup 1"
    fi
  elif [ "$r" -lt 56 ]; then
    spot
    what="click $px $py"
    deliver "mousemove $px $py mousedown 1 mouseup 1"
  elif [ "$r" -lt 66 ]; then
    anywhere
    what="click $px $py"
    deliver "mousemove $px $py mousedown 1 mouseup 1"
  elif [ "$r" -lt 71 ]; then
    rnd 2; if [ "$r" = 0 ]; then anywhere; else spot; fi
    what="right click $px $py"
    deliver "mousemove $px $py mousedown 3 mouseup 3"
  elif [ "$r" -lt 77 ]; then
    local button turns
    rnd 2; button=$((4 + r))
    rnd 3; turns=$((r + 1))
    rnd 2; if [ "$r" = 0 ]; then anywhere; else at 230 300 120; fi
    what="wheel $button x$turns $px $py"
    deliver "mousemove $px $py click --repeat $turns --delay 20 $button"
  elif [ "$r" -lt 81 ]; then
    local x0 y0
    anywhere; x0=$px y0=$py
    anywhere
    what="drag $x0 $y0 to $px $py"
    drag "$x0" "$y0" "$px" "$py"
  elif [ "$r" -lt 85 ]; then
    anywhere
    what="hover $px $py"
    deliver "mousemove $px $py"
  elif [ "$r" -lt 99 ]; then
    rnd ${#keys[@]}
    what="key ${keys[$r]}"
    deliver "key ${keys[$r]}"
    [ "${keys[$r]}" = Escape ] && escaped
  else
    # Rare on purpose: full screen (each switch rebuilds every surface), the debug panel, or the
    # focus taken away for a moment (the frames stop and start again).
    rnd 3
    if [ "$r" = 0 ]; then
      what="key ctrl+Return"
      switch_screen
    elif [ "$r" = 1 ]; then
      what="hold shift+d"
      deliver "keydown shift+d"
      settled
      settled
      deliver "keyup shift+d"
    else
      what="focus away and back"
      xdotool windowfocus --sync "$root" sleep 0.3 windowfocus --sync "$wid" 2>/dev/null
    fi
  fi
  settled
  events=$((events + 1))
  echo "$events (run $runs, ${SECONDS}s): $what" >>"$trail"
  look
  [ $((events - last_chooser)) -ge 1000 ] && report "a thousand events without an evening chooser"
  rnd 30
  nap "0.0$((1 + r / 10))"
}

# The evidence of a run, kept for replaying (and for seeing what the monkey did): the logs and the
# trail.
keep=/tmp/vorla2-monkey-$seed
report() {
  fail "$1 (seed $seed, event $events, run $runs)"
  echo "--- the last events"
  tail -n 25 "$trail"
  [ -f "$log" ] && { echo "--- the debug log's error lines"; grep -E -- "$error_lines" "$log" | head -n 20; }
  [ -f "$log" ] && { echo "--- the end of the debug log"; tail -n 30 "$log"; }
  echo "--- the game's output"
  grep -E -- "$sanitizer_lines" "$work/game.out" | head -n 20
  tail -n 20 "$work/game.out"
  keep_evidence
  echo "--- kept in $keep; replay with MONKEY_SEED=$seed"
  log=""
  finish
}

keep_evidence() {
  rm -rf "$keep"
  mkdir -p "$keep"
  cp "$trail" "$work"/run-*.log "$work"/run-*.out "$work"/stall-*.png "$keep/" 2>/dev/null
  [ -f "$log" ] && cp "$log" "$keep/run-$runs.log"
  [ -f "$work/game.out" ] && cp "$work/game.out" "$keep/run-$runs.out"
}

# check_log: the debug log and the game's output so far hold no error.
check_log() {
  [ -f "$log" ] && grep -q -E -- "$error_lines" "$log" && report "an error in the debug log"
  grep -q -E -- "$sanitizer_lines" "$work/game.out" && report "a sanitizer report"
  return 0
}

# The game has ended: fine when the monkey confirmed a quit (exit code 0); then it starts again.
ended() {
  local code
  wait "$game_pid"
  code=$?
  game_pid=""
  [ "$code" -gt 128 ] && report "the game died of signal $((code - 128)) ($(kill -l "$code" 2>/dev/null))"
  [ "$code" != 0 ] && report "the game ended with exit code $code"
  check_log
  grep -q '^END DEBUG---$' "$log" || report "the game ended without closing its debug log"
  look
  keep_hints_of_run  # before the log moves out of start_game's reach
  mv "$log" "$work/run-$runs.log"
  mv "$work/game.out" "$work/run-$runs.out"
  runs=$((runs + 1))
  echo "$events: restart" >>"$trail"
  start_game
  [ -n "$wid" ] || report "no window after restarting the game"
  settle
}

# settle: the log found, the window focused (keys go to the focused window) and measured.
settle() {
  find_log || report "no debug log"
  follow_log
  xdotool windowfocus --sync "$wid" 2>/dev/null
  geometry
  [ -n "$xdo_pid" ] || xdo_start
  wait_log 0 '^Attempting ' && fill_screen
  pace_check
  return 0
}

settle
start=$SECONDS
while [ $((SECONDS - start)) -lt "$seconds" ] || [ "$events" -lt "$min_events" ]; do
  event
  running || ended
  # Keys go to the focused window: take the focus back now and then, should anything have taken it.
  [ $((events % 100)) = 0 ] && xdotool windowfocus "$wid" 2>/dev/null
  [ $((events % 50)) = 0 ] && check_log && geometry && fill_screen
done
sleep 0.5
running || ended
check_log

keep_evidence
# What the monkey got to.
look
switches=$(cat "$work"/run-*.log "$log" 2>/dev/null | grep -c '^Begin RebuildSurfaces')
echo "$events events in $((SECONDS - start)) s over $runs runs: $mornings mornings, $pages day pages," \
  "$choosers evening choosers, $activities activity screens, $tutorial_steps tutorial steps, $switches screen switches"
finish
