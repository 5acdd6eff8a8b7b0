// "JSON <> CSV" in the real window: both directions with each choice, the messages, a failure
// leaving the earlier panel, and a table that goes there and back unchanged.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const TO_CSV = '#json-to-csv-btn';
const TO_JSON = '#csv-to-json-btn';

describe('JSON <> CSV', () => {
  const app = useApp({injectScript: fakeClock});
  const {press, run} = textTool(app, 'json-csv');
  const choose = (choices) => app.execute((values) => {
    for (const [id, value] of Object.entries(values)) {
      const element = document.getElementById(id);
      if (element.type === 'checkbox') {
        element.checked = value;
      } else {
        element.value = value;
      }
    }
  }, choices);

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'JSON <> CSV');
  });

  test('the view as built', async () => {
    const view = await app.execute(
        () => ({
          labels:
              [...document.querySelectorAll('.tool-form-label')].map((label) => label.textContent),
          boxes: [...document.querySelectorAll('.tool-checkbox')].map((box) => box.textContent),
          buttons: [...document.querySelectorAll('.tool-btn')].map(
              (button) => button.textContent.trim()),
          separator: document.getElementById('json-csv-separator').value,
          nested: document.getElementById('json-csv-nested').value,
        }));
    assert.deepEqual(view, {
      labels: ['输入数据 对象数组的 JSON 或首行为表头的 CSV', '分隔符', '嵌套值'],
      boxes: ['添加 UTF-8 BOM（便于 Excel 打开）', '识别数字与 true/false/null'],
      buttons: ['转换为 CSV', '转换为 JSON'],
      separator: ',',
      nested: 'dotted',
    });
  });

  test('转换为 CSV with each separator and way of writing nested values', async () => {
    const json = '[{"name": "匠匣", "addr": {"city": "北京"}, "note": "a;b"}, {"n": 1.50}]';
    assert.deepEqual(await run(TO_CSV, json), {
      error: null,
      result: 'name,addr.city,note,n\n匠匣,北京,a;b,\n,,,1.50\n',
    });
    await choose({'json-csv-separator': ';', 'json-csv-nested': 'json'});
    assert.deepEqual(await press(TO_CSV), {
      error: null,
      result: 'name;addr;note;n\n匠匣;"{""city"":""北京""}";"a;b";\n;;;1.50\n',
    });
    await choose({'json-csv-separator': '\t', 'json-csv-bom': true});
    assert.deepEqual(
        await run(TO_CSV, '[["a", "b\\tc"]]'), {error: null, result: '\ufeffa\t"b\tc"\n'});
  });

  test('转换为 JSON as text, or typed on request', async () => {
    const csv = 'id,name,ok\n007,"say ""hi""",true\n';
    assert.deepEqual(await run(TO_JSON, csv), {
      error: null,
      result: '[\n  {\n    "id": "007",\n    "name": "say \\"hi\\"",\n    "ok": "true"\n  }\n]',
    });
    await choose({'json-csv-typed': true});
    assert.deepEqual(await run(TO_JSON, 'n,ok\n1.50,false\n'), {
      error: null,
      result: '[\n  {\n    "n": 1.50,\n    "ok": false\n  }\n]',
    });
  });

  test('each message, leaving the earlier panel', async () => {
    const shown = await run(TO_JSON, 'a\n1');
    for (const [button, text, message] of [
             [TO_CSV, '', '请输入 JSON'],
             [TO_CSV, '{"a": 1}', 'JSON 须是对象的数组或数组的数组'],
             [TO_CSV, '[{"a": 1}, 2]', '第 2 个元素不是对象：数组的元素须都是对象或都是数组'],
             [TO_JSON, '', '请输入 CSV'],
             [TO_JSON, 'a\n"x', '第 2 行：引号没有闭合'],
    ]) {
      assert.deepEqual(await run(button, text), {error: message, result: shown.result}, text);
    }
  });

  test(
      'a table with quotes, separators and line breaks goes there and back unchanged', async () => {
        const json = '[\n  {\n    "a": "x,y \\"q\\"",\n    "b": "two\\nlines"\n  }\n]';
        await run(TO_CSV, json);
        await app.click('#result-copy-btn');
        await app.waitFor(
            () => document.getElementById('result-copy-btn').classList.contains('copied'));
        const csv = app.clipboardText();
        assert.equal(csv, 'a,b\r\n"x,y ""q""","two\nlines"\r\n');
        assert.deepEqual(await run(TO_JSON, csv), {error: null, result: json});
      });
});
