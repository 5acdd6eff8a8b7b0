#!/usr/bin/env bash
# quillbarn-cli and its helper programs: quillbarn-cli itself loads no library beyond the C
# library (its start is that of a coreutils tool), and each command it hands on reaches its helper
# with its arguments, its input and its output, as the same command run in one program would.
#   check_programs.sh QUILLBARN_CLI LIBRARY...   (the libraries it may load)
set -uo pipefail
cli="$1"
shift
allowed=" $* "
fail() {
  echo "check_programs: $*"
  exit 1
}

for library in $(readelf -d "$cli" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  [[ $allowed == *" $library "* ]] ||
    fail "quillbarn-cli loads $library; a tool that needs a library belongs to a helper program"
done

# COMMAND... with INPUT on standard input must print EXPECTED.
expect() {
  local input="$1" expected="$2" actual
  shift 2
  actual=$(printf '%s' "$input" | "$cli" "$@" 2>&1) || fail "$* failed: $actual"
  [ "$actual" = "$expected" ] || fail "$* printed '$actual', not '$expected'"
}
expect 'abc' "$(printf abc | sha256sum | cut -d' ' -f1)" hash sha256
expect '' '"900150983cd24fb0d6963f7d28e17f72"' invoke hash_text '{"text":"abc","algorithm":"md5"}'
expect 'a: [1]' $'{\n  "a": [\n    1\n  ]\n}' yaml to-json
expect '<a><b/></a>' $'<a>\n  <b/>\n</a>' xml format
expect 'σοφός' 'ΣΟΦΌΣ' case upper
expect '' $'二进制 (2): 11111111\n八进制 (8): 377\n十进制 (10): 255\n十六进制 (16): FF' base 16 ff
expect '# 匠匣' '<h1>匠匣</h1>' markdown
roundtrip=$(printf '匠匣%.0s' {1..1000} | "$cli" gzip --raw compress | gzip -dc) ||
  fail "gzip --raw compress gave no GZip"
[ "$roundtrip" = "$(printf '匠匣%.0s' {1..1000})" ] || fail "gzip --raw compress changed the text"
# A failure is the helper's own, with its status and message.
printf '[1,' | "$cli" yaml to-json > /dev/null 2>&1
[ $? -eq 1 ] || fail "a failing helper's status was not 1"
echo "programs: ok"
