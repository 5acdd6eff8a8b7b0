// The native host in the real window: window, page serving, command bridge, stored data, the
// link rule and the platform services the tools rely on.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {appOrigin} from './lib/app.js';
import {useApp} from './lib/use-app.js';

const repoRoot = fileURLToPath(new URL('../..', import.meta.url));
// Brings invoke() of workbench/bridge.js, as the page exports it, into a script's scope.
const bridgeSource = 'const {invoke} = quillbarn;';

describe('window and page', () => {
  const app = useApp();

  test('the window is titled 匠匣 and opens at 1200 by 800 on the app origin', async () => {
    assert.equal(await app.title(), '匠匣');
    const rect = await app.getWindowRect();
    assert.deepEqual([rect.width, rect.height], [1200, 800]);
    assert.equal(await app.url(), `${appOrigin}/index.html`);
    assert.equal(await app.execute(() => document.documentElement.lang), 'zh-CN');
  });

  test('the window grows without limit but never shrinks below 800 by 500', async () => {
    const sizes = [
      [[600, 400], [800, 500]],
      [[700, 900], [800, 900]],
      [[1500, 450], [1500, 500]],
      [[1700, 1100], [1700, 1100]],
      [[1200, 800], [1200, 800]],
    ];
    for (const [[width, height], expected] of sizes) {
      await app.setWindowSize(width, height);
      const rect = await app.getWindowRect();
      assert.deepEqual([rect.width, rect.height], expected, `asked for ${width}x${height}`);
    }
  });

  test('"/" and "/index.html" serve the same page, styled and scripted', async () => {
    const pageState = () => ({
      html: document.documentElement.outerHTML.length,
      title: document.title,
      styled: getComputedStyle(document.body).fontFamily !== '',
      sheets: document.styleSheets.length,
      script: typeof window.quillbarn?.renderCategories,
      cards: document.querySelectorAll('#tool-grid .tool-card').length,
    });
    await app.load('/');
    const root = await app.execute(pageState);
    await app.load('/index.html');
    const index = await app.execute(pageState);
    assert.deepEqual(root, index);
    assert.equal(index.title, '匠匣');
    assert.equal(index.script, 'function');
    assert.ok(index.sheets >= 1 && index.cards > 0, JSON.stringify(index));
  });

  test('every asset arrives with its content type and its exact bytes', async () => {
    const fetched = await app.executeAsync(async (paths) => {
      const answers = {};
      for (const assetPath of paths) {
        const response = await fetch(assetPath);
        const bytes = new Uint8Array(await response.arrayBuffer());
        answers[assetPath] = {
          status: response.status,
          type: response.headers.get('content-type'),
          bytes: Array.from(bytes.slice(0, 64)),
          size: bytes.length,
        };
      }
      return answers;
    }, ['/index.html', '/styles.css', '/main.js', '/assets/logo.png', '/assets/douyin.jpg']);
    const expectations = {
      '/index.html': ['text/html', path.join(repoRoot, 'page', 'index.html')],
      '/styles.css': ['text/css', path.join(repoRoot, 'page', 'styles.css')],
      '/main.js': ['text/javascript', null],
      '/assets/logo.png': ['image/png', path.join(repoRoot, 'page', 'assets', 'logo.png')],
      '/assets/douyin.jpg': ['image/jpeg', path.join(repoRoot, 'page', 'assets', 'douyin.jpg')],
    };
    for (const [assetPath, [type, source]] of Object.entries(expectations)) {
      const answer = fetched[assetPath];
      assert.equal(answer.status, 200, assetPath);
      assert.equal(answer.type, type, assetPath);
      if (source) {
        const file = fs.readFileSync(source);
        assert.equal(answer.size, file.length, assetPath);
        assert.deepEqual(answer.bytes, Array.from(file.subarray(0, 64)), assetPath);
      }
    }
    assert.ok(fetched['/main.js'].size > 0);
  });

  test('a path the app does not have is answered with the page', async () => {
    const answers = await app.executeAsync(async () => {
      const read = async (assetPath) => {
        const response = await fetch(assetPath);
        return [response.headers.get('content-type'), await response.text()];
      };
      return [
        await read('/index.html'), await read('/assets/notification-icon.png'),
        await read('/no/such/file.js')
      ];
    });
    assert.deepEqual(answers[1], answers[0]);
    assert.deepEqual(answers[2], answers[0]);
  });
});

