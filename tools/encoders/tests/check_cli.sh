#!/bin/sh
# The encoders' quillbarn-cli subcommands as a terminal uses them, and GZip checked both ways
# against gzip itself. Usage: check_cli.sh QUILLBARN_CLI
set -eu
cli=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# expect NAME EXPECTED ACTUAL
expect() {
  [ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
}

expect "url encode" "a%20b%2F%E4%B8%AD" "$(printf 'a b/中' | "$cli" url encode)"
expect "url decode" "中+" "$(printf '%%e4%%b8%%ad+' | "$cli" url decode)"
expect "html encode" "&lt;b&gt; &amp;" "$(printf '<b> &' | "$cli" html encode)"
expect "html decode" "<b> ©" "$(printf '&lt;b&gt; &copy;' | "$cli" html decode)"
expect "unicode encode" '\u0041\u4e2d' "$(printf 'A中' | "$cli" unicode encode)"
expect "unicode decode" "A中" "$(printf '\\u0041\\u4E2D' | "$cli" unicode decode)"
expect "base64 encode" "5Lit" "$(printf '中' | "$cli" base64 encode)"
printf 'YQ==' > "$scratch/a.b64"
expect "base64 decode from a file" "a" "$("$cli" base64 decode "$scratch/a.b64")"

# A failure prints the tool's message on standard error and nothing on standard output.
if printf '%%zz' | "$cli" url decode > "$scratch/out" 2> "$scratch/err"; then
  fail "url decode accepted %zz"
fi
expect "url decode message" "解码失败，输入可能不是有效的 URL 编码" "$(cat "$scratch/err")"
expect "url decode output" "" "$(cat "$scratch/out")"

# JWT: header and payload, each a JSON document on lines of its own.
token='eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJpYXQiOjE1MTYyMzkwMjJ9.sig'
expect "jwt decode" '{
  "alg": "HS256",
  "typ": "JWT"
}
{
  "iat": 1516239022
}' "$(printf '%s' "$token" | "$cli" jwt decode)"
if printf 'a.b' | "$cli" jwt decode 2> "$scratch/err"; then fail "jwt decode accepted a.b"; fi
expect "jwt message" "无效的 JWT 格式（应有 3 部分）" "$(cat "$scratch/err")"

# GZip as text: Base64 that gzip reads, and back.
printf '匠匣 gzip\n' > "$scratch/text"
"$cli" gzip compress "$scratch/text" | base64 -d | gzip -d > "$scratch/text.back"
cmp "$scratch/text" "$scratch/text.back" || fail "gzip -d did not read the Base64 result"
expect "gzip decompress" "匠匣 gzip" "$(gzip -c "$scratch/text" | base64 -w0 | "$cli" gzip decompress)"

# GZip on raw bytes, checked both ways against gzip, several members included.
head -c 300000 /dev/urandom > "$scratch/bytes"
seq 1 50000 >> "$scratch/bytes"
"$cli" gzip --raw compress "$scratch/bytes" > "$scratch/ours.gz"
gzip -t "$scratch/ours.gz" || fail "gzip -t refused our member"
gzip -dc "$scratch/ours.gz" | cmp - "$scratch/bytes" || fail "gzip -d gave other bytes"
{ gzip -6 -c "$scratch/bytes"; gzip -1 -c "$scratch/text"; } > "$scratch/theirs.gz"
cat "$scratch/bytes" "$scratch/text" > "$scratch/both"
"$cli" gzip --raw decompress < "$scratch/theirs.gz" | cmp - "$scratch/both" ||
  fail "gzip --raw decompress gave other bytes"
head -c 1000 "$scratch/ours.gz" > "$scratch/cut.gz"
if "$cli" gzip --raw decompress "$scratch/cut.gz" > /dev/null 2> "$scratch/err"; then
  fail "a cut member was accepted"
fi
expect "cut member message" "解压失败: 数据不是有效的 GZip 格式" "$(cat "$scratch/err")"
if "$cli" gzip --raw > /dev/null 2>&1; then fail "gzip --raw without a verb was accepted"; fi

echo "encoders CLI: all checks passed"
