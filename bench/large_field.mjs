// Large texts in a field of the real window ("JSON 格式化"). For each size and kind of text
// (compact JSON on one line, indented JSON) it reports, in ms:
//   set     the field's value set and the field focused, until painted;
//   paste   a paste of the text over the field's whole content, until painted (a page-made paste
//           event: an older build that lets the field insert it itself shows "-");
//   type    one character typed at the caret, until painted;
//   read    reading the whole value back;
// and the longest pause of a 10 ms page heartbeat over all four, i.e. how long the window froze.
//
//   QUILLBARN_BUILD_DIR=build xvfb-run -a -s '-screen 0 1600x1000x24' \
//     node bench/large_field.mjs [MiB list, default 2.5,10] [quillbarn binary to measure]
import {appBinary, launchApp} from '../tests/e2e/lib/app.js';

const sizes = (process.argv[2] ?? '2.5,10').split(',').map(Number);
const binary = process.argv[3] ?? appBinary;
const patience = {
  timeout: 15 * 60 * 1000,
  interval: 200
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function installHelpers() {
  window.__makeTexts = (mebibytes) => {
    const records = [];
    for (let i = 0, length = 0; length < mebibytes * 1024 * 1024; i++) {
      const record = {
        id: 1700000000000 + i,
        name: `alpha 匠匣 beta ${i}`,
        tags: ['quill', 'barn', '数据'],
        geo: {lat: i / 7, lng: -i / 3},
      };
      records.push(record);
      length += JSON.stringify(record).length;
    }
    return {compact: JSON.stringify(records), indented: JSON.stringify(records, null, 2)};
  };
  const painted = () =>
      new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve())));
  window.__measureField = async (text) => {
    const field = document.getElementById('json-fmt-input');
    let longestPauseMs = 0;
    let beating = true;
    let last = performance.now();
    const beat = () => {
      const now = performance.now();
      longestPauseMs = Math.max(longestPauseMs, now - last);
      last = now;
      if (beating) setTimeout(beat, 10);
    };
    setTimeout(beat, 10);
    const timed = async (act) => {
      await new Promise((resolve) => setTimeout(resolve, 50));
      const start = performance.now();
      act();
      await painted();
      return Math.round(performance.now() - start);
    };
    const result = {characters: text.length};
    result.set = await timed(() => {
      field.value = text;
      field.focus();
    });
    field.value = 'x';
    field.select();
    result.paste = await timed(() => {
      const data = new DataTransfer();
      data.setData('text/plain', text);
      field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));
    });
    if (field.value.length !== text.length) result.paste = '-';
    field.value = text;
    field.focus();
    await painted();
    result.type = await timed(() => document.execCommand('insertText', false, 'x'));
    const start = performance.now();
    result.readBack = field.value.length === text.length + 1;
    result.read = Math.round(performance.now() - start);
    beating = false;
    result.longestPauseMs = Math.round(longestPauseMs);
    return result;
  };
}

const app = await launchApp({binary});
try {
  await app.execute(installHelpers);
  await app.execute(() => quillbarn.showToolDetail('JSON 格式化'));
  await sleep(300);  // the view's handlers are attached 50 ms after it is shown
  console.log(`binary: ${binary}`);
  // The first text a field shows is slow whatever its size (its font is loaded then).
  await app.executeAsync(() => window.__measureField('warm up'));
  for (const mebibytes of sizes) {
    for (const kind of ['compact', 'indented']) {
      await app.execute((size, kind) => {
        window.__text = window.__makeTexts(size)[kind];
      }, mebibytes, kind);
      await app.execute(() => {
        window.__fieldResult = null;
        window.__measureField(window.__text).then((result) => {
          window.__fieldResult = result;
        });
      });
      const result = await app.waitFor(() => window.__fieldResult, patience);
      console.log(`${mebibytes} MiB ${kind.padEnd(8)} ${JSON.stringify(result)}`);
    }
  }
} finally {
  await app.quit();
}
