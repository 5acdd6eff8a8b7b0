#!/usr/bin/env bash
# Side-by-side speed and peak memory of XML <> JSON on a generated feed of RECORDS entries
# (attributes, namespaces, repeated elements, escaped and Chinese text): quillbarn-cli
# xml to-json / json to-xml against xmltodict (python3, on expat), which follows the same
# convention.
#   bench/xml_json_compare.sh [RECORDS] [ROUNDS]   (default 200000 and 5; QUILLBARN_BUILD_DIR selects
#   the build)
# The commands run in turn, ROUNDS times over (run_alternated): medians, and the spread of CPU s.
# Ends by checking that both read the feed to the same JSON, and that quillbarn's XML reads back
# to it too.
set -euo pipefail
cd "$(dirname "$0")/.."

records="${1:-200000}"
rounds="${2:-5}"
source bench/compare_setup.sh
python3 -c 'import xmltodict' 2>/dev/null || install_missing python3-xmltodict

python3 -c '
import random, sys
from xml.sax.saxutils import escape, quoteattr
random.seed(3)
words = ["匠匣", "alpha & beta", "<tag>", "say \"hi\"", "two\nlines", "plain"]
out = sys.stdout
out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><feed xmlns=\"urn:feed\" xmlns:m=\"urn:meta\">")
for i in range(int(sys.argv[1])):
    out.write("<entry id=\"%d\" m:rank=%s><title>%s</title>" % (i, quoteattr(str(random.random())), escape(random.choice(words))))
    for tag in random.sample(words, random.randint(0, 3)):
        out.write("<m:tag>%s</m:tag>" % escape(tag))
    out.write("<empty/><note lang=\"zh\">%s</note></entry>" % escape(random.choice(words)))
out.write("</feed>")
' "$records" > "$work/input.xml"
echo "feed: $records entries ($(stat -c %s "$work/input.xml") bytes of XML); $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

to_json_py='import json, sys, xmltodict
json.dump(xmltodict.parse(sys.stdin.buffer), sys.stdout, ensure_ascii=False, indent=2)'
to_xml_py='import json, sys, xmltodict
xmltodict.unparse(json.load(sys.stdin), sys.stdout, pretty=True, indent="  ",
                  short_empty_elements=True)'

add_run "quillbarn-cli xml to-json" "$work/input.xml" "$work/q.json" "$cli" xml to-json
add_run "xmltodict.parse + json.dump" "$work/input.xml" "$work/py.json" python3 -c "$to_json_py"
add_run "quillbarn-cli json to-xml" "$work/q.json" "$work/q.xml" "$cli" json to-xml
add_run "json.load + xmltodict.unparse" "$work/q.json" "$work/py.xml" python3 -c "$to_xml_py"
run_alternated "$rounds"
echo

"$cli" xml to-json < "$work/q.xml" > "$work/back.json"
same='import json, sys
a, b, c = (json.load(open(path)) for path in sys.argv[1:])
print("to JSON: same as xmltodict" if a == b else "to JSON: DIFFERENT from xmltodict")
print("read back: same JSON" if a == c else "read back: DIFFERENT JSON")'
python3 -c "$same" "$work/q.json" "$work/py.json" "$work/back.json"
