#!/usr/bin/env bash
# Runs every test program whole, in shuffled order and twice over, beside
# ctest's one process per test: a test that leans on state another left, or
# on running first, fails here. The shuffle seed is printed by each program;
# rerun one with --gtest_random_seed=N to repeat its order.
set -euo pipefail
dir=${1:-build}
jobs=${2:-$(nproc)}
repeat=${TEST_REPEAT:-2}
shopt -s nullglob
programs=("$dir"/tests/pegfall_*_tests)
[ ${#programs[@]} -gt 0 ] || { echo "no test programs under $dir/tests" >&2; exit 1; }
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
run() {
  local exe=$1 log=$2
  if "$exe" --gtest_shuffle --gtest_repeat="$repeat" --gtest_brief=1 >"$log" 2>&1; then
    echo "passed whole, shuffled x$repeat: $(basename "$exe")"
  else
    echo "FAILED whole, shuffled x$repeat: $(basename "$exe")"
    grep -E "Randomizing|\[  FAILED  \]|Failure" "$log" | head -40
    return 1
  fi
}
export -f run
export repeat
printf '%s\n' "${programs[@]}" |
  xargs -P "$jobs" -I{} bash -c 'run "$1" "$2/$(basename "$1").log"' _ {} "$logs"
