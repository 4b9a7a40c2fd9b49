#!/usr/bin/env bash
# Measures the program against a real panel: xfce4-panel 4.18 (its systray
# plugin serves the StatusNotifierWatcher) on a private Xvfb and a session
# bus of its own, the built-in default lab, the real clock.
#   - process start to the item's RegisterStatusNotifierItem call arriving
#     on the bus (dbus-monitor's timestamp of the call), over several runs;
#   - the resident memory after the first loads and a minute idle, and where
#     it goes (/proc/<pid>/smaps grouped by mapping), and the wake-ups while
#     idle.
#   bench/tray_startup.sh [build folder, default build-release]
# GLOWMERE_BENCH_RUNS (default 15) and GLOWMERE_BENCH_IDLE (seconds, default
# 60) choose the runs. Takes about two minutes; record the figures in
# docs/performance.md.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-release}"
runs="${GLOWMERE_BENCH_RUNS:-15}"
idle_seconds="${GLOWMERE_BENCH_IDLE:-60}"
program="$build/src/glowmere"
for tool in Xvfb xfce4-panel dbus-daemon dbus-monitor busctl; do
  command -v "$tool" >/dev/null || {
    echo "bench/tray_startup.sh: $tool is missing" >&2
    exit 1
  }
done
[ -x "$program" ] || {
  echo "bench/tray_startup.sh: build $program first (a Release tree)" >&2
  exit 1
}

scratch="$(mktemp -d)"
helpers=()
cleanup() {
  local pid
  for pid in "${helpers[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A session of its own: nothing of the user's is read, and the panel starts
# from its packaged default layout (its first-start question skipped).
mkdir -m 700 "$scratch/runtime"
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_CACHE_HOME="$scratch/cache" XDG_CURRENT_DESKTOP=XFCE
mkdir -p "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
cp /etc/xdg/xfce4/panel/default.xml "$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml/xfce4-panel.xml"

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
helpers+=($!)
deadline=$((SECONDS + 30))
until [ -s "$scratch/display" ] && [ "$(tail -c 1 "$scratch/display" | od -An -c | tr -d ' ')" = '\n' ]; do
  if ((SECONDS > deadline)); then
    echo "bench/tray_startup.sh: Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.05
done
export DISPLAY=":$(head -1 "$scratch/display")"
unset WAYLAND_DISPLAY

address=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$scratch/bus.pid")
helpers+=("$(cat "$scratch/bus.pid")")
export DBUS_SESSION_BUS_ADDRESS="$address"

xfce4-panel --disable-wm-check >"$scratch/panel.log" 2>&1 &
helpers+=($!)
deadline=$((SECONDS + 30))
until busctl --user status org.kde.StatusNotifierWatcher >/dev/null 2>&1; do
  if ((SECONDS > deadline)); then
    echo "bench/tray_startup.sh: xfce4-panel served no StatusNotifierWatcher" >&2
    cat "$scratch/panel.log" >&2
    exit 1
  fi
  sleep 0.05
done

dbus-monitor --profile "type='method_call',member='RegisterStatusNotifierItem'" \
  >"$scratch/monitor.out" 2>/dev/null &
helpers+=($!)
sleep 0.5

now() { echo "${EPOCHREALTIME/./}"; } # microseconds

registrations() { grep -c RegisterStatusNotifierItem "$scratch/monitor.out" || true; }

# The time of the newest registration, in microseconds.
registered_at() {
  local stamp
  stamp=$(grep RegisterStatusNotifierItem "$scratch/monitor.out" | tail -1 | cut -f2)
  echo "${stamp/./}"
}

wait_for_registration() {
  local count="$1" deadline=$((SECONDS + 30))
  until (($(registrations) > count)); do
    if ((SECONDS > deadline)); then
      echo "bench/tray_startup.sh: the item did not register" >&2
      exit 1
    fi
    sleep 0.002
  done
}

export GLOWMERE_PLATFORM=simulated QT_QPA_PLATFORM=xcb
unset GLOWMERE_LAB

times=()
for ((run = 0; run < runs; run++)); do
  before=$(registrations)
  launched=$(now)
  "$program" >"$scratch/glowmere.out" 2>&1 &
  pid=$!
  wait_for_registration "$before"
  times+=($((($(registered_at) - launched) / 100)))
  kill -TERM "$pid"
  wait "$pid" || true
done

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
ms() { awk -v t="$1" 'BEGIN {printf "%.1f", t / 10}'; }
count=${#sorted[@]}
echo "process start to the item registered with xfce4-panel's watcher, $count runs (ms):"
echo "  median $(ms "${sorted[$((count / 2))]}"), quartiles $(ms "${sorted[$((count / 4))]}")–$(ms "${sorted[$((count * 3 / 4))]}"), least $(ms "${sorted[0]}"), most $(ms "${sorted[$((count - 1))]}")"

echo "== idle, the item on the panel, after the first loads"
"$program" >"$scratch/glowmere.out" 2>&1 &
pid=$!
deadline=$((SECONDS + 60))
until grep -q "Acer XV272U: loaded" "$scratch/glowmere.out"; do
  if ((SECONDS > deadline)); then
    echo "bench/tray_startup.sh: the first loads did not end" >&2
    exit 1
  fi
  sleep 0.05
done
sleep "$idle_seconds"
memory() {
  awk '/VmRSS|RssAnon|RssFile|Threads/ {print "  " $0}' /proc/"$pid"/status
  awk '/^(Pss|Pss_Anon|Pss_File):/ {print "  " $0}' /proc/"$pid"/smaps_rollup
}
memory
# Resident memory by mapping: the program, each library, the heap, the
# anonymous mappings (malloc's arenas of the threads and the thread stacks
# among them), the fonts and caches mapped from files.
awk '
  /^[0-9a-f]+-[0-9a-f]+ / {
    split($1, range, "-")
    name = $6 == "" ? "[anonymous]" : $6
    for (i = 7; i <= NF; i++) name = name " " $i
    next
  }
  /^Rss:/ { rss[name] += $2 }
  END { for (n in rss) if (rss[n] >= 256) printf "  %8.1f MB  %s\n", rss[n] / 1024, n }
' /proc/"$pid"/smaps | sort -rn | head -40
first=0
for task in /proc/"$pid"/task/*; do
  first=$((first + $(awk '/ctxt_switches/ {sum += $2} END {print sum}' "$task/status")))
done
sleep 10
last=0
for task in /proc/"$pid"/task/*; do
  last=$((last + $(awk '/ctxt_switches/ {sum += $2} END {print sum}' "$task/status")))
done
echo "  wake-ups while idle: $((last - first)) in 10 s"

echo "== idle again, after the popover was opened once from the panel's click and closed"
item="org.kde.StatusNotifierItem-$pid-1"
busctl --user call "$item" /StatusNotifierItem org.kde.StatusNotifierItem Activate ii 1900 10
sleep 2
busctl --user call "$item" /StatusNotifierItem org.kde.StatusNotifierItem Activate ii 1900 10
sleep "$idle_seconds"
memory
kill -TERM "$pid"
wait "$pid" || true
