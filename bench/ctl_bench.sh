#!/usr/bin/env bash
# Measures the command line as a whole process, against the program on the
# default lab over a dbus-daemon of its own, with hyperfine (Debian's
# hyperfine package):
#   - "glowmere-ctl set 1 brightness 40" and "glowmere ctl set 1 brightness 40"
#     against "busctl --user call" of the same Set method, which is the
#     cost of one bus call from a process;
#   - "--help" of both, which makes no bus call: the cost of starting.
#   bench/ctl_bench.sh [build folder, default build-release]
# Record the figures in docs/performance.md.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-release}"
runs="${GLOWMERE_BENCH_RUNS:-50}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel 4 --target glowmere glowmere-ctl >&2
program="$build/src/glowmere"
light="$build/src/glowmere-ctl"

scratch="$(mktemp -d)"
daemon=""
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "$daemon" ] && kill "$daemon" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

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

"$program" --background >"$scratch/program.log" 2>&1 &
pids+=($!)
until "$light" list >/dev/null 2>&1; do sleep 0.05; done
# The first loads of the lab's monitors settle.
sleep 6
path=$("$light" --json list | sed -n 's/.*"index":1,[^}]*"path":"\([^"]*\)".*/\1/p')
[ -n "$path" ] || path=$("$light" --json list | grep -o '"path":"[^"]*"' | head -n 1 | cut -d'"' -f4)

hyperfine --warmup 3 --runs "$runs" --shell=none --export-json "$scratch/times.json" \
  "$light set 1 brightness 40" \
  "$program ctl set 1 brightness 40" \
  "busctl --user call io.github.glowmere.Glowmere $path io.github.glowmere.Glowmere1.Display Set yq 16 40" \
  "$light --help" \
  "$program ctl --help" >&2

python3 - "$scratch/times.json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
median = [r["median"] * 1000 for r in results]
names = ["glowmere-ctl set", "glowmere ctl set", "busctl --user call Set",
         "glowmere-ctl --help", "glowmere ctl --help"]
for name, value in zip(names, median):
    print(f"{name}: median {value:.2f} ms")
print(f"glowmere-ctl set / busctl call: {median[0] / median[2]:.2f}")
print(f"glowmere ctl set / busctl call: {median[1] / median[2]:.2f}")
print(f"glowmere-ctl set / glowmere ctl set: {median[0] / median[1]:.2f}")
print(f"glowmere-ctl --help / glowmere ctl --help: {median[3] / median[4]:.2f}")
PY
