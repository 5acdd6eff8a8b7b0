// Start-up and the opening of a tool with what the tools keep, beside today's build. Three
// windows, each started on data of its own and then started again on it (the second start is
// measured, as a user's every start after the first):
//   today      an older build (the second argument), nothing kept;
//   none       this build, nothing kept;
//   every      this build, every tool's fields kept (64 KiB in each text area, a line in each
//              one-line field) and 10 MB in the input of "JSON 格式化".
// For each it reports the time from the UI process's start to the page's first contentful paint,
// and the opening of "JSON 格式化": the drawing of its view, the time until its input holds what
// was kept and is painted, and the longest pause of a 10 ms page heartbeat meanwhile (how long the
// window froze); then the longest pause in the 1.5 s after one character is typed into that input
// (this build writes it).
//
//   QUILLBARN_BUILD_DIR=build xvfb-run -a -s '-screen 0 1600x1000x24' \
//     node bench/kept_state.mjs [runs] [quillbarn binary of an older build]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {appBinary, launchApp} from '../tests/e2e/lib/app.js';

import {finishedStep, installTimeStep} from './timed_step.mjs';

const runs = Number(process.argv[2] ?? 5);
const olderBinary = process.argv[3];
const JSON_TOOL = 'JSON 格式化';
const JSON_FIELD = 'json-fmt-input';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const clockTicksPerSecond = 100;  // USER_HZ on Linux

function processStartEpochMs(pid) {
  const uptimeSeconds = Number(fs.readFileSync('/proc/uptime', 'utf8').split(' ')[0]);
  const bootEpochMs = Date.now() - uptimeSeconds * 1000;
  const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
  const startTicks = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[19]);
  return bootEpochMs + (startTicks * 1000) / clockTicksPerSecond;
}

const keptFolder = (app) => path.join(app.dirs.data, 'quillbarn', 'kept');

// Fills every field of every tool, and 10 MB into the JSON tool's input, and keeps the files the
// host wrote.
async function makeKeptState() {
  const app = await launchApp();
  try {
    const length = await app.executeAsync(async (jsonTool, jsonField) => {
      const settle = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
      for (const tool of quillbarn.getAllTools()) {
        quillbarn.showToolDetail(tool.name);
        await settle(120);
        for (const field of document.querySelectorAll(
                 '#tool-detail textarea, #tool-detail input[type="text"]')) {
          field.value = field.tagName === 'TEXTAREA' ? '匠匣 kept '.repeat(8192) : 'kept line';
          field.dispatchEvent(new Event('input', {bubbles: true}));
        }
      }
      quillbarn.showToolDetail(jsonTool);
      await settle(120);
      const field = document.getElementById(jsonField);
      field.value =
          JSON.stringify(Array.from({length: 400000}, (_, i) => ({id: i, name: `匠匣 ${i}`})));
      field.dispatchEvent(new Event('input', {bubbles: true}));
      await settle(1500);
      await quillbarn.readKept('settings');
      return field.value.length;
    }, JSON_TOOL, JSON_FIELD);
    const template = fs.mkdtempSync(path.join(os.tmpdir(), 'quillbarn-kept-'));
    fs.cpSync(keptFolder(app), template, {recursive: true});
    return {template, length};
  } finally {
    await app.quit();
  }
}

async function measure({binary, template, length}) {
  const app = await launchApp({binary});
  try {
    if (template) fs.cpSync(template, keptFolder(app), {recursive: true});
    await app.restart();
    const paint = await app.waitFor(() => {
      const [entry] = performance.getEntriesByName('first-contentful-paint');
      return entry && {at: performance.timeOrigin + entry.startTime};
    });
    const ui = app.appProcesses().find(
        (pid) => !fs.readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('WebKit'));
    const firstPaintMs = paint.at - processStartEpochMs(ui);
    await sleep(1000);
    await app.execute(installTimeStep);
    await app.execute((name, fieldId, expected) => {
      window.__timeStep(() => quillbarn.showToolDetail(name), (done) => {
        const filled = () => document.getElementById(fieldId)?.value.length === expected;
        const check = () => (filled() ? done() : requestAnimationFrame(check));
        check();
      });
    }, JSON_TOOL, JSON_FIELD, length);
    const opened = await finishedStep(app);
    await sleep(500);
    // One character typed; this build writes the field again within the second.
    await app.execute((fieldId) => {
      const field = document.getElementById(fieldId);
      field.focus();
      field.setSelectionRange(1, 1);
      window.__timeStep(
          () => document.execCommand('insertText', false, 'x'), (done) => setTimeout(done, 1500));
    }, JSON_FIELD);
    const typed = await finishedStep(app);
    return {
      firstPaintMs,
      renderMs: opened.callMs,
      filledMs: opened.paintedMs,
      openPauseMs: opened.longestPauseMs,
      typePauseMs: typed.longestPauseMs,
    };
  } finally {
    await app.quit();
  }
}

const kept = await makeKeptState();
const windows = {
  ...(olderBinary && {today: {binary: olderBinary, length: 0}}),
  none: {binary: appBinary, length: 0},
  every: {binary: appBinary, template: kept.template, length: kept.length},
};
const results = Object.fromEntries(Object.keys(windows).map((name) => [name, []]));
for (let run = 0; run < runs; run++) {
  // Alternate, so a busy moment of the machine falls on all of them.
  for (const [name, window] of Object.entries(windows)) {
    results[name].push(await measure(window));
  }
}
fs.rmSync(kept.template, {recursive: true, force: true});

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const summary = (samples, key) => {
  const values = samples.map((sample) => sample[key]);
  return `${median(values).toFixed(0)} (${Math.min(...values).toFixed(0)}–${
      Math.max(...values).toFixed(0)})`;
};
console.log(`second start over ${runs} runs each, median (min–max) in ms; kept input of ${
    JSON_TOOL}: ${kept.length} characters`);
console.log(
    'window   first paint      view drawn       input filled     pause opening    pause typing');
for (const [name, samples] of Object.entries(results)) {
  console.log(`${name.padEnd(8)} ${
          ['firstPaintMs', 'renderMs', 'filledMs', 'openPauseMs', 'typePauseMs']
              .map((key) => summary(samples, key).padEnd(16))
              .join(' ')}`);
}
