#!/usr/bin/env bash
# The bowling team's invitation in a real window under its own X server, in a private world whose
# cheats file makes the player a fine bowler and persuasive, and whose event table puts bowling
# first and open every day: a new game's first evening (VORLA2_TEST_FIRST_EVENING, see
# lib/window_test_lib.sh); the social button opens the chooser on bowling; a friend comes along;
# Socialise plays the game and its report opens; the report's continue button brings the team's
# invitation; "Join the team" joins. A screenshot of every step lands in /tmp/vorla2-team-*.png.
#
# Usage: team_invite.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-team
pass_message="bowling chosen, its report, the team's invitation, and joining the team"
prepare_world() {
  printf '#,%s\n' bowling,0.9 persuasion,1.0 charisma,1.0 >"$work/res/data/cheats.txt"
  event_first_every_day BOWLING bowling
}
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/evening_out_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

first_evening "$rest_top" || finish
chooser_on bowling || finish
invite_friends 1 || finish
point "$rest_top"

# Socialise plays the game; its report opens.
click "$social_go"
point "$rest_top"
wait_log_line "the bowling report" 0 '^Post-mortem: bowling' || finish
report_faded_in || finish
shut_hints || finish
shot report

# The report's continue button brings the invitation.
click "$report_continue"
point "$rest_top"
wait_log_line "the team's invitation" 0 '^Bowling team: invited' || finish
accept_gold() { is_gold "$team_join_rim"; }
not_accept_gold() { ! accept_gold; }
wait_until "the \"Join the team\" button at the invitation's lower right" on_screen accept_gold || finish
shot invitation

click "$team_join"
point "$rest_top"
wait_log_line "joining the team" 0 '^Bowling team: joined' || finish
wait_until "the invitation to close" on_screen not_accept_gold || finish
shot joined
running || fail "the game ended"
finish
