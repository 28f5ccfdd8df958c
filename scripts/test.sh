#!/usr/bin/env bash
# Builds the dev preset (sanitizers on) and runs every test with CTest, then
# says how long the build and the tests took, in wall and processor time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
TIMEFORMAT="Build: %0R s wall, %0U s user, %0S s system on $(nproc) cores."
time {
  cmake --preset dev
  cmake --build --preset dev -j "$(nproc)"
}
TIMEFORMAT="Tests: %0R s wall, %0U s user, %0S s system on $(nproc) cores."
status=0
time ctest --preset dev -j "$(nproc)" || status=$?
exit $status
