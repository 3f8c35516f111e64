#!/usr/bin/env bash
# The job market in a real window under its own X server, in a private world whose cheats file gives
# the player the skills most jobs ask for and a persuasive manner. A new game's first evening
# (VORLA2_TEST_FIRST_EVENING, see lib/window_test_lib.sh): the control panel's job button opens the
# career window, its button the job search, an industry icon the job browser, which is paged by its
# arrow and by the mouse wheel until a job the player may apply for shows; the application is sent.
# Two nights later the answer is in the phone: the offer is opened and accepted (a rejection is
# answered by applying again), and the career window then shows the new job. The world's best friend
# puts in a word every night (no interval, a sure chance; no friend invites, as in every world whose
# script leaves the tuning alone): the friend's call is opened, closed by its close button, opened
# again from the inbox where it stayed, and accepted; the career window then shows the unlocked job.
# A screenshot of every step lands in /tmp/vorla2-job-market-*.png.
#
# Usage: job_market.sh <vorla2 executable> <source dir>
set -u

shots=/tmp/vorla2-job-market
pass_message="the career window, the job search, the browser paged by button and wheel, an application, its answer from the phone accepted, the new job in the career window, a friend's unlocked job closed, reopened and taken"
prepare_world() {
  local config
  config=$(replace_data config.txt)
  sed -e 's/^JOB_UNLOCK_INTERVAL=.*/JOB_UNLOCK_INTERVAL=0/' \
      -e 's/^JOB_UNLOCK_CHANCE=.*/JOB_UNLOCK_CHANCE=1/' \
      -e 's/^JOB_UNLOCK_MIN_RELATIONSHIP=.*/JOB_UNLOCK_MIN_RELATIONSHIP=0/' \
      -e 's/^GV_NPC_INVITEPROB=.*/GV_NPC_INVITEPROB=0/' \
      "$src/data/config.txt" >"$config"
  printf '#,%s\n' persuasion,1.0 charisma,1.0 confidence,1.0 culture,1.0 culture_arts,1.0 extravert,1.0 \
    first_aid,1.0 fitness,1.0 iq,1.0 iq_knowledge,1.0 iq_logic,1.0 iq_problemsolving,1.0 iq_reasoning,1.0 \
    basic_biology,1.0 basic_chemistry,1.0 basic_physics,1.0 music_guitar,1.0 music_piano,1.0 \
    music_saxophone,1.0 xp_writing,1.0 >"$work/res/data/cheats.txt"
}
export VORLA2_TEST_FIRST_EVENING=1
source "$(dirname "${BASH_SOURCE[0]}")/lib/window_test_lib.sh"
window_test_start "$@"
find_log || { fail "no debug log"; finish; }

# The career window's and the job search's hints (their windows at 560,160), made with them.
shut_hints() {
  shut_hint "$hint_beside_ring" || return 1
  shut_hint "$hint_ring"
}
count() { grep -c -- "$1" "$log"; }
last() { grep -- "$1" "$log" | tail -n1; }
# career_shown: the career window (445 x 415 at the left edge) drawn, its search button's gold.
career_shown() { is_gold "$career_search_rim"; }

career_open() {
  local before
  before=$(count '^Career window: ')
  click "$panel_job"
  point "$rest_top"
  wait_log_line "the job button to open the career window" "$before" '^Career window: ' || return 1
  wait_until "the career window" on_screen career_shown || return 1
  shut_hints
}
# search_shown REF: the job search (420 x 368 at the left edge) drawn over the career window REF.
search_open() {
  local before career
  peek
  career=$(keep)
  before=$(count '^Job search: ')
  click "$career_search"
  point "$rest_top"
  wait_log_line "the search button to open the job search" "$before" '^Job search: ' || return 1
  wait_until "the job search" on_screen differs "$career" "$job_search_box" 2000 || return 1
  shut_hints
}
# industry K: where industry K's icon is.
industry() {
  local x y step
  read -r x y step <<<"$job_industries"
  echo "$((x + step * ($1 % 4))) $((y + step * ($1 / 4)))"
}

