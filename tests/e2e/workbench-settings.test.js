// The settings view in the real window: the theme and developer switches, what they store,
// what a restart of the program restores, a damaged or older store, and the About card.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {beforeEach, describe, test} from 'node:test';

import {freshPage, useApp} from './lib/use-app.js';

// Page probes, run inside the window.
function preferences() {
  return {
    theme: document.documentElement.getAttribute('data-theme'),
    dark: quillbarn.state.isDarkTheme,
    developer: quillbarn.state.isDeveloperEnabled,
    stored: [quillbarn.getSetting('theme', null), quillbarn.getSetting('developer', null)],
  };
}

function sidebarCounts() {
  return [...document.querySelectorAll('#category-list .category-wrapper')].map(
      (wrapper) =>
          `${wrapper.dataset.category} ${wrapper.querySelector('.category-count').textContent}`);
}

function switches() {
  return ['theme-toggle', 'developer-toggle'].map((id) => document.getElementById(id)?.checked);
}

const pageBackground = () =>
    getComputedStyle(document.querySelector('.main-content')).backgroundColor;

describe('settings', () => {
  const app = useApp();
  beforeEach(() => freshPage(app));

  const openSettings = () => app.click('#settings-item');
  const flip = (id) => app.click(`#${id} + .toggle-slider`);

  test('with nothing stored the page starts light with developer mode on', async () => {
    assert.deepEqual(
        await app.execute(preferences),
        {theme: null, dark: false, developer: true, stored: [null, null]});
    assert.equal((await app.execute(sidebarCounts)).length, 9);
    assert.equal(await app.execute(pageBackground), 'rgb(255, 255, 255)');
    await openSettings();
    assert.deepEqual(await app.execute(switches), [false, true]);
  });

  test('the settings view: header, marks, switches and About card', async () => {
    await openSettings();
    const view = await app.execute(
        () => ({
          header: [
            document.getElementById('category-title').textContent,
            document.getElementById('category-desc').textContent
          ],
          title: document.querySelector('#tool-detail .tool-detail-title').textContent,
          back: document.getElementById('tool-back-btn').textContent.trim(),
          rows: [...document.querySelectorAll('.toggle-row')].map(
              (row) =>
                  [row.querySelector('.toggle-label-title').textContent,
                   row.querySelector('.toggle-label-desc').textContent]),
          labels: [...document.querySelectorAll('#tool-detail .tool-form-label')].map(
              (l) => l.textContent),
          marked: [...document.querySelectorAll('.category-item.active')].map(
              (row) => row.textContent.trim()),
        }));
    assert.deepEqual(view, {
      header: ['设置', '自定义应用偏好与选项'],
      title: '设置',
      back: '返回',
      rows: [
        ['深色主题', '切换浅色/深色显示主题'],
        ['开发者模式', '关闭后仅显示非开发者工具'],
        ['记住各工具的输入', '关闭后各工具每次打开都从空白开始，不再保存输入'],
        ['清除已保存的输入', '清空所有工具记住的字段与结果'],
        ['记录最近使用', '关闭后不再记录，并清空最近使用的工具'],
      ],
      labels: ['偏好设置', '关于匠匣'],
      marked: ['设置'],
    });
    const about = await app.execute(() => document.querySelector('.about-info').innerText.trim());
    assert.match(
        about,
        /^版本：v0\.1\.0\n描述：一款面向开发者和普通用户的跨平台多功能工具箱\n作者：.+\n邮箱：.+@.+\n抖音：.+$/);
    const mail = await app.execute(() => {
      const link = document.querySelector('.about-info a');
      return [link.getAttribute('href'), link.textContent];
    });
    assert.equal(mail[0], `mailto:${mail[1]}`);
  });

  test(
      'the contact picture opens above and right of the handle while the pointer rests on it',
      async () => {
        await openSettings();
        const popup = () => app.execute(() => {
          const box = document.getElementById('contact-popup');
          const handle = document.getElementById('contact-handle').getBoundingClientRect();
          const shown = box.getClientRects().length > 0;
          const rect = box.getBoundingClientRect();
          const picture = box.querySelector('img');
          return shown && {
            rightOfHandle: rect.left >= handle.right,
            aboveHandle: rect.bottom <= handle.top,
            insideWindow: rect.top >= 0 && rect.right <= innerWidth,
            picture: picture.complete && picture.naturalWidth > 0,
            caption: box.textContent.trim().length > 0,
          };
        });
        const hover = (type) => app.execute(
            (eventType) =>
                document.getElementById('contact-handle').dispatchEvent(new MouseEvent(eventType)),
            type);
        assert.equal(await popup(), false);
        await hover('mouseenter');
        await app.waitFor(() => document.querySelector('#contact-popup img').complete);
        assert.deepEqual(await popup(), {
          rightOfHandle: true,
          aboveHandle: true,
          insideWindow: true,
          picture: true,
          caption: true,
        });
        await hover('mouseleave');
        assert.equal(await popup(), false);
      });

  test('the theme switch changes the palette at once and survives a restart', async () => {
    await openSettings();
    await flip('theme-toggle');
    assert.deepEqual(
        await app.execute(preferences),
        {theme: 'dark', dark: true, developer: true, stored: ['dark', null]});
    assert.equal(await app.execute(pageBackground), 'rgb(15, 15, 26)');

    await app.restart();
    assert.deepEqual(
        await app.execute(preferences),
        {theme: 'dark', dark: true, developer: true, stored: ['dark', null]});
    assert.equal(await app.execute(pageBackground), 'rgb(15, 15, 26)');
    await openSettings();
    assert.deepEqual(await app.execute(switches), [true, true]);

    await flip('theme-toggle');
    assert.deepEqual(
        await app.execute(preferences),
        {theme: 'light', dark: false, developer: true, stored: ['light', null]});
    assert.equal(await app.execute(pageBackground), 'rgb(255, 255, 255)');
    await app.restart();
    assert.deepEqual(
        await app.execute(preferences),
        {theme: null, dark: false, developer: true, stored: ['light', null]});
  });

  test('switching developer mode redraws the sidebar at once and survives a restart', async () => {
    await openSettings();
    await flip('developer-toggle');
    assert.deepEqual(await app.execute(sidebarCounts), ['graphics 1', 'reminders 1']);
    assert.deepEqual((await app.execute(preferences)).stored[1], '0');
    // The settings view stays open, still marked.
    assert.deepEqual(await app.execute(switches), [false, false]);
    assert.equal(
        await app.execute(
            () => document.querySelector('#settings-item .settings-item')
                      .classList.contains('active')),
        true);

    await app.restart();
    const start = await app.execute(
        () => ({
          title: document.getElementById('category-title').textContent,
          cards: [...document.querySelectorAll('.tool-card-name')].map((e) => e.textContent),
          marked: document.querySelectorAll('#category-list .category-item.active').length,
          current: quillbarn.state.currentCategoryId,
        }));
    assert.deepEqual(
        start, {title: '图形工具', cards: ['图片压缩'], marked: 0, current: 'converters'});
    assert.deepEqual(await app.execute(sidebarCounts), ['graphics 1', 'reminders 1']);

    await openSettings();
    await flip('developer-toggle');
    assert.equal((await app.execute(preferences)).stored[1], '1');
    assert.equal((await app.execute(sidebarCounts)).length, 9);
    // Closing settings marks the current category again, now that its row is listed.
    await app.click('#tool-back-btn');
    assert.deepEqual(
        await app.execute(
            () => [...document.querySelectorAll('.category-item.active')].map(
                (row) => row.dataset.category)),
        ['converters']);
  });

  test('stored values other than the ones the switches write leave the defaults', async () => {
    const cases = [['Dark', 'false'], [' dark', '0 '], ['', 'off'], ['true', '']];
    for (const [theme, developer] of cases) {
      await app.execute((t, d) => {
        localStorage.setItem('quillbarn-theme', t);
        localStorage.setItem('quillbarn-developer', d);
      }, theme, developer);
      await app.load('/index.html');
      const restored = await app.execute(preferences);
      assert.deepEqual(
          [restored.theme, restored.dark, restored.developer], [null, false, true],
          `stored ${JSON.stringify([theme, developer])}`);
    }
  });

  test('a damaged settings file leaves the defaults', async () => {
    const file = path.join(app.dirs.data, 'quillbarn', 'kept', 'settings');
    fs.mkdirSync(path.dirname(file), {recursive: true});
    for (const text
             of ['{"theme": "dark"', '["dark"]', 'null', '"dark"', '{"theme": "Dark"}', '']) {
      fs.writeFileSync(file, text);
      await app.load('/index.html');
      const restored = await app.execute(preferences);
      assert.deepEqual(
          [restored.theme, restored.dark, restored.developer], [null, false, true],
          `kept ${JSON.stringify(text)}`);
    }
  });

  test('the settings an older build kept in the web view\'s storage are taken over', async () => {
    await app.execute(() => {
      localStorage.setItem('quillbarn-theme', 'dark');
      localStorage.setItem('quillbarn-developer', '0');
    });
    await app.load('/index.html');
    assert.deepEqual(
        await app.execute(preferences),
        {theme: 'dark', dark: true, developer: false, stored: ['dark', '0']});
    await openSettings();
    await flip('theme-toggle');
    await app.restart();
    assert.deepEqual(
        await app.execute(preferences),
        {theme: null, dark: false, developer: false, stored: ['light', '0']});
  });
});
