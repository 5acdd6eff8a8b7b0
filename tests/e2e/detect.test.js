// "What is on my clipboard?" and "发送到…" in the real window: the clipboard's text, put there
// through the host, listed as the tools that can take it with why; nothing for prose beyond the
// text tools; a chosen suggestion opens its tool with the text and runs nothing; a pasted text
// gets the same list under the search results; a result sent on opens the next tool with it.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import {freshPage, openTool, settleView, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const base64url = (value) => Buffer.from(JSON.stringify(value)).toString('base64url');
// Signed with HS256 and expired in 2001.
const JWT = `${base64url({alg: 'HS256', typ: 'JWT'})}.${
    base64url({sub: '42', name: '匠匣', exp: 1000000000})}.c2lnbmF0dXJl`;
const PNG = 'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJ' +
    'RU5ErkJggg==';
const PEM = '-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIUQ\n-----END CERTIFICATE-----\n';
const TEXT_TOOLS = ['文本统计', '文本对比', '大小写转换', '哈希/校验和'];

// 1717000000 as the window's clock shows it: the host and these tests share the time zone.
function localTime(seconds) {
  const date = new Date(seconds * 1000);
  const two = (number) => String(number).padStart(2, '0');
  return `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())} ${
      two(date.getHours())}:${two(date.getMinutes())}:${two(date.getSeconds())}`;
}

// Each kind of text and the first suggestion it gets.
const KINDS = [
  ['JSON', '{"name": "匠匣", "tools": [1, 2], "ok": true}', 'JSON 格式化', 'JSON 文档（3 个键）'],
  ['YAML', 'name: 匠匣\ntools:\n  - json\n  - yaml\n', 'JSON <> YAML', 'YAML'],
  ['JWT', JWT, 'JWT 解码', 'JWT（HS256，已过期）'],
  ['Base64 of a picture', PNG, 'Base64 编解码', 'Base64（解码后为 PNG 图片）'],
  ['GZip Base64', gzipSync('hello world').toString('base64'), 'GZip 压缩/解压', 'GZip Base64'],
  ['URL-encoded', 'name%3D%E5%8C%A0%E5%8C%A3%26page%3D2', 'URL 编解码', 'URL 编码文本'],
  ['HTML entities', '&lt;p&gt;Tom &amp; Jerry&lt;/p&gt;', 'HTML 编解码', 'HTML 实体'],
  ['Unix time', '1717000000', '时间戳转换', `Unix 时间戳：${localTime(1717000000)}`],
  ['colour', '#0d6efd', '颜色格式转换', '颜色 #0d6efd'],
  ['UUID', '123e4567-e89b-12d3-a456-426614174000', '大小写转换', 'UUID'],
  ['SQL', 'SELECT id, name FROM users WHERE id = 1', 'SQL 格式化', 'SQL'],
  ['XML', '<?xml version="1.0"?>\n<note><to>匠匣</to></note>', 'XML 格式化', 'XML'],
  ['Markdown', '# 标题\n\n- 一\n- 二\n', 'Markdown 预览', 'Markdown'],
  ['hexadecimal', '0x1F4A', '数字进制转换', '十六进制数'],
  [
    'bcrypt', '$2a$10$N9qo8uLOickgx2ZMRZoMyeIjZAgcfl7p92ldGxad68LJZdL17lhWy', 'Bcrypt 哈希',
    'Bcrypt 哈希'
  ],
  ['certificate', PEM, '证书解析', 'PEM 证书'],
  ['cron', '30 9 * * 1-5', 'Cron 表达式', 'Cron 表达式：每周一至周五 09:30'],
  ['subnet', '10.0.0.0/8', '子网计算', 'CIDR 子网'],
  ['TOML', '[package]\nname = "quillbarn"\nversion = "1.0.0"\n', 'JSON <> TOML', 'TOML'],
  ['URL', 'https://example.com/a?q=1', 'URL 解析', 'URL'],
];

