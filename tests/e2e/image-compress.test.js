// "图片压缩" in the real window: pictures chosen in the file field travel to the host as bytes
// and come back as downloads that land in the download folder and decode; the panel's figures,
// every message, a PNG that would only grow, and a JPEG's orientation applied to its pixels.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {before, beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

// A picture drawn and encoded by the page's own canvas, as base64: flat areas of colour, or
// noise that no encoder can squeeze.
function drawPicture(type, width, height, kind, quality) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  if (kind === 'noise') {
    const image = context.createImageData(width, height);
    let seed = 12345;
    for (let i = 0; i < image.data.length; i++) {
      seed = (seed * 1103515245 + 12345) >>> 0;
      image.data[i] = i % 4 === 3 ? 255 : seed >>> 24;
    }
    context.putImageData(image, 0, 0);
  } else {
    // Quadrants red, green / blue, white.
    const colours = ['#ff0000', '#00ff00', '#0000ff', '#ffffff'];
    colours.forEach((colour, i) => {
      context.fillStyle = colour;
      context.fillRect((i % 2) * width / 2, Math.floor(i / 2) * height / 2, width / 2, height / 2);
    });
  }
  return new Promise((resolve) => canvas.toBlob(resolve, type, quality))
      .then((blob) => blob.arrayBuffer())
      .then((buffer) => {
        let text = '';
        const bytes = new Uint8Array(buffer);
        for (let i = 0; i < bytes.length; i += 0x8000) {
          text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        }
        return btoa(text);
      });
}

// Width, height and the RGBA pixels (as a digest of equality, their sum and a few samples) of
// picture bytes given as base64, decoded by the page.
function decodePicture(base64) {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  return createImageBitmap(new Blob([bytes]), {imageOrientation: 'none'}).then((bitmap) => {
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    let hash = 0;
    for (let i = 0; i < data.length; i++) hash = (hash * 31 + data[i]) >>> 0;
    const at = (x, y) =>
        Array.from(data.subarray((y * bitmap.width + x) * 4, (y * bitmap.width + x) * 4 + 3));
    return {
      width: bitmap.width,
      height: bitmap.height,
      hash,
      topLeft: at(Math.floor(bitmap.width / 4), Math.floor(bitmap.height / 4)),
    };
  });
}

const crcTable = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// The PNG padded before its IEND with a private ancillary chunk to exactly `size` bytes.
function padPng(png, size) {
  const dataLength = size - png.length - 12;
  const chunk = Buffer.alloc(dataLength + 12);
  chunk.writeUInt32BE(dataLength, 0);
  chunk.write('quIl', 4, 'latin1');
  chunk.writeUInt32BE(crc32(chunk.subarray(4, 8 + dataLength)), 8 + dataLength);
  return Buffer.concat([png.subarray(0, png.length - 12), chunk, png.subarray(png.length - 12)]);
}

// The JPEG with an Exif segment giving `orientation`, right after its start-of-image marker.
function withOrientation(jpeg, orientation) {
  const tiff = Buffer.from([
    0x4d, 0x4d, 0, 0x2a, 0, 0, 0,           8, 0, 1, 0x01, 0x12, 0,
    3,    0,    0, 0,    1, 0, orientation, 0, 0, 0, 0,    0,    0,
  ]);
  const payload = Buffer.concat([Buffer.from('Exif\0\0', 'latin1'), tiff]);
  const header = Buffer.from([0xff, 0xe1, 0, 0]);
  header.writeUInt16BE(payload.length + 2, 2);
  return Buffer.concat([jpeg.subarray(0, 2), header, payload, jpeg.subarray(2)]);
}

