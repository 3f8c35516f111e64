#!/usr/bin/env bash
# Town life on the phone, in a real window under its own X server. The test world offers a special
# event every evening and makes friends keen to invite the player. A new game's first evening
# (VORLA2_TEST_FIRST_EVENING, see lib/window_test_lib.sh): the phone rings, P slides the inbox up,
# the messages are opened from the top until the event's ticket shows, the event is attended and its
# report continued. Then the days are played to their evenings until a friend's invitation is in the
# inbox; it is accepted and its evening runs to its report. A screenshot of every step lands in
# /tmp/vorla2-town-life-*.png.
#
# Usage: town_life.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-town-life
pass_message="the ringing phone, the inbox, a special event's ticket attended to its report, an invitation accepted to its report"

# The test world: an event every evening, invitations likely, and none to a restaurant or the casino
# (their evenings are offered on no day), whose own screens would wait for the player before the
# report.
prepare_world() {
  local config events
  config=$(replace_data config.txt)
  sed -e 's/^SPECIAL_EVENT_TRIGGER=.*/SPECIAL_EVENT_TRIGGER=0/' \
      -e 's/^GV_NPC_INVITEPROB=.*/GV_NPC_INVITEPROB=1/' \
      "$src/data/config.txt" >"$config"
  events=$(replace_data simulation/social_events.csv)
  sed -E '/^#,(RESTAURANT|GAMBLING),/ s/,-1,-1(,[01]){7},/,-1,-1,0,0,0,0,0,0,0,/' \
    "$src/data/simulation/social_events.csv" >"$events"
}
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

first_evening "$rest_high" || finish

# The evening begins: the event's message is waiting and the phone rings (its screen blinks, and a
# slow machine may sample it dark many times over).
wait_until "the phone to light up" on_screen phone_lit || finish
shot phone-ringing

# P: the inbox slides up from the bottom edge in half a second; it is looked at once risen.
open_inbox || finish
wait_still "the inbox" "$inbox_box" || finish
shot inbox

# The rows from the top: each opens its window; a person's message is closed with Escape, until
# the ticket of the special event is up.
open_message 7 "" 11 || { fail "no special event's message in the inbox"; finish; }
wait_until "the ticket" on_screen is_gold "$ticket_attend" || finish
shot ticket

# Attend: the evening goes to the event and its report opens; continue closes it.
click "$ticket_attend"
point "$rest_high"
wait_log_line "Attend to open the event's report" 0 '^Special event report: ' || finish
wait_until "the event's report" on_screen continue_shown || finish
shot event-report
click "$report_continue"
point "$rest_high"
wait_until "the evening after the report" on_screen evening_panel_or_ended || finish
shot after-report
running || { fail "the game ended"; finish; }

# The event took the day's last activity: the moon ends the day. The next days are played to
# their evenings until a friend's invitation is in the inbox (friends who have not seen the player
# for a day or more invite; the test world makes them keen).
end_day || finish
wait_log_line "the second morning" 1 '^Day page: waking up' || finish
evening_invitation 8 || finish
shot invitation

# The first invitation brings its hint above the dialog; it is closed first.
close_invitation_hint || finish
shot invitation-read

# Accept: the screen fades, the evening runs and its report opens.
reports=$(grep -c '^Post-mortem: ' "$log")
click "$invitation_accept"
point "$rest_high"
wait_log_line "Accept to run the evening to its report" "$reports" '^Post-mortem: ' || finish
source "$(dirname "${BASH_SOURCE[0]}")/lib/evening_out_lib.sh"
report_faded_in || finish
shot invitation-report
close_report_hint || finish
click "$report_continue"
point "$rest_high"
wait_until "the evening after the report" on_screen evening_panel_or_ended || finish
shot after-invitation
running || fail "the game ended"
finish
