#!/usr/bin/env bash
# The crossword in a real window under its own X server, in a private world whose solo table
# offers the easy crossword every evening and whose easy word list holds two clues with known
# answers: a new game's first evening with two activities (VORLA2_TEST_FIRST_EVENING=2, see
# lib/window_test_lib.sh); the solo chooser's start button on the crossword opens it; the answer
# typed on the keyboard solves it; its close button shuts it. The second activity's crossword is
# left alone until the stopwatch runs out, then closed. The first crossword's stopwatch runs an
# hour, the second's eight seconds (VORLA2_TEST_CROSSWORD_SECONDS): the typing, a letter at a time
# and each letter looked for, races no clock however busy the machine, and the running out is
# not waited for long. Screenshots land in /tmp/vorla2-crossword-*.png.
#
# Usage: crossword.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-crossword
pass_message="a crossword typed and solved, one left to time out, both closed"
prepare_world() {
  local list
  solo_table '#,,crossword,Do the crossword,"A pencil and the crossword.",puzzler,0,Call(easycrossword),1,default,0,1,0,-1,-1,1,1,1,1,1,1,1,,"happiness,0.02,0.7",#'
  list=$(replace_data simulation/easy_crossword.txt)
  {
    echo 'The test list: two clues with known answers.'
    echo '#,901,lemon,A sour yellow fruit'
    echo '#,902,piano,Instrument with black and white keys'
  } >"$list"
}
export VORLA2_TEST_FIRST_EVENING=2 VORLA2_TEST_CROSSWORD_SECONDS=3600,8
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/solo_evening_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

crossword_close_red() { red_at "$crossword_close_red"; }
crossword_gone() { ! crossword_close_red; }

# crossword_evening: the chooser from the control panel (on the crossword, the first row) and its
# start button; the crossword's dialog on screen.
crossword_evening() {
  open_solo_chooser || return 1
  solo_chooser_shows crossword || { fail "the chooser did not open on the crossword"; return 1; }
  solo_start_on '^Crossword: clue [0-9]* (easy)' "the crossword" || return 1
  wait_until "the crossword's dialog" on_screen crossword_close_red
}
clue_id() { grep '^Crossword: clue [0-9]* (easy)' "$log" | tail -n1 | sed 's/^Crossword: clue \([0-9]*\).*/\1/'; }
# close_crossword: its close button.
close_crossword() {
  click "$crossword_close"
  point "$rest_sheet"
  wait_until "the crossword to close" on_screen crossword_gone
}

first_evening || finish

# The first crossword: the answer typed as a player types it, each letter seen in its box before
# the next (the stopwatch runs in real time, however slowly the frames come: here it runs an hour).
crossword_evening || finish
id=$(clue_id)
case "$id" in
  901) answer=lemon ;;
  902) answer=piano ;;
  *) fail "an unknown clue $id"; finish ;;
esac
xdotool windowfocus --sync "$wid" 2>/dev/null
# A letter or two may be given (grey boxes the typing passes over): the clue can be solved before
# the last letter is typed.
for ((i = 0; i < ${#answer}; ++i)); do
  log_has 0 "^Crossword: clue $id solved" && break
  type_seen "$crossword_answer_box" "${answer:i:1}" || finish
done
wait_log_line "the typed answer to solve clue $id" 0 "^Crossword: clue $id solved" || finish
shot solved
close_crossword || finish
# The weekend's hint, held back while the crossword's clock ran, opens once it has closed.
wait_until "the weekend's hint" on_screen hint_shown "$hint_lower_ring" || finish
close_hint "$hint_lower_ring" || finish

# The next crossword (the other clue) is left alone until time runs out.
on_to_next_evening || finish
crossword_evening || finish
second=$(clue_id)
[ "$second" != "$id" ] || fail "the same clue was given twice"
shot ticking
wait_log_line "the stopwatch to run out" 0 "^Crossword: clue $second timed out" || finish
wait_still "the timed-out crossword" "$crossword_box" || finish
shot timed-out
close_crossword || finish
finish
