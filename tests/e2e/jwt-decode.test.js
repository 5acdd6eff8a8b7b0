// "JWT 解码" in the real window: header and payload as two panels of formatted JSON, and the
// three messages.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const HEADER = 'eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9';
// {"user":"测试用户","iat":1516239022,"n":1.50}: its base64url form holds a "-".
const PAYLOAD = 'eyJ1c2VyIjoi5rWL6K-V55So5oi3IiwiaWF0IjoxNTE2MjM5MDIyLCJuIjoxLjUwfQ';

describe('JWT 解码', () => {
  const app = useApp({injectScript: fakeClock});

  // The error line and, per panel, its title, its text, its gap above and its buttons.
  const viewState = () => app.execute(() => {
    const error = document.getElementById('jwt-error');
    const panels = [...document.querySelectorAll('#jwt-result > .tool-result')];
    return {
      error: error.classList.contains('visible') ? error.textContent : null,
      panels: panels.map(
          (panel) =>
              [panel.querySelector('.tool-result-header > span').textContent,
               panel.querySelector('.tool-result-content').textContent,
    ]),
      gap: panels.length === 2 ?
          panels[1].getBoundingClientRect().top - panels[0].getBoundingClientRect().bottom :
          null,
      buttons: document.querySelectorAll('#jwt-result button:not(.send-btn)').length,
    };
  });
  const decode = async (text) => {
    await app.fill('#jwt-input', text);
    await app.click('#jwt-decode-btn');
    await app.waitFor('#jwt-decode-btn:not([disabled])');
    return viewState();
  };

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'JWT 解码');
  });

  test('the view as built', async () => {
    const view = await app.execute(() => ({
                                     label: document.querySelector('.tool-form-label').textContent,
                                     placeholder: document.getElementById('jwt-input').placeholder,
                                     buttons: [...document.querySelectorAll('.tool-btn')].map(
                                         (button) => [button.id, button.textContent.trim()]),
                                   }));
    assert.deepEqual(view, {
      label: '输入 JWT Token',
      placeholder: `${HEADER}...`,
      buttons: [['jwt-decode-btn', '解码']],
    });
  });

  test('解码 shows header and payload, 12 px apart, numbers as typed', async () => {
    assert.deepEqual(await decode(` ${HEADER}.${PAYLOAD}.\n`), {
      error: null,
      panels: [
        ['Header', '{\n  "alg": "HS256",\n  "typ": "JWT"\n}'],
        ['Payload', '{\n  "user": "测试用户",\n  "iat": 1516239022,\n  "n": 1.50\n}'],
      ],
      gap: 12,
      buttons: 0,
    });
  });

  test('time claims beside their local and UTC times, and the validity now', async () => {
    const now = Math.floor(await app.execute(() => window.__clock.now()) / 1000);
    const part = (json) => Buffer.from(JSON.stringify(json)).toString('base64url');
    const two = (number) => String(number).padStart(2, '0');
    const format = (date, utc) => {
      const get = (name) => date[`get${utc ? 'UTC' : ''}${name}`]();
      return `${get('FullYear')}-${two(get('Month') + 1)}-${two(get('Date'))} ${
          two(get('Hours'))}:${two(get('Minutes'))}:${two(get('Seconds'))}`;
    };
    const shown = (seconds) => {
      const date = new Date(seconds * 1000);
      return `${seconds}  本地 ${format(date, false)}  UTC ${format(date, true)}`;
    };
    const times = () => app.execute(
        () => [...document.querySelectorAll('#jwt-times .converter-row')].map(
            (row) => [...row.children].map((cell) => cell.textContent)));
    const cases = [
      [{exp: now - 1, iat: 1516239022}, '已过期'],
      [{exp: now + 60, nbf: now + 30}, '尚未生效'],
      [{nbf: now - 30, exp: now + 60}, '未过期'],
    ];
    for (const [claims, status] of cases) {
      await decode(`Bearer ${HEADER}.${part(claims)}.sig`);
      const expected =
          ['iat', 'nbf', 'exp']
              .filter((name) => name in claims)
              .map(
                  (name) =>
                      [{iat: '签发时间 iat', nbf: '生效时间 nbf', exp: '过期时间 exp'}[name],
                       shown(claims[name])]);
      assert.deepEqual(await times(), [...expected, ['状态', status]], status);
    }
    assert.equal(
        shown(1516239022).split('UTC ')[1], '2018-01-18 01:30:22', 'UTC as Python gives it');
    await decode(`${HEADER}.${part({sub: 'x'})}.sig`);
    assert.deepEqual(await times(), [], 'no time claims, no time panel');
  });

  test('every message, and a failure leaves the panels in place', async () => {
    const shown = (await decode(`${HEADER}.${PAYLOAD}.sig`)).panels;
    const cases = [
      ['', '请输入 JWT Token'],
      [' \n\u3000', '请输入 JWT Token'],
      ['a.b', '无效的 JWT 格式（应有 3 部分）'],
      ['a.b.c.d', '无效的 JWT 格式（应有 3 部分）'],
      ['..', '解码失败，Token 格式不正确'],
      [`${HEADER}.bm90IGpzb24.sig`, '解码失败，Token 格式不正确'],
    ];
    for (const [input, error] of cases) {
      const state = await decode(input);
      assert.equal(state.error, error, input);
      assert.deepEqual(state.panels, shown, input);
    }
  });
});
