#!/usr/bin/env bash
# Measures the command line as a whole process against ddcutil, on the same
# emulated monitor: the program runs on its Linux backend over an emulated
# i2c-dev (bench/i2c_lab: the lab's monitor of bench/ctl_bench_lab.json on
# /dev/i2c-10, which ddcutil reaches through the same preload), on a
# dbus-daemon of its own. In one run, alternated, each round times
#   glowmere-ctl set 1 brightness V       the light command line
#   glowmere ctl set 1 brightness V       the interface's executable, which hands over to it
#   busctl --user call ... Set yq 16 V    one bus call from a process
#   ddcutil setvcp 10 V --bus 10          the same change without the program
#   glowmere-ctl --help, glowmere ctl --help   starting, without a bus call
# as whole processes, and, for the sets, the time from the start of the
# process to the VCP set reaching the monitor's bus (the emulator's record).
# V changes every call, so that every one is a write; the order of the
# commands turns by one place each round. The ratios are medians of each
# round's own ratio, first on the machine as it is, then with a busy loop on
# every core.
#   bench/ctl_bench.sh [build folder, default build-release]
#   GLOWMERE_BENCH_RUNS  rounds per load (default 15, at least 9)
#   GLOWMERE_BENCH_LOAD  quiet, loaded or both (default both)
# Record the figures in docs/performance.md.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-release}"
runs="${GLOWMERE_BENCH_RUNS:-15}"
loads="${GLOWMERE_BENCH_LOAD:-both}"
[ "$runs" -ge 9 ] || { echo "ctl_bench: at least 9 rounds" >&2; exit 2; }
command -v ddcutil >/dev/null || { echo "ctl_bench: ddcutil is not installed" >&2; exit 1; }

. bench/private_bus.sh
bench_build "$build" glowmere glowmere-ctl i2c_lab_server glowmere_i2c_lab_preload
program="$build/src/glowmere"
light="$build/src/glowmere-ctl"
preload="$PWD/$build/bench/libglowmere_i2c_lab_preload.so"

bench_scratch
unset GLOWMERE_LAB GLOWMERE_PLATFORM DISPLAY WAYLAND_DISPLAY
mkdir "$scratch/lab"
export GLOWMERE_I2C_LAB_ROOT="$scratch/lab" GLOWMERE_I2C_LAB_SOCKET="$scratch/i2c.socket"
"$build/bench/i2c_lab_server" "$GLOWMERE_I2C_LAB_ROOT" "$GLOWMERE_I2C_LAB_SOCKET" \
  "$scratch/sets" bench/ctl_bench_lab.json >"$scratch/server.out" &
bench_track $!
until grep -q ready "$scratch/server.out" 2>/dev/null; do sleep 0.02; done
bus=$(awk '{print $2}' "$scratch/server.out")

bench_private_bus
bench_start_program "$program" "$light" GLOWMERE_PLATFORM=linux LD_PRELOAD="$preload"
# The monitor's first load (capabilities and every feature) settles.
until "$light" get 1 brightness >/dev/null 2>&1; do sleep 0.1; done
sleep 3
path=$("$light" --json list | grep -o '"path":"[^"]*"' | head -n 1 | cut -d'"' -f4)

round() { # load
  python3 - "$1" "$runs" "$scratch/sets" "$bus" "$light" "$program" "$path" "$preload" <<'PY'
import os, statistics, sys, time

load, runs, sets, bus, light, program, path, preload = sys.argv[1:]
runs = int(runs)
ddcutil_env = dict(os.environ, LD_PRELOAD=preload)
value = [30]
cpu = [0.0]

def next_value():
    value[0] = 30 + (value[0] - 29) % 40
    return value[0]

def set_arrival(start, wanted):
    """The CLOCK_MONOTONIC time the set of VCP 0x10 to the value reached the
    bus after the start; waits for it up to a second."""
    give_up = time.monotonic_ns() + 1_000_000_000
    while time.monotonic_ns() < give_up:
        with open(sets) as lines:
            for line in lines:
                number, code, got, at = line.split()
                if number == bus and code == "10" and int(got) == wanted and int(at) >= start:
                    return int(at)
        time.sleep(0.002)
    return None

quiet_output = os.open(os.devnull, os.O_WRONLY)

def timed(argv, wanted=None, env=None):
    start = time.monotonic_ns()
    child = os.posix_spawnp(argv[0], argv, env if env is not None else os.environ,
                            file_actions=[(os.POSIX_SPAWN_DUP2, quiet_output, 1),
                                          (os.POSIX_SPAWN_DUP2, quiet_output, 2)])
    _, status, usage = os.wait4(child, 0)
    end = time.monotonic_ns()
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"ctl_bench: {' '.join(argv)} failed")
    cpu[0] = (usage.ru_utime + usage.ru_stime) * 1000
    arrival = set_arrival(start, wanted) if wanted is not None else None
    # The monitor's pacing and the program's worker settle before the next.
    time.sleep(0.1)
    return (end - start) / 1e6, None if arrival is None else (arrival - start) / 1e6

