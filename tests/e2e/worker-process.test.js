// Commands in the host's worker process, in the real window: a long command cancelled with the
// "取消" beside its busy button (a picture's compression with its progress shown), a worker that
// dies in the middle of a command, and a command beyond the worker's memory bound. In each the
// input stays, the window lives on, and the next command works.
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));
const VERIFY = '#bcrypt-verify-btn';
const CANCEL = '#bcrypt-verify-btn-cancel';
// A hash of cost 20 takes minutes to check.
const SLOW_HASH = '$2b$20$abcdefghijklmnopqrstuuabcdefghijklmnopqrstuvwxyz01234';
const WORKER_FAILED = '处理失败：输入过大或内容异常，已恢复';

// The CRC-32 of a PNG chunk (Node's zlib.crc32 is newer than Debian's Node).
const crcTable = Array.from({length: 256}, (_, n) => {
  let crc = n;
  for (let bit = 0; bit < 8; bit++) crc = (crc >>> 1) ^ (0xEDB88320 & -(crc & 1));
  return crc >>> 0;
});
function crc32(bytes) {
  let crc = ~0;
  for (const byte of bytes) crc = (crc >>> 8) ^ crcTable[(crc ^ byte) & 0xFF];
  return ~crc >>> 0;
}

// A PNG of random RGB pixels, which no encoder makes smaller: compressing it takes a while.
function noisePng(width, height) {
  const chunk = (type, data) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([Buffer.from(type), data])));
    return Buffer.concat([length, Buffer.from(type), data, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  const row = width * 3 + 1;
  const pixels = crypto.randomBytes(row * height);
  for (let y = 0; y < height; y++) pixels[y * row] = 0;
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(pixels, {level: 0})), chunk('IEND', Buffer.alloc(0))
  ]);
}

// The worker processes of the app.
function workers(app) {
  return app.appProcesses().filter((pid) => {
    try {
      return fs.readFileSync(`/proc/${pid}/comm`, 'utf8').trim() === 'quillbarn-worke';
    } catch {
      return false;
    }
  });
}

