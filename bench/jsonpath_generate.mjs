// Writes a store-shaped JSON document of about the given size (in MB) to standard output: stores
// with books and a bicycle, each with a price, some nested deeper. Same seed, same document.
//   node bench/jsonpath_generate.mjs 100 > /tmp/stores.json

const targetBytes = Number(process.argv[2] ?? '100') * 1024 * 1024;
let seed = 20261215;
const random = () => {
  seed = (seed * 1103515245 + 12345) % 2147483648;
  return seed / 2147483648;
};
const pick = (items) => items[Math.floor(random() * items.length)];
const words =
    ['Sayings', 'of', 'the', 'Century', 'Sword', 'Honour', 'Moby', 'Dick', '匠匣', '工具'];
const title = () => Array.from({length: 2 + Math.floor(random() * 3)}, () => pick(words)).join(' ');
const price = () => Math.round(random() * 5000) / 100;

function store(i) {
  return {
    id: i,
    name: `store ${i}`,
    book: Array.from(
        {length: 3 + Math.floor(random() * 8)},
        (_, k) => ({
          category: pick(['reference', 'fiction']),
          author: title(),
          title: title(),
          isbn: `0-${i}-${k}`,
          price: price(),
          offers: random() < 0.3 ? [{until: '2026-12-31', price: price()}] : [],
        })),
    bicycle: {color: pick(['red', 'blue', 'black']), price: price()},
  };
}

let size = 12;
process.stdout.write('{"stores":[');
for (let i = 0; size < targetBytes; ++i) {
  const text = (i > 0 ? ',' : '') + JSON.stringify(store(i));
  process.stdout.write(text);
  size += Buffer.byteLength(text);
}
process.stdout.write(']}');
