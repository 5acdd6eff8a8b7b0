// Figure panels in the real window: a click on a shown value copies that value, with the
// "已复制" tip after it for two seconds; a shortened value copies whole.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

// Each tool, what to type, its button, and which value to click (the shown values of its panel,
// in order, as selector).
const TOOLS = [
  {
    name: '日期格式转换',
    field: '#date-input',
    text: '2024-01-15 08:30:00',
    button: '#date-convert-btn',
    values: '#date-result .converter-value'
  },
  {
    name: '颜色格式转换',
    field: '#color-input',
    text: '#4F46E5',
    button: '#color-convert-btn',
    values: '#color-result .converter-value'
  },
  {
    name: '数字进制转换',
    field: '#num-input',
    text: '255',
    button: '#num-convert-btn',
    values: '#num-result .converter-value'
  },
  {
    name: '文本统计',
    field: '#stats-input',
    text: '你好 world\nline two',
    button: '#stats-analyze-btn',
    values: '#stats-result .stat-value'
  },
];

describe('copying a value of a figure panel', () => {
  const app = useApp({injectScript: fakeClock});

  beforeEach(async () => {
    await reloadPage(app);
  });

  for (const {name, field, text, button, values} of TOOLS) {
    test(name, async () => {
      await openTool(app, name);
      await app.fill(field, text);
      await app.click(button);
      await app.waitFor(`${button}:not([disabled])`);
      const shown = await app.execute(
          (css) => [...document.querySelectorAll(css)].map((value) => value.textContent), values);
      assert.ok(shown.length >= 2, JSON.stringify(shown));
      const last = shown.length - 1;
      await app.execute(
          (css, index) => document.querySelectorAll(css)[index].click(), values, last);
      await app.waitFor(`${values.split(' ')[0]} .copy-tip`);
      assert.equal(await app.clipboardText(), shown[last]);
      const tips = () => app.execute(
          (css) => [...document.querySelectorAll(css)].map(
              (value) => value.nextElementSibling?.classList.contains('copy-tip') ?
                  value.nextElementSibling.textContent :
                  null),
          values);
      const expected = shown.map((_, index) => (index === last ? '已复制' : null));
      assert.deepEqual(await tips(), expected, 'the tip stands after the clicked value only');
      assert.deepEqual(
          await app.execute(
              (css) => [...document.querySelectorAll(css)].map((value) => value.textContent),
              values),
          shown, 'the values themselves are untouched');
      await app.execute(() => window.__clock.tick(2000));
      assert.deepEqual(await tips(), shown.map(() => null));
    });
  }
});
