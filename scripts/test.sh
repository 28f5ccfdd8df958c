#!/usr/bin/env bash
# Builds the dev preset (sanitizers on) and runs every test with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
cmake --preset dev
cmake --build --preset dev
ctest --preset dev -j "$(nproc)"
