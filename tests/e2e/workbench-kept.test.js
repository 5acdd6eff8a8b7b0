// Each tool keeps its fields, choices and last result in the real window: across a switch of
// tool, across a restart of the program (on the same data), through a kill -9 while it writes;
// secrets never reach the disk; "清空", the "记住各工具的输入" switch and the clearing of
// everything kept.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {freshPage, openTool, settleView, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));
const SAVE_DELAY_MS = 500;

// Every kind of field, each set to something other than its first value.
const TOOLS = [
  {
    name: 'JSON 格式化',
    set: {'json-fmt-input': '{"匠匣": [1, 2]}'},
    press: '#json-fmt-format-btn',
    result: '#json-fmt-result',
  },
  {
    name: '时长转换',
    set: {'duration-input': '90', 'duration-from': 'min', 'duration-to': 'h'},
    press: '#duration-convert-btn',
    result: '#duration-result',
  },
  {
    name: '颜色拾取',
    set: {'picker-input': '#12ab9f'},
    press: '#picker-analyze-btn',
    result: '#picker-result'
  },
  {
    name: '密码生成',
    set: {'pwd-length': '33', 'pwd-symbols': false, 'pwd-upper': false},
    press: '#pwd-generate-btn',
    result: '#pwd-result',
    secretResult: true,
  },
  {
    name: 'HMAC 计算',
    set: {'hmac-key': 'hmac-key-秘密-4711', 'hmac-input': '消息 text', 'hmac-algorithm': 'SHA-512'},
    secret: ['hmac-key'],
    press: '#hmac-calc-btn',
    result: '#hmac-result',
  },
  {
    name: 'Bcrypt 哈希',
    set: {
      'bcrypt-input': 'bcrypt-pass-秘密-4712',
      'bcrypt-rounds': '5',
      'bcrypt-hash-input': '$2b$05$x'
    },
    secret: ['bcrypt-input'],
    press: '#bcrypt-hash-btn',
    result: '#bcrypt-result',
  },
  {
    name: 'AES 加密/解密',
    set: {'aes-key': 'aeskey-4713-abcd', 'aes-input': 'plain 明文'},
    secret: ['aes-key'],
    press: '#aes-encrypt-btn',
    result: '#aes-result',
  },
  {
    name: '正则表达式测试',
    set: {'regex-pattern': '\\d+', 'regex-flag-i': true, 'regex-input': 'a1 b22 匠匣333'},
    press: '#regex-test-btn',
    result: '#regex-result',
  },
  {
    name: 'JWT 签名/验证',
    set: {'jwt-sign-payload': '{"sub":"1"}', 'jwt-sign-key': 'jwt-key-秘密-4714'},
    secret: ['jwt-sign-key'],
    press: '#jwt-sign-btn',
    result: '#jwt-sign-result',
  },
];

// Page probes.
function setControls(values) {
  for (const [id, value] of Object.entries(values)) {
    const element = document.getElementById(id);
    if (typeof value === 'boolean') {
      element.checked = value;
    } else {
      element.value = value;
    }
    element.dispatchEvent(new Event('input', {bubbles: true}));
    element.dispatchEvent(new Event('change', {bubbles: true}));
  }
}

function readControls(ids) {
  return Object.fromEntries(ids.map((id) => {
    const element = document.getElementById(id);
    return [id, element.type === 'checkbox' ? element.checked : element.value];
  }));
}

const resultText = (css) => document.querySelector(css)?.textContent.trim() ?? '';

