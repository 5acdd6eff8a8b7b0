#!/usr/bin/env bash
# Side-by-side speed and peak memory of formatting and minifying one large JSON document:
# quillbarn-cli against jq, python3 -m json.tool and Node (JSON.parse + JSON.stringify).
#   bench/json_compare.sh [SIZE_MB] [ROUNDS]   (default 100 and 5; QUILLBARN_BUILD_DIR selects
#   the build)
# The commands run in turn, ROUNDS times over (run_alternated): medians, and the spread of CPU s.
# Output goes to a scratch folder and is compared with Node's, which writes numbers and strings
# the same way for this document.
set -euo pipefail
cd "$(dirname "$0")/.."

size_mb="${1:-100}"
rounds="${2:-5}"
source bench/compare_setup.sh
generate_json_document "$size_mb"

add_run "quillbarn-cli json format" /dev/null "$work/q_pretty.json" "$cli" json format "$work/input.json"
add_run "quillbarn-cli json minify" /dev/null "$work/q_compact.json" "$cli" json minify "$work/input.json"
add_run "quillbarn-cli json format < stdin" /dev/null "$work/q_stdin.json" sh -c '"$0" json format < "$1"' "$cli" "$work/input.json"
add_run "jq ." /dev/null "$work/jq_pretty.json" jq . "$work/input.json"
add_run "jq -c ." /dev/null "$work/jq_compact.json" jq -c . "$work/input.json"
add_run "python3 -m json.tool" /dev/null "$work/py_pretty.json" python3 -m json.tool "$work/input.json"
add_run "python3 -m json.tool --compact" /dev/null "$work/py_compact.json" python3 -m json.tool --compact "$work/input.json"
add_run "node parse+stringify pretty" /dev/null "$work/node_pretty.json" node bench/json_node_rewrite.mjs "$work/input.json" pretty
add_run "node parse+stringify compact" /dev/null "$work/node_compact.json" node bench/json_node_rewrite.mjs "$work/input.json" compact
run_alternated "$rounds"
echo

same() { cmp -s "$work/$1" "$work/$2" && echo "same" || echo "DIFFERENT"; }
echo "format output vs Node's: $(same q_pretty.json node_pretty.json); minify output vs Node's: $(same q_compact.json node_compact.json); from stdin vs from the file: $(same q_stdin.json q_pretty.json)"