describe('command bridge', () => {
  const app = useApp();

  // Calls invoke() of workbench/bridge.js in the page; gives {value} or {error}.
  const invoke = (command, args) => app.executeAsync(`${bridgeSource}
       return invoke(${JSON.stringify(command)}, ${JSON.stringify(args)}).then(
           (value) => ({value}), (error) => ({error: error.message, isError: error instanceof Error}));`);

  test('greet answers with a greeting that addresses the name', async () => {
    for (const name of ['世界', 'Ada', '', 'a "quoted" \\ name\n']) {
      const {value} = await invoke('greet', {name});
      assert.equal(typeof value, 'string');
      assert.ok(value.includes(name), value);
      assert.ok(value.includes('匠匣'), value);
    }
  });

  test('bad greet arguments and unknown commands are rejected with a message', async () => {
    const cases = [
      ['greet', {}, ['greet', 'name']],
      ['greet', {name: 42}, ['greet', 'name']],
      ['greet', {name: null}, ['greet', 'name']],
      ['greet', {title: 'x'}, ['greet', 'name']],
      ['no_such_command', {}, ['no_such_command']],
    ];
    for (const [command, args, mentioned] of cases) {
      const outcome = await invoke(command, args);
      assert.equal(outcome.value, undefined, `${command} ${JSON.stringify(args)}`);
      assert.equal(outcome.isError, true);
      for (const word of mentioned) assert.ok(outcome.error.includes(word), outcome.error);
    }
  });

  test('text crosses the bridge losslessly, lone surrogates included', async () => {
    const names = ['\ud800', 'a\udfffb', '\udc00\ud800', '😀\ud83d', '\u0000\u2028\ufeff'];
    const echoed = await app.executeAsync(`${bridgeSource}
         const names = ${JSON.stringify(names)};
         const results = [];
         for (const name of names) {
           const greeting = await invoke('greet', {name});
           results.push(greeting.includes(name));
         }
         return results;`);
    assert.deepEqual(echoed, names.map(() => true));
  });

  test('many calls at once each get their own answer', async () => {
    const answers = await app.executeAsync(`${bridgeSource}
         const names = Array.from({length: 40}, (_, i) => 'n' + i + '\\ud800');
         const greetings = await Promise.all(names.map((name) => invoke('greet', {name})));
         return greetings.every((greeting, i) => greeting.includes(names[i]));`);
    assert.equal(answers, true);
  });

  test('commands run off the window\'s thread: a quick call overtakes a slow one', async () => {
    const order = await app.executeAsync(`${bridgeSource}
         const big = '[' + Array.from({length: 400000}, (_, i) => '{"k":' + i + ',"v":"x"}').join(',') + ']';
         const finished = [];
         const slow = invoke('json_format', {text: big}).then(() => finished.push('slow'),
                                                              () => finished.push('slow'));
         await new Promise((resolve) => setTimeout(resolve, 0));
         await invoke('greet', {name: 'quick'}).then(() => finished.push('quick'));
         await slow;
         return finished;`);
    assert.deepEqual(order, ['quick', 'slow']);
  });

  test('a call that is not "ID COMMAND\\nARGS" is rejected with a message', async () => {
    const outcomes = await app.executeAsync(async () => {
      const calls = ['-1 greet', '-2 \n{}', '-3 greet\n{"name": 1}', '-4 greet\n[]'];
      const results = [];
      for (const call of calls) {
        const id = call.slice(0, 2);
        results.push(await new Promise((resolve) => {
          window.addEventListener('quillbarn-reply', function answered(event) {
            if (!event.detail.startsWith(`${id} `)) return;
            window.removeEventListener('quillbarn-reply', answered);
            resolve(event.detail.split('\n')[0]);
          });
          document.dispatchEvent(new CustomEvent('quillbarn-invoke', {detail: call}));
        }));
      }
      return results;
    });
    assert.deepEqual(outcomes, ['-1 error', '-2 error', '-3 error', '-4 error']);
  });

  test('arguments that cannot be JSON reject with a message instead of hanging', async () => {
    const outcomes = await app.executeAsync(`${bridgeSource}
         const cycle = {};
         cycle.self = cycle;
         const results = [];
         for (const args of [() => 1, cycle, 10n]) {
           results.push(await invoke('greet', args).then(() => 'resolved', (e) => e.message));
         }
         return results;`);
    assert.equal(outcomes.length, 3);
    for (const message of outcomes) {
      assert.ok(message.startsWith('命令 greet 的参数无法转换为 JSON'), message);
    }
  });

  test('the host\'s handler is out of the page\'s reach, and of every frame\'s', async () => {
    const reach = await app.executeAsync(async () => {
      const frameReport = `<script>parent.postMessage(String(typeof window.webkit?.messageHandlers
          ?.quillbarn), '*');<\/script>`;
      const fromFrame = (setUp) => new Promise((resolve) => {
        const frame = document.createElement('iframe');
        window.addEventListener('message', function reported(event) {
          if (event.source !== frame.contentWindow) return;
          window.removeEventListener('message', reported);
          frame.remove();
          resolve(event.data);
        });
        setUp(frame);
        document.body.append(frame);
      });
      return {
        page: typeof window.webkit?.messageHandlers?.quillbarn,
        sandboxed: await fromFrame((frame) => {
          frame.sandbox = 'allow-scripts';
          frame.srcdoc = frameReport;
        }),
        data: await fromFrame((frame) => {
          frame.src = `data:text/html,${encodeURIComponent(frameReport)}`;
        }),
      };
    });
    assert.deepEqual(reach, {page: 'undefined', sandboxed: 'undefined', data: 'undefined'});
  });

  test('work in flight is bounded, and a quick call never waits behind large ones', async () => {
    const outcome = await app.executeAsync(`${bridgeSource}
         const text = '[' + '1,'.repeat(2000000) + '1]';
         const finished = [];
         const refusals = [];
         const large = Array.from({length: 12}, () =>
             invoke('json_format', {text}).then(
                 () => finished.push('large'), (e) => refusals.push(e.message)));
         await invoke('greet', {name: 'quick'}).then(() => finished.push('quick'));
         await Promise.all(large);
         return {finished, refusals};`);
    // Eight large calls may be in flight; the rest are refused at once.
    assert.deepEqual(outcome.refusals, Array(4).fill('宿主繁忙：正在处理的命令过多，请稍后再试'));
    assert.equal(outcome.finished.length, 9);
    assert.ok(outcome.finished.indexOf('quick') < 8, JSON.stringify(outcome.finished));
  });
});

