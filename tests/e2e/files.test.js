// Files in and out of the tools in the real window: a file opened through "打开文件" or dropped on
// a text field, in each encoding the host decodes and each it refuses; a result saved through
// the host's save dialog, also into a full folder; a file too large for a field hashed and
// formatted in the host, its result saved whole and checked with sha256sum and jq. The dialogs
// are answered through the host's test hook (QUILLBARN_DIALOG_ANSWERS).
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const INPUT = '#json-fmt-input';
// Above the 16 MiB a field takes: the file stays in the host.
const LARGE_ROWS = 400000;
const TEXT = '中文 text {"键": [1, 2]}';

// The same text in each encoding a field takes, and files it refuses.
const ENCODED = [
  ['utf8.txt', Buffer.from(TEXT, 'utf8'), TEXT],
  ['utf8-bom.txt', Buffer.concat([Buffer.from([0xEF, 0xBB, 0xBF]), Buffer.from(TEXT)]), TEXT],
  ['utf16le.txt', Buffer.concat([Buffer.from([0xFF, 0xFE]), Buffer.from(TEXT, 'utf16le')]), TEXT],
  [
    'utf16be.txt',
    Buffer.concat([Buffer.from([0xFE, 0xFF]), Buffer.from(TEXT, 'utf16le').swap16()]), TEXT
  ],
];
// GB18030 needs enough Chinese text for the detection to be confident; iconv makes it.
const GB_TEXT = '中文文本是常见的编码，我们用它保存中文文件。这一行也是中文。\n';
const REFUSED = [
  [
    'binary.bin', Buffer.from([0x89, 0x50, 0x4E, 0x47, 0, 0, 0, 0x0D, 0x49, 0x48]), '这不是文本文件'
  ],
  [
    'latin1.txt', Buffer.from('caf\xe9 cr\xe8me br\xfbl\xe9e, na\xefve fa\xe7ade', 'latin1'),
    '无法识别文件的文本编码'
  ],
];

