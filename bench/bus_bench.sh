#!/usr/bin/env bash
# Measures the bus interface on the lab, over a dbus-daemon of its own:
#   - the round trip of a Set call and the time from Set returning to the
#     monitor holding the value (bench/bus_bench.cpp);
#   - "glowmere ctl set 1 brightness +5" as a whole process, against
#     glowmere --background on the default lab (median of 50 runs);
#   - the resident memory the bus interface adds to the idle program: the
#     same program idle with and without a session bus to serve.
#   bench/bus_bench.sh [build folder, default build-release]
# Record the figures in docs/performance.md.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-release}"
idle_seconds="${GLOWMERE_BENCH_IDLE:-20}"

. bench/private_bus.sh
bench_build "$build" bus_bench glowmere glowmere-ctl
program="$build/src/glowmere"

bench_scratch
"$build/bench/bus_bench" 2>/dev/null

unset GLOWMERE_LAB
bench_private_bus

rss_after_idle() { # pid
  sleep "$idle_seconds"
  awk '/VmRSS/ {print $2}' "/proc/$1/status"
}

bench_start_program "$program" "$build/src/glowmere-ctl" GLOWMERE_PLATFORM=simulated
with_bus=$program_pid
# The first loads of the lab's monitors settle.
sleep 6

times=()
for run in $(seq 50); do
  step=$([ $((run % 2)) -eq 0 ] && echo +5 || echo -5)
  start=${EPOCHREALTIME/./}
  "$program" ctl set 1 brightness "$step" >/dev/null
  end=${EPOCHREALTIME/./}
  times+=($(((end - start))))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n 25p)
echo "glowmere ctl set 1 brightness +5, median of 50: $((median / 1000)).$(((median % 1000) / 100)) ms"

rss_with=$(rss_after_idle "$with_bus")
kill "$with_bus"
DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/none" QT_QPA_PLATFORM=offscreen \
  GLOWMERE_PLATFORM=simulated "$program" --background >"$scratch/plain.log" 2>&1 &
bench_track $!
rss_without=$(rss_after_idle $!)
echo "resident memory idle: with the bus ${rss_with} kB, without ${rss_without} kB," \
  "difference $((rss_with - rss_without)) kB"
