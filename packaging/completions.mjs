// quillbarn-cli's completions for bash, zsh and fish, made from the same groups as its help
// (tools/cli_groups.mjs), so that they offer exactly the subcommands there are. Each shell gets
// the same small program: after the group's name, an option's value is completed after the option,
// an option where a word starts with "-", and otherwise what the group takes at that place
// (a verb, a file, or nothing to offer).
//
//   node packaging/completions.mjs bash|zsh|fish OUT
import {writeFileSync} from 'node:fs';

import {cliGroups} from '../tools/cli_groups.mjs';
import {readDeclarations} from '../tools/declarations.mjs';

// What a place takes, as one word of the shell's program: "@file", the words to choose from, or
// nothing.
function offer(place) {
  if (!place) return '';
  return place.file ? '@file' : place.choices.join(' ');
}

function quote(text) {
  return `'${text.replace(/'/g, `'\\''`)}'`;
}

// Each group's places and options as the lines of a `case` in the shell's syntax:
// `name) places=(...); flags=(...); values=([flag]=offer ...) ;;`.
function groupCases(groups, {assign, map, end}) {
  return groups
      .map((group) => {
        const places = group.positions.map((place) => quote(offer(place))).join(' ');
        const flags = group.options.filter((option) => !option.value).map((option) => option.flag);
        const valued = group.options.filter((option) => option.value);
        return `    ${group.name}) ${assign('places', places)}; ${
            assign('flags', flags.join(' '))}; ${
            map(valued.map((option) => [option.flag, quote(offer(option.value))]))} ${end}`;
      })
      .join('\n');
}

function bash(groups) {
  const cases = groupCases(groups, {
    assign: (name, words) => `${name}=(${words})`,
    map: (pairs) => `values=(${pairs.map(([flag, kind]) => `[${flag}]=${kind}`).join(' ')})`,
    end: ';;',
  });
  return `# quillbarn-cli's completion for bash, made from its declarations.
_quillbarn_cli_offer() {
  local cur=$1 offer=$2
  if [[ $offer == @file ]]; then
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
  elif [[ -n $offer ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$offer" -- "$cur")
  fi
}

_quillbarn_cli() {
  local cur=\${COMP_WORDS[COMP_CWORD]}
  COMPREPLY=()
  if ((COMP_CWORD == 1)); then
    mapfile -t COMPREPLY < <(compgen -W ${
      quote(['--help', '--version', ...groups.map((group) => group.name)].join(' '))} -- "$cur")
    return
  fi
  local -a places=() flags=()
  local -A values=()
  case \${COMP_WORDS[1]} in
${cases}
    *) return ;;
  esac
  local word place=0
  for ((word = 2; word < COMP_CWORD; word++)); do
    local this=\${COMP_WORDS[word]}
    if [[ -v values[$this] ]]; then
      if ((word + 1 == COMP_CWORD)); then
        _quillbarn_cli_offer "$cur" "\${values[$this]}"
        return
      fi
      ((word++))
    elif [[ $this != -* ]]; then
      ((place++))
    fi
  done
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "--help \${flags[*]} \${!values[*]}" -- "$cur")
  else
    _quillbarn_cli_offer "$cur" "\${places[place]}"
  fi
}

complete -F _quillbarn_cli quillbarn-cli
`;
}

function zsh(groups) {
  const cases = groupCases(groups, {
    assign: (name, words) => `${name}=(${words})`,
    map: (pairs) => `values=(${pairs.map(([flag, kind]) => `${flag} ${kind}`).join(' ')})`,
    end: ';;',
  });
  const described = groups.map((group) => quote(`${group.name}:${group.summary}`)).join(' ');
  return `#compdef quillbarn-cli
# quillbarn-cli's completion for zsh, made from its declarations.

_quillbarn-cli_offer() {
  case $1 in
    @file) _files ;;
    '') return 1 ;;
    *) compadd -- \${=1} ;;
  esac
}

_quillbarn-cli() {
  if (( CURRENT == 2 )); then
    local -a groups=(${described})
    _describe -t commands 'quillbarn-cli command' groups
    compadd -- --help --version
    return
  fi
  local -a places flags
  local -A values
  case $words[2] in
${cases}
    *) return 1 ;;
  esac
  local word place=1
  for (( word = 3; word < CURRENT; word++ )); do
    if (( \${+values[$words[word]]} )); then
      if (( word + 1 == CURRENT )); then
        _quillbarn-cli_offer "$values[$words[word]]"
        return
      fi
      (( word++ ))
    elif [[ $words[word] != -* ]]; then
      (( place++ ))
    fi
  done
  if [[ $PREFIX == -* ]]; then
    compadd -- --help $flags \${(k)values}
  else
    _quillbarn-cli_offer "$places[place]"
  fi
}

_quillbarn-cli "$@"
`;
}

function fish(groups) {
  const cases =
      groups
          .map((group) => {
            const places = group.positions.map((place) => quote(offer(place)));
            const flags =
                group.options.filter((option) => !option.value).map((option) => option.flag);
            const valued = group.options.filter((option) => option.value)
                               .map((option) => `${option.flag} ${quote(offer(option.value))}`);
            const set = (name, words) => `            ${['set', name, ...words].join(' ')}`;
            return [
              `        case ${group.name}`, set('places', places), set('flags', flags),
              set('values', valued)
            ].join('\n');
          })
          .join('\n');
  const described =
      groups.map((group) => `    printf '%s\\t%s\\n' ${group.name} ${quote(group.summary)}`)
          .join('\n');
  return `# quillbarn-cli's completion for fish, made from its declarations.
function __quillbarn_cli_offer
    switch $argv[2]
        case @file
            __fish_complete_path $argv[1]
        case ''
        case '*'
            string split ' ' -- $argv[2]
    end
end

function __quillbarn_cli_complete
    set -l words (commandline -opc)
    set -l current (commandline -ct)
    if test (count $words) -eq 1
        printf '%s\\n' --help --version
${described}
        return
    end
    set -l places
    set -l flags
    set -l values
    switch $words[2]
${cases}
        case '*'
            return
    end
    set -l place 1
    set -l word 3
    while test $word -le (count $words)
        set -l at (contains -i -- $words[$word] $values)
        if test -n "$at"; and test (math $at % 2) -eq 1
            if test $word -eq (count $words)
                __quillbarn_cli_offer "$current" $values[(math $at + 1)]
                return
            end
            set word (math $word + 1)
        else if not string match -q -- '-*' $words[$word]
            set place (math $place + 1)
        end
        set word (math $word + 1)
    end
    if string match -q -- '-*' "$current"
        printf '%s\\n' --help $flags
        for index in (seq 1 2 (count $values))
            echo $values[$index]
        end
    else if test $place -le (count $places)
        __quillbarn_cli_offer "$current" $places[$place]
    end
end

complete -c quillbarn-cli -f -a '(__quillbarn_cli_complete)'
`;
}

const [shell, out] = process.argv.slice(2);
const makers = {
  bash,
  zsh,
  fish
};
if (!makers[shell] || !out) {
  console.error('usage: node packaging/completions.mjs bash|zsh|fish OUT');
  process.exit(2);
}
writeFileSync(out, makers[shell](cliGroups(readDeclarations())));
