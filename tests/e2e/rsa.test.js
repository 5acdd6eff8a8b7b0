// "RSA 密钥生成" in the real window: the two keys in their panels, read back by the openssl
// command line as a matching pair, and a 4096-bit generation that leaves the page responsive.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const GENERATE = '#rsa-generate-btn';

function hasOpenssl() {
  try {
    execFileSync('openssl', ['version']);
    return true;
  } catch {
    return false;
  }
}

describe('RSA 密钥生成', () => {
  const app = useApp({injectScript: fakeClock});

  const viewState = () => app.execute(() => {
    const error = document.getElementById('rsa-error');
    const panels = [...document.querySelectorAll('#rsa-result .tool-result')];
    return {
      error: error.classList.contains('visible') ? error.textContent : null,
      panels: panels.map((panel) => {
        const content = panel.querySelector('.tool-result-content');
        const style = getComputedStyle(content);
        return {
          title: panel.querySelector('.tool-result-header').textContent.trim(),
          key: content.textContent,
          look: [style.fontSize, style.maxHeight, style.wordBreak, style.overflowY],
          copyButton: panel.querySelector('.copy-btn') !== null,
        };
      }),
      gap: panels.length >= 2 ? getComputedStyle(panels[1]).marginTop : null,
    };
  });

  async function generate(bits) {
    await app.execute((value) => {
      document.getElementById('rsa-bits').value = value;
    }, String(bits));
    await app.click(GENERATE);
    await app.waitFor(`${GENERATE}:not([disabled])`, {timeout: 120000});
    return viewState();
  }

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'RSA 密钥生成');
  });

  test('the view as built: 2048 chosen, no result', async () => {
    const view = await app.execute(
        () => ({
          label: document.querySelector('.tool-form-label').textContent,
          options: [...document.getElementById('rsa-bits').options].map(
              (option) => [option.value, option.textContent]),
          chosen: document.getElementById('rsa-bits').value,
          errorAfterList: document.getElementById('rsa-bits').nextElementSibling.id,
          button: document.getElementById('rsa-generate-btn').textContent.trim(),
        }));
    assert.deepEqual(view, {
      label: '密钥长度',
      options: [['1024', '1024 位'], ['2048', '2048 位'], ['4096', '4096 位']],
      chosen: '2048',
      errorAfterList: 'rsa-error',
      button: '生成密钥对',
    });
    assert.deepEqual(await viewState(), {error: null, panels: [], gap: null});
  });

  test('生成密钥对 shows the two keys, which openssl reads as one pair', async () => {
    await app.click(GENERATE);
    await app.waitFor(`${GENERATE}:not([disabled])`, {timeout: 60000});
    const state = await viewState();
    const look = ['11px', '150px', 'break-all', 'auto'];
    assert.equal(state.error, null);
    assert.deepEqual(state.panels.map(({title, look, copyButton}) => ({title, look, copyButton})), [
      {title: '公钥发送到…', look, copyButton: false},
      {title: '私钥（请妥善保管）发送到…', look, copyButton: false},
      {title: '公钥 (PEM)复制保存发送到…', look, copyButton: true},
      {title: '私钥 (PEM)复制保存发送到…', look, copyButton: true},
    ]);
    assert.equal(state.gap, '12px');
    const [publicKey, privateKey] = state.panels.map(({key}) => key);
    assert.equal(publicKey.length, 392);
    assert.match(privateKey, /^[A-Za-z0-9+/]+=*$/);

    if (!hasOpenssl()) return;
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quillbarn-rsa-'));
    try {
      const privatePath = path.join(folder, 'private.der');
      const publicPath = path.join(folder, 'public.der');
      fs.writeFileSync(privatePath, Buffer.from(privateKey, 'base64'), {mode: 0o600});
      fs.writeFileSync(publicPath, Buffer.from(publicKey, 'base64'));
      const text = execFileSync(
          'openssl', ['pkey', '-pubin', '-inform', 'DER', '-in', publicPath, '-noout', '-text'],
          {encoding: 'utf8'});
      assert.match(text, /Public-Key: \(2048 bit\)/);
      assert.match(text, /Exponent: 65537 \(0x10001\)/);
      const derived = execFileSync(
          'openssl', ['pkey', '-inform', 'DER', '-in', privatePath, '-pubout', '-outform', 'DER']);
      assert.equal(derived.toString('base64'), publicKey, 'the private key holds the public one');
    } finally {
      fs.rmSync(folder, {recursive: true, force: true});
    }
  });

  test('each key as PEM, copied and saved, read by openssl as the same pair', async () => {
    const state = await generate(1024);
    const [publicKey, privateKey, publicPem, privatePem] = state.panels.map(({key}) => key);
    const wrap = (label, base64) => `-----BEGIN ${label}-----\n${
        base64.match(/.{1,64}/g).join('\n')}\n-----END ${label}-----\n`;
    assert.equal(publicPem, wrap('PUBLIC KEY', publicKey));
    assert.equal(privatePem, wrap('PRIVATE KEY', privateKey));

    await app.click('#rsa-result .tool-result:nth-child(3) .copy-btn:not(.save-btn)');
    await app.waitFor('#rsa-result .tool-result:nth-child(3) .copy-btn.copied');
    assert.equal(await app.clipboardText(), publicPem);
    await app.click('#rsa-result .tool-result:nth-child(4) .copy-btn:not(.save-btn)');
    await app.waitFor('#rsa-result .tool-result:nth-child(4) .copy-btn.copied');
    assert.equal(await app.clipboardText(), privatePem);

    for (const [index, name, text] of [
             [3, 'rsa_public.pem', publicPem], [4, 'rsa_private.pem', privatePem]]) {
      await app.click(`#rsa-result .tool-result:nth-child(${index}) .save-btn`);
      const saved = path.join(app.dirs.downloads, name);
      const deadline = Date.now() + 10000;
      while (!(fs.existsSync(saved) && fs.readFileSync(saved, 'utf8') === text) &&
             Date.now() < deadline) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      assert.equal(fs.readFileSync(saved, 'utf8'), text, name);
    }
    if (!hasOpenssl()) return;
    const derived = execFileSync(
        'openssl', ['pkey', '-in', path.join(app.dirs.downloads, 'rsa_private.pem'), '-pubout'],
        {encoding: 'utf8'});
    assert.equal(derived, publicPem, 'the saved private key holds the saved public one');
  });

  test('a refused size says 密钥生成失败', async () => {
    await app.execute(() => {
      const option = document.createElement('option');
      option.value = '3072';
      document.getElementById('rsa-bits').append(option);
    });
    const state = await generate(3072);
    assert.equal(state.error, '密钥生成失败');
  });

  test(
      '4096 bits: the button is busy and the page stays usable while the key is made', async () => {
        await app.execute(() => {
          document.getElementById('rsa-bits').value = '4096';
        });
        await app.click(GENERATE);
        const whileBusy = await app.execute(() => {
          const button = document.getElementById('rsa-generate-btn');
          // The page answers and can change a field while the host works.
          document.getElementById('rsa-bits').value = '1024';
          return [button.disabled, button.getAttribute('aria-busy')];
        });
        assert.deepEqual(whileBusy, [true, 'true']);
        await app.waitFor(`${GENERATE}:not([disabled])`, {timeout: 120000});
        const state = await viewState();
        assert.equal(state.error, null);
        assert.equal(state.panels[0].key.length, 736);
      });

  test('each press makes a new pair, and the panels of 1024 bits are shorter', async () => {
    const first = await generate(1024);
    const second = await generate(1024);
    assert.equal(first.panels[0].key.length, 216);
    assert.notEqual(first.panels[0].key, second.panels[0].key);
    assert.notEqual(first.panels[1].key, second.panels[1].key);
    assert.equal(second.panels.length, 4, 'the second pair replaces the first');
  });
});
