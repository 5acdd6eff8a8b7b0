# Shared start of the compare scripts, sourced from the repository root: finds the CLI ($cli),
# makes a scratch folder ($work) removed on exit, and checks for /usr/bin/time. Scripts on JSON
# then call generate_json_document SIZE_MB.
build_dir="${QUILLBARN_BUILD_DIR:-build}"
cli="$build_dir/cli/quillbarn-cli"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

[ -x "$cli" ] || { echo "no $cli: build first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

# Generates a document of SIZE_MB MB of records into $work/input.json ($input_bytes long),
# announced on one line.
generate_json_document() {
  local size_mb="$1"
  node bench/json_generate.mjs "$size_mb" > "$work/input.json"
  input_bytes=$(stat -c %s "$work/input.json")
  echo "document: $size_mb MB ($input_bytes bytes) of generated records; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
  echo
}
