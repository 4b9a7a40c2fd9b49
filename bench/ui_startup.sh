#!/usr/bin/env bash
# Measures the interface on Qt's offscreen platform with the default lab:
#   - process start to the status item shown, and the popover's open to its
#     first paint with the lab's four monitors (bench/ui_startup.cpp, which
#     starts the interface with its tray icon, as on a desktop with a tray);
#   - the resident memory after a minute idle with the popover closed, and
#     the wake-ups per second while idle (context switches of all its
#     threads over 10 seconds, from /proc);
#   - the same memory and wake-ups of glowmere itself, which shows its
#     window there (the offscreen platform has no tray).
#   bench/ui_startup.sh [build folder, default build-release]
# Takes about two and a half minutes; record the figures in docs/performance.md.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-release}"
idle_seconds="${GLOWMERE_BENCH_IDLE:-60}"
window_seconds=10

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel --target ui_startup glowmere >&2

export QT_QPA_PLATFORM=offscreen
export GLOWMERE_PLATFORM=simulated
unset GLOWMERE_LAB
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The default lab keeps its settings in memory; nothing of the user's is read.
# A session folder of its own: a Glowmere the user runs is not this one's
# first start.
mkdir -m 700 "$scratch/runtime"
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"

now() { echo "${EPOCHREALTIME/./}"; } # microseconds

# Waits until the file holds the text; prints the time it did.
wait_for() {
  local file="$1" text="$2" deadline=$((SECONDS + 120))
  until grep -qF -- "$text" "$file"; do
    if ((SECONDS > deadline)); then
      echo "bench/ui_startup.sh: no \"$text\" in $file" >&2
      exit 1
    fi
    sleep 0.002
  done
  now
}

switches() {
  local pid="$1" total=0 task value
  for task in /proc/"$pid"/task/*; do
    for value in $(awk '/ctxt_switches/ {print $2}' "$task/status" 2>/dev/null); do
      total=$((total + value))
    done
  done
  echo "$total"
}

# The threads that were woken during the window, with how often.
busy_threads() {
  local pid="$1" before="$2" task
  for task in /proc/"$pid"/task/*; do
    local id="${task##*/}" count
    count=$(awk '/ctxt_switches/ {sum += $2} END {print sum}' "$task/status" 2>/dev/null || echo 0)
    local earlier
    earlier=$(grep "^$id " "$before" | cut -d' ' -f2 || true)
    if [ -n "$earlier" ] && [ "$count" != "$earlier" ]; then
      echo "    $(cat "$task/comm") ($id): $((count - earlier))"
    fi
  done
}

snapshot() {
  local pid="$1" task
  for task in /proc/"$pid"/task/*; do
    echo "${task##*/} $(awk '/ctxt_switches/ {sum += $2} END {print sum}' "$task/status")"
  done
}

# Idles the process, then reports its memory and its wake-ups.
watch_idle() {
  local pid="$1" label="$2"
  sleep "$idle_seconds"
  local rss
  rss=$(awk '/VmRSS/ {print $2 " " $3}' /proc/"$pid"/status)
  snapshot "$pid" >"$scratch/before"
  local first
  first=$(switches "$pid")
  sleep "$window_seconds"
  local last
  last=$(switches "$pid")
  echo "$label: resident memory after ${idle_seconds} s idle: $rss"
  echo "$label: wake-ups while idle: $(((last - first))) in ${window_seconds} s" \
    "($(awk -v n=$((last - first)) -v s=$window_seconds 'BEGIN {printf "%.1f", n / s}') per second)"
  busy_threads "$pid" "$scratch/before"
}

end() {
  local pid="$1"
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  echo "    ended by SIGTERM with status $status"
}

echo "== ui_startup (status item, popover closed after one opening)"
launched=$(now)
"$build/bench/ui_startup" >"$scratch/bench.out" 2>"$scratch/bench.err" &
pid=$!
shown=$(wait_for "$scratch/bench.out" "status item shown")
wait_for "$scratch/bench.out" "idle" >/dev/null
echo "process start to status item shown: $(((shown - launched) / 1000)) ms (measured outside)"
sed 's/^/  /' "$scratch/bench.out"
watch_idle "$pid" "ui_startup"
end "$pid"

echo "== glowmere (no tray offscreen: its window is open)"
launched=$(now)
"$build/src/glowmere" >"$scratch/glowmere.out" 2>&1 &
pid=$!
shown=$(wait_for "$scratch/glowmere.out" "shown in a window instead")
wait_for "$scratch/glowmere.out" "Acer XV272U: loaded" >/dev/null
echo "process start to its window (logged just before): $(((shown - launched) / 1000)) ms"
watch_idle "$pid" "glowmere"
end "$pid"
