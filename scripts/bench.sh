#!/usr/bin/env bash
# Builds the optimised benchmarks and runs the frame-speed ones on one core, five repetitions
# each; google-benchmark prints the median and the spread (stddev) of each. Extra arguments go to
# every benchmark (e.g. --benchmark_repetitions=3).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_TESTS=OFF >/dev/null
cmake --build build/bench -j "${JOBS:-4}" --target bench_creatures_bench bench_day_bench bench_navigation_bench \
  bench_core_bench
run() {
  taskset -c "${CORE:-0}" "build/bench/bench/$1" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_filter="$2" "${@:3}"
}
run bench_creatures_bench 'NightFrame' "$@"
run bench_day_bench 'HeadlessDay' "$@"
run bench_navigation_bench 'AgentLoopVsDtCrowd' "$@"
run bench_core_bench 'PreferencesFlush60Keys' "$@"
