// Navigation in the real window: the sidebar, the tool grid, and the three content states
// (grid, tool view, settings) with every transition between them.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {freshPage, settleView, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

// Page probes, run inside the window.
function contentState() {
  const shown = (element) => element.getClientRects().length > 0;
  const grid = shown(document.getElementById('tool-grid'));
  const detail = document.getElementById('tool-detail');
  if (grid && !shown(detail)) return 'grid';
  if (grid || !shown(detail)) return 'broken';
  if (detail.querySelector('#theme-toggle')) return 'settings';
  return `tool:${detail.querySelector('.tool-detail-title').textContent}`;
}

function headerAndCards() {
  return {
    title: document.getElementById('category-title').textContent,
    desc: document.getElementById('category-desc').textContent,
    cards: [...document.querySelectorAll('#tool-grid .tool-card-name')].map((e) => e.textContent),
  };
}

function sidebarState() {
  return [...document.querySelectorAll('#category-list .category-wrapper')].map(
      (wrapper) => ({
        id: wrapper.dataset.category,
        expanded: wrapper.classList.contains('expanded'),
        active: wrapper.querySelector('.category-item').classList.contains('active'),
        markedTools:
            [...wrapper.querySelectorAll('.sub-item.active')].map((item) => item.dataset.tool),
      }));
}

const marked = (sidebar) => sidebar.filter((entry) => entry.active).map((entry) => entry.id);
const markedTools = (sidebar) => sidebar.flatMap((entry) => entry.markedTools);
const settingsMarked = () =>
    document.querySelector('#settings-item .settings-item').classList.contains('active');

