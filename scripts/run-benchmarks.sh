#!/usr/bin/env bash
# Builds and runs every benchmark of the default build and prints, for each,
# its ratios against their goals, so a regression shows the day it happens.
# Not a gate: shared machines are noisy; a ratio over its goal is reported
# ("over"), and the status is 0 unless a benchmark could not run.
# Usage: scripts/run-benchmarks.sh [build-dir]   (default build/default)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
benches=(bench_output_throughput bench_headless_overhead bench_prepare_sources bench_validation
         bench_snapshot bench_log_flood bench_first_paint)
cmake --build "$build" --target "${benches[@]}" >/dev/null
status=0
summary=""
for bench in "${benches[@]}"; do
  program="$build/bench/$bench"
  if [ ! -x "$program" ]; then
    summary+="$bench: not built on this system"$'\n'
    continue
  fi
  echo "==== $bench"
  if ! output="$("$program" 2>&1)"; then
    echo "$output"
    summary+="$bench: did not run to its end"$'\n'
    status=1
    continue
  fi
  echo "$output"
  # Every "ratio <value> (goal <= X)" line, judged.
  while read -r value goal; do
    verdict="within"
    awk -v v="$value" -v g="$goal" 'BEGIN { exit !(v > g) }' && verdict="over"
    summary+="$(printf '%-26s ratio %-8s goal <= %-6s %s' "$bench" "$value" "$goal" "$verdict")"$'\n'
  done < <(printf '%s\n' "$output" | sed -n 's/^ratio \([0-9.]*\) (goal <= \([0-9.]*\))$/\1 \2/p')
done
echo "==== ratios against their goals"
printf '%s' "$summary"
exit $status
