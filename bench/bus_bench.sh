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

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel --target bus_bench glowmere >&2
program="$build/src/glowmere"

scratch="$(mktemp -d)"
daemon=""
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$daemon" ] && kill "$daemon" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

"$build/bench/bus_bench" 2>/dev/null

export QT_QPA_PLATFORM=offscreen GLOWMERE_PLATFORM=simulated
unset GLOWMERE_LAB
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config"
cat >"$scratch/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:path=$scratch/bus</listen><policy context="default"><allow send_destination="*"/><allow eavesdrop="true"/><allow own="*"/></policy></busconfig>
CONF
daemon=$(dbus-daemon --config-file="$scratch/bus.conf" --fork --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/bus"

rss_after_idle() { # pid
  sleep "$idle_seconds"
  awk '/VmRSS/ {print $2}' "/proc/$1/status"
}

"$program" --background >"$scratch/program.log" 2>&1 &
pids+=($!)
with_bus=$!
until "$program" ctl list >/dev/null 2>&1; do sleep 0.05; done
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
DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/none" "$program" --background \
  >"$scratch/plain.log" 2>&1 &
pids+=($!)
rss_without=$(rss_after_idle $!)
echo "resident memory idle: with the bus ${rss_with} kB, without ${rss_without} kB," \
  "difference $((rss_with - rss_without)) kB"
