#!/usr/bin/env bash
# Runs one fuzz harness for the given number of seconds and puts the inputs
# that reach code its corpus did not reach in build/fuzz/new/<harness>/.
#
#   bash scripts/fuzz.sh <harness> <seconds>
#
# The build uses one job per processor, at most eight; VARC_FUZZ_JOBS=N sets
# the number (a shared machine wants fewer).
# The harness is built by the fuzz preset (clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer). Inputs found during the run collect in
# build/fuzz/runs/<harness>/; an input that crashes, hangs or leaks is kept
# in build/fuzz/findings/<harness>/ and the script ends with status 1. The
# committed corpus fuzz/corpus/<harness>/ is only read: an input joins it
# when someone copies it there on purpose (a fault's reproducer, or code no
# seed reaches).
set -euo pipefail
cd "$(dirname "$0")/.."

harnesses=$(sed -n '/^set(VARC_FUZZ_HARNESSES/,/)/p' fuzz/Harnesses.cmake | tr -d '()' | tail -n +2)
usage() {
  echo "usage: scripts/fuzz.sh <harness> <seconds>; harnesses:" $harnesses >&2
  exit 2
}
[ $# -eq 2 ] || usage
harness=$1
seconds=$2
grep -qx "$harness" <<<"$(tr ' ' '\n' <<<"$harnesses")" || usage
[[ "$seconds" =~ ^[0-9]+$ ]] || usage
jobs=${VARC_FUZZ_JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || usage

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target "fuzz-$harness" >/dev/null

# Absolute paths: the harnesses of zebqj's code change the working folder.
program="$PWD/build/fuzz/bin/fuzz-$harness"
corpus="$PWD/fuzz/corpus/$harness"
run="$PWD/build/fuzz/runs/$harness"
findings="$PWD/build/fuzz/findings/$harness"
new="$PWD/build/fuzz/new/$harness"
mkdir -p "$run" "$findings" "$new"

# The flash images hold a whole base file before the pool starts.
options=(-timeout=10 -print_final_stats=1 -artifact_prefix="$findings/")
[ "$harness" = flash-load ] && options+=(-max_len=16384)
# The text readers' words, so that mutations keep them whole.
[ -f "fuzz/$harness.dict" ] && options+=(-dict="$PWD/fuzz/$harness.dict")

# Every harness process makes a scratch folder named after its process id
# (varc-fuzz-<pid>-XXXXXX, in /dev/shm or the temporary folder) and removes
# it when it ends normally; one that aborts leaves it. When the run ends,
# whatever its outcome, none of its processes runs any longer: the folders
# of ended processes go, those of harnesses still running elsewhere stay.
merged=
remove_scratch() {
  local folder
  for folder in /dev/shm/varc-fuzz-* "${TMPDIR:-/tmp}"/varc-fuzz-*; do
    [[ "${folder##*/}" =~ ^varc-fuzz-([0-9]+)-.{6}$ ]] || continue
    [ -d "/proc/${BASH_REMATCH[1]}" ] || [ ! -O "$folder" ] || rm -rf "$folder"
  done
  [ -z "$merged" ] || rm -rf "$merged"
}
trap remove_scratch EXIT

status=0
# The code under test prints for its console; libFuzzer keeps its own output
# and the sanitizers' reports when the harness's stdout and stderr close.
"$program" "${options[@]}" -close_fd_mask=3 -max_total_time="$seconds" "$run" "$corpus" || status=$?
# Only what reaches code the corpus did not reach (edges, not how often they
# run) is offered; the merge adds it to a copy of the corpus, and what the
# copy gained goes to the new folder.
merged=$(mktemp -d -p build/fuzz)
cp -rp "$corpus"/. "$merged"/
"$program" "${options[@]}" -use_counters=0 -merge=1 "$merged" "$run" >/dev/null 2>&1
for input in "$merged"/*; do
  [ -e "$corpus/${input##*/}" ] || mv "$input" "$new/"
done
echo "fuzz.sh: $harness: $(find "$new" -type f | wc -l) inputs in $new reach code the corpus does not"
[ "$status" -eq 0 ] || echo "fuzz.sh: $harness found a fault; its input is in $findings/" >&2
exit "$status"
