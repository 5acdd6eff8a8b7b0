// "JSON <> TOML" in the real window: both directions through the command bridge, dates on
// request, the messages, a failure leaving the earlier panel, and a file that goes there and back.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const TO_JSON = '#toml-to-json-btn';
const TO_TOML = '#json-to-toml-btn';

describe('JSON <> TOML', () => {
  const app = useApp({injectScript: fakeClock});
  const {state: viewState, press, run} = textTool(app, 'json-toml');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'JSON <> TOML');
  });

  test('the view as built', async () => {
    const view = await app.execute(
        () => ({
          label: document.querySelector('.tool-form-label').textContent,
          boxes: [...document.querySelectorAll('.tool-checkbox')].map((box) => box.textContent),
          dates: document.getElementById('json-toml-dates').checked,
          buttons: [...document.querySelectorAll('.tool-btn')].map(
              (button) => [button.id, button.textContent.trim()]),
        }));
    assert.deepEqual(view, {
      label: '输入数据 TOML 或 JSON 格式',
      boxes: ['转换为 TOML 时，把 RFC 3339 日期时间字符串写作 TOML 日期时间'],
      dates: false,
      buttons: [['toml-to-json-btn', '转换为 JSON'], ['json-to-toml-btn', '转换为 TOML']],
    });
    assert.deepEqual(await viewState(), {error: null, result: null});
  });

  test('转换为 JSON, typed key by key', async () => {
    await app.type('#json-toml-input', 'package = { name = "匠匣", size = 0x10, at = 1979-05-27 }');
    assert.deepEqual(await press(TO_JSON), {
      error: null,
      result: '{\n  "package": {\n    "name": "匠匣",\n    "size": 16,\n' +
          '    "at": "1979-05-27"\n  }\n}',
    });
  });

  test('转换为 TOML, dates on request, and back unchanged', async () => {
    const json = '{\n  "when": "1979-05-27T07:32:00Z",\n  "n": 1.50,\n  "dep": {\n' +
        '    "serde": {\n      "version": "1.0",\n      "features": [\n        "derive"\n' +
        '      ]\n    }\n  }\n}';
    assert.deepEqual(await run(TO_TOML, json), {
      error: null,
      result: 'when = "1979-05-27T07:32:00Z"\nn = 1.50\n\n[dep.serde]\nversion = "1.0"\n' +
          'features = ["derive"]\n',
    });
    await app.click('#json-toml-dates');
    const toml = 'when = 1979-05-27T07:32:00Z\nn = 1.50\n\n[dep.serde]\nversion = "1.0"\n' +
        'features = ["derive"]\n';
    assert.deepEqual(await press(TO_TOML), {error: null, result: toml});
    assert.deepEqual(await run(TO_JSON, toml), {error: null, result: json});
  });

  test('the messages, and a failure leaves the earlier panel in place', async () => {
    await run(TO_JSON, 'kept = true');
    const kept = '{\n  "kept": true\n}';
    const cases = [
      [TO_JSON, ' \n', '请输入 TOML'],
      [TO_TOML, '', '请输入 JSON'],
      [TO_JSON, 'a = 1\nb = "x" c', '无效的 TOML 格式: 第 2 行第 9 列：应为注释或行尾，却是 \'c\''],
      [TO_JSON, '[t]\n名 = 1', '无效的 TOML 格式: 第 2 行第 1 列：应为键、表头或注释，却是 \'名\''],
      [TO_TOML, '[1, 2]', '无法转换为 TOML: TOML 文档须是 JSON 对象（表），这里是数组'],
      [TO_TOML, '{"a": {"b": [1, null]}}', '无法转换为 TOML: $.a.b[1] 是 null，TOML 没有 null'],
    ];
    for (const [button, input, message] of cases) {
      const what = `${button} ${JSON.stringify(input)}`;
      assert.deepEqual(await run(button, input), {error: message, result: kept}, what);
      assert.equal(
          await app.execute(() => document.getElementById('json-toml-input').value), input,
          'the field keeps what was typed');
    }
  });
});
