#!/usr/bin/env bash
# Builds the release preset and starts the main program.
# Until the editor and the firmware simulation exist, this programs a demo QJ32
# panel from data/qj/sample-panel.conf and shows the state of its flash files
# with "zebqjConfig status", in a folder of the system root so that nothing
# else of the user's is touched.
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
if [ ! -x "$bin/zebqjConfig" ]; then
  echo "zebqjConfig is not built yet; nothing to run." >&2
  exit 1
fi
# The panel's built-in controller address is a LAN address; point it at
# this machine before anything runs.
"$bin/zebqjConfig" ipsc 127.0.0.1 >/dev/null
cp "$repo/data/qj/sample-panel.conf" .
"$bin/zebqjConfig" program sample-panel.conf
exec "$bin/zebqjConfig" status
