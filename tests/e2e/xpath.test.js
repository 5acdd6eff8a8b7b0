// "XPath 测试" in the real window: libxml2 behind the command bridge, one line per node, the DOM
// interface names for nodes without text, a malformed document reported as such.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));
const BUTTON = '#xpath-test-btn';
const ITEM = '<root><item id=\'1\'>Hello</item></root>';

function viewState() {
  const error = document.getElementById('xpath-error');
  const panel = document.querySelector('#xpath-result .tool-result-content');
  return {
    error: error.classList.contains('visible') ? error.textContent : null,
    result: panel ? panel.textContent : null,
  };
}

describe('XPath 测试', () => {
  const app = useApp({injectScript: fakeClock});

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'XPath 测试');
  });

  async function run(xml, expression) {
    await app.fill('#xpath-input', xml);
    await app.fill('#xpath-expr', expression);
    await app.click(BUTTON);
    await app.waitFor(`${BUTTON}:not([disabled])`);
    return app.execute(viewState);
  }

  test('the view as built', async () => {
    const view =
        await app.execute(() => ({
                            labels: [...document.querySelectorAll('.tool-form-label')].map(
                                (label) => label.textContent),
                            fields: ['xpath-input', 'xpath-expr'].map((id) => {
                              const field = document.getElementById(id);
                              return [field.tagName, field.placeholder];
                            }),
                            button: document.querySelector('#xpath-test-btn').textContent.trim(),
                            result: document.getElementById('xpath-result').innerHTML,
                          }));
    assert.deepEqual(view, {
      labels: ['XML 数据', 'XPath 表达式'],
      fields: [['TEXTAREA', '<root><item id=\'1\'>Hello</item></root>'], ['INPUT', '//item']],
      button: '测试',
      result: '',
    });
  });

  test('one line per selected node, in document order', async () => {
    const cases = [
      [ITEM, '//item', 'Hello'],
      [ITEM, '//item/@id', '1'],
      [ITEM, '//item/attribute::id', '1'],
      [ITEM, '//item/text()', 'Hello'],
      [ITEM, '/', '[object XMLDocument]'],
      [ITEM, '//none', '无匹配结果'],
      [
        '<r><a>x<b>y</b>z</a><a/><a v=""/></r>', '//a | //@v',
        'xyz\n[object Element]\n[object Element]\n[object Attr]'
      ],
      ['<r><!--c--><?p d?><![CDATA[<&>]]></r>', '/r/node()', 'c\nd\n<&>'],
      [
        '<r xmlns="urn:x"><item>i</item></r>', '//item',
        '无匹配结果\n提示：文档有默认命名空间 urn:x，其中的元素须带前缀查询；该命名空间已绑定到前缀 d:，例如 //d:item'
      ],
    ];
    for (const [xml, expression, result] of cases) {
      assert.deepEqual(
          await run(xml, expression), {error: null, result}, `${expression} on ${xml}`);
    }
  });

  test('a Maven pom: its default namespace under d:, its own prefixes bound', async () => {
    const pom = `<?xml version="1.0" encoding="UTF-8"?>
<project xmlns="http://maven.apache.org/POM/4.0.0"
         xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
         xsi:schemaLocation="http://maven.apache.org/POM/4.0.0 https://maven.apache.org/xsd/maven-4.0.0.xsd">
  <modelVersion>4.0.0</modelVersion>
  <groupId>com.example</groupId>
  <artifactId>demo</artifactId>
  <dependencies>
    <dependency><artifactId>junit</artifactId></dependency>
  </dependencies>
</project>`;
    assert.deepEqual(await run(pom, '//artifactId'), {
      error: null,
      result:
          '无匹配结果\n提示：文档有默认命名空间 http://maven.apache.org/POM/4.0.0，其中的元素须带前缀查询；' +
          '该命名空间已绑定到前缀 d:，例如 //d:artifactId',
    });
    assert.deepEqual(await run(pom, '//d:artifactId'), {error: null, result: 'demo\njunit'});
    assert.deepEqual(await run(pom, '/d:project/@xsi:schemaLocation'), {
      error: null,
      result: 'http://maven.apache.org/POM/4.0.0 https://maven.apache.org/xsd/maven-4.0.0.xsd'
    });
  });

  test('every message, and the earlier panel stays under it', async () => {
    await run(ITEM, '//item');
    const cases = [
      ['', '//a', '请输入 XML 数据'],
      [ITEM, ' ', '请输入 XPath 表达式'],
      [
        '<root><item>Hello</root>', '//item',
        'XML 解析失败: 第 1 行第 25 列：开始标签 <item>（第 1 行）与结束标签 </root> 不匹配'
      ],
      ['<a>\n<b>', '//a', /^XML 解析失败: 第 2 行第 \d+ 列：\S/],
      [ITEM, '//item[', /^XPath 查询失败: \S/],
      [ITEM, '//p:item', 'XPath 查询失败: 未定义的命名空间前缀'],
      [ITEM, 'count(//item)', 'XPath 查询失败: 表达式的结果是数字，不是节点集'],
      [ITEM, 'string(//item)', 'XPath 查询失败: 表达式的结果是字符串，不是节点集'],
      [ITEM, 'true()', 'XPath 查询失败: 表达式的结果是布尔值，不是节点集'],
    ];
    for (const [xml, expression, message] of cases) {
      const state = await run(xml, expression);
      assert.equal(state.result, 'Hello', expression);
      if (typeof message === 'string') {
        assert.equal(state.error, message, expression);
      } else {
        assert.match(state.error, message, expression);
      }
    }
    assert.deepEqual(await run(ITEM, '//@id'), {error: null, result: '1'});
  });
});
