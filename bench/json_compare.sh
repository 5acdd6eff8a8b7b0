#!/usr/bin/env bash
# Side-by-side speed and peak memory of formatting and minifying one large JSON document:
# quillbarn-cli against jq, python3 -m json.tool and Node (JSON.parse + JSON.stringify).
#   bench/json_compare.sh [SIZE_MB]      (default 100; QUILLBARN_BUILD_DIR selects the build)
# Each row is one run on the same file; output goes to a scratch folder and is compared with
# Node's, which writes numbers and strings the same way for this document.
set -euo pipefail
cd "$(dirname "$0")/.."

size_mb="${1:-100}"
source bench/compare_setup.sh
generate_json_document "$size_mb"

# run NAME OUTPUT COMMAND...: one timed run; prints a table row.
run() {
  local name="$1" output="$2"
  shift 2
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" > "$work/$output" 2> "$work/stderr" || {
    printf '| %-34s | failed: %s |\n' "$name" "$(head -c 200 "$work/stderr")"
    return
  }
  awk -v name="$name" -v bytes="$input_bytes" '{
    printf "| %-34s | %8.2f | %8.2f | %8d | %9.2fx |\n", name, $1, $2 + $3, $4 / 1024, $4 * 1024 / bytes
  }' "$work/time"
}

echo "| command                            |  wall s  |  CPU s   | peak MB  | peak/input |"
echo "|------------------------------------|----------|----------|----------|------------|"
run "quillbarn-cli json format" q_pretty.json "$cli" json format "$work/input.json"
run "quillbarn-cli json minify" q_compact.json "$cli" json minify "$work/input.json"
run "quillbarn-cli json format < stdin" q_stdin.json sh -c '"$0" json format < "$1"' "$cli" "$work/input.json"
run "jq ." jq_pretty.json jq . "$work/input.json"
run "jq -c ." jq_compact.json jq -c . "$work/input.json"
run "python3 -m json.tool" py_pretty.json python3 -m json.tool "$work/input.json"
run "python3 -m json.tool --compact" py_compact.json python3 -m json.tool --compact "$work/input.json"
run "node parse+stringify pretty" node_pretty.json node bench/json_node_rewrite.mjs "$work/input.json" pretty
run "node parse+stringify compact" node_compact.json node bench/json_node_rewrite.mjs "$work/input.json" compact
echo

same() { cmp -s "$work/$1" "$work/$2" && echo "same" || echo "DIFFERENT"; }
echo "format output vs Node's: $(same q_pretty.json node_pretty.json); minify output vs Node's: $(same q_compact.json node_compact.json); from stdin vs from the file: $(same q_stdin.json q_pretty.json)"
