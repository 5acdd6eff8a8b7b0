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
    const panels = [...document.querySelectorAll('#jwt-result .tool-result')];
    return {
      error: error.classList.contains('visible') ? error.textContent : null,
      panels: panels.map(
          (panel) =>
              [panel.querySelector('.tool-result-header').textContent.trim(),
               panel.querySelector('.tool-result-content').textContent,
    ]),
      gap: panels.length === 2 ?
          panels[1].getBoundingClientRect().top - panels[0].getBoundingClientRect().bottom :
          null,
      buttons: document.querySelectorAll('#jwt-result button').length,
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