describe('kept tool state', () => {
  const app = useApp({injectScript: fakeClock});
  beforeEach(() => freshPage(app));

  const keptFolder = () => path.join(app.dirs.data, 'quillbarn', 'kept');
  const keptFiles = () => fs.existsSync(keptFolder()) ? fs.readdirSync(keptFolder()).sort() : [];
  const toolFiles = () => keptFiles().filter((name) => name.startsWith('tool.'));

  // What the fields hold when the tool opens fresh.
  async function freshValues(tool) {
    await openTool(app, tool.name);
    return app.execute(readControls, Object.keys(tool.set));
  }

  // Sets the tool's fields, presses its button and gives its result as shown.
  async function fillIn(tool) {
    await openTool(app, tool.name);
    await app.execute(setControls, tool.set);
    await app.click(tool.press);
    await app.waitFor(`${tool.press}:not([disabled])`);
    const shown = await app.execute(resultText, tool.result);
    assert.notEqual(shown, '', tool.name);
    return shown;
  }

  // Lets the page write what changed and waits until the host has it.
  async function settleSaves() {
    await app.execute((ms) => window.__clock.tick(ms), SAVE_DELAY_MS);
    await app.executeAsync(() => quillbarn.readKept('settings'));
  }

  // The fields once the host's read has come back into them (or as they are after a while).
  async function restoredControls(ids, expected) {
    let now;
    for (let attempt = 0; attempt < 40; attempt++) {
      now = await app.execute(readControls, ids);
      if (JSON.stringify(now) === JSON.stringify(expected)) break;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return now;
  }

  const stringify = (values) => Object.fromEntries(
      Object.entries(values).map(([id, v]) => [id, typeof v === 'boolean' ? v : String(v)]));

  test('every kind of field and the result are kept across a switch of tool', async () => {
    for (const tool of TOOLS) {
      const shown = await fillIn(tool);
      await openTool(app, 'UUID 生成');
      await openTool(app, tool.name);
      assert.deepEqual(
          await app.execute(readControls, Object.keys(tool.set)), stringify(tool.set), tool.name);
      assert.equal(await app.execute(resultText, tool.result), shown, tool.name);
    }
  });

  test('a chosen file is kept across a switch, in memory only', async () => {
    await openTool(app, '图片压缩');
    await app.execute(() => {
      const chosen = new DataTransfer();
      chosen.items.add(
          new File([new Uint8Array([137, 80, 78, 71])], '匠匣.png', {type: 'image/png'}));
      const input = document.getElementById('img-compress-input');
      input.files = chosen.files;
      input.dispatchEvent(new Event('change', {bubbles: true}));
    });
    await openTool(app, 'UUID 生成');
    await openTool(app, '图片压缩');
    assert.deepEqual(
        await app.execute(
            () =>
                [document.getElementById('img-compress-input').files[0]?.name,
                 document.getElementById('img-compress-input-name').textContent,
    ]),
        ['匠匣.png', '匠匣.png']);
    await settleSaves();
    assert.deepEqual(
        JSON.parse(fs.readFileSync(path.join(keptFolder(), toolFiles()[0]), 'utf8')),
        {'img-quality': '80'});
  });

  test(
      'fields and results come back after a restart; secrets come back empty and are on no disk',
      async () => {
        const fresh = {};
        const shown = {};
        for (const tool of TOOLS) fresh[tool.name] = await freshValues(tool);
        for (const tool of TOOLS) shown[tool.name] = await fillIn(tool);
        await openTool(app, 'RSA 密钥生成');
        await app.execute(setControls, {'rsa-bits': '1024'});
        await app.click('#rsa-generate-btn');
        await app.waitFor('#rsa-generate-btn:not([disabled])');
        const privateKey = await app.execute(
            () => document.querySelectorAll('#rsa-result .tool-result-content')[1].textContent);
        await settleSaves();
        await app.restart();

        for (const tool of TOOLS) {
          await openTool(app, tool.name);
          const expected = stringify(tool.set);
          for (const id of tool.secret ?? []) expected[id] = fresh[tool.name][id];
          assert.deepEqual(
              await restoredControls(Object.keys(tool.set), expected), expected, tool.name);
          assert.equal(
              await app.execute(resultText, tool.result), tool.secretResult ? '' : shown[tool.name],
              tool.name);
        }
        await openTool(app, 'RSA 密钥生成');
        assert.deepEqual(
            await restoredControls(['rsa-bits'], {'rsa-bits': '1024'}), {'rsa-bits': '1024'});
        assert.equal(await app.execute(resultText, '#rsa-result'), '');

        const secrets = [
          ...TOOLS.flatMap((tool) => (tool.secret ?? []).map((id) => tool.set[id])),
          shown['密码生成'],
          privateKey.slice(40, 100),
        ];
        const everyFile =
            fs.readdirSync(app.dirs.root, {recursive: true})
                .map((name) => path.join(app.dirs.root, name))
                .filter((file) => fs.statSync(file, {throwIfNoEntry: false})?.isFile());
        for (const file of everyFile) {
          const bytes = fs.readFileSync(file);
          for (const secret of secrets) {
            assert.equal(bytes.includes(Buffer.from(secret)), false, `${secret} in ${file}`);
          }
        }
      });

  test('a 10 MB input comes back after a restart, whole', async () => {
    // The same text each time it is made; lone surrogates included.
    const makeText = () => {
      window.__makeText = () => `["${'匠匣 quill \ud800 '.repeat(1000000)}"]`;
    };
    await openTool(app, 'JSON 格式化');
    await app.execute(makeText);
    const length = await app.execute(() => {
      const field = document.getElementById('json-fmt-input');
      field.value = window.__makeText();
      field.dispatchEvent(new Event('input', {bubbles: true}));
      return field.value.length;
    });
    assert.ok(length > 10e6);
    await settleSaves();
    await app.restart();
    await app.execute(makeText);
    await openTool(app, 'JSON 格式化');
    const restored = await app.waitFor(() => {
      const value = document.getElementById('json-fmt-input').value;
      return value.length > 1000 && {length: value.length, same: value === window.__makeText()};
    });
    assert.deepEqual(restored, {length, same: true});
  });

  test(
      'a kill -9 while it writes leaves the last complete state and no temporary file',
      async () => {
        await openTool(app, 'JSON 格式化');
        const written = [];
        for (let round = 0; round < 3; round++) {
          const text = await app.execute((r) => {
            const value = `{"round": ${r}, "text": "${String(r).repeat(6e6)}"}`;
            const field = document.getElementById('json-fmt-input');
            field.value = value;
            field.dispatchEvent(new Event('input', {bubbles: true}));
            return {start: value.slice(0, 12), length: value.length};
          }, round);
          written.push(text);
          await app.execute((ms) => window.__clock.tick(ms), SAVE_DELAY_MS);
          await new Promise((resolve) => setTimeout(resolve, [0, 30, 120][round]));
          for (const pid of app.appProcesses()) process.kill(pid, 'SIGKILL');
          await app.restart();
          assert.deepEqual(
              keptFiles().filter((name) => name.startsWith('.')), [], `round ${round}`);
          // The long text is kept as it is, in a file of its own.
          const file = toolFiles().find((name) => name.endsWith('.text.json-fmt-input'));
          if (file) {
            const text = fs.readFileSync(path.join(keptFolder(), file), 'utf8');
            const whole = {start: text.slice(0, 12), length: text.length};
            assert.ok(
                written.some((one) => one.start === whole.start && one.length === whole.length),
                `round ${round}: ${JSON.stringify(whole)} of ${JSON.stringify(written)}`);
          }
          await openTool(app, 'JSON 格式化');
        }
      });

  test('a write that fails says why in the error line and leaves what was kept', async () => {
    const tool = TOOLS[0];
    await fillIn(tool);
    await settleSaves();
    const before = Object.fromEntries(
        toolFiles().map((name) => [name, fs.readFileSync(path.join(keptFolder(), name), 'utf8')]));
    // A file where the folder's next write would go cannot be replaced by a file.
    const fields = Object.keys(before).find((name) => name.endsWith('.fields'));
    fs.renameSync(path.join(keptFolder(), fields), `${path.join(keptFolder(), fields)}.saved`);
    fs.mkdirSync(path.join(keptFolder(), fields, 'in-the-way'), {recursive: true});
    await app.fill('#json-fmt-input', '[1, 2, 3]');
    await settleSaves();
    const error = await app.waitFor(() => {
      const line = document.getElementById('json-fmt-error');
      return line.classList.contains('visible') && line.textContent;
    });
    assert.match(error, /^输入未能保存：无法写入文件 .*\.fields：/);
    fs.rmSync(path.join(keptFolder(), fields), {recursive: true});
    fs.renameSync(`${path.join(keptFolder(), fields)}.saved`, path.join(keptFolder(), fields));
    assert.deepEqual(
        Object.fromEntries(toolFiles().map(
            (name) => [name, fs.readFileSync(path.join(keptFolder(), name), 'utf8')])),
        before);
  });

  test('long texts no longer kept are let go of, their files too', async () => {
    await openTool(app, 'JSON 格式化');
    const formatted = async (text) => {
      await app.fill('#json-fmt-input', text);
      await app.click('#json-fmt-format-btn');
      await app.waitFor('#json-fmt-format-btn:not([disabled])');
      await settleSaves();
      // What follows "tool.NAME.", the tool's name having no dot of its own.
      return toolFiles().map((name) => name.split('.').slice(2).join('.'));
    };
    // The field's text, the argument it gave and the result, each long enough for a file.
    assert.deepEqual(
        await formatted(`[${'1,'.repeat(40000)}1]`),
        ['arg.text', 'fields', 'result', 'result.output', 'text.json-fmt-input'].sort());
    assert.deepEqual(await formatted('[1]'), ['fields', 'result']);
  });

  test('"清空" puts the tool back as it opens fresh, now and after a restart', async () => {
    const tool = TOOLS[1];
    const fresh = await freshValues(tool);
    await fillIn(tool);
    await settleSaves();
    assert.equal(toolFiles().length, 2);
    assert.equal(await app.text('#tool-clear-btn'), '清空');
    await app.click('#tool-clear-btn');
    await settleView(app);
    assert.deepEqual(await app.execute(readControls, Object.keys(tool.set)), fresh);
    assert.equal(await app.execute(resultText, tool.result), '');
    await openTool(app, 'UUID 生成');
    assert.deepEqual(await freshValues(tool), fresh);
    await settleSaves();
    assert.deepEqual(toolFiles(), []);
    await app.restart();
    assert.deepEqual(await freshValues(tool), fresh);
  });

  test(
      'with "记住各工具的输入" off, views start empty and keep nothing, after a restart too',
      async () => {
        const tool = TOOLS[0];
        await fillIn(tool);
        await settleSaves();
        await app.click('#settings-item');
        assert.equal(
            await app.execute(() => document.getElementById('keep-input-toggle').checked), true);
        await app.click('#keep-input-toggle + .toggle-slider');
        await settleSaves();
        assert.deepEqual(toolFiles(), []);
        for (let run = 0; run < 2; run++) {
          assert.deepEqual(await freshValues(tool), {'json-fmt-input': ''});
          assert.equal(await app.execute(() => document.getElementById('tool-clear-btn')), null);
          await fillIn(tool);
          await openTool(app, 'UUID 生成');
          assert.deepEqual(await freshValues(tool), {'json-fmt-input': ''});
          assert.equal(await app.execute(resultText, tool.result), '');
          await settleSaves();
          assert.deepEqual(toolFiles(), []);
          await app.restart();
        }
        await app.click('#settings-item');
        assert.equal(
            await app.execute(() => document.getElementById('keep-input-toggle').checked), false);
      });

  test('"清除已保存的输入" forgets every tool and leaves the settings', async () => {
    for (const tool of TOOLS.slice(0, 2)) await fillIn(tool);
    await app.click('#settings-item');
    await app.click('#theme-toggle + .toggle-slider');
    await settleSaves();
    assert.equal(toolFiles().length, 4);
    await app.click('#clear-kept-btn');
    await settleSaves();
    assert.deepEqual(keptFiles(), ['settings']);
    for (const tool of TOOLS.slice(0, 2)) {
      await openTool(app, tool.name);
      assert.equal(await app.execute(resultText, tool.result), '', tool.name);
    }
    await app.restart();
    assert.equal(await app.execute(() => document.documentElement.dataset.theme), 'dark');
    await openTool(app, TOOLS[0].name);
    assert.deepEqual(await app.execute(readControls, ['json-fmt-input']), {'json-fmt-input': ''});
  });
});