describe('a command in the worker process', () => {
  const app = useApp({injectScript: fakeClock});

  const viewState = () => app.execute(() => {
    const error = document.getElementById('bcrypt-error');
    const panel = document.querySelector('#bcrypt-result .tool-result-content');
    return {
      error: error.classList.contains('visible') ? error.textContent : null,
      result: panel ? panel.textContent : null,
      password: document.getElementById('bcrypt-input').value,
      hash: document.getElementById('bcrypt-hash-input').value,
      busy: document.querySelector('#bcrypt-verify-btn').disabled,
      cancel: document.querySelector('#bcrypt-verify-btn-cancel') !== null,
    };
  });

  // Checks `password` against a quick hash made for it, so the view shows 密码匹配.
  async function verifyQuickly(password) {
    await app.fill('#bcrypt-input', password);
    await app.execute(() => {
      const slider = document.getElementById('bcrypt-rounds');
      slider.value = '4';
      slider.dispatchEvent(new Event('input', {bubbles: true}));
    });
    await app.click('#bcrypt-hash-btn');
    await app.waitFor('#bcrypt-hash-btn:not([disabled])');
    const hash = await app.text('#bcrypt-result .tool-result-content');
    await app.fill('#bcrypt-hash-input', hash);
    await app.click(VERIFY);
    await app.waitFor(`${VERIFY}:not([disabled])`);
    return viewState();
  }

  // Starts checking the slow hash; a second on, the busy button has its "取消" beside it.
  async function startSlowCheck() {
    await app.fill('#bcrypt-hash-input', SLOW_HASH);
    await app.click(VERIFY);
    await app.execute(() => window.__clock.tick(900));
    assert.equal((await viewState()).cancel, false);
    await app.execute(() => window.__clock.tick(100));
    assert.equal((await viewState()).cancel, true);
  }

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'Bcrypt 哈希');
  });

  test('取消 ends a long command and leaves the input and the earlier result', async () => {
    const before = await verifyQuickly('马 correct');
    assert.equal(before.result, '密码匹配');
    await startSlowCheck();
    assert.equal((await viewState()).busy, true);
    await app.click(CANCEL);
    await app.waitFor(`${VERIFY}:not([disabled])`);
    assert.deepEqual(await viewState(), {...before, hash: SLOW_HASH});
    assert.equal((await verifyQuickly('马 correct')).result, '密码匹配');
  });

  test('取消 ends a long compression whose progress shows beside it', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'quillbarn-worker-'));
    after(() => fs.rmSync(folder, {recursive: true, force: true}));
    const large = path.join(folder, 'noise.png');
    const small = path.join(folder, 'small.png');
    fs.writeFileSync(large, noisePng(5000, 5000));
    fs.writeFileSync(small, noisePng(16, 16));
    await openTool(app, '图片压缩');
    await app.type('#img-compress-input', large);
    await app.click('#img-compress-btn');
    await app.execute(() => window.__clock.tick(1000));
    assert.ok(await app.execute(() => document.getElementById('img-compress-btn-cancel')));
    // The progress is asked for twice a second; it is there once the encoding has begun.
    const progress = await app.waitFor(() => {
      window.__clock.tick(500);
      return document.getElementById('img-compress-btn-progress')?.textContent;
    }, {timeout: 30000});
    assert.match(progress, /^已完成 \d+%$/);
    await app.click('#img-compress-btn-cancel');
    await app.waitFor('#img-compress-btn:not([disabled])');
    assert.deepEqual(
        await app.execute(
            () => ({
              error: document.getElementById('img-compress-error').classList.contains('visible'),
              result: document.getElementById('img-compress-result').innerHTML,
              offered: document.querySelector('#img-compress-btn-cancel, .tool-progress'),
            })),
        {error: false, result: '', offered: null});
    await app.type('#img-compress-input', small);
    await app.click('#img-compress-btn');
    await app.waitFor('#img-compress-result .picture-pair', {timeout: 30000});
  });

  test('a worker that dies mid-command fails only that command', async () => {
    await app.fill('#bcrypt-input', 'stone');
    await startSlowCheck();
    const running = workers(app);
    assert.ok(running.length > 0);
    for (const pid of running) process.kill(pid, 'SIGKILL');
    await app.waitFor(`${VERIFY}:not([disabled])`);
    assert.deepEqual(await viewState(), {
      error: WORKER_FAILED,
      result: null,
      password: 'stone',
      hash: SLOW_HASH,
      busy: false,
      cancel: false,
    });
    assert.equal((await verifyQuickly('stone')).result, '密码匹配');
    assert.ok(workers(app).every((pid) => !running.includes(pid)), 'new workers serve');
  });
});

describe('a command beyond the worker memory bound', () => {
  const app = useApp({injectScript: fakeClock, env: {QUILLBARN_WORKER_MEMORY_MB: '150'}});

  const format = async () => {
    await app.click('#json-fmt-format-btn');
    await app.waitFor('#json-fmt-format-btn:not([disabled])', {timeout: 30000});
    return app.execute(() => {
      const error = document.getElementById('json-fmt-error');
      return {
        error: error.classList.contains('visible') ? error.textContent : null,
        inputLength: document.getElementById('json-fmt-input').value.length,
      };
    });
  };

  test('fails with the message, and the window and the next command live on', async () => {
    await openTool(app, 'JSON 格式化');
    const length = await app.execute(() => {
      const records = Array.from({length: 500000}, (_, i) => ({a: [1, 2, 3], b: `x${i}`}));
      const field = document.getElementById('json-fmt-input');
      field.value = JSON.stringify(records);
      field.dispatchEvent(new Event('input', {bubbles: true}));
      return field.value.length;
    });
    assert.deepEqual(await format(), {error: '内存不足，无法完成操作', inputLength: length});
    await app.fill('#json-fmt-input', '[1]');
    assert.deepEqual(await format(), {error: null, inputLength: 3});
    assert.equal(await app.text('#json-fmt-result .tool-result-content'), '[\n  1\n]');
  });
});
