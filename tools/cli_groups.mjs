// quillbarn-cli as a user meets it: its commands grouped by their first word ("json" holds json
// format, json minify and json to-yaml), each with its usage, what it does, its options and an
// example, all read off the tools' declarations. The help the CLI prints, its manual page and its
// shell completions are all made from these groups, so none of them can drift from the commands.

// quillbarn-cli's own commands, which belong to no tool.
const ownEntries = [
  {words: 'list', operands: '', summary: '列出所有命令', example: 'quillbarn-cli list'},
  {
    words: 'invoke',
    operands: '命令 [JSON参数]',
    summary: '调用命令，输出 JSON 结果',
    example: `quillbarn-cli invoke greet '{"name":"匠匣"}'`,
  },
  {
    words: 'help',
    operands: '[组]',
    summary: '显示帮助；给出组时只显示该组',
    example: 'quillbarn-cli help json'
  },
];

export const cliIntroduction = '匠匣的命令行：与窗口相同的命令，相同的消息。';
export const cliInputNote = '未给出文件（或文件为 -）时读取标准输入。';
export const cliExitStatuses = [
  ['0', '成功'],
  ['1', '失败，原因写在标准错误上'],
  ['2', '用法错误，标准错误上列出用法'],
];

// `[-c 4..14]`, `--key-file 密钥文件`, `--raw`: an option, and the value it takes if any. Outside
// brackets, only a placeholder in the interface's own words is a value (`--raw compress` is not).
function parseUsage(usage) {
  const options = [];
  const positions = [];
  const alternatives = usage.split(' | ').map((alternative) => {
    const operands = [];
    const tokens = alternative.match(/\[[^\]]*\]|\S+/g) ?? [];
    for (let index = 0; index < tokens.length; ++index) {
      const token = tokens[index];
      const bare = token.replace(/^\[|\]$/g, '');
      if (bare.startsWith('-')) {
        const [flag, inside] = bare.split(' ');
        const next = tokens[index + 1];
        const value = inside ??
            (!token.startsWith('[') && next && /[^\x00-\x7f]/.test(next) ? tokens[++index] :
                                                                           undefined);
        options.push({flag, value});
      } else {
        operands.push(bare);
      }
    }
    return operands;
  });
  // What goes at each place after the words, over every alternative: words to choose from,
  // a file, or free text.
  for (const operands of alternatives) {
    operands.forEach((operand, index) => {
      const place = positions[index] ?? (positions[index] = {choices: [], file: false});
      if (/文件/.test(operand)) {
        place.file = true;
      } else if (/^[A-Za-z0-9-]+(\|[A-Za-z0-9-]+)*$/.test(operand)) {
        place.choices.push(...operand.split('|'));
      }
    });
  }
  const unique = new Map(options.map((option) => [option.flag, option]));
  return {options: [...unique.values()], positions};
}

// A value's completion: the words of `a|b|c`, a file, or nothing to offer.
function valueKind(value) {
  if (value === undefined) return undefined;
  if (/文件/.test(value)) return {choices: [], file: true};
  return {choices: /^[a-z0-9]+(\|[a-z0-9]+)+$/.test(value) ? value.split('|') : [], file: false};
}

function toolEntries(tool) {
  const summary = `${tool.name}：${tool.desc}`;
  const entries = [];
  for (const command of tool.commands ?? []) {
    if (!command.cli) continue;
    const operands = command.query ? '表达式 [文件]' : '[文件]';
    entries.push({words: command.cli, operands, summary, example: command.example});
  }
  for (const subcommand of tool.subcommands ?? []) {
    const [operands, note] = subcommand.synopsis.split(/\s{3,}/);
    entries.push({
      words: subcommand.name,
      operands,
      summary: note ? `${summary}。${note}` : summary,
      example: subcommand.example,
    });
  }
  for (const entry of entries) {
    if (!entry.example?.includes(`quillbarn-cli ${entry.words}`)) {
      throw new Error(
          `tools/${tool.category}/${tool.id}/tool.json: "${entry.words}" needs an ` +
          `"example" that runs quillbarn-cli ${entry.words}`);
    }
  }
  return entries;
}

// Every group in the order of the catalogue, quillbarn-cli's own commands first. An entry carries
// its `usage`, `summary`, `options` ({flag, value}) and `example`; a group carries what a shell
// completes after its name: `positions` ({choices, file} for each operand place) and `options`
// ({flag, value: {choices, file} or undefined}).
export function cliGroups(categories) {
  const groups = new Map();
  const entries =
      [...ownEntries, ...categories.flatMap((category) => category.tools).flatMap(toolEntries)];
  for (const entry of entries) {
    const [name, ...verbs] = entry.words.split(' ');
    const usage = `${entry.words} ${entry.operands}`.trim();
    const parsed = parseUsage([...verbs, entry.operands].join(' ').trim());
    const group = groups.get(name) ?? {name, entries: [], positions: [], options: new Map()};
    groups.set(name, group);
    group.entries.push({...entry, usage, options: parsed.options});
    parsed.positions.forEach((place, index) => {
      const merged =
          group.positions[index] ?? (group.positions[index] = {choices: [], file: false});
      merged.choices = [...new Set([...merged.choices, ...place.choices])];
      merged.file ||= place.file;
    });
    for (const option of parsed.options) group.options.set(option.flag, valueKind(option.value));
  }
  const list = [...groups.values()].map(
      (group) => ({
        ...group,
        summary:
            [...new Set(group.entries.map((entry) => entry.summary.split('：')[0]))].join('、'),
        options: [...group.options].map(([flag, value]) => ({flag, value})),
      }));
  const commandNames = [
    'greet',
    ...categories.flatMap((category) => category.tools)
        .flatMap((tool) => (tool.commands ?? []).map((command) => command.name))
  ];
  const byName = Object.fromEntries(list.map((group) => [group.name, group]));
  byName.invoke.positions = [{choices: commandNames, file: false}];
  byName.help.positions = [{choices: list.map((group) => group.name), file: false}];
  return list;
}

// One group's help as quillbarn-cli prints it.
export function groupHelp(group) {
  return group.entries
      .map((entry) => {
        const lines = [`quillbarn-cli ${entry.usage}`, `    ${entry.summary}`];
        if (entry.options.length > 0) {
          const options = entry.options.map(({flag, value}) => (value ? `${flag} ${value}` : flag));
          lines.push(`    选项：${options.join('，')}`);
        }
        lines.push(`    示例：${entry.example}`);
        return `${lines.join('\n')}\n`;
      })
      .join('\n');
}

// The whole help: what quillbarn-cli is, how it is called, then every group.
export function cliHelp(groups) {
  const head = [
    cliIntroduction,
    '',
    '用法：quillbarn-cli 命令 [参数]…',
    '      quillbarn-cli 组 --help      只显示一组命令',
    '      quillbarn-cli --version      显示版本',
    cliInputNote,
    '',
  ].join('\n');
  const statuses = cliExitStatuses.map(([status, meaning]) => `  ${status}  ${meaning}`);
  return `${head}\n${groups.map(groupHelp).join('\n')}\n退出状态：\n${statuses.join('\n')}\n`;
}