describe('suggestions for the clipboard and pasted text', () => {
  const app = useApp({injectScript: fakeClock});
  beforeEach(() => freshPage(app));

  const putOnClipboard = (text) =>
      app.executeAsync((value) => quillbarn.invoke('write_clipboard', {text: value}), text);
  // The listed suggestions as [tool, reason], once the list has come.
  const listed = async () => {
    await app.waitFor(
        '#search-results.active .suggestion-item, #search-results .search-no-results');
    return app.execute(
        () => [...document.querySelectorAll('#search-results .suggestion-item')].map(
            (item) => [item.dataset.tool, item.querySelector('.suggestion-reason').textContent]));
  };
  const clipboardSuggestions = async (text) => {
    await putOnClipboard(text);
    await app.execute(() => {
      document.getElementById('search-results').innerHTML = '';
    });
    await app.click('#search-clipboard');
    return listed();
  };

  test('each kind of text is listed first for its tool, with why', async () => {
    for (const [kind, text, tool, reason] of KINDS) {
      const suggestions = await clipboardSuggestions(text);
      assert.deepEqual(suggestions[0], [tool, reason], kind);
      // Every list offers the text tools.
      const tools = suggestions.map(([name]) => name);
      assert.ok(TEXT_TOOLS.every((name) => tools.includes(name)), kind);
    }
  });

  test('a JSON document lists every tool that reads JSON', async () => {
    const suggestions = await clipboardSuggestions('{"a": 1, "b": 2, "c": 3}');
    assert.deepEqual(suggestions.slice(0, 5), [
      ['JSON 格式化', 'JSON 文档（3 个键）'],
      ['JSON <> YAML', 'JSON 文档（3 个键）'],
      ['JSONPath 测试', 'JSON 文档（3 个键）'],
      ['XML <> JSON', 'JSON 文档（3 个键）'],
      ['JSON <> TOML', 'JSON 文档（3 个键）'],
    ]);
  });

  test('prose gets only the text tools, an empty clipboard a line saying so', async () => {
    assert.deepEqual(
        await clipboardSuggestions('我们明天下午三点在会议室见面，请带上笔记本。See you then.'),
        TEXT_TOOLS.map((tool) => [tool, '任意文本']));
    assert.deepEqual(await clipboardSuggestions(''), []);
    assert.equal(await app.text('#search-results .search-no-results'), '剪贴板中没有文本');
  });

  test('Ctrl+Shift+V lists them too, and a choice opens its tool with the text only', async () => {
    await putOnClipboard(JWT);
    await app.keys('#search-input', '\uE009\uE008v\uE000');
    assert.deepEqual((await listed())[0], ['JWT 解码', 'JWT（HS256，已过期）']);
    await app.click('#search-results .suggestion-item[data-tool="JWT 解码"]');
    await settleView(app);
    const view = await app.execute(
        () => ({
          title: document.querySelector('.tool-detail-title').textContent,
          input: document.getElementById('jwt-input').value,
          result: document.getElementById('jwt-result').innerHTML,
          list: document.getElementById('search-results').classList.contains('active'),
        }));
    assert.deepEqual(view, {title: 'JWT 解码', input: JWT, result: '', list: false});
  });

  test(
      'a text beyond the 1 MB read is judged by its start and reaches the tool whole', async () => {
        const json = `[${'{"name": "匠匣", "ok": true}, '.repeat(120000)}0]`;
        assert.deepEqual((await clipboardSuggestions(json))[0], ['JSON 格式化', 'JSON 数组']);
        await app.click('#search-results .suggestion-item[data-tool="JSON 格式化"]');
        assert.equal(
            await app.execute(() => document.getElementById('json-fmt-input').value.length),
            json.length);
      });

  test('a text pasted into the search field is listed under the search results', async () => {
    const yaml = 'name: 匠匣\ntools:\n  - json\n';
    await putOnClipboard(yaml);
    await app.click('#search-input');
    await app.keys('#search-input', '\uE009v\uE000');
    assert.deepEqual((await listed())[0], ['JSON <> YAML', 'YAML']);
    const shown = await app.execute(
        () => ({
          title: document.querySelector('.search-suggestions-title').textContent,
          before:
              document.querySelector('.search-suggestions-title').previousElementSibling.className,
        }));
    assert.deepEqual(shown, {title: '粘贴的内容可用于', before: 'search-no-results'});
    // The tool gets the text as pasted, line breaks and all.
    await app.click('#search-results .suggestion-item[data-tool="JSON <> YAML"]');
    assert.equal(await app.execute(() => document.getElementById('json-yaml-input').value), yaml);
  });
});

