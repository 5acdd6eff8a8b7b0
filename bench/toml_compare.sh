#!/usr/bin/env bash
# Side-by-side speed and peak memory of JSON <> TOML on a generated lock file of PACKAGES
# packages (a Cargo.lock in shape: arrays of tables, inline arrays, checksums, plus a float, a
# date-time and Chinese text in each): quillbarn-cli toml to-json / from-json against python3's
# tomllib + json, and for the way back against python3-toml's toml.dump.
#   bench/toml_compare.sh [PACKAGES] [ROUNDS]   (defaults 100000 and 3; QUILLBARN_BUILD_DIR
#   selects the build)
# The commands run in turn, ROUNDS times over; each row gives medians and the spread. Ends by
# checking, with tomllib, that quillbarn's JSON is the lock file and that its TOML reads back as
# that JSON.
set -euo pipefail
cd "$(dirname "$0")/.."

packages="${1:-100000}"
rounds="${2:-3}"
source bench/compare_setup.sh
# Debian's python3, which the packages below are for (tomllib needs 3.11).
python=/usr/bin/python3
"$python" -c 'import toml' 2>/dev/null || install_missing python3-toml
agrees=tools/converters/json_toml/tests/tomllib_agrees.py

"$python" -c '
import random, sys
random.seed(5)
out = sys.stdout
out.write("# This file is generated.\nversion = 3\n\n")
for i in range(int(sys.argv[1])):
    out.write("[[package]]\nname = \"crate-%d\"\nversion = \"%d.%d.%d\"\n" % (i, *random.choices(range(20), k=3)))
    out.write("source = \"registry+https://github.com/rust-lang/crates.io-index\"\n")
    out.write("checksum = \"%064x\"\n" % random.getrandbits(256))
    out.write("score = %r\nreleased = 2024-%02d-%02dT%02d:30:00Z\n" % (random.random(), random.randint(1, 12), random.randint(1, 28), random.randint(0, 23)))
    out.write("description = \"匠匣 crate \\\"%d\\\"\"\n" % i)
    deps = ["crate-%d" % random.randrange(i + 1) for _ in range(random.randint(0, 4))]
    out.write("dependencies = [%s]\n\n" % ", ".join("\"%s\"" % d for d in deps))
' "$packages" > "$work/input.toml"
echo "lock file: $packages packages ($(stat -c %s "$work/input.toml") bytes of TOML); $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

to_json_py='import json, sys, tomllib
json.dump(tomllib.load(sys.stdin.buffer), sys.stdout, ensure_ascii=False, indent=2, default=str)'
to_toml_py='import json, sys, toml
toml.dump(json.load(sys.stdin), sys.stdout)'

"$cli" toml to-json < "$work/input.toml" > "$work/q.json"
add_run "quillbarn-cli toml to-json" "$work/input.toml" "$work/q.json" "$cli" toml to-json
add_run "python3 tomllib + json.dump" "$work/input.toml" "$work/py.json" "$python" -c "$to_json_py"
add_run "quillbarn-cli toml from-json --dates" "$work/q.json" "$work/q.toml" "$cli" toml from-json --dates
add_run "python3 json.load + toml.dump" "$work/q.json" "$work/py.toml" "$python" -c "$to_toml_py"
run_alternated "$rounds"
echo

"$python" "$agrees" "$work/input.toml" "$work/q.json" && echo "to JSON: the lock file as tomllib reads it" ||
  echo "to JSON: DIFFERENT from tomllib"
"$python" "$agrees" "$work/q.toml" "$work/q.json" && echo "to TOML: reads back as the same JSON" ||
  echo "to TOML: DIFFERENT JSON"