describe('图片压缩', () => {
  const app = useApp({injectScript: fakeClock});
  const files = {};

  before(async () => {
    const folder = fs.mkdtempSync(path.join(app.dirs.root, 'pictures-'));
    const make = async (name, ...args) => {
      const bytes = Buffer.from(await app.executeAsync(drawPicture, ...args), 'base64');
      files[name] = path.join(folder, name);
      fs.writeFileSync(files[name], bytes);
      return bytes;
    };
    await app.load('/index.html');
    const flat = await make('flat.png', 'image/png', 300, 200, 'flat');
    await make('photo.jpg', 'image/jpeg', 400, 300, 'noise', 0.95);
    const upright = await make('quadrants.jpg', 'image/jpeg', 64, 32, 'flat', 0.95);
    files['turned.jpg'] = path.join(folder, 'turned.jpg');
    fs.writeFileSync(files['turned.jpg'], withOrientation(upright, 6));
    files['one-mebibyte.png'] = path.join(folder, 'one-mebibyte.png');
    fs.writeFileSync(files['one-mebibyte.png'], padPng(flat, 1024 * 1024));
    files['words.png'] = path.join(folder, 'words.png');
    fs.writeFileSync(files['words.png'], 'not a picture at all');
  });

  // Each test starts from an empty download folder, so every name it waits for is its own.
  beforeEach(async () => {
    for (const name of fs.readdirSync(app.dirs.downloads)) {
      fs.rmSync(path.join(app.dirs.downloads, name), {force: true});
    }
    await reloadPage(app);
    await openTool(app, '图片压缩');
  });

  const downloads = () =>
      fs.readdirSync(app.dirs.downloads).filter((name) => !name.includes('.wkdownload'));

  const waitForDownload = async (name) => {
    const file = path.join(app.dirs.downloads, name);
    await app.waitFor(async () => true);
    const deadline = Date.now() + 20000;
    while (!fs.existsSync(file) || downloads().some((entry) => entry.startsWith(`${name}.`))) {
      if (Date.now() > deadline) throw new Error(`no download ${name}: ${downloads()}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return fs.readFileSync(file);
  };

  const viewState = () => app.execute(() => {
    const error = document.getElementById('img-compress-error');
    const panel = document.querySelector('#img-compress-result .tool-result');
    return {
      error: error.classList.contains('visible') ? error.textContent : null,
      header: panel?.querySelector('.tool-result-header').textContent.trim() ?? null,
      lines: panel ?
          [...panel.querySelectorAll('.tool-result-content > div')].map((d) => d.textContent) :
          null,
    };
  });

  const setQuality = (quality) => app.execute((value) => {
    const slider = document.getElementById('img-quality');
    slider.value = String(value);
    slider.dispatchEvent(new Event('input', {bubbles: true}));
  }, quality);

  // Chooses the file (when given), presses the button and waits until the view is done.
  const compress = async (file) => {
    if (file) await app.type('#img-compress-input', file);
    await app.click('#img-compress-btn');
    await app.waitFor('#img-compress-btn:not([disabled])', {timeout: 60000});
    return viewState();
  };

  const decode = (bytes) => app.executeAsync(decodePicture, bytes.toString('base64'));

  const figures = (original, compressed) => {
    const kb = (bytes) => (Math.round(bytes * 10 / 1024) / 10).toFixed(1);
    const percent = Math.max(0, Math.round((1 - compressed / original) * 100));
    return [`原始大小: ${kb(original)} KB`, `压缩后: ${kb(compressed)} KB`, `压缩率: ${percent}%`];
  };

  test('the view as built, and the slider\'s value following it', async () => {
    const view = await app.execute(() => {
      const field = document.getElementById('img-compress-input');
      const slider = document.getElementById('img-quality');
      return {
        labels:
            [...document.querySelectorAll('.tool-form-label')].map((label) => label.textContent),
        field: [field.type, field.accept, field.multiple],
        slider: [slider.min, slider.max, slider.step, slider.value],
        value: document.getElementById('img-quality-value').textContent,
        button: document.getElementById('img-compress-btn').textContent.trim(),
        result: document.getElementById('img-compress-result').innerHTML,
      };
    });
    assert.deepEqual(view, {
      labels: ['选择图片', '压缩质量'],
      field: ['file', 'image/png,image/jpeg', false],
      slider: ['10', '100', '1', '80'],
      value: '80%',
      button: '压缩并下载',
      result: '',
    });
    await setQuality(37);
    assert.equal(await app.text('#img-quality-value'), '37%');
  });

  test('the chooser is the app\'s own: 选择文件 and the chosen name', async () => {
    const chooser = () => app.execute(
        () => ({
          button: document.querySelector('.file-chooser-btn').textContent.trim(),
          forField: document.querySelector('.file-chooser-btn').htmlFor,
          name: document.getElementById('img-compress-input-name').textContent,
          nativeSeen:
              document.getElementById('img-compress-input').getBoundingClientRect().width > 1,
        }));
    assert.deepEqual(await chooser(), {
      button: '选择文件',
      forField: 'img-compress-input',
      name: '未选择文件',
      nativeSeen: false,
    });
    await app.type('#img-compress-input', files['flat.png']);
    assert.equal((await chooser()).name, 'flat.png');
  });

  test(
      'both pictures side by side with their sizes, where the file went, and its folder opened',
      async () => {
        const source = fs.readFileSync(files['flat.png']);
        await compress(files['flat.png']);
        const saved = await waitForDownload('compressed_flat.png');
        await app.waitFor('#img-open-folder-btn');
        const kb = (bytes) => (Math.round(bytes * 10 / 1024) / 10).toFixed(1);
        const view = await app.execute(async () => {
          const items = [...document.querySelectorAll('#img-compress-result .picture-pair-item')];
          const images = items.map((item) => item.querySelector('img'));
          await Promise.all(images.map((image) => image.decode()));
          const boxes = items.map((item) => item.getBoundingClientRect());
          return {
            captions: items.map((item) => item.querySelector('figcaption').textContent),
            drawn: images.map((image) => [image.naturalWidth, image.naturalHeight]),
            sideBySide: boxes[0].top === boxes[1].top && boxes[0].right < boxes[1].left,
            place: document.querySelector('#img-compress-saved .saved-path').textContent,
            button: document.getElementById('img-open-folder-btn').textContent.trim(),
          };
        });
        assert.deepEqual(view, {
          captions: [`原图 · ${kb(source.length)} KB`, `压缩后 · ${kb(saved.length)} KB`],
          drawn: [[300, 200], [300, 200]],
          sideBySide: true,
          place: path.join(app.dirs.downloads, 'compressed_flat.png'),
          button: '打开所在文件夹',
        });
        await app.click('#img-open-folder-btn');
        await app.waitForOpenedLinks(1);
        assert.deepEqual(app.openedLinks(), [app.dirs.downloads]);

        // The host opens the folder of a file it saved, and nothing else.
        const asked = [
          path.join(app.dirs.downloads, 'other.png'), app.dirs.downloads, '/etc/passwd',
          `${app.dirs.downloads}/../downloads/compressed_flat.png`
        ];
        const refused = await app.executeAsync(`const {invoke} = quillbarn;
            return Promise.all(${JSON.stringify(asked)}.map((file) =>
                invoke('open_download_folder', {path: file}).then(() => 'opened', (error) => error.message)));`);
        assert.deepEqual(refused, Array(4).fill('只能打开本程序保存的文件所在的文件夹'));
        assert.equal(app.openedLinks().length, 1);
      });

  test('no file chosen shows its message', async () => {
    assert.deepEqual(await compress(), {error: '请先选择图片', header: null, lines: null});
    assert.deepEqual(downloads(), []);
  });

  test('a PNG comes back smaller with the same pixels, whatever the quality', async () => {
    const source = fs.readFileSync(files['flat.png']);
    const shown = await compress(files['flat.png']);
    const saved = await waitForDownload('compressed_flat.png');
    assert.ok(saved.length < source.length, `${saved.length} < ${source.length}`);
    assert.deepEqual(
        shown, {error: null, header: '压缩完成', lines: figures(source.length, saved.length)});
    assert.deepEqual(await decode(saved), await decode(source));

    await setQuality(10);
    await compress();
    assert.deepEqual(await waitForDownload('compressed_flat (1).png'), saved);
  });

  test('a JPEG at quality 10 is markedly smaller than at 100', async () => {
    const source = fs.readFileSync(files['photo.jpg']);
    await setQuality(10);
    const low = await compress(files['photo.jpg']);
    const small = await waitForDownload('compressed_photo.jpg');
    await setQuality(100);
    const high = await compress();
    const large = await waitForDownload('compressed_photo (1).jpg');
    assert.ok(small.length * 3 < large.length, `${small.length} vs ${large.length}`);
    assert.deepEqual(low.lines, figures(source.length, small.length));
    assert.deepEqual(high.lines, figures(source.length, large.length));
    const picture = await decode(small);
    assert.deepEqual([picture.width, picture.height], [400, 300]);
  });

  test('a JPEG\'s orientation is applied to its pixels', async () => {
    await compress(files['turned.jpg']);
    const picture = await decode(await waitForDownload('compressed_turned.jpg'));
    // Stored 64 by 32 with red top left and blue bottom left; turned a quarter clockwise, blue
    // comes to the top left.
    assert.deepEqual([picture.width, picture.height], [32, 64]);
    const [red, green, blue] = picture.topLeft;
    assert.ok(blue > 200 && red < 60 && green < 60, String(picture.topLeft));
  });

  test('a PNG that would only grow is offered as it was, and said so', async () => {
    await compress(files['flat.png']);
    const once = await waitForDownload('compressed_flat.png');
    const again = path.join(app.dirs.root, 'again.png');
    fs.writeFileSync(again, once);
    const shown = await compress(again);
    assert.deepEqual(await waitForDownload('compressed_again.png'), once);
    const kb = (Math.round(once.length * 10 / 1024) / 10).toFixed(1);
    assert.deepEqual(shown.lines, [
      `原始大小: ${kb} KB`,
      `压缩后: ${kb} KB`,
      '压缩率: 0%',
      '重新编码不能使这张 PNG 更小，下载的是原图',
    ]);
  });

  test('a file of exactly 1 MiB is reported as 1024.0 KB', async () => {
    const shown = await compress(files['one-mebibyte.png']);
    const saved = await waitForDownload('compressed_one-mebibyte.png');
    assert.equal(shown.lines[0], '原始大小: 1024.0 KB');
    assert.deepEqual(shown.lines, figures(1024 * 1024, saved.length));
  });

  test('the byte channel answers failures with the host\'s message', async () => {
    const answers = await app.executeAsync(async () => {
      const post = (url, body) =>
          fetch(url, {method: 'POST', body})
              .then(async (response) => [response.status, await response.text()]);
      return [
        await post('/bytes/image_compress?args=' + encodeURIComponent('{"quality":5}'), 'x'),
        await post('/bytes/image_compress', 'x'),
        await post('/bytes/no_such_command?args=%7B%7D', 'x'),
        await post('/bytes/image_compress?args=' + encodeURIComponent('{"quality":80}'), 'GIF89a'),
        await fetch('/bytes/image_compress').then((response) => response.status),
      ];
    });
    assert.deepEqual(answers, [
      [422, '命令 image_compress 的参数 quality 必须是 10 到 100 之间的整数'],
      [422, '命令 image_compress 缺少参数 quality'],
      [422, '未知命令: no_such_command'],
      [422, '无法读取图片'],
      405,
    ]);
  });

  test('a file that is not a picture shows its message, keeping the earlier panel', async () => {
    const earlier = await compress(files['flat.png']);
    await waitForDownload('compressed_flat.png');
    const before = downloads().length;
    const shown = await compress(files['words.png']);
    assert.deepEqual(shown, {...earlier, error: '无法读取图片'});
    assert.equal(downloads().length, before);
  });
});
