#!/usr/bin/env bash
# Side-by-side speed and peak memory of converting a column of COUNT Unix timestamps (seconds,
# 1902 to 2100) to UTC date-times: quillbarn-cli timestamp (one value a line) against GNU
# date -f (each line as @SECONDS) and python3's datetime.
#   bench/timestamp_compare.sh [COUNT]      (default 1000000; QUILLBARN_BUILD_DIR selects the build)
# Ends by checking that all three give the same lines.
set -euo pipefail
cd "$(dirname "$0")/.."

count="${1:-1000000}"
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

echo "| command                        |  wall s  |  CPU s   | peak MB  |"
echo "|--------------------------------|----------|----------|----------|"
best_row "quillbarn-cli timestamp" seconds.txt q.txt env TZ=UTC "$cli" timestamp
best_row "date -u -f (GNU coreutils)" at-seconds.txt date.txt date -u -f - '+%Y-%m-%d %H:%M:%S'
best_row "python3 datetime" seconds.txt py.txt python3 -c "$datetime_py"
echo

cmp -s "$work/q.txt" "$work/date.txt" && echo "against date: same lines" || echo "against date: DIFFERENT"
cmp -s "$work/q.txt" "$work/py.txt" && echo "against python3: same lines" ||
  echo "against python3: DIFFERENT"
