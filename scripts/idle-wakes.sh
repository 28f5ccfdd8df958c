#!/usr/bin/env bash
# Counts how often each thread of the editor wakes at rest: the start-up
# benchmark's four idle rows (the overview and a KOR-32 tab, on the sample
# installation and on the largest one, three starts each) watched for the
# given seconds (20 unless told), each thread's voluntary context switches
# over them as the kernel counts them. Prints each thread's wakes and ends
# with status 1 when a thread woke more than once a second (one wake
# more is the watch's own end).
#   bash scripts/idle-wakes.sh [seconds]
# Builds the bench preset first (on cores 0 to 5). The benchmark runs on the
# core given by CORE (5 unless told).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
cmake --preset bench >/dev/null
taskset -c 0-5 cmake --build --preset bench -j3 --target StartupBench >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
if ! VARC_IDLE_WATCH_SECONDS=$seconds taskset -c "${CORE:-5}" build/bench/bin/StartupBench \
  --benchmark_filter=Idle 2>"$log"; then
  cat "$log" >&2
  exit 1
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
# The lines "StartupBench: <view>, process <pid>: thread <id> <name> woke <n>
# times in <s> s": one line per start, the GUI thread's wakes (its id is the
# process's) and then the other threads', most first.
python3 - "$seconds" "$log" <<'SCRIPT'
import collections
import re
import sys

seconds = int(sys.argv[1])
line = re.compile(r"StartupBench: (.+), process (\d+): thread (\d+) .* woke (\d+) times in")
starts = collections.defaultdict(dict)
for text in open(sys.argv[2]):
    found = line.search(text)
    if found:
        view, process, thread, wakes = found.groups()
        starts[view, process]["GUI" if thread == process else thread] = int(wakes)
worst = 0
for (view, process), wakes in sorted(starts.items()):
    others = sorted((count for thread, count in wakes.items() if thread != "GUI"), reverse=True)
    print(f"{view:24} GUI thread {wakes.get('GUI', 0):3}, {len(others)} others: {' '.join(map(str, others))}")
    worst = max([worst, *wakes.values()])
print(f"most wakes of one thread in {seconds} s: {worst}")
sys.exit(1 if not starts or worst > seconds + 1 else 0)
SCRIPT