describe('stored data', () => {
  const app = useApp();

  test('localStorage survives a restart of the program', async () => {
    await app.execute(() => {
      localStorage.setItem('quillbarn-theme', 'dark');
      localStorage.setItem('e2e-text', '匠匣 \ud800 ✓');
    });
    await app.restart();
    assert.deepEqual(
        await app.execute(
            () => [localStorage.getItem('quillbarn-theme'), localStorage.getItem('e2e-text')]),
        ['dark', '匠匣 \ud800 ✓']);
    assert.ok(fs.readdirSync(app.dirs.data).includes('quillbarn'));
  });
});

describe('links', () => {
  const app = useApp();

  // A fixture of links, and a listener that runs after the host's link rule: it records whether
  // the rule took the click (prevented its default) and then keeps the page where it is.
  beforeEach(async () => {
    await app.load('/index.html');
    await app.execute(() => {
      const links = [
        ['blank-http', 'https://example.com/blank', '_blank'],
        ['blank-upper', 'http://example.com/upper', '_BLANK'],
        ['plain-http', 'https://example.com/plain', ''],
        ['blank-mailto', 'mailto:someone@example.com', '_blank'],
        ['blank-tel', 'tel:+8610123', '_blank'],
        ['blank-ftp', 'ftp://example.com/', '_blank'],
        ['blank-relative', '/index.html', '_blank'],
        ['blank-javascript', 'javascript:void(0)', '_blank'],
        ['no-href', null, '_blank'],
        ['nested', 'https://example.com/outer', '_blank'],
      ];
      const box = document.createElement('div');
      box.id = 'link-fixture';
      box.style.cssText = 'position:fixed;top:0;left:0;z-index:99999;background:#fff';
      for (const [id, href, target] of links) {
        const anchor = document.createElement('a');
        anchor.id = id;
        anchor.textContent = id;
        anchor.style.cssText = 'display:block;padding:4px';
        if (href !== null) anchor.setAttribute('href', href);
        if (target) anchor.setAttribute('target', target);
        box.append(anchor);
      }
      const inner = document.createElement('a');
      inner.href = 'https://example.com/inner';
      inner.innerHTML = '<span id="inner-span">inner</span>';
      box.querySelector('#nested').replaceChildren(inner);
      const prevented = document.createElement('a');
      prevented.id = 'page-prevented';
      prevented.href = 'https://example.com/prevented';
      prevented.target = '_blank';
      prevented.textContent = 'page-prevented';
      prevented.addEventListener('click', (event) => event.preventDefault());
      box.append(prevented);
      document.body.append(box);
      window.ruleTook = [];
      window.addEventListener('click', (event) => {
        window.ruleTook.push(event.defaultPrevented);
        event.preventDefault();
      });
    });
  });

  const cases = [
    {name: '_blank http link', css: '#blank-http', opened: 'https://example.com/blank'},
    {name: '_BLANK in capitals', css: '#blank-upper', opened: 'http://example.com/upper'},
    {
      name: 'Ctrl on a plain link',
      css: '#plain-http',
      keys: {ctrl: true},
      opened: 'https://example.com/plain'
    },
    {
      name: 'Shift on a plain link',
      css: '#plain-http',
      keys: {shift: true},
      opened: 'https://example.com/plain'
    },
    {name: '_blank mailto link', css: '#blank-mailto', opened: 'mailto:someone@example.com'},
    {name: '_blank tel link', css: '#blank-tel', opened: 'tel:+8610123'},
    {
      name: 'innermost anchor of the path',
      css: '#inner-span',
      keys: {ctrl: true},
      opened: 'https://example.com/inner'
    },
    {name: 'plain click without _blank', css: '#plain-http'},
    {name: 'Ctrl with Alt', css: '#plain-http', keys: {ctrl: true, alt: true}},
    {name: 'Ctrl with Meta', css: '#plain-http', keys: {ctrl: true, meta: true}},
    {name: '_blank with Alt', css: '#blank-http', keys: {alt: true}},
    {name: 'an ftp link', css: '#blank-ftp'},
    {name: 'a relative link to the app', css: '#blank-relative'},
    {name: 'a javascript: link', css: '#blank-javascript'},
    {name: 'an anchor without address', css: '#no-href'},
    {name: 'a click the page prevented', css: '#page-prevented'},
  ];
  // The host hands at most three links a second to the system's handler; these clicks come
  // faster than a person's, so each waits its turn, counted from when the handler had the last
  // one (a click reaches the host some time after it is sent, and not always as quickly).
  let lastOpening = 0;
  for (const {name, css, keys = {}, opened} of cases) {
    test(
        `link rule: ${name} ${opened ? 'opens the system handler' : 'is left to the page'}`,
        async () => {
          const before = app.openedLinks().length;
          if (opened) {
            await new Promise((resolve) => setTimeout(resolve, lastOpening + 400 - Date.now()));
          }
          await app.clickWith(css, keys);
          const took = await app.waitFor(() => window.ruleTook.length > 0 && window.ruleTook);
          // The page's own handler prevents before the rule runs: that click must stay unopened.
          const pagePrevented = css === '#page-prevented';
          assert.deepEqual(took, [opened !== undefined || pagePrevented]);
          if (opened) {
            assert.deepEqual((await app.waitForOpenedLinks(before + 1)).slice(before), [opened]);
            lastOpening = Date.now();
          }
          assert.equal(await app.url(), `${appOrigin}/index.html`);
        });
  }

  test('links the rule leaves alone never open anything by themselves', async () => {
    // The fixture's listener kept every click the rule refused from navigating, so only the
    // links the rule opened may have reached the handler.
    const expected = cases.filter((entry) => entry.opened).length;
    assert.equal(app.openedLinks().length, expected);
  });

  test('the page cannot call open_url: links open only from the user\'s clicks', async () => {
    const before = app.openedLinks().length;
    const outcome = await app.executeAsync(`${bridgeSource}
         return invoke('open_url', {url: 'https://example.com/direct'}).then(
             () => 'opened', (e) => e.message);`);
    assert.equal(outcome, '命令 open_url 只能由用户点击链接时使用');
    await app.executeAsync(() => new Promise((resolve) => setTimeout(resolve, 300)));
    assert.equal(app.openedLinks().length, before);
  });

  test('however many links one click asks for, a handful a second reach the handler', async () => {
    const before = app.openedLinks().length;
    await app.execute(() => {
      const button = document.createElement('button');
      button.id = 'many-links';
      button.textContent = 'many';
      button.style.cssText = 'position:fixed;top:0;left:0;z-index:99999';
      button.addEventListener('click', () => {
        for (let i = 0; i < 30; ++i) window.open(`https://example.com/many/${i}`);
      });
      document.body.append(button);
    });
    await app.click('#many-links');
    await app.waitForOpenedLinks(before + 1);
    await app.executeAsync(() => new Promise((resolve) => setTimeout(resolve, 500)));
    const opened = app.openedLinks().length - before;
    assert.ok(opened >= 1 && opened <= 3, `${opened} opened`);
  });
});

