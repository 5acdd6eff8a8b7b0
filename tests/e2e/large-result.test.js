// A result of several MB in the real window: "JSON 格式化" lays it out row by row as it is
// scrolled, the page keeps answering, and "复制" puts the whole text on the system clipboard.
import assert from 'node:assert/strict';
import {before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {settleView, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

// A record of the large document (12,000 make 2 MB of compact JSON, 3.4 million characters
// formatted), with text the panel and the clipboard must keep literally: markup, escapes, CJK and
// a no-break space.
function record(i) {
  return {
    id: i,
    name: `匠匣\u00a0<b>${i}</b> & co`,
    tags: ['alpha', '数据', 'a b'],
    nested: {path: 'C:\\dir\\file', text: 'line\nnext "quoted"'},
    values: [i / 8, -i, true, null],
  };
}

// The panel's rows in view once it is scrolled to the top or to the end, as soon as they are the
// beginning or the end of the whole result (the rows of a long line stand on lines of their own).
async function rowsInView(app, where, whole) {
  await app.execute((where, whole) => {
    window.__where = where;
    window.__whole = whole.replaceAll('\n', '');
  }, where, whole);
  return app.waitFor(() => {
    const content = document.querySelector('#json-fmt-result .tool-result-content');
    content.scrollTop = window.__where === 'top' ? 0 : content.scrollHeight;
    const shown = content.textContent.replaceAll('\n', '');
    const inPlace = window.__where === 'top' ? __whole.startsWith(shown) : __whole.endsWith(shown);
    return inPlace && content.textContent;
  }, {timeout: 60000});
}

describe('a large result', () => {
  const app = useApp({injectScript: fakeClock});
  before(async () => {
    await app.execute(() => quillbarn.showToolDetail('JSON 格式化'));
    await settleView(app);
  });

  const records = Array.from({length: 12000}, (_, i) => record(i));
  const cases = [
    // [button, the whole result]: many short lines; one line of 2 MB.
    ['#json-fmt-format-btn', JSON.stringify(records, null, 2)],
    ['#json-fmt-minify-btn', JSON.stringify(records)],
  ];

  test('is laid out as it is scrolled, keeps the page answering and is copied whole', async () => {
    await app.fill('#json-fmt-input', JSON.stringify(records));
    for (const [button, whole] of cases) {
      await app.click(button);
      await app.waitFor(`${button}:not([disabled])`, {timeout: 60000});
      assert.equal(await app.text('#json-fmt-error'), '', button);
      assert.ok(whole.length > 2_000_000, 'the result is several MB');
      const top = await rowsInView(app, 'top', whole);
      const end = await rowsInView(app, 'end', whole);
      for (const shown of [top, end]) {
        const rows = shown.split('\n').length;
        assert.ok(rows > 10 && rows < 30, `${button} lays out only the rows in view: ${rows}`);
      }
      if (button === '#json-fmt-format-btn') {
        assert.ok(whole.startsWith(top), `${button} shows the first lines at the top`);
        assert.equal(end.split('\n').at(-1), ']', `${button} shows the last line at the end`);
      }
      await app.click('#result-copy-btn');
      await app.waitFor(
          () => document.getElementById('result-copy-btn').classList.contains('copied'));
      assert.ok(app.clipboardText() === whole, `${button} copies the whole result`);
    }
  });
});
