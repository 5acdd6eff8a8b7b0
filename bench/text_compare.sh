#!/usr/bin/env bash
# Side-by-side speed and peak memory of the text tools' CLI against the standard commands:
#   comparison of two 1,000,000-line files with 1 % of lines changed, against GNU diff;
#   statistics of 100 MB of text, against wc -lwm (UTF-8 locale, so characters are counted);
#   Markdown of a 10 MB document, against the cmark-gfm command with the same extensions.
#   bench/text_compare.sh [LINES] [STATS_MB] [MARKDOWN_MB]   (QUILLBARN_BUILD_DIR selects the build)
# Each row is one run; outputs go to a scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."

lines="${1:-1000000}"
stats_mb="${2:-100}"
markdown_mb="${3:-10}"
source bench/compare_setup.sh
command -v cmark-gfm >/dev/null || install_missing cmark-gfm

node bench/text_generate.mjs lines "$lines" "$work/a.txt" "$work/b.txt"
node bench/text_generate.mjs prose "$stats_mb" "$work/prose.txt"
node bench/text_generate.mjs markdown "$markdown_mb" "$work/doc.md"
echo "inputs: two files of $lines lines ($(stat -c %s "$work/a.txt") bytes each, $(diff "$work/a.txt" "$work/b.txt" | grep -c '^<') lines changed);" \
  "$(stat -c %s "$work/prose.txt") bytes of text; $(stat -c %s "$work/doc.md") bytes of Markdown;" \
  "$(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# run NAME OUTPUT COMMAND...: one timed run; prints a table row. diff's status 1 (files differ)
# is success.
run() {
  local name="$1" output="$2"
  shift 2
  local status=0
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" > "$work/$output" 2> "$work/stderr" || status=$?
  if [ "$status" -gt 1 ]; then
    printf '| %-50s | failed: %s |\n' "$name" "$(head -c 200 "$work/stderr")"
    return
  fi
  # The last line: time puts a note of a non-zero status above the figures.
  tail -n 1 "$work/time" |
    awk -v name="$name" '{ printf "| %-50s | %8.2f | %8.2f | %8d |\n", name, $1, $2 + $3, $4 / 1024 }'

}

echo "| command                                            |  wall s  |  CPU s   | peak MB  |"
echo "|----------------------------------------------------|----------|----------|----------|"
run "quillbarn-cli diff" q_diff.txt "$cli" diff "$work/a.txt" "$work/b.txt"
run "diff (GNU)" gnu_diff.txt diff "$work/a.txt" "$work/b.txt"
run "quillbarn-cli stats" q_stats.txt "$cli" stats "$work/prose.txt"
run "wc -lwm (C.UTF-8)" wc.txt env LC_ALL=C.UTF-8 wc -lwm "$work/prose.txt"
run "quillbarn-cli markdown" q_doc.html "$cli" markdown "$work/doc.md"
run "cmark-gfm -e table,strikethrough,autolink,tasklist" cmark_doc.html \
  cmark-gfm -e table -e strikethrough -e autolink -e tasklist "$work/doc.md"
echo

# The same answers: changed lines, line counts, and the HTML.
changed_q=$(grep -c '^- ' "$work/q_diff.txt" || true)
changed_gnu=$(grep -c '^< ' "$work/gnu_diff.txt" || true)
echo "removed lines: quillbarn-cli $changed_q, GNU diff $changed_gnu"
echo "quillbarn-cli stats: $(tr '\n' ' ' < "$work/q_stats.txt")"
echo "wc -lwm: $(cat "$work/wc.txt")"
cmp -s "$work/q_doc.html" "$work/cmark_doc.html" && echo "Markdown HTML: same" ||
  echo "Markdown HTML: differs from cmark-gfm's"
