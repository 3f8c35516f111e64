#!/usr/bin/env bash
# The phone over the screens of an evening, in a real window under its own X server, in a private
# world that offers a special event every evening and whose solo table offers the television: a new
# game's first evening with two activities (VORLA2_TEST_FIRST_EVENING=2, see lib/window_test_lib.sh).
# The event's message rings. Escape asks to leave the game and Return takes the phone out over the
# question, which stays above it and takes its own Cancel. Over the adult school's class list the
# phone in the hand keeps Enrol from lighting up, from showing its tooltip and from enrolling. Over
# the job search P slides the inbox up, drawn over the search, and
# the event's ticket opens over both; Escape closes the ticket, then puts the phone away, then
# closes the search (the first activity). Over the solo chooser on the television, P, three turns
# of the wheel that page nothing under the phone, and Escape. Over the television's remote a click on the phone slides the inbox up and the ticket is
# attended: the remote goes unwatched and the event's report opens. The evening spent, the question
# asked again with the phone taken out over it: its OK leaves for the main menu. Screenshots land in
# /tmp/vorla2-phone-over-screens-*.png.
#
# Usage: phone_over_screens.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-phone-over-screens
pass_message="the inbox over the leave question, the class list, the job search, the solo chooser and the remote; Enrol and the wheel inert under it; the event's ticket over them, attended from the remote; the question answered over the phone"
prepare_world() {
  local config
  config=$(replace_data config.txt)
  sed -e 's/^SPECIAL_EVENT_TRIGGER=.*/SPECIAL_EVENT_TRIGGER=0/' \
      -e 's/^GV_NPC_INVITEPROB=.*/GV_NPC_INVITEPROB=0/' \
      "$src/data/config.txt" >"$config"
  solo_table '#,TVINSTANCE,watchtv,Watch television,"See what is on.",couch potato,0,,0,default,0,0,0,-1,-1,1,1,1,1,1,1,1,,"stress,-0.03,0.6",#'
}
export VORLA2_TEST_FIRST_EVENING=2
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/solo_evening_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

count() { grep -c -- "$1" "$log"; }
# over_screen: the last inbox opened over a screen of the evening, which it is drawn over.
over_screen() { grep '^Inbox: ' "$log" | tail -n1 | grep -q ' over a screen of the evening$'; }
# The career window's and the job search's hints (their windows at 560,160), made with them.
shut_job_hints() {
  shut_hint "$hint_beside_ring" || return 1
  shut_hint "$hint_ring"
}
# put_away: Escape slides the inbox away, until it has gone below the bottom edge.
put_away() {
  xdotool key Escape
  wait_until "Escape to put the phone away" on_screen inbox_down || return 1
  wait_still "the inbox's slide" "$inbox_box"
}
# phone_over_question: Escape asks to leave the game, Return takes the phone out over the question,
# which stays on the screen above it.
phone_over_question() {
  xdotool key Escape
  wait_until "Escape to ask to leave the game" on_screen question_shown || return 1
  local inboxes
  inboxes=$(count '^Inbox: ')
  xdotool key Return
  wait_log_line "Return to take the phone out over the question" "$inboxes" '^Inbox: ' || return 1
  over_screen || fail "the phone did not come into the hand over the question"
  wait_until "the inbox to rise" on_screen inbox_up || return 1
  wait_still "the inbox" "$inbox_box" || return 1
  on_screen question_shown || fail "the phone took the question away"
}
# remote_gone: the bottom panel's cream where the remote's dark foot stood.
remote_gone() {
  local r g b
  rgb "$tv_remote_foot" && [ "$r" -gt 180 ] && [ "$g" -gt 170 ]
}

first_evening "$rest_high" || finish
wait_until "the phone to light up" on_screen phone_lit || finish
shot phone-ringing

# The question over the phone in the hand takes its own Cancel; the phone stays, and Escape puts it
# away.
phone_over_question || finish
shot question-over-phone
click "$question_cancel"
point "$rest_high"
wait_until "Cancel over the phone to close the question" on_screen not_question_shown || finish
on_screen inbox_up || fail "Cancel put the phone away"
put_away || finish

# The adult school's class list, from the control panel's evening-class button and the picker. P
# takes the phone out over it, into the hand: beside the phone the list takes no pointer. Resting on
# Enrol lights nothing and brings no tooltip, and a click on it enrols in nothing (Escape, which
# puts the phone away, comes after the click: the click has been taken by then). Put away, Enrol
# under the same pointer shows its tooltip; the list's back button and Escape then close the list
# and the picker it goes back to, and the evening is still to be spent.
peek
screen=$(keep)
before=$(count '^Evening schools: the picker opens')
click "$panel_class"
point "$rest_top"
wait_log_line "the evening-class button to open the picker" "$before" '^Evening schools: the picker opens' || finish
wait_until "the school picker" on_screen differs "$screen" "$schools_box" 3000 || finish
shut_hint "$hint_picker_ring" || finish
before=$(count '^Evening classes: page ')
click "$school_adult"
point "$class_list_rest"
wait_log_line "the adult school's class list" "$before" '^Evening classes: page ' || finish
shut_hint "$hint_picker_ring" "$class_list_rest" || finish
wait_still "the class list" "$schools_box" || finish
open_inbox || finish
over_screen || fail "the phone did not come into the hand over the class list"
wait_still "the inbox" "$inbox_box" || finish
shot inbox-over-class-list
list=$(keep)
point "$class_enrol"
wait_still "the class list with the pointer on Enrol" "$class_enrol_tip_box" || finish
shot enrol-under-phone
differs "$list" "$class_enrol_lit_box" 20 && fail "Enrol lit up under the phone"
differs "$list" "$class_enrol_tip_box" 200 && fail "Enrol showed its tooltip under the phone"
enrolled=$(count '^Enrolled in the evening class ')
click "$class_enrol"
put_away || finish
[ "$(count '^Enrolled in the evening class ')" -eq "$enrolled" ] || fail "a click on Enrol under the phone enrolled"
wait_until "Enrol's tooltip once the phone is away" on_screen differs "$list" "$class_enrol_tip_box" 200 || finish
shot enrol-tooltip
before=$(count '^Evening schools: the picker opens')
click "$class_back"
point "$rest_top"
wait_log_line "the back button to open the picker" "$before" '^Evening schools: the picker opens' || finish
shut_hint "$hint_picker_ring" || finish
close_windows "$rest_top"
xdotool key Escape
wait_until "Escape to close the picker" on_screen not differs "$screen" "$schools_box" 3000 || finish
[ "$(count '^Enrolled in the evening class ')" -eq "$enrolled" ] || fail "the class list enrolled"

