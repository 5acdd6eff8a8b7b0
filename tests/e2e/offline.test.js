// Nothing the page does reaches the network: a listener on the loopback address hears no load
// of any kind, from the page or from a frame of it.
import assert from 'node:assert/strict';
import http from 'node:http';
import net from 'node:net';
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

// Navigations a script makes are cancelled by the navigation policy, but WebKit may still
// pre-connect to the link's host; nothing may even open a TCP connection to it.
describe('offline at the TCP level', () => {
  const app = useApp();

  const navigations = {
    'a.click()': (url) => {
      const link = Object.assign(document.createElement('a'), {href: url});
      document.body.append(link);
      link.click();
      link.remove();
    },
    'a.click() with target=_blank': (url) => {
      const link = Object.assign(document.createElement('a'), {href: url, target: '_blank'});
      document.body.append(link);
      link.click();
      link.remove();
    },
    'a synthetic ctrl-click': (url) => {
      const link = Object.assign(document.createElement('a'), {href: url});
      document.body.append(link);
      link.dispatchEvent(
          new MouseEvent('click', {bubbles: true, cancelable: true, ctrlKey: true, view: window}));
      link.remove();
    },
    'location': (url) => {
      location.href = url;
    },
    'window.open': (url) => {
      window.open(url);
    },
    'form.submit()': (url) => {
      const form = Object.assign(document.createElement('form'), {action: url, method: 'post'});
      form.append(Object.assign(document.createElement('input'), {name: 'q', value: 'secret'}));
      document.body.append(form);
      form.submit();
      form.remove();
    },
    'meta refresh': (url) => {
      const meta = Object.assign(document.createElement('meta'), {httpEquiv: 'refresh'});
      meta.content = `0;url=${url}`;
      document.head.append(meta);
    },
    'link rel=preconnect': (url) => {
      const link = Object.assign(document.createElement('link'), {rel: 'preconnect', href: url});
      document.head.append(link);
    },
  };

  for (const [name, navigate] of Object.entries(navigations)) {
    test(`${name} to 127.0.0.1 opens no connection there`, async () => {
      const connections = [];
      const server = net.createServer((socket) => {
        connections.push(socket.remoteAddress);
        socket.destroy();
      });
      await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
      try {
        await app.load('/index.html');
        await app.execute(`(${navigate})('http://127.0.0.1:${server.address().port}/${name}')`);
        await new Promise((resolve) => setTimeout(resolve, 1000));
        assert.deepEqual(connections, []);
        assert.equal(await app.url(), 'quillbarn://app/index.html');
      } finally {
        await new Promise((resolve) => server.close(resolve));
      }
    });
  }
});
