#!/usr/bin/env bash
# Side-by-side speed and peak memory of base conversion on one generated decimal number of
# DIGITS digits: to hexadecimal and back, quillbarn-cli (which writes all four bases each way)
# against GMP's own text conversion (mpz_set_str / mpz_get_str, through a small C program built
# here) and python3's int() and format() (quadratic in the digits: shown for scale only).
#   bench/base_compare.sh [DIGITS] [ROUNDS]   (defaults 1000000 and 5; QUILLBARN_BUILD_DIR selects
#   the build)
# The commands run in turn, ROUNDS times over; each row gives medians and the spread. Ends by
# checking that every round trip gives back the input number.
set -euo pipefail
cd "$(dirname "$0")/.."

digits="${1:-1000000}"
rounds="${2:-5}"
source bench/compare_setup.sh

python3 -c '
import random, sys
random.seed(8)
n = int(sys.argv[1])
sys.stdout.write(random.choice("123456789") + "".join(random.choices("0123456789", k=n - 1)))
' "$digits" > "$work/number.txt"
echo "number: $digits decimal digits; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# gmp_convert FROM TO: the number on standard input, read in base FROM, written in base TO.
cat > "$work/gmp_convert.c" <<'C'
#include <gmp.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  size_t size = 0, room = 1 << 20;
  char* text = malloc(room);
  for (size_t got; (got = fread(text + size, 1, room - size - 1, stdin)) > 0;) {
    size += got;
    if (size + 1 == room) text = realloc(text, room *= 2);
  }
  text[size] = '\0';
  mpz_t n;
  mpz_init(n);
  if (mpz_set_str(n, text, atoi(argv[1])) != 0) return 1;
  char* out = mpz_get_str(NULL, -atoi(argv[2]), n);  // negative base: upper-case digits
  fputs(out, stdout);
  return 0;
}
C
cc -O2 -o "$work/gmp_convert" "$work/gmp_convert.c" -lgmp

to_hex_py='import sys
sys.set_int_max_str_digits(0)
sys.stdout.write(format(int(sys.stdin.read()), "X"))'
from_hex_py='import sys
sys.set_int_max_str_digits(0)
sys.stdout.write(str(int(sys.stdin.read(), 16)))'

# quillbarn-cli writes every base; its hexadecimal line is the input of the way back.
"$cli" base 10 < "$work/number.txt" | sed -n 's/^十六进制 (16): //p' | tr -d '\n' > "$work/q.hex"
add_run "quillbarn-cli base 10 (to hex)" "$work/number.txt" "$work/q.lines" "$cli" base 10
add_run "quillbarn-cli base 16 (back)" "$work/q.hex" "$work/q.back.lines" "$cli" base 16
add_run "GMP mpz_get_str (to hex)" "$work/number.txt" "$work/gmp.hex" "$work/gmp_convert" 10 16
add_run "GMP mpz_set_str (back)" "$work/q.hex" "$work/gmp.back" "$work/gmp_convert" 16 10
add_run "python3 format(int(s), 'X')" "$work/number.txt" "$work/py.hex" python3 -c "$to_hex_py"
add_run "python3 str(int(h, 16))" "$work/q.hex" "$work/py.back" python3 -c "$from_hex_py"
run_alternated "$rounds"
echo

sed -n 's/^十进制 (10): //p' "$work/q.back.lines" | tr -d '\n' > "$work/q.back"
for hex in gmp.hex py.hex; do
  cmp -s "$work/q.hex" "$work/$hex" && echo "hexadecimal: same digits as $hex" ||
    echo "hexadecimal: DIFFERENT from $hex"
done
for back in q.back gmp.back py.back; do
  cmp -s "$work/number.txt" "$work/$back" && echo "round trip $back: same number" ||
    echo "round trip $back: DIFFERENT"
done
