// Start-up of the real window beside a bare WebKitGTK window (bench/startup_bare.cpp) showing a
// nearly blank page. Both are started the same way, through WebKitWebDriver with --automation.
// For each start it reports the time from the UI process's start to the page's first contentful
// paint, and, with the page idle, the resident memory (RSS, and PSS which counts shared pages
// once) of all of the window's processes together: UI, web and network.
//
//   QUILLBARN_BUILD_DIR=build xvfb-run -a -s '-screen 0 1600x1000x24' node bench/startup.mjs [runs]
import fs from 'node:fs';
import path from 'node:path';

import {appBinary, launchApp} from '../tests/e2e/lib/app.js';

const runs = Number(process.argv[2] ?? 5);
const idleMs = 3000;
const bareBinary = path.join(path.dirname(path.dirname(appBinary)), 'bench', 'startup_bare');
const clockTicksPerSecond = 100;  // USER_HZ on Linux

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// When the process started, in ms since 1970 (to the kernel's 10 ms tick). The boot time comes
// from /proc/uptime, as /proc/stat's btime is rounded to whole seconds.
function processStartEpochMs(pid) {
  const uptimeSeconds = Number(fs.readFileSync('/proc/uptime', 'utf8').split(' ')[0]);
  const bootEpochMs = Date.now() - uptimeSeconds * 1000;
  const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fieldsAfterName = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  const startTicks = Number(fieldsAfterName[19]);  // field 22 of stat
  return bootEpochMs + (startTicks * 1000) / clockTicksPerSecond;
}

function memoryKiB(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  return {
    rss: Number(/^VmRSS:\s+(\d+)/m.exec(status)[1]),
    pss: Number(/^Pss:\s+(\d+)/m.exec(rollup)[1]),
  };
}

function processName(pid) {
  return fs.readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
}

async function measure(binary) {
  const app = await launchApp({binary});
  try {
    const paint = await app.waitFor(() => {
      const [entry] = performance.getEntriesByName('first-contentful-paint');
      return entry && {at: performance.timeOrigin + entry.startTime};
    });
    await sleep(idleMs);
    const pids = app.appProcesses();
    const ui = pids.find((pid) => !processName(pid).startsWith('WebKit'));
    const memory = pids.map(memoryKiB).reduce(
        (sum, one) => ({rss: sum.rss + one.rss, pss: sum.pss + one.pss}), {rss: 0, pss: 0});
    return {
      firstPaintMs: paint.at - processStartEpochMs(ui),
      processes: pids.map(processName).sort().join(' + '),
      rssMiB: memory.rss / 1024,
      pssMiB: memory.pss / 1024,
    };
  } finally {
    await app.quit();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const results = {
  quillbarn: [],
  bare: []
};
for (let run = 0; run < runs; run++) {
  // Alternate, so a busy moment of the machine falls on both.
  results.quillbarn.push(await measure(appBinary));
  results.bare.push(await measure(bareBinary));
}

const summary = (samples, key) => {
  const values = samples.map((sample) => sample[key]);
  return `${median(values).toFixed(0)} (${Math.min(...values).toFixed(0)}–${
      Math.max(...values).toFixed(0)})`;
};
console.log(`start-up over ${runs} runs each, median (min–max); memory after ${idleMs} ms idle`);
console.log('window      first paint ms   RSS MiB total   PSS MiB total   processes');
for (const [name, samples] of Object.entries(results)) {
  console.log(`${name.padEnd(11)} ${summary(samples, 'firstPaintMs').padEnd(16)} ${
      summary(samples, 'rssMiB').padEnd(15)} ${summary(samples, 'pssMiB').padEnd(15)} ${
      samples[0].processes}`);
}
