// "正则表达式测试" in the real window: the page's own engine in a Worker, the flags in their
// order, UTF-16 positions, the global enumeration, both messages, a runaway pattern stopped
// after five seconds while the window stays responsive, every match reachable with its groups,
// the matches marked in the test text, and the fixed-width font.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));
const BUTTON = '#regex-test-btn';

// The error line (null when hidden) and the result panel: its header and its blocks, each block
// as its text and, when it has one, its chip's text.
function viewState() {
  const error = document.getElementById('regex-error');
  const panel = document.querySelector('#regex-result .tool-result');
  return {
    error: error.classList.contains('visible') ? error.textContent : null,
    header: panel?.querySelector('.tool-result-header > span').textContent.trim() ?? null,
    blocks: panel ?
        [...panel.querySelectorAll('.tool-result-content')].map((block) => block.textContent) :
        null,
  };
}

describe('正则表达式测试', () => {
  const app = useApp({injectScript: fakeClock});

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '正则表达式测试');
  });

  // Sets the fields and boxes in the page (a lone surrogate or a long text would not cross the
  // WebDriver wire well), presses the button and waits for the reply.
  async function run(pattern, text, flags = 'g') {
    await app.execute((p, t, f) => {
      document.getElementById('regex-pattern').value = p;
      document.getElementById('regex-input').value = t;
      for (const flag of 'gims') {
        document.getElementById(`regex-flag-${flag}`).checked = f.includes(flag);
      }
    }, pattern, text, flags);
    await app.click(BUTTON);
    await app.waitFor(`${BUTTON}:not([disabled])`);
    return app.execute(viewState);
  }

  test('the view as built', async () => {
    const view = await app.execute(
        () => ({
          labels:
              [...document.querySelectorAll('.tool-form-label')].map((label) => label.textContent),
          placeholders:
              ['regex-pattern', 'regex-input'].map((id) => document.getElementById(id).placeholder),
          boxes: [...document.querySelectorAll('.tool-checkbox-group .tool-checkbox')].map(
              (box) =>
                  [box.querySelector('input').id, box.textContent.trim(),
                   box.querySelector('input').checked]),
          button: document.querySelector('#regex-test-btn').textContent.trim(),
          icon: document.querySelector('#regex-test-btn svg')
                    .classList.contains('icon-check-box-open'),
          result: document.getElementById('regex-result').innerHTML,
        }));
    assert.deepEqual(view, {
      labels: ['正则表达式', '修饰符', '测试文本'],
      placeholders: ['例如: \\d{3,}', '输入要匹配的测试文本'],
      boxes: [
        ['regex-flag-g', '全局 (g)', true],
        ['regex-flag-i', '忽略大小写 (i)', false],
        ['regex-flag-m', '多行 (m)', false],
        ['regex-flag-s', '点号匹配所有 (s)', false],
      ],
      button: '测试匹配',
      icon: true,
      result: '',
    });
  });

  test('matches with their UTF-16 positions, by the standard\'s enumeration', async () => {
    const cases = [
      // [pattern, text, flags, header, blocks]
      ['\\d{3,}', 'a1234b56789', 'g', '匹配结果 (2 处)', ['第 1 位: 1234', '第 6 位: 56789']],
      ['\\d{3,}', 'a1234b56789', '', '匹配结果 (1 处)', ['第 1 位: 1234']],
      ['x*', 'ab', 'g', '匹配结果 (3 处)', ['第 0 位: ', '第 1 位: ', '第 2 位: ']],
      ['^', 'a\nb', 'gm', '匹配结果 (2 处)', ['第 0 位: ', '第 2 位: ']],
      ['^', 'a\nb', 'g', '匹配结果 (1 处)', ['第 0 位: ']],
      ['a', 'a', 'g', '匹配结果 (1 处)', ['第 0 位: a']],
      ['a', '😀a', 'g', '匹配结果 (1 处)', ['第 2 位: a']],
      ['.', '😀', 'g', '匹配结果 (2 处)', ['第 0 位: \ud83d', '第 1 位: \ude00']],
      ['A', 'aA', 'gi', '匹配结果 (2 处)', ['第 0 位: a', '第 1 位: A']],
      ['^a.b$', 'x\na\nb', 'gims', '匹配结果 (1 处)', ['第 2 位: a\nb']],
      ['^a.b$', 'x\na\nb', 'gim', '匹配结果', ['无匹配结果']],
      ['\\u{61}', 'u'.repeat(61), 'g', '匹配结果 (1 处)', [`第 0 位: ${'u'.repeat(61)}`]],
      ['z', 'abc', 'g', '匹配结果', ['无匹配结果']],
      // An empty text is searched like any other.
      ['$', '', 'g', '匹配结果 (1 处)', ['第 0 位: ']],
    ];
    for (const [pattern, text, flags, header, blocks] of cases) {
      assert.deepEqual(
          await run(pattern, text, flags), {error: null, header, blocks},
          `${pattern} /${flags} on ${JSON.stringify(text)}`);
    }
  });

  test('a match is shown as text in its chip, never as markup', async () => {
    await run('<b>[^<]*</b>', 'x<b>bold</b>&amp;');
    const chip = await app.execute(() => {
      const code = document.querySelector('#regex-result .tool-result-content code');
      return {text: code.textContent, elements: code.children.length};
    });
    assert.deepEqual(chip, {text: '<b>bold</b>', elements: 0});
  });

  test('each message, with the earlier panel kept under it', async () => {
    await run('b', 'abc');
    const kept = {header: '匹配结果 (1 处)', blocks: ['第 1 位: b']};
    assert.deepEqual(await run('', 'abc'), {error: '请输入正则表达式', ...kept});
    for (const pattern of ['(', '[b-a]', 'a**', '\\']) {
      const state = await run(pattern, 'abc');
      assert.match(state.error, /^无效的正则表达式: \S/, pattern);
      assert.deepEqual({header: state.header, blocks: state.blocks}, kept);
    }
    // The pattern and the text stay as typed; the next run hides the message.
    assert.equal(await app.execute(() => document.getElementById('regex-pattern').value), '\\');
    assert.deepEqual(
        await run('c', 'abc'), {error: null, header: '匹配结果 (1 处)', blocks: ['第 2 位: c']});
  });

  test(
      'a runaway pattern is stopped after five seconds; the window answers meanwhile', async () => {
        await run('b', 'abc');
        await app.execute(() => {
          document.getElementById('regex-pattern').value = 'a*a*b';
          document.getElementById('regex-input').value = 'a'.repeat(30000);
        });
        await app.click(BUTTON);
        // Past five seconds of real time the engine is still at it, and the page still answers.
        await sleep(5500);
        assert.equal(
            await app.execute(() => document.querySelector('#regex-test-btn').disabled), true);
        await app.fill('#regex-input', 'typed meanwhile');
        await app.execute(() => window.__clock.tick(5000));
        assert.deepEqual(await app.execute(viewState), {
          error: '匹配超时: 表达式运行超过 5 秒',
          header: '匹配结果 (1 处)',
          blocks: ['第 1 位: b'],
        });
        assert.equal(
            await app.execute(() => document.querySelector('#regex-test-btn').disabled), false);
        assert.equal(
            await app.execute(() => document.getElementById('regex-input').value),
            'typed meanwhile');
      });

  test('many matches: every one counted, and every one reachable', async () => {
    const state = await run('a', 'a'.repeat(200000));
    assert.equal(state.header, '匹配结果 (200000 处)');
    assert.ok(state.blocks.length < 100, `${state.blocks.length} blocks drawn`);
    assert.deepEqual(state.blocks.slice(0, 2), ['第 0 位: a', '第 1 位: a']);
    await app.execute(() => {
      const list = document.querySelector('#regex-result .row-list-box');
      list.scrollTop = list.scrollHeight;
    });
    await app.waitFor(
        () => [...document.querySelectorAll('#regex-result .match-row')].some(
            (row) => row.textContent === '第 199999 位: a'));
  });

  // The groups of each match drawn: [label, value] per group, null for one that took no part.
  const groups = () => app.execute(
      () => [...document.querySelectorAll('#regex-result .match-row')].map(
          (row) => [...row.querySelectorAll('.match-group')].map(
              (group) =>
                  [group.firstChild.textContent,
                   group.querySelector('code')?.textContent ?? null,
  ])));

  test('numbered and named groups of each match', async () => {
    const state = await run('(?<year>\\d{4})-(\\d{2})(x)?', '2024-05 1999-12x');
    assert.equal(state.header, '匹配结果 (2 处)');
    assert.deepEqual(await groups(), [
      [['$1: ', '2024'], ['$2: ', '05'], ['$3: ', null], ['year: ', '2024']],
      [['$1: ', '1999'], ['$2: ', '12'], ['$3: ', 'x'], ['year: ', '1999']],
    ]);
    assert.match(
        await app.execute(() => document.querySelector('#regex-result .match-unset').textContent),
        /^未参与$/);
    // Without groups a match has none listed; without g the first match has its groups too.
    await run('\\d+', '12 34');
    assert.deepEqual(await groups(), [[], []]);
    await run('(\\w)(\\w)', 'ab cd', '');
    assert.deepEqual(await groups(), [[['$1: ', 'a'], ['$2: ', 'b']]]);
  });

  test('the test text with its matches marked', async () => {
    await run('o+|^$', 'foo\n\nbar boo\n', 'gm');
    const marked = await app.execute(() => {
      const panels = document.querySelectorAll('#regex-result .tool-result');
      return {
        header: panels[1].querySelector('.tool-result-header').textContent.trim(),
        rows: [...panels[1].querySelectorAll('.match-text-row')].map(
            (row) =>
                [row.textContent, [...row.querySelectorAll('mark')].map((m) => m.textContent)]),
      };
    });
    assert.deepEqual(marked, {
      header: '测试文本',
      rows: [['foo', ['oo']], ['', ['']], ['bar boo', ['oo']], ['', ['']]],
    });
    // A match across lines is marked on each of its rows.
    await run('a\\nb', 'xa\nbx');
    assert.deepEqual(
        await app.execute(
            () => [...document.querySelectorAll('#regex-result .match-text-row mark')].map(
                (m) => m.textContent)),
        ['a', 'b']);
  });

  test(
      'the pattern and the text in a fixed-width font; a match across lines on one row',
      async () => {
        await run('a.b', 'xa\nbx a b', 'gs');
        const look = await app.execute(
            () => ({
              fonts: ['regex-pattern', 'regex-input'].map(
                  (id) => getComputedStyle(document.getElementById(id)).fontFamily.split(',')[0]),
              chips: [...document.querySelectorAll('#regex-result .match-row')].map(
                  (row) =>
                      [row.querySelector('code').textContent,
                       getComputedStyle(row.querySelector('code')).fontFamily.split(',')[0],
                       Math.round(row.getBoundingClientRect().height),
        ]),
            }));
        const mono = '"Noto Sans Mono CJK SC"';
        assert.deepEqual(look.fonts, [mono, mono]);
        assert.deepEqual(
            look.chips.map(([text, font]) => [text, font]), [['a\nb', mono], ['a b', mono]]);
        assert.equal(look.chips[0][2], look.chips[1][2]);
      });
});
