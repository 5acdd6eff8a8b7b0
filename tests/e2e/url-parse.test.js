// "URL 解析" in the real window: a URL typed and taken apart, its host shown both ways, a
// parameter changed, one added and one removed with the URL rebuilt, and a bad URL named.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

describe('URL 解析', () => {
  const app = useApp({injectScript: fakeClock});

  // The error line, the parts by label, and the parameter table's rows.
  const state = () => app.execute(() => {
    const error = document.getElementById('url-parse-error');
    const result = document.getElementById('url-parse-result');
    return {
      error: error.classList.contains('visible') ? error.textContent : null,
      earlier: result.classList.contains('earlier-result'),
      parts: Object.fromEntries([...result.querySelectorAll('.spread-row')].map(
          (row) =>
              [row.querySelector('.converter-label').textContent,
               row.querySelector('.converter-value').textContent])),
      params: [...result.querySelectorAll('.url-param-row')].map(
          (row) =>
              [row.querySelector('.url-param-name').value,
               row.querySelector('.url-param-value').value]),
    };
  });

  // The table stands below the fold of the window: brought into view first, then really clicked.
  const clickInTable = async (css) => {
    await app.execute(
        (selector) => document.querySelector(selector).scrollIntoView({block: 'center'}), css);
    await app.click(css);
  };

  const press = async (button) => {
    await app.click(button);
    await app.waitFor(`${button}:not([disabled])`);
    return state();
  };

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'URL 解析');
  });

  test('a typed URL taken apart, its parameters edited and the URL rebuilt', async () => {
    const typed = 'HTTPS://用户:密@Bücher.例子:8080/a/./b/../c?q=匠匣&page=1&x=a+b#top';
    await app.type('#url-parse-input', typed);
    const parsed = await press('#url-parse-btn');
    assert.equal(parsed.error, null);
    assert.deepEqual(parsed.parts, {
      '完整链接 (href):':
          'https://%E7%94%A8%E6%88%B7:%E5%AF%86@xn--bcher-kva.xn--fsqu00a:8080/a/c?q=%E5%8C%A0%E5%8C%A3&page=1&x=a+b#top',
      '协议 (protocol):': 'https:',
      '用户名 (username):': '%E7%94%A8%E6%88%B7',
      '密码 (password):': '%E5%AF%86',
      '主机 (host):': 'xn--bcher-kva.xn--fsqu00a:8080',
      '主机名 (hostname):': 'xn--bcher-kva.xn--fsqu00a',
      'Unicode 主机名:': 'bücher.例子',
      '端口 (port):': '8080',
      '路径 (pathname):': '/a/c',
      '查询 (search):': '?q=%E5%8C%A0%E5%8C%A3&page=1&x=a+b',
      '片段 (hash):': '#top',
    });
    assert.deepEqual(parsed.params, [['q', '匠匣'], ['page', '1'], ['x', 'a b']]);

    // Change the second value, add a parameter, then remove the first row: the removal sends
    // the table, and the URL comes back rebuilt.
    await app.type('.url-param-row:nth-child(2) .url-param-value', '2 & 3');
    await clickInTable('#url-param-add');
    await app.type('.url-param-row:nth-child(4) .url-param-name', '新');
    await app.type('.url-param-row:nth-child(4) .url-param-value', '值=?');
    await clickInTable('.url-param-row:nth-child(1) .url-param-remove');
    await app.waitFor(
        () => document.getElementById('url-parse-result')
                  .querySelector('.converter-value')
                  .textContent.includes('?page=2'));
    const rebuilt = await state();
    assert.equal(
        rebuilt.parts['完整链接 (href):'],
        'https://%E7%94%A8%E6%88%B7:%E5%AF%86@xn--bcher-kva.xn--fsqu00a:8080/a/c' +
            '?page=2+%26+3&x=a+b&%E6%96%B0=%E5%80%BC%3D%3F#top');
    assert.deepEqual(rebuilt.params, [['page', '2 & 3'], ['x', 'a b'], ['新', '值=?']]);
    // What the user typed stays in the field.
    assert.equal(await app.execute(() => document.getElementById('url-parse-input').value), typed);

    // Enter in a field sends the table too.
    await app.type('.url-param-row:nth-child(2) .url-param-value', 'c\uE007');
    await app.waitFor(
        () => document.getElementById('url-parse-result')
                  .querySelector('.converter-value')
                  .textContent.includes('&x=c&'));

    // Every row removed, one after another: no query is left.
    for (let rows = 3; rows > 0; --rows) {
      await clickInTable('.url-param-row .url-param-remove');
      await app.waitFor(() => !document.getElementById('url-rebuild-btn').disabled);
    }
    const bare = await press('#url-rebuild-btn');
    assert.deepEqual(bare.params, []);
    assert.equal(bare.parts['查询 (search):'], '');
    assert.equal(
        bare.parts['完整链接 (href):'],
        'https://%E7%94%A8%E6%88%B7:%E5%AF%86@xn--bcher-kva.xn--fsqu00a:8080/a/c#top');
  });

  test('a bad URL is named and the earlier parts stay', async () => {
    await app.type('#url-parse-input', 'http://example.com/');
    await press('#url-parse-btn');
    for (const [url, message] of [
             ['http://example.com:99999/', '端口超出范围'],
             ['example.com/path', '缺少协议（scheme）'],
             ['http://exa mple.com/', '主机名含有不允许的字符 U+0020'],
             ['http://[::1/', 'IPv6 地址缺少右方括号 “]”'],
             ['', '请输入网址'],
    ]) {
      await app.fill('#url-parse-input', url);
      const failed = await press('#url-parse-btn');
      assert.equal(failed.error, message, url);
      assert.equal(failed.earlier, true);
      assert.equal(failed.parts['完整链接 (href):'], 'http://example.com/');
    }
  });
});
