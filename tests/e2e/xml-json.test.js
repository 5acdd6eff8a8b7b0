// "XML <> JSON" in the real window: both directions through the command bridge, the messages, a
// failure leaving the earlier panel, and a document that goes there and back unchanged.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const TO_JSON = '#xml-to-json-btn';
const TO_XML = '#json-to-xml-btn';

describe('XML <> JSON', () => {
  const app = useApp({injectScript: fakeClock});
  const {state: viewState, press, run} = textTool(app, 'xml-json');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'XML <> JSON');
  });

  test('the view as built', async () => {
    const view = await app.execute(() => ({
                                     label: document.querySelector('.tool-form-label').textContent,
                                     buttons: [...document.querySelectorAll('.tool-btn')].map(
                                         (button) => [button.id, button.textContent.trim()]),
                                   }));
    assert.deepEqual(view, {
      label: '输入数据 XML 或 JSON 格式',
      buttons: [['xml-to-json-btn', '转换为 JSON'], ['json-to-xml-btn', '转换为 XML']],
    });
    assert.deepEqual(await viewState(), {error: null, result: null});
  });

  test('转换为 JSON, typed key by key', async () => {
    await app.type('#xml-json-input', '<book id="7"><title>匠匣</title><tag>a</tag><tag/></book>');
    assert.deepEqual(await press(TO_JSON), {
      error: null,
      result: '{\n  "book": {\n    "@id": "7",\n    "title": "匠匣",\n    "tag": [\n' +
          '      "a",\n      null\n    ]\n  }\n}',
    });
  });

  test('转换为 XML, and back unchanged', async () => {
    const json = '{\n  "n:feed": {\n    "@xmlns:n": "urn:n",\n    "n:entry": [\n      {\n' +
        '        "@lang": "zh",\n        "#text": "<好> & \\"x\\""\n      },\n      "二"\n' +
        '    ]\n  }\n}';
    const xml = '<?xml version="1.0" encoding="UTF-8"?>\n<n:feed xmlns:n="urn:n">\n' +
        '  <n:entry lang="zh">&lt;好&gt; &amp; "x"</n:entry>\n  <n:entry>二</n:entry>\n</n:feed>';
    assert.deepEqual(await run(TO_XML, json), {error: null, result: xml});
    assert.deepEqual(await run(TO_JSON, xml), {error: null, result: json});
  });

  test('the messages, and a failure leaves the earlier panel in place', async () => {
    await run(TO_JSON, '<kept/>');
    const kept = '{\n  "kept": null\n}';
    const cases = [
      [TO_JSON, ' \n', '请输入 XML'],
      [TO_XML, '', '请输入 JSON'],
      [
        TO_JSON, '<a><b></a>',
        '无效的 XML 格式: 第 1 行第 11 列：开始标签 <b>（第 1 行）与结束标签 </a> 不匹配'
      ],
      [TO_XML, '{"a": 1,}', '无效的 JSON 格式: 第 1 行第 8 列：多余的 \',\''],
      [TO_XML, '{"a": 1, "b": 2}', '无法转换为 XML: JSON 须是只有一个键的对象，键是根元素的名称'],
    ];
    for (const [button, input, message] of cases) {
      const what = `${button} ${JSON.stringify(input)}`;
      assert.deepEqual(await run(button, input), {error: message, result: kept}, what);
      assert.equal(
          await app.execute(() => document.getElementById('xml-json-input').value), input,
          'the field keeps what was typed');
    }
  });
});
