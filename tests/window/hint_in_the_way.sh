#!/usr/bin/env bash
# A window the game opens by itself lies between a script's look and its click, as on a busy
# machine: the library's click closes it first, as a player would, and a click that it took anyway
# fails at once, naming it. A new game's first evening: the solo button opens the chooser, whose
# first-time hint opens with it and holds every click until it is closed. A click on the chooser's
# next arrow made blind to the hint (the look for windows skipped: the order a busy machine gives
# when the hint opens after the look) must fail at the first look after it, by the hint's name; the
# next click, made as every script makes one, closes the hint and pages the chooser. A screenshot of
# each step lands in /tmp/vorla2-hint-in-the-way-*.png.
#
# Usage: hint_in_the_way.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-hint-in-the-way
pass_message="a click the chooser's hint took named at once; the next click closed the hint and paged the chooser"
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }
first_evening || finish

opened=$(grep -c '^Solo chooser: ' "$log")
click "$panel_solo"
point "$rest_sheet"
wait_log_line "the solo button to open the chooser" "$opened" '^Solo chooser: ' || finish
wait_until "the chooser's hint" on_screen hint_at "$hint_solo_ring" || finish
shot hint

# Blind to the hint, in a subshell: its failure is the one looked for, not the script's.
paged=$(grep -c '^Solo chooser: ' "$log")
said=$(
  clear_way() { return 0; }
  click "$solo_next"
  point "$rest_sheet"
  wait_log_line "the next arrow to page the chooser" "$paged" '^Solo chooser: '
)
echo "the blind click: ${said#FAIL: }"
[[ $said == *"FAIL: click on $solo_next swallowed by the hint solo_dialog"* ]] ||
  fail "the click the hint took was not named as the hint's"
log_has "$paged" '^Solo chooser: ' && fail "the chooser paged through its hint: nothing took the click"
on_screen hint_at "$hint_solo_ring" || fail "the hint closed on a click beside its close button"

click "$solo_next"
point "$rest_sheet"
wait_log_line "the next arrow to page the chooser, its hint closed first" "$paged" '^Solo chooser: ' || finish
wait_until "the hint to go" on_screen not hint_at "$hint_solo_ring" || finish
shot paged
finish
