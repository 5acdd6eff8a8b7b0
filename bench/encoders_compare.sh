#!/usr/bin/env bash
# Side-by-side speed of Base64 and GZip on the same 100 MB of text: quillbarn-cli against GNU
# base64 and gzip, each output checked; then the operations themselves (encoders_benchmark).
#   bench/encoders_compare.sh [SIZE_MB] [ROUNDS]   (default 100 and 5; QUILLBARN_BUILD_DIR selects
#   the build)
# The commands run in turn, ROUNDS times over (run_alternated): medians, and the spread of CPU
# seconds (user + system), which on a shared machine say more than wall seconds do.
set -euo pipefail
cd "$(dirname "$0")/.."

size_mb="${1:-100}"
rounds="${2:-5}"
source bench/compare_setup.sh

node bench/encoders_generate.mjs "$size_mb" > "$work/text"
input_bytes=$(stat -c %s "$work/text")
echo "text: $input_bytes bytes; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

add_run "base64 -w0" "$work/text" "$work/gnu.b64" base64 -w0
add_run "quillbarn-cli base64 encode" "$work/text" "$work/q.b64" "$cli" base64 encode
add_run "base64 -d" "$work/gnu.b64" "$work/gnu.back" base64 -d
add_run "quillbarn-cli base64 decode" "$work/gnu.b64" "$work/q.back" "$cli" base64 decode
add_run "gzip -6 -c" "$work/text" "$work/gnu.gz" gzip -6 -c
add_run "quillbarn-cli gzip --raw compress" "$work/text" "$work/q.gz" "$cli" gzip --raw compress
add_run "gzip -d -c" "$work/gnu.gz" "$work/gnu.plain" gzip -d -c
add_run "quillbarn-cli gzip --raw decompress" "$work/gnu.gz" "$work/q.plain" "$cli" gzip --raw decompress
add_run "quillbarn-cli url encode" "$work/text" "$work/q.url" "$cli" url encode
add_run "quillbarn-cli html encode" "$work/text" "$work/q.html" "$cli" html encode
run_alternated "$rounds"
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
