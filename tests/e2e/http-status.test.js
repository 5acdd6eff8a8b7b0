// "HTTP 状态码查询" in the real window: the number field, the card coloured by class, and the
// not-found message with the code as read.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));
const BUTTON = '#http-query-btn';

function viewState() {
  const error = document.getElementById('http-error');
  const panel = document.querySelector('#http-result .tool-result');
  const colour = (css) => {
    const probe = document.createElement('span');
    probe.style.color = `var(${css})`;
    document.body.append(probe);
    const value = getComputedStyle(probe).color;
    probe.remove();
    return value;
  };
  const line = panel?.querySelector('.http-status-line');
  return {
    error: error.classList.contains('visible') ? error.textContent : null,
    card: panel ? {
      header: panel.querySelector('.tool-result-header').textContent.trim(),
      copy: panel.querySelector('.copy-btn') !== null,
      line: line.textContent,
      colour: ['--success', '--warning', '--error'].find(
          (css) => colour(css) === getComputedStyle(line).color),
      name: panel.querySelector('.http-status-name').textContent,
      description: panel.querySelector('.http-status-desc').textContent,
      reference: panel.querySelector('.http-status-ref').textContent,
    } :
                  null,
  };
}

describe('HTTP 状态码查询', () => {
  const app = useApp({injectScript: fakeClock});

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'HTTP 状态码查询');
  });

  // Types key by key, as the number field only holds a valid number.
  async function query(typed) {
    if (typed === '') {
      await app.fill('#http-input', '');
    } else {
      await app.type('#http-input', typed);
    }
    await app.click(BUTTON);
    await app.waitFor(`${BUTTON}:not([disabled])`);
    return app.execute(viewState);
  }

  test('the view as built', async () => {
    const view = await app.execute(() => {
      const field = document.getElementById('http-input');
      return {
        label: document.querySelector('.tool-form-label').textContent,
        type: field.type,
        placeholder: field.placeholder,
        button: document.querySelector('#http-query-btn').textContent.trim(),
        icon: document.querySelector('#http-query-btn svg').classList.contains('icon-info'),
      };
    });
    assert.deepEqual(view, {
      label: '输入状态码',
      type: 'number',
      placeholder: '例如: 200, 404, 500',
      button: '查询',
      icon: true,
    });
  });

  test('a card per known code, coloured by its class', async () => {
    assert.deepEqual((await query('404')).card, {
      header: '状态码 404',
      copy: false,
      line: '404 Not Found',
      colour: '--error',
      name: '未找到',
      description: '服务器找不到请求的资源。',
      reference: 'RFC 9110',
    });
    const colours = [
      ['100', '--success'],
      ['204', '--success'],
      ['301', '--warning'],
      ['304', '--warning'],
      ['429', '--error'],
      ['503', '--error'],
    ];
    for (const [code, colour] of colours) {
      const {card} = await query(code);
      assert.deepEqual([card.header, card.colour], [`状态码 ${code}`, colour], code);
    }
    for (const typed of ['200.9', '0200']) {
      assert.equal((await query(typed)).card.line, '200 OK', typed);
    }
  });

  test('the whole registry, and unofficial codes marked as such', async () => {
    const lines = [
      ['202', '202 Accepted', 'RFC 9110'],
      ['206', '206 Partial Content', 'RFC 9110'],
      ['307', '307 Temporary Redirect', 'RFC 9110'],
      ['308', '308 Permanent Redirect', 'RFC 9110'],
      ['409', '409 Conflict', 'RFC 9110'],
      ['410', '410 Gone', 'RFC 9110'],
      ['413', '413 Content Too Large', 'RFC 9110'],
      ['415', '415 Unsupported Media Type', 'RFC 9110'],
      ['422', '422 Unprocessable Content', 'RFC 9110'],
      ['451', '451 Unavailable For Legal Reasons', 'RFC 7725'],
      ['418', '418 I\'m a teapot', '非官方 RFC 2324'],
      ['499', '499 Client Closed Request', '非官方 nginx'],
    ];
    for (const [code, line, reference] of lines) {
      const {card} = await query(code);
      assert.deepEqual([card.line, card.reference], [line, reference], code);
    }
    assert.equal((await query('409')).card.name, '冲突');
  });

  test('every message, and the earlier card stays under it', async () => {
    await query('201');
    const cases = [
      ['', '请输入 HTTP 状态码'],
      ['abc', '请输入 HTTP 状态码'],
      ['2e2', '未找到状态码 2 的信息'],
      ['299', '未找到状态码 299 的信息'],
      ['0', '未找到状态码 0 的信息'],
      ['-404', '未找到状态码 -404 的信息'],
      ['-0', '未找到状态码 0 的信息'],
      ['.5', '未找到状态码 NaN 的信息'],
    ];
    for (const [typed, message] of cases) {
      const state = await query(typed);
      assert.equal(state.error, message, typed);
      assert.equal(state.card.line, '201 Created', typed);
    }
  });
});