describe('files in and out', () => {
  const app = useApp({injectScript: fakeClock});
  const folder = () => path.join(app.dirs.root, 'files');
  const write = (name, bytes) => {
    fs.mkdirSync(folder(), {recursive: true});
    const file = path.join(folder(), name);
    fs.writeFileSync(file, bytes);
    return file;
  };
  const fieldText = () => app.execute((css) => document.querySelector(css).value, INPUT);
  const errorLine = () => app.execute(() => {
    const line = document.getElementById('json-fmt-error');
    return line.classList.contains('visible') ? line.textContent : null;
  });
  const openFile = async (file) => {
    app.answerFileDialog(file);
    await app.click(`${INPUT}-open`);
  };
  // Waits for the field or the error line to change from what they were.
  const settled = async (before) => {
    for (let tries = 0; tries < 200; tries++) {
      const changed = await app.execute((css, text) => {
        const line = document.getElementById('json-fmt-error');
        return document.querySelector(css).value !== text || line.classList.contains('visible');
      }, INPUT, before);
      if (changed) return;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error('the field did not take the file');
  };
  // The field holding `before`, then the file opened or dropped on it, until the view has taken it.
  const takeFile = async (how, file, before) => {
    await app.fill(INPUT, before);
    if (how === 'open') {
      await openFile(file);
    } else {
      await app.dropFile(INPUT, file);
    }
    await settled(before);
  };
  const pressAndWait = async (button) => {
    await app.click(button);
    await app.waitFor(`${button}:not([disabled])`);
  };
  const saveStatus = () => app.waitFor(() => {
    const status = document.querySelector('.save-status');
    return status?.textContent &&
        {text: status.textContent, failed: status.classList.contains('failed')};
  }, {timeout: 60000});

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'JSON 格式化');
  });

  test('every encoding, opened and dropped, becomes the field\'s text', async () => {
    fs.mkdirSync(folder(), {recursive: true});
    const gb = path.join(folder(), 'gb18030.txt');
    execFileSync(
        'sh', ['-c', `printf '%s' "$1" | iconv -f UTF-8 -t GB18030 > "$2"`, 'sh', GB_TEXT, gb]);
    const files =
        [...ENCODED.map(([name, bytes, text]) => [write(name, bytes), text]), [gb, GB_TEXT]];
    for (const [file, text] of files) {
      for (const how of ['open', 'drop']) {
        await takeFile(how, file, 'before');
        assert.equal(await fieldText(), text, `${how} ${path.basename(file)}`);
        assert.equal(await errorLine(), null);
      }
    }
    assert.equal(app.fileDialogQuestion(), 'open');
  });

  test('a refused file leaves the field as it was and says why', async () => {
    for (const [name, bytes, message] of REFUSED) {
      const file = write(name, bytes);
      for (const how of ['open', 'drop']) {
        await takeFile(how, file, '{"kept": true}');
        assert.equal(await errorLine(), message, `${how} ${name}`);
        assert.equal(await fieldText(), '{"kept": true}');
      }
    }
    // A cancelled dialog changes nothing.
    await app.execute(() => document.getElementById('json-fmt-error').classList.remove('visible'));
    await openFile(null);
    await app.waitFor(() => !document.querySelector('#json-fmt-input-open[disabled]'));
    assert.equal(await fieldText(), '{"kept": true}');
  });

  test('a result is saved under the tool\'s name where the dialog says', async () => {
    await app.fill(INPUT, '{"a":[1,"中"]}');
    await pressAndWait('#json-fmt-format-btn');
    const target = path.join(folder(), 'out.json');
    fs.mkdirSync(folder(), {recursive: true});
    app.answerFileDialog(target);
    await app.click('#json-fmt-result .save-btn');
    assert.deepEqual(await saveStatus(), {text: `已保存到 ${target}`, failed: false});
    assert.equal(app.fileDialogQuestion(), 'save formatted.json');
    assert.equal(
        fs.readFileSync(target, 'utf8'),
        await app.execute(
            () => document.querySelector('#json-fmt-result .tool-result-content').textContent));
  });

  test('a save into a full folder says so and leaves the old file intact', async (t) => {
    const full = path.join(app.dirs.root, 'full');
    fs.mkdirSync(full, {recursive: true});
    const mounted = spawnSync('mount', ['-t', 'tmpfs', '-o', 'size=64k', 'tmpfs', full]);
    if (mounted.status !== 0) {
      t.skip('cannot mount a small tmpfs here');
      return;
    }
    try {
      const target = path.join(full, 'formatted.json');
      fs.writeFileSync(target, 'the old file');
      await app.fill(INPUT, JSON.stringify({items: Array.from({length: 20000}, (_, i) => i)}));
      await pressAndWait('#json-fmt-format-btn');
      app.answerFileDialog(target);
      await app.click('#json-fmt-result .save-btn');
      const status = await saveStatus();
      assert.deepEqual(status, {text: `无法写入文件 ${target}：磁盘空间不足`, failed: true});
      assert.equal(fs.readFileSync(target, 'utf8'), 'the old file');
      assert.deepEqual(fs.readdirSync(full), ['formatted.json']);

      // A picture into a folder with no room left: the message in the view's error line.
      const filler = fs.openSync(path.join(full, 'filler'), 'w');
      try {
        for (;;) fs.writeSync(filler, Buffer.alloc(4096));
      } catch (error) {
        assert.equal(error.code, 'ENOSPC');
      }
      fs.closeSync(filler);
      await openTool(app, '二维码生成');
      await app.fill('#qr-input', 'https://example.com');
      await pressAndWait('#qr-generate-btn');
      const picture = path.join(full, 'qrcode.png');
      app.answerFileDialog(picture);
      await app.click('#qr-download-btn');
      const message = await app.waitFor(() => {
        const line = document.getElementById('qr-error');
        return line.classList.contains('visible') && line.textContent;
      });
      assert.equal(message, `无法写入文件 ${picture}：磁盘空间不足`);
      assert.equal(app.fileDialogQuestion(), 'save qrcode.png');
      assert.deepEqual(fs.readdirSync(full).sort(), ['filler', 'formatted.json']);
    } finally {
      spawnSync('umount', [full]);
    }
  });

  // A JSON file above the threshold, written once for the tests that need it.
  let largeFile = null;
  const large = () => {
    if (largeFile) return largeFile;
    const rows =
        Array.from({length: LARGE_ROWS}, (_, id) => ({id, name: `row ${id}`, tags: ['a', 'b']}));
    largeFile = write('large.json', JSON.stringify({rows}));
    assert.ok(fs.statSync(largeFile).size > 16 * 1024 * 1024);
    return largeFile;
  };

  test(
      'a large file stands in the field by name and size and is formatted and minified in the host',
      async () => {
        const file = large();
        await app.fill(INPUT, 'typed before');
        await openFile(file);
        await app.waitFor(() => document.getElementById('json-fmt-input-file'));
        const card = await app.execute(
            () => ({
              shown: getComputedStyle(document.getElementById('json-fmt-input')).display,
              name: document.querySelector('#json-fmt-input-file .field-file-name').textContent,
              size: document.querySelector('#json-fmt-input-file .field-file-size').textContent,
            }));
        const mb = (fs.statSync(file).size / 1024 / 1024).toFixed(1);
        assert.deepEqual(card, {shown: 'none', name: 'large.json', size: `${mb} MB`});
        for (const [button, jqArgs, saved] of [
                 ['#json-fmt-format-btn', ['.'], 'formatted.json'],
                 ['#json-fmt-minify-btn', ['-c', '.'], 'minified.json'],
        ]) {
          await pressAndWait(button);
          const shown = await app.execute(
              () => ({
                note: document.querySelector('#json-fmt-result .tool-field-note')?.textContent,
                start: document.querySelector('#json-fmt-result .tool-result-content')
                           ?.textContent.slice(0, 9),
                error: document.getElementById('json-fmt-error').textContent,
              }));
          assert.equal(shown.error, '');
          assert.match(
              shown.note, /^结果共 [\d.]+ MB，仅显示开头；保存可得完整结果$/);
          assert.equal(shown.start, jqArgs.length === 1 ? '{\n  "rows' : '{"rows":[');
          const target = path.join(folder(), saved);
          app.answerFileDialog(target);
          await app.click('#json-fmt-result .save-btn');
          assert.deepEqual(await saveStatus(), {text: `已保存到 ${target}`, failed: false});
          const expected = execFileSync('jq', [...jqArgs, file], {maxBuffer: Infinity});
          assert.ok(
              Buffer.concat([fs.readFileSync(target), Buffer.from('\n')]).equals(expected), saved);
          fs.rmSync(target);
        }
        // Taking the file away gives the field back as it was.
        await app.click('#json-fmt-input-file .field-file-remove');
        assert.deepEqual(
            await app.execute(
                () => ({
                  shown: getComputedStyle(document.getElementById('json-fmt-input')).display,
                  card: document.getElementById('json-fmt-input-file') !== null,
                })),
            {shown: 'block', card: false});
        assert.equal(await fieldText(), 'typed before');
      });

  test(
      'a result on a large file is kept for the run only, the typed text across a restart',
      async () => {
        await app.fill(INPUT, 'typed before');
        await openFile(large());
        await app.waitFor(() => document.getElementById('json-fmt-input-file'));
        await pressAndWait('#json-fmt-format-btn');
        await app.waitFor('#json-fmt-result .tool-field-note');
        // The kept fields are written half a second after the change; a read queued after the
        // write comes back once the host has it.
        await app.execute(() => window.__clock.tick(500));
        await app.executeAsync(() => quillbarn.readKept('settings'));
        await app.restart();
        await openTool(app, 'JSON 格式化');
        await app.waitFor(() => document.getElementById('json-fmt-input').value === 'typed before');
        assert.equal(
            await app.execute(() => document.getElementById('json-fmt-result').innerHTML), '');
      });

  test('a large file is hashed in the host as sha256sum hashes it', async () => {
    const file = large();
    await openTool(app, '哈希/校验和');
    app.answerFileDialog(file);
    await app.click('#hash-input-open');
    await app.waitFor(() => document.getElementById('hash-input-file'));
    await pressAndWait('#hash-calc-btn');
    const digest = await app.execute(
        () => document.querySelector('#hash-result .tool-result-content')?.textContent ??
            document.getElementById('hash-error').textContent);
    assert.equal(digest, execFileSync('sha256sum', [file], {encoding: 'utf8'}).split(' ')[0]);
  });


  test('two large files are compared in the host as diff compares them', async () => {
    const lines = Array.from({length: 1200000}, (_, i) => `line ${i} of the text`);
    const a = write('a.txt', `${lines.join('\n')}\n`);
    lines[600000] = 'a changed line';
    lines.push('an added line');
    const b = write('b.txt', `${lines.join('\n')}\n`);
    assert.ok(fs.statSync(a).size > 16 * 1024 * 1024);
    await openTool(app, '文本对比');
    // One dialog at a time: each answer is taken by the dialog it was written for.
    app.answerFileDialog(a);
    await app.click('#diff-input-a-open');
    await app.waitFor('#diff-input-a-file');
    app.answerFileDialog(b);
    await app.click('#diff-input-b-open');
    await app.waitFor('#diff-input-b-file');
    await app.click('#diff-compare-btn');
    const summary = await app.waitFor(
        () => document.querySelector('#diff-result .diff-summary')?.textContent ||
            document.querySelector('#diff-error.visible')?.textContent,
        {timeout: 60000});
    const diff = spawnSync('diff', [a, b], {encoding: 'utf8', maxBuffer: Infinity}).stdout;
    const count = (mark) => diff.split('\n').filter((line) => line.startsWith(mark)).length;
    assert.equal(summary, `新增 ${count('> ')} 行，删除 ${count('< ')} 行`);
  });
});

