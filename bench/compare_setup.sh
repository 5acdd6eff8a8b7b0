# Shared start of the compare scripts, sourced from the repository root: finds the build
# ($build_dir) and the CLI ($cli), makes a scratch folder ($work) removed on exit, checks for
# /usr/bin/time, and offers install_missing for the peers a script compares against, and add_run /
# run_alternated to time several commands in turn. Scripts on JSON then call
# generate_json_document SIZE_MB.
build_dir="${QUILLBARN_BUILD_DIR:-build}"
cli="$build_dir/cli/quillbarn-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

[ -x "$cli" ] || { echo "no $cli: build first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

# install_missing PACKAGE...: installs the Debian packages named, if any (the peers a script
# compares against are installed by that script, never by the project's set-up).
install_missing() {
  [ $# -gt 0 ] || return 0
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@"
}

# add_run NAME INPUT OUTPUT COMMAND...: puts COMMAND, reading INPUT and writing OUTPUT, on the
# list that run_alternated times. A status of 1 counts as success when ALLOW_STATUS_1 is set
# for the call (diff reports differing files so).
run_names=()
run_commands=()
run_allowed=()
add_run() {
  local name="$1" input="$2" output="$3"
  shift 3
  run_names+=("$name")
  run_commands+=("$(printf '%q ' "$@") < $(printf '%q' "$input") > $(printf '%q' "$output")")
  run_allowed+=("${ALLOW_STATUS_1:-}")
}

# The median, least and greatest of the numbers on standard input, one a line.
spread() {
  sort -g | awk '{ v[NR] = $1 } END { printf "%s %s %s", v[int((NR + 1) / 2)], v[1], v[NR] }'
}

# run_alternated ROUNDS: runs the listed commands one after the other, ROUNDS times over, so that
# a change in the machine's load falls on all of them alike, and prints a table row each: the
# median wall and CPU (user + system) seconds, the spread of CPU seconds, and the peak memory.
run_alternated() {
  local rounds="$1" i round status
  for i in "${!run_names[@]}"; do : > "$work/times.$i"; done
  for ((round = 0; round < rounds; round++)); do
    for i in "${!run_names[@]}"; do
      status=0
      eval "/usr/bin/time -f '%e %U %S %M' -o \"\$work/time\" ${run_commands[$i]}" \
        2> "$work/stderr" || status=$?
      if [ "$status" -ne 0 ] && ! { [ "$status" -eq 1 ] && [ -n "${run_allowed[$i]}" ]; }; then
        echo "failed: ${run_names[$i]}: $(head -c 200 "$work/stderr")" >&2
        return 1
      fi
      # The last line: time puts a note of a non-zero status above the figures.
      tail -n 1 "$work/time" >> "$work/times.$i"
    done
  done
  echo "| command                                              | wall s | CPU s (min–max)      | peak MB |"
  echo "|------------------------------------------------------|--------|----------------------|---------|"
  local wall cpu peak
  for i in "${!run_names[@]}"; do
    read -r wall _ _ <<< "$(cut -d' ' -f1 "$work/times.$i" | spread)"
    cpu=$(awk '{ print $2 + $3 }' "$work/times.$i" | spread |
      awk '{ printf "%.2f (%.2f-%.2f)", $1, $2, $3 }')
    read -r _ _ peak <<< "$(cut -d' ' -f4 "$work/times.$i" | spread)"
    printf '| %-52s | %6.2f | %-20s | %7d |\n' "${run_names[$i]}" "$wall" "$cpu" $((peak / 1024))
  done
}

# Generates a document of SIZE_MB MB of records into $work/input.json ($input_bytes long),
# announced on one line.
generate_json_document() {
  local size_mb="$1"
  node bench/json_generate.mjs "$size_mb" > "$work/input.json"
  input_bytes=$(stat -c %s "$work/input.json")
  echo "document: $size_mb MB ($input_bytes bytes) of generated records; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
}
