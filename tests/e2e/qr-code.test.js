// "二维码生成" in the real window: the code is made by the host and shown as a picture that reads
// back as the trimmed text (decoded with zbarimg, as made and as drawn at its shown size), saved
// as qrcode.png, and refused with a message when the text is empty or too long.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const GENERATE = '#qr-generate-btn';
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quillbarn-qr-'));

// The text of the one QR code in a picture file.
function readQr(file) {
  return execFileSync(
             'zbarimg', ['--quiet', '--raw', file],
             {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore']})
      .replace(/\n$/, '');
}

describe('二维码生成', () => {
  const app = useApp({injectScript: fakeClock});

  const state = () => app.execute(() => {
    const error = document.getElementById('qr-error');
    const image = document.querySelector('#qr-result img');
    return {
      error: error.classList.contains('visible') ? error.textContent : null,
      src: image ? image.getAttribute('src') : null,
    };
  });
  const generate = async (text) => {
    await app.fill('#qr-input', text);
    await app.click(GENERATE);
    await app.waitFor(`${GENERATE}:not([disabled])`);
    return state();
  };
  // The picture's own bytes, written to a file.
  const savePicture = (src, name) => {
    const file = path.join(scratch, name);
    fs.writeFileSync(file, Buffer.from(src.replace(/^data:image\/png;base64,/, ''), 'base64'));
    return file;
  };

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '二维码生成');
  });
  after(() => fs.rmSync(scratch, {recursive: true, force: true}));

  test('the view as built', async () => {
    const view =
        await app.execute(() => ({
                            label: document.querySelector('.tool-form-label').textContent,
                            placeholder: document.getElementById('qr-input').placeholder,
                            button: document.getElementById('qr-generate-btn').textContent.trim(),
                            result: document.getElementById('qr-result').innerHTML,
                          }));
    assert.deepEqual(view, {
      label: '输入文本或链接',
      placeholder: 'https://example.com',
      button: '生成二维码',
      result: '',
    });
    assert.deepEqual(await state(), {error: null, src: null});
  });

  test('the picture reads back as the trimmed text and is shown at 200 by 200', async () => {
    const cases = [
      ['https://example.com/a b?x=1&y=2#z', 'https://example.com/a b?x=1&y=2#z'],
      ['  \u3000匠匣 = 工具+箱 / 100%\n\t', '匠匣 = 工具+箱 / 100%'],
      ['WIFI:S:home;T:WPA;P:secret;;', 'WIFI:S:home;T:WPA;P:secret;;'],
    ];
    for (const [index, [typed, encoded]] of cases.entries()) {
      const {error, src} = await generate(typed);
      assert.equal(error, null);
      // Made here: nothing is fetched from anywhere.
      assert.match(src, /^data:image\/png;base64,/);
      assert.equal(readQr(savePicture(src, `shown-${index}.png`)), encoded);
    }
    const panel = await app.execute(() => {
      const image = document.querySelector('#qr-result img');
      const box = image.getBoundingClientRect();
      const caption = image.nextElementSibling;
      return {
        title: document.querySelector('#qr-result .tool-result-header').textContent.trim(),
        alt: image.alt,
        size: [box.width, box.height],
        radius: getComputedStyle(image).borderRadius,
        caption: [
          caption.textContent, getComputedStyle(caption).fontSize,
          Math.round(caption.getBoundingClientRect().top - box.bottom)
        ],
        complete: image.complete && image.naturalWidth >= 200,
        copyButtons: document.querySelectorAll('#qr-result .copy-btn').length,
        download: document.getElementById('qr-download-btn').textContent.trim(),
      };
    });
    assert.deepEqual(panel, {
      title: '二维码',
      alt: 'QR Code',
      size: [200, 200],
      radius: '8px',
      caption: ['扫描二维码访问', '13px', 12],
      complete: true,
      copyButtons: 0,
      download: '下载 PNG',
    });
    // Drawn at the size it is shown, pixel for pixel, it still scans.
    const drawn = await app.execute(() => {
      const canvas = document.createElement('canvas');
      canvas.width = canvas.height = 200;
      const context = canvas.getContext('2d');
      context.imageSmoothingEnabled = false;
      context.drawImage(document.querySelector('#qr-result img'), 0, 0, 200, 200);
      return canvas.toDataURL('image/png');
    });
    assert.equal(readQr(savePicture(drawn, 'drawn.png')), cases.at(-1)[1]);
  });

  test('the same text gives the same picture', async () => {
    const first = await generate('匠匣');
    const second = await generate(' 匠匣 ');
    assert.equal(second.src, first.src);
  });

  test('下载 PNG saves the picture as qrcode.png', async () => {
    const {src} = await generate('https://example.com/下载');
    await app.click('#qr-download-btn');
    const saved = path.join(app.dirs.downloads, 'qrcode.png');
    await app.waitFor(async () => true);
    const deadline = Date.now() + 10000;
    while (!fs.existsSync(saved) && Date.now() < deadline) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.deepEqual(
        fs.readFileSync(saved), Buffer.from(src.replace(/^data:image\/png;base64,/, ''), 'base64'));
    assert.equal(readQr(saved), 'https://example.com/下载');
  });

  test('an empty or too long text shows its message and keeps the earlier picture', async () => {
    const {src: kept} = await generate('kept');
    const cases = [
      ['', '请输入文本或链接'],
      [' \n\t\u3000\ufeff', '请输入文本或链接'],
      ['x'.repeat(2332), '文本过长，无法生成二维码'],
      ['匣'.repeat(777), '文本过长，无法生成二维码'],
    ];
    for (const [text, message] of cases) {
      assert.deepEqual(await generate(text), {error: message, src: kept}, text.slice(0, 10));
    }
    const longest = await generate('x'.repeat(2331));
    assert.equal(longest.error, null);
    assert.equal(readQr(savePicture(longest.src, 'longest.png')), 'x'.repeat(2331));
  });
});
