#!/usr/bin/env bash
# Builds the release preset and starts the QJ panel simulation:
# zebqjConfig programs a demo QJ32 panel from data/qj/sample-panel.conf (with
# the controller at 127.0.0.1), zebqj runs it from its flash files in
# $VARC_ROOT/panel, and the QJ32 panel emulator shows its keys. Closing the
# emulator ends zebqj too.
# Usage: run-qj-simulation.sh [--bin-dir DIR] [--check [SECONDS]]
#   --bin-dir DIR      use the programs already built in DIR (a build's bin
#                      folder, e.g. build/release/bin); nothing is installed
#                      or built
#   --check [SECONDS]  the emulator ends by itself once it is connected and
#                      its keys show the names zebqj sent (it waits up to
#                      SECONDS, 30 by default), and the script ends with its
#                      result: 0, or non-zero when the connection was refused
#                      or the time ran out; the emulator's report of its keys
#                      is in emulator.log
set -euo pipefail
me="run-qj-simulation.sh"
usage() { sed -n 's/^# \{0,1\}//; 7,16p' "$0" >&2; exit 2; }
bin=""
check=()
while [ $# -gt 0 ]; do
  case "$1" in
    --bin-dir)
      [ $# -ge 2 ] || usage
      bin="$(cd "$2" && pwd)"
      shift 2 ;;
    --check)
      check=(--check)
      if [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]]; then
        check+=("$2")
        shift
      fi
      shift ;;
    *) usage ;;
  esac
done
cd "$(dirname "$0")/.."
if [ -z "$bin" ]; then
  bash scripts/install-deps.sh
  cmake --preset release
  cmake --build --preset release
  bin="$PWD/build/release/bin"
fi
for program in zebqjConfig zebqj QJ32PanelEmulator; do
  if [ ! -x "$bin/$program" ]; then
    echo "$me: $bin has no program $program" >&2
    exit 1
  fi
done
repo="$PWD"
root="${VARC_ROOT:-$HOME/.local/share/varc}"
work="$root/panel"
mkdir -p "$work"
cd "$work"
# The programs' console output goes to log files in that folder, not to the
# terminal.
echo "$me: the programs' logs are in $work (zebqjConfig.log, zebqj.log, emulator.log)"
# The panel's built-in controller address is a LAN address; point it at
# this machine before anything runs.
"$bin/zebqjConfig" ipsc 127.0.0.1 >zebqjConfig.log 2>&1
cp "$repo/data/qj/sample-panel.conf" .
if ! "$bin/zebqjConfig" program sample-panel.conf >>zebqjConfig.log 2>&1; then
  echo "$me: zebqjConfig could not program sample-panel.conf; see $work/zebqjConfig.log" >&2
  exit 1
fi

# zebqj serves the emulators on the front-panel bus port and ends when the
# port is taken; say which port before starting anything.
bus_port=48963
bus_answers() { (exec 3<>"/dev/tcp/127.0.0.1/$bus_port") 2>/dev/null; }
if bus_answers; then
  echo "$me: the front-panel bus port $bus_port is busy (another zebqj running?); end that program first" >&2
  exit 1
fi

"$bin/zebqj" >zebqj.log 2>&1 &
zebqj_pid=$!
trap 'kill "$zebqj_pid" 2>/dev/null || true; wait "$zebqj_pid" 2>/dev/null || true' EXIT
# The emulator connects once; start it only when zebqj listens.
served=0
for _ in $(seq 200); do
  if bus_answers; then
    served=1
    break
  fi
  if ! kill -0 "$zebqj_pid" 2>/dev/null; then
    echo "$me: zebqj ended before it served the bus port; see $work/zebqj.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ "$served" -eq 0 ]; then
  echo "$me: zebqj did not serve the bus port $bus_port within 20 s; see $work/zebqj.log" >&2
  exit 1
fi
# The emulator reads the settings file beside it, which the build points at
# 127.0.0.1:48963.
if [ ${#check[@]} -eq 0 ]; then
  "$bin/QJ32PanelEmulator" >emulator.log 2>&1
  exit 0
fi
status=0
"$bin/QJ32PanelEmulator" "${check[@]}" >emulator.log 2>&1 || status=$?
if [ "$status" -eq 0 ]; then
  echo "$me: the emulator is connected and its keys show the names zebqj sent; see $work/emulator.log"
  exit 0
fi
echo "$me: the emulator check failed (exit $status); see $work/emulator.log and $work/zebqj.log" >&2
exit "$status"
