// "UUID 生成" in the real window: rows of version-4 UUIDs in the chosen form, as many as the
// slider says, each copied by a click and all of them by 复制全部.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const GENERATE = '#uuid-generate-btn';

describe('UUID 生成', () => {
  const app = useApp({injectScript: fakeClock});

  const rows = async () => {
    await app.click(GENERATE);
    await app.waitFor(`${GENERATE}:not([disabled])`);
    return app.execute(
        () => ({
          title:
              document.querySelector('#uuid-result .tool-result-header > span').textContent.trim(),
          copyButtons: document.querySelectorAll('#uuid-result button').length,
          uuids: [...document.querySelectorAll('#uuid-result .tool-result-content')].map(
              (row) => row.textContent),
        }));
  };
  const set = (settings) => app.execute(({count, uppercase, hyphens}) => {
    const slider = document.getElementById('uuid-count');
    slider.value = String(count);
    slider.dispatchEvent(new Event('input', {bubbles: true}));
    document.getElementById('uuid-uppercase').checked = uppercase;
    document.getElementById('uuid-hyphens').checked = hyphens;
    return document.getElementById('uuid-count-value').textContent;
  }, settings);

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'UUID 生成');
  });

  test('the view as built', async () => {
    const view = await app.execute(() => {
      const slider = document.getElementById('uuid-count');
      return {
        label: document.querySelector('.tool-form-label').textContent,
        slider: [slider.type, slider.min, slider.max, slider.step, slider.value],
        shown: document.getElementById('uuid-count-value').textContent,
        boxes: [...document.querySelectorAll('.tool-checkbox')].map(
            (box) =>
                [box.querySelector('input').id, box.textContent,
                 box.querySelector('input').checked]),
        button: document.getElementById('uuid-generate-btn').textContent.trim(),
        errorLines: document.querySelectorAll('.tool-error').length,
        result: document.getElementById('uuid-result').innerHTML,
      };
    });
    assert.deepEqual(view, {
      label: '生成数量',
      slider: ['range', '1', '20', '1', '5'],
      shown: '5',
      boxes: [['uuid-uppercase', '大写字母', false], ['uuid-hyphens', '包含连字符', true]],
      button: '生成 UUID',
      errorLines: 0,
      result: '',
    });
  });

  test('five canonical rows by default, in a panel of their own', async () => {
    const {title, copyButtons, uuids} = await rows();
    assert.equal(title, '生成的 UUID');
    assert.equal(copyButtons, 1, 'only 复制全部');
    assert.equal(uuids.length, 5);
    for (const uuid of uuids) {
      assert.match(uuid, /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    }
    assert.equal(new Set(uuids).size, 5);
    const look = await app.execute(() => {
      const style = getComputedStyle(document.querySelector('#uuid-result .tool-result-content'));
      return [style.fontFamily, style.fontSize, style.borderBottomWidth, style.borderBottomStyle];
    });
    assert.deepEqual(look, ['"SF Mono", "Fira Code", Consolas, monospace', '13px', '1px', 'solid']);
  });

  test('a click on a row copies it; 复制全部 copies every row, one a line', async () => {
    const {uuids} = await rows();
    await app.click('#uuid-result .uuid-row:nth-of-type(3) .row-value');
    await app.waitFor('#uuid-result .copy-tip');
    assert.equal(await app.clipboardText(), uuids[1]);
    assert.deepEqual(
        await app.execute(
            () => [...document.querySelectorAll('#uuid-result .copy-tip')].map(
                (tip) => [tip.textContent, tip.previousElementSibling.textContent])),
        [['已复制', uuids[1]]]);
    await app.click('#uuid-result .copy-all-btn');
    await app.waitFor('#uuid-result .copy-all-btn.copied');
    assert.equal(await app.clipboardText(), uuids.join('\n'));
    assert.equal(await app.text('#uuid-result .copy-all-btn'), '已复制');
    await app.execute(() => window.__clock.tick(2000));
    assert.deepEqual(
        await app.execute(
            () =>
                [document.querySelector('#uuid-result .copy-all-btn').textContent,
                 document.querySelectorAll('#uuid-result .copy-tip').length,
    ]),
        ['复制全部', 0]);
  });

  test('count, case and hyphens as chosen', async () => {
    const cases = [
      [
        {count: 20, uppercase: true, hyphens: false}, /^[0-9A-F]{12}4[0-9A-F]{3}[89AB][0-9A-F]{15}$/
      ],
      [
        {count: 1, uppercase: false, hyphens: false}, /^[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}$/
      ],
      [
        {count: 7, uppercase: true, hyphens: true},
        /^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$/
      ],
    ];
    for (const [settings, pattern] of cases) {
      assert.equal(await set(settings), String(settings.count));
      const {uuids} = await rows();
      assert.equal(uuids.length, settings.count);
      for (const uuid of uuids) assert.match(uuid, pattern);
    }
  });
});