kinds = ["glowmere-ctl set", "glowmere ctl set", "busctl call Set", "ddcutil setvcp",
         "glowmere-ctl --help", "glowmere ctl --help"]
whole = {kind: [] for kind in kinds}
processor = {kind: [] for kind in kinds}
onbus = {kind: [] for kind in kinds[:4]}
for round_number in range(runs):
    # Each kind takes each place in the round in turn: what ran just before
    # (and the idle gap of ddcutil's sleeps) weighs on all alike.
    shift = round_number % len(kinds)
    for kind in kinds[shift:] + kinds[:shift]:
        v = next_value() if kind in onbus else None
        if kind == "glowmere-ctl set":
            result = timed([light, "set", "1", "brightness", str(v)], v)
        elif kind == "glowmere ctl set":
            result = timed([program, "ctl", "set", "1", "brightness", str(v)], v)
        elif kind == "busctl call Set":
            result = timed(["busctl", "--user", "call", "io.github.glowmere.Glowmere", path,
                            "io.github.glowmere.Glowmere1.Display", "Set", "yq", "16", str(v)], v)
        elif kind == "ddcutil setvcp":
            result = timed(["ddcutil", "setvcp", "10", str(v), "--bus", bus], v, ddcutil_env)
        elif kind == "glowmere-ctl --help":
            result = timed([light, "--help"])
        else:
            result = timed([program, "ctl", "--help"])
        whole[kind].append(result[0])
        processor[kind].append(cpu[0])
        if kind in onbus:
            onbus[kind].append(result[1])

def ratio(numerator, denominator):
    pairs = [a / b for a, b in zip(numerator, denominator) if a is not None and b]
    return statistics.median(pairs) if pairs else float("nan")

print(f"--- {load}: {runs} rounds, load average {os.getloadavg()[0]:.1f} at the end")
for kind in kinds:
    line = (f"{kind}: whole process median {statistics.median(whole[kind]):.1f} ms"
            f" ({statistics.median(processor[kind]):.1f} ms of processor time)")
    if kind in onbus:
        arrived = [t for t in onbus[kind] if t is not None]
        line += f", set on the bus after {statistics.median(arrived):.1f} ms" if arrived else ", set never seen"
    print(line)
ddc = "ddcutil setvcp"
for kind in ["glowmere-ctl set", "glowmere ctl set"]:
    print(f"{kind} / ddcutil, whole process: {ratio(whole[kind], whole[ddc]):.3f} (goal 0.05)")
    print(f"{kind} / ddcutil, until the set is on the bus: {ratio(onbus[kind], onbus[ddc]):.3f} (goal 0.1)")
    print(f"{kind} / busctl call: {ratio(whole[kind], whole['busctl call Set']):.2f} (goal 1.5)")
print(f"glowmere-ctl --help / glowmere ctl --help: "
      f"{ratio(whole['glowmere-ctl --help'], whole['glowmere ctl --help']):.2f}")
PY
}

if [ "$loads" != loaded ]; then round quiet; fi
if [ "$loads" != quiet ]; then
  for _ in $(seq "$(nproc)"); do
    sh -c 'while :; do :; done' &
    bench_track $!
  done
  sleep 2
  round "loaded, a busy loop on each of $(nproc) cores"
fi
