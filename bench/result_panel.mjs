// Large results in the real window. For each size it reports, with times in ms:
//   panel   showCopyResult with a formatted JSON text of that many MiB of characters: the call
//           itself, and the time until the first frame after it has been painted;
//   input   putting the compact document into the "JSON 格式化" field, until painted;
//   format  a press of "格式化" on that field, until the panel has been painted;
// and for each the longest pause of a 10 ms page heartbeat, i.e. how long the window froze;
// then the UI process's resident memory (MiB), idle at the start and a second after each format.
// The texts are made in the page, the same for every run.
//
//   QUILLBARN_BUILD_DIR=build xvfb-run -a -s '-screen 0 1600x1000x24' \
//     node bench/result_panel.mjs [MiB list, default 1,10,30] [quillbarn binary to measure]
//
// Pass the binary of an older build as the second argument to compare before and after.
import fs from 'node:fs';

import {appBinary, launchApp} from '../tests/e2e/lib/app.js';

import {finishedStep, installTimeStep} from './timed_step.mjs';

const sizes = (process.argv[2] ?? '1,10,30').split(',').map(Number);
const binary = process.argv[3] ?? appBinary;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Page helper: a document generator.
function installHelpers() {
  window.__makeDocument = (mebibytes) => {
    const records = [];
    for (let i = 0, length = 0; length < mebibytes * 1024 * 1024; i++) {
      const record = {
        id: 1700000000000 + i,
        name: `alpha 匠匣 beta ${i}`,
        email: `user${i}@example.com`,
        tags: ['quill', 'barn', '数据'],
        address: {street: `${i} river Road`, city: 'Beijing', geo: {lat: i / 7, lng: -i / 3}},
        bio: 'stone cloud "quoted" <b>bold</b> & more\nsecond line',
      };
      records.push(record);
      length += JSON.stringify(record, null, 2).length;
    }
    return records;
  };
}

async function measurePanel(app, mebibytes) {
  const characters = await app.execute((size) => {
    const container = document.createElement('div');
    container.id = 'bench-result';
    document.getElementById('tool-grid').before(container);
    window.__text = JSON.stringify(__makeDocument(size), null, 2);
    return window.__text.length;
  }, mebibytes);
  await app.execute(
      () => __timeStep(() => quillbarn.showCopyResult('bench-result', __text), (done) => done()));
  const timing = await finishedStep(app);
  await app.execute(() => {
    document.getElementById('bench-result').remove();
    delete window.__text;
  });
  return {characters, ...timing};
}

async function measureFormat(app, mebibytes) {
  await app.execute(() => quillbarn.showToolDetail('JSON 格式化'));
  await sleep(300);  // the view's handlers are attached 50 ms after it is shown
  const characters = await app.execute((size) => {
    window.__text = JSON.stringify(__makeDocument(size));
    return window.__text.length;
  }, mebibytes);
  await app.execute(() => __timeStep(() => {
                      document.getElementById('json-fmt-input').value = __text;
                    }, (done) => done()));
  const input = await finishedStep(app);
  await app.execute(
      () => __timeStep(() => document.getElementById('json-fmt-format-btn').click(), (done) => {
        const result = document.getElementById('json-fmt-result');
        new MutationObserver((_, observer) => {
          observer.disconnect();
          done();
        }).observe(result, {childList: true});
      }));
  const format = await finishedStep(app);
  await app.execute(() => {
    delete window.__text;
    quillbarn.goBackToGrid();
  });
  return {characters, input, format};
}

// The resident memory of the UI process (the one named after the binary), in MiB.
function uiResidentMebibytes(app) {
  const name = binary.split('/').pop().slice(0, 15);
  for (const pid of app.appProcesses()) {
    const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
    if (status.startsWith(`Name:\t${name}\n`)) {
      return Math.round(Number(status.match(/VmRSS:\s+(\d+)/)[1]) / 1024);
    }
  }
  return null;
}

const app = await launchApp({binary});
try {
  await app.execute(installHelpers);
  await app.execute(installTimeStep);
  console.log(`binary: ${binary}`);
  await measurePanel(app, 0.01);  // the first frames of a fresh page are slow whatever they show
  console.log(`idle UI RSS ${uiResidentMebibytes(app)} MiB`);
  for (const mebibytes of sizes) {
    const panel = await measurePanel(app, mebibytes);
    console.log(`${mebibytes} MiB panel  ${JSON.stringify(panel)}`);
    const {characters, input, format} = await measureFormat(app, mebibytes);
    console.log(`${mebibytes} MiB input  ${JSON.stringify({characters, ...input})}`);
    console.log(`${mebibytes} MiB format ${JSON.stringify(format)}`);
    await sleep(1000);
    console.log(`${mebibytes} MiB after  UI RSS ${uiResidentMebibytes(app)} MiB`);
  }
} finally {
  await app.quit();
}
