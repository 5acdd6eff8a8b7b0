#!/usr/bin/env bash
# Side-by-side speed of Base64 and GZip on the same 100 MB of text: quillbarn-cli against GNU
# base64 and gzip, each output checked; then the operations themselves (encoders_benchmark).
#   bench/encoders_compare.sh [SIZE_MB]      (default 100; QUILLBARN_BUILD_DIR selects the build)
# CPU seconds are user + system, the least of three runs; on a shared machine they say more than
# wall seconds do.
set -euo pipefail
cd "$(dirname "$0")/.."

size_mb="${1:-100}"
source bench/compare_setup.sh

node bench/encoders_generate.mjs "$size_mb" > "$work/text"
input_bytes=$(stat -c %s "$work/text")
echo "text: $input_bytes bytes; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# run NAME INPUT OUTPUT COMMAND...: the run of three with the least CPU time (best_of_three)
# reading INPUT; prints a table row.
run() {
  local name="$1" input="$2" output="$3"
  shift 3
  local best
  best=$(best_of_three "$work/$input" "$work/$output" "$@") || {
    printf '| %-38s | failed: %s |\n' "$name" "$(head -c 200 "$work/stderr")"
    return
  }
  awk -v name="$name" -v bytes="$(stat -c %s "$work/$input")" '{
    printf "| %-38s | %7.2f | %7.2f | %8.2f | %7d |\n", name, $1, $2, bytes / ($2 + 1e-9) / 1e9, $3 / 1024
  }' <<< "$best"
}

echo "| command                                | wall s  |  CPU s  | GB/s CPU | peak MB |"
echo "|----------------------------------------|---------|---------|----------|---------|"
run "base64 -w0" text gnu.b64 base64 -w0
run "quillbarn-cli base64 encode" text q.b64 "$cli" base64 encode
run "base64 -d" gnu.b64 gnu.back base64 -d
run "quillbarn-cli base64 decode" gnu.b64 q.back "$cli" base64 decode
run "gzip -6 -c" text gnu.gz gzip -6 -c
run "quillbarn-cli gzip --raw compress" text q.gz "$cli" gzip --raw compress
run "gzip -d -c" gnu.gz gnu.plain gzip -d -c
run "quillbarn-cli gzip --raw decompress" gnu.gz q.plain "$cli" gzip --raw decompress
run "quillbarn-cli url encode" text q.url "$cli" url encode
run "quillbarn-cli html encode" text q.html "$cli" html encode
echo

same() { cmp -s "$work/$1" "$work/$2" && echo "same" || echo "DIFFERENT"; }
echo "base64 encode vs GNU: $(same q.b64 gnu.b64); decode vs GNU: $(same q.back gnu.back);" \
  "gunzip vs gzip -d: $(same q.plain gnu.plain); gzip -d of ours: $(gzip -dc "$work/q.gz" |
    cmp -s - "$work/text" && echo same || echo DIFFERENT)"
echo "compressed size: gzip -6 $(stat -c %s "$work/gnu.gz"), quillbarn $(stat -c %s "$work/q.gz")" \
  "of $input_bytes"
echo
echo "In the operation itself (CPU time, output discarded):"
"$build_dir/bench/encoders_benchmark" --benchmark_format=console 2>/dev/null | grep -E '^[A-Z]'
