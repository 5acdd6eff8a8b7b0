// Favourites and recently used tools in the real window: the stars, the sidebar's own sections,
// their grids, the first screen, the setting of recents, and all of it across a restart.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {freshPage, openTool, settleView, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

// Page probes, run inside the window.
function personalSidebar() {
  return Object.fromEntries([...document.querySelectorAll('#personal-list .personal-wrapper')].map(
      (wrapper) => [wrapper.dataset.list, {
        caption: wrapper.querySelector('.category-name').textContent,
        count: wrapper.querySelector('.category-count').textContent,
        tools: [...wrapper.querySelectorAll('.sub-item')].map((item) => item.dataset.tool),
      }]));
}

function headerAndCards() {
  return {
    title: document.getElementById('category-title').textContent,
    cards: [...document.querySelectorAll('#tool-grid .tool-card-name')].map((e) => e.textContent),
    starred: [...document.querySelectorAll('#tool-grid .favourite-star.starred')].map(
        (star) => star.dataset.favourite),
  };
}

function headerStar() {
  const star = document.querySelector('.tool-detail-header .favourite-star');
  return star && {starred: star.classList.contains('starred'), title: star.title};
}

const card = (name) => `.tool-card[title="点击使用 ${name}"]`;

describe('favourites and recently used', () => {
  const app = useApp({injectScript: fakeClock});
  beforeEach(() => freshPage(app));

  test(
      'stars on cards and in the view header make favourites in starring order, kept across a restart',
      async () => {
        assert.deepEqual(await app.execute(personalSidebar), {});
        await app.click('.category-item[data-category="formatters"]');
        await app.click(`${card('SQL 格式化')} .favourite-star`);
        await app.click('.category-item[data-category="converters"]');
        await app.click(`${card('颜色格式转换')} .favourite-star`);
        assert.deepEqual((await app.execute(headerAndCards)).starred, ['颜色格式转换']);
        // A click on the star toggles it and opens nothing.
        assert.equal(
            await app.execute(() => document.getElementById('tool-grid').style.display), '');
        await openTool(app, 'JSON 格式化');
        assert.deepEqual(await app.execute(headerStar), {starred: false, title: '收藏'});
        await app.click('.tool-detail-header .favourite-star');
        assert.deepEqual(await app.execute(headerStar), {starred: true, title: '取消收藏'});
        const favourites = ['SQL 格式化', '颜色格式转换', 'JSON 格式化'];
        assert.deepEqual(
            (await app.execute(personalSidebar)).favourites,
            {caption: '收藏', count: '3', tools: favourites});

        await app.click('.personal-wrapper[data-list="favourites"] .category-item');
        assert.deepEqual(
            await app.execute(headerAndCards),
            {title: '收藏', cards: favourites, starred: favourites});

        await app.restart();
        assert.deepEqual((await app.execute(personalSidebar)).favourites.tools, favourites);
        await app.click('.personal-wrapper[data-list="favourites"] .category-item');
        assert.deepEqual((await app.execute(headerAndCards)).cards, favourites);

        // Unstarring in the favourites' own grid takes the card away at once; starring again
        // puts the tool last.
        await app.click(`${card('SQL 格式化')} .favourite-star`);
        assert.deepEqual(
            (await app.execute(headerAndCards)).cards, ['颜色格式转换', 'JSON 格式化']);
        await app.click(
            '.personal-wrapper[data-list="favourites"] .sub-item[data-tool="JSON 格式化"]');
        await settleView(app);
        await app.click('.tool-detail-header .favourite-star');
        await app.click('#tool-back-btn');
        assert.deepEqual((await app.execute(headerAndCards)).cards, ['颜色格式转换']);
        await app.click('.category-item[data-category="formatters"]');
        await app.click(`${card('SQL 格式化')} .favourite-star`);
        assert.deepEqual(
            (await app.execute(personalSidebar)).favourites.tools, ['颜色格式转换', 'SQL 格式化']);
      });

  test(
      'the last eight tools opened, newest first, in the sidebar and on the first screen',
      async () => {
        const opened = [
          'JSON 格式化',
          'SQL 格式化',
          'Base64 编解码',
          'URL 编解码',
          'UUID 生成',
          'JSON 格式化',
          '颜色格式转换',
          '哈希/校验和',
          'CSS 格式化',
          'XML 格式化',
          'HTML 格式化',
        ];
        for (const name of opened) await openTool(app, name);
        const newestFirst = [
          'HTML 格式化',
          'XML 格式化',
          'CSS 格式化',
          '哈希/校验和',
          '颜色格式转换',
          'JSON 格式化',
          'UUID 生成',
          'URL 编解码',
        ];
        assert.deepEqual(
            (await app.execute(personalSidebar)).recents,
            {caption: '最近使用', count: '8', tools: newestFirst});
        // Reopening one from the list brings it to the front, also in the list's own grid.
        await app.click('.personal-wrapper[data-list="recents"] .category-item');
        await app.click(card('UUID 生成'));
        await settleView(app);
        await app.click('#tool-back-btn');
        const reordered = ['UUID 生成', ...newestFirst.filter((n) => n !== 'UUID 生成')];
        assert.deepEqual(
            await app.execute(headerAndCards), {title: '最近使用', cards: reordered, starred: []});

        await app.restart();
        assert.deepEqual(
            await app.execute(headerAndCards), {title: '最近使用', cards: reordered, starred: []});
        assert.deepEqual((await app.execute(personalSidebar)).recents.tools, reordered);
        assert.equal(
            await app.execute(
                () => document.querySelector('#personal-list .category-item.active')?.dataset.list),
            'recents');
      });

  test('the recents setting turns the list off and clears it, across a restart', async () => {
    await openTool(app, 'JSON 格式化');
    await app.click('#settings-item');
    assert.equal(await app.execute(() => document.getElementById('recents-toggle').checked), true);
    await app.click('#recents-toggle + .toggle-slider');
    assert.deepEqual(await app.execute(personalSidebar), {});
    assert.deepEqual(await app.execute(() => quillbarn.getSetting('recentTools')), []);
    await openTool(app, 'SQL 格式化');
    await app.restart();
    assert.deepEqual(await app.execute(personalSidebar), {});
    assert.equal(await app.execute(headerAndCards).then((view) => view.title), '转换器');
    await app.click('#settings-item');
    assert.equal(await app.execute(() => document.getElementById('recents-toggle').checked), false);
    await app.click('#recents-toggle + .toggle-slider');
    await openTool(app, 'SQL 格式化');
    assert.deepEqual((await app.execute(personalSidebar)).recents.tools, ['SQL 格式化']);
  });

  test(
      'a damaged stored list reads as empty, and hidden developer tools stay out of the lists',
      async () => {
        await app.executeAsync(() => Promise.all([
          quillbarn.setSetting('favourites', {not: 'a list'}),
          quillbarn.setSetting('recentTools', [1, '颜色格式转换', '无此工具', null]),
        ]));
        await app.load('/index.html');
        assert.deepEqual(await app.execute(personalSidebar), {
          recents: {caption: '最近使用', count: '1', tools: ['颜色格式转换']},
        });
        await app.click(`${card('颜色格式转换')} .favourite-star`);
        await app.executeAsync(() => quillbarn.setSetting('developer', '0'));
        await app.load('/index.html');
        const developerOff = await app.execute(personalSidebar);
        assert.equal(developerOff.favourites, undefined);
        assert.equal(developerOff.recents, undefined);
      });
});

