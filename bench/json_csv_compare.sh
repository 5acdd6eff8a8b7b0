#!/usr/bin/env bash
# Side-by-side speed and peak memory of JSON <> CSV on an array of ROWS generated flat records
# (numbers, text with separators, quotes and line breaks, booleans, null): quillbarn-cli
# json-to-csv / csv-to-json against python3's json + csv modules, Miller (mlr) and jq's @csv.
#   bench/json_csv_compare.sh [ROWS] [ROUNDS]   (default 200000 and 5; QUILLBARN_BUILD_DIR selects
#   the build)
# The commands run in turn, ROUNDS times over (run_alternated): medians, and the spread of CPU s.
# Ends by checking that quillbarn's CSV is byte for byte python's, and that both read it back
# to the same records.
set -euo pipefail
cd "$(dirname "$0")/.."

rows="${1:-200000}"
rounds="${2:-5}"
source bench/compare_setup.sh
command -v mlr > /dev/null || install_missing miller

python3 -c '
import json, random, sys
random.seed(2)
words = ["匠匣", "alpha", "beta, gamma", "say \"hi\"", "two\nlines", "semi;colon", ""]
records = [{"id": i, "name": random.choice(words), "score": round(random.uniform(0, 100), 2),
            "active": random.random() < 0.5, "note": None if i % 7 == 0 else random.choice(words)}
           for i in range(int(sys.argv[1]))]
json.dump(records, sys.stdout, ensure_ascii=False)
' "$rows" > "$work/input.json"
echo "table: $rows records ($(stat -c %s "$work/input.json") bytes of JSON); $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

to_csv_py='import csv, json, sys
records = json.load(sys.stdin)
header = list(dict.fromkeys(key for record in records for key in record))
def field(value):
    if value is None: return ""
    if value is True or value is False: return "true" if value else "false"
    return value
writer = csv.writer(sys.stdout, lineterminator="\r\n")
writer.writerow(header)
for record in records:
    writer.writerow([field(record.get(key)) for key in header])'
to_json_py='import csv, json, sys
json.dump(list(csv.DictReader(sys.stdin)), sys.stdout, ensure_ascii=False, indent=2)'
jq_csv='(.[0] | keys_unsorted) as $keys | $keys, (.[] | [.[$keys[]]]) | @csv'

add_run "quillbarn-cli json-to-csv" "$work/input.json" "$work/q.csv" "$cli" json-to-csv
add_run "python3 json + csv.writer" "$work/input.json" "$work/py.csv" python3 -c "$to_csv_py"
add_run "mlr --ijson --ocsv cat" "$work/input.json" "$work/mlr.csv" mlr --ijson --ocsv cat
add_run "jq -r @csv" "$work/input.json" "$work/jq.csv" jq -r "$jq_csv"
add_run "quillbarn-cli csv-to-json" "$work/q.csv" "$work/q.json" "$cli" csv-to-json
add_run "python3 csv.DictReader + json" "$work/py.csv" "$work/py.json" python3 -c "$to_json_py"
add_run "mlr --icsv --ojson cat" "$work/py.csv" "$work/mlr.json" mlr --icsv --ojson cat
run_alternated "$rounds"
echo

cmp -s "$work/q.csv" "$work/py.csv" && echo "CSV: same bytes as python3" || echo "CSV: DIFFERENT from python3"
same_records='import json, sys
a, b = (json.load(open(path)) for path in sys.argv[1:])
print("read back: same records" if a == b else "read back: DIFFERENT records")'
python3 -c "$same_records" "$work/q.json" "$work/py.json"
