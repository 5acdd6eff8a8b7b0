#!/usr/bin/env bash
# Side-by-side speed, peak memory and size of re-encoding a photograph-like picture:
# quillbarn-cli image compress against libjpeg-turbo's own `djpeg | cjpeg` (JPEG at quality 80)
# and against `optipng -o2` (lossless PNG).
#   bench/image_compare.sh [MEGAPIXELS] [ROUNDS]   (default 12 and 3; QUILLBARN_BUILD_DIR selects
#                                                   the build)
# The peers come from Debian (optipng, libjpeg-turbo-progs) and are installed here if missing.
# Each round runs every command once, in turn, so a busy machine weighs on all alike.
set -euo pipefail
cd "$(dirname "$0")/.."

megapixels="${1:-12}"
rounds="${2:-3}"

source bench/compare_setup.sh

missing=()
command -v optipng > /dev/null || missing+=(optipng)
command -v djpeg > /dev/null || missing+=(libjpeg-turbo-progs)
install_missing "${missing[@]}"

# 4:3, as a camera takes it.
width=$(awk -v mp="$megapixels" 'BEGIN { printf "%d", sqrt(mp * 1e6 * 4 / 3) }')
height=$((width * 3 / 4))
node bench/image_generate.mjs "$width" "$height" "$work/source.ppm" "$work/source.png"
cjpeg -quality 92 "$work/source.ppm" > "$work/source.jpg"
echo "picture: ${width}x${height} ($(( width * height / 1000000 )) MP); source.jpg $(stat -c %s "$work/source.jpg") bytes (cjpeg -quality 92), source.png $(stat -c %s "$work/source.png") bytes (unfiltered, zlib level 6); $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

# run NAME OUTPUT COMMAND: one timed run of a shell command; remembers its row.
declare -A rows
run() {
  local name="$1" output="$2" command="$3"
  rm -f "$work/$output"
  /usr/bin/time -f '%e %U %S %M' -o "$work/time" sh -c "$command" > /dev/null 2> "$work/stderr" || {
    rows[$name]+="failed: $(head -c 200 "$work/stderr")"$'\n'
    return
  }
  rows[$name]+="$(awk -v size="$(stat -c %s "$work/$output")" '{
    printf "%.2f %.2f %d %d", $1, $2 + $3, $4 / 1024, size }' "$work/time")"$'\n'
}

names=("quillbarn-cli image compress -q 80 (JPEG)" "djpeg | cjpeg -quality 80"
       "quillbarn-cli image compress (PNG)" "optipng -o2")
for ((round = 1; round <= rounds; round++)); do
  run "${names[0]}" q.jpg "$cli image compress $work/source.jpg -q 80 -o $work/q.jpg"
  run "${names[1]}" peer.jpg "djpeg $work/source.jpg | cjpeg -quality 80 > $work/peer.jpg"
  run "${names[2]}" q.png "$cli image compress $work/source.png -o $work/q.png"
  run "${names[3]}" peer.png "optipng -quiet -o2 -out $work/peer.png $work/source.png"
done

echo "| command                                    | wall s (best, median) | CPU s  | peak MB | output bytes |"
echo "|--------------------------------------------|-----------------------|--------|---------|--------------|"
for name in "${names[@]}"; do
  printf '%s' "${rows[$name]}" | sort -n | awk -v name="$name" '
    { wall[NR] = $1; cpu[NR] = $2; peak[NR] = $3; size = $4 }
    END { printf "| %-42s | %8.2f, %8.2f     | %6.2f | %7d | %12d |\n",
                 name, wall[1], wall[int((NR + 1) / 2)], cpu[1], peak[1], size }'
done
echo
same() { cmp -s "$work/$1" "$work/$2" && echo "identical" || echo "different"; }
echo "PNG pixels: quillbarn's output is lossless by construction (unit-tested); JPEG outputs: $(same q.jpg peer.jpg) files"
