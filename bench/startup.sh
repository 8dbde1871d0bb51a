#!/usr/bin/env bash
# Start-up and idle cost of the game's window in a virtual display (Xvfb, 1280×800): the time
# from launching the process to its first presented frame, the resident memory after 5 s
# (VmRSS) and its peak so far (VmHWM), and the CPU it used over those 5 s. Each figure is the
# median of RUNS runs, with the range. A bare SDL window to compare with, measured the same way:
#
#   bench/startup.sh [ZORBLY_BINARY] [zorbly options...]
#   RUNS=7 bench/startup.sh build/release/zorbly --renderer accelerated
#   bench/startup.sh build/bench/bench/bench_bare_window
#
# "launch" is measured from outside (fork to the log line); "in-process" is what the game
# itself logs with ZORBLY_TIMING=1 (from its static initialisation, so without the loader).
set -euo pipefail

BIN=${1:-build/release/zorbly}
shift || true
GAME_ARGS=("$@")
RUNS=${RUNS:-5}
SETTLE=${SETTLE:-5}
[[ -x "$BIN" ]] || { echo "startup.sh: no game binary at $BIN (build it: cmake --preset release && cmake --build --preset release)" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "startup.sh: xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

one_run() {
    local log="$work/log.$1"
    xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
        bin=$1; log=$2; settle=$3; data=$4; shift 4
        start=$(date +%s%N)
        ZORBLY_TIMING=1 "$bin" --data-dir "$data" "$@" 2>"$log" &
        pid=$!
        until grep -q "first frame presented" "$log" 2>/dev/null; do
            kill -0 $pid 2>/dev/null || { echo "the game ended early:" >&2; cat "$log" >&2; exit 1; }
            sleep 0.002
        done
        shown=$(date +%s%N)
        ticks0=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
        t0=$(date +%s%N)
        sleep "$settle"
        ticks1=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
        t1=$(date +%s%N)
        rss=$(awk "/VmRSS/ {print \$2}" /proc/$pid/status)
        hwm=$(awk "/VmHWM/ {print \$2}" /proc/$pid/status)
        kill -TERM $pid; wait $pid || true
        hz=$(getconf CLK_TCK)
        inproc=$(sed -n "s/.*first frame presented after \([0-9]*\) ms.*/\1/p" "$log")
        made=$(sed -n "s/.*main scene made after \([0-9]*\) ms.*/\1/p" "$log")
        cpu=$(awk -v a=$ticks0 -v b=$ticks1 -v hz=$hz -v ns=$((t1 - t0)) "BEGIN {printf \"%.1f\", 100 * (b - a) / hz / (ns / 1e9)}")
        echo "$(( (shown - start) / 1000000 )) $inproc $rss $cpu $hwm ${made:-0}"
    ' _ "$BIN" "$log" "$SETTLE" "$work/data" "${GAME_ARGS[@]+"${GAME_ARGS[@]}"}"
}

median() { sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
range() { sort -g | awk '{a[NR] = $1} END {printf "%s-%s", a[1], a[NR]}'; }
column() { awk -v c="$1" -v d="${2:-1}" '{print $c / d}' "$work/results"; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
: >"$work/results"
for i in $(seq "$RUNS"); do
    line=$(one_run "$i")
    echo "run $i: launch→first frame ${line%% *} ms | $(echo "$line" | awk '{printf "in-process %s ms | VmRSS %.1f MB | peak %.1f MB | CPU %s %%", $2, $3 / 1024, $5 / 1024, $4}')"
    echo "$line" >>"$work/results"
done
grep -h "Drawing with" "$work"/log.* | head -1 | sed 's/^\[info\] //' || true
echo "median (range) of $RUNS runs:"
echo "  launch→first frame $(column 1 | median) ms ($(column 1 | range)); in-process $(column 2 | median) ms ($(column 2 | range))"
echo "  VmRSS after ${SETTLE}s $(column 3 1024 | median) MB ($(column 3 1024 | range)); peak $(column 5 1024 | median) MB ($(column 5 1024 | range))"
echo "  in-process to the main scene made $(column 6 | median) ms ($(column 6 | range)); the title takes touches 2.0 s later (its animation in: 0.5 + 1.0 + durationIn 0.5)"
echo "  CPU over those ${SETTLE}s $(column 4 | median) % ($(column 4 | range))"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "goals: first frame <= 150 ms; VmRSS at 5 s <= 60 MB; peak <= 80 MB"