describe('navigation', () => {
  const app = useApp({injectScript: fakeClock});

  // Each test starts from a freshly loaded page with nothing stored.
  beforeEach(() => freshPage(app));

  const clickAndSettle = async (css) => {
    await app.click(css);
    await settleView(app);
  };
  // Unfolds a category's tool list and waits for its transition to end.
  const unfold = async (categoryId) => {
    await app.click(`.category-wrapper[data-category="${categoryId}"] .category-arrow`);
    const settled = (id) => {
      const list =
          document.querySelector(`.category-wrapper[data-category="${id}"] .category-sub-list`);
      return getComputedStyle(list).opacity === '1' && list.clientHeight >= list.scrollHeight;
    };
    for (let attempt = 0; !await app.execute(settled, categoryId); attempt++) {
      assert.ok(attempt < 100, `the tool list of ${categoryId} never unfolded`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  };
  const openSidebarTool = async (categoryId, name) => {
    await unfold(categoryId);
    await clickAndSettle(`.sub-item[data-tool="${name}"]`);
  };

  test('the page starts on the converters grid with the staggered cards', async () => {
    assert.equal(await app.execute(contentState), 'grid');
    assert.deepEqual(await app.execute(headerAndCards), {
      title: '转换器',
      desc: '数据格式与单位转换工具',
      cards: [
        'JSON <> YAML', '日期格式转换', '数字进制转换', '时长转换', '温度转换', '颜色格式转换',
        '时间戳转换', 'JSON <> CSV', 'XML <> JSON', 'JSON <> TOML'
      ],
    });
    const cards = await app.execute(
        () => [...document.querySelectorAll('.tool-card')].map(
            (card) => [card.title, card.style.animationDelay]));
    assert.deepEqual(
        cards.map(([, delay]) => delay),
        ['0ms', '40ms', '80ms', '120ms', '160ms', '200ms', '240ms', '280ms', '320ms', '360ms']);
    assert.equal(cards[0][0], '点击使用 JSON <> YAML');
    const sidebar = await app.execute(sidebarState);
    assert.deepEqual(marked(sidebar), ['converters']);
    assert.deepEqual(markedTools(sidebar), []);
    assert.ok(sidebar.every((entry) => !entry.expanded));
    assert.equal(await app.text('.smart-detection'), '路漫漫其修远兮，吾将上下而求索');
  });

  test('every transition between grid, tool view and settings', async () => {
    const steps = [
      // [what to click, content state after it, marked category rows, marked tool items]
      ['.tool-card:nth-child(2)', 'tool:日期格式转换', ['converters'], ['日期格式转换']],
      ['#tool-back-btn', 'grid', ['converters'], []],
      ['.tool-card:nth-child(1)', 'tool:JSON <> YAML', ['converters'], ['JSON <> YAML']],
      ['.category-item[data-category="encoders"]', 'grid', ['encoders'], []],
      ['.tool-card:nth-child(3)', 'tool:Base64 编解码', ['encoders'], ['Base64 编解码']],
      ['#settings-item', 'settings', [], ['Base64 编解码']],
      ['#tool-back-btn', 'grid', ['encoders'], []],
      ['#settings-item', 'settings', [], []],
      ['.category-item[data-category="testers"]', 'grid', ['testers'], []],
      ['.tool-card:nth-child(4)', 'tool:HTTP 状态码查询', ['testers'], ['HTTP 状态码查询']],
      ['#settings-item', 'settings', [], ['HTTP 状态码查询']],
    ];
    for (const [css, state, categories, tools] of steps) {
      await clickAndSettle(css);
      const sidebar = await app.execute(sidebarState);
      assert.deepEqual(
          [await app.execute(contentState), marked(sidebar), markedTools(sidebar)],
          [state, categories, tools], `after clicking ${css}`);
    }
  });

  test('a tool view opened from settings or from another tool replaces the view', async () => {
    await clickAndSettle('#settings-item');
    await openSidebarTool('crypto', 'HMAC 计算');
    assert.equal(await app.execute(contentState), 'tool:HMAC 计算');
    assert.equal(await app.execute(settingsMarked), false);
    assert.deepEqual(marked(await app.execute(sidebarState)), ['crypto']);
    await clickAndSettle('.sub-item[data-tool="Bcrypt 哈希"]');
    assert.equal(await app.execute(contentState), 'tool:Bcrypt 哈希');
    assert.equal(await app.execute(() => document.querySelectorAll('#tool-back-btn').length), 1);
    // Back shows the grid last drawn (converters, at start) under the header last set.
    await clickAndSettle('#tool-back-btn');
    const view = await app.execute(headerAndCards);
    assert.deepEqual([view.title, view.cards[0]], ['设置', 'JSON <> YAML']);
  });

  test('the back button reacts only once the 50 ms set-up has run', async () => {
    await app.click('.tool-card:nth-child(4)');
    await app.click('#tool-back-btn');
    await app.execute(() => window.__clock.tick(49));
    await app.click('#tool-back-btn');
    assert.equal(await app.execute(contentState), 'tool:时长转换');
    await app.execute(() => window.__clock.tick(1));
    await app.click('#tool-back-btn');
    assert.equal(await app.execute(contentState), 'grid');
  });

  test('a view opened before the previous one was set up cancels that set-up', async () => {
    await app.click('.tool-card:nth-child(1)');
    await app.execute(() => window.__clock.tick(30));
    await app.execute(() => quillbarn.showToolDetail('颜色格式转换'));
    assert.equal(await app.execute(() => window.__clock.pending()), 1);
    await settleView(app);
    await app.click('#tool-back-btn');
    assert.equal(await app.execute(contentState), 'grid');
  });

  test('closing settings brings the grid back under the settings header', async () => {
    await clickAndSettle('.category-item[data-category="generators"]');
    await clickAndSettle('#settings-item');
    assert.deepEqual(
        await app.execute(
            () =>
                [document.getElementById('category-title').textContent,
                 document.getElementById('category-desc').textContent]),
        ['设置', '自定义应用偏好与选项']);
    assert.equal(await app.execute(settingsMarked), true);
    await app.click('#tool-back-btn');
    const view = await app.execute(headerAndCards);
    assert.equal(view.title, '设置');
    assert.equal(view.cards[0], '哈希/校验和');
    assert.equal(await app.execute(settingsMarked), false);
    assert.deepEqual(marked(await app.execute(sidebarState)), ['generators']);
  });

  test(
      'a fold arrow unfolds without selecting; the category name selects and keeps it unfolded',
      async () => {
        await app.click('.category-wrapper[data-category="text"] .category-arrow');
        let sidebar = await app.execute(sidebarState);
        assert.deepEqual(
            sidebar.filter((entry) => entry.expanded).map((entry) => entry.id), ['text']);
        assert.deepEqual(marked(sidebar), ['converters']);
        assert.equal((await app.execute(headerAndCards)).title, '转换器');

        await app.click('.category-item[data-category="text"] .category-name');
        sidebar = await app.execute(sidebarState);
        assert.deepEqual(marked(sidebar), ['text']);
        assert.deepEqual(
            sidebar.filter((entry) => entry.expanded).map((entry) => entry.id), ['text']);
        assert.equal((await app.execute(headerAndCards)).title, '文本工具');

        await app.click('.category-wrapper[data-category="text"] .category-arrow');
        sidebar = await app.execute(sidebarState);
        assert.ok(sidebar.every((entry) => !entry.expanded));
      });

  test('collapsing folds every category and expanding shows them still folded', async () => {
    for (const id of ['converters', 'graphics', 'reminders']) await unfold(id);
    const collapsed = await app.execute(() => {
      // The sidebar clips half of this round button, so WebDriver's click at its centre would
      // land beside it; a user clicks the visible half.
      document.getElementById('sidebar-toggle-btn').click();
      const sidebar = document.getElementById('sidebar');
      // The arrow is out of sight in the rail; a click that still reaches it changes nothing.
      document.querySelector('.category-arrow').click();
      return {
        classes: ['collapsed', 'manual-collapsed'].map((name) => sidebar.classList.contains(name)),
        title: document.getElementById('sidebar-toggle-btn').title,
        expanded: document.querySelectorAll('.category-wrapper.expanded').length,
        state: quillbarn.state.expandedCategories.size,
      };
    });
    assert.deepEqual(
        collapsed, {classes: [true, true], title: '展开侧边栏', expanded: 0, state: 0});
    assert.equal(await app.execute(contentState), 'grid');

    await app.click('#sidebar-toggle');  // the logo is the way back
    const expanded = await app.execute(
        () => ({
          classes: ['collapsed', 'manual-collapsed'].map(
              (name) => document.getElementById('sidebar').classList.contains(name)),
          title: document.getElementById('sidebar-toggle-btn').title,
          expanded: document.querySelectorAll('.category-wrapper.expanded').length,
        }));
    assert.deepEqual(expanded, {classes: [false, false], title: '收起侧边栏', expanded: 0});
  });

  test('tools open from the sidebar, the grid and the keyboard', async () => {
    await openSidebarTool('graphics', 'SVG 预览');
    assert.equal(await app.execute(contentState), 'tool:SVG 预览');
    let sidebar = await app.execute(sidebarState);
    assert.deepEqual(marked(sidebar), ['graphics']);
    assert.deepEqual(markedTools(sidebar), ['SVG 预览']);
    // The grid below is still the converters grid: opening a tool does not redraw it.
    await clickAndSettle('#tool-back-btn');
    assert.equal((await app.execute(headerAndCards)).title, '转换器');
    assert.deepEqual(markedTools(await app.execute(sidebarState)), []);

    // Enter on a focused card opens it, like a click.
    await app.execute(() => {
      const card = document.querySelector('.tool-card:nth-child(5)');
      card.focus();
      card.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}));
    });
    await settleView(app);
    assert.equal(await app.execute(contentState), 'tool:温度转换');
  });

  test('unknown names and ids change nothing', async () => {
    const before = await app.execute(
        () => [document.getElementById('tool-grid').innerHTML, quillbarn.state.currentToolName]);
    await app.execute(() => {
      quillbarn.showToolDetail('不存在的工具');
      quillbarn.renderTools('nothing');
      quillbarn.initToolEvents('不存在的工具');
    });
    assert.equal(await app.execute(() => window.__clock.pending()), 0);
    assert.deepEqual(
        await app.execute(
            () =>
                [document.getElementById('tool-grid').innerHTML, quillbarn.state.currentToolName]),
        before);
    assert.equal(await app.execute(contentState), 'grid');
  });
});
