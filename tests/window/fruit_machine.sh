#!/usr/bin/env bash
# A night at the fruit machine in a real window under its own X server, in a private world whose
# event table puts the casino first and open, and whose cheats file makes the player persuasive: a
# new game's first evening (VORLA2_TEST_FIRST_EVENING, see lib/window_test_lib.sh); the social
# button opens the chooser on the casino; a friend dragged onto it comes along; Socialise opens the
# machine; higher raises the stake twice; spin turns the reels until they stop on the drawn result;
# stop leaves, and the evening's report opens. A screenshot of every step lands in
# /tmp/vorla2-fruit-*.png.
#
# Usage: fruit_machine.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-fruit
pass_message="the casino chosen, the machine opened, a spin played to its result, and the evening's report"
prepare_world() {
  printf '#,%s\n' persuasion,1.0 charisma,1.0 >"$work/res/data/cheats.txt"
  event_first_every_day GAMBLING casino
}
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/evening_out_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

first_evening "$rest_top" || finish

# The social button opens the chooser; the casino is the first page, or paged to.
chooser_on casino || finish
invite_friends 1 || finish
point "$rest_top"
shot chooser

# Socialise: the entry is paid and the machine opens in the middle.
peek
before=$(keep)
click "$social_go"
point "$rest_top"
wait_log_line "the fruit machine" 0 '^Fruit machine: open' || finish
wait_until "the fruit machine drawn" on_screen differs "$before" "$fruit_box" 5000 || finish
shot machine
# Higher twice (each new stake seen above the buttons before the next press), then spin.
for _ in 1 2; do
  peek
  before=$(keep)
  click "$fruit_higher"
  point "$rest_top"
  wait_until "higher to raise the stake" on_screen differs "$before" "$fruit_display_box" 20 || finish
done
click "$fruit_spin"
point "$rest_top"
shot spinning
wait_log_line "the spin to stop on its result" 0 '^Fruit machine: spin ' || finish
wait_still "the reels" "$fruit_box" || finish
shot spun
grep '^Fruit machine: spin ' "$log" | tail -n1 | grep -q ' 4$' || fail "the stake was not raised to 4: $(grep '^Fruit machine: spin ' "$log" | tail -n1)"

# Escape leaves the machine where it is (it asks about leaving the game instead; a second Escape
# answers no); stop leaves it and the evening's report opens.
xdotool key Escape
wait_until "Escape to ask about leaving the game" on_screen question_shown || finish
shot escape
log_has 0 '^Fruit machine: left' && fail "Escape closed the machine"
xdotool key Escape
wait_until "a second Escape to take the question back" on_screen not_question_shown || finish
reports=$(grep -c '^Post-mortem: casino' "$log")
click "$fruit_stop"
point "$rest_top"
wait_log_line "the machine to close" 0 '^Fruit machine: left' || finish
wait_log_line "the evening's report" "$reports" '^Post-mortem: casino' || finish
report_faded_in || finish
shut_hints || finish
shot report
running || fail "the game ended"
finish
