// "Unicode 转义" in the real window: every code unit as \uXXXX and back, surrogate pairs joined.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const ENCODE = '#unicode-encode-btn';
const DECODE = '#unicode-decode-btn';

describe('Unicode 转义', () => {
  const app = useApp({injectScript: fakeClock});
  const {press, run} = textTool(app, 'unicode');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'Unicode 转义');
  });

  test('the view as built', async () => {
    const view =
        await app.execute(() => ({
                            label: document.querySelector('.tool-form-label').textContent,
                            placeholder: document.getElementById('unicode-input').placeholder,
                            buttons: [...document.querySelectorAll('.tool-btn')].map(
                                (button) => [button.id, button.textContent.trim()]),
                          }));
    assert.deepEqual(view, {
      label: '输入文本',
      placeholder: '匠匣 或 \\u5320\\u5323',
      buttons: [
        ['unicode-encode-btn', '转义 (Encode)'],
        ['unicode-decode-btn', '反转义 (Decode)'],
      ],
    });
  });

  test('转义 and 反转义 over a table of texts', async () => {
    await app.type('#unicode-input', 'A中');
    assert.deepEqual(await press(ENCODE), {error: null, result: '\\u0041\\u4e2d'});
    const cases = [
      // [button, input, result]
      [ENCODE, 'A中😀\n', '\\u0041\\u4e2d\\ud83d\\ude00\\u000a'],
      [ENCODE, '', ''],
      [DECODE, '\\u0041\\U0042\\u004\\u00410', 'A\\U0042\\u004A0'],
      [DECODE, '\\\\u0041', '\\A'],
      [DECODE, '\\uD83D\\uDE00 \\u5320\\u5323', '😀 匠匣'],
      [DECODE, '\\u{41}\\x41', '\\u{41}\\x41'],
    ];
    for (const [button, input, result] of cases) {
      assert.deepEqual(await run(button, input), {error: null, result}, `${button} ${input}`);
    }
  });

  test('a lone surrogate made by 反转义 reaches the panel as that code unit', async () => {
    await run(DECODE, 'x\\ud83d');
    const units = await app.execute(() => {
      const text = document.querySelector('#unicode-result .tool-result-content').textContent;
      return [...text].map((c) => c.charCodeAt(0).toString(16));
    });
    assert.deepEqual(units, ['78', 'd83d']);
  });
});
