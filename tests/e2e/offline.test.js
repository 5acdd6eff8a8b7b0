// Nothing the page does reaches the network: a listener on the loopback address hears no load
// of any kind, from the page or from a frame of it.
import assert from 'node:assert/strict';
import http from 'node:http';
import {after, before, describe, test} from 'node:test';

import {useApp} from './lib/use-app.js';

describe('offline', () => {
  const app = useApp();
  const heard = [];
  let server;
  let port;

  before(async () => {
    server = http.createServer((request, response) => {
      heard.push(`${request.method} ${request.url}`);
      response.end('x');
    });
    // WebSocket handshakes arrive as upgrade requests.
    server.on('upgrade', (request, socket) => {
      heard.push(`UPGRADE ${request.url}`);
      socket.destroy();
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    port = server.address().port;
  });
  after(() => new Promise((resolve) => server.close(resolve)));

  test('no kind of load reaches a listener on 127.0.0.1', async () => {
    await app.executeAsync(async (base) => {
      const settle = (promise) => promise.then(() => {}, () => {});
      const loaded = (element) => new Promise((resolve) => {
        element.onload = element.onerror = resolve;
        document.head.append(element);
      });
      const image = new Image();
      image.src = `${base}/img`;
      const script = document.createElement('script');
      script.src = `${base}/script`;
      const sheet = document.createElement('link');
      sheet.rel = 'stylesheet';
      sheet.href = `${base}/sheet`;
      const styled = document.createElement('div');
      styled.style.backgroundImage = `url(${base}/css-url)`;
      document.body.append(styled);
      getComputedStyle(styled).backgroundImage;
      const xhr = new XMLHttpRequest();
      xhr.open('POST', `${base}/xhr`);
      xhr.send('body');
      navigator.sendBeacon(`${base}/beacon`, 'body');
      try {
        new WebSocket(base.replace('http:', 'ws:') + '/socket');
      } catch {
      }
      new EventSource(`${base}/events`);
      const frame = document.createElement('iframe');
      frame.srcdoc = `<img src="${base}/frame-img"><script>fetch('${base}/frame-fetch')<\/script>`;
      document.body.append(frame);
      await Promise.all([
        settle(fetch(`${base}/fetch`, {method: 'POST', body: 'secret'})),
        new Promise((resolve) => {
          image.onload = image.onerror = resolve;
        }),
        loaded(script),
        loaded(sheet),
        new Promise((resolve) => setTimeout(resolve, 1500)),
      ]);
    }, `http://127.0.0.1:${port}`);
    assert.deepEqual(heard, []);
  });
});
