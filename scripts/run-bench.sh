#!/usr/bin/env bash
# Runs every benchmark program of a release build, one after the other, then
# repeats the rows that have a target, with whether each is met.
set -euo pipefail
dir=${1:-build-release}
status=0
results=$(mktemp)
trap 'rm -f "$results"' EXIT
for exe in "$dir"/bench/bench_*; do
  [ -x "$exe" ] || continue
  echo "== $(basename "$exe")"
  "$exe" | tee -a "$results" || status=1
done
echo
echo "== targets"
echo "| measure | result | target | met |"
echo "|---|---|---|---|"
grep -E '^\| .* \| (yes|no) \|$' "$results" || true
exit $status
