#!/usr/bin/env bash
# run-script.sh ZORBLY SCRIPT.zs — runs one end-to-end script against the real game, headless,
# and checks the expectations written in the script's own comments. CTest runs every
# tests/scripts/*.zs through it.
#
# The game runs as
#   ZORBLY --headless --script SCRIPT.zs --trace <tmp>/trace-1.jsonl --data-dir <tmp>/data [ARGS]
# inside a fresh temporary folder (so relative screenshot paths land there), with virtual time.
#
# Expectations are comment lines of the script, "#" directly followed by the directive:
#   #args: ARGS               extra command-line arguments for every run, split on blanks
#                             (e.g. "#args: --seed 7 --screen 1024x768")
#   #expect-exit: N           the exit code of the run (default 0; a script error is 3)
#   #expect-trace: TEXT       TEXT appears in the trace. Several are matched in the order
#                             written, each on a line after the line the previous one matched
#                             (so put fields of one line in one TEXT, in the trace's own order:
#                             "kind":"tap","name":"Play")
#   #expect-no-trace: TEXT    TEXT appears on no line of the trace
#   #expect-stderr: TEXT      TEXT appears in what the game wrote to stderr (e.g. the
#                             "play.zs:7: ..." of a script error)
#   #expect-files: GLOB N     after the run, exactly N files of the data folder match GLOB, a
#                             path relative to it (e.g. "gallery/a-*.png 1")
#   #second-run               run the script a second time with the same data folder (stored
#                             progress carries over) and check the "-2" expectations on it:
#   #expect-exit-2: N   #expect-trace-2: TEXT   #expect-no-trace-2: TEXT   #expect-stderr-2: TEXT
#   #expect-files-2: GLOB N
#   #gate-replay              run a second time on a fresh data folder (so, with the same --seed,
#                             the run is the same up to its gate) with every "#gate-keys" line of
#                             the script replaced by taps on Key0 … Key9 typing the "answer" of the
#                             last "gate" line of the first run's trace; check the "-2"
#                             expectations on it. (#gate-keys is an ordinary comment in run 1.)
#   #content-server           before the runs, make a trailer content folder with
#                             scripts/make-trailer-content (a short, small trailer) and serve it
#                             with Python's stock static server on a free loopback port; every
#                             run gets "--content-server http://127.0.0.1:PORT/ --network lan"
#                             (an "#args: --network ..." written later in the script wins). The
#                             server's request log is kept as <tmp>/server.log.
# TEXT is literal (no patterns) and runs to the end of the line; one blank after the colon is
# dropped. Any other "#expect..." directive is a mistake and fails the test. Ordinary comments
# are left alone.
#
# Exit status: 0 when every expectation holds; 1 with a message naming the script, the run and
# the expectation otherwise (the temporary folder is then kept and its path printed); 2 for bad
# use. ZORBLY_SCRIPT_TIMEOUT (seconds of wall time per run, default 300) stops a run that hangs;
# ZORBLY_KEEP_RUN=1 keeps the temporary folder even when everything passed.
set -u
# Under CTest the test preset sets these; a run by hand gets the same leak suppressions.
: "${LSAN_OPTIONS:=suppressions=$(cd "$(dirname "$0")/.." && pwd)/lsan.supp:print_suppressions=0}"
export LSAN_OPTIONS

