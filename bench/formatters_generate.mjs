// Writes a generated document for the formatter benchmarks to standard output. The same seed
// always gives the same document.
//   node bench/formatters_generate.mjs sql LINES      SQL statements over about LINES lines
//   node bench/formatters_generate.mjs xml|html|css MB a document of about MB megabytes

const [kind, amount] = [process.argv[2], Number(process.argv[3])];
let seed = 20261215;
const random = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
};
const pick = (items) => items[Math.floor(random() * items.length)];
const int = (n) => Math.floor(random() * n);
const words = ['alpha', 'beta', 'gamma', 'quill', 'barn', 'river', 'stone', '匠匣', '数据', 'café'];
const sentence = (n) => Array.from({length: n}, () => pick(words)).join(' ');

const out = [];
let bytes = 0;
const emit = (text) => {
  out.push(text);
  bytes += Buffer.byteLength(text);
  if (out.length >= 4096) flush();
};
const flush = () => {
  process.stdout.write(out.join(''));
  out.length = 0;
};

function sqlStatement(i) {
  const table = pick(['users', 'orders', 'items', 'audit_log']);
  switch (i % 4) {
    case 0:
      return `-- report ${i}\nSELECT u.id, u.name, COUNT(o.id) AS orders, SUM(o.total) AS spent\n` +
          `FROM users u LEFT JOIN orders o ON o.user_id = u.id AND o.state <> 'void'\n` +
          `WHERE u.created_at BETWEEN '2024-01-01' AND '2024-12-31' AND u.name LIKE '%${
                 pick(words)}%'\nGROUP BY u.id, u.name HAVING COUNT(o.id) > ${int(9)}\n` +
          `ORDER BY spent DESC LIMIT ${int(100)} OFFSET ${int(1000)};\n`;
    case 1:
      return `INSERT INTO ${table} (id, note, flag) VALUES (${i}, 'it''s ${sentence(3)}', NULL);\n`;
    case 2:
      return `UPDATE ${table} SET note = 'x -- not a comment', flag = 1 WHERE id IN (SELECT id ` +
          `FROM ${table} WHERE flag IS NOT NULL) /* batch ${i} */;\n`;
    default:
      return `SELECT DISTINCT "${table}".id, [key], \`value\` FROM ${table} INNER JOIN t2 ON ` +
          `t2.k = ${table}.id WHERE a = ${i} OR b IN (1, 2, 3);\n`;
  }
}

function xmlRecord(i) {
  return `  <record id="${i}" kind="${pick(['a', 'b', 'c'])}">\n    <name>${sentence(2)}</name>\n` +
      `    <tags>\n      <tag>${pick(words)}</tag>\n      <tag>${
             pick(words)}</tag>\n    </tags>\n` +
      `    <note>${sentence(6)} &amp; more &lt;text&gt;</note>\n    <!-- entry ${i} -->\n` +
      `    <data><![CDATA[a < b && c]]></data>\n    <empty></empty>\n  </record>\n`;
}

function htmlBlock(i) {
  return `<section class="card" id="s${i}"><h2>${sentence(2)}</h2><p>${sentence(8)} <b>${
             pick(words)}</b> ${sentence(4)} <a href="/x?a=1&amp;b=${i}">link</a>.</p>` +
      `<ul><li>${sentence(2)}</li><li>${sentence(3)}</li><li><img src="i${i}.png" alt="x"></li>` +
      `</ul><div class="row"><div class="col"><span>${i}</span></div><div class="col"><input ` +
      `type="text" value="${pick(words)}"></div></div><pre>  keep\n    as is ${i}</pre>` +
      `<script>if (a < ${i}) { run("${pick(words)}"); }</script></section>\n`;
}

function cssRule(i) {
  const rule = `.c${i} > a:hover, .c${i}::before{color:#${
                   (int(0xffffff)).toString(16).padStart(6, '0')};margin:0 ${int(20)}px;` +
      `background:url(data:image/png;base64,iVBOR${i}) no-repeat;content:"${pick(words)}; {x}"}\n`;
  if (i % 10 === 0) {
    return `/* group ${i}; {} */\n@media (max-width:${600 + int(400)}px){${rule}.d${
        i}{padding:1px 2px 3px 4px;font:12px/1.5 "Noto Sans",sans-serif}}\n`;
  }
  return rule;
}

if (kind === 'sql') {
  let lines = 0;
  for (let i = 0; lines < amount; ++i) {
    const statement = sqlStatement(i);
    lines += statement.split('\n').length - 1;
    emit(statement);
  }
} else {
  const target = amount * 1024 * 1024;
  const [open, piece, close] = {
    xml: ['<?xml version="1.0" encoding="UTF-8"?>\n<records>\n', xmlRecord, '</records>\n'],
    html: [
      '<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n', htmlBlock, '</body></html>\n'
    ],
    css: ['@charset "utf-8";\n', cssRule, ''],
  }[kind];
  emit(open);
  for (let i = 0; bytes < target; ++i) emit(piece(i));
  emit(close);
}
flush();
