#!/usr/bin/env bash
# The frame work measured and checked against the tree before it, in one go. SceneFrameBench and
# SceneShots of this tree's bench/ are built a second time against the other tree's headers and
# built libraries (into a temporary folder; nothing is written in the other tree). Then:
#  - the pictures: SceneShots of both builds (the main, options and new-game menus, a dry evening,
#    the dirty home with a dog, its flies and ten friends, the storm over it), compared byte for
#    byte; every picture must be the same;
#  - the frame cost: SceneFrameBench of both builds in turns, on the frame benchmarks' two cores
#    (taskset -c 2,3) with two renderer threads, on one of them with one (LP_NUM_THREADS), and with
#    Mesa's own count of threads on all cores; the median of each run's median, and the floor (a
#    cleared screen shown).
# The goals: a median of at most 6 ms with two threads on two cores, at most 10 ms with one.
#
# Usage: bench/scene_before_after.sh <this build dir> <other source dir> <other build dir> [runs, default 5]
# Each tree reads its own data/ (VORLA2_DATA_DIR for the program built outside its tree).
set -u

if [ $# -lt 3 ]; then
  echo "usage: $0 <this build dir> <other source dir> <other build dir> [runs]" >&2
  exit 2
fi
here=$(realpath "$(dirname "${BASH_SOURCE[0]}")")
this_build=$(realpath "$1")
other_src=$(realpath "$2")
other_build=$(realpath "$3")
runs=${4:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The other tree's programs: this bench's sources, compiled as that tree compiles its bench.
includes=(-I"$other_src/tests/support" -I"$other_src/autoplay")
for dir in "$other_src"/src "$other_src"/src/*/ "$other_src/libsrc" "$other_src/platform"; do
  [ -d "$dir" ] && includes+=(-I"${dir%/}")
done
libs=("$other_build/libvorla2_autoplay.a" "$other_build/libvorla2_game.a" "$other_build/libvorla2_engine.a"
  "$other_build/libvorla2_platform.a")
for name in SceneFrameBench SceneShots; do
  c++ -std=c++20 -O2 -g -DNDEBUG "${includes[@]}" -isystem /usr/include/SDL2 "$here/$name.cpp" \
    "${libs[@]}" -lbenchmark -lGL -lSDL2 -lSDL2_image -lSDL2_mixer -lfreetype -o "$work/$name" ||
    { echo "cannot build $name against $other_src" >&2; exit 1; }
done
other() { VORLA2_DATA_DIR="$other_src" "$work/$1" "${@:2}"; }
this() { "$this_build/bench/$1" "${@:2}"; }

echo "== pictures"
mkdir -p "$work/shots.this" "$work/shots.other"
this SceneShots "$work/shots.this" 2>/dev/null
other SceneShots "$work/shots.other" 2>/dev/null
if diff -r -q "$work/shots.this" "$work/shots.other" >"$work/shots.diff"; then
  echo "identical: $(ls "$work/shots.this" | wc -l) pictures"
else
  echo "DIFFERENT: $(wc -l <"$work/shots.diff") of $(ls "$work/shots.this" | wc -l) pictures (bytes that differ):"
  for shot in $(awk '/differ$/ { print $2 }' "$work/shots.diff" | xargs -n1 basename | head -n 20); do
    echo "  $shot $(cmp -l "$work/shots.this/$shot" "$work/shots.other/$shot" | wc -l)"
  done
  grep -v 'differ$' "$work/shots.diff" | head -n 5
fi

# scene BUILD SETTING: one SceneFrameBench run; appends its "scene floor" medians to $work/BUILD.SETTING.
scene() {
  local program=$this_build/bench/SceneFrameBench prefix=()
  [ "$1" = other ] && { program=$work/SceneFrameBench; prefix=(VORLA2_DATA_DIR="$other_src"); }
  case $2 in
    two) prefix+=(LP_NUM_THREADS=2 taskset -c 2,3) ;;
    one) prefix+=(LP_NUM_THREADS=1 taskset -c 2) ;;
  esac
  env "${prefix[@]}" "$program" 2>/dev/null |
    awk '/median/ { for (i = 1; i <= NF; ++i) if ($i == "median") printf "%s ", $(i + 1) } END { print "" }' \
      >>"$work/$1.$2"
}
for _ in $(seq "$runs"); do
  for setting in two one all; do
    scene this $setting
    scene other $setting
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "== SceneFrameBench, median of $runs runs' medians in ms (scene / floor)"
printf '%-44s %16s %16s\n' "" "this build" "other build"
for setting in two one all; do
  case $setting in
    two) label="two cores, two renderer threads (goal 6)" ;;
    one) label="one core, one renderer thread (goal 10)" ;;
    all) label="all cores, Mesa's own threads" ;;
  esac
  row=()
  for build in this other; do
    row+=("$(cut -d' ' -f1 "$work/$build.$setting" | median) / $(cut -d' ' -f2 "$work/$build.$setting" | median)")
  done
  printf '%-44s %16s %16s\n' "$label" "${row[0]}" "${row[1]}"
done
