// The result panels of "文本对比" and "正则表达式测试" on large inputs, in the real window, for
// each binary given (the first is the one built; pass an older build's binary to compare):
//   diff   a press of "对比" on two 1,000,000-line texts that differ in one line in a thousand;
//   regex  a press of "测试匹配" with /a/g on a text of 1,000,000 matches;
// each with its time in ms until the panel has been painted and the longest pause of a 10 ms page
// heartbeat meanwhile, i.e. how long the window froze. The texts are made in the page.
//
//   QUILLBARN_BUILD_DIR=build xvfb-run -a -s '-screen 0 1600x1000x24' \
//     node bench/diff_regex_panels.mjs [other quillbarn binaries to measure beside it]
import {appBinary, launchApp} from '../tests/e2e/lib/app.js';

import {finishedStep, installTimeStep} from './timed_step.mjs';

const binaries = [appBinary, ...process.argv.slice(2)];
const LINES = 1000000;
const MATCHES = 1000000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A press of `button`, painted once `result` has been filled.
function press(button, result) {
  __timeStep(() => document.getElementById(button).click(), (done) => {
    new MutationObserver((_, observer) => {
      observer.disconnect();
      done();
    }).observe(document.getElementById(result), {childList: true});
  });
}

async function measure(app, tool, {fill, size, button, result}) {
  await app.execute((name) => quillbarn.showToolDetail(name), tool);
  await sleep(300);  // the view's handlers are attached 50 ms after it is shown
  await app.execute(fill, size);
  await sleep(300);
  await app.execute(press, button, result);
  const {paintedMs, longestPauseMs} = await finishedStep(app);
  const rowsDrawn = await app.execute(
      (id) => document.getElementById(id).querySelectorAll('.diff-row, .match-row').length, result);
  await app.execute(() => quillbarn.goBackToGrid());
  return {paintedMs, longestPauseMs, rowsDrawn};
}

function fillDiff(lines) {
  const a = [];
  const b = [];
  for (let i = 0; i < lines; i++) {
    a.push(`    value_${i} = compute(${i}, "quill");`);
    b.push(i % 1000 === 500 ? `    value_${i} = compute(${i}, "barn");` : a[i]);
  }
  document.getElementById('diff-input-a').value = a.join('\n');
  document.getElementById('diff-input-b').value = b.join('\n');
}

function fillRegex(matches) {
  document.getElementById('regex-pattern').value = 'a';
  document.getElementById('regex-input').value = 'ab'.repeat(matches);
}

for (const binary of binaries) {
  const app = await launchApp({binary});
  try {
    await app.execute(installTimeStep);
    console.log(`binary: ${binary}`);
    const diff = await measure(
        app, '文本对比',
        {fill: fillDiff, size: LINES, button: 'diff-compare-btn', result: 'diff-result'});
    console.log(`diff  ${LINES} lines   ${JSON.stringify(diff)}`);
    const regex = await measure(
        app, '正则表达式测试',
        {fill: fillRegex, size: MATCHES, button: 'regex-test-btn', result: 'regex-result'});
    console.log(`regex ${MATCHES} matches ${JSON.stringify(regex)}`);
  } finally {
    await app.quit();
  }
}
