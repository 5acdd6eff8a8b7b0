// Writes a photograph-like test picture of WIDTH by HEIGHT: smooth light and colour, fine
// grain, and a few hard-edged shapes, as a binary PPM and as a plainly encoded PNG (no filter,
// zlib level 6: what a simple encoder writes), the inputs of bench/image_compare.sh.
//   node bench/image_generate.mjs WIDTH HEIGHT OUT.ppm OUT.png
import fs from 'node:fs';
import zlib from 'node:zlib';

const [width, height] = process.argv.slice(2, 4).map(Number);
const [ppmPath, pngPath] = process.argv.slice(4, 6);

let seed = 2463534242;
function grain() {
  seed ^= seed << 13;
  seed ^= seed >>> 17;
  seed ^= seed << 5;
  return ((seed >>> 0) % 17) - 8;
}

const clamp = (value) => (value < 0 ? 0 : value > 255 ? 255 : value | 0);
const rowBytes = width * 3;
const pixels = Buffer.alloc(rowBytes * height);
for (let y = 0; y < height; y++) {
  const v = y / height;
  for (let x = 0; x < width; x++) {
    const u = x / width;
    const light = 150 + 60 * Math.sin(u * 5.1 + v * 2.3) + 30 * Math.cos(v * 9.7 - u * 3.1);
    let r = light + 40 * Math.sin(u * 13.0);
    let g = light * 0.9 + 30 * Math.cos(v * 7.0 + u);
    let b = light * 0.7 + 50 * Math.sin((u + v) * 4.0);
    // Hard-edged shapes: a band of stripes and a dark disc.
    if (v > 0.6 && v < 0.7 && Math.floor(u * 80) % 2 === 0) r = g = b = 30;
    const dx = u - 0.3, dy = v - 0.3;
    if (dx * dx + dy * dy < 0.01) {
      r *= 0.3;
      g *= 0.3;
      b *= 0.4;
    }
    const at = y * rowBytes + x * 3;
    pixels[at] = clamp(r + grain());
    pixels[at + 1] = clamp(g + grain());
    pixels[at + 2] = clamp(b + grain());
  }
}

fs.writeFileSync(ppmPath, Buffer.concat([Buffer.from(`P6\n${width} ${height}\n255\n`), pixels]));

const crcTable = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function chunk(type, data) {
  const out = Buffer.alloc(data.length + 12);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  data.copy(out, 8);
  let c = 0xffffffff;
  for (let i = 4; i < data.length + 8; i++) c = crcTable[(c ^ out[i]) & 0xff] ^ (c >>> 8);
  out.writeUInt32BE((c ^ 0xffffffff) >>> 0, data.length + 8);
  return out;
}
const header = Buffer.alloc(13);
header.writeUInt32BE(width, 0);
header.writeUInt32BE(height, 4);
header[8] = 8;  // bit depth
header[9] = 2;  // RGB
const scanlines = Buffer.alloc((rowBytes + 1) * height);
for (let y = 0; y < height; y++)
  pixels.copy(scanlines, y * (rowBytes + 1) + 1, y * rowBytes, (y + 1) * rowBytes);
fs.writeFileSync(pngPath, Buffer.concat([
  Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
  chunk('IHDR', header),
  chunk('IDAT', zlib.deflateSync(scanlines, {level: 6})),
  chunk('IEND', Buffer.alloc(0)),
]));
