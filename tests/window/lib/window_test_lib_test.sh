#!/usr/bin/env bash
# The window scripts' library (window_test_lib.sh) read on debug logs written here, with no game and
# no X server: the first-time hints it finds opened more than once in the runs of the game in one
# user folder, each failing the script by its key, and the names it gives the windows it closes.
#
# Usage: window_test_lib_test.sh
set -u

source "$(dirname "${BASH_SOURCE[0]}")/window_test_lib.sh"
work=$(mktemp -d /tmp/vorla2-window-lib-XXXXXX)
trap 'rm -rf "$work"' EXIT
user=$work/user
mkdir -p "$user"
log=$work/debug.txt
passed=0
failed=0

# verdict WHAT EXPECTED GOT: a case passed when what the library said is what was expected.
verdict() {
  if [ "$2" = "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED: %s\n  expected: %s\n  got:      %s\n' "$1" "$2" "$3"
  fi
}

# reopened WHAT EXPECTED RUN...: the runs of the game in one world, each the lines of its debug log
# joined by "|"; a run begun with "fresh|" starts in a user folder the script emptied before it
# (forget_hints_opened), one begun with "unrecorded|" after a game that wrote no hints.txt.
# EXPECTED: the failures finish would add, joined by "|" ("" for none).
reopened() {
  local what=$1 expected=$2 run first=1 said
  shift 2
  rm -f "$work/hints-opened" "$log" "$user/hints.txt"
  hints_of_run_forgotten=""
  for run in "$@"; do
    if [[ $run == fresh\|* ]]; then
      rm -f "$user/hints.txt"
      forget_hints_opened
    fi
    [ "$first" = 1 ] || keep_hints_of_run
    first=0
    # The game records the hints it showed, but one that fails to.
    if [[ $run == unrecorded\|* ]]; then
      run=${run#unrecorded|}
    else
      : >>"$user/hints.txt"
    fi
    tr '|' '\n' <<<"${run#fresh|}" >"$log"
  done
  said=$(failures=0 check_hints_once | paste -sd '|')
  verdict "$what" "$expected" "$said"
}

reopened "a hint opened once" "" \
  "Hint: solo_dialog at 520,160|Hint closed: solo_dialog"
reopened "a hint opened again in the same run" \
  "FAIL: the first-time hint weekend opened 2 times in one user folder" \
  "Hint: weekend at 362,140|Hint closed: weekend|Solo chooser: 3 of 9|Hint: weekend at 362,140|Hint closed: weekend"
reopened "a hint opened again after the game restarted" \
  "FAIL: the first-time hint calendar_entry opened 2 times in one user folder" \
  "Hint: calendar_entry at 440,140|Hint closed: calendar_entry" \
  "Day page: waking up|Hint: calendar_entry at 440,140"
reopened "a hint opened again after a restart in a user folder emptied meanwhile" "" \
  "Hint: calendar_entry at 440,140|Hint closed: calendar_entry" \
  "fresh|Hint: calendar_entry at 440,140"
reopened "a hint opened again after a restart in a user folder where the game recorded no hint seen" \
  "FAIL: the first-time hint calendar_entry opened 2 times in one user folder" \
  "unrecorded|Hint: calendar_entry at 440,140|Hint closed: calendar_entry" \
  "unrecorded|Hint: calendar_entry at 440,140"
reopened "a hint opened in the runs before and after the script emptied the user folder, and again" \
  "FAIL: the first-time hint weekend opened 2 times in one user folder" \
  "Hint: weekend at 362,140" \
  "fresh|Hint: weekend at 362,140" \
  "Hint: weekend at 362,140"
reopened "a person's message twice, other hints once, lines that only mention a hint" "" \
  "Hint: solo_dialog at 520,160|Message: Ann Lee at 10,20 to 300,200|Message closed: Ann Lee|Message: Ann Lee at 10,20 to 300,200|Hint: workday at 362,30|Alert: Hint: workday at 1,2|Hint closed: workday"
reopened "two hints opened again over three runs, each named once" \
  "FAIL: the first-time hint ill opened 3 times in one user folder|FAIL: the first-time hint weekend opened 2 times in one user folder" \
  "Hint: ill at 362,160|Hint: weekend at 362,140" \
  "Hint: ill at 362,160" \
  "Hint: weekend at 362,140|Hint: ill at 362,160"

# The window whose close button a click aims at, by the log's lines of the windows still open.
printf '%s\n' "Hint: dirt_threshhold at 362,120" "Message: Ann Lee at 100,200 to 400,330" \
  "Hint: weekend at 362,140" "Hint closed: weekend" >"$log"
verdict "a hint's close button" "hint dirt_threshhold" "$(named_at 639 142)"
verdict "a message's close button" "message Ann Lee" "$(named_at 369 231)"
verdict "the close button of a hint closed since" "window the log does not name" "$(named_at 639 162)"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
