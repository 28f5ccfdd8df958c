#!/usr/bin/env bash
# The long form of the panel-text round trips: every panel model filled with
# the choices of the given number of seeds (the test command runs 200), the
# models side by side a few at a time (JOBS, 3 unless set). It uses the dev
# build as it is (build it with the dev preset first).
#   bash scripts/round-trips.sh 600
set -euo pipefail
cd "$(dirname "$0")/.."
[[ "${1:-}" =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/round-trips.sh <seeds>" >&2; exit 2; }
[ -x build/dev/tests/bin/editors_tests ] || { echo "build the dev preset first" >&2; exit 2; }
VARC_ROUND_TRIP_SEEDS=$1 ctest --test-dir build/dev -R '/PanelTextRoundTrip$' -j "${JOBS:-3}" --timeout 0 --output-on-failure
