// Large texts in the real window go to the host's commands over the byte channel, not the
// bridge, and come back exactly: lone surrogates, CJK, Hangul (whose bytes start like a
// surrogate's), emoji, in parts both ways; a command's failure shows its message as it does for a
// short text.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {holdCommands} from './lib/bridge-stub.js';
import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

// Notes the commands that reach the bridge (past any held ones) and the byte channel's requests
// for commands; what the view keeps goes its own way (:kept-…) whenever it likes.
function watchRoutes() {
  const seen = {bridge: [], channel: []};
  window.__routes = seen;
  document.addEventListener('quillbarn-invoke', (event) => {
    seen.bridge.push(event.detail.slice(0, event.detail.indexOf('\n')).split(' ')[1]);
  }, true);
  const fetch = window.fetch;
  window.fetch = (url, options) => {
    const route = decodeURIComponent(new URL(url, location.href).pathname);
    if (!route.startsWith('/bytes/:kept-')) seen.channel.push(route);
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
      // of Hangul, so that slices and parts cut their three bytes. 17 MiB of WTF-8 go in parts
      // both ways.
      const piece =
          `匠匣 😀 \ud800x\udfff \udbff\udbff \udc00\ud800 ${'\udc00한\ud800힣'.repeat(8)}`;
      window.__text = `\udc00${piece.repeat(140000)}<b>\ud83d`;
      document.getElementById('html-input').value = window.__text;
      return window.__text.length;
    });
    assert.ok(sent > 6_000_000);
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
    const routes = await app.execute(() => window.__routes);
    assert.deepEqual(routes.bridge, []);
    assert.match(
        routes.channel.join(' '), /^(\/bytes\/:upload )+\/bytes\/html_encode( \/bytes\/:rest)+$/);
  });

  test('a transfer the host no longer holds is refused with a message', async () => {
    const answers = await app.executeAsync(async () => {
      const answer = async (url, body = 'x') => {
        const response = await fetch(url, {method: 'POST', body});
        return [response.status, await response.text()];
      };
      // The host keeps the newest few transfers only: the first of nine uploads is gone, the
      // last goes on into its command.
      const uploads = [];
      for (const body of ['x', 'x', 'x', 'x', 'x', 'x', 'x', 'x', '[1, ']) {
        const response = await fetch('/bytes/:upload', {method: 'POST', body});
        uploads.push(response.headers.get('X-Quillbarn-Held'));
      }
      return [
        await answer(`/bytes/:upload?to=${uploads[0]}`),
        await answer(`/bytes/json_minify?args=%7B%7D&upload=${uploads[0]}`),
        await answer('/bytes/:rest?of=123456'),
        await answer(`/bytes/json_minify?args=%7B%7D&upload=${uploads[8]}`, '2]'),
      ];
    });
    const lost = [410, '大文本的传输已中断，请重试'];
    assert.deepEqual(answers, [lost, lost, lost, [200, '[1,2]']]);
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
