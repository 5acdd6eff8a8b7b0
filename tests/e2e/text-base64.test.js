// "Base64 文本转换" in the real window: UTF-8 text to Base64 and back, with its two messages.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const ENCODE = '#text-base64-encode-btn';
const DECODE = '#text-base64-decode-btn';

describe('Base64 文本转换', () => {
  const app = useApp({injectScript: fakeClock});
  const {run, press} = textTool(app, 'text-base64');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'Base64 文本转换');
  });

  test('the view as built', async () => {
    const view = await app.execute(
        () => ({
          label: document.querySelector('label[for="text-base64-input"]').textContent,
          placeholder: document.getElementById('text-base64-input').placeholder,
          buttons: [...document.querySelectorAll('.tool-btn')].map(
              (button) => [button.id, button.textContent.trim()]),
        }));
    assert.deepEqual(view, {
      label: '输入文本',
      placeholder: '输入文本或 Base64 字符串',
      buttons: [['text-base64-encode-btn', '转 Base64'], ['text-base64-decode-btn', '转文本']],
    });
  });

  test('both directions, the empty text included', async () => {
    const cases = [
      [ENCODE, '中', '5Lit'],
      [DECODE, '5Lit', '中'],
      [ENCODE, 'a😀\n', 'YfCfmIAK'],
      [DECODE, ' YfCf\nmIAK ', 'a😀\n'],
      [DECODE, '77u/YQ', '\ufeffa'],
      [ENCODE, '', ''],
      [DECODE, '', ''],
    ];
    for (const [button, input, result] of cases) {
      assert.deepEqual(await run(button, input), {error: null, result}, `${button} ${input}`);
    }
  });

  test('each message, and a failure leaves the earlier panel', async () => {
    await run(ENCODE, 'kept');
    for (const input of ['5Li*', '/w==', '7aCA', 'abcde']) {
      assert.deepEqual(await run(DECODE, input), {error: '解码失败', result: 'a2VwdA=='}, input);
    }
    // A lone surrogate, made in the page: the WebDriver wire would not carry one.
    await app.execute(() => {
      document.getElementById('text-base64-input').value = `a${String.fromCharCode(0xdc00)}`;
    });
    assert.deepEqual(await press(ENCODE), {error: '编码失败', result: 'a2VwdA=='});
    assert.deepEqual(await run(ENCODE, 'ok'), {error: null, result: 'b2s='});
  });
});
