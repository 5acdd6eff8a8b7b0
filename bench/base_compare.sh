#!/usr/bin/env bash
# Side-by-side speed and peak memory of base conversion on one generated decimal number of
# DIGITS digits: to hexadecimal and back, quillbarn-cli (which writes all four bases each way)
# against python3's int() and format().
#   bench/base_compare.sh [DIGITS]      (default 1000000; QUILLBARN_BUILD_DIR selects the build)
# Ends by checking that both round trips give back the input number.
set -euo pipefail
cd "$(dirname "$0")/.."

digits="${1:-1000000}"
source bench/compare_setup.sh

python3 -c '
import random, sys
random.seed(8)
n = int(sys.argv[1])
sys.stdout.write(random.choice("123456789") + "".join(random.choices("0123456789", k=n - 1)))
' "$digits" > "$work/number.txt"
echo "number: $digits decimal digits; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# run NAME INPUT OUTPUT COMMAND...: one timed run, printed as a table row (the machine may be
# shared, so CPU time says more than wall time).
run() {
  local name="$1" input="$2" output="$3"
  shift 3
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" < "$work/$input" > "$work/$output" \
    2> "$work/stderr" || {
    printf '| %-36s | failed: %s |\n' "$name" "$(head -c 200 "$work/stderr")"
    return
  }
  awk -v name="$name" '{
    printf "| %-36s | %8.2f | %8.2f | %8d |\n", name, $1, $2 + $3, $4 / 1024
  }' "$work/time"
}

to_hex_py='import sys
sys.set_int_max_str_digits(0)
sys.stdout.write(format(int(sys.stdin.read()), "X"))'
from_hex_py='import sys
sys.set_int_max_str_digits(0)
sys.stdout.write(str(int(sys.stdin.read(), 16)))'

echo "| command                              |  wall s  |  CPU s   | peak MB  |"
echo "|--------------------------------------|----------|----------|----------|"
run "quillbarn-cli base 10 (to hex)" number.txt q.lines "$cli" base 10
sed -n 's/^十六进制 (16): //p' "$work/q.lines" | tr -d '\n' > "$work/q.hex"
run "quillbarn-cli base 16 (back)" q.hex q.back.lines "$cli" base 16
sed -n 's/^十进制 (10): //p' "$work/q.back.lines" | tr -d '\n' > "$work/q.back"
run "python3 format(int(s), 'X')" number.txt py.hex python3 -c "$to_hex_py"
run "python3 str(int(h, 16))" py.hex py.back python3 -c "$from_hex_py"
echo

cmp -s "$work/q.hex" "$work/py.hex" && echo "hexadecimal: same digits" || echo "hexadecimal: DIFFERENT"
cmp -s "$work/number.txt" "$work/q.back" && echo "quillbarn round trip: same number" ||
  echo "quillbarn round trip: DIFFERENT"
cmp -s "$work/number.txt" "$work/py.back" && echo "python3 round trip: same number" ||
  echo "python3 round trip: DIFFERENT"
