#!/usr/bin/env bash
# Builds the release preset and starts the main program.
# Until the editor and the firmware simulation exist, this shows the state of
# the QJ panel's flash files with "zebqjConfig status", run in a scratch
# folder of the system root so that nothing of the user's is touched.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
bin="$PWD/build/release/bin"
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
exec "$bin/zebqjConfig" status
