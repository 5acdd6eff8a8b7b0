// "Base64 编解码" in the real window: UTF-8 text to Base64 and back by the forgiving rules, and
// the two messages, each leaving the earlier result in place.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const ENCODE = '#base64-encode-btn';
const DECODE = '#base64-decode-btn';
const DECODE_FAILED = '解码失败，输入可能不是有效的 Base64 编码';

describe('Base64 编解码', () => {
  const app = useApp({injectScript: fakeClock});
  const {press, run} = textTool(app, 'base64');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'Base64 编解码');
  });

  test('the view as built', async () => {
    const view =
        await app.execute(() => ({
                            label: document.querySelector('.tool-form-label').textContent,
                            placeholder: document.getElementById('base64-input').placeholder,
                            buttons: [...document.querySelectorAll('.tool-btn')].map(
                                (button) => [button.id, button.textContent.trim()]),
                          }));
    assert.deepEqual(view, {
      label: '输入文本',
      placeholder: '输入要编码或解码的文本',
      buttons: [['base64-encode-btn', '编码'], ['base64-decode-btn', '解码']],
    });
  });

  test('编码 and 解码 over a table of texts', async () => {
    await app.type('#base64-input', 'hello world');
    assert.deepEqual(await press(ENCODE), {error: null, result: 'aGVsbG8gd29ybGQ='});
    const cases = [
      // [button, input, result]
      [ENCODE, '中', '5Lit'],
      [ENCODE, '', ''],
      [DECODE, 'YQ', 'a'],
      [DECODE, '\tY Q = =\n', 'a'],
      [DECODE, 'YR', 'a'],
      [DECODE, '77u/YQ==', '\ufeffa'],
      [DECODE, '', ''],
    ];
    for (const [button, input, result] of cases) {
      assert.deepEqual(await run(button, input), {error: null, result}, `${button} ${input}`);
    }
  });

  test('what is not Base64 or not UTF-8 gives the messages; the panel stays', async () => {
    await run(ENCODE, 'a');
    for (const input of ['YQ=', 'Y', 'YQ==YQ==', '-_', 'YQ\v==', '/w==']) {
      assert.deepEqual(await run(DECODE, input), {error: DECODE_FAILED, result: 'YQ=='}, input);
    }
    await app.execute(() => {
      document.getElementById('base64-input').value = `a${String.fromCharCode(0xdc00)}`;
    });
    assert.deepEqual(await press(ENCODE), {error: '编码失败', result: 'YQ=='});
  });
});
