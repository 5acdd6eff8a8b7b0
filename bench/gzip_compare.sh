#!/usr/bin/env bash
# GZip compression of the same text at the default level: quillbarn-cli beside gzip -6, pigz -6
# (every core) and libdeflate-gzip -6, and beside an older build's quillbarn-cli when one is given;
# alternated rounds, medians and spread (run_alternated), then each output's size and check.
#   bench/gzip_compare.sh [SIZE_MB] [ROUNDS] [quillbarn-cli of an older build]
set -euo pipefail
cd "$(dirname "$0")/.."

size_mb="${1:-100}"
rounds="${2:-5}"
older="${3:-}"
source bench/compare_setup.sh
missing=()
command -v pigz > /dev/null || missing+=(pigz)
command -v libdeflate-gzip > /dev/null || missing+=(libdeflate-tools)
install_missing "${missing[@]}" || echo "notice: could not install ${missing[*]}; left out"

node bench/encoders_generate.mjs "$size_mb" > "$work/text"
input_bytes=$(stat -c %s "$work/text")
echo "text: $input_bytes bytes; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

outputs=(gzip.gz)
add_run "gzip -6 -c" "$work/text" "$work/gzip.gz" gzip -6 -c
if command -v pigz > /dev/null; then
  add_run "pigz -6 -c" "$work/text" "$work/pigz.gz" pigz -6 -c
  outputs+=(pigz.gz)
fi
if command -v libdeflate-gzip > /dev/null; then
  add_run "libdeflate-gzip -6 -c" "$work/text" "$work/libdeflate.gz" libdeflate-gzip -6 -c
  outputs+=(libdeflate.gz)
fi
add_run "quillbarn-cli gzip --raw compress" "$work/text" "$work/quillbarn.gz" \
  "$cli" gzip --raw compress
outputs+=(quillbarn.gz)
if [ -n "$older" ]; then
  add_run "older quillbarn-cli gzip --raw compress" "$work/text" "$work/older.gz" \
    "$older" gzip --raw compress
  outputs+=(older.gz)
fi
run_alternated "$rounds"
echo

for output in "${outputs[@]}"; do
  size=$(stat -c %s "$work/$output")
  check=$(gzip -t "$work/$output" 2>&1 && gzip -dc "$work/$output" | cmp -s - "$work/text" &&
    echo "gzip -t and -d: ok" || echo "gzip -t or -d: FAILED")
  awk -v name="$output" -v size="$size" -v gzip="$(stat -c %s "$work/gzip.gz")" -v check="$check" \
    'BEGIN { printf "%-16s %12d bytes, %6.3f of gzip -6; %s\n", name, size, size / gzip, check }'
done
