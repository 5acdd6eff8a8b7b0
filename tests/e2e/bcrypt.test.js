// "Bcrypt 哈希" in the real window: the slider's label, a hash computed on this machine at the
// slider's cost, and a password checked against a pasted hash.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, settleView, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));
const vectorsFile =
    fileURLToPath(new URL('../../../shared/testdata/bcrypt/bcrypt_vectors.json', import.meta.url));

const HASH = '#bcrypt-hash-btn';
const VERIFY = '#bcrypt-verify-btn';

describe('Bcrypt 哈希', () => {
  const app = useApp({injectScript: fakeClock});

  const viewState = () => app.execute(() => {
    const error = document.getElementById('bcrypt-error');
    const panel = document.querySelector('#bcrypt-result .tool-result');
    return {
      error: error.classList.contains('visible') ? error.textContent : null,
      title: panel ? panel.querySelector('.tool-result-header span').textContent : null,
      result: panel ? panel.querySelector('.tool-result-content').textContent : null,
    };
  });

  async function press(button) {
    await app.click(button);
    await app.waitFor(`${button}:not([disabled])`, {timeout: 30000});
    return viewState();
  }

  async function slide(value) {
    await app.execute((rounds) => {
      const slider = document.getElementById('bcrypt-rounds');
      slider.value = rounds;
      slider.dispatchEvent(new Event('input', {bubbles: true}));
    }, String(value));
    return app.execute(() => document.getElementById('bcrypt-rounds-value').textContent);
  }

  async function verify(password, hash) {
    await app.fill('#bcrypt-input', password);
    await app.fill('#bcrypt-hash-input', hash);
    return press(VERIFY);
  }

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'Bcrypt 哈希');
  });

  test('the view as built', async () => {
    const view = await app.execute(() => {
      const slider = document.getElementById('bcrypt-rounds');
      return {
        order:
            [...document.querySelectorAll('.tool-detail-body [id]')].map((element) => element.id),
        labels:
            [...document.querySelectorAll('.tool-form-label')].map((label) => label.textContent),
        password: [
          document.getElementById('bcrypt-input').type,
          document.getElementById('bcrypt-input').placeholder,
        ],
        slider: [slider.min, slider.max, slider.step, slider.value],
        value: document.getElementById('bcrypt-rounds-value').textContent,
        buttons: [...document.querySelectorAll('.tool-btn')].map(
            (button) => [button.id, button.textContent.trim()]),
      };
    });
    assert.deepEqual(view, {
      order: [
        'bcrypt-input', 'bcrypt-error', 'bcrypt-rounds', 'bcrypt-rounds-value', 'bcrypt-hash-input',
        'bcrypt-hash-btn', 'bcrypt-verify-btn', 'bcrypt-result'
      ],
      labels: ['输入密码', '工作因子 (rounds)', '哈希值'],
      password: ['password', '输入密码'],
      slider: ['4', '14', '1', '10'],
      value: '10',
      buttons: [['bcrypt-hash-btn', '生成哈希'], ['bcrypt-verify-btn', '验证密码']],
    });
    assert.deepEqual(await viewState(), {error: null, title: null, result: null});
  });

  test(
      'the value label follows the slider to both ends, is kept, and starts at 10 again after 清空',
      async () => {
        assert.equal(await slide(4), '4');
        assert.equal(await slide(14), '14');
        await app.click('#tool-back-btn');
        await openTool(app, 'Bcrypt 哈希');
        const label = () =>
            app.execute(() => document.getElementById('bcrypt-rounds-value').textContent);
        assert.equal(await label(), '14');
        await app.click('#tool-clear-btn');
        await settleView(app);
        assert.equal(await label(), '10');
      });

  test('生成哈希 computes a $2b$ hash at the slider cost, which 验证密码 accepts', async () => {
    await app.type('#bcrypt-input', 'correct horse 密码');
    await slide(4);
    const first = await press(HASH);
    assert.equal(first.error, null);
    assert.equal(first.title, '输出结果');
    assert.match(first.result, /^\$2b\$04\$[./A-Za-z0-9]{53}$/);
    const second = await press(HASH);
    assert.notEqual(second.result, first.result, 'a fresh salt each time');

    await app.fill('#bcrypt-hash-input', ` ${first.result}\n`);
    assert.deepEqual(await press(VERIFY), {error: null, title: '验证结果', result: '密码匹配'});
    assert.deepEqual(
        await verify('correct horse 密码 ', first.result),
        {error: null, title: '验证结果', result: '密码不匹配'});
  });

  test('the default cost is 10', async () => {
    await app.type('#bcrypt-input', 'p');
    assert.match((await press(HASH)).result, /^\$2b\$10\$/);
  });

  test('known hashes from other implementations verify', async (t) => {
    if (!fs.existsSync(vectorsFile)) {
      t.skip('shared test data absent: bcrypt');
      return;
    }
    const {cases} = JSON.parse(fs.readFileSync(vectorsFile, 'utf8'));
    const typable =
        cases.filter((c) => c.password && !c.nul_in_password && Number(c.hash.slice(4, 6)) <= 8);
    assert.ok(typable.length > 0);
    for (const {password, hash} of typable.slice(0, 4)) {
      assert.equal((await verify(password, hash)).result, '密码匹配', hash);
      assert.equal((await verify(`${password}!`, hash)).result, '密码不匹配', hash);
    }
  });

  test('every message, and a failure leaves the earlier panel in place', async () => {
    await app.fill('#bcrypt-input', 'p');
    await slide(4);
    const kept = await press(HASH);
    const cases = [
      // [button, password, hash, message]
      [HASH, '', '', '请输入密码'],
      [HASH, 'p'.repeat(73), '', '密码过长：Bcrypt 只使用密码的前 72 个字节 (UTF-8)'],
      [VERIFY, '', kept.result, '请输入密码'],
      [VERIFY, 'p', '', '请输入哈希值'],
      [VERIFY, 'p', 'hello', '无效的 Bcrypt 哈希'],
      [VERIFY, 'p', kept.result.slice(0, 59), '无效的 Bcrypt 哈希'],
    ];
    for (const [button, password, hash, message] of cases) {
      await app.fill('#bcrypt-input', password);
      await app.fill('#bcrypt-hash-input', hash);
      assert.deepEqual(await press(button), {...kept, error: message}, `${button} ${hash}`);
    }
    // A later success replaces the message; the password is never shown.
    const state = await verify('p', kept.result);
    assert.deepEqual(state, {error: null, title: '验证结果', result: '密码匹配'});
  });
});
