// Tool search in the real window: matching, highlighting, the no-results line, the typing
// pause, developer mode, opening results, and the keyboard.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {freshPage, settleView, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const KEY = {
  enter: '\uE007',
  escape: '\uE00C',
  down: '\uE015',
  up: '\uE013',
  control: '\uE009'
};

// The result list as the user sees it: each entry's name with highlights in [brackets] and
// its category, or the no-results line's markup.
function searchList() {
  const results = document.getElementById('search-results');
  const noResults = results.querySelector('.search-no-results');
  return {
    active: results.classList.contains('active'),
    clearShown: document.getElementById('search-clear').classList.contains('visible'),
    noResults: noResults ? noResults.innerHTML : null,
    entries: [...results.querySelectorAll('.search-result-item')].map((item) => {
      const name = item.querySelector('.search-result-name').cloneNode(true);
      for (const mark of name.querySelectorAll('.search-result-highlight')) {
        mark.replaceWith(`[${mark.textContent}]`);
      }
      return `${name.textContent} (${item.querySelector('.search-result-category').textContent})`;
    }),
  };
}

describe('search', () => {
  const app = useApp({injectScript: fakeClock});
  beforeEach(() => freshPage(app));

  const search = (text) => app.execute((query) => quillbarn.performSearch(query), text);
  const list = () => app.execute(searchList);

  test('queries find names first, then keywords, then descriptions', async () => {
    const cases = [
      {
        query: 'json',
        entries: [
          '[JSON] <> YAML (转换器)', '[JSON] <> CSV (转换器)', 'XML <> [JSON] (转换器)',
          '[JSON] <> TOML (转换器)', '[JSON] 格式化 (格式化)', '[JSON]Path 测试 (测试工具)',
          'JWT 解码 (编解码)', 'JWT 签名/验证 (加密安全)'
        ],
      },
      {
        query: '哈希',
        entries: ['[哈希]/校验和 (生成器)', 'Bcrypt [哈希] (加密安全)', 'HMAC 计算 (加密安全)']
      },
      {query: '2/8', entries: ['数字进制转换 (转换器)']},
      // Upper case in the query still matches; the highlight keeps the name's own case.
      {query: 'Yaml', entries: ['JSON <> [YAML] (转换器)']},
      // Markup characters in a name stay text; the query is trimmed.
      {
        query: ' <> ',
        entries: [
          'JSON [<>] YAML (转换器)', 'JSON [<>] CSV (转换器)', 'XML [<>] JSON (转换器)',
          'JSON [<>] TOML (转换器)'
        ]
      },
      {query: 'http 状态', entries: ['[HTTP 状态]码查询 (测试工具)']},
    ];
    for (const {query, entries} of cases) {
      await search(query);
      const shown = await list();
      assert.equal(shown.active, true, query);
      assert.equal(shown.clearShown, true, query);
      assert.deepEqual(shown.entries, entries, `query ${JSON.stringify(query)}`);
    }
    // Every occurrence in a name is marked, left to right.
    await search('t');
    assert.ok((await list()).entries.includes('H[T][T]P 状态码查询 (测试工具)'));
  });

  test('keywords, aliases, pinyin initials and one typo find their tools, best first', async () => {
    const cases = [
      ['时间', '时间戳转换'],
      ['时间戳', '时间戳转换'],
      ['timestamp', '时间戳转换'],
      ['Epoch', '时间戳转换'],
      ['sjc', '时间戳转换'],
      ['datetime', '日期格式转换'],
      ['rqgs', '日期格式转换'],
      ['sha256', '哈希/校验和'],
      ['md5', '哈希/校验和'],
      ['checksum', '哈希/校验和'],
      ['摘要', '哈希/校验和'],
      ['regex', '正则表达式测试'],
      ['regexp', '正则表达式测试'],
      ['正则', '正则表达式测试'],
      ['diff', '文本对比'],
      ['对比', '文本对比'],
      ['比较', '文本对比'],
      ['qr', '二维码生成'],
      ['QR', '二维码生成'],
      ['二维码', '二维码生成'],
      ['ewm', '二维码生成'],
      ['hs256', 'JWT 签名/验证'],
      ['RS256', 'JWT 签名/验证'],
      ['签名', 'JWT 签名/验证'],
      // One typo, when nothing matches as typed.
      ['regx', '正则表达式测试'],
      ['timestmap', '时间戳转换'],
      ['chekcsum', '哈希/校验和'],
    ];
    for (const [query, first] of cases) {
      await search(query);
      // The name without its highlight marks and its category.
      const name = (await list()).entries[0]?.replace(/ \(.*\)$/, '').replace(/[[\]]/g, '');
      assert.equal(name, first, query);
    }
  });

  test('Enter in the field opens the first result', async () => {
    await app.type('#search-input', 'diff');
    await app.execute(() => {
      document.getElementById('search-input')
          .dispatchEvent(
              new KeyboardEvent('keydown', {key: 'Enter', bubbles: true, cancelable: true}));
    });
    await settleView(app);
    assert.equal(await app.text('#tool-detail .tool-detail-title'), '文本对比');
    assert.equal(await app.execute(() => document.getElementById('search-input').value), '');
  });

  test('a query without matches says so, with the query as text', async () => {
    const cases = [
      ['(', '未找到与 "<strong>(</strong>" 相关的工具'],
      ['<b>Bold', '未找到与 "<strong>&lt;b&gt;bold</strong>" 相关的工具'],
      ['  Zzz  ', '未找到与 "<strong>zzz</strong>" 相关的工具'],
      ['a&b', '未找到与 "<strong>a&amp;b</strong>" 相关的工具'],
    ];
    for (const [query, line] of cases) {
      await search(query);
      const shown = await list();
      assert.deepEqual([shown.active, shown.entries, shown.noResults], [true, [], line], query);
    }
  });

  test('a blank query hides and empties the list and the clear button', async () => {
    for (const blank of ['', '  ', '\t\u3000']) {
      await search('json');
      await search(blank);
      assert.deepEqual(
          await list(), {active: false, clearShown: false, noResults: null, entries: []});
      assert.equal(
          await app.execute(() => document.getElementById('search-results').innerHTML), '');
    }
  });

  test(
      'typing searches once, 200 ms after the last keystroke, for the text then shown',
      async () => {
        await app.execute(() => {
          window.__searches = 0;
          new MutationObserver(() => window.__searches++)
              .observe(document.getElementById('search-results'), {childList: true});
        });
        await app.type('#search-input', 'ba');
        await app.execute(() => window.__clock.tick(150));
        await app.type('#search-input', 'base6');
        await app.execute(() => window.__clock.tick(199));
        assert.equal((await list()).active, false);
        await app.execute(() => window.__clock.tick(1));
        assert.deepEqual(
            (await list()).entries, ['[Base6]4 编解码 (编解码)', '[Base6]4 文本转换 (文本工具)']);
        await app.execute(() => window.__clock.tick(1000));
        assert.equal(await app.execute(() => window.__searches), 1);
      });

  test('developer mode off limits the search to the tools it shows', async () => {
    await app.execute(() => quillbarn.setDeveloperEnabled(false));
    await search('图片');
    assert.deepEqual((await list()).entries, ['[图片]压缩 (图形工具)']);
    await search('眼睛');
    assert.deepEqual((await list()).entries, ['[眼睛]休息 (提醒工具)']);
    await search('JSON');
    assert.equal((await list()).noResults, '未找到与 "<strong>json</strong>" 相关的工具');
  });

  test('a result of another category opens its tool and marks that category', async () => {
    await app.type('#search-input', 'uuid');
    await app.execute(() => window.__clock.tick(200));
    await app.click('.search-result-item[data-tool="UUID 生成"]');
    await settleView(app);
    const opened = await app.execute(
        () => ({
          title: document.querySelector('#tool-detail .tool-detail-title')?.textContent,
          field: document.getElementById('search-input').value,
          marked: [...document.querySelectorAll('#category-list .category-item.active')].map(
              (row) => row.dataset.category),
          markedTool: document.querySelector('.sub-item.active')?.dataset.tool,
        }));
    assert.deepEqual(
        opened, {title: 'UUID 生成', field: '', marked: ['generators'], markedTool: 'UUID 生成'});
    const shown = await list();
    assert.deepEqual([shown.active, shown.clearShown], [false, false]);
    // Back shows the grid that was on show before, under its own title.
    await app.click('#tool-back-btn');
    assert.equal(await app.text('#category-title'), '转换器');
  });

  test('outside clicks hide the list; focusing the field shows it again at once', async () => {
    await app.type('#search-input', 'md5');
    await app.execute(() => window.__clock.tick(200));
    await app.click('.smart-detection');
    let shown = await list();
    assert.deepEqual([shown.active, shown.entries.length], [false, 1]);
    await app.click('#search-input');
    shown = await list();
    assert.deepEqual([shown.active, shown.entries], [true, ['哈希/校验和 (生成器)']]);
    // A click inside the search area keeps the list.
    await app.click('#search-input');
    assert.equal((await list()).active, true);
  });

  test('the clear button empties the field and gives it the focus', async () => {
    await app.type('#search-input', 'rsa');
    await app.execute(() => window.__clock.tick(200));
    await app.click('#search-clear');
    assert.deepEqual(
        await list(), {active: false, clearShown: false, noResults: null, entries: []});
    assert.deepEqual(
        await app.execute(
            () => [document.getElementById('search-input').value, document.activeElement.id]),
        ['', 'search-input']);
  });

  // A key press on the focused element (or the page), as the keyboard would deliver it.
  const press = (key, modifiers = {}) => app.execute((pressed, held) => {
    const target = document.activeElement ?? document.body;
    return target.dispatchEvent(
        new KeyboardEvent('keydown', {key: pressed, bubbles: true, cancelable: true, ...held}));
  }, key, modifiers);
  const focused = () =>
      app.execute(() => document.activeElement.id || document.activeElement.className);

  test('"/" and Ctrl+K focus the field, from anywhere but a text field', async () => {
    for (const [key, modifiers] of [['/', {}], ['k', {ctrlKey: true}], ['K', {ctrlKey: true}]]) {
      await app.execute(() => document.activeElement.blur());
      assert.equal(await press(key, modifiers), false, `${key} is taken by the page`);
      assert.equal(await focused(), 'search-input');
    }
    // The shortcut brings the collapsed sidebar back, since the rail hides the field.
    await app.click('#sidebar-toggle');
    await app.execute(() => document.activeElement.blur());
    await press('k', {ctrlKey: true});
    assert.equal(await focused(), 'search-input');
    assert.equal(await app.execute(() => quillbarn.state.isSidebarCollapsed), false);
  });

  test('Escape clears the field and closes the list', async () => {
    await app.type('#search-input', 'xml');
    await app.execute(() => window.__clock.tick(200));
    assert.equal((await list()).active, true);
    await press('Escape');
    assert.deepEqual(
        await list(), {active: false, clearShown: false, noResults: null, entries: []});
    assert.equal(await app.execute(() => document.getElementById('search-input').value), '');
    assert.equal(await focused(), 'search-input');
  });

  test('the arrow keys walk the results and Enter opens one', async () => {
    await app.type('#search-input', 'path');
    await app.execute(() => window.__clock.tick(200));
    const focusedTool = () => app.execute(() => document.activeElement.dataset.tool ?? null);
    await press('ArrowDown');
    assert.equal(await focusedTool(), 'JSONPath 测试');
    await press('ArrowDown');
    await press('ArrowDown');  // stays on the last entry
    assert.equal(await focusedTool(), 'XPath 测试');
    await press('ArrowUp');
    await press('ArrowUp');  // back into the field
    assert.equal(await focused(), 'search-input');
    await press('ArrowDown');
    await press('ArrowDown');
    await press('Enter');
    await settleView(app);
    assert.equal(await app.text('#tool-detail .tool-detail-title'), 'XPath 测试');
    assert.equal(await app.execute(() => document.getElementById('search-input').value), '');
  });

  test('a slash typed into a field stays in the field', async () => {
    await app.execute(() => {
      const field = document.createElement('textarea');
      field.id = 'typing-probe';
      document.getElementById('tool-grid').before(field);
    });
    await app.type('#typing-probe', 'a/b');
    assert.deepEqual(
        await app.execute(
            () => [document.getElementById('typing-probe').value, document.activeElement.id]),
        ['a/b', 'typing-probe']);
  });
});
