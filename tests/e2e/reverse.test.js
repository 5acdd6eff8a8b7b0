// "字符串反转" in the real window: code points in reverse order.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const REVERSE = '#reverse-btn';

describe('字符串反转', () => {
  const app = useApp({injectScript: fakeClock});
  const {run, press} = textTool(app, 'reverse');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '字符串反转');
  });

  test('the view as built', async () => {
    const view =
        await app.execute(() => ({
                            label: document.querySelector('label[for="reverse-input"]').textContent,
                            placeholder: document.getElementById('reverse-input').placeholder,
                            button: document.getElementById('reverse-btn').textContent.trim(),
                          }));
    assert.deepEqual(view, {label: '输入文本', placeholder: '输入要反转的文本', button: '反转'});
  });

  test('reverses code points over a table of texts', async () => {
    const cases = [
      ['abc', 'cba'],
      ['a😀b', 'b😀a'],
      ['e\u0301', '\u0301e'],
      ['第一行\n二', '二\n行一第'],
      ['', ''],
    ];
    for (const [text, reversed] of cases) {
      assert.deepEqual(await run(REVERSE, text), {error: null, result: reversed}, text);
    }
  });

  test('a lone surrogate stays one code point', async () => {
    await app.execute(() => {
      document.getElementById('reverse-input').value = `a${String.fromCharCode(0xd800)}b`;
    });
    await press(REVERSE);
    assert.equal(
        await app.execute(() => {
          const text = document.querySelector('#reverse-result .tool-result-content').textContent;
          return [...text].map((c) => c.charCodeAt(0).toString(16)).join(' ');
        }),
        '62 d800 61');
  });
});
