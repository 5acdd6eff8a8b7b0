#!/usr/bin/env bash
# Side-by-side speed and peak memory of the text tools' CLI against the standard commands:
#   comparison of two 1,000,000-line files with 1 % of lines changed, against GNU diff;
#   statistics of 100 MB of text, against wc -lwm (UTF-8 locale, so characters are counted);
#   Markdown of a 10 MB document, against the cmark-gfm command with the same extensions.
#   bench/text_compare.sh [LINES] [STATS_MB] [MARKDOWN_MB] [ROUNDS]
#   (QUILLBARN_BUILD_DIR selects the build)
# The commands run in turn, ROUNDS times over (default 5); each row gives medians and the spread.
set -euo pipefail
cd "$(dirname "$0")/.."

lines="${1:-1000000}"
stats_mb="${2:-100}"
markdown_mb="${3:-10}"
rounds="${4:-5}"
source bench/compare_setup.sh
command -v cmark-gfm >/dev/null || install_missing cmark-gfm

node bench/text_generate.mjs lines "$lines" "$work/a.txt" "$work/b.txt"
node bench/text_generate.mjs prose "$stats_mb" "$work/prose.txt"
node bench/text_generate.mjs markdown "$markdown_mb" "$work/doc.md"
echo "inputs: two files of $lines lines ($(stat -c %s "$work/a.txt") bytes each, $(diff "$work/a.txt" "$work/b.txt" | grep -c '^<') lines changed);" \
  "$(stat -c %s "$work/prose.txt") bytes of text; $(stat -c %s "$work/doc.md") bytes of Markdown;" \
  "$(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# GNU diff lists every line as quillbarn-cli does ("  ", "- ", "+ "), so both write the same
# amount. quillbarn-cli adds its summary line first and, for files that end in a line break, the
# empty last line it sees after it.
full_listing=(--unchanged-line-format='  %L' --old-line-format='- %L' --new-line-format='+ %L')
add_run "quillbarn-cli diff" /dev/null "$work/q_diff.txt" "$cli" diff "$work/a.txt" "$work/b.txt"
ALLOW_STATUS_1=yes add_run "diff (GNU), full listing" /dev/null "$work/gnu_diff.txt" \
  diff "${full_listing[@]}" "$work/a.txt" "$work/b.txt"
add_run "quillbarn-cli stats" /dev/null "$work/q_stats.txt" "$cli" stats "$work/prose.txt"
add_run "wc -lwm (C.UTF-8)" /dev/null "$work/wc.txt" env LC_ALL=C.UTF-8 wc -lwm "$work/prose.txt"
add_run "quillbarn-cli markdown" /dev/null "$work/q_doc.html" "$cli" markdown "$work/doc.md"
add_run "cmark-gfm -e table,strikethrough,autolink,tasklist" /dev/null "$work/cmark_doc.html" \
  cmark-gfm -e table -e strikethrough -e autolink -e tasklist "$work/doc.md"
run_alternated "$rounds"
echo

# The same answers: changed lines, line counts, and the HTML.
tail -n +2 "$work/q_diff.txt" | sed '$ { /^  $/d }' | cmp -s - "$work/gnu_diff.txt" &&
  echo "diff listing: same" ||
  echo "diff listing: differs from GNU diff's"
echo "quillbarn-cli stats: $(tr '\n' ' ' < "$work/q_stats.txt")"
echo "wc -lwm: $(cat "$work/wc.txt")"
cmp -s "$work/q_doc.html" "$work/cmark_doc.html" && echo "Markdown HTML: same" ||
  echo "Markdown HTML: differs from cmark-gfm's"
