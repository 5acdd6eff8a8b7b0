// Start-up of the real window beside a bare WebKitGTK window (bench/startup_bare.cpp) showing a
// nearly blank page, and beside the same bare window showing one line of Chinese in the
// workbench's face (the fair floor). All are started the same way, through WebKitWebDriver with
// --automation. For each start it reports the time from the UI process's start to the page's
// first contentful paint, and, with the page idle, the resident memory (RSS, and PSS which counts
// shared pages once) of all of the window's processes together: UI, web and network. For
// quillbarn it also reports the memory once every view has been opened and closed again.
//
//   QUILLBARN_BUILD_DIR=build xvfb-run -a -s '-screen 0 1600x1000x24' \
//     node bench/startup.mjs [runs] [quillbarn binary of an older build, to compare]
import fs from 'node:fs';
import path from 'node:path';

import {appBinary, launchApp} from '../tests/e2e/lib/app.js';

const runs = Number(process.argv[2] ?? 5);
const idleMs = 3000;
const olderBinary = process.argv[3];
const benchDirectory = path.join(path.dirname(path.dirname(appBinary)), 'bench');
const windows = {
  quillbarn: {binary: appBinary, openViews: true},
  ...(olderBinary && {older: {binary: olderBinary, openViews: true}}),
  bare: {binary: path.join(benchDirectory, 'startup_bare')},
  'bare-cjk': {binary: path.join(benchDirectory, 'startup_bare_chinese')},
};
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

function totalMemoryMiB(pids) {
  const memory = pids.map(memoryKiB).reduce(
      (sum, one) => ({rss: sum.rss + one.rss, pss: sum.pss + one.pss}), {rss: 0, pss: 0});
  return {rss: memory.rss / 1024, pss: memory.pss / 1024};
}

// Opens every view of the catalogue once, as a click would, and goes back to the grid.
async function openEveryView(app) {
  await app.executeAsync(async () => {
    const settle = () => new Promise((resolve) => setTimeout(resolve, 120));
    for (const tool of quillbarn.getAllTools()) {
      quillbarn.syncSidebarTool(tool.name, tool.categoryId);
      quillbarn.showToolDetail(tool.name);
      await settle();
    }
    quillbarn.goBackToGrid();
  });
}

async function measure({binary, openViews}) {
  const app = await launchApp({binary});
  try {
    const paint = await app.waitFor(() => {
      const [entry] = performance.getEntriesByName('first-contentful-paint');
      return entry && {at: performance.timeOrigin + entry.startTime};
    });
    await sleep(idleMs);
    const pids = app.appProcesses();
    const ui = pids.find((pid) => !processName(pid).startsWith('WebKit'));
    const idle = totalMemoryMiB(pids);
    const sample = {
      firstPaintMs: paint.at - processStartEpochMs(ui),
      processes: pids.map(processName).sort().join(' + '),
      rssMiB: idle.rss,
      pssMiB: idle.pss,
    };
    if (openViews) {
      await openEveryView(app);
      await sleep(idleMs);
      const afterViews = totalMemoryMiB(app.appProcesses());
      sample.viewsRssMiB = afterViews.rss;
      sample.viewsPssMiB = afterViews.pss;
    }
    return sample;
  } finally {
    await app.quit();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const results = Object.fromEntries(Object.keys(windows).map((name) => [name, []]));
for (let run = 0; run < runs; run++) {
  // Alternate, so a busy moment of the machine falls on all of them.
  for (const [name, window] of Object.entries(windows)) {
    results[name].push(await measure(window));
  }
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
console.log(`\nafter opening every view once, then ${idleMs} ms idle`);
console.log('window      RSS MiB total   PSS MiB total');
for (const [name, samples] of Object.entries(results)) {
  if (!windows[name].openViews) continue;
  console.log(`${name.padEnd(11)} ${summary(samples, 'viewsRssMiB').padEnd(15)} ${
      summary(samples, 'viewsPssMiB')}`);
}
