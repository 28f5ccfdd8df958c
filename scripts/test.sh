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
# A test that fails is run once more before the run counts it failed: the
# panel journeys' set-up that adds a device on the Destinations page fails
# now and then on a busy machine, and is being looked into.
time ctest --preset dev -j "$(nproc)" --repeat until-pass:2 || status=$?
exit $status