describe('发送到…', () => {
  const app = useApp({injectScript: fakeClock});
  beforeEach(() => freshPage(app));

  // Runs the tool's button on `text`, then sends the result of the panel `panel` (0 the first)
  // to `tool`; gives the menu as [tool, reason] and the field the next tool opened with.
  async function sendOn({from, input, button, text, panel = 0, to, field}) {
    await openTool(app, from);
    await app.fill(input, text);
    await app.click(button);
    await app.waitFor(`${button}:not([disabled])`);
    await app.execute((index) => {
      document.querySelectorAll('.tool-result .send-btn')[index].click();
    }, panel);
    await app.waitFor('.send-menu .send-menu-item');
    const menu = await app.execute(
        () => [...document.querySelectorAll('.send-menu-item')].map(
            (item) =>
                [item.dataset.tool, item.querySelector('.send-menu-reason')?.textContent ?? '']));
    // The menu scrolls its own list.
    await app.execute((name) => {
      document.querySelector(`.send-menu-item[data-tool="${name}"]`).scrollIntoView();
    }, to);
    await app.click(`.send-menu-item[data-tool="${to}"]`);
    await settleView(app);
    const opened = await app.execute(
        (id) => ({
          title: document.querySelector('.tool-detail-title').textContent,
          value: document.getElementById(id).value,
        }),
        field);
    return {menu, opened};
  }

  test('the payload of a token to JSON 格式化', async () => {
    const {menu, opened} = await sendOn({
      from: 'JWT 解码',
      input: '#jwt-input',
      button: '#jwt-decode-btn',
      text: JWT,
      panel: 1,
      to: 'JSON 格式化',
      field: 'json-fmt-input',
    });
    assert.deepEqual(menu[0], ['JSON 格式化', 'JSON 文档（3 个键）']);
    assert.ok(!menu.some(([tool]) => tool === 'JWT 解码'), 'the tool the result came from');
    assert.deepEqual(opened, {
      title: 'JSON 格式化',
      value: '{\n  "sub": "42",\n  "name": "匠匣",\n  "exp": 1000000000\n}',
    });
  });

  test('a Base64-decoded text to JSON <> YAML', async () => {
    const yaml = 'name: 匠匣\ntools:\n  - json\n  - yaml\n';
    const {menu, opened} = await sendOn({
      from: 'Base64 编解码',
      input: '#base64-input',
      button: '#base64-decode-btn',
      text: Buffer.from(yaml).toString('base64'),
      to: 'JSON <> YAML',
      field: 'json-yaml-input',
    });
    assert.deepEqual(menu[0], ['JSON <> YAML', 'YAML']);
    assert.deepEqual(opened, {title: 'JSON <> YAML', value: yaml});
  });

  test('a decompressed text to 文本对比, every text tool offered', async () => {
    const text = '第一行\nsecond line\n';
    const {menu, opened} = await sendOn({
      from: 'GZip 压缩/解压',
      input: '#gzip-input',
      button: '#gzip-decompress-btn',
      text: gzipSync(text).toString('base64'),
      to: '文本对比',
      field: 'diff-input-a',
    });
    assert.deepEqual(opened, {title: '文本对比', value: text});
    const offered = menu.map(([tool]) => tool);
    for (const tool of [...TEXT_TOOLS, 'JSON 格式化', 'Base64 编解码', 'Bcrypt 哈希']) {
      assert.ok(offered.includes(tool), tool);
    }
    for (const tool of ['GZip 压缩/解压', 'UUID 生成', '密码生成']) {
      assert.ok(!offered.includes(tool), tool);
    }
  });

  test('the menu closes on Escape and on a click beside it, opening nothing', async () => {
    await openTool(app, 'Base64 编解码');
    await app.fill('#base64-input', 'aGVsbG8=');
    await app.click('#base64-decode-btn');
    await app.waitFor('#base64-decode-btn:not([disabled])');
    await app.click('#base64-result .send-btn');
    await app.waitFor('.send-menu .send-menu-item');
    await app.keys('.send-menu-item', '\uE00C');
    assert.deepEqual(
        await app.execute(() => ({
                            menu: document.querySelector('.send-menu') !== null,
                            focus: document.activeElement.classList.contains('send-btn'),
                          })),
        {menu: false, focus: true});
    await app.click('#base64-result .send-btn');
    await app.waitFor('.send-menu .send-menu-item');
    await app.click('#base64-input');
    assert.deepEqual(
        await app.execute(() => ({
                            menu: document.querySelector('.send-menu') !== null,
                            title: document.querySelector('.tool-detail-title').textContent,
                          })),
        {menu: false, title: 'Base64 编解码'});
  });
});