# The job search, from the career window.
before=$(count '^Career window: ')
click "$panel_job"
point "$rest_top"
wait_log_line "the job button to open the career window" "$before" '^Career window: ' || finish
shut_job_hints || finish
before=$(count '^Job search: ')
click "$career_search"
point "$rest_top"
wait_log_line "the search button to open the job search" "$before" '^Job search: ' || finish
shut_job_hints || finish
wait_still "the job search" "$job_search_box" || finish
shot job-search
search=$(keep)

# P: the inbox rises over the search, whose right part still shows beside it.
open_inbox || finish
over_screen || fail "the inbox did not open over the job search"
wait_still "the inbox" "$inbox_box" || finish
shot inbox-over-job-search
differs "$search" "80x340+332+214" 200 && fail "the job search beside the inbox changed"

# The event's ticket over both; Escape closes it, then puts the phone away, then closes the search.
open_message 7 "" 11 || { fail "no special event's message in the inbox"; finish; }
wait_until "the ticket" on_screen is_gold "$ticket_attend" || finish
shot ticket-over-job-search
close_message
wait_until "Escape to close the ticket" on_screen not_gold "$ticket_attend" || finish
on_screen inbox_up || fail "Escape closed the inbox with the ticket"
put_away || finish
shot job-search-after-phone
differs "$search" "$job_search_box" 2000 && fail "the job search went with the phone"
xdotool key Escape
wait_until "Escape to close the job search" on_screen differs "$search" "$job_search_box" 2000 || finish
# The search took the evening's first activity; the weekend's hint says one is left.
wait_until "the weekend's hint" on_screen hint_at "$hint_lower_ring" || finish
close_hint "$hint_lower_ring" || finish

# The solo chooser, on the television: P, the inbox over it; three turns of the wheel page nothing
# under the phone (the chooser logs every page it turns to). The event's message opened from the
# inbox after them shows they have been taken; Escape closes it and puts the phone away, and the
# chooser stays on the television. Then a turn pages it on, and one back.
solo_chooser_on watchtv || finish
open_inbox || finish
over_screen || fail "the inbox did not open over the solo chooser"
wait_still "the inbox" "$inbox_box" || finish
shot inbox-over-solo-chooser
pages=$(count '^Solo chooser: ')
xdotool click --repeat 3 5
open_message 7 "" 11 || { fail "no special event's message in the inbox"; finish; }
close_message
put_away || finish
[ "$(count '^Solo chooser: ')" -eq "$pages" ] || fail "the wheel paged the solo chooser under the phone"
on_screen is_gold "$solo_start_rim" || fail "the solo chooser went with the phone"
xdotool click 5
wait_log_line "a turn of the wheel to page the chooser" "$pages" '^Solo chooser: ' || finish
pages=$(count '^Solo chooser: ')
xdotool click 4
wait_log_line "a turn back to page the chooser back" "$pages" '^Solo chooser: ' || finish
solo_chooser_shows watchtv || fail "the wheel did not page back to the television"
wait_still "the solo chooser" "$solo_box" || finish
shot solo-chooser-after-wheel

# The remote; a click on the phone brings the inbox up over it, and the ticket is attended there.
click "$solo_start"
point "$rest_top"
wait_log_line "the remote" 0 '^Television: the remote comes out' || finish
wait_still "the remote's slide" "$tv_channels_box" || finish
shot remote
before=$(count '^Inbox: ')
click "$phone_screen"
point "$rest_high"
wait_log_line "a click on the phone to open the inbox" "$before" '^Inbox: ' || finish
wait_until "the inbox to rise" on_screen inbox_up || finish
over_screen || fail "the inbox did not open over the remote"
wait_still "the inbox" "$inbox_box" || finish
shot inbox-over-remote
open_message 7 "" 11 || { fail "no special event's message in the inbox"; finish; }
wait_until "the ticket" on_screen is_gold "$ticket_attend" || finish
shot ticket-over-remote
click "$ticket_attend"
point "$rest_high"
wait_log_line "Attend to open the event's report" 0 '^Special event report: ' || finish
wait_until "the event's report" on_screen continue_shown || finish
shot event-report
grep -q '^Television: an evening of ' "$log" && fail "the remote ran its evening as well"
click "$report_continue"
point "$rest_high"
wait_until "the evening after the report" on_screen evening_panel_or_ended || finish
wait_until "the remote to be gone" on_screen remote_gone || finish
shot after-report
# The search and the event were the evening's two activities.
wait_until "the end-of-day arrow" on_screen day_arrow || finish
running || fail "the game ended"

# Leaving the game with the phone in the hand: the question's OK, above the phone, leaves.
phone_over_question || finish
shot leave-question-over-phone
click "$question_ok"
point "$rest_high"
wait_until "OK over the phone to leave for the main menu" on_screen main_menu_shown || finish
shot main-menu
finish
