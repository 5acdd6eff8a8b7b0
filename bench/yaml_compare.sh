#!/usr/bin/env bash
# Side-by-side speed and peak memory of JSON -> YAML -> JSON on one generated document:
# quillbarn-cli against PyYAML on libyaml (python3 with CSafeDumper / CSafeLoader).
#   bench/yaml_compare.sh [SIZE_MB] [ROUNDS]   (default 20 and 5; QUILLBARN_BUILD_DIR selects
#   the build)
# The commands run in turn, ROUNDS times over (run_alternated): medians, and the spread of CPU s.
# Ends by checking that quillbarn's round trip gives back the input document.
set -euo pipefail
cd "$(dirname "$0")/.."

python3 -c 'import yaml; yaml.CSafeLoader' 2>/dev/null ||
  { echo "needs PyYAML with libyaml (Debian package python3-yaml)" >&2; exit 1; }

size_mb="${1:-20}"
rounds="${2:-5}"
source bench/compare_setup.sh
generate_json_document "$size_mb"

to_yaml_py='import json, sys, yaml
yaml.dump(json.load(sys.stdin), sys.stdout, Dumper=yaml.CSafeDumper, sort_keys=False,
          allow_unicode=True)'
to_json_py='import json, sys, yaml
json.dump(yaml.load(sys.stdin, Loader=yaml.CSafeLoader), sys.stdout, indent=2,
          ensure_ascii=False)'

add_run "quillbarn-cli json to-yaml" "$work/input.json" "$work/q.yaml" "$cli" json to-yaml
add_run "quillbarn-cli yaml to-json" "$work/q.yaml" "$work/q.json" "$cli" yaml to-json
add_run "PyYAML (libyaml) JSON -> YAML" "$work/input.json" "$work/py.yaml" python3 -c "$to_yaml_py"
add_run "PyYAML (libyaml) YAML -> JSON" "$work/py.yaml" "$work/py.json" python3 -c "$to_json_py"
run_alternated "$rounds"
echo

"$cli" json minify < "$work/input.json" > "$work/input.min.json"
"$cli" json minify < "$work/q.json" > "$work/q.min.json"
cmp -s "$work/input.min.json" "$work/q.min.json" && echo "round trip: same document" ||
  echo "round trip: DIFFERENT"
