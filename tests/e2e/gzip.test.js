// "GZip 压缩/解压" in the real window: 压缩 gives Base64 GZip, and 解压 gives the text back
// exactly; every message.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {gunzipSync, gzipSync} from 'node:zlib';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const COMPRESS = '#gzip-compress-btn';
const DECOMPRESS = '#gzip-decompress-btn';

describe('GZip 压缩/解压', () => {
  const app = useApp({injectScript: fakeClock});
  const {press, run} = textTool(app, 'gzip');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'GZip 压缩/解压');
  });

  test('the view as built', async () => {
    const view = await app.execute(() => ({
                                     label: document.querySelector('.tool-form-label').textContent,
                                     placeholder: document.getElementById('gzip-input').placeholder,
                                     buttons: [...document.querySelectorAll('.tool-btn')].map(
                                         (button) => [button.id, button.textContent.trim()]),
                                   }));
    assert.deepEqual(view, {
      label: '输入文本',
      placeholder: '输入要压缩的文本内容',
      buttons: [['gzip-compress-btn', '压缩'], ['gzip-decompress-btn', '解压']],
    });
  });

  test('压缩 gives Base64 GZip that any reader reads, and 解压 gives the text back', async () => {
    // The longest stays under the length from which a panel shows its text row by row.
    for (const text of ['a', '   ', '匠匣\n  第二行\u00a0😀', 'x'.repeat(19000)]) {
      const {error, result} = await run(COMPRESS, text);
      assert.equal(error, null);
      assert.match(result, /^H4sI/);
      assert.equal(gunzipSync(Buffer.from(result, 'base64')).toString('utf8'), text);
      // Copied from the panel as a user would, with white space around it.
      assert.deepEqual(await run(DECOMPRESS, `\n ${result} \n`), {error: null, result: text});
    }
  });

  test('a lone surrogate comes back as U+FFFD', async () => {
    await app.execute(() => {
      document.getElementById('gzip-input').value = `a${String.fromCharCode(0xd800)}b`;
    });
    const compressed = (await press(COMPRESS)).result;
    assert.deepEqual(await run(DECOMPRESS, compressed), {error: null, result: 'a\ufffdb'});
  });

  test('members that gzip wrote one after another decompress as gzip -d reads them', async () => {
    // printf 'hello\n' | gzip -n, then printf 'second' | gzip -n
    const members = Buffer.concat([
      Buffer.from('H4sIAAAAAAAAA8tIzcnJ5wIAIDA6NgYAAAA=', 'base64'),
      Buffer.from('H4sIAAAAAAAAAytOTc7PSwEAaREftgYAAAA=', 'base64'),
    ]);
    assert.deepEqual(
        await run(DECOMPRESS, members.toString('base64')), {error: null, result: 'hello\nsecond'});
  });

  test('every message, and a failure leaves the panel in place', async () => {
    const kept = (await run(COMPRESS, 'kept')).result;
    const notUtf8 = 'H4sIAAAAAAAAA/sPAAAAAP8BAAAA';  // the single byte 0xFF
    const cut = kept.slice(0, 20);
    // A few hundred kilobytes that would expand past 256 MiB.
    const bomb = gzipSync(Buffer.alloc(257 * 1024 * 1024), {level: 9}).toString('base64');
    const cases = [
      [COMPRESS, '', '请输入要压缩的文本'],
      [DECOMPRESS, '', '请输入要解压的 Base64 数据'],
      [DECOMPRESS, '   \n', '请输入要解压的 Base64 数据'],
      [DECOMPRESS, '@@@@', '解压失败: 输入不是有效的 Base64 编码'],
      [DECOMPRESS, 'YWJj', '解压失败: 数据不是有效的 GZip 格式'],
      [DECOMPRESS, cut, '解压失败: 数据不是有效的 GZip 格式'],
      [DECOMPRESS, notUtf8, '解压失败: 解压结果不是有效的 UTF-8 文本'],
      [DECOMPRESS, bomb, '解压失败: 解压后的数据过大'],
    ];
    for (const [button, input, error] of cases) {
      assert.deepEqual(await run(button, input), {error, result: kept}, `${button} ${input}`);
    }
  });
});
