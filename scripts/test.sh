#!/usr/bin/env bash
# Builds the dev preset (sanitizers on) and runs every test with CTest, then
# prints how long the build and the tests took, in wall and processor time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
started=$SECONDS
cmake --preset dev
cmake --build --preset dev -j "$(nproc)"
built=$SECONDS
build_times=$(times | tail -1)
status=0
ctest --preset dev -j "$(nproc)" || status=$?
echo "Build: $((built - started)) s; tests: $((SECONDS - built)) s (wall, $(nproc) cores)."
echo "Processor time (user system): build ${build_times}; build and tests $(times | tail -1)."
exit $status
