// "JSON 格式化" in the real window: both buttons through the command bridge, every message, a
// failure leaving the earlier panel, and replies that come back late or out of order.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {holdCommands} from './lib/bridge-stub.js';
import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const FORMAT = '#json-fmt-format-btn';
const MINIFY = '#json-fmt-minify-btn';

function busy(css) {
  const button = document.querySelector(css);
  return [button.disabled, button.getAttribute('aria-busy')];
}

describe('JSON 格式化', () => {
  const app = useApp({injectScript: fakeClock});
  const {state: viewState, press, run} = textTool(app, 'json-fmt');
  const openView = () => openTool(app, 'JSON 格式化');

  beforeEach(async () => {
    await reloadPage(app);
    await openView();
  });

  test('the view as built', async () => {
    const view = await app.execute(
        () => ({
          label: document.querySelector('.tool-form-label').textContent,
          placeholder: document.getElementById('json-fmt-input').placeholder,
          buttons: [...document.querySelectorAll('.tool-btn')].map(
              (button) => [button.id, button.textContent.trim(), button.className]),
          result: document.getElementById('json-fmt-result').innerHTML,
        }));
    assert.deepEqual(view, {
      label: '输入 JSON',
      placeholder: '{"name": "匠匣", "version": "0.1.0"}',
      buttons: [
        ['json-fmt-format-btn', '格式化', 'tool-btn'],
        ['json-fmt-minify-btn', '压缩', 'tool-btn tool-btn-secondary'],
      ],
      result: '',
    });
    assert.deepEqual(await viewState(), {error: null, result: null});
  });

  test('格式化 writes two spaces per level, typed key by key', async () => {
    await app.type('#json-fmt-input', '{"name": "匠匣", "version": "0.1.0"}');
    assert.deepEqual(
        await press(FORMAT),
        {error: null, result: '{\n  "name": "匠匣",\n  "version": "0.1.0"\n}'});
  });

  test('格式化 and 压缩 over a table of documents', async () => {
    const cases = [
      // [input, formatted, minified]
      [
        '{"b": 1, "2": 2, "a": 3, "1": 4}', '{\n  "1": 4,\n  "2": 2,\n  "b": 1,\n  "a": 3\n}',
        '{"1":4,"2":2,"b":1,"a":3}'
      ],
      ['{"a": 1, "a": 2}', '{\n  "a": 2\n}', '{"a":2}'],
      // Numbers keep exactly the digits they were typed with.
      [
        '[1.0, 1e2, -0, 12345678901234567890, 1e400]',
        '[\n  1.0,\n  1e2,\n  -0,\n  12345678901234567890,\n  1e400\n]',
        '[1.0,1e2,-0,12345678901234567890,1e400]'
      ],
      ['"\\u0041\\/\\u00e9\\n"', '"A/é\\n"', '"A/é\\n"'],
      [
        '{"a": {}, "b": [], "c": [{}]}', '{\n  "a": {},\n  "b": [],\n  "c": [\n    {}\n  ]\n}',
        '{"a":{},"b":[],"c":[{}]}'
      ],
      ['true', 'true', 'true'],
      ['42', '42', '42'],
      [' \u3000\n{ "a" : [ 1 , 2 ] }\t\ufeff', '{\n  "a": [\n    1,\n    2\n  ]\n}', '{"a":[1,2]}'],
    ];
    for (const [input, formatted, minified] of cases) {
      assert.deepEqual(await run(FORMAT, input), {error: null, result: formatted}, input);
      assert.deepEqual(await run(MINIFY, input), {error: null, result: minified}, input);
      assert.equal(
          await app.execute(() => document.getElementById('json-fmt-input').value), input,
          'the field keeps what was typed');
    }
  });

  test('a lone surrogate crosses the bridge both ways and is written as an escape', async () => {
    for (const button of [FORMAT, MINIFY]) {
      // Made in the page: the WebDriver wire would not carry a lone surrogate.
      await app.execute(() => {
        document.getElementById('json-fmt-input').value = `"${String.fromCharCode(0xd800)}x"`;
      });
      assert.deepEqual(await press(button), {error: null, result: '"\\ud800x"'});
      assert.equal(
          await app.execute(
              () => document.getElementById('json-fmt-input').value.charCodeAt(1).toString(16)),
          'd800');
    }
  });

  test('every message, and a failure leaves the earlier panel in place', async () => {
    await run(FORMAT, '{"kept": true}');
    const kept = '{\n  "kept": true\n}';
    const cases = [
      ['', '请输入 JSON'],
      [' \n\t\u3000', '请输入 JSON'],
      ['{"a": 1,}', /^无效的 JSON 格式: \S/],
      ['// note\n{}', /^无效的 JSON 格式: \S/],
      ['{\'a\': 1}', /^无效的 JSON 格式: \S/],
      ['[01]', /^无效的 JSON 格式: \S/],
      ['NaN', /^无效的 JSON 格式: \S/],
      ['{"a": 1} {}', /^无效的 JSON 格式: \S/],
    ];
    for (const button of [FORMAT, MINIFY]) {
      for (const [input, message] of cases) {
        const state = await run(button, input);
        assert.equal(state.result, kept, `${button} ${JSON.stringify(input)}`);
        if (typeof message === 'string') {
          assert.equal(state.error, message);
        } else {
          assert.match(state.error, message, `${button} ${JSON.stringify(input)}`);
        }
      }
    }
    // The next success hides the message and replaces the panel.
    assert.deepEqual(await run(MINIFY, '[ 1 ]'), {error: null, result: '[1]'});
  });

  test('the pressed button is busy until its reply; only the latest reply is drawn', async () => {
    await app.execute(holdCommands);
    await app.fill('#json-fmt-input', '[1]');
    await app.click(FORMAT);
    await app.click(MINIFY);
    assert.deepEqual(await app.execute(busy, FORMAT), [true, 'true']);
    assert.deepEqual(await app.execute(busy, MINIFY), [true, 'true']);
    assert.deepEqual(await app.execute(() => window.__held.map(({message}) => message)), [
      {command: 'json_format', args: '{"text":"[1]"}'},
      {command: 'json_minify', args: '{"text":"[1]"}'},
    ]);

    await app.execute(() => window.__held[1].resolve('"[1]"'));
    await app.waitFor(`${MINIFY}:not([disabled])`);
    assert.deepEqual(await viewState(), {error: null, result: '[1]'});
    assert.deepEqual(await app.execute(busy, FORMAT), [true, 'true']);

    // The older request comes back last, in success or failure: it is dropped.
    await app.execute(() => window.__held[0].resolve('"[\\n  1\\n]"'));
    await app.waitFor(`${FORMAT}:not([disabled])`);
    assert.deepEqual(await app.execute(busy, FORMAT), [false, null]);
    assert.deepEqual(await viewState(), {error: null, result: '[1]'});

    await app.click(FORMAT);
    await app.click(MINIFY);
    await app.execute(() => window.__held[3].resolve('"[1]"'));
    await app.execute(() => window.__held[2].reject(new Error('无效的 JSON 格式: late')));
    await app.waitFor(`${FORMAT}:not([disabled])`);
    assert.deepEqual(await viewState(), {error: null, result: '[1]'});
  });

  test('a reply that comes after the view was closed changes nothing', async () => {
    await app.execute(holdCommands);
    await app.fill('#json-fmt-input', '[1]');
    await app.click(FORMAT);
    await app.click('#tool-back-btn');
    await app.execute(() => window.__held[0].reject(new Error('无效的 JSON 格式: late')));
    assert.deepEqual(await viewState(), {error: null, result: null});
    await openView();
    await app.fill('#json-fmt-input', '[2]');
    await app.click(MINIFY);
    // Reopened: the earlier opening's reply must not reach the new view either.
    await app.execute(() => quillbarn.goBackToGrid());
    await app.execute(() => quillbarn.showToolDetail('JSON 格式化'));
    await app.execute(() => window.__held[1].resolve('"[2]"'));
    assert.deepEqual(await viewState(), {error: null, result: null});
  });
});
