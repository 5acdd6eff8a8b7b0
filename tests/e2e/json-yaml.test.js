// "JSON <> YAML" in the real window: both directions through the command bridge, every message,
// a failure leaving the earlier panel, and a document that goes there and back unchanged.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const TO_YAML = '#json-to-yaml-btn';
const TO_JSON = '#yaml-to-json-btn';

describe('JSON <> YAML', () => {
  const app = useApp({injectScript: fakeClock});
  const {state: viewState, press, run} = textTool(app, 'json-yaml');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'JSON <> YAML');
  });

  test('the view as built', async () => {
    const view =
        await app.execute(() => ({
                            title: document.querySelector('.tool-detail-title').textContent,
                            label: document.querySelector('.tool-form-label').textContent,
                            placeholder: document.getElementById('json-yaml-input').placeholder,
                            buttons: [...document.querySelectorAll('.tool-btn')].map(
                                (button) => [button.id, button.textContent.trim()]),
                            result: document.getElementById('json-yaml-result').innerHTML,
                          }));
    assert.deepEqual(view, {
      title: 'JSON <> YAML',
      label: '输入数据 JSON 或 YAML 格式',
      placeholder: '{"name": "匠匣", "version": "0.1.0"} 或 name: 匠匣\nversion: 0.1.0',
      buttons: [['json-to-yaml-btn', '转换为 YAML'], ['yaml-to-json-btn', '转换为 JSON']],
      result: '',
    });
    assert.deepEqual(await viewState(), {error: null, result: null});
  });

  test('转换为 YAML, typed key by key', async () => {
    await app.type('#json-yaml-input', '{"name": "匠匣", "version": "0.1.0"}');
    assert.deepEqual(await press(TO_YAML), {error: null, result: 'name: 匠匣\nversion: 0.1.0\n'});
  });

  test('转换为 YAML over a table of documents', async () => {
    const cases = [
      ['{"a": {"b": [1, "x"]}}', 'a:\n  b:\n    - 1\n    - x\n'],
      ['[{"a": 1, "b": 2}, 3]', '- a: 1\n  b: 2\n\n- 3\n'],
      ['{"b": 1, "2": 2, "a": 3, "1": 4}', '\'1\': 4\n\'2\': 2\nb: 1\na: 3\n'],
      // What a YAML 1.1 reader would retype is quoted.
      [
        '{"on": "no", "at": "2025-01-01T00:00:00Z", "t": "12:30"}',
        '\'on\': \'no\'\nat: \'2025-01-01T00:00:00Z\'\nt: \'12:30\'\n'
      ],
      [
        '{"big": 12345678901234567890, "s": "a: b", "t": "true"}',
        'big: 12345678901234567890\ns: \'a: b\'\nt: \'true\'\n'
      ],
      // Empty containers at the top are written in flow style, so that they read back.
      ['{}', '{}\n'],
      ['[]', '[]\n'],
      ['42', '42\n'],
      ['\u3000 {"k": null} \n', 'k: null\n'],
    ];
    for (const [json, yaml] of cases) {
      assert.deepEqual(await run(TO_YAML, json), {error: null, result: yaml}, json);
      assert.equal(
          await app.execute(() => document.getElementById('json-yaml-input').value), json,
          'the field keeps what was typed');
    }
  });

  test('转换为 JSON over a table of documents', async () => {
    const cases = [
      [
        'server:\n  host: alpha\n  port: 8080\n  tags:\n    - web\n    - api\ndebug: false',
        '{\n  "server": {\n    "host": "alpha",\n    "port": 8080,\n    "tags": [\n' +
            '      "web",\n      "api"\n    ]\n  },\n  "debug": false\n}'
      ],
      [
        'items:\n  - a: 1\n    b: 2  # a comment\n',
        '{\n  "items": [\n    {\n      "a": 1,\n' +
            '      "b": 2\n    }\n  ]\n}'
      ],
      ['a: 1\nb: 2\na: 3', '{\n  "a": 3,\n  "b": 2\n}'],
      ['c: ~\nd: \'42\'\ne: True', '{\n  "c": null,\n  "d": "42",\n  "e": "True"\n}'],
      ['[1, {x: y}]', '[\n  1,\n  {\n    "x": "y"\n  }\n]'],
      [
        'key: &an:chor value\nq: { ?foo: bar }',
        '{\n  "key": "value",\n  "q": {\n    "?foo": "bar"\n  }\n}'
      ],
      // Merge keys expand; explicit keys win.
      [
        'base: &b {image: app, tag: 1}\nweb:\n  <<: *b\n  tag: 2',
        '{\n  "base": {\n    "image": "app",\n    "tag": 1\n  },\n  "web": {\n' +
            '    "image": "app",\n    "tag": 2\n  }\n}'
      ],
    ];
    for (const [yaml, json] of cases) {
      assert.deepEqual(await run(TO_JSON, yaml), {error: null, result: json}, yaml);
    }
  });

  test('a document goes to YAML and back unchanged', async () => {
    const json = '{\n  "0": "zero",\n  "text": "line\\nbreak",\n  "edge": [\n    " pad ",\n' +
        '    "- x",\n    "#1",\n    "~",\n    "",\n    "it\'s",\n    "[a]",\n    {},\n' +
        '    []\n  ],\n  "n": -1.50e+3\n}';
    const {result: yaml} = await run(TO_YAML, json);
    assert.deepEqual(await run(TO_JSON, yaml), {error: null, result: json});
  });

  test('every message, and a failure leaves the earlier panel in place', async () => {
    await run(TO_YAML, '{"kept": 1}');
    const kept = 'kept: 1\n';
    const cases = [
      [TO_YAML, '', '请输入要转换的数据'],
      [TO_JSON, ' \n\t\u3000', '请输入要转换的数据'],
      [TO_YAML, '{a: 1}', '输入不是有效的 JSON 格式'],
      [TO_YAML, '[1, 2,]', '输入不是有效的 JSON 格式'],
      [TO_JSON, 'a: [1, 2', /^输入不是有效的 YAML 格式: \S/],
      [TO_JSON, 'a: 1\n---\nb: 2', /^输入不是有效的 YAML 格式: \S/],
      [TO_JSON, 'a: *missing', /^输入不是有效的 YAML 格式: \S/],
      [
        TO_JSON, 'key: "value"# comment',
        '输入不是有效的 YAML 格式: 第 1 行第 13 列：注释的 # 之前需要空白'
      ],
    ];
    for (const [button, input, message] of cases) {
      const state = await run(button, input);
      const what = `${button} ${JSON.stringify(input)}`;
      assert.equal(state.result, kept, what);
      if (typeof message === 'string') {
        assert.equal(state.error, message, what);
      } else {
        assert.match(state.error, message, what);
      }
    }
    // The next success hides the message and replaces the panel.
    assert.deepEqual(await run(TO_JSON, 'x: 1'), {error: null, result: '{\n  "x": 1\n}'});
  });
});
