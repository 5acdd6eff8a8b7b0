// Files too large for a field, run on in the host from the real window, beside their peers in
// the same run: a file hashed with SHA-256 ("哈希/校验和") against sha256sum, and a JSON file
// formatted ("JSON 格式化") against jq. Each is timed from the press of the button until the
// result is on screen, the file already in the page cache for all; memory is the peak resident
// size (VmHWM) of the window's UI process before and after, and jq's own (GNU time).
//
//   QUILLBARN_BUILD_DIR=build xvfb-run -a -s '-screen 0 1600x1000x24' \
//     node bench/large_file.mjs [hash GiB, default 2] [JSON MiB, default 200] [runs, default 3]
import {execFileSync, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {launchApp} from '../tests/e2e/lib/app.js';

const hashGib = Number(process.argv[2] ?? 2);
const jsonMib = Number(process.argv[3] ?? 200);
const runs = Number(process.argv[4] ?? 3);
const patience = {
  timeout: 30 * 60 * 1000,
  interval: 20
};
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quillbarn-large-file-'));

// Bytes that do not repeat within a block of 1 MiB.
function writeHashInput(file) {
  const block = Buffer.alloc(1 << 20);
  for (let i = 0; i < block.length; i += 4) block.writeUInt32LE((i * 2654435761) >>> 0, i);
  const out = fs.openSync(file, 'w');
  for (let written = 0; written < hashGib * 1024; written++) fs.writeSync(out, block);
  fs.closeSync(out);
}

function writeJsonInput(file) {
  const out = fs.openSync(file, 'w');
  fs.writeSync(out, '[');
  let size = 1;
  for (let i = 0; size < jsonMib * 1024 * 1024; i++) {
    const record = JSON.stringify({
      id: 1700000000000 + i,
      name: `alpha 匠匣 beta ${i}`,
      tags: ['quill', 'barn', '数据'],
      geo: {lat: i % 90, lng: -(i % 180)},
    });
    const text = i ? `,${record}` : record;
    fs.writeSync(out, text);
    size += Buffer.byteLength(text);
  }
  fs.writeSync(out, ']');
  fs.closeSync(out);
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

function timedPeer(command, args) {
  const times = [];
  let peakKib = 0;
  for (let run = 0; run < runs; run++) {
    const start = performance.now();
    const done = spawnSync(
        '/usr/bin/time', ['-f', '%M', command, ...args],
        {stdio: ['ignore', 'ignore', 'pipe'], encoding: 'utf8'});
    times.push(performance.now() - start);
    peakKib = Math.max(peakKib, Number(done.stderr.trim().split('\n').at(-1)));
  }
  return {ms: Math.round(median(times)), peakMib: Math.round(peakKib / 1024)};
}

function uiPeakMib(app) {
  for (const pid of app.appProcesses()) {
    const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
    if (!/^Name:\s+quillbarn$/m.test(status)) continue;
    return Math.round(Number(status.match(/^VmHWM:\s+(\d+)/m)[1]) / 1024);
  }
  return null;
}

// Opens `file` in the tool's field and presses the button `runs` times; the median time until
// the panel shows a result.
async function timedWindow(app, tool, field, button, result, file) {
  await app.execute(() => {
    location.reload();
  });
  await app.waitFor(() => document.readyState === 'complete' && window.quillbarn !== undefined);
  await app.execute((name) => window.quillbarn.openToolDetail?.(name), tool);
  await app.waitFor(`#${field}-open`);
  // The view wires its controls a moment after it is drawn.
  await new Promise((resolve) => setTimeout(resolve, 500));
  app.answerFileDialog(file);
  await app.click(`#${field}-open`);
  await app.waitFor(`#${field}-file`);
  const times = [];
  for (let run = 0; run < runs; run++) {
    await app.execute((id) => {
      document.getElementById(id).innerHTML = '';
    }, result);
    const start = performance.now();
    await app.click(`#${button}`);
    await app.waitFor(
        () => document.querySelector('.tool-result-content') ||
            document.querySelector('.tool-error.visible'),
        patience);
    times.push(performance.now() - start);
    const error =
        await app.execute(() => document.querySelector('.tool-error.visible')?.textContent);
    if (error) throw new Error(`${tool}: ${error}`);
  }
  return Math.round(median(times));
}

const hashFile = path.join(folder, 'hash-input.bin');
const jsonFile = path.join(folder, 'input.json');
writeHashInput(hashFile);
writeJsonInput(jsonFile);
const app = await launchApp();
try {
  const idleMib = uiPeakMib(app);
  // Both files are read once before, so every run finds them in the page cache.
  execFileSync('sha256sum', [hashFile]);
  execFileSync('jq', ['.', jsonFile], {stdio: 'ignore'});
  const hashWindow =
      await timedWindow(app, '哈希/校验和', 'hash-input', 'hash-calc-btn', 'hash-result', hashFile);
  const afterHashMib = uiPeakMib(app);
  const sha256sum = timedPeer('sha256sum', [hashFile]);
  const formatWindow = await timedWindow(
      app, 'JSON 格式化', 'json-fmt-input', 'json-fmt-format-btn', 'json-fmt-result', jsonFile);
  const afterFormatMib = uiPeakMib(app);
  const jq = timedPeer('jq', ['.', jsonFile]);
  const mib = (file) => Math.round(fs.statSync(file).size / 1024 / 1024);
  console.table([
    {
      step: `SHA-256 of ${mib(hashFile)} MiB`,
      quillbarn: hashWindow,
      peer: sha256sum.ms,
      'peer peak MiB': sha256sum.peakMib,
      'UI peak MiB before → after': `${idleMib} → ${afterHashMib}`
    },
    {
      step: `format ${mib(jsonFile)} MiB JSON`,
      quillbarn: formatWindow,
      peer: jq.ms,
      'peer peak MiB': jq.peakMib,
      'UI peak MiB before → after': `${afterHashMib} → ${afterFormatMib}`
    },
  ]);
  console.log(
      'times in ms, median of', runs, 'runs; the peer of SHA-256 is sha256sum, of format jq .');
} finally {
  await app.quit();
  fs.rmSync(folder, {recursive: true, force: true});
}
