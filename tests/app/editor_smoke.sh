#!/usr/bin/env bash
# Starts the real editor binary under Xvfb and checks that it comes up, hands
# a second start over to the first, quits on request and on SIGTERM, and shuts
# down cleanly: exit code 0, no leak report, no assertion, no crash.
# Usage: editor_smoke.sh <editor binary> <scratch folder>
set -u
editor="$1"
scratch="$2"

rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/home/config"
export XDG_RUNTIME_DIR="$scratch/runtime"
export TESSARY_MIDI=virtual
export TESSARY_DIALOGS=stderr
unset TESSARY_MIDI_SOCKET

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Clean exit: code 0 and nothing on standard error that tells of a leak, an
# assertion or a crash; with a fourth argument "no-alerts", no alert either.
check_clean() {
  local name="$1" code="$2" log="$3" alerts="${4:-}"
  local pattern="Leaked objects|LeakedObjectDetector|JUCE Assertion|Segmentation|Aborted|AddressSanitizer"
  [ "$alerts" = no-alerts ] && pattern="$pattern|Dialog \("
  [ "$code" -eq 0 ] || fail "$name: exit code $code"
  if grep -E "$pattern" "$log"; then
    fail "$name: unclean output above"
  fi
}

run_in_x() {
  "$(dirname "$0")/../../tools/xvfb/with-x" "$@"
}

# 1. Start, quit through the start-up exit timer.
TESSARY_EXIT_AFTER_STARTUP=1500 timeout 60 "$(dirname "$0")/../../tools/xvfb/with-x" "$editor" 2> "$scratch/start.log"
code=$?
cat "$scratch/start.log"
check_clean "start and quit" "$code" "$scratch/start.log" no-alerts
[ -f "$XDG_CONFIG_HOME/VEXLO TESSARY Editor/VEXLO TESSARY Editor Preferences.xml" ] ||
  fail "start and quit: the preferences file was not written at shut-down"

# 2. A second start hands its command line to the first and ends at once;
#    the first then quits on SIGTERM. The handed-over file does not exist, so
#    the first may show (and print) the file error.
export DISPLAY_WRAPPER_LOG="$scratch/first.log"
(run_in_x bash -c '
  "$0" 2> "$DISPLAY_WRAPPER_LOG" &
  first=$!
  # The first listens once it has booted: a slow boot (a busy machine, the
  # sanitizers) does not count in the time of the second start.
  for _ in $(seq 600); do
    grep -q "^Boot (some devices" "$DISPLAY_WRAPPER_LOG" && break
    sleep 0.1
  done
  start=$(date +%s%N)
  "$0" -someoption "$1/a scene.pelvoy_set" 2> "$1/second.log"
  echo "second=$?" > "$1/second.code"
  echo "secondms=$(( ($(date +%s%N) - start) / 1000000 ))" >> "$1/second.code"
  sleep 1
  kill -TERM "$first"
  wait "$first"
  echo "first=$?" > "$1/first.code"
' "$editor" "$scratch")
cat "$scratch/first.log" "$scratch/second.log"
second=$(sed -n 's/^second=//p' "$scratch/second.code" 2>/dev/null)
secondms=$(sed -n 's/^secondms=//p' "$scratch/second.code" 2>/dev/null)
first=$(sed -n 's/^first=//p' "$scratch/first.code" 2>/dev/null)
[ "${second:-x}" = 0 ] || fail "second start: exit code ${second:-none}"
[ "${secondms:-99999}" -lt 5000 ] || fail "second start took ${secondms:-?} ms"
check_clean "second start" "${second:-1}" "$scratch/second.log" no-alerts
grep -q "Receive open document request from OS" "$scratch/first.log" ||
  echo "note: the first editor did not report the handed-over document"
check_clean "SIGTERM" "${first:-1}" "$scratch/first.log"

if [ "$failures" -ne 0 ]; then
  echo "$failures smoke check(s) failed"
  exit 1
fi
echo "editor smoke checks passed"
