#!/usr/bin/env bash
# Measures how long a start takes to own the bus name (the single-instance
# lock) with a small settings file and with one of 10^5 stored scenes
# (12.7 MB, as bench/stored_scenes_bench writes): process start to the
# NameOwnerChanged of io.github.glowmere.Glowmere on a session bus of its
# own (dbus-monitor's timestamp). The lab's one monitor keeps its settings
# in the file; Qt's offscreen platform, without a tray (--background).
#   bench/bus_name_startup.sh [build folder, default build-release]
# GLOWMERE_BENCH_RUNS (default 9) chooses the runs per file. Takes under a
# minute; record the figures in docs/performance.md.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-release}"
runs="${GLOWMERE_BENCH_RUNS:-9}"
program="$build/src/glowmere"
for tool in dbus-daemon dbus-monitor python3; do
  command -v "$tool" >/dev/null || {
    echo "bench/bus_name_startup.sh: $tool is missing" >&2
    exit 1
  }
done
[ -x "$program" ] || {
  echo "bench/bus_name_startup.sh: build $program first" >&2
  exit 1
}
# shellcheck source=bench/private_bus.sh
source bench/private_bus.sh
bench_scratch
bench_private_bus
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen GLOWMERE_PLATFORM=simulated
export GLOWMERE_LAB="$scratch/lab.json"
cat >"$GLOWMERE_LAB" <<'LAB'
{"monitors": [{"name": "Dell U2720Q", "vendor": "DEL", "product": 41050, "serial": 100,
               "capabilities": "(prot(monitor)vcp(10 12 60(0F 11))mccs_ver(2.2))",
               "vcp": {"10": {"current": 40, "maximum": 100}, "12": {"current": 50, "maximum": 100},
                       "60": {"current": 17, "maximum": 18}}}],
 "settings": "file"}
LAB
python3 - "$scratch" <<'PY'
import json, sys
folder = sys.argv[1]
scene = '{"name":"Scene %d","displays":[{"key":"4268-41050-100","name":"Dell U2720Q","brightness":30,"input":17}]}'
small = {"controlMode.4268-41050-100": {"text": "ddc"}}
large = dict(small, scenes={"data": "[" + ",".join(scene % i for i in range(100000)) + "]"})
for name, settings in (("small", small), ("large", large)):
    with open(f"{folder}/{name}.json", "w") as out:
        json.dump(settings, out, indent=2)
PY

dbus-monitor --profile \
  "type='signal',member='NameOwnerChanged',arg0='io.github.glowmere.Glowmere'" \
  >"$scratch/monitor.out" 2>/dev/null &
bench_track $!
sleep 0.5

now() { echo "${EPOCHREALTIME/./}"; } # microseconds
changes() { grep -c NameOwnerChanged "$scratch/monitor.out" || true; }
changed_at() { # the newest change, in microseconds
  local stamp
  stamp=$(grep NameOwnerChanged "$scratch/monitor.out" | tail -1 | cut -f2)
  echo "${stamp/./}"
}
wait_for_change() {
  local count="$1" deadline=$((SECONDS + 60))
  until (($(changes) > count)); do
    if ((SECONDS > deadline)); then
      echo "bench/bus_name_startup.sh: the bus name did not change owner" >&2
      cat "$scratch/glowmere.out" >&2
      exit 1
    fi
    sleep 0.001
  done
}
ms() { awk -v t="$1" 'BEGIN {printf "%.1f", t / 1000}'; }
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

for file in small large; do
  owned=()
  for ((run = 0; run < runs; run++)); do
    mkdir -p "$XDG_CONFIG_HOME/glowmere"
    cp "$scratch/$file.json" "$XDG_CONFIG_HOME/glowmere/defaults.json"
    sleep 0.2 # the copy out of the way of the start
    before=$(changes)
    launched=$(now)
    "$program" --background >"$scratch/glowmere.out" 2>&1 &
    pid=$!
    wait_for_change "$before"
    owned+=($(($(changed_at) - launched)))
    until grep -q "Dell U2720Q: loaded" "$scratch/glowmere.out"; do sleep 0.01; done
    kill -TERM "$pid"
    wait "$pid" || true
    wait_for_change $((before + 1))
  done
  median_owned=$(median "${owned[@]}")
  eval "owned_$file=$median_owned"
  echo "$file settings file ($(stat -c %s "$scratch/$file.json") bytes), $runs runs:" \
    "process start to the bus name owned, median $(ms "$median_owned") ms" \
    "(least $(ms "$(printf '%s\n' "${owned[@]}" | sort -n | head -1)"))"
done
awk -v a="$owned_large" -v b="$owned_small" \
  'BEGIN {printf "ratio, 10^5 scenes to the small file: %.2f\n", a / b}'
