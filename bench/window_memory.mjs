// Memory of the window after large work: "JSON 格式化" formats a compact JSON text of SIZE MiB,
// ROUNDS times over, then its field is emptied, the view cleared ("清空") and left for the
// catalogue. It reports the resident memory (RSS) of the window's processes together, and of the
// web process alone, idle before the work, right after it, and 30 s and 60 s later; beside an
// older build's window when one is given (each window in turn, for each round of the measurement).
//
//   QUILLBARN_BUILD_DIR=build xvfb-run -a -s '-screen 0 1600x1000x24' \
//     node bench/window_memory.mjs [SIZE MiB, default 100] [ROUNDS, default 3] [older quillbarn]
import fs from 'node:fs';

import {appBinary, launchApp} from '../tests/e2e/lib/app.js';

const mebibytes = Number(process.argv[2] ?? 100);
const rounds = Number(process.argv[3] ?? 3);
const olderBinary = process.argv[4];
const binaries = {
  quillbarn: appBinary,
  ...(olderBinary && {older: olderBinary})
};
const patience = {
  timeout: 10 * 60 * 1000,
  interval: 200
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function rssMiB(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(/^VmRSS:\s+(\d+)/m.exec(status)[1]) / 1024;
}

function memory(app) {
  const pids = app.appProcesses();
  const web = pids.filter(
      (pid) => fs.readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('WebKitWebProces'));
  const sum = (list) => Math.round(list.map(rssMiB).reduce((a, b) => a + b, 0));
  return {all: sum(pids), web: sum(web)};
}

async function measure(binary) {
  const app = await launchApp({binary});
  try {
    await app.execute(() => quillbarn.showToolDetail('JSON 格式化'));
    await sleep(3000);
    const figures = {idle: memory(app)};
    for (let round = 0; round < rounds; round++) {
      await app.execute((size) => {
        const records = [];
        for (let i = 0, length = 0; length < size * 1024 * 1024; i++) {
          const record = {id: i, name: `alpha 匠匣 beta ${i}`, tags: ['quill', '数据'], n: i / 7};
          records.push(record);
          length += JSON.stringify(record).length + 1;
        }
        const field = document.getElementById('json-fmt-input');
        field.value = JSON.stringify(records);
        field.dispatchEvent(new Event('input', {bubbles: true}));
      }, mebibytes);
      await app.click('#json-fmt-format-btn');
      await app.waitFor(
          () => !document.getElementById('json-fmt-format-btn').disabled &&
              document.querySelector('#json-fmt-result .tool-result-content')?.textContent,
          patience);
    }
    await app.execute(() => {
      const field = document.getElementById('json-fmt-input');
      field.value = '';
      field.dispatchEvent(new Event('input', {bubbles: true}));
    });
    await app.click('#tool-clear-btn');
    await app.execute(() => quillbarn.goBackToGrid());
    figures.after = memory(app);
    await sleep(30000);
    figures.at30s = memory(app);
    await sleep(30000);
    figures.at60s = memory(app);
    return figures;
  } finally {
    await app.quit();
  }
}

console.log(
    `${rounds} rounds of formatting ${mebibytes} MiB of JSON; RSS MiB, all processes / web`);
console.log('window      idle        after work  30 s later  60 s later');
for (const [name, binary] of Object.entries(binaries)) {
  const f = await measure(binary);
  const cell = ({all, web}) => `${all} / ${web}`.padEnd(12);
  console.log(`${name.padEnd(11)} ${cell(f.idle)}${cell(f.after)}${cell(f.at30s)}${cell(f.at60s)}`);
}