describe('navigation stays on the app origin', () => {
  const app = useApp();
  beforeEach(async () => {
    await app.load('/index.html');
    await app.execute(() => {
      document.title = 'still here';
    });
  });

  const stillHere = async () => {
    // Give a navigation that was wrongly allowed the time to replace the document.
    await app.executeAsync(() => new Promise((resolve) => setTimeout(resolve, 300)));
    assert.equal(await app.execute(() => document.title), 'still here');
    assert.equal(await app.url(), `${appOrigin}/index.html`);
  };

  for (const href of ['https://example.com/preview-link', 'mailto:about@example.com']) {
    test(`a plain click on ${href} hands it to the system and keeps the page`, async () => {
      const before = app.openedLinks().length;
      await app.execute((url) => {
        const anchor = document.createElement('a');
        anchor.id = 'outside';
        anchor.href = url;
        anchor.textContent = 'outside';
        anchor.style.cssText = 'position:fixed;top:0;left:0;z-index:99999;background:#fff';
        document.body.append(anchor);
      }, href);
      await app.click('#outside');
      assert.deepEqual((await app.waitForOpenedLinks(before + 1)).slice(before), [href]);
      await stillHere();
      assert.equal(app.openedLinks().length, before + 1);
    });
  }

  test('a script\'s click on a _blank link opens nothing', async () => {
    const before = app.openedLinks().length;
    await app.execute(() => {
      const anchor = document.createElement('a');
      anchor.href = 'https://example.com/scripted-click';
      anchor.target = '_blank';
      document.body.append(anchor);
      anchor.click();
    });
    await stillHere();
    assert.equal(app.openedLinks().length, before);
  });

  test(
      'window.open from a click goes to the system handler, never to a second window', async () => {
        const before = app.openedLinks().length;
        await app.execute(() => {
          const button = document.createElement('button');
          button.id = 'popup-button';
          button.textContent = 'popup';
          button.style.cssText = 'position:fixed;top:0;left:0;z-index:99999';
          button.addEventListener('click', () => {
            window.popupResult = String(window.open('https://example.com/popup'));
          });
          document.body.append(button);
        });
        await app.click('#popup-button');
        assert.deepEqual(
            (await app.waitForOpenedLinks(before + 1)).slice(before),
            ['https://example.com/popup']);
        assert.equal(await app.execute(() => window.popupResult), 'null');
        assert.equal((await app.windowHandles()).length, 1);
        await stillHere();
      });

  test('scripted navigations away are cancelled without opening anything', async () => {
    const before = app.openedLinks().length;
    for (const target of ['https://example.com/scripted', 'file:///etc/hostname', 'about:blank']) {
      await app.execute((url) => {
        location.href = url;
      }, target);
      await stillHere();
    }
    assert.equal(app.openedLinks().length, before);
  });
});

