// The view kit in the real window: escaping, the error line, the result panel with its copy
// button and the copy feedback, and the placeholder view of tools without their own view.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {holdCommands} from './lib/bridge-stub.js';
import {openTool, settleView, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

// Replaces the host's clipboard with a recorder that accepts, or refuses, every write; other
// commands still reach the host. Listens ahead of the host's relay, as lib/bridge-stub.js does.
function stubClipboard(refuse) {
  window.__copied = [];
  window.addEventListener('quillbarn-invoke', (event) => {
    const lineEnd = event.detail.indexOf('\n');
    const [id, command] = event.detail.slice(0, lineEnd).split(' ');
    if (command !== 'write_clipboard') return;
    event.stopImmediatePropagation();
    if (!refuse) window.__copied.push(JSON.parse(event.detail.slice(lineEnd + 1)).text);
    const detail = refuse ? `${id} error\n剪贴板不可用` : `${id} ok\nnull`;
    window.dispatchEvent(new CustomEvent('quillbarn-reply', {detail}));
  }, true);
}

function copyButton() {
  const button = document.getElementById('result-copy-btn');
  return {
    caption: button.textContent.trim(),
    copied: button.classList.contains('copied'),
    icon: button.querySelector('svg') !== null,
  };
}

describe('view kit', () => {
  const app = useApp({injectScript: fakeClock});

  // Each test works in a fresh page with a placeholder area in the content pane.
  beforeEach(async () => {
    await app.load('/index.html');
    await app.execute(() => {
      window.__failures = [];
      addEventListener('error', (event) => window.__failures.push(String(event.message)));
      addEventListener(
          'unhandledrejection', (event) => window.__failures.push(String(event.reason)));
      const area = document.createElement('div');
      area.innerHTML =
          '<div id="probe-result"></div><div class="tool-error" id="probe-error"></div>';
      document.getElementById('tool-grid').before(area);
    });
  });

  const failures = () => app.execute(() => window.__failures);

  test('escapeHtml writes text exactly as the page serialises a text node', async () => {
    const cases = [
      ['a & b', 'a &amp; b'],
      ['<b>"bold"</b>', '&lt;b&gt;"bold"&lt;/b&gt;'],
      ['it\'s', 'it\'s'],
      ['1\u00a0000', '1&nbsp;000'],
      ['&amp;', '&amp;amp;'],
      ['', ''],
      ['line\nbreak\ttab', 'line\nbreak\ttab'],
      ['lone \ud800 half', 'lone \ud800 half'],
    ];
    for (const [text, expected] of cases) {
      const [escaped, serialised] = await app.execute((value) => {
        const node = document.createElement('div');
        node.textContent = value;
        return [quillbarn.escapeHtml(value), node.innerHTML];
      }, text);
      assert.equal(escaped, expected, JSON.stringify(text));
      assert.equal(escaped, serialised, JSON.stringify(text));
    }
  });

  test('showError shows the message as text; hideError empties and hides it', async () => {
    const line = () => app.execute(() => {
      const element = document.getElementById('probe-error');
      return {
        text: element.textContent,
        markup: element.children.length,
        shown:
            element.classList.contains('visible') && getComputedStyle(element).display !== 'none',
      };
    });
    assert.deepEqual(await line(), {text: '', markup: 0, shown: false});
    await app.execute(() => quillbarn.showError('probe-error', '<b>无效</b> & 错误'));
    assert.deepEqual(await line(), {text: '<b>无效</b> & 错误', markup: 0, shown: true});
    await app.execute(() => quillbarn.showError('probe-error', '第二条'));
    assert.deepEqual(await line(), {text: '第二条', markup: 0, shown: true});
    await app.execute(() => quillbarn.hideError('probe-error'));
    assert.deepEqual(await line(), {text: '', markup: 0, shown: false});
    await app.execute(() => {
      quillbarn.showError('no-such-error', 'x');
      quillbarn.hideError('no-such-error');
    });
    assert.deepEqual(await failures(), []);
  });

  test('showCopyResult shows the content literally and copies it unchanged', async () => {
    await app.execute(stubClipboard, false);
    const contents = ['<b>粗体</b>\n  two  spaces\u00a0& more', '', 'lone \ud800 half'];
    for (const content of contents) {
      const panel = await app.execute((value) => {
        const container = document.getElementById('probe-result');
        quillbarn.showCopyResult(container, 'an earlier result');
        quillbarn.showCopyResult(container, value);
        return {
          panels: container.querySelectorAll('.tool-result').length,
          title: container.querySelector('.tool-result-header').firstElementChild.textContent,
          text: container.querySelector('.tool-result-content').textContent,
          markup: container.querySelector('.tool-result-content').children.length,
        };
      }, content);
      assert.deepEqual(panel, {panels: 1, title: '输出结果', text: content, markup: 0});
      assert.deepEqual(await app.execute(copyButton), {caption: '复制', copied: false, icon: true});
      await app.click('#result-copy-btn');
      await app.waitFor(() => window.__copied.length > 0);
      assert.deepEqual(await app.execute(() => window.__copied.splice(0)), [content]);
    }
  });

  test('a long result is laid out row by row as it is scrolled, and copied whole', async () => {
    await app.execute(stubClipboard, false);
    // [what the text is made of, how many characters, whether it comes as TextPieces]: lines of
    // every length up to several rows, with surrogate pairs everywhere; one character per line, a
    // million lines.
    const cases = [
      ['lines', 19999, false],
      ['lines', 20000, false],
      ['lines', 400000, false],
      ['lines', 400000, true],
      ['digits', 0, false],
    ];
    for (const [kind, length, inPieces] of cases) {
      const panel = await app.execute((kind, length, inPieces) => {
        const lines = [];
        if (kind === 'digits') {
          for (let i = 0; i < 1000000; i++) lines.push(String(i % 10));
        } else {
          for (let i = 0, total = 0; total < length; i++) {
            const line = `${i}:${'x😀'.repeat(i % 700)}`;
            lines.push(line);
            total += line.length + 1;
          }
        }
        const text = kind === 'digits' ? lines.join('\n') : lines.join('\n').slice(0, length);
        window.__text = text;
        // Pieces of 1 to 70,000 characters, cut between the halves of pairs too.
        const pieces = [];
        for (let at = 0, size = 1; at < text.length;
             at += size, size = 1 + ((size * 7 + 3) % 70000)) {
          pieces.push(text.slice(at, at + size));
        }
        quillbarn.showCopyResult(
            'probe-result', inPieces ? new quillbarn.TextPieces(pieces) : text);
        const content = document.querySelector('#probe-result .tool-result-content');
        return {length: text.length, long: content.classList.contains('long-text')};
      }, kind, length, inPieces);
      const name = `${kind} ${panel.length}${inPieces ? ' in pieces' : ''}`;
      assert.equal(panel.long, panel.length >= 20000, name);
      // What the rows in view show, at the top and at the end of the panel.
      const seen = async (where) => {
        await app.execute((where) => {
          window.__where = where;
        }, where);
        return app.waitFor(() => {
          const where = window.__where;
          const content = document.querySelector('#probe-result .tool-result-content');
          content.scrollTop = where === 'top' ? 0 : content.scrollHeight;
          const rows = content.textContent.split('\n');
          const text = window.__text.replaceAll('\n', '');
          const shown = rows.join('');
          const inPlace = where === 'top' ? text.startsWith(shown) : text.endsWith(shown);
          const lastLine = window.__text.slice(window.__text.lastIndexOf('\n') + 1);
          return inPlace && {
            rows: rows.length,
            splitPairs: rows.some((row) => /^[\udc00-\udfff]/.test(row)),
            endsWithLastLine: lastLine.endsWith(rows.at(-1)),
          };
        }, {timeout: 20000});
      };
      const top = await seen('top');
      const end = await seen('end');
      for (const view of [top, end]) {
        assert.equal(view.splitPairs, false, name);
        if (panel.long) assert.ok(view.rows > 10 && view.rows < 30, `${name} ${view.rows}`);
      }
      assert.equal(end.endsWithLastLine, true, name);
      await app.click('#result-copy-btn');
      await app.waitFor(() => window.__copied.length > 0);
      assert.equal(
          await app.execute(() => window.__copied.splice(0)[0] === window.__text), true, name);
    }
    assert.deepEqual(await failures(), []);
  });

  test('TextPieces reads as the string its pieces make', async () => {
    const differences = await app.execute(() => {
      const text = 'ab\n😀c\n\n匠\ud800\nxyz\n';
      const pieces = ['', 'ab\n\ud83d', '\ude00', 'c', '\n\n匠\ud800\nx', '', 'yz\n'];
      const joined = new quillbarn.TextPieces(pieces);
      const found = [];
      const compare = (what, got, want) => {
        if (!Object.is(got, want)) found.push(`${what}: ${got} != ${want}`);
      };
      compare('length', joined.length, text.length);
      compare('whole', String(joined), text);
      for (let i = -2; i <= text.length + 2; i++) {
        compare(`charCodeAt(${i})`, joined.charCodeAt(i), text.charCodeAt(i));
        compare(`indexOf(${i})`, joined.indexOf('\n', i), text.indexOf('\n', i));
        for (let j = i; j <= text.length + 2; j++) {
          if (i >= 0) compare(`slice(${i}, ${j})`, joined.slice(i, j), text.slice(i, j));
        }
      }
      return found;
    });
    assert.deepEqual(differences, []);
  });

  test('a busy button shows that it works', async () => {
    const looks = await app.execute(() => {
      const button = document.createElement('button');
      button.className = 'tool-btn';
      document.getElementById('probe-result').append(button);
      const look = () => {
        const style = getComputedStyle(button);
        return [style.cursor, style.opacity];
      };
      const idle = look();
      button.disabled = true;
      const disabled = look();
      button.disabled = false;
      button.setAttribute('aria-busy', 'true');
      const busy = look();
      return {idle, disabled, busy};
    });
    assert.deepEqual(
        looks, {idle: ['pointer', '1'], disabled: ['progress', '0.7'], busy: ['progress', '0.7']});
  });

  test('the copy button reads 已复制 for 2000 ms after the first of two presses', async () => {
    await app.execute(stubClipboard, false);
    await app.execute(() => quillbarn.showCopyResult('probe-result', 'text'));
    await app.click('#result-copy-btn');
    await app.waitFor(
        () => document.getElementById('result-copy-btn').classList.contains('copied'));
    assert.deepEqual(await app.execute(copyButton), {caption: '已复制', copied: true, icon: true});
    await app.execute(() => window.__clock.tick(1500));
    await app.click('#result-copy-btn');
    await app.waitFor(() => window.__copied.length === 2);
    await app.execute(() => window.__clock.tick(499));
    assert.deepEqual(await app.execute(copyButton), {caption: '已复制', copied: true, icon: true});
    await app.execute(() => window.__clock.tick(1));
    assert.deepEqual(await app.execute(copyButton), {caption: '复制', copied: false, icon: true});
    await app.execute(() => window.__clock.tick(1500));
    assert.deepEqual(await app.execute(copyButton), {caption: '复制', copied: false, icon: true});
  });

  test('a refused clipboard write changes nothing and raises nothing', async () => {
    await app.execute(stubClipboard, true);
    await app.execute(() => quillbarn.showCopyResult('probe-result', 'text'));
    await app.click('#result-copy-btn');
    await app.execute(() => window.__clock.tick(2000));
    assert.deepEqual(await app.execute(copyButton), {caption: '复制', copied: false, icon: true});
    assert.deepEqual(await failures(), []);
  });

  test('the system clipboard takes the text', async () => {
    await app.execute(() => quillbarn.showCopyResult('probe-result', '复制到剪贴板 <ok>'));
    await app.click('#result-copy-btn');
    await app.waitFor(
        () => document.getElementById('result-copy-btn').classList.contains('copied'));
    assert.equal(app.clipboardText(), '复制到剪贴板 <ok>');
    // The page itself cannot read the clipboard: not through the API, nor by pasting from script.
    const read = await app.executeAsync(async () => {
      const field = document.createElement('textarea');
      document.body.append(field);
      field.focus();
      const pasted = document.execCommand('paste');
      const apiRead = await navigator.clipboard.readText().then(() => 'read', (e) => e.name);
      field.remove();
      return {pasted, value: field.value, apiRead};
    });
    assert.deepEqual(read, {pasted: false, value: '', apiRead: 'NotAllowedError'});
  });

  test('a described view sends what its fields hold when a button is pressed', async () => {
    await app.execute(holdCommands, ['probe_command']);
    await app.execute(() => {
      const options = (...values) => values.map((value) => ({value, caption: String(value)}));
      const view = quillbarn.toolView({
        name: '探针',
        fields: [
          {kind: 'text', id: 'p-text', arg: 'text', label: '文本', value: 'a<b', error: 'p-error'},
          {
            row: [
              {kind: 'number', id: 'p-number', arg: 'number', label: '数', value: '7'},
              {
                kind: 'select',
                id: 'p-base',
                arg: 'base',
                label: '进制',
                options: options(2, 16),
                selected: 16
              },
            ],
          },
          {kind: 'select', id: 'p-mode', arg: 'mode', label: '方式', options: options('x', 'y')},
          {
            kind: 'range',
            id: 'p-count',
            arg: 'count',
            label: '数量',
            min: 1,
            max: 9,
            value: 3,
            unit: '%'
          },
          {kind: 'secret', id: 'p-secret', arg: 'secret', label: '密码'},
          {
            kind: 'checks',
            boxes: [
              {id: 'p-on', arg: 'on', caption: '开', checked: true},
              {id: 'p-off', arg: 'off', caption: '关'},
            ],
          },
        ],
        buttons: [
          {id: 'p-all', caption: '全部', icon: 'check', command: 'probe_command'},
          {
            id: 'p-some',
            caption: '部分',
            icon: 'check',
            command: 'probe_command',
            args: ['count', 'on'],
            show: (container, reply, args) => {
              container.textContent = JSON.stringify({reply, args});
            },
          },
          {
            id: 'p-made',
            caption: '自造',
            icon: 'check',
            command: 'probe_command',
            args: ({text}) => ({text, mode: 'upper'}),
          },
        ],
        resultId: 'p-result',
      });
      // Shown where views are, so that its buttons can be pressed.
      const detail = document.getElementById('tool-detail');
      detail.innerHTML = view.render({name: '探针', icon: 'check'});
      detail.classList.remove('hidden');
      document.getElementById('tool-grid').style.display = 'none';
      quillbarn.state.currentToolName = '探针';
      view.setup();
      const slider = document.getElementById('p-count');
      slider.value = '5';
      slider.dispatchEvent(new Event('input'));
    });
    const layout = await app.execute(
        () => ({
          rangeShows: document.getElementById('p-count-value').textContent,
          errorUnder: document.getElementById('p-error').previousElementSibling.id,
          sideBySide: document.getElementById('p-number')
                          .closest('.tool-row')
                          ?.contains(document.getElementById('p-base')),
          secret: document.getElementById('p-secret').type,
        }));
    assert.deepEqual(
        layout, {rangeShows: '5%', errorUnder: 'p-text', sideBySide: true, secret: 'password'});
    // The last press is the one whose reply is drawn.
    for (const button of ['#p-all', '#p-made', '#p-some']) await app.click(button);
    const sent = await app.waitFor(
        () => window.__held.length === 3 &&
            window.__held.map((call) => JSON.parse(call.message.args)));
    assert.deepEqual(sent, [
      {text: 'a<b', number: '7', base: 16, mode: 'x', count: 5, secret: '', on: true, off: false},
      {text: 'a<b', mode: 'upper'},
      {count: 5, on: true},
    ]);
    await app.execute(() => window.__held[2].resolve('"done"'));
    assert.deepEqual(
        JSON.parse(await app.waitFor(() => document.getElementById('p-result').textContent)),
        {reply: 'done', args: {count: 5, on: true}});
  });

  test(
      'a result kept under a new error is marked as earlier until an action succeeds', async () => {
        await openTool(app, 'JSON 格式化');
        const {run} = textTool(app, 'json-fmt');
        const mark = () => app.execute(() => {
          const result = document.getElementById('json-fmt-result');
          return {
            earlier: result.classList.contains('earlier-result'),
            note: result.querySelector('.earlier-result-note')?.textContent ?? null,
            opacity: getComputedStyle(result.querySelector('.tool-result')).opacity,
          };
        });
        assert.deepEqual(
            await run('#json-fmt-format-btn', '[1]'), {error: null, result: '[\n  1\n]'});
        assert.deepEqual(await mark(), {earlier: false, note: null, opacity: '1'});
        const failed = await run('#json-fmt-format-btn', '[1,]');
        assert.deepEqual(failed.result, '[\n  1\n]');
        assert.deepEqual(await mark(), {earlier: true, note: '上次成功的结果', opacity: '0.5'});
        // A second failure keeps one mark.
        await run('#json-fmt-format-btn', '[');
        assert.equal(
            await app.execute(
                () => document.querySelectorAll('#json-fmt-result .earlier-result-note').length),
            1);
        assert.deepEqual(
            await run('#json-fmt-format-btn', '[2]'), {error: null, result: '[\n  2\n]'});
        assert.deepEqual(await mark(), {earlier: false, note: null, opacity: '1'});
      });

  test('a tool without a view of its own shows the placeholder view', async () => {
    // Every catalogue tool has a view now, so one of them stands in for a tool without.
    const name = await app.execute(() => {
      const tool = quillbarn.getAllTools()[0];
      quillbarn.toolRenderers[tool.name] = quillbarn.createDefaultToolView;
      return tool.name;
    });
    await app.execute((tool) => quillbarn.showToolDetail(tool), name);
    const view = await app.execute(() => {
      const detail = document.getElementById('tool-detail');
      return {
        header: [...detail.querySelector('.tool-detail-header').children].map(
            (child) =>
                [child.className, child.textContent.trim(), child.querySelector('svg') !== null]),
        body: detail.querySelector('.tool-detail-body').textContent.trim(),
      };
    });
    assert.deepEqual(view, {
      header: [
        ['tool-detail-back', '返回', true],
        ['tool-detail-icon', '', true],
        ['tool-detail-title', name, false],
        ['favourite-star', '', true],
      ],
      body: '功能开发中，敬请期待...',
    });
    await settleView(app);
    await app.click('#tool-back-btn');
    assert.equal(
        await app.execute(
            () => document.getElementById('tool-detail').classList.contains('hidden')),
        true);
  });
});
