# shellcheck shell=bash
# Sourced by the bench scripts that call the program over the session bus:
# a scratch folder, a dbus-daemon of their own and the program started on
# it, all ended and removed when the script exits.
#   bench_build FOLDER TARGET...    a Release tree of the targets
#   bench_scratch                   $scratch, a HOME of its own, the exit trap
#   bench_track PID                 ends the process when the script exits
#   bench_private_bus               a session bus in $scratch, in DBUS_SESSION_BUS_ADDRESS
#   bench_start_program PROGRAM CTL [VARIABLE=VALUE...]
#                                   "PROGRAM --background" in the environment
#                                   given, on that bus, until "CTL list" answers;
#                                   its pid in $program_pid, its log in
#                                   $scratch/program.log

bench_build() { # folder target...
  local folder="$1"
  shift
  cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$folder" --parallel "${GLOWMERE_BENCH_JOBS:-3}" --target "$@" >&2
}

bench_pids=()
bench_daemon=""
bench_cleanup() {
  for pid in "${bench_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$bench_daemon" ]; then kill "$bench_daemon" 2>/dev/null || true; fi
  rm -rf "$scratch"
}

bench_scratch() {
  scratch="$(mktemp -d)"
  trap bench_cleanup EXIT
  export HOME="$scratch" XDG_CONFIG_HOME="$scratch/config"
}

bench_track() { # pid
  bench_pids+=("$1")
}

bench_private_bus() {
  cat >"$scratch/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:path=$scratch/bus</listen><policy context="default"><allow send_destination="*"/><allow eavesdrop="true"/><allow own="*"/></policy></busconfig>
CONF
  bench_daemon=$(dbus-daemon --config-file="$scratch/bus.conf" --fork --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/bus"
}

bench_start_program() { # program ctl [variable=value...]
  local program="$1" ctl="$2"
  shift 2
  env QT_QPA_PLATFORM=offscreen "$@" "$program" --background >"$scratch/program.log" 2>&1 &
  program_pid=$!
  bench_track "$program_pid"
  until "$ctl" list >/dev/null 2>&1; do
    kill -0 "$program_pid" 2>/dev/null || { cat "$scratch/program.log" >&2; return 1; }
    sleep 0.05
  done
}
