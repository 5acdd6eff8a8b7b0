#!/usr/bin/env bash
# Side-by-side speed and peak memory of the SQL, XML, HTML and CSS formatters against their
# peers, each on one generated document: quillbarn-cli against the npm package sql-formatter
# (SQL), xmllint --format (XML) and prettier (HTML, CSS).
#   bench/formatters_compare.sh [SQL_LINES] [XML_MB] [HTML_MB] [CSS_MB] [ROUNDS]
#     (default 15000 50 3 3 5; the commands run in turn, ROUNDS times over: run_alternated)
# With QUILLBARN_BASELINE_CLI naming another build's quillbarn-cli (an earlier commit, say), its
# HTML and CSS rows stand beside the current ones, for figures before and after a change.
# The peers are installed for the benchmark only: the npm packages into a cache folder outside
# the project (QUILLBARN_BENCH_PEERS, default ~/.cache/quillbarn-bench-peers), xmllint from the
# Debian package libxml2-utils.
set -euo pipefail
cd "$(dirname "$0")/.."

sql_lines="${1:-15000}" xml_mb="${2:-50}" html_mb="${3:-3}" css_mb="${4:-3}" rounds="${5:-5}"
source bench/compare_setup.sh
peers="${QUILLBARN_BENCH_PEERS:-$HOME/.cache/quillbarn-bench-peers}"
command -v xmllint >/dev/null || { echo "needs xmllint (Debian package libxml2-utils)" >&2; exit 1; }
if [ ! -x "$peers/node_modules/.bin/prettier" ] || [ ! -x "$peers/node_modules/.bin/sql-formatter" ]; then
  mkdir -p "$peers"
  npm install --prefix "$peers" --no-audit --no-fund --silent sql-formatter prettier >&2
fi

node bench/formatters_generate.mjs sql "$sql_lines" > "$work/input.sql"
node bench/formatters_generate.mjs xml "$xml_mb" > "$work/input.xml"
node bench/formatters_generate.mjs html "$html_mb" > "$work/input.html"
node bench/formatters_generate.mjs css "$css_mb" > "$work/input.css"
echo "inputs: SQL $(wc -l < "$work/input.sql") lines, XML $xml_mb MB, HTML $html_mb MB, CSS $css_mb MB;" \
  "$(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "peers: sql-formatter $("$peers/node_modules/.bin/sql-formatter" --version)," \
  "prettier $("$peers/node_modules/.bin/prettier" --version), $(xmllint --version 2>&1 | head -1)"
echo

# run NAME COMMAND...: puts COMMAND, its output kept in $work/output, on the list that
# run_alternated times.
run() {
  local name="$1"
  shift
  add_run "$name" /dev/null "$work/output" "$@"
}

run "quillbarn-cli sql format" "$cli" sql format "$work/input.sql"
# SQLite's dialect reads every quoting form the generated SQL uses ('', "", `` and []).
run "sql-formatter -l sqlite" "$peers/node_modules/.bin/sql-formatter" -l sqlite "$work/input.sql"
add_run "quillbarn-cli xml format" /dev/null "$work/quillbarn.xml" "$cli" xml format "$work/input.xml"
add_run "xmllint --format" /dev/null "$work/xmllint.xml" xmllint --format "$work/input.xml"
baseline="${QUILLBARN_BASELINE_CLI:-}"
for operation in format minify; do
  [ -z "$baseline" ] || run "baseline html $operation" "$baseline" html $operation "$work/input.html"
  run "quillbarn-cli html $operation" "$cli" html $operation "$work/input.html"
done
run "prettier --parser html" "$peers/node_modules/.bin/prettier" --parser html "$work/input.html"
for operation in format minify; do
  [ -z "$baseline" ] || run "baseline css $operation" "$baseline" css $operation "$work/input.css"
  run "quillbarn-cli css $operation" "$cli" css $operation "$work/input.css"
done
run "prettier --parser css" "$peers/node_modules/.bin/prettier" --parser css "$work/input.css"
run_alternated "$rounds"
echo
# xmllint ends its output with a line feed; the tool shows none.
xml_same=$(printf '\n' | cat "$work/quillbarn.xml" - | cmp -s - "$work/xmllint.xml" && echo same ||
  echo DIFFERENT)
echo "XML format output vs xmllint --format's: $xml_same"
