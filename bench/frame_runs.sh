#!/usr/bin/env bash
# Runs bench_frame_bench RUNS times (default 5) and prints, per case, the median and range of its
# per-run frame medians (p50) and 90th percentiles (p90), beside the goal: on a machine shared
# with other work one run says little, the median of several says more.
#
#   bench/frame_runs.sh [BENCH_BINARY] [benchmark filter]
#   RUNS=7 bench/frame_runs.sh build/bench/bench/bench_frame_bench 'RowPanning|SongMode'
set -euo pipefail

BIN=${1:-build/bench/bench/bench_frame_bench}
FILTER=${2:-.}
RUNS=${RUNS:-5}
[[ -x "$BIN" ]] || { echo "frame_runs.sh: no benchmark at $BIN (make bench)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$RUNS"); do
    "$BIN" --benchmark_filter="$FILTER" 2>/dev/null |
        sed -n 's/^\([A-Za-z]*\) *p50 \([0-9.]*\) ms, p90 \([0-9.]*\) ms; goal\(.*\)$/\1 \2 \3 \4/p' >>"$work/all"
done
stats() {  # values on stdin -> "median (min-max)"
    sort -g | awk '{a[NR] = $1} END {m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2;
        printf "%.2f (%.2f-%.2f)", m, a[1], a[NR]}'
}
for name in $(awk '{print $1}' "$work/all" | awk '!seen[$0]++'); do
    p50=$(awk -v n="$name" '$1 == n {print $2}' "$work/all" | stats)
    p90=$(awk -v n="$name" '$1 == n {print $3}' "$work/all" | stats)
    goal=$(awk -v n="$name" '$1 == n {$1 = $2 = $3 = ""; sub(/^ +/, ""); sub(/: .*/, ""); print; exit}' "$work/all")
    printf '%-12s p50 %s ms | p90 %s ms | goal %s (%d runs)\n' "$name" "$p50" "$p90" "$goal" "$RUNS"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
