#!/usr/bin/env bash
# Side-by-side speed of reading certificates from the command line: quillbarn-cli cert against
# openssl, on a bundle of COUNT certificates (openssl storeutl -text -certs) and on one
# certificate per process, 200 times in turn (openssl x509 -text -fingerprint).
#   bench/certificate_compare.sh [COUNT] [ROUNDS]   (default 3000 and 5; QUILLBARN_BUILD_DIR
#   selects the build); the commands run in turn, ROUNDS times over (run_alternated).
# Ends by checking the subjects and SHA-256 fingerprints of the bundle against openssl x509.
set -euo pipefail
cd "$(dirname "$0")/.."

count="${1:-3000}"
rounds="${2:-5}"
source bench/compare_setup.sh

fixtures=tools/crypto/certificate/tests/fixtures
for ((i = 0; i < count / 3; i++)); do cat "$fixtures/chain.pem" "$fixtures/self_signed.pem"; done \
  > "$work/bundle.pem"
echo "bundle: $(grep -c 'BEGIN CERTIFICATE' "$work/bundle.pem") certificates," \
  "$(($(stat -c %s "$work/bundle.pem") / 1024)) KiB; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

add_run "quillbarn-cli cert (bundle)" "$work/bundle.pem" "$work/q.txt" "$cli" cert
add_run "openssl storeutl -text" "$work/bundle.pem" "$work/o.txt" \
  openssl storeutl -noout -text -certs /dev/stdin

# one NAME COMMAND...: puts COMMAND on the self-signed certificate, 200 times in turn, on the list
# that run_alternated times.
one() {
  local name="$1"
  shift
  add_run "$name" /dev/null /dev/null bash -c 'for _ in $(seq 200); do "$@" > /dev/null; done' _ "$@"
}
one "quillbarn-cli cert x200" "$cli" cert "$fixtures/self_signed.pem"
one "openssl x509 -text x200" openssl x509 -in "$fixtures/self_signed.pem" -noout -text \
  -fingerprint -sha256
run_alternated "$rounds"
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
