#!/usr/bin/env bash
# A saved game loaded as the first thing a player does after starting the game, in a real window
# under its own X server: the load menu's save (tests/fixtures/savegame/romance_ready.xml, four of
# its special events already offered) comes back with every special event, none "not known", and
# the saved day played to its night leaves an autosave holding every event of the file with its
# flag. No event can be offered meanwhile (the world's trigger is out of reach), so the flags must
# come through unchanged. A screenshot of every step lands in /tmp/vorla2-freshload-*.png.
#
# Usage: fresh_load.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-freshload
pass_message="a save loaded first thing, no special event unknown, the night's autosave holds every event"
saved="a saved life"

prepare_world() {
  sed -e 's/^GV_NPC_INVITEPROB=.*/GV_NPC_INVITEPROB=0/' \
      -e 's/^SPECIAL_EVENT_TRIGGER=.*/SPECIAL_EVENT_TRIGGER=1000000/' \
      "$src/data/config.txt" >"$(replace_data config.txt)"
  put_save romance_ready.xml "$saved"
  local event
  for event in gallery_opening school_reunion fun_run; do
    sed -i "/<name>$event<\/name>/{n;s|<triggered>0</triggered>|<triggered>1</triggered>|}" \
        "$user/savegames/$saved.xml"
  done
  [ "$(grep -c '<triggered>1</triggered>' "$user/savegames/$saved.xml")" = 4 ] ||
    fail "the saved game no longer holds the special events this script marks as offered"
}

source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

# The file's special events, one "name triggered" line each, from its <events> section.
events_of() {
  sed -n '/^<events>$/,/^<\/events>$/p' "$1" | grep -E '^<(name|triggered)>' |
    sed -E 's/<[^>]*>//g' | paste -d' ' - -
}
expected=$(events_of "$user/savegames/$saved.xml")
[ "$(echo "$expected" | wc -l)" -ge 10 ] || fail "the saved game holds too few special events: $expected"

grep -q '^New game: ' "$log" && fail "a new game began before the load"
load_first_save || finish
point "$rest_sheet"
wait_until "the loaded game's page" on_screen page_button_or_evening || finish
shot loaded
grep -q 'is not known' "$log" && fail "the load skipped what it did not know: $(grep 'is not known' "$log")"

rm -f "$user/savegames/autosave.xml"
day_to_next_morning || finish
point "$rest_sheet"
wait_until "the next morning's page" on_screen day_page_button || finish
shot next-morning
autosave="$user/savegames/autosave.xml"
[ -f "$autosave" ] || { fail "no autosave after the night: $(ls "$user/savegames")"; finish; }
written=$(events_of "$autosave")
[ "$written" = "$expected" ] ||
  fail "the autosave's special events differ from the file's:$(diff <(echo "$expected") <(echo "$written"))"
finish
