// "哈希/校验和" in the real window: the five digests of typed text as UTF-8, the message for an
// empty text, a large text hashed by the host, and the panel kept until the button is pressed.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const CALC = '#hash-calc-btn';
const HEX_LENGTHS = {
  md5: 32,
  sha1: 40,
  sha256: 64,
  sha384: 96,
  sha512: 128
};

const digest = (algorithm, text) => createHash(algorithm).update(text, 'utf8').digest('hex');

describe('哈希/校验和', () => {
  const app = useApp({injectScript: fakeClock});
  const {state: viewState, press, run} = textTool(app, 'hash');
  const choose = (algorithm) => app.execute((value) => {
    document.getElementById('hash-algorithm').value = value;
  }, algorithm);

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '哈希/校验和');
  });

  test('the view as built', async () => {
    const view =
        await app.execute(() => ({
                            labels: [...document.querySelectorAll('.tool-form-label')].map(
                                (label) => label.textContent),
                            placeholder: document.getElementById('hash-input').placeholder,
                            options: [...document.querySelectorAll('#hash-algorithm option')].map(
                                (option) => [option.value, option.textContent]),
                            selected: document.getElementById('hash-algorithm').value,
                            button: document.getElementById('hash-calc-btn').textContent.trim(),
                            result: document.getElementById('hash-result').innerHTML,
                          }));
    assert.deepEqual(view, {
      labels: ['输入文本', '哈希算法'],
      placeholder: '输入要计算哈希的文本',
      options: [
        ['md5', 'MD5'], ['sha1', 'SHA-1'], ['sha256', 'SHA-256'], ['sha384', 'SHA-384'],
        ['sha512', 'SHA-512']
      ],
      selected: 'sha256',
      button: '计算哈希',
      result: '',
    });
    assert.deepEqual(await viewState(), {error: null, result: null});
  });

  test('every algorithm over a table of texts, as their UTF-8 bytes', async () => {
    await app.type('#hash-input', 'abc');
    assert.deepEqual(await press(CALC), {error: null, result: digest('sha256', 'abc')});
    for (const text of [' ', 'abc', '匠匣 工具', 'line one\nline two', '\u00a0\t']) {
      for (const [algorithm, length] of Object.entries(HEX_LENGTHS)) {
        await choose(algorithm);
        const {error, result} = await run(CALC, text);
        assert.equal(error, null);
        assert.equal(result, digest(algorithm, text), `${algorithm} ${JSON.stringify(text)}`);
        assert.match(result, new RegExp(`^[0-9a-f]{${length}}$`));
      }
    }
  });

  test('a lone surrogate is hashed as U+FFFD', async () => {
    await app.execute(() => {
      document.getElementById('hash-input').value = `${String.fromCharCode(0xdc00)}x`;
    });
    assert.deepEqual(await press(CALC), {error: null, result: digest('sha256', '\ufffdx')});
  });

  test('an empty text shows the message and keeps the earlier digest', async () => {
    const kept = (await run(CALC, 'kept')).result;
    assert.deepEqual(await run(CALC, ''), {error: '请输入要计算哈希的文本', result: kept});
    // Choosing another algorithm changes nothing until the button is pressed.
    await choose('md5');
    await app.fill('#hash-input', 'kept');
    assert.deepEqual(await viewState(), {error: '请输入要计算哈希的文本', result: kept});
    assert.deepEqual(await press(CALC), {error: null, result: digest('md5', 'kept')});
  });

  test('a text of megabytes is hashed by the host', async () => {
    await app.execute(() => {
      document.getElementById('hash-input').value = '匠匣 0123456789\n'.repeat(100000);
    });
    await choose('sha512');
    assert.deepEqual(
        await press(CALC),
        {error: null, result: digest('sha512', '匠匣 0123456789\n'.repeat(100000))});
  });
});
