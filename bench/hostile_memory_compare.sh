#!/usr/bin/env bash
# Peak memory of quillbarn-cli on inputs made to cost far more than their size: deep YAML flow
# nesting, Markdown of one markup character repeated or of a repeated long reference, case
# conversion of a large text, and JSONPath "$..*" on a deep document. Side by side with a
# baseline build (an earlier commit, built the same way) when BASELINE_CLI names its CLI.
#   bench/hostile_memory_compare.sh [CASE_MB]   (default 256: the size of the case-conversion text)
#   BASELINE_CLI=/tmp/base/build/cli/quillbarn-cli bench/hostile_memory_compare.sh 1024
# A baseline from a commit: git archive COMMIT | tar -x -C DIR, link node_modules, and build
# there with the same cmake commands.
set -euo pipefail
cd "$(dirname "$0")/.."

case_mb="${1:-256}"
source bench/compare_setup.sh

python3 - "$work" "$case_mb" <<'EOF'
import sys
work, case_mb = sys.argv[1], int(sys.argv[2])
def write(name, text):
    with open(f"{work}/{name}", "w") as f:
        f.write(text)
write("brackets.yaml", "[" * 10_000_000)
write("braces.yaml", "{" * 10_000_000)
write("items.yaml", "[x, " * 1_000_000)
write("ampersands.md", "&" * 2_000_000)
write("brackets.md", "[" * 2_000_000)
write("reference.md", "[x]: /" + "u" * 1_100_000 + "\n\n" + "[x]" * 1000)
write("deep.json", "[" * 100_000 + "]" * 100_000)
words = "Hello wORLD straße ΟΔΟΣ foo_bar baz-qux 世界 naïve ".encode()
with open(f"{work}/case.txt", "wb") as f:
    for _ in range(case_mb * 1048576 // len(words)):
        f.write(words)
EOF

# row NAME INPUT ARGS...: peak MB and the first line of what each CLI said, or its exit status.
row() {
  local name="$1" input="$2"
  shift 2
  local cells="" cli_under_test
  for cli_under_test in ${BASELINE_CLI:-} "$cli"; do
    local status=0
    /usr/bin/time -f '%M' -o "$work/time" "$cli_under_test" "$@" "$work/$input" \
      > /dev/null 2> "$work/stderr" || status=$?
    local said
    said="$(head -1 "$work/stderr")"
    [ -n "$said" ] || said="exit $status"
    cells+="$(printf ' %8d | %s |' "$(( $(tail -1 "$work/time") / 1024 ))" "$said")"
  done
  printf '| %-24s | %8.1f |%s\n' "$name" "$(stat -c %s "$work/$input" | awk '{ print $1 / 1e6 }')" \
    "$cells"
}

header="| case                     | input MB |"
[ -z "${BASELINE_CLI:-}" ] || header+=" baseline peak MB | baseline says |"
echo "$header peak MB | says |"
echo "|---|---|---|---|$([ -z "${BASELINE_CLI:-}" ] || echo '---|---|')"
row "yaml: 10 MB of [" brackets.yaml yaml to-json
row "yaml: 10 MB of {" braces.yaml yaml to-json
row "yaml: [x, repeated" items.yaml yaml to-json
row "markdown: 2 MB of &" ampersands.md markdown
row "markdown: 2 MB of [" brackets.md markdown
row "markdown: long reference" reference.md markdown
row "case upper" case.txt case upper
row "case camel" case.txt case camel
row "jsonpath \$..* deep" deep.json jsonpath '$..*'
