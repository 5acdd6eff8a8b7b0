#!/usr/bin/env bash
# How quillbarn-cli ends when its output goes away: a closed standard output is a failure with a
# message; a reader that stops early (`| head`) ends the run quietly by SIGPIPE.
set -uo pipefail
cli="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '[%s1]' "$(printf '1,%.0s' {1..200000})" > "$work/in.json"

"$cli" json format "$work/in.json" >&- 2> "$work/closed.err"
status=$?
[ "$status" -eq 1 ] || { echo "closed output: exit $status, expected 1"; exit 1; }
grep -q '^无法写入输出: ' "$work/closed.err" || { echo "closed output: no message"; exit 1; }

"$cli" json format "$work/in.json" 2> "$work/pipe.err" | head -c 10 > /dev/null
status=${PIPESTATUS[0]}
[ "$status" -eq 141 ] || { echo "broken pipe: exit $status, expected 141 (SIGPIPE)"; exit 1; }
[ ! -s "$work/pipe.err" ] || { echo "broken pipe: unexpected message"; exit 1; }
echo "output ends: ok"
