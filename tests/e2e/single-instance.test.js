// One instance per session: a second launch of quillbarn hands over to the running window,
// which comes to the front as it was, and ends by itself.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import {describe, test} from 'node:test';

import {appBinary} from './lib/app.js';
import {useApp} from './lib/use-app.js';

const xdotool = (...args) => spawnSync('xdotool', args, {encoding: 'utf8'}).stdout.trim();

const uiProcesses = (app) => app.appProcesses().filter(
    (pid) => fs.readFileSync(`/proc/${pid}/comm`, 'utf8').trim() === 'quillbarn');

// The running instance takes its activation a moment after the second launch has sent it.
async function focusedWindowSoon(expected) {
  for (let attempt = 0; attempt < 100 && xdotool('getwindowfocus') !== expected; attempt++) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return xdotool('getwindowfocus');
}

function firstWindowState() {
  return {
    document: window.__firstDocument ?? false,
    query: document.getElementById('search-input').value,
    results: document.querySelectorAll('.search-result-item').length > 0,
  };
}

describe('single instance', () => {
  const app = useApp();

  for (const args of [[], ['--automation']]) {
    test(
        `a second launch${args.length ? ` with ${args}` : ''} raises the first window and ends`,
        async () => {
          await app.execute(() => {
            window.__firstDocument = true;
          });
          await app.type('#search-input', 'json');
          await app.waitFor('.search-result-item');
          const [first] = uiProcesses(app);
          const windowId = xdotool('search', '--onlyvisible', '--pid', String(first));
          // Another window has the focus: the root window of the display.
          const root = xdotool('search', '--maxdepth', '0', '--name', '');
          xdotool('windowfocus', '--sync', root);

          const second = spawnSync(appBinary, args, {env: app.environment, timeout: 20000});
          assert.equal(second.status, 0);
          assert.deepEqual(uiProcesses(app), [first]);
          assert.equal(await focusedWindowSoon(windowId), windowId);
          assert.deepEqual(
              await app.execute(firstWindowState), {document: true, query: 'json', results: true});
          assert.equal((await app.windowHandles()).length, 1);
        });
  }
});
