// "JWT 签名/验证" in the real window: tokens signed on this machine match Python's hmac and
// openssl, and a token's signature, exp and nbf are checked at the page's clock.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

// An Ed25519 key made with openssl genpkey for this test only.
const ED25519_KEY = `-----BEGIN PRIVATE KEY-----
MC4CAQAwBQYDK2VwBCIEICMVwp1UX5Ya2kUP91zQhrlMddOI/pH8QUExnBC3AwPD
-----END PRIVATE KEY-----`;

// Tokens made with Python's hmac and openssl pkeyutl -sign -rawin.
const HS256_TOKEN =
    'eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiLljKDljKMifQ.qsUMwDhovJF3Xi1EDwdeOjLO1MsQDIYc4sHgG3Bngz4';
const EXPIRED_TOKEN =  // {"exp":1000000000} under "s"
    'eyJhbGciOiJIUzI1NiJ9.eyJleHAiOjEwMDAwMDAwMDB9.AulZf_aw98Aq4hTVr3H9_QUYB6GMztGVn-UpojHNcj0';
const EARLY_TOKEN =  // {"nbf":4000000000} under "s"
    'eyJhbGciOiJIUzI1NiJ9.eyJuYmYiOjQwMDAwMDAwMDB9.CCQQUvcAp22YaRK1YiXGfsWS3tLnqgKNAMaTU02hObc';
const EDDSA_TOKEN =
    'eyJhbGciOiJFZERTQSJ9.eyJhIjoxfQ.nRLLaYetHBLgjhB3TIp3zzoi-0SvkcnmHgU5IaayavfvIxRMf086en6cyl8FqmQjh7hTQRIjjYE5NpyK1OQHAA';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

// Its public key as a JWK (PyJWT's OKPAlgorithm.to_jwk).
const ED25519_JWK =
    '{"kty":"OKP","crv":"Ed25519","x":"NuAubqp2sFUAi8ZpKQRbuQX1r0d8iA5neRmdHQOuBsE"}';

describe('JWT 签名/验证', () => {
  const app = useApp({injectScript: fakeClock});
  const {press} = textTool(app, 'jwt-sign');

  async function fill(values) {
    for (const [field, text] of Object.entries(values)) await app.fill(`#jwt-sign-${field}`, text);
  }

  const panelTitle = () => app.execute(
      () => document.querySelector('#jwt-sign-result .tool-result-header span')?.textContent);

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'JWT 签名/验证');
  });

  test('the view as built', async () => {
    const view = await app.execute(() => ({
                                     labels: [...document.querySelectorAll('.tool-form-label')].map(
                                         (label) => label.textContent),
                                     header: document.getElementById('jwt-sign-header').value,
                                     keyType: document.getElementById('jwt-sign-key').type,
                                     buttons: [...document.querySelectorAll('.tool-btn')].map(
                                         (button) => button.textContent.trim()),
                                   }));
    assert.deepEqual(view, {
      labels: [
        '头部 (Header) alg：HS256、HS384、HS512、RS256、PS256、ES256、EdDSA', '载荷 (Payload)',
        '密钥', '待验证的 JWT'
      ],
      header: '{"alg":"HS256","typ":"JWT"}',
      keyType: 'password',
      buttons: ['生成 JWT', '验证 JWT'],
    });
  });

  test('signs with the default header and a typed secret', async () => {
    await fill({payload: '{\n  "sub": "匠匣"\n}', key: '密钥'});
    assert.deepEqual(await press('#jwt-sign-btn'), {error: null, result: HS256_TOKEN});
  });

  test('signs with a PEM key pasted into the one-line key field', async () => {
    await fill({header: '{"alg":"EdDSA"}', payload: '{"a":1}', key: ED25519_KEY});
    assert.deepEqual(await press('#jwt-sign-btn'), {error: null, result: EDDSA_TOKEN});
  });

  test('a refusal shows in the error line and keeps what was typed', async () => {
    await fill({payload: '[1]', key: 'k'});
    assert.deepEqual(await press('#jwt-sign-btn'), {error: '载荷必须是 JSON 对象', result: null});
    assert.equal(await app.execute(() => document.getElementById('jwt-sign-payload').value), '[1]');
    await fill({token: HS256_TOKEN, key: ''});
    assert.deepEqual(await press('#jwt-verify-btn'), {error: '请输入密钥', result: null});
  });

  test('verifies the signature and the times at the page clock', async () => {
    const cases = [
      [
        EDDSA_TOKEN, ED25519_JWK,
        '验证通过\n签名 (EdDSA)：通过\nexp（过期时间）：未设置\nnbf（生效时间）：未设置'
      ],
      [
        HS256_TOKEN, '密钥',
        '验证通过\n签名 (HS256)：通过\nexp（过期时间）：未设置\nnbf（生效时间）：未设置'
      ],
      [
        HS256_TOKEN, '钥匙',
        '验证未通过\n签名 (HS256)：未通过（签名不匹配）\nexp（过期时间）：未设置\nnbf（生效时间）：未设置'
      ],
      [
        EXPIRED_TOKEN, 's',
        '验证未通过\n签名 (HS256)：通过\nexp（过期时间）：未通过（已过期）\nnbf（生效时间）：未设置'
      ],
      [
        EARLY_TOKEN, 's',
        '验证未通过\n签名 (HS256)：通过\nexp（过期时间）：未设置\nnbf（生效时间）：未通过（尚未生效）'
      ],
    ];
    for (const [token, key, verdict] of cases) {
      await fill({token, key});
      assert.deepEqual(await press('#jwt-verify-btn'), {error: null, result: verdict});
      assert.equal(await panelTitle(), '验证结果');
    }
  });
});