describe('platform services', () => {
  const app = useApp();

  test('a download keeps the suggested name and never overwrites a file', async () => {
    await app.load('/index.html');
    await app.execute(() => {
      const anchor = document.createElement('a');
      anchor.id = 'download-link';
      anchor.textContent = 'download';
      anchor.download = 'compressed_图片.txt';
      anchor.href = URL.createObjectURL(new Blob(['下载内容 ✓'], {type: 'text/plain'}));
      anchor.style.cssText = 'position:fixed;top:0;left:0;z-index:99999;background:#fff';
      document.body.append(anchor);
    });
    const expected = ['compressed_图片.txt', 'compressed_图片 (1).txt', 'compressed_图片 (2).txt'];
    for (let i = 0; i < expected.length; i++) {
      await app.click('#download-link');
      await app.waitFor(async () => true);
      const deadline = Date.now() + 10000;
      while (fs.readdirSync(app.dirs.downloads)
                     .filter((name) => !name.includes('.wkdownload'))
                     .length <= i &&
             Date.now() < deadline) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
    }
    const saved = fs.readdirSync(app.dirs.downloads).sort();
    assert.deepEqual(saved, [...expected].sort());
    for (const name of saved) {
      assert.equal(fs.readFileSync(path.join(app.dirs.downloads, name), 'utf8'), '下载内容 ✓');
    }
    assert.equal(await app.url(), `${appOrigin}/index.html`);
  });

  test('a copy from a click reaches the system clipboard', async () => {
    await app.load('/index.html');
    await app.execute(() => {
      const button = document.createElement('button');
      button.id = 'copy-button';
      button.textContent = 'copy';
      button.style.cssText = 'position:fixed;top:0;left:0;z-index:99999';
      button.addEventListener('click', () => {
        navigator.clipboard.writeText('已复制 ✓ \u{1F600}')
            .then(() => 'copied', (error) => String(error))
            .then((outcome) => {
              window.copyOutcome = outcome;
            });
      });
      document.body.append(button);
    });
    await app.click('#copy-button');
    assert.equal(await app.waitFor(() => window.copyOutcome), 'copied');
    assert.equal(app.clipboardText(), '已复制 ✓ \u{1F600}');
  });

  test('notification permission is asked once and remembered across restarts', async () => {
    // WebKit lets a page ask only from a user's action, as the reminder's switch does.
    const requestPermission = async () => {
      await app.execute(() => {
        window.permissionAnswer = null;
        const button = document.createElement('button');
        button.id = 'ask-button';
        button.textContent = 'ask';
        button.style.cssText = 'position:fixed;top:0;left:0;z-index:99999';
        button.addEventListener('click', () => {
          Notification.requestPermission().then((answer) => {
            window.permissionAnswer = answer;
          });
        });
        document.body.append(button);
      });
      await app.click('#ask-button');
    };
    const queriedState = () => app.executeAsync(async () => {
      const status = await navigator.permissions.query({name: 'notifications'});
      return [Notification.permission, status.state];
    });
    assert.deepEqual(await queriedState(), ['default', 'prompt']);
    await requestPermission();
    await app.pressKeyInNativeWindow('^桌面通知$', 'Return');  // the dialog's default: allow
    assert.equal(await app.waitFor(() => window.permissionAnswer), 'granted');
    assert.deepEqual(await queriedState(), ['granted', 'granted']);

    await app.restart();
    assert.deepEqual(await queriedState(), ['granted', 'granted']);
    await requestPermission();
    assert.equal(await app.waitFor(() => window.permissionAnswer), 'granted');
    assert.equal(app.hasNativeWindow('^桌面通知$'), false);
  });

  test('the page is a secure context with clipboard, notifications and file input', async () => {
    const features = await app.execute(() => ({
                                         secure: window.isSecureContext,
                                         clipboard: typeof navigator.clipboard?.writeText,
                                         notification: typeof Notification,
                                         color: (() => {
                                           const input = document.createElement('input');
                                           input.type = 'color';
                                           return input.type;
                                         })(),
                                       }));
    assert.deepEqual(
        features, {secure: true, clipboard: 'function', notification: 'function', color: 'color'});
  });

  test('the colour chooser hands the picked colour to the page', async () => {
    await app.load('/index.html');
    await app.execute(() => {
      const input = document.createElement('input');
      input.type = 'color';
      input.id = 'colour-input';
      input.value = '#3366cc';
      input.style.cssText = 'position:fixed;top:0;left:0;z-index:99999;width:80px;height:40px';
      window.colourEvents = [];
      input.addEventListener('input', () => window.colourEvents.push(input.value));
      document.body.append(input);
    });
    await app.click('#colour-input');
    const chooser = '^(Select Colou?r|选择颜色)$';
    // A swatch of the chooser's first row, away from the current colour.
    await app.clickInNativeWindow(chooser, 243, 27);
    const picked = await app.waitFor(() => window.colourEvents.length > 0 && window.colourEvents);
    assert.match(picked[0], /^#[0-9a-f]{6}$/);
    assert.notEqual(picked[0], '#3366cc');
    assert.equal(
        await app.execute(() => document.getElementById('colour-input').value), picked.at(-1));
    if (app.hasNativeWindow(chooser)) await app.pressKeyInNativeWindow(chooser, 'Escape');
  });

  test('a chosen file reaches the page', async () => {
    const file = path.join(app.dirs.root, 'picked.txt');
    fs.writeFileSync(file, '选中的文件');
    await app.load('/index.html');
    await app.execute(() => {
      const input = document.createElement('input');
      input.type = 'file';
      input.id = 'file-input';
      input.style.cssText = 'position:fixed;top:0;left:0;z-index:99999';
      document.body.append(input);
    });
    await app.type('#file-input', file);
    const picked = await app.executeAsync(async () => {
      const [chosen] = document.getElementById('file-input').files;
      return [chosen.name, await chosen.text()];
    });
    assert.deepEqual(picked, ['picked.txt', '选中的文件']);
  });
});
