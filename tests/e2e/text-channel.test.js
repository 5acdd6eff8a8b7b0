// Large texts in the real window go to the host's commands over the byte channel, not the
// bridge, and come back exactly: lone surrogates, CJK, Hangul (whose bytes start like a
// surrogate's), emoji; a command's failure shows its message as it does for a short text.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {holdCommands} from './lib/bridge-stub.js';
import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

// Notes the commands that reach the bridge (past any held ones) and the byte channel's requests.
function watchRoutes() {
  const seen = {bridge: [], channel: []};
  window.__routes = seen;
  document.addEventListener('quillbarn-invoke', (event) => {
    seen.bridge.push(event.detail.slice(0, event.detail.indexOf('\n')).split(' ')[1]);
  }, true);
  const fetch = window.fetch;
  window.fetch = (url, options) => {
    seen.channel.push(new URL(url, location.href).pathname);
    return fetch(url, options);
  };
}

describe('large texts over the byte channel', () => {
  const app = useApp({injectScript: fakeClock});

  beforeEach(async () => {
    await reloadPage(app);
  });

  test('a text comes back unchanged, lone surrogates and all', async () => {
    await openTool(app, 'HTML 编解码');
    await app.execute(watchRoutes);
    await app.execute(holdCommands, ['write_clipboard']);
    const sent = await app.execute(() => {
      // Lone surrogates at both ends, side by side and in reversed order; long runs of them and
      // of Hangul, so that the result arrives in chunks that cut their three bytes.
      const piece =
          `匠匣 😀 \ud800x\udfff \udbff\udbff \udc00\ud800 ${'\udc00한\ud800힣'.repeat(8)}`;
      window.__text = `\udc00${piece.repeat(40000)}<b>\ud83d`;
      document.getElementById('html-input').value = window.__text;
      return window.__text.length;
    });
    assert.ok(sent > 1_000_000);
    await app.click('#html-encode-btn');
    await app.waitFor('#html-encode-btn:not([disabled])', {timeout: 60000});
    await app.click('#result-copy-btn');
    await app.waitFor(() => window.__held.length > 0);
    assert.equal(
        await app.execute(() => {
          const expected = window.__text.replace('<b>', '&lt;b&gt;');
          return JSON.parse(window.__held[0].message.args).text === expected;
        }),
        true);
    assert.deepEqual(
        await app.execute(() => window.__routes), {bridge: [], channel: ['/bytes/html_encode']});
  });

  test('a failure shows the command\'s message', async () => {
    await openTool(app, 'JSON 格式化');
    await app.execute(watchRoutes);
    await app.execute(() => {
      document.getElementById('json-fmt-input').value = `[${'"数据",'.repeat(100000)}]`;
    });
    await app.click('#json-fmt-format-btn');
    await app.waitFor('#json-fmt-format-btn:not([disabled])', {timeout: 60000});
    assert.deepEqual(
        await app.execute(() => ({
                            error: document.getElementById('json-fmt-error').textContent,
                            result: document.getElementById('json-fmt-result').innerHTML,
                          })),
        {error: '无效的 JSON 格式: 第 1 行第 500001 列：多余的 \',\'', result: ''});
    assert.deepEqual(
        await app.execute(() => window.__routes), {bridge: [], channel: ['/bytes/json_format']});
  });
});
