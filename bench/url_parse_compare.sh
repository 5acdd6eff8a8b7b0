#!/usr/bin/env bash
# Side-by-side speed of parsing COUNT URLs in one process: the parser of "URL 解析"
# (bench/url_parse_batch.cpp) against node's URL (bench/url_parse_batch.mjs), each printing
# the href of every URL, alternated ROUNDS times.
#   bench/url_parse_compare.sh [COUNT] [ROUNDS]    (default 200000 and 5; QUILLBARN_BUILD_DIR
#                                                   selects the build)
# Ends by counting the URLs whose href differs, with the first few: node's URL predates the
# standard on "^" in paths and on a space before "?" or "#" in opaque paths, and its IDNA lets
# through a few hosts that ICU's UTS #46 refuses.
set -euo pipefail
cd "$(dirname "$0")/.."

count="${1:-200000}"
rounds="${2:-5}"
source bench/compare_setup.sh
batch="$build_dir/bench/url_parse_batch"
[ -x "$batch" ] || { echo "no $batch: build first" >&2; exit 1; }

node bench/url_parse_generate.mjs "$count" > "$work/urls.txt"
echo "URLs: $count ($(stat -c %s "$work/urls.txt") bytes); node $(node --version); $(nproc) cores;" \
  "load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

add_run "bench/url_parse_batch" "$work/urls.txt" "$work/q.txt" "$batch"
add_run "node new URL" "$work/urls.txt" "$work/node.txt" node bench/url_parse_batch.mjs
run_alternated "$rounds"
echo

differing=$(paste "$work/q.txt" "$work/node.txt" | awk -F '\t' '$1 != $2' | wc -l)
echo "URLs whose href differs from node's: $differing of $count"
paste "$work/urls.txt" "$work/q.txt" "$work/node.txt" | awk -F '\t' '$2 != $3' | sort -u |
  head -8 | sed 's/^/  /'
