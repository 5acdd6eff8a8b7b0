// The end-to-end suite every code formatter's view shares: the view as built, the placeholder
// typed key by key, tables of 格式化 and 压缩 results through the command bridge, and every
// message, each leaving the earlier panel in place.
//
//   formatterSuite({name: 'SQL 格式化', prefix: 'sql-fmt', language: 'SQL', placeholder: '…',
//                   placeholderFormatted: '…', format: [[input, output]], minify: [[input,
//                   output]], failures: [['format' | 'minify', input, message or RegExp]]});
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './use-app.js';

const fakeClock = fileURLToPath(new URL('./fake-clock.js', import.meta.url));

export function formatterSuite(
    {name, prefix, language, placeholder, placeholderFormatted, format, minify, failures}) {
  describe(name, () => {
    const app = useApp({injectScript: fakeClock});
    const {state: viewState, press, run} = textTool(app, prefix);
    const button = {format: `#${prefix}-format-btn`, minify: `#${prefix}-minify-btn`};

    beforeEach(async () => {
      await reloadPage(app);
      await openTool(app, name);
    });

    test('the view as built', async () => {
      const view = await app.execute(
          (id) => ({
            title: document.querySelector('.tool-detail-title').textContent,
            label: document.querySelector('.tool-form-label').textContent,
            placeholder: document.getElementById(`${id}-input`).placeholder,
            buttons: [...document.querySelectorAll('.tool-btn')].map(
                (element) => [element.id, element.textContent.trim(), element.className]),
            result: document.getElementById(`${id}-result`).innerHTML,
          }),
          prefix);
      assert.deepEqual(view, {
        title: name,
        label: `输入 ${language}`,
        placeholder,
        buttons: [
          [`${prefix}-format-btn`, '格式化', 'tool-btn'],
          [`${prefix}-minify-btn`, '压缩', 'tool-btn tool-btn-secondary'],
        ],
        result: '',
      });
      assert.deepEqual(await viewState(), {error: null, result: null});
    });

    test('the placeholder, typed key by key, formats', async () => {
      await app.type(`#${prefix}-input`, placeholder);
      assert.deepEqual(await press(button.format), {error: null, result: placeholderFormatted});
    });

    for (const [operation, cases] of [['format', format], ['minify', minify]]) {
      test(`${operation === 'format' ? '格式化' : '压缩'} over a table of inputs`, async () => {
        for (const [input, output] of cases) {
          assert.deepEqual(
              await run(button[operation], input), {error: null, result: output}, input);
          assert.equal(
              await app.execute((id) => document.getElementById(`${id}-input`).value, prefix),
              input, 'the field keeps what was typed');
        }
      });
    }

    test('every message, and a failure leaves the earlier panel in place', async () => {
      const kept = await run(button.format, placeholder);
      assert.equal(kept.error, null);
      for (const [operation, input, message] of failures) {
        const state = await run(button[operation], input);
        assert.equal(state.result, kept.result, `${operation} ${JSON.stringify(input)}`);
        if (typeof message === 'string') {
          assert.equal(state.error, message);
        } else {
          assert.match(state.error, message, `${operation} ${JSON.stringify(input)}`);
        }
      }
      // The next success hides the message and replaces the panel.
      const next = await run(button.minify, placeholder);
      assert.equal(next.error, null);
      assert.notEqual(next.result, null);
    });
  });
}
