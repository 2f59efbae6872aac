#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz (cmake --preset fuzz) for SECONDS each, at most JOBS at a time,
# niced, each on a working corpus of its own seeded from tools/fuzz/corpus. Prints executions and
# coverage per target; a crash leaves its input beside the log and makes the script fail.
set -u
SECONDS_EACH=${1:-600}
JOBS=${JOBS:-4}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="$ROOT/build/fuzz"
OUT="$BUILD/fuzz-runs"
declare -A CORPUS=([fuzz_template_loader]=template [fuzz_input_actions]=input [fuzz_tilemap]=tilemap
                   [fuzz_save_record]=save [fuzz_replay]=replay [fuzz_sound_bank]=sound_bank
                   [fuzz_animator]=animator [fuzz_static_data]=static_data
                   [fuzz_level_results]=level_results [fuzz_blueprint_writer]=blueprint)
mkdir -p "$OUT"
run_one() {
    local target=$1 seeds="$ROOT/tools/fuzz/corpus/${CORPUS[$1]}" work="$OUT/$1/corpus"
    mkdir -p "$work"
    (cd "$OUT/$1" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy nice -n 19 "$BUILD/tools/$target" \
        -max_total_time="$SECONDS_EACH" -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 \
        "$work" "$seeds" > "$OUT/$1/log.txt" 2>&1)
    echo $? > "$OUT/$1/rc"
}
# TARGETS="a b" runs only those, in that order.
TARGETS=${TARGETS:-$(printf '%s\n' "${!CORPUS[@]}" | sort)}
for target in $TARGETS; do
    [ -x "$BUILD/tools/$target" ] || { echo "missing $BUILD/tools/$target (cmake --preset fuzz && cmake --build build/fuzz)"; exit 1; }
    while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do sleep 5; done
    run_one "$target" &
done
wait
status=0
for target in $TARGETS; do
    rc=$(cat "$OUT/$target/rc")
    execs=$(grep -a -o 'stat::number_of_executed_units: *[0-9]*' "$OUT/$target/log.txt" | grep -o '[0-9]*$')
    cov=$(grep -a -o 'cov: [0-9]* ft: [0-9]*' "$OUT/$target/log.txt" | tail -1)
    echo "$target: exit $rc, ${execs:-?} executions, ${cov:-no coverage line}"
    [ "$rc" = 0 ] || status=1
done
exit $status
