#!/usr/bin/env bash
# A File > Save and a File > Save As after the user deleted a device and
# added two, killed at every call of the save that changes the disk, and
# the user's delete, adds and writes themselves killed at every call that
# changes the disk (the test command checks every 7th and the first of each
# kind); each kill is reopened with each answer of the revert question. The
# save also runs on a disk that fills at each of its writes (no room, one
# byte, all but one byte), and is reopened likewise.
# Prints the number of calls and of kill points checked per run. Builds the
# store tests of the dev preset first.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev
cmake --build --preset dev -j3 --target store_tests
VARC_SAVE_KILL_EVERY=1 build/dev/tests/bin/store_tests --gtest_filter='CVarcDocSaveKillTest.*'
