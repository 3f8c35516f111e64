#!/usr/bin/env bash
# Romance in a real window under its own X server. A saved game (tests/fixtures/savegame/
# romance_ready.xml) whose player has met an old friend, Rebecca, four times is loaded from the load
# menu; the test world makes friends keen to invite, a romance easy to start and every day's weather
# rain. The saved day (clear: a load draws its weather at the first night) is played to its night,
# and the rainy days after it to their evenings until Rebecca's invitation is in the inbox; accepted,
# the evening runs to its report, after which she speaks up: the offer, accepted, puts a heart on her
# contact icon, and the heart opens the romance's summary. A screenshot of every step lands in
# /tmp/vorla2-romance-*.png.
#
# Usage: romance.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-romance
pass_message="a save loaded, the friend's invitation accepted to its report, the romance offer accepted, the heart's summary"

prepare_world() {
  local config
  config=$(replace_data config.txt)
  sed -e 's/^GV_NPC_INVITEPROB=.*/GV_NPC_INVITEPROB=1/' \
      -e 's/^GV_ROMANCE_BEGIN_THRESHHOLD=.*/GV_ROMANCE_BEGIN_THRESHHOLD=0.05/' \
      "$src/data/config.txt" >"$config"
  put_save romance_ready.xml "romance ready"
  # Rebecca saw the player today, so she does not invite this evening: an invitation let pass would
  # leave her sulking for days.
  sed -i '/<forename>Rebecca</,/<milodays>/ s|<milodays>[0-9]*</milodays>|<milodays>0</milodays>|' \
      "$user/savegames/romance ready.xml"
  sed -n '/<forename>Rebecca</,/<milodays>/p' "$user/savegames/romance ready.xml" | grep -q '<milodays>0<' ||
    fail "the saved game no longer holds Rebecca's days since she saw the player"
  weather_table rain >"$(replace_data simulation/weather.csv)"
}

source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/evening_out_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

# The offer's two gold buttons.
offer_shown() { is_gold "$romance_no_rim" && is_gold "$romance_yes_rim"; }

load_first_save || finish
shot loaded

# The saved day to its night, so that the romance is seen in the rain, as a player who meets it on
# any later day may. Then the days after it to their evenings until Rebecca invites. The other
# friend may invite first and take her along, so an evening can pass without her invitation: the
# days allowed are enough for the game's unseeded draws to bring one.
day_to_next_morning || finish
evening_invitation 9 "Rebecca Farmer" || finish
close_invitation_hint || finish
shot invitation

reports=$(grep -c '^Post-mortem: ' "$log")
click "$invitation_accept"
point "$rest_high"
wait_log_line "Accept to run the evening to its report" "$reports" '^Post-mortem: ' || finish
report_faded_in || finish
shot report
close_report_hint || finish
offers=$(grep -c '^Romance offer: ' "$log")
click "$report_continue"
point "$rest_high"
wait_log_line "the romance offer after the report" "$offers" '^Romance offer: Rebecca Farmer' || finish
wait_until "the romance offer" on_screen offer_shown || finish
shot offer

# Yes: she is the partner now. The inbox (still up from the invitation) goes down to show the
# contact icons, the heart beside hers.
click "$romance_yes"
point "$rest_high"
wait_until "the offer to close" on_screen not offer_shown || finish
if on_screen inbox_up; then
  xdotool key Escape
  wait_until "the inbox to go down" on_screen inbox_down || finish
fi
shot partner

# The heart above her icon opens the summary of the romance.
click "$romance_heart"
point "$rest_high"
wait_log_line "the heart to open the romance's summary" 0 '^Romance summary: Rebecca Farmer' || finish
wait_still "the romance's summary" "$romance_summary_box" || finish
shot summary
finish
