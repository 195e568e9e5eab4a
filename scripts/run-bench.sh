#!/usr/bin/env bash
# Runs every benchmark program of a release build, one after the other.
set -euo pipefail
dir=${1:-build-release}
status=0
for exe in "$dir"/bench/bench_*; do
  [ -x "$exe" ] || continue
  echo "== $(basename "$exe")"
  "$exe" || status=1
done
exit $status
