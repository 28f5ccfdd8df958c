#!/usr/bin/env bash
# The long form of the document-life walk: the seeds of a range (5-24 unless
# given, e.g. "25-40"), each walk a process of its own, a few at a time
# (JOBS, 3 unless set). Builds the dev preset's walk first. Prints each
# seed's outcome, and for a failing one its steps, the files as the model
# names them and as the disk holds them; fails when a seed fails.
#   bash scripts/document-life-walks.sh
#   JOBS=2 bash scripts/document-life-walks.sh 5-8
set -euo pipefail
cd "$(dirname "$0")/.."
range=${1:-5-24}
cmake --preset dev >/dev/null
cmake --build --preset dev -j "${JOBS:-3}" --target documentlife_tests DocumentLifeEditor
logs=$(mktemp -d)
walk() {
  if DOCUMENT_LIFE_SEEDS="$1-$1" QT_QPA_PLATFORM=offscreen build/dev/tests/bin/documentlife_tests \
    --gtest_filter='LongRun/*' >"$2/seed$1.log" 2>&1; then
    echo "seed $1: passed"
  else
    echo "seed $1: FAILED (log $2/seed$1.log)"
    grep -A60 '^seed [0-9]*, step' "$2/seed$1.log" || true
    return 1
  fi
}
export -f walk
seq "${range%-*}" "${range#*-}" | xargs -P "${JOBS:-3}" -I{} bash -c 'walk {} '"$logs"
