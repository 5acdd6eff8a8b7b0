# Shared start of the compare scripts, sourced from the repository root: finds the build
# ($build_dir) and the CLI ($cli), makes a scratch folder ($work) removed on exit, checks for
# /usr/bin/time, and offers install_missing for the peers a script compares against and
# best_of_three to time a command (best_row to print it as a table row). Scripts on JSON then
# call generate_json_document SIZE_MB.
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

# best_of_three INPUT OUTPUT COMMAND...: runs COMMAND three times, reading INPUT and writing
# OUTPUT, and prints "WALL_S CPU_S PEAK_KB" of the run with the least CPU time, user + system:
# other work on a shared machine only ever adds to it, and it says more there than wall seconds
# do. Fails at the first failed run, leaving its error output in $work/stderr.
best_of_three() {
  local input="$1" output="$2"
  shift 2
  : > "$work/times"
  for _ in 1 2 3; do
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" < "$input" > "$output" 2> "$work/stderr" ||
      return 1
    cat "$work/time" >> "$work/times"
  done
  awk '{ print $1, $2 + $3, $4 }' "$work/times" | sort -k2,2g | head -1
}

# best_row NAME INPUT OUTPUT COMMAND...: best_of_three on $work/INPUT and $work/OUTPUT, printed as
# a row "| NAME | wall s | CPU s | peak MB |", or the start of the error output when it failed.
best_row() {
  local name="$1" input="$2" output="$3" figures
  shift 3
  if figures=$(best_of_three "$work/$input" "$work/$output" "$@"); then
    awk -v name="$name" '{ printf "| %-30s | %8.2f | %8.2f | %8d |\n", name, $1, $2, $3 / 1024 }' \
      <<< "$figures"
  else
    printf '| %-30s | failed: %s |\n' "$name" "$(head -c 200 "$work/stderr")"
  fi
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
