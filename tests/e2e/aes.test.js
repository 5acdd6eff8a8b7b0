// "AES 加密/解密" in the real window: a text goes there and back through the host, the key rule
// holds across the two buttons, every message shows under the key and leaves the earlier panel.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const ENCRYPT = '#aes-encrypt-btn';
const DECRYPT = '#aes-decrypt-btn';

describe('AES 加密/解密', () => {
  const app = useApp({injectScript: fakeClock});
  const {state: viewState, press} = textTool(app, 'aes');

  async function run(button, key, text) {
    await app.fill('#aes-key', key);
    await app.fill('#aes-input', text);
    return press(button);
  }

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'AES 加密/解密');
  });

  test('the view as built: the error line sits under the key', async () => {
    const view =
        await app.execute(() => ({
                            labels: [...document.querySelectorAll('.tool-form-label')].map(
                                (label) => label.textContent),
                            key: [
                              document.getElementById('aes-key').type,
                              document.getElementById('aes-key').placeholder,
                            ],
                            input: document.getElementById('aes-input').placeholder,
                            errorAfterKey: document.getElementById('aes-key').nextElementSibling.id,
                            buttons: [...document.querySelectorAll('.tool-btn')].map(
                                (button) => [button.id, button.textContent.trim()]),
                          }));
    assert.deepEqual(view, {
      labels: ['密钥', '输入文本'],
      key: ['text', '输入 AES 密钥（16/24/32 位字符）'],
      input: '输入要加密或解密的文本',
      errorAfterKey: 'aes-error',
      buttons: [['aes-encrypt-btn', '加密'], ['aes-decrypt-btn', '解密']],
    });
    assert.deepEqual(await viewState(), {error: null, result: null});
  });

  test('加密 then 解密 gives the text back, the key typed key by key', async () => {
    await app.type('#aes-key', '我的密钥 key');
    await app.fill('#aes-input', '  你好，匠匣！\n第二行 ');
    const sealed = await press(ENCRYPT);
    assert.equal(sealed.error, null);
    assert.match(sealed.result, /^[A-Za-z0-9+/]+=*$/);
    assert.equal(sealed.result.length, 64);  // IV and two blocks of 25 bytes padded to 32

    const again = await press(ENCRYPT);
    assert.notEqual(again.result, sealed.result, 'a fresh IV each time');

    await app.fill('#aes-input', `\n  ${sealed.result.slice(0, 20)}\n${sealed.result.slice(20)} `);
    assert.deepEqual(await press(DECRYPT), {error: null, result: '  你好，匠匣！\n第二行 '});
  });

  test('keys that derive the same bytes are one key', async () => {
    const cases = [
      // [key for 加密, key for 解密]
      ['short', 'short\u0000\u0000\u0000'], ['0123456789abcdefWXYZ', '0123456789abcdef'],
      ['éééééééééééééééé', 'éééééééééééééééééééé'],  // AES-256 from 32 bytes
    ];
    for (const [encryptKey, decryptKey] of cases) {
      const {result} = await run(ENCRYPT, encryptKey, 'same text');
      assert.deepEqual(
          await run(DECRYPT, decryptKey, result), {error: null, result: 'same text'}, encryptKey);
    }
  });

  test('every message, and a failure leaves the earlier panel in place', async () => {
    const kept = (await run(ENCRYPT, 'k', 'x')).result;
    const broken = '解密失败: 密钥错误或数据损坏';
    const cases = [
      [ENCRYPT, '', 'text', '请输入密钥'],
      [ENCRYPT, '', '', '请输入密钥'],
      [ENCRYPT, 'k', '', '请输入要加密的文本'],
      [
        ENCRYPT, '密'.repeat(16), 'text', '加密失败: 密钥为 48 字节，AES 密钥须为 16、24 或 32 字节'
      ],
      [DECRYPT, '', kept, '请输入密钥'],
      [DECRYPT, 'k', ' \n\u3000 ', '请输入要解密的 Base64 数据'],
      [DECRYPT, 'k', 'not base64!', broken],
      [DECRYPT, 'k', 'AAAAAAAAAAAAAAAAAAAAAA==', broken],  // 16 bytes: an IV alone
      [DECRYPT, 'another key', kept, broken],
    ];
    for (const [button, key, text, message] of cases) {
      assert.deepEqual(
          await run(button, key, text), {error: message, result: kept}, `${button} ${key}`);
    }
    // A text of spaces is encrypted; the next success hides the message.
    const spaces = await run(ENCRYPT, 'k', '   ');
    assert.equal(spaces.error, null);
    assert.equal(spaces.result.length, 44);
  });

  test('the copy button copies the encrypted text whole', async () => {
    const {result} = await run(ENCRYPT, 'k', 'copy me');
    await app.click('#result-copy-btn');
    await app.waitFor(() => document.getElementById('result-copy-btn').textContent === '已复制');
    assert.equal(app.clipboardText(), result);
  });
});
