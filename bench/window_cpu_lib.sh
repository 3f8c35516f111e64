# Sourced by the window CPU benches after window_test_lib.sh has started the game ($game_pid):
# measure NAME prints the CPU the game used per wall second over $seconds, with the mouse still.
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }

measure() {
  local before after start end
  before=$(cpu_ticks)
  start=$(date +%s.%N)
  sleep "$seconds"
  after=$(cpu_ticks)
  end=$(date +%s.%N)
  awk -v n="$1" -v a="$after" -v b="$before" -v t="$ticks" -v s="$start" -v e="$end" \
    'BEGIN { printf "%-18s %5.1f%% of a core (%.1f s)\n", n, 100 * (a - b) / t / (e - s), e - s }'
}