describe('the user\'s lists in the sidebar', () => {
  const app = useApp({injectScript: fakeClock});
  beforeEach(() => freshPage(app));

  const marks = () =>
      app.execute(() => ({
                    rows: [...document.querySelectorAll('#category-nav .category-item.active')].map(
                        (row) => row.dataset.list ?? row.dataset.category),
                    tools: [...document.querySelectorAll('#category-nav .sub-item.active')].map(
                        (item) => item.dataset.tool),
                    focused: document.activeElement.dataset.list ?? null,
                  }));

  test('keys reach the lists, and the marks follow the list being looked at', async () => {
    await app.click(`${card('颜色格式转换')} .favourite-star`);
    await app.keys('.personal-wrapper[data-list="favourites"] .category-item', '\uE007');
    assert.deepEqual(await marks(), {rows: ['favourites'], tools: [], focused: 'favourites'});
    await app.click('.personal-wrapper[data-list="favourites"] .sub-item');
    await settleView(app);
    // Like a category, the list stays marked while its tool is open; the tool is marked in the
    // list and in its category.
    assert.deepEqual(
        await marks(),
        {rows: ['favourites'], tools: ['颜色格式转换', '颜色格式转换'], focused: null});
    await app.click('#tool-back-btn');
    assert.deepEqual(await marks(), {rows: ['favourites'], tools: [], focused: null});
    await app.click('#settings-item');
    await app.click('#tool-back-btn');
    assert.deepEqual(await marks(), {rows: ['favourites'], tools: [], focused: null});
  });
});
