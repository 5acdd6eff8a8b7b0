#!/usr/bin/env bash
# Side-by-side speed and peak memory of JSONPath queries over one large store-shaped document:
# quillbarn-cli jsonpath against jq and the npm package jsonpath-plus (installed here, into the
# scratch folder, for this run only).
#   bench/jsonpath_compare.sh [SIZE_MB] [ROUNDS]  (defaults 100 and 5; QUILLBARN_BUILD_DIR selects
#   the build)
# The commands run in turn, ROUNDS times over; each row gives medians and the spread.
set -euo pipefail
cd "$(dirname "$0")/.."

size_mb="${1:-100}"
rounds="${2:-5}"
source bench/compare_setup.sh
command -v jq >/dev/null || install_missing jq
npm install --silent --no-audit --no-fund --prefix "$work/peers" jsonpath-plus >/dev/null
plus="node bench/jsonpath_plus_query.mjs $work/peers/node_modules/jsonpath-plus"

node bench/jsonpath_generate.mjs "$size_mb" > "$work/input.json"
input_bytes=$(stat -c %s "$work/input.json")
cat "$work/input.json" > /dev/null  # every run starts with the file in the page cache
echo "document: $size_mb MB ($input_bytes bytes) of generated stores; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# Each engine answers the same question: jq's queries select exactly the members JSONPath does
# (only objects' "price" members; only books that have a price below 10).
add_run 'quillbarn-cli jsonpath "$..price"' /dev/null "$work/q1" "$cli" jsonpath '$..price' "$work/input.json"
add_run "jq '[..|objects|select(has(\"price\"))|.price]'" /dev/null "$work/j1" \
  jq '[..|objects|select(has("price"))|.price]' "$work/input.json"
add_run 'jsonpath-plus "$..price"' /dev/null "$work/p1" $plus "$work/input.json" '$..price'
add_run 'quillbarn-cli jsonpath "$..book[?@.price < 10]"' /dev/null "$work/q2" \
  "$cli" jsonpath '$..book[?@.price < 10]' "$work/input.json"
add_run "jq '[..|objects|.book|arrays|.[]|...price < 10)]'" /dev/null "$work/j2" \
  jq '[..|objects|.book|arrays|.[]|objects|select(has("price") and .price < 10)]' "$work/input.json"
add_run 'jsonpath-plus "$..book[?(@.price < 10)]"' /dev/null "$work/p2" \
  $plus "$work/input.json" '$..book[?(@.price < 10)]'
run_alternated "$rounds"
echo

for query in 1 2; do
  echo "query $query results: quillbarn-cli $(jq length "$work/q$query"), jq $(jq length "$work/j$query"), jsonpath-plus $(jq length "$work/p$query")"
done
