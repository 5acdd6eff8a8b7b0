// A file too large for its field runs in the host's worker process, in the real window: its
// progress shows beside the busy button, a worker killed under it fails only that command with the
// message, "取消" ends it, and the file stays in the field for the next command, which works.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));
const BUTTON = '#hash-calc-btn';
const WORKER_FAILED = '处理失败：输入过大或内容异常，已恢复';

describe('a command on a large file in the worker process', () => {
  const app = useApp({injectScript: fakeClock});

  const viewState = () => app.execute(() => {
    const error = document.getElementById('hash-error');
    return {
      error: error.classList.contains('visible') ? error.textContent : null,
      result: document.querySelector('#hash-result .tool-result-content')?.textContent ?? null,
      file: document.querySelector('#hash-input-file .field-file-name')?.textContent ?? null,
    };
  });

  const openFile = async (file) => {
    app.answerFileDialog(file);
    await app.click('#hash-input-open');
    await app.waitFor('#hash-input-file');
  };

  // Starts hashing the open file and waits until its progress shows: the worker is reading it.
  const startHashing = async () => {
    await app.click(BUTTON);
    await app.execute(() => window.__clock.tick(1000));
    const progress = await app.waitFor(() => {
      window.__clock.tick(500);
      return document.getElementById('hash-calc-btn-progress')?.textContent;
    }, {timeout: 30000});
    assert.match(progress, /^已完成 \d+%$/);
  };

  // The app's worker processes.
  const workers = () => app.appProcesses().filter((pid) => {
    try {
      return fs.readFileSync(`/proc/${pid}/comm`, 'utf8').trim() === 'quillbarn-worke';
    } catch {
      return false;
    }
  });

  test('a killed worker fails only its command; 取消 ends one; the next works', async () => {
    const folder = path.join(app.dirs.root, 'files');
    fs.mkdirSync(folder, {recursive: true});
    // A terabyte of zeros that takes no room: no hash of it ends within a test.
    const endless = path.join(folder, 'endless.bin');
    fs.writeFileSync(endless, '');
    fs.truncateSync(endless, 2 ** 40);
    const large = path.join(folder, 'large.txt');
    fs.writeFileSync(large, 'a line of a large file\n'.repeat(800000));
    await openTool(app, '哈希/校验和');
    await openFile(endless);

    await startHashing();
    for (const pid of workers()) process.kill(pid, 'SIGKILL');
    await app.waitFor(`${BUTTON}:not([disabled])`);
    assert.deepEqual(await viewState(), {error: WORKER_FAILED, result: null, file: 'endless.bin'});

    await startHashing();
    await app.click(`${BUTTON}-cancel`);
    await app.waitFor(`${BUTTON}:not([disabled])`);
    assert.deepEqual(await viewState(), {error: null, result: null, file: 'endless.bin'});

    await app.click('#hash-input-file .field-file-remove');
    await openFile(large);
    await app.click(BUTTON);
    await app.waitFor(`${BUTTON}:not([disabled])`);
    assert.deepEqual(await viewState(), {
      error: null,
      result: execFileSync('sha256sum', [large], {encoding: 'utf8'}).split(' ')[0],
      file: 'large.txt',
    });
  });
});
