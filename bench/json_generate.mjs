// Writes a JSON document of about the given size (in MB) to standard output: an array of
// records shaped like everyday API data (identifiers, text with escapes and Chinese, numbers,
// nested objects and arrays). The same seed always gives the same document.
//   node bench/json_generate.mjs 100 > /tmp/doc.json

const targetBytes = Number(process.argv[2] ?? '100') * 1024 * 1024;
let seed = 20261215;
const random = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
};
const pick = (items) => items[Math.floor(random() * items.length)];
const words = [
  'alpha', 'beta', 'gamma', 'delta', 'quill', 'barn', 'river', 'stone', 'cloud', '匠匣', '工具',
  '数据', '格式', '北京', '上海', 'naïve', 'café'
];
const sentence = (n) => Array.from({length: n}, () => pick(words)).join(' ');

function record(i) {
  return {
    id: 1700000000000 + i,
    uuid: `${(random() * 0xffffffff >>> 0).toString(16)}-4bcd-8ef0-${
        i.toString(16).padStart(12, '0')}`,
    name: sentence(2),
    email: `user${i}@example.com`,
    active: random() < 0.5,
    score: Math.round(random() * 10000) / 100,
    balance: -random() * 1e6,
    tags: Array.from({length: 1 + Math.floor(random() * 4)}, () => pick(words)),
    address: {
      street: `${Math.floor(random() * 999)} ${sentence(2)} Road`,
      city: pick(['Beijing', 'Shanghai', 'Hangzhou', '深圳', 'Chengdu']),
      zip: String(100000 + Math.floor(random() * 899999)),
      geo: {lat: random() * 180 - 90, lng: random() * 360 - 180},
    },
    bio: `${sentence(6)} "quoted" \\ path\n\tsecond line ${sentence(3)}`,
    history: Array.from(
        {length: Math.floor(random() * 4)},
        (_, k) => ({
          ts: 1700000000 + i * 10 + k,
          event: pick(['login', 'logout', 'purchase', 'refund']),
          amount: k % 2 ? null : Math.floor(random() * 100000),
        })),
    note: null,
  };
}

const chunks = [];
let size = 2;
process.stdout.write('[');
for (let i = 0; size < targetBytes; ++i) {
  const text = (i ? ',' : '') + JSON.stringify(record(i));
  size += Buffer.byteLength(text);
  chunks.push(text);
  if (chunks.length === 1000) {
    process.stdout.write(chunks.join(''));
    chunks.length = 0;
  }
}
process.stdout.write(chunks.join('') + ']');
