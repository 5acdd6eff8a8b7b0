// A result of several MB in the real window: "JSON 格式化" shows its beginning with a note, the
// page keeps answering, and "复制" puts the whole text on the system clipboard.
import assert from 'node:assert/strict';
import {before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {settleView, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const SHOWN_AT_MOST = 100000;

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

describe('a large result', () => {
  const app = useApp({injectScript: fakeClock});
  before(async () => {
    await app.execute(() => quillbarn.showToolDetail('JSON 格式化'));
    await settleView(app);
  });

  const records = Array.from({length: 12000}, (_, i) => record(i));
  const cases = [
    // [button, the whole result, where the shown part ends]
    ['#json-fmt-format-btn', JSON.stringify(records, null, 2), 'at a line break'],
    ['#json-fmt-minify-btn', JSON.stringify(records), 'at the limit'],
  ];

  test('is shown in part, keeps the page answering and is copied whole', async () => {
    await app.fill('#json-fmt-input', JSON.stringify(records));
    for (const [button, whole, end] of cases) {
      await app.click(button);
      await app.waitFor(`${button}:not([disabled])`, {timeout: 60000});
      const panel = await app.execute(() => {
        const result = document.getElementById('json-fmt-result');
        return {
          error: document.getElementById('json-fmt-error').textContent,
          shown: result.querySelector('.tool-result-content').textContent,
          note: result.querySelector('.tool-result-note')?.textContent,
        };
      });
      assert.equal(panel.error, '', button);
      assert.ok(whole.length > 2_000_000, 'the result is several MB');
      assert.ok(whole.startsWith(panel.shown), `${button} shows the beginning of the result`);
      assert.ok(panel.shown.length <= SHOWN_AT_MOST, button);
      const nextCharacter = whole[panel.shown.length];
      if (end === 'at a line break') {
        assert.equal(nextCharacter, '\n', button);
      } else {
        assert.equal(panel.shown.length, SHOWN_AT_MOST, button);
      }
      assert.equal(
          panel.note,
          `结果较长（共 ${whole.length.toLocaleString('en-US')} 个字符），仅显示前 ${
              panel.shown.length.toLocaleString('en-US')} 个字符；「复制」可复制全部内容`);
      // The page still takes clicks and scripts: the panel scrolls, and copying works.
      assert.equal(
          await app.execute(() => {
            const content = document.querySelector('#json-fmt-result .tool-result-content');
            content.scrollTop = content.scrollHeight;
            return content.scrollTop > 0;
          }),
          true);
      await app.click('#result-copy-btn');
      await app.waitFor(
          () => document.getElementById('result-copy-btn').classList.contains('copied'));
      assert.ok(app.clipboardText() === whole, `${button} copies the whole result`);
    }
  });
});
