// "文本对比" in the real window: lines aligned by a longest common subsequence, the summary, the
// three row kinds and their colours in both themes, lines as typed with their numbers, the
// changed part marked, folds, the jumps between changes, every row of a long comparison
// reachable, and the copied unified diff as GNU diff and patch read it.
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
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
    return app.execute(() => ({
                         summary: document.querySelector('#diff-result .diff-summary').textContent,
                         rows: [...document.querySelectorAll('#diff-result .diff-row')].map(
                             (row) =>
                                 [row.className.replace('diff-row', '').trim() || 'same',
                                  row.querySelector('.diff-text').textContent]),
                       }));
  }

  // The same with the texts set in the page: a long text would be slow to type over the
  // WebDriver wire.
  async function compareInPage(a, b) {
    await app.execute((x, y) => {
      document.getElementById('diff-input-a').value = x;
      document.getElementById('diff-input-b').value = y;
    }, a, b);
    await app.click(COMPARE);
    await app.waitFor(`${COMPARE}:not([disabled])`);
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

  test('the rows in their colours, readable in both themes', async () => {
    await compare('a\nb', 'a\nc');
    const colours = () => app.execute(() => {
      const look = (css) => {
        const style = getComputedStyle(document.querySelector(css));
        return [
          style.color, style.backgroundColor, style.borderBottomColor, style.padding, style.fontSize
        ];
      };
      return {
        header: document.querySelector('#diff-result .tool-result-header > span').textContent,
        copyButtons: document.querySelectorAll('#diff-result .copy-btn:not(.save-btn)').length,
        saveButtons: document.querySelectorAll('#diff-result .save-btn').length,
        removed: look('.diff-removed'),
        added: look('.diff-added'),
      };
    });
    assert.deepEqual(await colours(), {
      header: '对比结果',
      copyButtons: 1,
      saveButtons: 1,
      removed: ['rgb(185, 28, 28)', 'rgb(254, 242, 242)', 'rgb(254, 202, 202)', '6px 12px', '13px'],
      added: ['rgb(4, 120, 87)', 'rgb(240, 253, 244)', 'rgb(187, 247, 208)', '6px 12px', '13px'],
    });
    await app.execute(() => {
      document.documentElement.dataset.theme = 'dark';
    });
    assert.deepEqual(await colours(), {
      header: '对比结果',
      copyButtons: 1,
      saveButtons: 1,
      removed: ['rgb(252, 165, 165)', 'rgb(58, 23, 32)', 'rgb(92, 35, 48)', '6px 12px', '13px'],
      added: ['rgb(134, 239, 172)', 'rgb(17, 48, 31)', 'rgb(29, 77, 51)', '6px 12px', '13px'],
    });
  });

  test('every row\'s text has a contrast of at least 4.5:1 in both themes', async () => {
    await compare('same\nold line', 'same\nnew line');
    for (const theme of ['light', 'dark']) {
      const ratios = await app.execute((name) => {
        document.documentElement.dataset.theme = name;
        const rgb = (colour) => colour.match(/[\d.]+/g).slice(0, 3).map(Number);
        const luminance = (colour) => {
          const [r, g, b] = rgb(colour).map((c) => {
            const s = c / 255;
            return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
          });
          return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        // The first colour that is not see-through, from the element up.
        const background = (element) => {
          for (let e = element; e; e = e.parentElement) {
            const colour = getComputedStyle(e).backgroundColor;
            if (!colour.startsWith('rgba') || !colour.endsWith(', 0)')) return colour;
          }
          return 'rgb(255, 255, 255)';
        };
        return [
          ...document.querySelectorAll('#diff-result .diff-text, #diff-result .diff-change')
        ].map((element) => {
          const [l1, l2] = [
            luminance(getComputedStyle(element).color), luminance(background(element))
          ].sort((x, y) => y - x);
          return (l1 + 0.05) / (l2 + 0.05);
        });
      }, theme);
      assert.equal(ratios.length, 5, theme);
      for (const ratio of ratios) assert.ok(ratio >= 4.5, `${theme}: ${ratio}`);
    }
  });

  test('lines as typed in a fixed-width font, numbered on both sides', async () => {
    await compare('keep\n\tif (x)\n  foo();\nend', 'keep\n    if (x)\n foo();\nend');
    const rows = await app.execute(
        () => [...document.querySelectorAll('#diff-result .diff-row')].map((row) => {
          const style = getComputedStyle(row);
          return {
            numbers: [...row.querySelectorAll('.diff-line-number')].map((n) => n.textContent),
            text: row.querySelector('.diff-text').textContent,
            marked: [...row.querySelectorAll('.diff-change')].map(
                (m) => [m.textContent, m.classList.contains('diff-space')]),
            whiteSpace: style.whiteSpace,
            font: style.fontFamily.split(',')[0],
          };
        }));
    const look = {whiteSpace: 'pre', font: '"Noto Sans Mono CJK SC"'};
    assert.deepEqual(rows, [
      {numbers: ['1', '1'], text: '  keep', marked: [], ...look},
      {numbers: ['2', ''], text: '- \tif (x)', marked: [['\t', true]], ...look},
      {numbers: ['3', ''], text: '-   foo();', marked: [[' ', true]], ...look},
      {numbers: ['', '2'], text: '+     if (x)', marked: [['    ', true]], ...look},
      {numbers: ['', '3'], text: '+  foo();', marked: [], ...look},
      {numbers: ['4', '4'], text: '  end', marked: [], ...look},
    ]);
    // The two indentations take different widths on screen.
    const widths = await app.execute(
        () => [...document.querySelectorAll('#diff-result .diff-text')].slice(1, 5).map(
            (text) => Math.round(text.getBoundingClientRect().width)));
    assert.notEqual(widths[1], widths[3]);
    assert.notEqual(widths[0], widths[2]);
  });

  test('the changed part of a changed line is marked, and only that', async () => {
    await compare('let total = price * count;', 'let total = price * amount;');
    const marked = await app.execute(
        () => [...document.querySelectorAll('#diff-result .diff-row')].map(
            (row) => [...row.querySelectorAll('.diff-change')].map((m) => m.textContent)));
    assert.deepEqual(marked, [['c'], ['am']]);
  });

  // Rows of the panel as they are drawn now: the line numbers and text, or the fold's caption.
  const drawnRows = () => app.execute(
      () => [...document.querySelectorAll('#diff-result .row-list-rows > *')].map(
          (row) => row.classList.contains('diff-fold') ?
              row.textContent :
              `${
                      [...row.querySelectorAll('.diff-line-number')]
                          .map((n) => n.textContent)
                          .join(' ')}|${row.querySelector('.diff-text').textContent}`));

  test('long unchanged runs fold to three rows of context, and open', async () => {
    const lines = Array.from({length: 20}, (_, i) => `line ${i + 1}`);
    const changed = lines.map((line, i) => (i === 9 ? 'line ten' : line));
    await compare(lines.join('\n'), changed.join('\n'));
    assert.deepEqual(await drawnRows(), [
      '展开 6 行',
      '7 7|  line 7',
      '8 8|  line 8',
      '9 9|  line 9',
      '10 |- line 10',
      ' 10|+ line ten',
      '11 11|  line 11',
      '12 12|  line 12',
      '13 13|  line 13',
      '展开 7 行',
    ]);
    await app.click('#diff-result .diff-fold:last-child .diff-expand');
    const opened = await drawnRows();
    assert.equal(opened.length, 9 + 7);
    assert.deepEqual(opened.slice(-2), ['19 19|  line 19', '20 20|  line 20']);
    await app.click('#diff-result .diff-expand');
    assert.deepEqual((await drawnRows()).slice(0, 2), ['1 1|  line 1', '2 2|  line 2']);
  });

  // The change marked as the current one, and whether all its rows are in view.
  const current = () => app.execute(() => {
    const box = document.querySelector('#diff-result .row-list-box').getBoundingClientRect();
    const rows = [...document.querySelectorAll('#diff-result .diff-current')];
    return {
      rows: rows.map((row) => row.querySelector('.diff-text').textContent),
      inView: rows.every(
          (row) => row.getBoundingClientRect().top >= box.top &&
              row.getBoundingClientRect().bottom <= box.bottom),
    };
  });
  const change = (n) => ({rows: [`- line ${n}`, `+ line ${n} changed`], inView: true});

  test('two 50,000-line texts: every change reachable, by 上一处 and 下一处', async () => {
    const a = Array.from({length: 50000}, (_, i) => `line ${i}`);
    const b = a.map((line, i) => (i % 10000 === 7000 ? `${line} changed` : line));
    await compareInPage(a.join('\n'), b.join('\n'));
    assert.equal(
        await app.execute(() => document.querySelector('#diff-result .diff-summary').textContent),
        '新增 5 行，删除 5 行');
    const seen = [];
    for (let i = 0; i < 5; i++) {
      await app.click('#diff-next-btn');
      seen.push(await current());
    }
    assert.deepEqual(seen, [7000, 17000, 27000, 37000, 47000].map(change));
    // Past the last change 下一处 stays; 上一处 goes back one at a time.
    await app.click('#diff-next-btn');
    assert.deepEqual(await current(), change(47000));
    await app.click('#diff-prev-btn');
    assert.deepEqual(await current(), change(37000));
    // Scrolled by hand to the top, 下一处 goes to the first change below the top row.
    await app.execute(() => {
      document.querySelector('#diff-result .row-list-box').scrollTop = 0;
    });
    await app.click('#diff-next-btn');
    assert.deepEqual(await current(), change(7000));
    // The last rows: opened at the end of the list, and scrolled to.
    const toEnd = () => app.execute(() => {
      const box = document.querySelector('#diff-result .row-list-box');
      box.scrollTop = box.scrollHeight;
    });
    await toEnd();
    await app.waitFor(
        () => document.querySelector('#diff-result .row-list-rows > :last-child')?.textContent ===
            '展开 2996 行');
    await app.click('#diff-result .row-list-rows > :last-child .diff-expand');
    await toEnd();
    await app.waitFor(
        () => document.querySelector('#diff-result .row-list-rows')
                  .textContent.includes('line 49999'));
    const last = await drawnRows();
    assert.equal(last.at(-1), '50000 50000|  line 49999');
  });

  test('equal texts have nothing to jump to', async () => {
    await compare('a\nb', 'a\nb');
    assert.deepEqual(
        await app.execute(
            () => ['#diff-prev-btn', '#diff-next-btn'].map(
                (id) => document.querySelector(id).disabled)),
        [true, true]);
  });

  // Presses 复制 and gives what the clipboard holds then.
  async function copied() {
    await app.click('#diff-result .copy-btn');
    await app.waitFor('#diff-result .copy-btn.copied');
    return app.clipboardText();
  }

  test('复制 gives the unified diff GNU diff -u writes', async () => {
    const a = 'int main() {\n  int x = 1;\n  return x;\n}\n' +
        'x\n'.repeat(10) + 'end\n';
    const b = 'int main() {\n\tint x = 2;\n  return x;\n}\n' +
        'x\n'.repeat(10) + 'the end\n';
    await compare(a, b);
    const dir = mkdtempSync(path.join(tmpdir(), 'quillbarn-diff-'));
    try {
      writeFileSync(path.join(dir, 'a'), a);
      writeFileSync(path.join(dir, 'b'), b);
      const gnu = spawnSync('diff', ['-u', 'a', 'b'], {cwd: dir, encoding: 'utf8'}).stdout;
      // GNU's file lines carry the files' times.
      const hunks = (diff) => diff.split('\n').slice(2).join('\n');
      const diff = await copied();
      assert.equal(diff.split('\n').slice(0, 2).join('\n'), '--- a\n+++ b');
      assert.equal(hunks(diff), hunks(gnu));
    } finally {
      rmSync(dir, {recursive: true});
    }
  });

  test('patch turns the first text into the second with the copied diff', async () => {
    const cases = [
      ['a\nb\nc\n', 'a\nB\nc\n'],
      ['no final line feed', 'no final line feed\n'],
      ['ends\n', 'ends'],
      ['one\ntwo', 'one\nTwo'],
      ['', 'new\n'],
      ['gone\n', ''],
      ['\tindent\n  spaces \n', '    indent\n  spaces\n'],
      [
        Array.from({length: 40}, (_, i) => `l${i}`).join('\n'),
        Array.from({length: 40}, (_, i) => (i % 9 === 4 ? `L${i}` : `l${i}`)).join('\n')
      ],
    ];
    const dir = mkdtempSync(path.join(tmpdir(), 'quillbarn-patch-'));
    try {
      for (const [a, b] of cases) {
        await compareInPage(a, b);
        const diff = await copied();
        writeFileSync(path.join(dir, 'a'), a);
        writeFileSync(path.join(dir, 'diff'), diff);
        execFileSync('patch', ['-s', '-o', 'out', 'a', 'diff'], {cwd: dir});
        assert.equal(readFileSync(path.join(dir, 'out'), 'utf8'), b, JSON.stringify([a, b]));
      }
    } finally {
      rmSync(dir, {recursive: true});
    }
  });
});
