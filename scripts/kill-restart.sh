#!/usr/bin/env bash
# Kills the play driver at random moments and starts it again on the same data
# folder: every start must succeed, and no save file may ever be torn or lost.
# usage: kill-restart.sh PEGFALL_PLAY [KILLS] [SEED]
set -euo pipefail
play=${1:?usage: kill-restart.sh PEGFALL_PLAY [KILLS] [SEED]}
kills=${2:-20}
seed=${3:-$(( $(date +%s) % 32768 ))}
RANDOM=$seed
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
echo "kill-restart: $kills kills, seed $seed (pass it as the third argument to repeat the moments)"

fail() {
  echo "kill-restart: $*" >&2
  [ -f "$dir/run.log" ] && tail -n 20 "$dir/run.log" >&2
  exit 1
}

# The save files that parse, one name a line; fails on any torn or kept-aside file.
check() {
  local report
  if ! report=$("$play" --check-saves --data-dir "$dir/data"); then
    fail "after $1: $(grep '^bad' <<<"$report" | tr '\n' ';')"
  fi
  sed -n 's/^ok //p' <<<"$report"
}

# A first run that ends normally, long enough for the tutorial to end (an
# unfinished tutorial starts the progress afresh at the next start), so that
# every record exists and is kept from then on.
"$play" --minutes 1 --seed "$seed" --data-dir "$dir/data" >"$dir/run.log" 2>&1 || fail "the first run failed"
check "the first run" >"$dir/known"
[ -s "$dir/known" ] || fail "the first run left no save files"

for ((i = 1; i <= kills; i++)); do
  # Anywhere from the start-up to well into play, in milliseconds.
  delay=$(( 20 + RANDOM % 2500 ))
  "$play" --minutes 600 --seed "$((seed + i))" --data-dir "$dir/data" >"$dir/run.log" 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  status=0
  # (braces keep the shell from reporting the kill it was asked for)
  { wait "$pid"; } 2>/dev/null || status=$?
  # 137 is the kill itself; anything else means the run stopped on its own.
  [ "$status" -eq 137 ] || fail "start $i ended with status $status before it was killed at ${delay} ms"
  check "kill $i at ${delay} ms" >"$dir/now"
  lost=$(comm -23 "$dir/known" "$dir/now")
  [ -z "$lost" ] || fail "kill $i at ${delay} ms lost: $lost"
  sort -u "$dir/known" "$dir/now" -o "$dir/known"
done

# After the last kill the game still starts and plays.
"$play" --minutes 0.1 --seed "$seed" --layout --data-dir "$dir/data" >"$dir/run.log" 2>&1 ||
  fail "the start after the last kill failed"
grep -q '^layout start ' "$dir/run.log" || fail "the grid was not built after the last kill"
check "the last run" >/dev/null
echo "kill-restart: $kills kills, every start succeeded, $(wc -l <"$dir/known") save files intact"
