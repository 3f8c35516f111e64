#!/usr/bin/env bash
# The shop in a real window under its own X server, in a private world whose solo table offers
# shopping every evening: a new game's first evening (VORLA2_TEST_FIRST_EVENING, see
# lib/window_test_lib.sh), the control panel's solo button opens the chooser on shopping, its start
# button opens the shop; the books label switches the department, the right arrow key pages, a buy
# button buys the offer (the page stays), Escape leaves the shop and the possession is on the assets
# panel. Screenshots land in /tmp/vorla2-shopping-*.png.
#
# Usage: shopping.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-shopping
pass_message="the first evening, the chooser on shopping, departments and pages, a purchase, Escape"
prepare_world() {
  solo_table '#,,shopping,Go shopping,"See what catches your eye.",shopper,0,Call(shopping),1,default,0,0,0,-1,-1,1,1,1,1,1,1,1,,"happiness,0.02,0.7",#'
}
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/solo_evening_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

last_shop_line() { grep '^Shopping: department' "$log" | tail -n1; }
# shown DEPARTMENT PAGE: how often the log has told of that page so far.
shown() { grep -c "^Shopping: department $1 page $2," "$log"; }

first_evening || finish
open_solo_chooser || finish
solo_chooser_shows shopping || fail "the chooser did not open on shopping"

# The start button opens the shop, with its first-time hint.
solo_start_on '^Shopping: the shop opens' "the shop" || finish
wait_until "the shop's hint" on_screen hint_at "$hint_beside_ring" || finish
shut_hint "$hint_beside_ring" || finish
shot general
last_shop_line | grep -q 'department 0 page 0' || fail "the shop did not open on the general department: $(last_shop_line)"

# The books label, on its lettering.
before=$(shown 2 0)
click "$shop_books"
point "$rest_top"
wait_log_line "the books department" "$before" '^Shopping: department 2 page 0' || finish
shot books

# Back to the general department; the right arrow key turns to its second page.
before=$(shown 0 0)
click "$shop_general"
point "$rest_top"
wait_log_line "the general department" "$before" '^Shopping: department 0 page 0' || finish
before=$(shown 0 1)
xdotool key Right
wait_log_line "the second page" "$before" '^Shopping: department 0 page 1' || finish
shot page2

# The third offer's buy button (the bicycle, within a new player's means).
before=$(shown 0 1)
read -r buy_x buy_y buy_step <<<"$shop_buy"
click "$buy_x" $((buy_y + 2 * buy_step))
point "$rest_top"
wait_log_line "a purchase" 0 '^Shopping: bought ' || finish
wait_log_line "the offers rebuilt" "$before" '^Shopping: department 0 page 1' || finish
bought=$(grep '^Shopping: bought ' "$log" | tail -n1 | sed 's/^Shopping: bought //')
shot bought

xdotool key Escape
wait_log_line "Escape to leave the shop" 0 '^Shopping: the shop closes' || finish
wait_until "the evening after the shop" on_screen evening_panel_or_ended || finish
shot after
running || fail "the game ended"
[ -n "$bought" ] || fail "nothing was bought"
finish
