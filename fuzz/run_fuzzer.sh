#!/usr/bin/env bash
# Runs the fuzz_script libFuzzer target with WORKERS processes side by side, each for SECONDS
# seconds, sharing the CORPUS directory, and then prints every worker's figures. Exits non-zero
# when any worker found a crash, a sanitizer report, a hang or a memory blow-up; the input
# that caused it is kept in FINDINGS and shown in the log, so that a CI run can be reproduced.
# Usage: fuzz/run_fuzzer.sh FUZZER CORPUS FINDINGS SECONDS WORKERS
set -uo pipefail

if [ "$#" -ne 5 ]; then
    echo "usage: $0 FUZZER CORPUS FINDINGS SECONDS WORKERS" >&2
    exit 2
fi
fuzzer="$(realpath "$1")"
corpus="$(realpath "$2")"
mkdir -p "$3"
findings="$(realpath "$3")"
seconds="$4"
workers="$5"
dictionary="$(cd "$(dirname "$0")" && pwd)/orvo.dict"

# Each worker writes fuzz-N.log into the working directory.
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
cd "$logs" || exit 1

# The hang timeout is far above the slowest input the step budget lets through (a few
# seconds); the memory limit far above what the budget and the allocation limit let one
# input hold beside the corpus.
"$fuzzer" -jobs="$workers" -workers="$workers" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=3072 -print_final_stats=1 \
    -dict="$dictionary" -artifact_prefix="$findings/" "$corpus" >launcher.log 2>&1
status=$?

found=0
for log in fuzz-*.log; do
    [ -e "$log" ] || continue
    echo "---- worker ${log#fuzz-}"
    if grep -qE '^==[0-9]+==|ERROR: libFuzzer|SUMMARY: |runtime error:' "$log"; then
        found=1
        tail -n 120 "$log"
    else
        grep -E 'DONE|^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log"
    fi
done
if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    cat launcher.log
    for input in "$findings"/*; do
        [ -f "$input" ] || continue
        echo "---- finding $input (base64):"
        base64 "$input" | head -c 20000
        echo
    done
    echo "fuzzing found a fault (status $status)"
    exit 1
fi
echo "fuzzing: no finding in $workers x $seconds s"
