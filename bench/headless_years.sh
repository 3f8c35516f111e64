#!/usr/bin/env bash
# Ten headless years (`vorla2-sim --days 600 --seed 1`, the autosave on, as a game plays by
# default) by this build and by another one (the build before a change), run in turns in one go:
# the CPU seconds (user + system) and the peak memory of each, their medians side by side, and
# whether both ended with the same digest. The goals: at most a third of the other build's CPU time
# and at most 60 MB at the peak. The same games with the autosave switched off in the player's
# options follow, for comparison: the autosave (composing the file, writing it, two fsyncs and a
# rename every night) is the same work in both builds.
#
# Usage: bench/headless_years.sh <vorla2-sim> <other vorla2-sim> [runs, default 5] [days, default 600]
# Each run has its own home, user folder and resources folder (the data folder of the program's
# own tree, linked), so neither tree's debug log nor any real user folder is written.
set -u

if [ $# -lt 2 ]; then
  echo "usage: $0 <vorla2-sim> <other vorla2-sim> [runs] [days]" >&2
  exit 2
fi
runs=${3:-5}
days=${4:-600}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tree a program reads its data from: the nearest folder above it holding data/strings.ini.
tree_of() {
  local dir
  dir=$(dirname "$(realpath "$1")")
  while [ "$dir" != / ]; do
    [ -f "$dir/data/strings.ini" ] && { echo "$dir"; return 0; }
    dir=$(dirname "$dir")
  done
  return 1
}

# run NAME PROGRAM AUTOSAVE: one game; appends "cpu_seconds peak_kb" to $work/NAME and keeps its
# last line.
run() {
  local name=$1 program=$2 autosave=$3 tree root
  tree=$(tree_of "$program") || { echo "no data folder above $program" >&2; exit 2; }
  root=$(mktemp -d "$work/run.XXXXXX")
  mkdir -p "$root/res" "$root/home/data/Vorla 2"
  ln -s "$tree/data" "$root/res/data"
  printf '[toggles]\nENABLEAUTOSAVE = %d\n' "$autosave" >"$root/home/data/Vorla 2/player_options.txt"
  # The user folder: named by --user-folder to a build that knows it (it plays in a folder of its
  # own otherwise); an older build took it from XDG_DATA_HOME.
  local -a named=()
  "$program" --user-folder 2>&1 | grep -q -- --user-folder && named=(--user-folder "$root/home/data/Vorla 2")
  HOME="$root/home" XDG_DATA_HOME="$root/home/data" XDG_CONFIG_HOME="$root/home/config" \
    XDG_CACHE_HOME="$root/home/cache" VORLA2_DATA_DIR="$root/res" \
    /usr/bin/time -f "%U %S %M" -o "$root/time" "$program" --days "$days" --seed 1 "${named[@]}" >"$root/out" 2>"$root/err"
  local code=$?
  [ $code -eq 0 ] || { echo "$name: $program exited with $code" >&2; cat "$root/err" >&2; exit 1; }
  awk '{ printf "%.2f %d\n", $1 + $2, $3 }' "$root/time" >>"$work/$name"
  tail -n1 "$root/out" >"$work/$name.last"
  rm -rf "$root"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for _ in $(seq "$runs"); do
  for autosave in 1 0; do
    run "this$autosave" "$1" $autosave
    run "other$autosave" "$2" $autosave
  done
done

echo "headless games of $days nights (600: ten years), seed 1, median of $runs runs each: this $1, other $2"
printf "%-22s %10s %10s   %s\n" "" "CPU s" "peak MB" "runs (CPU s)"
for autosave in 1 0; do
  for name in this other; do
    file="$work/$name$autosave"
    printf "%-22s %10.2f %10.1f   %s\n" "$name, autosave $([ $autosave = 1 ] && echo on || echo off)" \
      "$(awk '{ print $1 }' "$file" | median)" "$(awk '{ print $2 / 1024 }' "$file" | median)" \
      "$(awk '{ printf "%s ", $1 }' "$file")"
  done
done
awk -v t="$(awk '{ print $1 }' "$work/this1" | median)" -v o="$(awk '{ print $1 }' "$work/other1" | median)" \
  -v tn="$(awk '{ print $1 }' "$work/this0" | median)" -v on="$(awk '{ print $1 }' "$work/other0" | median)" \
  -v m="$(awk '{ print $2 / 1024 }' "$work/this1" | median)" 'BEGIN {
  printf "CPU, autosave on: %.2f of the other build'"'"'s (goal at most 0.33); autosave off: %.2f\n", t / o, tn / on
  printf "peak: %.1f MB (goal at most 60)\n", m
}'
for autosave in 1 0; do
  state=$([ $autosave = 1 ] && echo on || echo off)
  if cmp -s "$work/this$autosave.last" "$work/other$autosave.last"; then
    echo "digest, autosave $state: the same ($(cat "$work/this$autosave.last"))"
  else
    echo "digest, autosave $state: DIFFERENT: this \"$(cat "$work/this$autosave.last")\"," \
      "other \"$(cat "$work/other$autosave.last")\""
  fi
done
