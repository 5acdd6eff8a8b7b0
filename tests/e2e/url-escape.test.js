// "URL 编解码" in the real window: percent-encoding a URL component, decoding it, and the two
// messages, each leaving the earlier result in place.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const ENCODE = '#url-encode-btn';
const DECODE = '#url-decode-btn';
const DECODE_FAILED = '解码失败，输入可能不是有效的 URL 编码';

describe('URL 编解码', () => {
  const app = useApp({injectScript: fakeClock});
  const {state: viewState, press, run} = textTool(app, 'url');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'URL 编解码');
  });

  test('the view as built', async () => {
    const view = await app.execute(() => ({
                                     label: document.querySelector('.tool-form-label').textContent,
                                     placeholder: document.getElementById('url-input').placeholder,
                                     buttons: [...document.querySelectorAll('.tool-btn')].map(
                                         (button) => [button.id, button.textContent.trim()]),
                                   }));
    assert.equal(view.label, '输入文本');
    assert.match(view.placeholder, /^https?:\/\/example\.\S+\?name=匠匣&page=1$/);
    assert.deepEqual(
        view.buttons, [['url-encode-btn', '编码 (Encode)'], ['url-decode-btn', '解码 (Decode)']]);
  });

  test('编码 and 解码 over a table of texts', async () => {
    await app.type('#url-input', 'a b/中?x=1&y=2');
    assert.deepEqual(
        await press(ENCODE), {error: null, result: 'a%20b%2F%E4%B8%AD%3Fx%3D1%26y%3D2'});
    const cases = [
      // [button, input, result]
      [ENCODE, '!\'()*-._~', '!\'()*-._~'],
      [ENCODE, '😀', '%F0%9F%98%80'],
      [ENCODE, '', ''],
      [DECODE, '%e4%b8%ad%2F%2f', '中//'],
      [DECODE, 'a+b', 'a+b'],
      [DECODE, '%EF%BB%BFa', '\ufeffa'],
    ];
    for (const [button, input, result] of cases) {
      assert.deepEqual(await run(button, input), {error: null, result}, `${button} ${input}`);
    }
  });

  test('malformed escapes and lone surrogates give the messages; the panel stays', async () => {
    await run(ENCODE, 'kept');
    for (const input of ['100%', '%zz', '%E4%B8', '%C0%AF', '%ED%A0%80']) {
      assert.deepEqual(await run(DECODE, input), {error: DECODE_FAILED, result: 'kept'}, input);
    }
    // Made in the page: the WebDriver wire would not carry a lone surrogate.
    await app.execute(() => {
      document.getElementById('url-input').value = `a${String.fromCharCode(0xd800)}`;
    });
    assert.deepEqual(await press(ENCODE), {error: '编码失败', result: 'kept'});
    assert.deepEqual(await run(DECODE, '%41'), {error: null, result: 'A'});
  });
});
