#!/usr/bin/env bash
# The long form of the random-input run: the dev build's editor under random
# user input from each seed for the given seconds, one seed after another
# (run the script several times for seeds side by side). It uses the build
# as it is (build it with the dev preset first) and the tests' own
# environment. Each seed's output goes to build/dev/random-input/seed-<seed>.log;
# a failure there names the seed, what broke and the last 50 steps, and the
# run's files as the failure left them are kept in seed-<seed>-files beside it.
#
#   bash scripts/random-input.sh <seconds> <seed>...
#
# Ends with status 1 when a seed failed.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/random-input.sh <seconds> <seed>..." >&2
  exit 2
}
[ $# -ge 2 ] || usage
seconds=$1
shift
[[ "$seconds" =~ ^[0-9]+$ ]] || usage
for seed in "$@"; do
  [[ "$seed" =~ ^[0-9]+$ ]] || usage
done

build=build/dev
program=$build/tests/bin/random_input_tests
[ -x "$program" ] || { echo "build the dev preset first: $program is missing" >&2; exit 2; }
# The environment every test runs in, as CTest gives it to the short form
# (read from the run's own folder: the whole tree's listing asks every test
# program for its suites, which takes minutes on a busy machine).
mapfile -t environment < <(ctest --test-dir "$build/tests/randominput" --show-only=json-v1 -R '^Seed1/RandomInputTest$' |
  python3 -c 'import json, sys
for test in json.load(sys.stdin)["tests"]:
    for prop in test.get("properties", []):
        if prop["name"] == "ENVIRONMENT":
            print("\n".join(prop["value"]))')
[ ${#environment[@]} -gt 0 ] || { echo "the short form is not registered in $build" >&2; exit 2; }

mkdir -p "$build/random-input"
status=0
for seed in "$@"; do
  log="$build/random-input/seed-$seed.log"
  started=$(date +%s)
  if env "${environment[@]}" VARC_RANDOM_SEED="$seed" VARC_RANDOM_SECONDS="$seconds" \
    VARC_RANDOM_KEEP="$PWD/$build/random-input/seed-$seed-files" "$program" \
    --gtest_also_run_disabled_tests --gtest_filter='DISABLED_RandomInputLong.*' >"$log" 2>&1; then
    result=held
  else
    result=FAILED
    status=1
  fi
  echo "seed $seed: $result after $(($(date +%s) - started)) s ($(grep -m1 '^seed ' "$log" || echo 'no summary'))"
done
exit $status
