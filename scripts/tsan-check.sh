#!/usr/bin/env bash
# Builds the tests under ThreadSanitizer and runs the suites labelled
# "threads": the store's thread suites, the QJ manager's, among them
# quitting while a worker's "No Panel Data Exists" box is open, and two ZEB
# editors storing different panels on two threads at once. Pass a
# ctest regular expression of suite names to run fewer, for example
#   bash scripts/tsan-check.sh '^QJManagerTest$'
# The dev preset's test run does not include this build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tsan
cmake --build --preset tsan -j3 --target qj_tests store_tests zeb_tests
if [[ $# -gt 0 ]]; then
  ctest --preset tsan -R "$1"
else
  ctest --preset tsan
fi
