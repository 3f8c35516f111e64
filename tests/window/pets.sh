#!/usr/bin/env bash
# A dog in a real window under its own X server, in a private world whose solo table offers
# shopping and a walk in the park every evening: a new game's first evening with two activities
# (VORLA2_TEST_FIRST_EVENING=2, see lib/window_test_lib.sh); the shop's pets department, where the
# dog and then its food are bought; back on the scene the weekend's hint and the dog beside the
# avatar; a click on its possession icon opens its window (the mood line and the meals row); Rename
# opens the name dialog, a typed name and Done retitle the window; Escape closes it; then the solo
# chooser's walk in the park and the message it ends with. Screenshots land in /tmp/vorla2-pets-*.png.
#
# Usage: pets.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-pets
pass_message="the pets department, a dog and its food bought, the dog beside the avatar, its window, a new name, the walk"
prepare_world() {
  solo_table '#,,shopping,Go shopping,"See what catches your eye.",shopper,0,Call(shopping),1,default,0,0,0,-1,-1,1,1,1,1,1,1,1,,"happiness,0.02,0.7",#' \
    '#,,walkpark,Walk in the park,"Fresh air.",walker,0,Call(walkpark),0,default,0,0,0,-1,-1,1,1,1,1,1,1,1,,"fitness,0.02,0.95",#'
}
export VORLA2_TEST_FIRST_EVENING=2
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib/solo_evening_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

first_evening || finish
shot evening

# The solo chooser opens on shopping; its start button opens the shop, and with it the shop's
# first-time hint.
solo_chooser_on shopping || finish
solo_start_on '^Shopping: the shop opens' "the shop" || finish
wait_until "the shop's hint" on_screen hint_at "$hint_beside_ring" || finish
shut_hint "$hint_beside_ring" || finish

# The pets label, on its lettering.
click "$shop_pets"
point "$rest_top"
wait_log_line "the pets department" 0 '^Shopping: department 1 page 0' || finish
shot pets-department
shown() { grep -c "^Shopping: department 1 page $1," "$log"; }
# buy SLOT: the buy button of the page's offer SLOT (from 0).
buy() {
  local x y step
  read -r x y step <<<"$shop_buy"
  click "$x" $((y + step * $1))
  point "$rest_top"
}

# The dog is the department's first offer.
before=$(shown 0)
buy 0
wait_log_line "the dog bought" 0 '^Shopping: bought dog$' || finish
wait_log_line "the offers rebuilt" "$before" '^Shopping: department 1 page 0' || finish
# Its food is on a later page: the department's rows in the table's order, the dog no longer
# among them; page on to the food's page, then its buy button.
food_index=$(grep -a '^#,' "$src/data/simulation/assets.csv" | grep -a '^#,[^,]*,[^,]*,[^,]*,pets,' |
  grep -a -v '^#,[^,]*,dog,' | grep -a -n '^#,sim_dogfood,' | cut -d: -f1)
[ -n "$food_index" ] || { fail "no dog food in the pets department's rows"; finish; }
food_index=$((food_index - 1))
page=0
while [ "$page" -lt $((food_index / 4)) ]; do
  before=$(shown $((page + 1)))
  xdotool key Right
  page=$((page + 1))
  wait_log_line "page $page of the pets" "$before" "^Shopping: department 1 page $page," || finish
done
shot dog-food-page
buy $((food_index % 4))
wait_log_line "the dog food bought" 0 '^Shopping: bought dogfood$' || finish
xdotool key Escape
wait_log_line "Escape to leave the shop" 0 '^Shopping: the shop closes' || finish
# The shop was the first of the day's two activities: the weekend's hint opens back on the
# evening, not over the shop.
wait_until "the weekend's hint" on_screen hint_at "$hint_lower_ring" || finish
shot weekend-hint
close_hint "$hint_lower_ring" || finish

# The dog beside the avatar: its brown coat left of the figure's feet.
dog_shown() {
  local r g b
  rgb "$pet_coat" && [ "$r" -gt 140 ] && [ "$r" -gt $((b + 60)) ] && [ "$g" -gt 80 ]
}
wait_until "the dog beside the avatar" on_screen dog_shown || finish
shot dog-beside-avatar
grep -q '^Pet avatar:' "$log" && fail "the pet avatar warned: $(grep '^Pet avatar:' "$log" | head -n1)"

# The dog's possession icon, the first on the assets panel, opens its own window.
click "${assets_icons% *}"
point "$rest_low"
wait_log_line "the dog's window" 0 '^Pet details: dog "' || finish
wait_until "the dog's window drawn" on_screen is_gold "$pet_rename_rim" || finish
close_hint
shot dog-window

# Rename opens the name dialog (400 x 160 in the middle), which takes the keyboard: the old name
# goes letter by letter, the new one is typed (its first letter upper case by itself), and Done
# (across the dialog's foot) keeps it.
name_dialog() { is_gold "$pet_name_done_rim"; }
# done_lit: Done in its bright gold; disabled it is drawn dimmed.
done_lit() {
  local r g b
  rgb "$pet_name_done_rim" && [ "$r" -gt 225 ] && [ "$g" -gt 195 ]
}
click "$pet_rename"
point "$rest_low"
wait_until "the name dialog" on_screen name_dialog || finish
shot name-dialog
# The keys reach the dialog a frame or more later: each state is waited for, and a Done that stays
# offered for the empty name (or withheld from the typed one) runs the wait out.
xdotool key --window "$wid" --delay 50 --repeat 8 BackSpace
done_dim() { name_dialog && ! done_lit; }
wait_until "Done to be withheld from the emptied name (or the name dialog closed)" on_screen done_dim || finish
shot name-emptied
type_seen "$pet_name_box" "biscuit" || finish
wait_until "Done to be offered for the typed name" on_screen done_lit || finish
shot name-typed
click "$pet_name_done"
point "$rest_low"
wait_log_line "Done to keep the name" 0 '^Pet details: dog renamed "Biscuit"$' || finish
shot renamed

# Escape closes the window; the day's second activity is left.
xdotool key --window "$wid" Escape
wait_until "the pet's window to close" on_screen evening_panel || finish
close_hint || finish

# The solo chooser, turned to the walk in the park, and its start button; the walk ends with a
# message in the middle of the screen.
solo_chooser_on walkpark || finish
shot walk-chosen
peek
before=$(keep)
solo_start_on '^Solo evening: walkpark' "the walk" || finish
wait_until "the walk's message" on_screen differs "$before" "$message_box" 2000 || finish
wait_still "the walk's message" "$message_box" || finish
shot walk-message
finish
