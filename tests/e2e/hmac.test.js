// "HMAC 计算" in the real window: RFC 4231's text vector typed in, the fallback key, nothing
// trimmed, the algorithm switched, and the one message.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));
const vectorsFile = fileURLToPath(
    new URL('../../../shared/testdata/hmac-rfc4231/rfc4231_hmac.json', import.meta.url));

const CALCULATE = '#hmac-calc-btn';

describe('HMAC 计算', () => {
  const app = useApp({injectScript: fakeClock});
  const {state: viewState, press} = textTool(app, 'hmac');

  async function run(key, text, algorithm = 'SHA-256') {
    await app.fill('#hmac-key', key);
    await app.fill('#hmac-input', text);
    await app.execute((value) => {
      document.getElementById('hmac-algorithm').value = value;
    }, algorithm);
    return press(CALCULATE);
  }

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'HMAC 计算');
  });

  test('the view as built: key, text, error line, algorithm, button', async () => {
    const view = await app.execute(
        () => ({
          order:
              [...document.querySelectorAll('.tool-detail-body [id]')].map((element) => element.id),
          labels:
              [...document.querySelectorAll('.tool-form-label')].map((label) => label.textContent),
          placeholders: [
            document.getElementById('hmac-key').placeholder,
            document.getElementById('hmac-input').placeholder,
          ],
          options: [...document.getElementById('hmac-algorithm').options].map(
              (option) => option.textContent),
          chosen: document.getElementById('hmac-algorithm').value,
        }));
    assert.deepEqual(view, {
      order: [
        'hmac-key', 'hmac-input-open', 'hmac-input', 'hmac-error', 'hmac-algorithm',
        'hmac-calc-btn', 'hmac-result'
      ],
      labels: ['密钥', '输入文本', '算法'],
      placeholders: ['输入密钥', '输入要计算 HMAC 的文本'],
      options: ['SHA-256', 'SHA-384', 'SHA-512'],
      chosen: 'SHA-256',
    });
  });

  test('RFC 4231 test case 2, typed as text, for each algorithm', async (t) => {
    if (!fs.existsSync(vectorsFile)) {
      t.skip('shared test data absent: hmac-rfc4231');
      return;
    }
    const {cases} = JSON.parse(fs.readFileSync(vectorsFile, 'utf8'));
    const typed = cases.filter((c) => c.tc === 2 && c.hash !== 'SHA-224');
    assert.equal(typed.length, 3);
    await app.type('#hmac-key', Buffer.from(typed[0].key, 'hex').toString('utf8'));
    await app.type('#hmac-input', Buffer.from(typed[0].data, 'hex').toString('utf8'));
    for (const {hash, mac} of typed) {
      await app.execute((value) => {
        document.getElementById('hmac-algorithm').value = value;
      }, hash);
      assert.deepEqual(await press(CALCULATE), {error: null, result: mac}, hash);
    }
  });

  test('an empty key is the fallback key; nothing is trimmed', async () => {
    const fallback = await run('qzx', 'message');
    assert.equal(fallback.result.length, 64);
    assert.deepEqual(await run('', 'message'), fallback);
    assert.notEqual((await run(' qzx', 'message')).result, fallback.result);
    assert.notEqual((await run('qzx', 'message ')).result, fallback.result);
    const spaces = await run('qzx', '   ', 'SHA-512');
    assert.equal(spaces.error, null);
    assert.match(spaces.result, /^[0-9a-f]{128}$/);
    const longer = await run('qzx', 'message', 'SHA-384');
    assert.match(longer.result, /^[0-9a-f]{96}$/);
  });

  test('an empty text shows the message and leaves the earlier panel', async () => {
    const {result} = await run('k', 'x');
    assert.deepEqual(await run('k', ''), {error: '请输入要计算的内容', result});
    assert.deepEqual(await run('k', 'x'), {error: null, result});
  });
});
