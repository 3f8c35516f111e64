#!/usr/bin/env bash
# The evening classes in a real window under its own X server, in a private world whose class table
# runs two adult courses every evening, and whose cheats file has the player all but through the
# second. A new game's first evening has two activities (VORLA2_TEST_FIRST_EVENING=2, see
# lib/window_test_lib.sh): for the first the control panel's evening-class button opens the school
# picker, the adult school its class list, and Enrol signs up for cookery; for the second the
# class's note is up, it opens the solo chooser on the class, the lesson runs and its report is
# closed. The next evening enrols in painting, and the one after that the lesson finishes that
# course: the diploma. Screenshots land in /tmp/vorla2-classes-*.png.
#
# Usage: evening_classes.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-classes
pass_message="picker, school, class list, enrol; the note, the chooser, a lesson and its report; a second course finished with its diploma"
prepare_world() {
  local table
  table=$(replace_data simulation/eveningclasses.csv)
  {
    echo 'The test table: two adult courses every evening.'
    echo '#,ADULT,adult_cookery,"Knife skills, sauces and a proper Sunday roast.","ApplyEffect(exp_cooking,0.05,1.0,Cookery);",12,-1,-1,1,1,1,1,1,1,1,,#,0.05'
    echo '#,ADULT,adult_painting,"Washes, skies and the patience to let the paper dry.","ApplyEffect(painting,0.05,1.0,Painting);",9,-1,-1,1,1,1,1,1,1,1,,#,0.5'
  } >"$table"
  printf '#,adult_painting,0.95\n' >"$work/res/data/cheats.txt"
}
export VORLA2_TEST_FIRST_EVENING=2
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

# The hints an activity brings: the weekend's (the day's first of two), the calendar's (a course's
# lessons written on it) and a new acquaintance's message after a lesson.
shut_day_hints() {
  shut_hint "$hint_calendar_ring" || return 1
  close_hint "$hint_lower_ring" || return 1
  shut_hint "$hint_message_ring"
}
# end_day: the hints closed, the end-of-day arrow and the end-day button.
class_day_over() {
  shut_day_hints || return 1
  end_day
}
# picker_shown REF / classes_shown REF: the school picker, the adult school's class list drawn over
# the screen REF (their windows in the middle).
drawn_over() { differs "$1" "$schools_box" 3000; }
# enrol_in NAME: the evening-class button, the picker (its hint closed), the adult school, and the
# Enrol button of the class the list proposes, which must be NAME.
enrol_in() {
  local before screen
  # A friend's cold shoulder for an invitation let lapse the evening before (the town's invitations
  # are random) takes the click until closed, as before a lesson.
  close_hint "$hint_lower_ring" || return 1
  peek
  screen=$(keep)
  before=$(grep -c '^Evening schools: the picker opens' "$log")
  click "$panel_class"
  point "$rest_top"
  wait_log_line "the school picker" "$before" '^Evening schools: the picker opens' || return 1
  wait_until "the school picker" on_screen drawn_over "$screen" || return 1
  shut_hint "$hint_picker_ring" || return 1
  shot picker
  peek
  screen=$(keep)
  before=$(grep -c '^Evening classes: page ' "$log")
  click "$school_adult"
  point "$rest_top"
  wait_log_line "the adult school's classes" "$before" '^Evening classes: page ' || return 1
  grep '^Evening classes: page ' "$log" | tail -n1 | grep -q "$1 proposed" || fail "the list did not propose $1"
  wait_until "the class list" on_screen drawn_over "$screen" || return 1
  shut_hint "$hint_picker_ring" || return 1
  point "$class_list_rest"
  shot classes
  before=$(grep -c "^Enrolled in the evening class $1" "$log")
  click "$class_enrol"
  point "$rest_sheet"
  wait_log_line "the enrolment" "$before" "^Enrolled in the evening class $1" || return 1
}
# The notes' yellow.
note_at() {
  local r g b
  rgb "$1" "$class_notes_y" && [ "$r" -gt 200 ] && [ "$g" -gt 180 ] && [ "$b" -lt 150 ]
}
# lesson NOTE_X NAME: the note clicked, the chooser on the class (its hint closed), the start button;
# the lesson's report opens.
lesson() {
  local before
  wait_until "the class's note" on_screen note_at "$1" || return 1
  shut_day_hints || return 1
  # A hint that came up in the evening (a friend's cold shoulder) takes the click until closed.
  close_hint || return 1
  shot note
  before=$(grep -c "^Solo chooser: $2" "$log")
  click "$1" "$class_notes_y"
  point "$rest_sheet"
  wait_log_line "the chooser on the class" "$before" "^Solo chooser: $2" || return 1
  wait_until "the solo chooser's start button" on_screen is_gold "$solo_start_rim" || return 1
  close_hint "$hint_solo_ring" || return 1
  shot chooser
  before=$(grep -c '^Evening class report: ' "$log")
  click "$solo_start"
  point "$rest_top"
  wait_log_line "the lesson's report" "$before" '^Evening class report: ' || return 1
}
# report_closed POINT RIM NAME: the lesson's report's button at POINT (its gold at RIM once the
# report is drawn; a hint above it closed first), a screenshot, and the report gone.
report_closed() {
  wait_until "the lesson's report" on_screen is_gold "$2" || return 1
  close_hint "$hint_raised_ring" || return 1
  shot "$3"
  click "$1"
  point "$rest_sheet"
  wait_until "the lesson's report to close" on_screen not is_gold "$2"
}

first_evening || finish

# The first activity: enrol in cookery. Enrolling wrote the week's lessons on the calendar, and its
# first-time hint came up; the day's first activity brought the weekend's.
enrol_in adult_cookery || finish
wait_until "the calendar's hint" on_screen hint_at "$hint_calendar_ring" || finish

# The second: the note, the chooser, the lesson and its report.
lesson "$class_note_first_x" adult_cookery || finish
grep '^Evening class report: ' "$log" | tail -n1 | grep -q '(progress)' || fail "the first lesson did not show its progress"
report_closed "$class_report_continue" "$class_report_continue_rim" report || finish
class_day_over || finish

# The next evening: enrol in painting.
day_to_evening || finish
enrol_in adult_painting || finish
class_day_over || finish

# The evening after: the painting lesson finishes the course.
day_to_evening || finish
lesson "$class_note_second_x" adult_painting || finish
grep '^Evening class report: ' "$log" | tail -n1 | grep -q '(diploma)' || fail "the last lesson did not bring the diploma"
grep -q '^Evening class completed: adult_painting' "$log" || fail "the course was not completed"
report_closed "$class_diploma_continue" "$class_diploma_continue_rim" diploma || finish
class_day_over || finish
finish
