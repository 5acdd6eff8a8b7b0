// "SVG 预览" in the real window: a drawing shown as a picture, texts that draw nothing, scripts
// that never run, scaling of large drawings and the message for an empty field.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));
const SVG_NS = 'http://www.w3.org/2000/svg';

describe('SVG 预览', () => {
  const app = useApp({injectScript: fakeClock});

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'SVG 预览');
  });

  // Previews `text` and, once the picture has loaded or failed, reads the view.
  const preview = async (text) => {
    await app.fill('#svg-input', text);
    await app.click('#svg-preview-btn');
    await app.waitFor('#svg-preview-btn:not([disabled])');
    return app.executeAsync(async () => {
      const error = document.getElementById('svg-error');
      const image = document.querySelector('#svg-result img');
      if (image && !image.complete) {
        await new Promise((resolve) => {
          image.onload = image.onerror = resolve;
        });
      }
      const box = image?.getBoundingClientRect();
      const area = image?.parentElement.getBoundingClientRect();
      return {
        error: error.classList.contains('visible') ? error.textContent : null,
        header:
            document.querySelector('#svg-result .tool-result-header')?.textContent.trim() ?? null,
        alt: image?.alt ?? null,
        src: image?.src.slice(0, 5) ?? null,
        drawn: image ? image.naturalWidth > 0 : null,
        size: image ? [Math.round(box.width), Math.round(box.height)] : null,
        centre: image ?
            [
              Math.round(box.left + box.width / 2 - (area.left + area.width / 2)),
              Math.round(box.top + box.height / 2 - (area.top + area.height / 2)),
            ] :
            null,
        areaWidth: area ? Math.round(area.width) : null,
        markupInPage: document.querySelectorAll('#svg-result svg, #svg-result script').length,
      };
    });
  };

  test('the view as built', async () => {
    const view =
        await app.execute(() => ({
                            label: document.querySelector('.tool-form-label').textContent,
                            field: document.getElementById('svg-input').tagName,
                            value: document.getElementById('svg-input').value,
                            placeholder: document.getElementById('svg-input').placeholder,
                            button: document.getElementById('svg-preview-btn').textContent.trim(),
                            result: document.getElementById('svg-result').innerHTML,
                          }));
    assert.deepEqual(view, {
      label: '输入 SVG 代码',
      field: 'TEXTAREA',
      value: '',
      placeholder:
          '<svg viewBox=\'0 0 100 100\'><circle cx=\'50\' cy=\'50\' r=\'40\' fill=\'#4F46E5\'/></svg>',
      button: '预览',
      result: '',
    });
  });

  test('a circle in the SVG namespace is shown centred, as a picture', async () => {
    const view = await preview(`  <svg xmlns="${SVG_NS}" width="120" height="80">
      <circle cx="60" cy="40" r="30" fill="#4F46E5"/></svg>\n`);
    assert.deepEqual(view, {
      error: null,
      header: 'SVG 预览',
      alt: 'SVG Preview',
      src: 'blob:',
      drawn: true,
      size: [120, 80],
      centre: [0, 0],
      areaWidth: view.areaWidth,
      markupInPage: 0,
    });
  });

  test('an svg root in no namespace is drawn; text that is no SVG says why', async () => {
    const plain = await preview(
        '<svg viewBox=\'0 0 100 100\'><circle cx=\'50\' cy=\'50\' r=\'40\' fill=\'#4F46E5\'/></svg>');
    assert.deepEqual([plain.error, plain.header, plain.drawn], [null, 'SVG 预览', true]);
    const texts = [
      [
        `<svg xmlns="${SVG_NS}"><circle r="4"></svg>`,
        '无效的 SVG: 第 1 行第 61 列：开始标签 <circle>（第 1 行）与结束标签 </svg> 不匹配'
      ],
      ['just words', '无效的 SVG: 第 1 行第 1 列：文档为空，或没有以 \'<\' 开始的根元素'],
      [
        `<html xmlns="http://www.w3.org/1999/xhtml"><body>x</body></html>`,
        '无效的 SVG: 根元素是 html，不是 svg'
      ],
    ];
    for (const [text, message] of texts) {
      const view = await preview(text);
      // The message, and the earlier picture as it was: never a broken one.
      assert.deepEqual(
          [view.error, view.header, view.drawn, view.size, view.markupInPage],
          [message, 'SVG 预览', true, plain.size, 0], text);
    }
  });

  test('scripts and event attributes in the SVG never run', async () => {
    await app.execute(() => {
      window.__svgRan = [];
    });
    const view = await preview(`<svg xmlns="${SVG_NS}" width="50" height="50"
        onload="top.__svgRan.push('onload')">
      <script>top.__svgRan.push('script'); parent.document.title = 'taken';</script>
      <rect width="50" height="50" fill="red" onclick="top.__svgRan.push('click')"/>
      <image href="https://example.com/x.png" width="10" height="10"/></svg>`);
    assert.equal(view.drawn, true);
    await app.click('#svg-result img');
    assert.deepEqual(await app.execute(() => [window.__svgRan, document.title]), [[], '匠匣']);
    assert.equal(view.markupInPage, 0);
  });

  test('a large drawing is scaled down to 400 px high and to the panel\'s width', async () => {
    const tall = await preview(`<svg xmlns="${SVG_NS}" width="300" height="1200"><rect
        width="300" height="1200" fill="teal"/></svg>`);
    assert.deepEqual(tall.size, [100, 400]);
    const wide = await preview(`<svg xmlns="${SVG_NS}" width="6000" height="300"><rect
        width="6000" height="300" fill="teal"/></svg>`);
    assert.ok(wide.size[0] <= wide.areaWidth, JSON.stringify(wide));
    assert.equal(wide.size[1], Math.round(wide.size[0] * 300 / 6000));
  });

  test('an empty field shows its message and keeps the earlier picture', async () => {
    const shown = await preview(`<svg xmlns="${SVG_NS}" width="40" height="40"/>`);
    for (const text of ['', ' \n\t\u3000']) {
      const view = await preview(text);
      assert.deepEqual(
          [view.error, view.header, view.size], ['请输入 SVG 代码', 'SVG 预览', shown.size], text);
    }
  });
});