// A drop with the pointer, from another window as from a file manager, on a display of its own:
// the pointer is the display's, and other tests' windows stand where this one does.
describe('a file dropped from another window', () => {
  const app = useApp({injectScript: fakeClock, ownDisplay: true});

  test('is opened by the host, large or not', async () => {
    await openTool(app, 'JSON 格式化');
    const folder = path.join(app.dirs.root, 'files');
    fs.mkdirSync(folder);
    const utf16 = path.join(folder, ENCODED[2][0]);
    fs.writeFileSync(utf16, ENCODED[2][1]);
    const large = path.join(folder, 'large.json');
    fs.writeFileSync(large, JSON.stringify({rows: 'x'.repeat(17 * 1024 * 1024)}));
    await app.fill(INPUT, 'before');
    await app.dragFileWithPointer(INPUT, utf16);
    await app.waitFor(() => document.getElementById('json-fmt-input').value !== 'before');
    assert.equal(await app.execute(() => document.getElementById('json-fmt-input').value), TEXT);
    await app.dragFileWithPointer(INPUT, large);
    await app.waitFor(() => document.getElementById('json-fmt-input-file'));
    assert.equal(await app.text('#json-fmt-input-file .field-file-name'), 'large.json');
    await app.click('#json-fmt-input-file .field-file-remove');
    assert.equal(await app.execute(() => document.getElementById('json-fmt-input').value), TEXT);
  });
});
