#!/usr/bin/env bash
# Side-by-side speed of "JWT 签名/验证" against PyJWT (python3-jwt on python3-cryptography, both
# on OpenSSL), in one run: microseconds of CPU per token signed and per token verified, for each
# algorithm, both sides in process and given the key as PEM text each time, as the tool is.
# Before timing, tokens quillbarn-cli signs are verified by PyJWT, so the two agree.
#   bench/jwt_compare.sh   (QUILLBARN_BUILD_DIR selects the build). Speed is PyJWT's time over
#   quillbarn's: above 1, quillbarn is faster.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/compare_setup.sh

# Debian's own python3, for which python3-jwt is built (another python3 may come first).
python=/usr/bin/python3
"$python" -c 'import jwt, cryptography' 2> /dev/null || install_missing python3-jwt python3-cryptography
benchmark="$build_dir/bench/crypto_benchmark"
[ -x "$benchmark" ] || { echo "no $benchmark: build first" >&2; exit 1; }
echo "$(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"

printf 'benchmark key' > "$work/secret"
openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$work/RS256.pem" 2> /dev/null
cp "$work/RS256.pem" "$work/PS256.pem"
openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out "$work/ES256.pem"
openssl genpkey -algorithm ED25519 -out "$work/EdDSA.pem"
payload='{"sub":"1234567890","name":"张三","iat":1516239022,"exp":1900000000,"scope":"read write"}'
printf '%s' "$payload" > "$work/payload.json"
for alg in HS256 RS256 PS256 ES256 EdDSA; do
  key="$work/$alg.pem"
  [ "$alg" = HS256 ] && key="$work/secret"
  [ "$alg" = HS256 ] || openssl pkey -in "$key" -pubout -out "$work/$alg.pub"
  "$cli" jwt-sign sign --key-file "$key" --header "{\"alg\":\"$alg\",\"typ\":\"JWT\"}" \
    "$work/payload.json" > "$work/$alg.jwt"
  "$python" - "$alg" "$work" <<'PY' || echo "$alg: PyJWT REFUSES quillbarn's token"
import jwt, sys
alg, work = sys.argv[1:]
key = open(f"{work}/secret" if alg == "HS256" else f"{work}/{alg}.pub").read()
jwt.decode(open(f"{work}/{alg}.jwt").read().strip(), key, algorithms=[alg])
PY
done

# Microseconds of CPU per call of each quillbarn benchmark, by name.
"$benchmark" --benchmark_filter='^Jwt' --benchmark_min_time=1 --benchmark_format=csv 2> /dev/null |
  awk -F, 'NR > 1 { gsub(/"/, "", $1); print $1, $4 }' > "$work/quillbarn"
# The same for PyJWT, with its own keys of the same kinds.
"$python" - "$work" "$payload" > "$work/pyjwt" <<'PY'
import json, jwt, sys, time
work, payload = sys.argv[1], json.loads(sys.argv[2])
def per_call(f):
    f()
    runs, start = 0, time.process_time()
    while time.process_time() - start < 1:
        f(); runs += 1
    return (time.process_time() - start) / runs * 1e6
for alg in ["HS256", "RS256", "PS256", "ES256", "EdDSA"]:
    private = "benchmark key" if alg == "HS256" else open(f"{work}/{alg}.pem").read()
    public = "benchmark key" if alg == "HS256" else open(f"{work}/{alg}.pub").read()
    token = jwt.encode(payload, private, algorithm=alg)
    print(f"JwtSign/{alg}", per_call(lambda: jwt.encode(payload, private, algorithm=alg)))
    print(f"JwtVerify/{alg}", per_call(lambda: jwt.decode(token, public, algorithms=[alg])))
PY

echo "| task (us of CPU per token) | quillbarn | PyJWT     | speed  |"
echo "|----------------------------|-----------|-----------|--------|"
awk 'NR == FNR { peer[$1] = $2; next }
  { printf "| %-26s | %9.1f | %9.1f | %5.2fx |\n", $1, $2, peer[$1], peer[$1] / $2 }' \
  "$work/pyjwt" "$work/quillbarn"
