// A large picture compressed in the real window, the way a user does it: chosen in the file
// field of "图片压缩", sent to the host over the byte channel, downloaded. Reports the time from
// the click to the panel, how often the page's own timer still ran meanwhile (a frozen page
// would not run it at all), and the peak resident memory of each of the window's processes.
//
//   QUILLBARN_BUILD_DIR=build xvfb-run -a -s '-screen 0 1600x1000x24' \
//       node bench/image_window.mjs PICTURE.jpg|PICTURE.png [QUALITY]
import fs from 'node:fs';
import path from 'node:path';

import {launchApp} from '../tests/e2e/lib/app.js';

const [picture, quality = '80'] = process.argv.slice(2);
if (!picture) throw new Error('usage: node bench/image_window.mjs PICTURE [QUALITY]');

function peakKiB(pid) {
  try {
    const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
    return {
      name: fs.readFileSync(`/proc/${pid}/comm`, 'utf8').trim(),
      peak: Number(/^VmHWM:\s+(\d+)/m.exec(status)[1]),
    };
  } catch {
    return null;
  }
}

const app = await launchApp();
try {
  await app.load('/index.html');
  await app.click('.category-item[data-category="graphics"]');
  await app.click('.tool-card[title="点击使用 图片压缩"]');
  await app.waitFor('#img-compress-btn');
  await app.type('#img-compress-input', path.resolve(picture));
  await app.execute((value) => {
    const slider = document.getElementById('img-quality');
    slider.value = value;
    slider.dispatchEvent(new Event('input'));
    // Counts the turns of a 50 ms timer while the picture is being compressed.
    window.__ticks = 0;
    window.__timer = setInterval(() => window.__ticks++, 50);
  }, quality);
  const started = Date.now();
  await app.click('#img-compress-btn');
  const lines = await app.waitFor(() => {
    const panel = document.querySelector('#img-compress-result .tool-result-content');
    return panel && panel.innerText;
  }, {timeout: 600000, interval: 200});
  const seconds = (Date.now() - started) / 1000;
  const ticks = await app.execute(() => window.__ticks);
  console.log(`picture: ${picture} (${fs.statSync(picture).size} bytes), quality ${quality}`);
  console.log(
      `click to panel: ${seconds.toFixed(2)} s; the page's 50 ms timer ran ${ticks} times ` +
      `meanwhile (${Math.round(ticks * 50 / 10 / seconds)}% of its turns)`);
  console.log(lines.split('\n').map((line) => line.trim()).filter(Boolean).join('; '));
  for (const pid of app.appProcesses()) {
    const memory = peakKiB(pid);
    if (memory)
      console.log(`peak resident memory of ${memory.name}: ${Math.round(memory.peak / 1024)} MB`);
  }
} finally {
  await app.quit();
}