if [[ $# -ne 2 ]]; then
    echo "usage: run-script.sh ZORBLY SCRIPT.zs" >&2
    exit 2
fi
zorbly=$(realpath -- "$1") || exit 2
script=$(realpath -- "$2") || exit 2
name=$(basename -- "$script")
if [[ ! -x $zorbly ]]; then
    echo "run-script.sh: $zorbly is not an executable" >&2
    exit 2
fi
if [[ ! -r $script ]]; then
    echo "run-script.sh: cannot read $script" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/zorbly-script-XXXXXX") || exit 2
failed=0
server_pid=""
cleanup() {
    if [[ -n $server_pid ]]; then
        kill "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
    fi
    if [[ $failed -ne 0 || ${ZORBLY_KEEP_RUN:-0} == 1 ]]; then
        echo "run-script.sh: the run's files are kept in $work" >&2
    else
        rm -rf -- "$work"
    fi
}
trap cleanup EXIT

# --- Directives ---------------------------------------------------------------------------------
# directive NAME: every value of "#NAME:" in the script, one per line, in order.
directive() {
    sed -n -e "s/\r\$//" -e "s/^#$1:[[:space:]]\{0,1\}//p" -- "$script"
}
has_flag() {
    grep -q -E "^#$1[[:space:]]*\$" <(sed 's/\r$//' -- "$script")
}

# The first line that looks like a directive but is none (a typo would silently check nothing).
known='#(args|expect-(exit|trace|no-trace|stderr|files)(-2)?):|#(second-run|gate-replay|gate-keys|content-server)[[:space:]]*$'
bad=$(sed 's/\r$//' -- "$script" | grep -n -E '^#(expect|second-run|args|gate-|content-)' |
      grep -v -E "^[0-9]+:($known)" | cut -d: -f1 | head -n 1)
if [[ -n $bad ]]; then
    echo "run-script.sh: $name:$bad: unknown directive: $(sed -n "${bad}p" -- "$script")" >&2
    exit 1  # nothing ran: the folder goes
fi

read -r -a extra_args <<<"$(directive args | tr '\n' ' ')"
mkdir -p -- "$work/data"

# --- A trailer content server -------------------------------------------------------------------
if has_flag content-server; then
    here=$(cd "$(dirname "$0")" && pwd)
    if ! "$here/../../scripts/make-trailer-content" "$work/content" --zorbly "$zorbly" --seconds 4 --screen 320x200 \
        >"$work/content.log" 2>&1; then
        echo "run-script.sh: $name: make-trailer-content failed:" >&2
        tail -n 15 -- "$work/content.log" >&2
        failed=1
        exit 1
    fi
    # Python's static server on port 0 (the system picks a free one), writing the port it got.
    python3 -c '
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
    with open(sys.argv[2] + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    import os
    os.rename(sys.argv[2] + ".tmp", sys.argv[2])
    server.serve_forever()
' "$work/content" "$work/server.port" 2>"$work/server.log" &
    server_pid=$!
    for _ in $(seq 100); do
        [[ -s $work/server.port ]] && break
        sleep 0.1
    done
    if [[ ! -s $work/server.port ]]; then
        echo "run-script.sh: $name: the content server did not start" >&2
        failed=1
        exit 1
    fi
    extra_args=(--content-server "http://127.0.0.1:$(cat "$work/server.port")/" --network lan "${extra_args[@]}")
fi

# --- Checks -------------------------------------------------------------------------------------
fail() {
    echo "run-script.sh: $name: $*" >&2
    failed=1
}
show_run() {  # RUN: the end of the trace and of stderr, for the failure message
    local trace="$work/trace-$1.jsonl" err="$work/stderr-$1.txt"
    if [[ -s $trace ]]; then
        echo "--- last lines of the trace ($trace) ---" >&2
        tail -n 25 -- "$trace" >&2
    else
        echo "--- the trace is empty or missing ($trace) ---" >&2
    fi
    if [[ -s $err ]]; then
        echo "--- last lines of stderr ---" >&2
        tail -n 15 -- "$err" >&2
    fi
}

# check_run RUN SUFFIX: runs the game once and checks the expectations named with SUFFIX.
check_run() {
    local run=$1 suffix=$2
    local trace="$work/trace-$run.jsonl" err="$work/stderr-$run.txt"
    local ok=1

    (cd -- "$work" && timeout --kill-after=10 "${ZORBLY_SCRIPT_TIMEOUT:-300}" \
        "$zorbly" --headless --script "${run_script:-$script}" --trace "$trace" --data-dir "$work/data" "${extra_args[@]}" \
        >"$work/stdout-$run.txt" 2>"$err")
    local code=$?
    touch -- "$trace"

    local want_exit
    want_exit=$(directive "expect-exit$suffix" | tail -n 1)
    want_exit=${want_exit:-0}
    if [[ $code -eq 124 || $code -eq 137 ]]; then
        fail "run $run: timed out after ${ZORBLY_SCRIPT_TIMEOUT:-300} s"
        ok=0
    elif [[ $code -ne $want_exit ]]; then
        fail "run $run: exit code $code, expected $want_exit"
        ok=0
    fi

    # In order: each expectation must match a line after the one the previous expectation matched.
    local line=0 text found
    while IFS= read -r text; do
        [[ -z $text ]] && continue
        found=$(awk -v from="$line" -v text="$text" \
            'NR > from && index($0, text) { print NR; exit }' "$trace")
        if [[ -z $found ]]; then
            if grep -q -F -- "$text" "$trace"; then
                fail "run $run: expected trace text is only before line $((line + 1)) (out of order): $text"
            else
                fail "run $run: expected trace text not found: $text"
            fi
            ok=0
            break
        fi
        line=$found
    done < <(directive "expect-trace$suffix")

    while IFS= read -r text; do
        [[ -z $text ]] && continue
        found=$(grep -n -F -m 1 -- "$text" "$trace" | cut -d: -f1)
        if [[ -n $found ]]; then
            fail "run $run: trace line $found has text it must not have: $text"
            ok=0
        fi
    done < <(directive "expect-no-trace$suffix")

    while IFS= read -r text; do
        [[ -z $text ]] && continue
        if ! grep -q -F -- "$text" "$err"; then
            fail "run $run: expected text not on stderr: $text"
            ok=0
        fi
    done < <(directive "expect-stderr$suffix")

    local glob want count
    while read -r glob want; do
        [[ -z $glob ]] && continue
        count=$(cd -- "$work/data" && compgen -G "$glob" | wc -l)
        if [[ $count -ne ${want:-1} ]]; then
            fail "run $run: $count files of the data folder match $glob, expected ${want:-1}"
            ok=0
        fi
    done < <(directive "expect-files$suffix")

    [[ $ok -eq 1 ]] || show_run "$run"
}

check_run 1 ""
if has_flag second-run; then
    check_run 2 "-2"
elif has_flag gate-replay; then
    # The answer the first run's last gate asked for, typed where the script says.
    answer=$(grep -F '"kind":"gate"' -- "$work/trace-1.jsonl" | tail -n 1 |
             sed -n 's/.*"answer":"\([0-9]*\)".*/\1/p')
    if [[ -z $answer ]]; then
        fail "run 1: no gate line to take the answer from"
    else
        run_script="$work/replay-$(basename -- "$script")"
        sed 's/\r$//' -- "$script" | awk -v answer="$answer" '
            /^#gate-keys[[:space:]]*$/ {
                for (i = 1; i <= length(answer); i++) print "tap Key" substr(answer, i, 1) "\nwait 0.3"
                next
            }
            { print }' >"$run_script"
        rm -rf -- "$work/data" && mkdir -p -- "$work/data"
        check_run 2 "-2"
    fi
elif sed 's/\r$//' -- "$script" | grep -q -E '^#expect-[a-z-]+-2:'; then
    echo "run-script.sh: $name: there are -2 expectations but no #second-run or #gate-replay line" >&2
    exit 1
fi

if [[ $failed -ne 0 ]]; then
    exit 1
fi
echo "run-script.sh: $name: passed"
exit 0
