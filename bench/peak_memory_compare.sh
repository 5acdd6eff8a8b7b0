#!/usr/bin/env bash
# Peak memory and time of the operations that hold more than their input: PNG compression, XML
# format (of a laid-out and of a minified document), YAML -> JSON and the text comparison, each
# beside the same operation of a baseline build (an earlier commit, built the same way) when
# BASELINE_CLI names its CLI, in alternated rounds, and whether both wrote the same bytes.
#   bench/peak_memory_compare.sh [ROUNDS]   (default 3; QUILLBARN_BUILD_DIR selects the build)
#   BASELINE_CLI=/tmp/base/build/cli/quillbarn-cli bench/peak_memory_compare.sh
# A baseline from a commit: git archive COMMIT | tar -x -C DIR, link node_modules, and build
# there with the same cmake commands.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds="${1:-3}"
source bench/compare_setup.sh

node bench/image_generate.mjs 4000 3000 "$work/picture.ppm" "$work/picture.png"
node bench/formatters_generate.mjs xml 30 > "$work/laid_out.xml"
node -e 'const fs = require("fs");
  fs.writeFileSync(process.argv[2], fs.readFileSync(process.argv[1], "utf8").replace(/>\s+</g, "><"))' \
  "$work/laid_out.xml" "$work/minified.xml"
node bench/json_generate.mjs 30 > "$work/input.json"
"$cli" json to-yaml < "$work/input.json" > "$work/input.yaml"
node bench/text_generate.mjs lines 1000000 "$work/a.txt" "$work/b.txt"
size() { echo "$(($(stat -c %s "$1") / 1000000)) MB"; }
echo "inputs: PNG $(size "$work/picture.png"), XML $(size "$work/laid_out.xml") laid out and" \
  "$(size "$work/minified.xml") minified, YAML $(size "$work/input.yaml"), two texts of" \
  "$(size "$work/a.txt"); $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# Each case as NAME|ARGS, the output going to standard output or, for the picture, to the file
# "-o" names.
cases=("png compress|image compress $work/picture.png -o $work/OUT.png"
       "xml format, laid out|xml format $work/laid_out.xml"
       "xml format, minified|xml format $work/minified.xml"
       "yaml to-json|yaml to-json $work/input.yaml"
       "diff|diff $work/a.txt $work/b.txt")
builds=()
[ -z "${BASELINE_CLI:-}" ] || builds+=("baseline=$BASELINE_CLI")
builds+=("this=$cli")
for index in "${!cases[@]}"; do
  IFS='|' read -r name words <<< "${cases[$index]}"
  for build in "${builds[@]}"; do
    label="${build%%=*}"
    read -r -a args <<< "${words//OUT/$label.$index}"
    ALLOW_STATUS_1=yes add_run "$label: $name" /dev/null "$work/$label.$index.out" "${build#*=}" \
      "${args[@]}"
  done
done
run_alternated "$rounds"
echo

if [ -n "${BASELINE_CLI:-}" ]; then
  for index in "${!cases[@]}"; do
    same=same
    for suffix in out png; do
      [ ! -e "$work/this.$index.$suffix" ] ||
        cmp -s "$work/baseline.$index.$suffix" "$work/this.$index.$suffix" || same=DIFFERENT
    done
    echo "${cases[$index]%%|*}: output $same as the baseline's"
  done
fi
