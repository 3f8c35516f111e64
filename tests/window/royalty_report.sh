#!/usr/bin/env bash
# The royalty report in a real window under its own X server. A saved game (tests/fixtures/savegame/
# royalties_due.xml) with two royalty streams is loaded from the load menu at the end of the last
# day of its week and played to the next evening: the night pays the week's cheques, and the phone's
# royalty statement opens the report with both cheques and their total. Screenshots land in
# /tmp/vorla2-royalties-*.png.
#
# Usage: royalty_report.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-royalties
pass_message="a save loaded, its week's cheques paid overnight, the phone's statement opens the report"
prepare_world() {
  put_save royalties_due.xml "royalties due"
}
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

load_first_save || finish
mornings=$(grep -c -- '^Day page: waking up' "$log")
end_day || finish
wait_log_line "the next morning" "$mornings" '^Day page: waking up' || finish
grep -q '^Royalties: .* paid this week' "$log" || fail "no royalties paid at the end of the week"
# The phone is in reach in the evening.
day_to_evening "$rest_high" || finish

# P: the inbox; its rows opened from the top (others closed with Escape) until the statement.
open_inbox || finish
open_message 5 "" 11 || { fail "no royalty statement in the inbox"; finish; }
wait_log_line "the royalty report" 0 '^Royalty report: 2 cheques' || finish
wait_still "the royalty report" "$royalty_report_box" || finish
shot royalty-report

# Escape closes the report.
xdotool key Escape
finish
