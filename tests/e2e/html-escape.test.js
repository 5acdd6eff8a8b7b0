// "HTML 编解码" in the real window: escaping the special characters and decoding references the
// way a textarea reads its markup.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const ENCODE = '#html-encode-btn';
const DECODE = '#html-decode-btn';

describe('HTML 编解码', () => {
  const app = useApp({injectScript: fakeClock});
  const {state: viewState, press, run} = textTool(app, 'html');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'HTML 编解码');
  });

  test('the view as built', async () => {
    const view = await app.execute(() => ({
                                     label: document.querySelector('.tool-form-label').textContent,
                                     placeholder: document.getElementById('html-input').placeholder,
                                     buttons: [...document.querySelectorAll('.tool-btn')].map(
                                         (button) => [button.id, button.textContent.trim()]),
                                   }));
    assert.deepEqual(view, {
      label: '输入文本',
      placeholder: '<div class="example">Hello & World</div>',
      buttons: [['html-encode-btn', '编码 (Encode)'], ['html-decode-btn', '解码 (Decode)']],
    });
    assert.deepEqual(await viewState(), {error: null, result: null});
  });

  test('编码 escapes the typed placeholder text, quotes left alone', async () => {
    await app.type('#html-input', '<div class="example">Hello & World</div>');
    assert.deepEqual(
        await press(ENCODE),
        {error: null, result: '&lt;div class="example"&gt;Hello &amp; World&lt;/div&gt;'});
  });

  test('编码 and 解码 over a table of texts', async () => {
    const cases = [
      // [button, input, result]
      [ENCODE, 'a\u00a0b \'c\' ©', 'a&nbsp;b \'c\' ©'],
      [ENCODE, '', ''],
      [DECODE, '&lt;b&gt;</textarea>', '<b></textarea>'],
      [DECODE, '&amp;amp;', '&amp;'],
      [DECODE, '&#x4e2d;&#20013;', '中中'],
      [DECODE, '&copy 2024 &notit; &ampx', '© 2024 ¬it; &x'],
      [DECODE, '& alone', '& alone'],
      [DECODE, '&#0;&#128;', '\ufffd€'],
      [DECODE, 'a&#13;&#10;b&#13;c', 'a\nb\nc'],
      [DECODE, '', ''],
    ];
    for (const [button, input, result] of cases) {
      assert.deepEqual(await run(button, input), {error: null, result}, `${button} ${input}`);
    }
  });
});
