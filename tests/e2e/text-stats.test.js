// "文本统计" in the real window: seven figures counted in UTF-16 code units, shown over their
// labels.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const ANALYZE = '#stats-analyze-btn';
const LABELS = ['总字符数', '不含空格', '单词数', '行数', '中文字数', '数字数', '标点符号'];

describe('文本统计', () => {
  const app = useApp({injectScript: fakeClock});

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '文本统计');
  });

  // Analyses a text; returns the panel's header and its cells as [value, label].
  async function analyse(text) {
    await app.fill('#stats-input', text);
    await app.click(ANALYZE);
    await app.waitFor(`${ANALYZE}:not([disabled])`);
    return app.execute(
        () => ({
          header: document.querySelector('#stats-result .tool-result-header').textContent.trim(),
          copyButtons: document.querySelectorAll('#stats-result .copy-btn').length,
          cells: [...document.querySelectorAll(
                      '#stats-result .tool-result-content .tool-stat-grid .tool-stat-item')]
                     .map(
                         (cell) =>
                             [cell.querySelector('.stat-value').textContent,
                              cell.querySelector('.stat-label').textContent]),
        }));
  }

  const panel = (...values) => ({
    header: '统计结果',
    copyButtons: 0,
    cells: values.map((value, i) => [String(value), LABELS[i]]),
  });

  test('the view as built', async () => {
    const view = await app.execute(() => {
      const input = document.getElementById('stats-input');
      return {
        label: document.querySelector('label[for="stats-input"]').textContent,
        placeholder: input.placeholder,
        tall: input.offsetHeight >= 150,
        button: document.getElementById('stats-analyze-btn').textContent.trim(),
        error: document.getElementById('stats-error').className,
        result: document.getElementById('stats-result').innerHTML,
      };
    });
    assert.deepEqual(view, {
      label: '输入文本',
      placeholder: '输入要统计的文本...',
      tall: true,
      button: '分析',
      error: 'tool-error',
      result: '',
    });
  });

  test('figures over a table of texts', async () => {
    const cases = [
      ['Hello, 世界!\n123', [14, 12, 3, 2, 2, 3, 2]],
      ['😀', [2, 2, 1, 1, 0, 0, 2]],
      ['a\n', [2, 1, 1, 2, 0, 0, 0]],
      [' \n\n ', [4, 0, 0, 3, 0, 0, 0]],
      ['é，', [2, 2, 1, 1, 0, 0, 2]],
      ['a\u00a0b\u3000c', [5, 3, 3, 1, 0, 0, 0]],
      ['', [0, 0, 0, 0, 0, 0, 0]],
    ];
    for (const [text, values] of cases) {
      assert.deepEqual(await analyse(text), panel(...values), JSON.stringify(text));
    }
    // The block keeps white space: markup spacing between the cells would show as blank lines.
    assert.equal(
        await app.execute(
            () => document.querySelector('#stats-result .tool-result-content').textContent),
        '0总字符数0不含空格0单词数0行数0中文字数0数字数0标点符号');
  });
});
