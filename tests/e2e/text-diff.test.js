// "文本对比" in the real window: lines aligned by a longest common subsequence, the summary, the
// three row kinds and their colours, and long comparisons shown in part.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const COMPARE = '#diff-compare-btn';

describe('文本对比', () => {
  const app = useApp({injectScript: fakeClock});

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '文本对比');
  });

  // Compares two texts; returns the summary and the rows as [kind, text shown].
  async function compare(a, b) {
    await app.fill('#diff-input-a', a);
    await app.fill('#diff-input-b', b);
    await app.click(COMPARE);
    await app.waitFor(`${COMPARE}:not([disabled])`);
    return app.execute(
        () => ({
          summary: document.querySelector('#diff-result .diff-summary').textContent,
          rows: [...document.querySelectorAll('#diff-result .diff-row')].map(
              (row) => [row.className.replace('diff-row', '').trim() || 'same', row.textContent]),
        }));
  }

  test('the view as built: two fields side by side', async () => {
    const view = await app.execute(() => {
      const a = document.getElementById('diff-input-a');
      const b = document.getElementById('diff-input-b');
      return {
        labels:
            [...document.querySelectorAll('.tool-row .tool-form-label')].map((l) => l.textContent),
        placeholders: [a.placeholder, b.placeholder],
        sideBySide: a.getBoundingClientRect().top === b.getBoundingClientRect().top &&
            a.getBoundingClientRect().left < b.getBoundingClientRect().left,
        button: document.getElementById('diff-compare-btn').textContent.trim(),
        result: document.getElementById('diff-result').innerHTML,
      };
    });
    assert.deepEqual(view, {
      labels: ['原始文本', '对比文本'],
      placeholders: ['第一段文本', '第二段文本'],
      sideBySide: true,
      button: '对比',
      result: '',
    });
  });

  test('an inserted line is one added row, not a change of every later line', async () => {
    assert.deepEqual(await compare('a\nb\nc', 'x\na\nb\nc'), {
      summary: '新增 1 行，删除 0 行',
      rows: [['diff-added', '+ x'], ['same', '  a'], ['same', '  b'], ['same', '  c']],
    });
  });

  test('each change lists its removed rows, then its added rows', async () => {
    assert.deepEqual(await compare('keep\nOld <b>\n\nend ', 'keep\nold <b>\nnew\nend'), {
      summary: '新增 3 行，删除 3 行',
      rows: [
        ['same', '  keep'],
        ['diff-removed', '- Old <b>'],
        ['diff-removed', '- (空)'],
        ['diff-removed', '- end '],
        ['diff-added', '+ old <b>'],
        ['diff-added', '+ new'],
        ['diff-added', '+ end'],
      ],
    });
  });

  test('equal texts, and two empty ones', async () => {
    assert.deepEqual(await compare('a\nb', 'a\nb'), {
      summary: '两段文本相同',
      rows: [['same', '  a'], ['same', '  b']],
    });
    assert.deepEqual(await compare('', ''), {summary: '两段文本相同', rows: [['same', '  ']]});
  });

  test('the rows in their colours, in both themes', async () => {
    await compare('a\nb', 'a\nc');
    const colours = () => app.execute(() => {
      const look = (css) => {
        const style = getComputedStyle(document.querySelector(css));
        return [
          style.color, style.backgroundColor, style.borderBottomColor, style.padding, style.fontSize
        ];
      };
      return {
        header: document.querySelector('#diff-result .tool-result-header').textContent.trim(),
        copyButtons: document.querySelectorAll('#diff-result .copy-btn').length,
        removed: look('.diff-removed'),
        added: look('.diff-added'),
      };
    });
    const expected = {
      header: '对比结果',
      copyButtons: 0,
      removed: ['rgb(239, 68, 68)', 'rgb(254, 242, 242)', 'rgb(254, 202, 202)', '6px 12px', '13px'],
      added: ['rgb(16, 185, 129)', 'rgb(240, 253, 244)', 'rgb(187, 247, 208)', '6px 12px', '13px'],
    };
    assert.deepEqual(await colours(), expected);
    await app.execute(() => {
      document.documentElement.dataset.theme = 'dark';
    });
    const dark = await colours();
    assert.deepEqual([dark.removed[1], dark.added[1]], [expected.removed[1], expected.added[1]]);
  });

  test('a long comparison shows its first rows and says so', async () => {
    const a = Array.from({length: 6000}, (_, i) => `line ${i}`).join('\n');
    const b = a.replace('line 10\n', 'line ten\n');
    const state = await compare(a, b);
    assert.equal(state.summary, '新增 1 行，删除 1 行');
    assert.equal(state.rows.length, 5000);
    assert.deepEqual(state.rows.slice(9, 13), [
      ['same', '  line 9'],
      ['diff-removed', '- line 10'],
      ['diff-added', '+ line ten'],
      ['same', '  line 11'],
    ]);
    assert.equal(
        await app.execute(() => document.querySelector('#diff-result .diff-note').textContent),
        '共 6,001 行，仅显示前 5,000 行');
  });
});
