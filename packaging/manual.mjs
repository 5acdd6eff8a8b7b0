// The manual pages quillbarn-cli(1) and quillbarn(1), made from the same groups as the CLI's help
// (tools/cli_groups.mjs) and from the catalogue, so that they cannot drift from the commands.
//
//   node packaging/manual.mjs cli|app OUT VERSION DATE
import {writeFileSync} from 'node:fs';

import {cliExitStatuses, cliGroups, cliInputNote, cliIntroduction} from '../tools/cli_groups.mjs';
import {listedCategories, readDeclarations} from '../tools/declarations.mjs';

// Text as roff reads it: backslashes escaped, hyphens as minus signs (what a user types), no line
// that starts with a control character, and a place to break after Chinese punctuation, where
// groff would otherwise never break a run of Chinese.
function roff(text) {
  return text.replace(/\\/g, '\\e')
      .replace(/-/g, '\\-')
      .replace(/^([.'])/gm, '\\&$1')
      .replace(/([，。：；、）])/g, '$1\\:');
}

function header(name, version, date) {
  return [
    `.TH ${name.toUpperCase()} 1 ${date} "quillbarn ${version}" "User Commands"`,
    // Flush left without hyphens: Chinese text has no spaces to stretch.
    '.ad l',
    '.nh',
    '.SH NAME',
  ];
}

function cliManual(categories, version, date) {
  const groups = cliGroups(categories);
  const lines = [
    ...header('quillbarn-cli', version, date),
    `quillbarn\\-cli \\- the command line of the Quillbarn (匠匣) toolbox`,
    '.SH SYNOPSIS',
    '.B quillbarn\\-cli',
    '.I command',
    '.RI [ arguments ]...',
    '.br',
    '.B quillbarn\\-cli',
    '.I group',
    '.B \\-\\-help',
    '.br',
    '.B quillbarn\\-cli \\-\\-version',
    '.SH DESCRIPTION',
    roff(cliIntroduction),
    '.PP',
    roff(cliInputNote),
    '.SH COMMANDS',
  ];
  for (const group of groups) {
    lines.push(`.SS ${roff(group.name)}`);
    for (const entry of group.entries) {
      lines.push('.TP', `.B quillbarn\\-cli ${roff(entry.usage)}`, roff(entry.summary));
      if (entry.options.length > 0) {
        const options = entry.options.map(
            ({flag, value}) =>
                (value ? `\\fB${roff(flag)}\\fR ${roff(value)}` : `\\fB${roff(flag)}\\fR`));
        lines.push('.br', `选项：${options.join('，\\:')}`);
      }
      lines.push('.br', `示例：\\fB${roff(entry.example)}\\fR`);
    }
  }
  lines.push('.SH OPTIONS');
  for (const [flag, text] of [
           ['\\-\\-help, \\-h', '显示每个命令的说明与示例'], ['\\-\\-version', '显示版本']]) {
    lines.push('.TP', `.B ${flag}`, text);
  }
  lines.push('.SH EXIT STATUS');
  for (const [status, meaning] of cliExitStatuses) lines.push('.TP', `.B ${status}`, roff(meaning));
  lines.push('.SH SEE ALSO', '.BR quillbarn (1)');
  return `${lines.join('\n')}\n`;
}

function appManual(declarations, version, date) {
  const categories = listedCategories(declarations);
  const toolCount = categories.reduce((count, category) => count + category.tools.length, 0);
  const lines = [
    ...header('quillbarn', version, date),
    'quillbarn \\- Quillbarn (匠匣), a desktop toolbox of small offline tools',
    '.SH SYNOPSIS',
    '.B quillbarn',
    '.SH DESCRIPTION',
    roff(
        `匠匣在一个窗口里提供 ${categories.length} 类共 ${
            toolCount} 个小工具，一切都在本机离线运行。` +
        '命令行工具 quillbarn-cli 提供相同的命令与相同的消息。'),
  ];
  for (const category of categories) {
    lines.push(`.SS ${roff(category.name)}`, roff(category.desc));
    for (const tool of category.tools) lines.push('.TP', `.B ${roff(tool.name)}`, roff(tool.desc));
  }
  lines.push(
      '.SH OPTIONS',
      'quillbarn 不读取任何选项；只有 WebKit 的 WebDriver 以 \\-\\-automation 启动它，供端到端测试控制窗口。',
      '.SH FILES', '.TP', '.I $XDG_DATA_HOME/quillbarn',
      '窗口的设置与存储（未设置 XDG_DATA_HOME 时为 ~/.local/share/quillbarn）。', '.SH SEE ALSO',
      '.BR quillbarn\\-cli (1)');
  return `${lines.join('\n')}\n`;
}

const [which, out, version, date] = process.argv.slice(2);
const makers = {
  cli: cliManual,
  app: appManual
};
if (!makers[which] || !out || !version || !date) {
  console.error('usage: node packaging/manual.mjs cli|app OUT VERSION DATE');
  process.exit(2);
}
writeFileSync(out, makers[which](readDeclarations(), version, date));
