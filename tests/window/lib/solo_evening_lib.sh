# Helpers for the window tests of an evening alone that opens a dialog of its own (sourced after
# window_test_lib.sh).

# red_at POINT: the pixel is the red of a dialog's close button.
red_at() {
  local r g b
  rgb "$@" && [ "$r" -gt 170 ] && [ "$g" -lt 120 ]
}

# open_solo_chooser: the control panel's solo button, the chooser's first-time hint closed.
open_solo_chooser() {
  local before
  before=$(grep -c '^Solo chooser: ' "$log")
  click "$panel_solo"
  point "$rest_sheet"
  wait_log_line "the solo chooser" "$before" '^Solo chooser: ' || return 1
  wait_until "the solo chooser's start button" on_screen is_gold "$solo_start_rim" || return 1
  close_hint "$hint_solo_ring"
}

# solo_chooser_shows ACTIVITY: the solo chooser's last page is the activity.
solo_chooser_shows() { grep '^Solo chooser: ' "$log" | tail -n1 | grep -q ": $1\$"; }

# solo_chooser_on ACTIVITY: the solo chooser opened and paged on with its next arrow until it shows
# the activity.
solo_chooser_on() {
  local before _
  open_solo_chooser || return 1
  for _ in 1 2 3 4 5; do
    solo_chooser_shows "$1" && return 0
    before=$(grep -c '^Solo chooser: ' "$log")
    click "$solo_next"
    point "$rest_top"
    wait_log_line "the solo chooser's next arrow" "$before" '^Solo chooser: ' || return 1
  done
  solo_chooser_shows "$1" && return 0
  fail "the chooser never showed $1"
  return 1
}

# solo_start_on LOGLINE WHAT: the solo chooser's start button, until the debug log holds one more
# line matching LOGLINE (the activity's own).
solo_start_on() {
  local before
  before=$(grep -c -- "$1" "$log")
  click "$solo_start"
  point "$rest_sheet"
  wait_log_line "$2" "$before" "$1"
}

# on_to_next_evening: when the day's evening slots are used, the end-of-day arrow and the next day
# played to its evening; otherwise nothing.
on_to_next_evening() {
  [ "$(solo_evenings_left)" = "1" ] && return 0
  end_day || return 1
  day_to_evening
}
