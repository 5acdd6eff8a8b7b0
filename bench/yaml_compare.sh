#!/usr/bin/env bash
# Side-by-side speed and peak memory of JSON -> YAML -> JSON on one generated document:
# quillbarn-cli against PyYAML on libyaml (python3 with CSafeDumper / CSafeLoader).
#   bench/yaml_compare.sh [SIZE_MB]      (default 20; QUILLBARN_BUILD_DIR selects the build)
# Ends by checking that quillbarn's round trip gives back the input document.
set -euo pipefail
cd "$(dirname "$0")/.."

python3 -c 'import yaml; yaml.CSafeLoader' 2>/dev/null ||
  { echo "needs PyYAML with libyaml (Debian package python3-yaml)" >&2; exit 1; }

size_mb="${1:-20}"
source bench/compare_setup.sh
generate_json_document "$size_mb"

# run NAME INPUT OUTPUT COMMAND...: one timed run; prints a table row with MB of input per CPU
# second (the machine may be shared, so CPU time says more than wall time).
run() {
  local name="$1" input="$2" output="$3"
  shift 3
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" < "$work/$input" > "$work/$output" \
    2> "$work/stderr" || {
    printf '| %-30s | failed: %s |\n' "$name" "$(head -c 200 "$work/stderr")"
    return
  }
  awk -v name="$name" -v bytes="$(stat -c %s "$work/$input")" '{
    printf "| %-30s | %8.2f | %8.2f | %8.1f | %8d |\n", name, $1, $2 + $3, bytes / 1048576 / ($2 + $3), $4 / 1024
  }' "$work/time"
}

to_yaml_py='import json, sys, yaml
yaml.dump(json.load(sys.stdin), sys.stdout, Dumper=yaml.CSafeDumper, sort_keys=False,
          allow_unicode=True)'
to_json_py='import json, sys, yaml
json.dump(yaml.load(sys.stdin, Loader=yaml.CSafeLoader), sys.stdout, indent=2,
          ensure_ascii=False)'

echo "| command                        |  wall s  |  CPU s   | MB/CPU s | peak MB  |"
echo "|--------------------------------|----------|----------|----------|----------|"
run "quillbarn-cli json to-yaml" input.json q.yaml "$cli" json to-yaml
run "quillbarn-cli yaml to-json" q.yaml q.json "$cli" yaml to-json
run "PyYAML (libyaml) JSON -> YAML" input.json py.yaml python3 -c "$to_yaml_py"
run "PyYAML (libyaml) YAML -> JSON" py.yaml py.json python3 -c "$to_json_py"
echo

"$cli" json minify < "$work/input.json" > "$work/input.min.json"
"$cli" json minify < "$work/q.json" > "$work/q.min.json"
cmp -s "$work/input.min.json" "$work/q.min.json" && echo "round trip: same document" ||
  echo "round trip: DIFFERENT"
