// "证书解析" in the real window: a pasted chain read card by card as openssl reads it, the days
// left counted from the page's clock, and a message leaving the earlier cards.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));
const fixture = (name) => readFileSync(
    new URL(`../../tools/crypto/certificate/tests/fixtures/${name}`, import.meta.url), 'utf8');
const BUTTON = '#cert-parse-btn';

// A "name=value" line of what openssl recorded for a fixture.
function recorded(name, field) {
  const line = fixture(name).split('\n').find((text) => text.startsWith(`${field}=`));
  return line.slice(field.length + 1);
}

function viewState() {
  const error = document.getElementById('cert-error');
  const cards = [...document.querySelectorAll('#cert-result .tool-result')].map(
      (card) => ({
        title: card.querySelector('.tool-result-header').textContent.trim(),
        rows: Object.fromEntries([...card.querySelectorAll('.converter-row')].map(
            (row) =>
                [row.querySelector('.converter-label').textContent,
                 row.querySelector('.converter-value').textContent])),
      }));
  return {error: error.classList.contains('visible') ? error.textContent : null, cards};
}

describe('证书解析', () => {
  const app = useApp({injectScript: fakeClock});

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '证书解析');
  });

  async function parse(text) {
    await app.fill('#cert-input', text);
    await app.click(BUTTON);
    await app.waitFor(`${BUTTON}:not([disabled])`);
    return app.execute(viewState);
  }

  test('the view as built', async () => {
    const view =
        await app.execute(() => ({
                            label: document.querySelector('.tool-form-label').textContent,
                            button: document.getElementById('cert-parse-btn').textContent.trim(),
                            result: document.getElementById('cert-result').innerHTML,
                          }));
    assert.deepEqual(view, {
      label: 'PEM 证书 可粘贴证书链或 CSR；DER 文件请用 quillbarn-cli cert',
      button: '解析',
      result: '',
    });
  });

  test('a chain, card by card, as openssl reads it', async () => {
    const {error, cards} = await parse(fixture('chain.pem'));
    assert.equal(error, null);
    assert.deepEqual(cards.map((card) => card.title), ['证书 1 / 2', '证书 2 / 2']);
    const now = await app.execute(() => window.__clock.now());
    const [leaf, root] = cards;
    for (const [card, record] of [[leaf, 'leaf.openssl.txt'], [root, 'ca.openssl.txt']]) {
      assert.equal(card.rows['主题'], recorded(record, 'subject'));
      assert.equal(card.rows['颁发者'], recorded(record, 'issuer'));
      assert.equal(card.rows['序列号'], recorded(record, 'serial'));
      assert.equal(card.rows['SHA-256 指纹'], recorded(record, 'sha256 Fingerprint'));
      const notAfter = Date.parse(recorded(record, 'notAfter').replace(' ', 'T'));
      assert.equal(card.rows['有效期'], `剩余 ${Math.floor((notAfter - now) / 86400000)} 天`);
    }
    assert.equal(leaf.rows['公钥'], 'EC 256 位 (prime256v1)');
    assert.equal(leaf.rows['备用名称 (SAN)'], 'DNS:leaf.example');
    assert.equal(root.rows['基本约束'], 'CA:TRUE（关键）');
  });

  test('a CSR', async () => {
    const {cards} = await parse(fixture('request.pem'));
    assert.deepEqual(cards.map((card) => card.title), ['证书签名请求 (CSR)']);
    assert.deepEqual(cards[0].rows, {
      '主题': 'O = Quillbarn, CN = csr.example',
      '公钥': 'Ed25519',
      '签名算法': 'ED25519',
      '备用名称 (SAN)': 'DNS:csr.example, DNS:www.csr.example',
      '密钥用法': 'Digital Signature',
    });
  });

  test('every message, and the earlier cards stay under it', async () => {
    await parse(fixture('self_signed.pem'));
    const cases = [
      ['', '请输入证书内容'],
      [
        'not a certificate',
        '无法识别的证书：请输入 PEM 文本（-----BEGIN CERTIFICATE-----）或 DER 文件'
      ],
      ['-----BEGIN CERTIFICATE-----\nMIIB\n', '第 1 个 PEM 块不完整或 Base64 有误'],
      [
        '-----BEGIN CERTIFICATE-----\naGVsbG8=\n-----END CERTIFICATE-----',
        '第 1 个 PEM 块不是有效的证书'
      ],
    ];
    for (const [typed, message] of cases) {
      const state = await parse(typed);
      assert.equal(state.error, message, typed);
      assert.equal(state.cards[0].rows['主题'], recorded('self_signed.openssl.txt', 'subject'));
    }
  });
});
