// "Markdown 预览" in the real window: CommonMark with the common extensions, raw HTML shown as
// text, unsafe links dropped, and links that go to the system's handler without moving the page.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const PREVIEW = '#md-preview-btn';

describe('Markdown 预览', () => {
  const app = useApp({injectScript: fakeClock});
  const {run} = textTool(app, 'md');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'Markdown 预览');
  });

  // Fills the field, previews, and reads the panel back.
  async function preview(markdown) {
    await app.fill('#md-input', markdown);
    await app.click(PREVIEW);
    await app.waitFor(`${PREVIEW}:not([disabled])`);
    return app.execute(() => {
      const content = document.querySelector('#md-result .tool-result-content');
      return content && {html: content.innerHTML, text: content.textContent};
    });
  }

  test('the view as built', async () => {
    const view = await app.execute(
        (button) => ({
          label: document.querySelector('label[for="md-input"]').textContent,
          placeholder: document.getElementById('md-input').placeholder,
          height: document.getElementById('md-input').offsetHeight,
          button: document.querySelector(button).textContent.trim(),
          error: document.getElementById('md-error').className,
          result: document.getElementById('md-result').innerHTML,
        }),
        PREVIEW);
    assert.ok(view.height >= 200, `text area ${view.height} px high`);
    delete view.height;
    assert.deepEqual(view, {
      label: '输入 Markdown',
      placeholder: '# Hello World\n\nThis is **bold** and *italic* text.',
      button: '预览',
      error: 'tool-error',
      result: '',
    });
  });

  test('the placeholder text in the panel, its header, fonts and line height', async () => {
    await preview('# Hello World\n\nThis is **bold** and *italic* text.');
    const panel = await app.execute(() => {
      const content = document.querySelector('#md-result .tool-result-content');
      const style = getComputedStyle(content);

      return {
        header: document.querySelector('#md-result .tool-result-header').textContent.trim(),
        copyButtons: document.querySelectorAll('#md-result .copy-btn').length,
        html: content.innerHTML.trim(),
        // The page's body is set in the sans-serif font.
        sans: style.fontFamily === getComputedStyle(document.body).fontFamily,
        lineHeight:
            Math.round(parseFloat(style.lineHeight) / parseFloat(style.fontSize) * 100) / 100,
      };
    });
    assert.deepEqual(panel, {
      header: 'Markdown 预览',
      copyButtons: 0,
      html: '<h1>Hello World</h1>\n<p>This is <strong>bold</strong> and <em>italic</em> text.</p>',
      sans: true,
      lineHeight: 1.8,
    });
  });

  test(
      'lists, quotes, code, links, images and the common extensions render as markup', async () => {
        const markdown = [
          '1. one',
          '2. two',
          '',
          '> quoted',
          '',
          '```',
          'a < b',
          '```',
          '',
          '[site](https://example.com/a) ![dot](data:image/gif;base64,R0lGODlhAQABAAAAACw=)',
          '',
          '| a | b |',
          '|---|---|',
          '| 1 | 2 |',
          '',
          '~~gone~~ www.example.com',
          '',
          '- [x] done',
          '',
          '---',
        ].join('\n');
        await preview(markdown);
        const shape = await app.execute(() => {
          const content = document.querySelector('#md-result .tool-result-content');
          const tags = (css) => [...content.querySelectorAll(css)].map((node) => node.textContent);
          return {
            items: tags('ol > li'),
            quote: tags('blockquote p'),
            code: tags('pre > code'),
            links: [...content.querySelectorAll('a')].map((a) => a.getAttribute('href')),
            image: content.querySelector('img').getAttribute('src').slice(0, 14),
            cells: tags('table td'),
            deleted: tags('del'),
            checked: content.querySelector('li input[type="checkbox"]').checked,
            rules: content.querySelectorAll('hr').length,
          };
        });
        assert.deepEqual(shape, {
          items: ['one', 'two'],
          quote: ['quoted'],
          code: ['a < b\n'],
          links: ['https://example.com/a', 'http://www.example.com'],
          image: 'data:image/gif',
          cells: ['1', '2'],
          deleted: ['gone'],
          checked: true,
          rules: 1,
        });
      });

  test('raw HTML is shown as text and never runs; unsafe links are dropped', async () => {
    const panel = await preview(
        '<img src="x" onerror="window.__ran = 1">\n\na <b onmouseover="window.__ran = 2">b</b> ' +
        '[js](javascript:window.__ran=3) [d](data:text/html,x) ![web](https://example.com/p.png)');
    const markup = await app.execute(() => {
      const content = document.querySelector('#md-result .tool-result-content');
      return {
        elements: [...content.querySelectorAll('*')].map((node) => node.localName),
        links: [...content.querySelectorAll('a')].map((a) => a.getAttribute('href')),
        ran: window.__ran ?? null,
      };
    });
    assert.equal(
        panel.text,
        '<img src="x" onerror="window.__ran = 1">\na <b onmouseover="window.__ran = 2">b</b> js d web\n');
    // The web picture is not fetched: it becomes a link to itself.
    assert.deepEqual(markup, {
      elements: ['p', 'p', 'a'],
      links: ['https://example.com/p.png'],
      ran: null,
    });
  });

  test(
      'a link in the preview opens in the system handler; the page and the text stay', async () => {
        const markdown = '[site](https://example.com/from-preview) and [local](other.html#x)';
        await preview(markdown);
        const before = app.openedLinks().length;
        await app.click('#md-result a[href^="https"]');
        assert.deepEqual(
            (await app.waitForOpenedLinks(before + 1)).slice(before),
            ['https://example.com/from-preview']);
        // A relative link has nowhere to go: the click does nothing.
        await app.click('#md-result a[href^="other"]');
        // Time for a navigation that was wrongly allowed to replace the document.
        await new Promise((resolve) => setTimeout(resolve, 300));
        assert.equal(app.openedLinks().length, before + 1);
        assert.equal(await app.execute(() => document.getElementById('md-input')?.value), markdown);
      });

  test('a document too costly to render gives a message and keeps the earlier panel', async () => {
    await preview('# kept');
    assert.deepEqual(
        await run(PREVIEW, '&'.repeat(2_000_000)),
        {error: 'Markdown 文档过于复杂，预览所需内存超过 256 MiB', result: 'kept\n'});
  });

  test('the empty text gives an empty panel', async () => {
    assert.deepEqual(await preview(''), {html: '', text: ''});
  });
});
