#!/usr/bin/env bash
# Checks the Debian package as a system would take it: lintian, every file it must hold, the
# validators of the desktop entry and the metainfo, and then, from a throwaway root it is unpacked
# into, quillbarn-cli at work, its manual pages and its completions in each shell.
#   packaging/check_package.sh build/package/quillbarn_0.1.0_amd64.deb
set -euo pipefail
deb=$(realpath "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

fail() {
  echo "check_package: $*" >&2
  exit 1
}

# Fails with the command's output unless the command succeeds and prints `expected`.
expect() {
  local expected=$1 actual
  shift
  actual=$("$@" 2>&1) || fail "$* failed: $actual"
  [[ $actual == "$expected" ]] || fail "$* printed '$actual', not '$expected'"
}

lintian --fail-on error,warning "$deb"

app=io.github.quillbarn
hicolor=usr/share/icons/hicolor
files=(
  usr/bin/quillbarn usr/bin/quillbarn-cli usr/libexec/quillbarn/quillbarn-worker
  "usr/share/applications/$app.desktop" "usr/share/metainfo/$app.metainfo.xml"
  "$hicolor/scalable/apps/$app.svg" "$hicolor/symbolic/apps/$app-symbolic.svg"
  usr/share/man/man1/quillbarn.1.gz usr/share/man/man1/quillbarn-cli.1.gz
  usr/share/bash-completion/completions/quillbarn-cli usr/share/zsh/vendor-completions/_quillbarn-cli
  usr/share/fish/vendor_completions.d/quillbarn-cli.fish
  usr/share/doc/quillbarn/copyright usr/share/doc/quillbarn/changelog.gz
)
sizes=(16 24 32 48 64 128 256 512)
for size in "${sizes[@]}"; do files+=("$hicolor/${size}x$size/apps/$app.png"); done
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for file in "${files[@]}"; do
  grep -qx "./$file" <<<"$contents" || fail "the package lacks /$file"
done
[[ $(dpkg-deb --field "$deb" Depends) == *libwebkit2gtk-4.1-0* ]] ||
  fail "the dependencies were not read off the programs"

dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$app.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in "${sizes[@]}"; do
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$root/$hicolor/${size}x$size/apps/$app.png")
  [[ $width == "$size" && $height == "$size" ]] || fail "the ${size}px icon is ${width}x$height"
done

cli=$root/usr/bin/quillbarn-cli
expect "quillbarn-cli $(dpkg-deb --field "$deb" Version)" "$cli" --version
expect $'{\n  "a": [\n    1\n  ]\n}' "$cli" json format <<<'{"a":[1]}'
expect "$(printf abc | sha256sum | cut -d' ' -f1)" "$cli" hash sha256 <(printf abc)
expect '98.6℉ = 37.00℃' "$cli" temp f c 98.6
"$cli" json --help | grep -q '示例：quillbarn-cli json format' || fail "json --help gives no example"

# The manual and the completions hold what the CLI's own help lists, command for command.
usages=$("$cli" --help | grep '^quillbarn-cli ')
manual_usages=$(MANWIDTH=1000 man -l "$root/usr/share/man/man1/quillbarn-cli.1.gz" |
  sed -n '/^COMMANDS/,/^OPTIONS/s/^       \(quillbarn-cli .*\)/\1/p')
[[ $manual_usages == "$usages" ]] || fail "the manual's commands are not those of --help"
groups=$(cut -d' ' -f2 <<<"$usages" | sort -u)
offered=$(bash -c 'source "$1/bash-completion/completions/quillbarn-cli"
  COMP_WORDS=(quillbarn-cli ""); COMP_CWORD=1; _quillbarn_cli; printf "%s\n" "${COMPREPLY[@]}"' \
  - "$root/usr/share" | grep -v '^--' | sort)
[[ $offered == "$groups" ]] || fail "bash completes other commands than --help lists"

for page in quillbarn quillbarn-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man $page: $warnings"
  MANPATH=$root/usr/share/man LC_ALL=C.UTF-8 man "$page" | grep -q "^NAME" || fail "man $page shows no page"
done

completions=$root/usr/share
expect 'html http-status format' bash -c '
  source "$1/bash-completion/completions/quillbarn-cli"
  COMP_WORDS=(quillbarn-cli ht); COMP_CWORD=1; _quillbarn_cli; echo -n "${COMPREPLY[*]}"
  COMP_WORDS=(quillbarn-cli json fo); COMP_CWORD=2; _quillbarn_cli; echo -n " ${COMPREPLY[*]}"' \
  - "$completions"
expect _quillbarn-cli zsh -fc '
  fpath=("$1/zsh/vendor-completions" $fpath)
  autoload -Uz compinit && compinit -u -d "$2/.zcompdump" && print -r -- $_comps[quillbarn-cli]' \
  - "$completions" "$root"
expect $'paragraphs\nsentences\nwords' fish --no-config -c '
  source $argv[1]/fish/vendor_completions.d/quillbarn-cli.fish
  complete -C"quillbarn-cli lorem -m "' "$completions"
echo "check_package: $(basename "$deb") holds the ${#files[@]} files, and works unpacked"
