// "JSONPath 测试" in the real window: RFC 9535 queries through the command bridge, the value of
// a singular query, the list of any other, the no-match text and every message.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));
const BUTTON = '#jsonpath-test-btn';
const STORE = '{"store":{"book":[{"title":"Book 1"},{"title":"Book 2"}]}}';

function viewState() {
  const error = document.getElementById('jsonpath-error');
  const panel = document.querySelector('#jsonpath-result .tool-result-content');
  return {
    error: error.classList.contains('visible') ? error.textContent : null,
    result: panel ? panel.textContent : null,
  };
}

describe('JSONPath 测试', () => {
  const app = useApp({injectScript: fakeClock});

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'JSONPath 测试');
  });

  async function run(json, expression) {
    await app.fill('#jsonpath-input', json);
    await app.fill('#jsonpath-expr', expression);
    await app.click(BUTTON);
    await app.waitFor(`${BUTTON}:not([disabled])`);
    return app.execute(viewState);
  }

  test('the view as built', async () => {
    const view = await app.execute(
        () => ({
          labels:
              [...document.querySelectorAll('.tool-form-label')].map((label) => label.textContent),
          fields: ['jsonpath-input', 'jsonpath-expr'].map((id) => {
            const field = document.getElementById(id);
            return [field.tagName, field.placeholder];
          }),
          errorAfterInput:
              document.getElementById('jsonpath-input').nextElementSibling.id === 'jsonpath-error',
          button: document.querySelector('#jsonpath-test-btn').textContent.trim(),
          icon: document.querySelector('#jsonpath-test-btn svg').classList.contains('icon-check'),
          result: document.getElementById('jsonpath-result').innerHTML,
        }));
    assert.deepEqual(view, {
      labels: ['JSON 数据', 'JSONPath 表达式'],
      fields: [
        ['TEXTAREA', '{"store": {"book": [{"title": "Book 1"}]}}'],
        ['INPUT', '$.store.book[*].title'],
      ],
      errorAfterInput: true,
      button: '测试',
      icon: true,
      result: '',
    });
  });

  test('queries: a singular one shows its value, any other a list', async () => {
    const cases = [
      ['$.store.book[*].title', '[\n  "Book 1",\n  "Book 2"\n]'],
      ['$..title', '[\n  "Book 1",\n  "Book 2"\n]'],
      ['$.store.book[?@.title != \'Book 1\']', '[\n  {\n    "title": "Book 2"\n  }\n]'],
      ['$.store.book[-1:]', '[\n  {\n    "title": "Book 2"\n  }\n]'],
      ['$.store.book[1].title', '"Book 2"'],
      ['$[\'store\'][\'book\'][0].title', '"Book 1"'],
      ['store.book[0]', '{\n  "title": "Book 1"\n}'],
      ['$', JSON.stringify(JSON.parse(STORE), null, 2)],
      ['$.store.book[0].title.x', '无匹配'],
      ['$..price', '无匹配'],
    ];
    for (const [expression, result] of cases) {
      assert.deepEqual(await run(STORE, expression), {error: null, result}, expression);
    }
  });

  test('values print as typed, with the functions of the standard', async () => {
    const cases = [
      [
        '[1.0, 1e2, -0, 12345678901234567890]', '$[?@ >= 1]',
        '[\n  1.0,\n  1e2,\n  12345678901234567890\n]'
      ],
      ['{"a": null, "b": false, "c": ""}', '$.*', '[\n  null,\n  false,\n  ""\n]'],
      ['{"b":1,"10":2,"2":3}', '$', '{\n  "2": 3,\n  "10": 2,\n  "b": 1\n}'],
      ['42', '$', '42'],
      ['["a<b>", "é😀"]', '$[?length(@) == 2]', '[\n  "é😀"\n]'],
      ['["a<b>", "xyz"]', '$[?match(@, \'a.b.\')]', '[\n  "a<b>"\n]'],
      ['[{"t":[1,2]},{"t":[3]}]', '$[?count(@.t[*]) == 1].t[0]', '[\n  3\n]'],
    ];
    for (const [json, expression, result] of cases) {
      assert.deepEqual(
          await run(json, expression), {error: null, result}, `${expression} on ${json}`);
    }
  });

  test('every message, and the earlier panel stays under it', async () => {
    await run(STORE, '$.store.book[1].title');
    const kept = '"Book 2"';
    const cases = [
      ['', '$', '请输入 JSON 数据'],
      [' \n\u3000', '$', '请输入 JSON 数据'],
      [STORE, '  ', '请输入 JSONPath 表达式'],
      ['{"a": 1,}', '$', /^JSON 解析失败: 第 1 行第 \d+ 列：\S/],
      [STORE, '$.store.book[01]', 'JSONPath 表达式无效: 第 14 列：整数不能以 0 开头'],
      [STORE, '$[?@.a', 'JSONPath 表达式无效: 第 7 列：缺少 \',\' 或 \']\''],
      [STORE, '$[?length(@.*) > 1]', /^JSONPath 表达式无效: 第 11 列：\S/],
    ];
    for (const [json, expression, message] of cases) {
      const state = await run(json, expression);
      assert.equal(state.result, kept, expression);
      if (typeof message === 'string') {
        assert.equal(state.error, message, expression);
      } else {
        assert.match(state.error, message, expression);
      }
    }
    assert.deepEqual(
        await app.execute(
            () => ['jsonpath-input', 'jsonpath-expr'].map(
                (id) => document.getElementById(id).value)),
        [STORE, '$[?length(@.*) > 1]']);
    assert.deepEqual(await run(STORE, '$.store.book[0].title'), {error: null, result: '"Book 1"'});
  });

  test('the copy button copies the whole result', async () => {
    await run(STORE, '$..title');
    await app.click('#result-copy-btn');
    await app.waitFor('#result-copy-btn.copied');
    assert.equal(app.clipboardText(), '[\n  "Book 1",\n  "Book 2"\n]');
  });
});
