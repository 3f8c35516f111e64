#!/usr/bin/env bash
# A social evening in a real window under its own X server, in a private world whose cheats file
# gives the player a handful of skills and a persuasive manner: a new game's first evening
# (VORLA2_TEST_FIRST_EVENING, see lib/window_test_lib.sh) shows the skills panel; the control panel's
# social button opens the social chooser; the right arrow key and the arrow button page through what
# is on; a friend dragged from the friend column onto the chooser takes a place; Socialise runs the
# evening and its report opens; a click on another guest's face shows that guest's opinion; the
# continue button closes the report. A screenshot of every step lands in /tmp/vorla2-social-*.png.
#
# Usage: social_evening.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-social
pass_message="the skills panel, the social chooser paged, a friend invited, the evening's report and another guest's opinion"
prepare_world() {
  printf '#,%s\n' persuasion,1.0 charisma,1.0 exp_cooking,0.4 music_guitar,0.3 chess,0.6 dancing,0.2 \
    painting,0.5 language_french,0.3 kungfu,0.2 bowling,0.3 basic_physics,0.2 xp_writing,0.4 \
    music_piano,0.1 language_italian,0.2 photography,0.3 first_aid,0.5 gardening,0.2 \
    >"$work/res/data/cheats.txt"
}
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/evening_out_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

first_evening "$rest_top" || finish
shot evening-skills
# The skills panel in the bottom-left corner: its rows of skills where the town would show.
not_town() {
  local r g b
  rgb "$skills_rows" && [ $((r + g + b)) -gt 200 ]
}
not_town || fail "no skills panel at the bottom left: $(pixel "$skills_rows")"

# Sixteen skills: two columns of seven and the expand button at the panel's top right; expanded, a
# third column shows the rest.
expanded() {
  local r g b
  rgb "$skills_third_column" && [ $((r + g + b)) -gt 450 ] && [ $((r - b)) -lt 80 ]
}
folded() { ! expanded; }
click "$skills_expand"
point "$rest_top"
wait_until "the skills panel to widen to a third column" on_screen expanded || finish
shot skills-expanded
click "$skills_fold"
point "$rest_top"
wait_until "the skills panel to fold back to two columns" on_screen folded || finish

# The social button (the third of the strip) opens the chooser.
opened=$(grep -c '^Social chooser: ' "$log")
click "$panel_social"
point "$rest_top"
wait_log_line "the social chooser" "$opened" '^Social chooser: ' || finish
shut_hints || finish
shot chooser
first=$(shown_type)

# The right arrow key pages on; then the arrow button at the chooser's top right.
before=$(grep -c '^Social chooser: ' "$log")
xdotool key Right
wait_log_line "the right arrow key to page" "$before" '^Social chooser: ' || finish
second=$(shown_type)
[ "$second" != "$first" ] || fail "the right arrow key did not page ($first)"
shut_hints || finish
before=$(grep -c '^Social chooser: ' "$log")
click "$social_next"
point "$rest_top"
wait_log_line "the arrow button to page" "$before" '^Social chooser: ' || finish
past_own_screens || finish
shot chooser-paged

# Two friends join the guests, so that the report has another guest to look at.
invite_friends 2 || finish
point "$rest_top"
shot friend-invited

# Socialise: the evening runs and its report opens.
reports=$(grep -c '^Post-mortem: .*guest' "$log")
click "$social_go"
point "$rest_top"
wait_log_line "the evening's report" "$reports" '^Post-mortem: .*guest' || finish
report_faded_in || finish
shut_hints || finish
shot report
guests=$(grep '^Post-mortem: .*guest' "$log" | tail -n1 | sed 's/.*, \([0-9]*\) guest.*/\1/')
[ "${guests:-0}" -ge 1 ] || fail "the report has no guests"

# Another guest's face (or the same one again with a single guest) shows that guest's opinion.
k=$((guests > 1 ? 1 : 0))
opinions=$(grep -c "^Post-mortem: .*'s opinion" "$log")
click "$(guest_face "$k" "$guests")"
point "$rest_top"
wait_log_line "another guest's opinion" "$opinions" "^Post-mortem: .*'s opinion" || finish
shot report-other-guest

# A fortune cookie lies by the Chinese restaurant's report: resting the mouse on it reads the
# fortune, once the tooltip's delay has passed.
if grep '^Post-mortem: .*guest' "$log" | tail -n1 | grep -q chineserestaurant; then
  peek
  before=$(keep)
  point "$report_fortune"
  wait_until "the fortune's tooltip" on_screen differs "$before" "$report_fortune_tip_box" 500 || finish
  shot fortune-cookie
  point "$rest_top"
fi

# Continue closes the report; the in-game screen is back, the evening's slot spent.
closed=$(grep -c '^Post-mortem: closed' "$log")
click "$report_continue"
point "$rest_top"
wait_log_line "the report to close" "$closed" '^Post-mortem: closed' || finish
wait_until "the in-game screen after the report" on_screen evening_panel_or_ended || finish
shot after-report
grep -q "^STAND-IN: GUI_PostMortem\|^STAND-IN: GUI_Skills\|^STAND-IN: GUI_SocialActivityChooser" "$log" &&
  fail "a replaced screen still says it is a stand-in"
running || fail "the game ended"
finish