# find_job: from the job search, each industry in turn until its browser shows a job the player
# may apply for; the browser is paged by its next button and by the wheel.
find_job() {
  local i before jobs pages
  for i in $(seq 0 7); do
    before=$(count '^Job browser: ')
    click "$(industry "$i")"
    point "$job_browser_rest"
    wait_log_line "industry $i to open the browser" "$before" '^Job browser: ' || return 1
    [ "$i" -eq 0 ] && shot browser
    jobs=$(last '^Job browser: ' | sed 's/.*, \([0-9]*\) jobs$/\1/')
    for pages in $(seq 1 "$jobs"); do
      last '^Job advert: ' | grep -q '(can apply)$' && return 0
      [ "$pages" -eq "$jobs" ] && break
      before=$(count '^Job advert: ')
      if [ $((pages % 2)) -eq 1 ]; then
        click "$job_browser_next"
      else
        xdotool click 5
      fi
      point "$job_browser_rest"
      wait_log_line "the browser to page" "$before" '^Job advert: ' || return 1
      shot "advert-$i-$pages"
    done
    before=$(count '^Job search: ')
    click "$job_browser_back"
    point "$rest_top"
    wait_log_line "the back button to reopen the job search" "$before" '^Job search: ' || return 1
  done
  return 1
}

first_evening "$rest_high" || finish

accepted=""
for attempt in 1 2 3; do
  career_open || finish
  shot career
  search_open || finish
  shot job-search
  find_job || { fail "no job the player may apply for in any industry"; finish; }
  shot advert-to-apply
  applied=$(count '^Applied for the job ')
  click "$job_apply"
  point "$rest_top"
  wait_log_line "the apply button to send the application" "$applied" '^Applied for the job ' || finish
  job=$(last '^Applied for the job ' | sed 's/^Applied for the job \([0-9]*\).*/\1/')
  shot applied

  # Two nights: the rest of this evening and the next day, then the third day's evening.
  if on_screen evening_panel; then
    day_play_to_night || finish
  else
    end_day || finish
  fi
  day_play_to_night || finish
  day_to_evening "$rest_high" || finish
  close_hint || finish

  # P: the inbox; its rows from the top until the answer opens.
  open_inbox || finish
  shot inbox
  answers=$(count '^Job offer dialog: ')
  open_message 1 || { fail "no answer to the application in the inbox"; finish; }
  wait_log_line "the answer's dialog" "$answers" '^Job offer dialog: ' || finish
  offer_shown() { is_gold "$job_offer_accept_rim"; }
  wait_until "the answer" on_screen offer_shown || finish
  shut_hint "$hint_raised_ring" || finish
  if last '^Job offer dialog: ' | grep -q "^Job offer dialog: offered job $job\$"; then
    shot offer
    click "$job_offer_accept"
    point "$rest_top"
    wait_log_line "accept to take the job" 0 '^Job offer accepted: ' || finish
    accepted=yes
    shot accepted
    break
  fi
  shot rejection
  close_message
  close_message
done
[ -n "$accepted" ] || { fail "no offer in three applications"; finish; }

# The career window shows the new job.
close_message
career_open || finish
last '^Career window: ' | grep -q "^Career window: job $job," || fail "the career window does not show job $job: $(last '^Career window: ')"
shot career-new-job

# The job button again closes the career window; the friend's word is in the inbox.
click "$panel_job"
point "$rest_top"
wait_until "the career window to close" on_screen not career_shown || finish
open_inbox || finish
unlocks=$(count '^Job unlock dialog: ')
open_message 0 || { fail "no friend's job offer in the inbox"; finish; }
wait_log_line "the unlock dialog" "$unlocks" '^Job unlock dialog: ' || finish
unlocked=$(last '^Job unlock dialog: ' | sed 's/^Job unlock dialog: job \([0-9]*\)$/\1/')
unlock_shown() { is_gold "$job_unlock_accept_rim"; }
wait_until "the friend's word" on_screen unlock_shown || finish
shot unlock
# The close button: the message stays in the inbox, and opens the same offer again.
click "$job_unlock_close"
point "$rest_top"
wait_until "the friend's word to close" on_screen not unlock_shown || finish
shot unlock-closed
unlocks=$(count '^Job unlock dialog: ')
open_message 0 || { fail "the friend's message left the inbox when its dialog was closed"; finish; }
wait_log_line "the unlock dialog again" "$unlocks" '^Job unlock dialog: ' || finish
last '^Job unlock dialog: ' | grep -q "job $unlocked\$" || fail "another unlock opened: $(last '^Job unlock dialog: ')"
wait_until "the friend's word again" on_screen unlock_shown || finish
taken=$(count '^Unlocked job taken: ')
click "$job_unlock_accept"
point "$rest_top"
wait_log_line "accept to take the unlocked job" "$taken" '^Unlocked job taken: ' || finish
shot unlock-taken
close_message
career_open || finish
last '^Career window: ' | grep -q "^Career window: job $unlocked," || fail "the career window does not show job $unlocked: $(last '^Career window: ')"
shot career-unlocked-job
finish
