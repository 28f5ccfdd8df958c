#!/usr/bin/env bash
# Builds the release preset and starts the editor VarcV4 on the sample
# installation in $VARC_ROOT/sample (default ~/.local/share/varc/sample),
# made the first time by scripts/make-sample-installation.sh. The QJ panel
# simulation has its own command, scripts/run-qj-simulation.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release
bin="$PWD/build/release/bin"
root="${VARC_ROOT:-$HOME/.local/share/varc}"
if [ ! -f "$root/sample/Sample.vrc" ]; then
  bash scripts/make-sample-installation.sh "$bin"
fi
# Discovery and a simulated panel's controller stay on this machine unless the
# caller names another address.
VARC_ROOT="$root" VARC_DISCOVERY_ADDRESS="${VARC_DISCOVERY_ADDRESS:-127.0.0.1}" \
  VARC_SIM_CONTROLLER_ADDRESS="${VARC_SIM_CONTROLLER_ADDRESS:-127.0.0.1}" \
  exec "$bin/VarcV4" "$root/sample/Sample.vrc"
