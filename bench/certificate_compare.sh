#!/usr/bin/env bash
# Side-by-side speed of reading certificates from the command line: quillbarn-cli cert against
# openssl, on a bundle of COUNT certificates (openssl storeutl -text -certs) and on one
# certificate per process, 200 times in turn (openssl x509 -text -fingerprint).
#   bench/certificate_compare.sh [COUNT]      (default 3000; QUILLBARN_BUILD_DIR selects the build)
# Ends by checking the subjects and SHA-256 fingerprints of the bundle against openssl x509.
set -euo pipefail
cd "$(dirname "$0")/.."

count="${1:-3000}"
source bench/compare_setup.sh

fixtures=tools/crypto/certificate/tests/fixtures
for ((i = 0; i < count / 3; i++)); do cat "$fixtures/chain.pem" "$fixtures/self_signed.pem"; done \
  > "$work/bundle.pem"
echo "bundle: $(grep -c 'BEGIN CERTIFICATE' "$work/bundle.pem") certificates," \
  "$(($(stat -c %s "$work/bundle.pem") / 1024)) KiB; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

echo "| command                        |  wall s  |  CPU s   | peak MiB |"
echo "|--------------------------------|----------|----------|----------|"
best_row "quillbarn-cli cert (bundle)" bundle.pem q.txt "$cli" cert
best_row "openssl storeutl -text" bundle.pem o.txt \
  openssl storeutl -noout -text -certs /dev/stdin

# one NAME COMMAND...: runs COMMAND on the self-signed certificate 200 times in turn.
one() {
  local name="$1"
  shift
  /usr/bin/time -f '%e %U %S' -o "$work/time" bash -c \
    'for _ in $(seq 200); do "$@" > /dev/null; done' _ "$@"
  awk -v name="$name" '{ printf "| %-30s | %8.2f | %8.2f | %8s |\n", name, $1, $2 + $3, "-" }' \
    "$work/time"
}
one "quillbarn-cli cert x200" "$cli" cert "$fixtures/self_signed.pem"
one "openssl x509 -text x200" openssl x509 -in "$fixtures/self_signed.pem" -noout -text \
  -fingerprint -sha256
echo

# The first 30 certificates one by one through openssl x509: the same subjects and fingerprints.
awk -v dir="$work" '/BEGIN CERTIFICATE/ { n++ } n && n <= 30 { print > (dir "/one_" n ".pem") }' \
  "$work/bundle.pem"
for ((i = 1; i <= 30; i++)); do
  openssl x509 -in "$work/one_$i.pem" -noout -nameopt oneline,-esc_msb -subject -fingerprint -sha256 |
    sed 's/^subject=/主题: /; s/^sha256 Fingerprint=/SHA-256 指纹: /'
done > "$work/o_fields.txt"
# Taken whole before the cut, so pipefail sees no broken pipe.
grep -E '^(主题|SHA-256 指纹): ' "$work/q.txt" > "$work/q_fields.txt"
head -n 60 "$work/q_fields.txt" | cmp -s - "$work/o_fields.txt" &&
  echo "first 30 certificates: same subjects and SHA-256 fingerprints as openssl x509" ||
  echo "first 30 certificates: DIFFERENT from openssl x509"
