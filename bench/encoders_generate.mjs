// Writes about SIZE_MB MB of everyday text to standard output: the same prose as
// encoders_benchmark.cpp generates (words, punctuation that HTML and URLs escape, some Chinese).
//   node bench/encoders_generate.mjs [SIZE_MB]
const bytes = Number(process.argv[2] ?? 100) * 1000 * 1000;
const words = [
  'the', 'quill', 'barn', 'river', 'tools', '匠匣', 'data', 'a&b', '<tag>', 'open', 'encoder',
  '数据'
].map((word) => Buffer.from(word));
const out = Buffer.alloc(bytes + 64);
let seed = 20261215;
let length = 0;
for (let i = 1; length < bytes; ++i) {
  seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
  length += words[(seed >>> 8) % 12].copy(out, length);
  length += out.write(i % 12 === 0 ? '.\n' : ' ', length);
}
length = bytes;
// The cut may split a Chinese word: end on a whole character.
while (length > 0 && (out[length - 1] & 0x80) !== 0) --length;
process.stdout.write(out.subarray(0, length));
