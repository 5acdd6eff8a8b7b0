#!/usr/bin/env bash
# Side-by-side speed of the crypto tools against their usual peers, in one run:
#   AES-128-CBC (Base64 out and in) and HMAC-SHA-256 of a 100 MB text file: quillbarn-cli
#   against `openssl enc -a -A` and `openssl dgst -hmac`;
#   RSA-2048 generation: quillbarn-cli rsa against `openssl genpkey`, over several keys;
#   bcrypt at cost 10: the tool's operation and libxcrypt's crypt_rn (crypto_benchmark) against
#   python3's bcrypt.
#   bench/crypto_compare.sh [SIZE_MB] [RSA_KEYS]   (defaults 100 and 20; QUILLBARN_BUILD_DIR
#   selects the build). Times are CPU seconds (user + system), the best of three runs: the
#   machine may be shared. Speed is the peer's time over quillbarn's: above 1, quillbarn is faster.
# The peers are installed here, not by the project's set-up: only this script needs them.
set -euo pipefail
cd "$(dirname "$0")/.."

size_mb="${1:-100}"
rsa_keys="${2:-20}"
source bench/compare_setup.sh

# Debian's own python3, for which python3-bcrypt is built (another python3 may come first).
python=/usr/bin/python3
need_packages=()
command -v openssl > /dev/null || need_packages+=(openssl)
"$python" -c 'import bcrypt' 2> /dev/null || need_packages+=(python3-bcrypt)
install_missing "${need_packages[@]}"
benchmark="$build_dir/bench/crypto_benchmark"
[ -x "$benchmark" ] || { echo "no $benchmark: build first" >&2; exit 1; }

# A text of size_mb MB: lines of ASCII and Chinese, as typed texts are.
python3 - "$size_mb" > "$work/input.txt" <<'PY'
import sys
line = "The quick brown fox 跳过了懒狗 0123456789.\n".encode()
sys.stdout.buffer.write(line * (int(sys.argv[1]) * 1048576 // len(line)))
PY
printf 'benchmark key' > "$work/key"
key_hex=$(printf 'benchmark key\0\0\0' | od -An -tx1 | tr -d ' \n')
iv_hex=000102030405060708090a0b0c0d0e0f
echo "input: $(stat -c %s "$work/input.txt") bytes; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# cpu_seconds OUTPUT COMMAND...: the least user + system seconds of three runs (other work on a
# shared machine only ever adds), to the microsecond. Both sides read the file named on their
# command line.
cpu_seconds() {
  "$python" - "$@" <<'PY'
import resource, subprocess, sys
output, command = sys.argv[1], sys.argv[2:]
best = None
for _ in range(3):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(output, "wb") as out:
        subprocess.run(command, stdout=out, stderr=subprocess.DEVNULL, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    used = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    best = used if best is None else min(best, used)
print(f"{best:.3f}")
PY
}

# row NAME QUILLBARN_SECONDS PEER_NAME PEER_SECONDS: one table row; speed is peer / quillbarn.
row() {
  awk -v name="$1" -v q="$2" -v peer="$3" -v p="$4" 'BEGIN {
    printf "| %-24s | %9.3f | %-34s | %9.3f | %5.2fx |\n", name, q, peer, p, p / q }'
}

echo "| task                     | quillbarn | peer                               |   peer    | speed  |"
echo "|--------------------------|-----------|------------------------------------|-----------|--------|"
enc=(openssl enc -aes-128-cbc -K "$key_hex" -iv "$iv_hex" -a -A)
q=$(cpu_seconds "$work/q.b64" "$cli" aes encrypt --key-file "$work/key" "$work/input.txt")
p=$(cpu_seconds "$work/p.b64" "${enc[@]}" -in "$work/input.txt")
row "AES-128-CBC encrypt" "$q" "openssl enc -aes-128-cbc -a -A" "$p"
q=$(cpu_seconds "$work/q.txt" "$cli" aes decrypt --key-file "$work/key" "$work/q.b64")
p=$(cpu_seconds "$work/p.txt" "${enc[@]}" -d -in "$work/p.b64")
row "AES-128-CBC decrypt" "$q" "openssl enc -d -aes-128-cbc -a -A" "$p"
q=$(cpu_seconds "$work/q.mac" "$cli" hmac sha256 --key-file "$work/key" "$work/input.txt")
p=$(cpu_seconds "$work/p.mac" openssl dgst -sha256 -hmac 'benchmark key' "$work/input.txt")
row "HMAC-SHA-256" "$q" "openssl dgst -sha256 -hmac" "$p"

cmp -s "$work/q.txt" "$work/input.txt" || echo "AES round trip: DIFFERENT"
cmp -s "$work/p.txt" "$work/input.txt" || echo "openssl AES round trip: DIFFERENT"
grep -q "$(cat "$work/q.mac")" "$work/p.mac" || echo "HMAC: DIFFERENT from openssl"

rsa_loop() {
  for _ in $(seq "$rsa_keys"); do "$@" > /dev/null 2>&1; done
}
export -f rsa_loop
export rsa_keys
q=$(cpu_seconds /dev/null bash -c 'rsa_loop "$@"' _ "$cli" rsa -b 2048)
p=$(cpu_seconds /dev/null bash -c 'rsa_loop "$@"' _ \
  openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -outform DER)
row "RSA-2048 x $rsa_keys" "$q" "openssl genpkey (DER)" "$p"

# bcrypt in process: milliseconds of CPU per hash.
bcrypt_ms() {
  "$benchmark" --benchmark_filter="$1" --benchmark_min_time=2 --benchmark_format=csv 2> /dev/null |
    awk -F, 'NR > 1 { print $4 }'
}
q=$(bcrypt_ms BcryptHashCost10)
x=$(bcrypt_ms LibxcryptCost10)
p=$("$python" -c '
import bcrypt, time
salt = bcrypt.gensalt(10)
bcrypt.hashpw(b"correct horse", salt)
start = time.process_time()
for _ in range(20): bcrypt.hashpw(b"correct horse", salt)
print((time.process_time() - start) / 20 * 1000)')
row "bcrypt cost 10 (ms/hash)" "$q" "python3 bcrypt.hashpw" "$p"
row "bcrypt cost 10 (ms/hash)" "$q" "libxcrypt crypt_rn" "$x"
