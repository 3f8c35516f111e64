#!/usr/bin/env bash
# A restaurant evening in a real window under its own X server, in a private world whose cheats
# file makes the player cultured, charming, a good cook and fluent in the restaurants' languages (each
# waiter still rolls his own dice, but with all four refusing about once in a thousand evenings rather
# than once in a hundred): from a new game's first evening's (VORLA2_TEST_FIRST_EVENING, see
# lib/window_test_lib.sh) social chooser a restaurant evening is picked and a friend invited;
# Socialise opens the restaurant chooser; the hip restaurant at the end of the list is asked first,
# then the others from the end back, until a waiter finds a table; the menu opens with the
# restaurant's music; a drink and a main course are clicked and ordered; the evening's report opens
# and closes. A screenshot of every step lands in /tmp/vorla2-restaurant-*.png.
#
# Usage: restaurant.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-restaurant
pass_message="the restaurant chooser, the waiter, the menu, an order and the evening's report"
prepare_world() {
  printf '#,%s\n' persuasion,1.0 charisma,1.0 culture,1.0 language_chinese,1.0 language_italian,1.0 \
    language_french,1.0 language_japanese,1.0 language_spanish,1.0 vorla,1.0 exp_cooking,1.0 \
    >"$work/res/data/cheats.txt"
}
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/evening_out_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

first_evening "$rest_top" || finish

# The social button (the third of the strip) opens the chooser; it is paged to a restaurant.
chooser_on chineserestaurant pizzeria || finish
evening=$(shown_type)
restaurants=$(grep -c "^#,$evening," "$src/data/simulation/restaurants.csv")
shut_hints || finish
invite_friends 1 || finish
point "$rest_top"

# Socialise: the restaurant chooser opens on the first restaurant (a dialog of 500 x 320 in the
# middle of the screen: arrows at its top corners, the book button along its foot).
choosers=$(grep -c '^Restaurant chooser: ' "$log")
click "$social_go"
point "$rest_top"
wait_log_line "the restaurant chooser" "$choosers" '^Restaurant chooser: ' || finish
shut_hints || finish
shot chooser
shown() { grep '^Restaurant chooser: ' "$log" | tail -n1 | sed 's/^Restaurant chooser: //'; }
first=$(shown)

# To the last restaurant with the right arrow.
for _ in $(seq $((restaurants - 1))); do
  before=$(grep -c '^Restaurant chooser: ' "$log")
  click "$restaurant_next"
  point "$rest_top"
  wait_log_line "the chooser's right arrow" "$before" '^Restaurant chooser: ' || finish
done
[ "$restaurants" -lt 2 ] || [ "$(shown)" != "$first" ] || fail "the chooser's right arrow did not page"
shot chooser-last

# Ask for a table at each restaurant from the last back to the first, until one has one; the
# waiter's note sits in the middle of the screen, its OK button along its foot.
seated=""
for k in $(seq "$restaurants"); do
  answers=$(grep -c '^Waiter: ' "$log")
  waiters=$(grep -c '^GUI_WaiterDialog::GUI_WaiterDialog() ends' "$log")
  click "$restaurant_book"
  point "$rest_top"
  wait_log_line "the waiter" "$waiters" '^GUI_WaiterDialog::GUI_WaiterDialog() ends' || finish
  wait_until "the waiter's note" on_screen is_gold "$waiter_ok_rim" || finish
  shot waiter
  waiter_shot=$(keep)
  click "$waiter_ok"
  point "$rest_top"
  wait_log_line "the waiter's answer" "$answers" '^Waiter: ' || finish
  if grep '^Waiter: ' "$log" | tail -n1 | grep -q '^Waiter: a table at '; then
    seated=yes
    break
  fi
  probe png "$waiter_shot" "$shots-waiter-full.png"
  [ "$k" -lt "$restaurants" ] || break
  before=$(grep -c '^Restaurant chooser: ' "$log")
  wait_until "the waiter's note to close" on_screen not_gold "$waiter_ok_rim" || finish
  click "$restaurant_previous"
  point "$rest_top"
  wait_log_line "the chooser's left arrow" "$before" '^Restaurant chooser: ' || finish
done
[ -n "$seated" ] || { fail "no restaurant had a table"; finish; }
probe png "$waiter_shot" "$shots-waiter-free.png"

# The menu: today's drinks and main courses, the restaurant's own music; its first-time hint comes
# with it, bright once the menu's fade has ended.
wait_log_line "the menu" 0 '^GUI_RestaurantInstance::GUI_RestaurantInstance() ends' || finish
wait_until "the menu's hint" on_screen hint_at "$hint_beside_ring" || finish
shut_hint "$hint_beside_ring" || finish
shot menu

# A drink (the first, top left) and a main course (at y 400 the left column holds a main course
# whatever the number of drinks, one to four), then the order button at the bottom right.
menu_shot=$(keep)
click "$restaurant_drink"
point "$rest_top"
wait_until "the drink chosen" on_screen differs "$menu_shot" "$restaurant_drinks_box" 50 || finish
drink_shot=$(keep)
click "$restaurant_main"
point "$rest_top"
wait_until "the main course chosen" on_screen differs "$drink_shot" "$restaurant_mains_box" 50 || finish
shot menu-ordered
reports=$(grep -c '^Post-mortem: .*guest' "$log")
click "$restaurant_order"
point "$rest_top"
wait_log_line "the evening's report" "$reports" '^Post-mortem: .*guest' || finish
report_faded_in || finish
close_report_hint
shut_hints || finish
shot report

closed=$(grep -c '^Post-mortem: closed' "$log")
click "$report_continue"
point "$rest_top"
wait_log_line "the report to close" "$closed" '^Post-mortem: closed' || finish
wait_until "the in-game screen after the report" on_screen evening_panel_or_ended || finish
shot after-report
grep -q "^STAND-IN: GUI_RestaurantChooser\|^STAND-IN: GUI_RestaurantInstance" "$log" &&
  fail "a replaced restaurant screen still says it is a stand-in"
running || fail "the game ended"
finish
