#!/usr/bin/env bash
# Side-by-side speed and peak memory of JSONPath queries over one large store-shaped document:
# quillbarn-cli jsonpath against jq and the npm package jsonpath-plus (installed here, into the
# scratch folder, for this run only).
#   bench/jsonpath_compare.sh [SIZE_MB]      (default 100; QUILLBARN_BUILD_DIR selects the build)
# CPU seconds are user + system, the least of three runs; on a shared machine they say more than
# wall seconds do.
set -euo pipefail
cd "$(dirname "$0")/.."

size_mb="${1:-100}"
source bench/compare_setup.sh
command -v jq >/dev/null || install_missing jq
npm install --silent --no-audit --no-fund --prefix "$work/peers" jsonpath-plus >/dev/null
plus="node bench/jsonpath_plus_query.mjs $work/peers/node_modules/jsonpath-plus"

node bench/jsonpath_generate.mjs "$size_mb" > "$work/input.json"
input_bytes=$(stat -c %s "$work/input.json")
cat "$work/input.json" > /dev/null  # every run starts with the file in the page cache
echo "document: $size_mb MB ($input_bytes bytes) of generated stores; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# run NAME COMMAND...: the run of three with the least CPU time (best_of_three); prints a table
# row with the number of results.
run() {
  local name="$1"
  shift
  local best
  best=$(best_of_three /dev/null "$work/out" "$@") || {
    printf '| %-52s | failed: %s |\n' "$name" "$(head -c 200 "$work/stderr")"
    return
  }
  local results
  results=$(jq length "$work/out")
  awk -v name="$name" -v results="$results" '{
    printf "| %-52s | %7.2f | %7.2f | %7d | %9d |\n", name, $1, $2, $3 / 1024, results
  }' <<< "$best"
}

echo "| command                                              |  wall s |   CPU s | peak MB |   results |"
echo "|------------------------------------------------------|---------|---------|---------|-----------|"
run 'quillbarn-cli jsonpath "$..price"' "$cli" jsonpath '$..price' "$work/input.json"
run "jq '[..|.price?]'" jq '[..|.price?]' "$work/input.json"
run 'jsonpath-plus "$..price"' $plus "$work/input.json" '$..price'
run 'quillbarn-cli jsonpath "$..book[?@.price < 10]"' "$cli" jsonpath '$..book[?@.price < 10]' "$work/input.json"
run "jq '[..|.book?|arrays|.[]|select(.price < 10)]'" jq '[..|.book?|arrays|.[]|select(.price < 10)]' "$work/input.json"
run 'jsonpath-plus "$..book[?(@.price < 10)]"' $plus "$work/input.json" '$..book[?(@.price < 10)]'
