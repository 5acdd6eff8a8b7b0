// "复制" in the real window puts exactly the result on the system clipboard: no-break spaces,
// CJK and large texts unchanged, a lone surrogate (which no clipboard can hold) as U+FFFD.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {freshPage, settleView, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

// Where two texts first differ, to keep a failure's message short for large texts.
function difference(actual, expected) {
  if (actual === expected) return null;
  let at = 0;
  while (at < actual.length && actual[at] === expected[at]) ++at;
  return {
    at,
    lengths: [actual.length, expected.length],
    actual: JSON.stringify(actual.slice(at, at + 20)),
    expected: JSON.stringify(expected.slice(at, at + 20)),
  };
}

// A line of everything a copy must keep, repeated to the given length in UTF-16 units.
function largeText(length) {
  const line = '1\u00a0000 元 <b>&amp;</b> 😀 "quoted"\t\\path\n';
  return line.repeat(Math.ceil(length / line.length)).slice(0, length);
}

describe('copying to the system clipboard', () => {
  const app = useApp({injectScript: fakeClock});
  beforeEach(() => freshPage(app));

  // Shows `text` in a result panel, presses its copy button and gives the clipboard's text.
  async function copyThroughPanel(text) {
    await app.execute((value) => {
      let area = document.getElementById('probe-result');
      if (!area) {
        area = document.createElement('div');
        area.id = 'probe-result';
        document.getElementById('tool-grid').before(area);
      }
      quillbarn.showCopyResult(area, value);
    }, text);
    await app.click('#result-copy-btn');
    await app.waitFor(
        () => document.getElementById('result-copy-btn').classList.contains('copied'));
    return app.clipboardText();
  }

  test('the clipboard holds exactly the copied text', async () => {
    const cases = [
      ['no-break spaces', '1\u00a0000\u00a0元', '1\u00a0000\u00a0元'],
      ['only a no-break space', '\u00a0', '\u00a0'],
      [
        'CJK and emoji', '匠匣：复制「结果」，第二行\n한국어 かな 😀',
        '匠匣：复制「结果」，第二行\n한국어 かな 😀'
      ],
      ['line ends and tabs', 'a\r\nb\n\tc\n', 'a\r\nb\n\tc\n'],
      ['lone high surrogate', 'a\ud800b', 'a\ufffdb'],
      ['lone low surrogate at the end', 'x\udfff', 'x\ufffd'],
      ['reversed pair', '\udc00\ud83d', '\ufffd\ufffd'],
      ['pair beside a lone half', '😀\ud83d\u00a0', '😀\ufffd\u00a0'],
    ];
    for (const [label, text, expected] of cases) {
      assert.equal(difference(await copyThroughPanel(text), expected), null, label);
    }
  });

  test('a large text arrives whole, beyond what the panel shows', async () => {
    const text = largeText(3000000) + '\ud800';
    const expected = text.slice(0, -1) + '\ufffd';
    assert.equal(difference(await copyThroughPanel(text), expected), null);
  });

  test('a tool\'s result copies with its no-break spaces', async () => {
    await app.execute(() => quillbarn.showToolDetail('JSON 格式化'));
    await settleView(app);
    await app.fill('#json-fmt-input', '{"价格": "1\u00a0000\u00a0元", "lone": "\\ud800"}');
    await app.click('#json-fmt-format-btn');
    await app.waitFor(() => document.querySelector('#json-fmt-result .tool-result-content'));
    await app.click('#result-copy-btn');
    await app.waitFor(
        () => document.getElementById('result-copy-btn').classList.contains('copied'));
    assert.equal(app.clipboardText(), '{\n  "价格": "1\u00a0000\u00a0元",\n  "lone": "\\ud800"\n}');
  });
});
