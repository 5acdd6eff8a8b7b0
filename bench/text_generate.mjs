// Writes the inputs of the text tools' side-by-side benchmark (bench/text_compare.sh). The same
// seed always gives the same files.
//   node bench/text_generate.mjs lines N A B     two N-line files, 1 % of B's lines changed
//   node bench/text_generate.mjs prose MB FILE   MB of mixed English and Chinese text in lines
//   node bench/text_generate.mjs markdown MB FILE  a Markdown document of about MB
import {once} from 'node:events';
import {createWriteStream} from 'node:fs';

let seed = 20261215;
const random = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
};
const pick = (items) => items[Math.floor(random() * items.length)];
const words = [
  'alpha', 'beta', 'gamma', 'delta', 'quill', 'barn', 'river', 'stone', 'cloud', '匠匣',   '工具',
  '数据',  '格式', '北京',  '上海',  'naïve', 'café', '2026',  'x_1',   'end.',  '（注）', '😀',
];
const sentence = (n) => Array.from({length: n}, () => pick(words)).join(' ');

// Writes the pieces produce() returns until about `bytes` are written.
async function writeUntil(path, bytes, produce) {
  const out = createWriteStream(path);
  let written = 0;
  let buffered = [];
  while (written < bytes) {
    const piece = produce();
    buffered.push(piece);
    written += Buffer.byteLength(piece);
    if (buffered.length >= 4096) {
      if (!out.write(buffered.join(''))) await once(out, 'drain');
      buffered = [];
    }
  }
  out.end(buffered.join(''));
  await once(out, 'finish');
}

const [mode, size, ...paths] = process.argv.slice(2);
if (mode === 'lines') {
  const count = Number(size);
  const a = Array.from({length: count}, (_, i) => `${i} ${sentence(6)}`);
  const b = a.map((line, i) => (random() < 0.01 ? `${i} changed ${sentence(4)}` : line));
  for (const [path, lines] of [[paths[0], a], [paths[1], b]]) {
    const out = createWriteStream(path);
    for (let i = 0; i < lines.length; i += 10000) {
      if (!out.write(lines.slice(i, i + 10000).join('\n') + '\n')) await once(out, 'drain');
    }
    out.end();
    await once(out, 'finish');
  }
} else if (mode === 'prose') {
  await writeUntil(paths[0], Number(size) * 1024 * 1024, () => `${sentence(12)}\n`);
} else if (mode === 'markdown') {
  let n = 0;
  const blocks = [
    () => `## Section ${++n}\n\n`,
    () => `Some **bold** and *emphasis*, \`code\`, a [link](https://example.com/${n}) and ~~old~~ ${
        sentence(20)}.\n${sentence(15)}\n\n`,
    () => `- ${sentence(5)}\n- [x] ${sentence(4)}\n  - nested ${sentence(3)}\n\n`,
    () => `1. ${sentence(6)}\n2. ${sentence(6)}\n\n`,
    () => `> ${sentence(12)}\n> ${sentence(8)}\n\n`,
    () => '```js\nconst a = 1 < 2 && "x";\nconsole.log(a);\n```\n\n',
    () => `| name | value |\n|------|------:|\n| ${pick(words)} | ${n} |\n| ${pick(words)} | ${
        n + 1} |\n\n`,
    () => `Visit www.example.com/${n} or mail someone${n}@example.com.\n\n`,
  ];
  await writeUntil(paths[0], Number(size) * 1024 * 1024, () => pick(blocks)());
} else {
  console.error('usage: text_generate.mjs lines N A B | prose MB FILE | markdown MB FILE');
  process.exit(2);
}
