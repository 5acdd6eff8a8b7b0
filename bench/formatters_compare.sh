#!/usr/bin/env bash
# Side-by-side speed and peak memory of the SQL, XML, HTML and CSS formatters against their
# peers, each on one generated document: quillbarn-cli against the npm package sql-formatter
# (SQL), xmllint --format (XML) and prettier (HTML, CSS).
#   bench/formatters_compare.sh [SQL_LINES] [XML_MB] [HTML_MB] [CSS_MB]   (default 15000 50 3 3)
# With QUILLBARN_BASELINE_CLI naming another build's quillbarn-cli (an earlier commit, say), its
# HTML and CSS rows stand beside the current ones, for figures before and after a change.
# The peers are installed for the benchmark only: the npm packages into a cache folder outside
# the project (QUILLBARN_BENCH_PEERS, default ~/.cache/quillbarn-bench-peers), xmllint from the
# Debian package libxml2-utils.
set -euo pipefail
cd "$(dirname "$0")/.."

sql_lines="${1:-15000}" xml_mb="${2:-50}" html_mb="${3:-3}" css_mb="${4:-3}"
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

# run NAME INPUT COMMAND...: one timed run; prints a table row.
run() {
  local name="$1" input="$2"
  shift 2
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" > "$work/output" 2> "$work/stderr" || {
    printf '| %-34s | failed: %s |\n' "$name" "$(head -c 200 "$work/stderr")"
    return
  }
  awk -v name="$name" -v bytes="$(stat -c %s "$input")" '{
    printf "| %-34s | %8.2f | %8.2f | %8d | %9.2fx |\n", name, $1, $2 + $3, $4 / 1024, $4 * 1024 / bytes
  }' "$work/time"
}

echo "| command                            |  wall s  |  CPU s   | peak MB  | peak/input |"
echo "|------------------------------------|----------|----------|----------|------------|"
run "quillbarn-cli sql format" "$work/input.sql" "$cli" sql format "$work/input.sql"
# SQLite's dialect reads every quoting form the generated SQL uses ('', "", `` and []).
run "sql-formatter -l sqlite" "$work/input.sql" \
  "$peers/node_modules/.bin/sql-formatter" -l sqlite "$work/input.sql"
run "quillbarn-cli xml format" "$work/input.xml" "$cli" xml format "$work/input.xml"
cp "$work/output" "$work/quillbarn.xml"
run "xmllint --format" "$work/input.xml" xmllint --format "$work/input.xml"
# xmllint ends its output with a line feed; the tool shows none.
xml_same=$(printf '\n' | cat "$work/quillbarn.xml" - | cmp -s - "$work/output" && echo same || echo DIFFERENT)
baseline="${QUILLBARN_BASELINE_CLI:-}"
for operation in format minify; do
  [ -z "$baseline" ] || run "baseline html $operation" "$work/input.html" \
    "$baseline" html $operation "$work/input.html"
  run "quillbarn-cli html $operation" "$work/input.html" "$cli" html $operation "$work/input.html"
done
run "prettier --parser html" "$work/input.html" \
  "$peers/node_modules/.bin/prettier" --parser html "$work/input.html"
for operation in format minify; do
  [ -z "$baseline" ] || run "baseline css $operation" "$work/input.css" \
    "$baseline" css $operation "$work/input.css"
  run "quillbarn-cli css $operation" "$work/input.css" "$cli" css $operation "$work/input.css"
done
run "prettier --parser css" "$work/input.css" \
  "$peers/node_modules/.bin/prettier" --parser css "$work/input.css"
echo
echo "XML format output vs xmllint --format's: $xml_same"
