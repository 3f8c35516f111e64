#!/usr/bin/env bash
# What the real program costs on a stormy evening, in a real window under its own X server (Mesa's
# software GL, with Mesa's own count of renderer threads unless LP_NUM_THREADS says otherwise): the
# CPU it uses per wall second on a new game's first evening (VORLA2_TEST_FIRST_EVENING), dry, and
# then with rain at full strength, lightning and the home as dirty as it gets. The game has no way
# to start a storm that a player does not have, and the weather is not part of a saved game, so the
# storm is switched on from outside: gdb writes the weather's and the mess's fields in the running
# game (nothing is called in it). Needs gdb, the build's debug information (RelWithDebInfo) and
# leave to trace the game. The goal: under half a core. A picture of the storm lands in
# /tmp/vorla2-storm-02-storm.png.
#
# Usage: bench/storm_window_cpu.sh <vorla2 executable> <source dir> [seconds per measure, default 10]
set -u

seconds=${3:-10}
shots=/tmp/vorla2-storm
pass_message="measured (the figures above)"
command -v gdb >/dev/null || { echo "storm_window_cpu.sh: gdb is needed" >&2; exit 2; }
export VORLA2_TEST_FIRST_EVENING=1
export LP_NUM_THREADS=${LP_NUM_THREADS:-$(nproc)}
source "$(dirname "${BASH_SOURCE[0]}")/../tests/window/lib/window_test_lib.sh"
window_test_start "$1" "$(realpath "$2")"
find_log || { fail "no debug log"; finish; }
first_evening "$rest_top" || finish
echo "(LP_NUM_THREADS=$LP_NUM_THREADS)"

source "$(dirname "${BASH_SOURCE[0]}")/window_cpu_lib.sh"

point 1010 10
sleep 2
shot dry
measure "dry evening"

# Rain at full strength (a storm: the lightning comes with it) and the home at its dirtiest, every
# stain showing. SIM_Weather::WEATHER_RAIN is 2; GV_MAXDIRTSPRITES stains are made at the start.
weather="((SIM_Weather*)&'StaticInstance<SIM_Weather>()::instance')"
dirt="(*(GUI_Dirt**)&'LastingInstance<GUI_Dirt>()::instance')"
gdb -p "$game_pid" -batch \
  -ex "set var $weather->m_type = 2" \
  -ex "set var $weather->m_intensity[0] = 0" \
  -ex "set var $weather->m_intensity[1] = 0" \
  -ex "set var $weather->m_intensity[2] = 1.0" \
  -ex "set var $weather->m_intensity[3] = 0" \
  -ex "set var $dirt->m_dirtLevel = 1.0" \
  -ex "set var $dirt->m_visibleDirt = 1000" \
  -ex "print $weather->m_intensity" >"$work/gdb.log" 2>&1
grep -q '= {0, 0, 1, 0}' "$work/gdb.log" || { fail "gdb could not start the storm: $(tail -n 3 "$work/gdb.log")"; finish; }
sleep 3
shot storm
measure "storm evening"
finish
