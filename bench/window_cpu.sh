#!/usr/bin/env bash
# CPU the game's real window uses, under a virtual display (Xvfb, 1280×800, SDL's software
# renderer): the share of one core over SPAN seconds (default 10) (from /proc/PID/stat), on
#
#   title     the title screen after its animation in, waiting (its play buttons pulse)
#   row       interactive mode, the camera at "a", the characters idling
#   bubbles   the bubbles game of "a"
#   song      song mode, 5 s after it began: the camera pans while the characters sing
#   hidden    the title with the window unmapped (hidden: nothing is drawn)
#
# and the resident memory at the end of each (VmRSS) and its peak (VmHWM). Each figure is the
# median of RUNS runs, with the range. The buttons are pressed with xdotool at the places a
# headless run of the same screen size reports for them (the "tap" lines of its trace).
#
#   bench/window_cpu.sh [ZORBLY_BINARY]
#   RUNS=5 SPAN=10 CASES="title hidden" bench/window_cpu.sh build/release/zorbly
set -euo pipefail

BIN=${1:-build/release/zorbly}
RUNS=${RUNS:-3}
SPAN=${SPAN:-10}
CASES=${CASES:-title row bubbles song hidden}
W=1280 H=800
[[ -x "$BIN" ]] || { echo "window_cpu.sh: no game binary at $BIN" >&2; exit 1; }
for tool in xvfb-run xdotool; do
    command -v $tool >/dev/null || { echo "window_cpu.sh: $tool is missing (scripts/install-deps)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Where PlayButton and GameButton1 are, in window pixels (origin top-left).
cat >"$work/where.zs" <<'EOF'
wait 5
tap PlayButton
wait 3
tap GameButton1
quit
EOF
"$BIN" --headless --script "$work/where.zs" --trace "$work/where.jsonl" --screen ${W}x${H} \
    --data-dir "$work/where-data" >/dev/null 2>&1 || true
point() {  # name -> "x y" in X11 pixels
    python3 - "$work/where.jsonl" "$1" "$H" <<'EOF'
import json, sys
path, name, h = sys.argv[1], sys.argv[2], int(sys.argv[3])
for line in open(path):
    r = json.loads(line)
    if r.get("kind") == "tap" and r.get("name") == name and "x" in r:
        print(round(float(r["x"])), round(h - float(r["y"])))
        break
EOF
}
PLAY=$(point PlayButton)
GAME1=$(point GameButton1)
printf 'wait 5\ntap SongButton\nquit\n' >"$work/where.zs"
"$BIN" --headless --script "$work/where.zs" --trace "$work/where.jsonl" --screen ${W}x${H} \
    --data-dir "$work/where-data2" >/dev/null 2>&1 || true
SONG=$(point SongButton)
[[ -n "$PLAY" && -n "$GAME1" && -n "$SONG" ]] ||
    { echo "window_cpu.sh: the headless run found no PlayButton, GameButton1 or SongButton" >&2; exit 1; }

one_run() {  # case -> "cpu% rssKB hwmKB"
    xvfb-run -a -s "-screen 0 ${W}x${H}x24" bash -c '
        bin=$1; log=$2; span=$3; data=$4; what=$5; play=$6; game1=$7; w=$8; h=$9; song=${10}
        ZORBLY_TIMING=1 "$bin" --data-dir "$data" --window ${w}x${h} 2>"$log" &
        pid=$!
        until grep -q "first frame presented" "$log" 2>/dev/null; do
            kill -0 $pid 2>/dev/null || { echo "the game ended early:" >&2; cat "$log" >&2; exit 1; }
            sleep 0.01
        done
        sleep 6  # the title has been made and has come in
        win=$(xdotool search --sync --pid $pid | head -1)
        click() { xdotool mousemove --window "$win" $1 $2 click 1; }
        case $what in
            row) click $play; sleep 4 ;;
            bubbles) click $play; sleep 4; click $game1; sleep 6 ;;
            song) click $song; sleep 5 ;;
            hidden) xdotool windowunmap "$win"; sleep 1 ;;
        esac
        ticks0=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
        t0=$(date +%s%N)
        sleep "$span"
        ticks1=$(awk "{print \$14 + \$15}" /proc/$pid/stat)
        t1=$(date +%s%N)
        rss=$(awk "/VmRSS/ {print \$2}" /proc/$pid/status)
        hwm=$(awk "/VmHWM/ {print \$2}" /proc/$pid/status)
        kill -TERM $pid; wait $pid || true
        hz=$(getconf CLK_TCK)
        awk -v a=$ticks0 -v b=$ticks1 -v hz=$hz -v ns=$((t1 - t0)) -v rss=$rss -v hwm=$hwm \
            "BEGIN {printf \"%.2f %d %d\n\", 100 * (b - a) / hz / (ns / 1e9), rss, hwm}"
    ' _ "$BIN" "$work/log" "$SPAN" "$work/data-$RANDOM" "$1" "$PLAY" "$GAME1" $W $H "$SONG"
}

stats() {  # values on stdin -> "median (min–max)"
    sort -g | awk '{a[NR] = $1} END {m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2;
        printf "%s (%s–%s)", m, a[1], a[NR]}'
}

echo "load average before: $(cut -d" " -f1-3 /proc/loadavg)"
for what in $CASES; do
    : >"$work/$what"
    for i in $(seq "$RUNS"); do one_run "$what" >>"$work/$what"; done
    cpu=$(awk '{print $1}' "$work/$what" | stats)
    rss=$(awk '{printf "%.1f\n", $2 / 1024}' "$work/$what" | stats)
    hwm=$(awk '{printf "%.1f\n", $3 / 1024}' "$work/$what" | stats)
    printf '%-8s CPU %s %% of a core over %ss | VmRSS %s MB | peak %s MB (%d runs)\n' \
        "$what" "$cpu" "$SPAN" "$rss" "$hwm" "$RUNS"
done
echo "load average after: $(cut -d" " -f1-3 /proc/loadavg)"
echo "goals: title <= 3 %, row <= 8 %, bubbles <= 12 %, song <= 35 %, hidden < 1 %; peak <= 80 MB"
