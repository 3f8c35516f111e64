#!/usr/bin/env bash
# A new game after a snowy one, in a real window under its own X server, looks as a new game looks
# in a program just started. A new game is started first, as the player meets it fresh: its
# new-game screen, intro and first morning's page are the pictures to match. Then a save of a snowy
# day in a dirty home (tests/fixtures/savegame/no_optional.xml with its weather made snow and its
# dirt the worst) is loaded from the menu and shows its grey sky and its snow; the player leaves it
# for the menu and starts a new game. Its new-game screen's panels carry no stain of the dirty home
# and keep their usual colours; the intro's sky and the first morning's are the fresh program's,
# set out for no other (the log names each style the sky blends into), with no snow falling; the
# morning's feelings panel has its usual colours. A screenshot of every step lands in
# /tmp/vorla2-aftersnow-*.png.
#
# Usage: new_game_after_snow.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-aftersnow
pass_message="after a snowy, dirty game, a new game's builder, intro and first morning are a fresh program's"
saved="a snowy life"

prepare_world() {
  put_save no_optional.xml "$saved"
  # Snow at 0.9 and nothing else, and the home as dirty as it gets.
  sed -i -e '/<name>weather_snow<\/name>/{n;n;s|<value>[^<]*</value>|<value>0.9</value>|}' \
         -e '/<name>weather_rain<\/name>/{n;n;s|<value>[^<]*</value>|<value>0</value>|}' \
         -e '/<name>glob_dirt<\/name>/{n;n;s|<value>[^<]*</value>|<value>1</value>|}' \
         "$user/savegames/$saved.xml"
  if ! grep -A2 '<name>weather_snow</name>' "$user/savegames/$saved.xml" | grep -q '<value>0.9</value>' ||
    ! grep -A2 '<name>glob_dirt</name>' "$user/savegames/$saved.xml" | grep -q '<value>1</value>'; then
    fail "the fixture no longer holds the weather and dirt this script makes snowy and dirty"
  fi
}

source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

# snowing: many near-white specks in the open sky beside the diary sheet.
specks() { probe count "$last_shot" "$page_sky_box" light && echo "$probe_reply"; }
snowing() { [ "$(specks)" -gt 100 ]; }
# like REF BOX WHAT: the last screenshot matches the picture REF inside BOX (a few pixels apart at
# most, each within the probe's tolerance); otherwise a failure naming WHAT.
like() {
  differs "$1" "$2" 30 && fail "$3: $probe_reply pixels of $2 differ from a fresh program's"
  return 0
}
pages() { grep -c -- '^Day page: ' "$log"; }
# The sky blends into a new style over three seconds, so a still look cannot tell a sky that stays
# from one on its way to another; the log names each style it sets out for ("Sky: overcast").
# skies_since COUNT: those named after the first COUNT, on one line.
skies() { grep -c -- '^Sky: ' "$log"; }
skies_since() { grep -- '^Sky: ' "$log" | tail -n +$(($1 + 1)) | tr '\n' ' '; }

# The new-game screen, its hint closed, once nothing moves on it.
builder() {
  click "$menu_new_game"
  point "$rest_new_game"
  wait_until "the new-game screen" on_screen new_game_shown || return 1
  close_windows "$rest_new_game"
  wait_still "the new-game screen" "$new_game_panel_box"
}
# The intro's page, once its writing is done.
intro() {
  click "$new_game_start"
  point "$rest_sheet"
  wait_until "the intro page" on_screen intro_shown || return 1
  wait_still "the intro's writing" "$sheet_text_box"
}
# The first morning's page, once its writing is done.
first_morning() {
  local before
  before=$(pages)
  click "$intro_start"
  point "$rest_sheet"
  wait_log_line "the first morning's page" "$before" '^Day page: waking up' || return 1
  wait_until "the morning page's button" on_screen day_page_button || return 1
  wait_still "the morning's writing" "$sheet_text_box"
}
# Escape, and OK to the question: back at the main menu.
leave_game() {
  close_windows
  xdotool key Escape
  wait_until "the question whether to leave the game" on_screen question_shown || return 1
  click "$question_ok"
  point "$rest_sheet"
  wait_until "the main menu after leaving the game" on_screen main_menu_shown
}

xdotool windowfocus --sync "$wid" 2>/dev/null
point "$rest_sheet"
wait_until "the main menu's buttons" on_screen main_menu_shown || finish

# A new game in the program just started: the pictures to match. Its sky sets out for no other
# style on the way to its first morning.
skies_before=$(skies)
builder || finish
shot fresh-builder
fresh_builder=$(keep)
intro || finish
shot fresh-intro
fresh_intro=$(keep)
first_morning || finish
shot fresh-morning
fresh_morning=$(keep)
snowing && fail "snow falls on a fresh program's first morning ($(specks) light pixels)"
[ "$(skies)" = "$skies_before" ] || fail "a fresh program's new game changes its sky: $(skies_since "$skies_before")"
leave_game || finish

# The snowy save: its page under the grey sky and the snow.
load_first_save || finish
wait_until "snow over the loaded game's page" on_screen snowing || finish
shot snowy-load
leave_game || finish

# A new game after it.
skies_before=$(skies)
builder || finish
shot builder
like "$fresh_builder" "$new_game_panel_box" "the new-game screen's panels"
intro || finish
shot intro
[ "$(skies)" = "$skies_before" ] || fail "the intro's sky sets out for $(skies_since "$skies_before")"
like "$fresh_intro" "$page_sky_box" "the intro's sky"
first_morning || finish
shot morning
[ "$(skies)" = "$skies_before" ] || fail "the first morning's sky sets out for $(skies_since "$skies_before")"
like "$fresh_morning" "$page_sky_box" "the first morning's sky"
like "$fresh_morning" "$page_panel_box" "the first morning's feelings panel"
snowing && fail "snow falls on the new game's first morning ($(specks) light pixels)"
finish
