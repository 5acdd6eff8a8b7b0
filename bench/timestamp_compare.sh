#!/usr/bin/env bash
# Side-by-side speed and peak memory of converting a column of COUNT Unix timestamps (seconds,
# 1902 to 2100) to UTC date-times: quillbarn-cli timestamp (one value a line) against GNU
# date -f (each line as @SECONDS) and python3's datetime.
#   bench/timestamp_compare.sh [COUNT] [ROUNDS]   (default 1000000 and 5; QUILLBARN_BUILD_DIR selects
#   the build)
# The commands run in turn, ROUNDS times over (run_alternated): medians, and the spread of CPU s.
# Ends by checking that all three give the same lines.
set -euo pipefail
cd "$(dirname "$0")/.."

count="${1:-1000000}"
rounds="${2:-5}"
source bench/compare_setup.sh

python3 -c '
import random, sys
random.seed(31)
for _ in range(int(sys.argv[1])):
    print(random.randrange(-2147483648, 4102444800))
' "$count" > "$work/seconds.txt"
sed 's/^/@/' "$work/seconds.txt" > "$work/at-seconds.txt"
echo "column: $count timestamps; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

datetime_py='import sys
from datetime import datetime, timezone
out = sys.stdout
for line in sys.stdin:
    out.write(datetime.fromtimestamp(int(line), timezone.utc).strftime("%Y-%m-%d %H:%M:%S") + "\n")'

add_run "quillbarn-cli timestamp" "$work/seconds.txt" "$work/q.txt" env TZ=UTC "$cli" timestamp
add_run "date -u -f (GNU coreutils)" "$work/at-seconds.txt" "$work/date.txt" date -u -f - '+%Y-%m-%d %H:%M:%S'
add_run "python3 datetime" "$work/seconds.txt" "$work/py.txt" python3 -c "$datetime_py"
run_alternated "$rounds"
echo

cmp -s "$work/q.txt" "$work/date.txt" && echo "against date: same lines" || echo "against date: DIFFERENT"
cmp -s "$work/q.txt" "$work/py.txt" && echo "against python3: same lines" ||
  echo "against python3: DIFFERENT"
