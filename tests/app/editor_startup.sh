#!/usr/bin/env bash
# Starts the real editor binary under Xvfb against simulated devices joined
# through the virtual MIDI service's socket, and measures the time from launch
# to the device-select dialog (and to a rescan, when the devices joined after
# the boot scan had listed the ports). Leaves a screen grab of the dialog in
# the scratch folder.
# Usage: editor_startup.sh <editor binary> <simulated devices program> <scratch folder>
set -u
editor="$1"
simulator="$2"
scratch="$3"

inner() {
  export HOME="$scratch/home"
  export XDG_CONFIG_HOME="$scratch/home/config"
  export XDG_RUNTIME_DIR="$scratch/runtime"
  export TESSARY_MIDI=virtual
  export TESSARY_DIALOGS=stderr
  export TESSARY_MIDI_SOCKET="$scratch/runtime/midi.sock"

  local start
  start=$(python3 -c 'import time; print(time.time())')
  "$editor" > "$scratch/editor.log" 2>&1 &
  local editor_pid=$!
  "$simulator" Bostin Kavrin Ambrel 2> "$scratch/simulator.log" &
  local simulator_pid=$!

  # When each boot line first appears, in milliseconds since the launch;
  # until the device-select dialog is up (at most 60 s: a busy machine is slow).
  python3 - "$start" "$scratch/editor.log" > "$scratch/times.log" <<'PY'
import sys, time
t0, path = float(sys.argv[1]), sys.argv[2]
marks = ["Boot (finished scanning devices)", "Boot (some devices are connected or no devices)", "Scanned devices..."]
seen = {}
while time.time() - t0 < 60 and marks[1] not in seen:
    try:
        text = open(path, errors="replace").read()
    except OSError:
        text = ""
    for m in marks:
        if m not in seen and m in text:
            seen[m] = (time.time() - t0) * 1000
    time.sleep(0.002)
for m in marks:
    print("%s\t%s" % (m, "%d" % seen[m] if m in seen else "none"))
PY
  sleep 1
  import -window root "$scratch/device-select.png" 2>/dev/null

  kill -TERM "$editor_pid" 2>/dev/null
  for _ in $(seq 1 100); do
    kill -0 "$editor_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill "$simulator_pid" 2>/dev/null
  wait 2>/dev/null
}
# Under the X server the script runs itself again to do the work.
if [ "${4:-}" = "--inside-x" ]; then
  inner
  exit 0
fi

rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
"$(dirname "$0")/../../tools/xvfb/with-x" "$0" "$editor" "$simulator" "$scratch" --inside-x

cat "$scratch/editor.log"
value() { grep -F "$1" "$scratch/times.log" | cut -f2; }
scan=$(value "Boot (finished scanning devices)")
dialog=$(value "Boot (some devices are connected or no devices)")
rescan=$(value "Scanned devices...")
echo "launch to end of boot scan: ${scan:-none} ms"
echo "launch to device-select dialog: ${dialog:-none} ms"
echo "launch to rescan that lists the simulated devices: ${rescan:-none} ms"
# The times are measurements; what must hold is that the dialog came up.
[ -n "$dialog" ] && [ "$dialog" != none ]
