#!/usr/bin/env bash
# Start-up of quillbarn-cli: short subcommands of each of its programs on empty input, beside
# `cat` and `true`, and beside an older build's quillbarn-cli when one is given. Each round starts
# every command BATCH times in turn, so that a change in the machine's load falls on all alike;
# the table gives the median time of one start over the rounds, its spread, and its ratio to cat.
#   bench/cli_startup_compare.sh [ROUNDS] [BATCH] [quillbarn-cli of an older build]
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/compare_setup.sh
rounds="${1:-15}"
batch="${2:-100}"
older="${3:-}"

subcommands=("reverse" "json format" "uuid" "password" "hash sha256" "base 16 ff" "yaml to-json"
  "xml format" "case upper" "markdown" "gzip compress" "jsonpath \$")
names=(cat /bin/true)
commands=("cat" "/bin/true")
for words in "${subcommands[@]}"; do
  names+=("quillbarn-cli $words")
  commands+=("$cli $words")
  if [ -n "$older" ]; then
    names+=("  older build")
    commands+=("$older $words")
  fi
done

# Microseconds that BATCH starts of COMMAND take, reading /dev/null.
batch_us() {
  local start end
  start=$(date +%s%N)
  for ((i = 0; i < batch; i++)); do $1 < /dev/null > /dev/null 2>&1 || true; done
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

echo "$rounds rounds of $batch starts; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
for i in "${!names[@]}"; do : > "$work/us.$i"; done
for ((round = 0; round < rounds; round++)); do
  for i in "${!names[@]}"; do
    echo $(($(batch_us "${commands[$i]}") / batch)) >> "$work/us.$i"
  done
done

echo "| command                        | ms per start (min–max) | ÷ cat |"
echo "|--------------------------------|------------------------|-------|"
read -r cat_us _ _ <<< "$(spread < "$work/us.0")"
for i in "${!names[@]}"; do
  read -r median least most <<< "$(spread < "$work/us.$i")"
  awk -v name="${names[$i]}" -v m="$median" -v l="$least" -v g="$most" -v c="$cat_us" \
    'BEGIN { printf "| %-30s | %5.2f (%5.2f-%5.2f)    | %5.2f |\n", name, m / 1000, l / 1000, g / 1000, m / c }'
done
