#!/usr/bin/env bash
# Builds the release preset and starts the QJ panel simulation:
# zebqjConfig programs a demo QJ32 panel from data/qj/sample-panel.conf (with
# the controller at 127.0.0.1), zebqj runs it from its flash files in
# $VARC_ROOT/panel, and the QJ32 panel emulator shows its keys. Closing the
# emulator ends zebqj too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
repo="$PWD"
bin="$repo/build/release/bin"
root="${VARC_ROOT:-$HOME/.local/share/varc}"
work="$root/panel"
mkdir -p "$work"
cd "$work"
# The programs' console output goes to log files in that folder, not to the
# terminal.
echo "run-qj-simulation.sh: the programs' logs are in $work (zebqjConfig.log, zebqj.log, emulator.log)"
# The panel's built-in controller address is a LAN address; point it at
# this machine before anything runs.
"$bin/zebqjConfig" ipsc 127.0.0.1 >zebqjConfig.log 2>&1
cp "$repo/data/qj/sample-panel.conf" .
if ! "$bin/zebqjConfig" program sample-panel.conf >>zebqjConfig.log 2>&1; then
  echo "run-qj-simulation.sh: zebqjConfig could not program sample-panel.conf; see $work/zebqjConfig.log" >&2
  exit 1
fi

# zebqj serves the emulators on the front-panel bus port and ends when the
# port is taken; say which port before starting anything.
bus_port=48963
bus_answers() { (exec 3<>"/dev/tcp/127.0.0.1/$bus_port") 2>/dev/null; }
if bus_answers; then
  echo "run-qj-simulation.sh: the front-panel bus port $bus_port is busy (another zebqj running?); end that program first" >&2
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
    echo "run-qj-simulation.sh: zebqj ended before it served the bus port; see $work/zebqj.log" >&2
    exit 1
  fi
  sleep 0.1
done
if [ "$served" -eq 0 ]; then
  echo "run-qj-simulation.sh: zebqj did not serve the bus port $bus_port within 20 s; see $work/zebqj.log" >&2
  exit 1
fi
# The emulator reads the settings file beside it, which the build points at
# 127.0.0.1:48963.
"$bin/QJ32PanelEmulator" >emulator.log 2>&1
