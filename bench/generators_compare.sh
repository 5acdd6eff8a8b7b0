#!/usr/bin/env bash
# Side-by-side speed of the generators' command line against the usual tools, in one run:
# SHA-256 and MD5 of one random file against `openssl dgst`, and 1,000,000 UUIDs and passwords
# against python3's uuid and secrets modules.
#   bench/generators_compare.sh [SIZE_MB]    (default 100; QUILLBARN_BUILD_DIR selects the build)
# Each timing is the best of a few runs (five for digests, one for the slow python3 passwords), the
# two sides taking turns; digests are checked against openssl's. The speed-up is the peer's time over ours.
set -euo pipefail
cd "$(dirname "$0")/.."

size_mb="${1:-100}"
count=1000000
source bench/compare_setup.sh

head -c "$((size_mb * 1024 * 1024))" /dev/urandom > "$work/input.bin"
echo "input: $size_mb MB of random bytes; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# duel RUNS OURS_CMD -- PEER_CMD: runs the two alternately RUNS times each (so that a change of
# load touches both) and sets $ours and $peer to the best wall time of each, in seconds; outputs
# go to $work/ours.txt and $work/peer.txt.
duel() {
  local runs="$1"
  shift
  local -a mine=() theirs=()
  while [ "$1" != "--" ]; do mine+=("$1"); shift; done
  shift
  theirs=("$@")
  ours=999
  peer=999
  for _ in $(seq "$runs"); do
    ours=$(timed "$ours" ours.txt "${mine[@]}")
    peer=$(timed "$peer" peer.txt "${theirs[@]}")
  done
}

# timed BEST OUTPUT COMMAND...: prints the lesser of BEST and this run's wall time.
timed() {
  local best="$1" output="$2"
  shift 2
  local start end
  start=$(date +%s.%N)
  "$@" > "$work/$output"
  end=$(date +%s.%N)
  echo "$start $end $best" | awk '{t = $2 - $1; print (t < $3 ? t : $3)}'
}

row() {
  printf '| %-28s | %8.3f | %-30s | %8.3f | %7.2fx |\n' "$1" "$2" "$3" "$4" \
    "$(echo "$2 $4" | awk '{print $2 / $1}')"
}

python_uuids="import sys, uuid
sys.stdout.write(''.join(str(uuid.uuid4()) + '\n' for _ in range($count)))"
python_passwords="import secrets, string, sys
alphabet = string.ascii_uppercase + string.ascii_lowercase + string.digits + '!@#\$%^&*()_+-=[]{}|;:,.<>?'
sys.stdout.write(''.join(''.join(secrets.choice(alphabet) for _ in range(16)) + '\n' for _ in range($count)))"

echo "| task                         | ours s   | peer                           | peer s   | speed-up |"
echo "|------------------------------|----------|--------------------------------|----------|----------|"
for algorithm in sha256 md5; do
  duel 5 "$cli" hash "$algorithm" "$work/input.bin" -- openssl dgst "-$algorithm" -r "$work/input.bin"
  row "hash $algorithm ${size_mb} MB" "$ours" "openssl dgst -$algorithm" "$peer"
  [ "$(cut -d' ' -f1 "$work/peer.txt")" = "$(cat "$work/ours.txt")" ] ||
    echo "DIGESTS DIFFER: $(cat "$work/ours.txt") vs $(cat "$work/peer.txt")"
done

duel 3 "$cli" uuid -n "$count" -- python3 -c "$python_uuids"
row "uuid -n $count" "$ours" "python3 uuid.uuid4()" "$peer"
[ "$(wc -l < "$work/ours.txt")" -eq "$count" ] || echo "WRONG NUMBER OF UUIDS"

duel 1 "$cli" password -n "$count" -- python3 -c "$python_passwords"
row "password -n $count" "$ours" "python3 secrets.choice" "$peer"
[ "$(wc -l < "$work/ours.txt")" -eq "$count" ] || echo "WRONG NUMBER OF PASSWORDS"
