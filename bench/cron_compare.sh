#!/usr/bin/env bash
# Side-by-side speed of listing the next 10 run times of COUNT cron expressions from the command
# line, one process per expression as a user asks them: quillbarn-cli cron against python3's
# croniter (Debian python3-croniter), from 2027-01-04 08:00 in Asia/Shanghai (no daylight saving,
# where the two agree on what a time is).
#   bench/cron_compare.sh [COUNT] [ROUNDS]   (default 300 and 5; QUILLBARN_BUILD_DIR selects
#   the build); the loops run in turn, ROUNDS times over (run_alternated).
# Ends by checking that both list the same times for every expression. The expressions leave
# out a day or weekday field from "*/N" beside a restricted other (Vixie cron, and quillbarn,
# want both days there, croniter either) and the weekdays "0-6" (which croniter takes for "*").
set -euo pipefail
cd "$(dirname "$0")/.."

count="${1:-300}"
rounds="${2:-5}"
source bench/compare_setup.sh
/usr/bin/python3 -c 'import croniter' 2>/dev/null || install_missing python3-croniter
export TZ=Asia/Shanghai

python3 -c '
import random, sys
random.seed(7)
def field(low, high, names=()):
    kind = random.randrange(5)
    a, b = sorted(random.sample(range(low, high + 1), 2))
    if kind == 0: return "*"
    if kind == 1: return str(random.choice(names) if names and random.random() < 0.3 else a)
    if kind == 2: return f"{a}-{b}"
    if kind == 3: return f"*/{random.randrange(2, 8)}"
    return ",".join(str(v) for v in sorted(random.sample(range(low, high + 1), 3)))
for _ in range(int(sys.argv[1])):
    day, weekday = field(1, 28), field(0, 6, ("MON", "FRI", "SUN"))
    if "*/" in day + weekday and "*" not in (day, weekday) or weekday == "0-6": weekday = "*"
    print(" ".join([field(0, 59), field(0, 23), day, field(1, 12), weekday]))
' "$count" > "$work/expressions.txt"
echo "expressions: $count; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

croniter_py='import sys
from datetime import datetime
from zoneinfo import ZoneInfo
from croniter import croniter
runs = croniter(sys.argv[1], datetime(2027, 1, 4, 8, 0, tzinfo=ZoneInfo("Asia/Shanghai")))
print("\n".join(runs.get_next(datetime).strftime("%Y-%m-%d %H:%M") for _ in range(10)))'

# all NAME OUTPUT COMMAND...: puts the loop of COMMAND over every expression, in turn, on the list
# that run_alternated times.
all() {
  local name="$1" output="$2"
  shift 2
  add_run "$name" "$work/expressions.txt" "$work/$output" bash -c '
    command=("$@")
    while read -r expression; do "${command[@]}" "$expression"; done' _ "$@"
}

quillbarn_cron() { "$cli" cron "$1" --from 2027-01-04T08:00 -n 10; }
export cli
export -f quillbarn_cron

all "quillbarn-cli cron" q.txt quillbarn_cron
all "python3 croniter" py.txt /usr/bin/python3 -c "$croniter_py"
run_alternated "$rounds"
echo "(each run asks all $count expressions, one process each)"
echo

awk '/^第/ { print $4, $5 }' "$work/q.txt" > "$work/q-times.txt"
cmp -s "$work/q-times.txt" "$work/py.txt" && echo "all expressions: same times" ||
  echo "expressions: DIFFERENT times"
