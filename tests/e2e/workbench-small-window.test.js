// The smallest window (800 by 500): with a tool open, its first field, its buttons and the top of
// its result panel are in view without scrolling; the category's header and the banner give way
// to the tool's own header only in a low window.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {freshPage, openTool, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

describe('small window', () => {
  const app = useApp({injectScript: fakeClock});
  beforeEach(() => freshPage(app));

  const layout = () => app.execute(() => {
    const bottom = (css) => document.querySelector(css)?.getBoundingClientRect().bottom ?? null;
    const top = (css) => document.querySelector(css)?.getBoundingClientRect().top ?? null;
    return {
      height: innerHeight,
      header: getComputedStyle(document.getElementById('content-header')).display !== 'none',
      banner: getComputedStyle(document.getElementById('smart-detection')).display !== 'none',
      field: bottom('#json-fmt-input'),
      buttons: bottom('#json-fmt-format-btn'),
      result: top('#json-fmt-result .tool-result'),
    };
  });

  for (const theme of ['light', 'dark']) {
    test(`at 800 by 500 a tool and the top of its result fit (${theme})`, async () => {
      await app.execute((dark) => quillbarn.setDarkTheme(dark), theme === 'dark');
      await app.setWindowSize(800, 500);
      try {
        await app.waitFor(() => innerHeight <= 500);
        await openTool(app, 'JSON 格式化');
        await textTool(app, 'json-fmt').run('#json-fmt-format-btn', '[1]');
        const shown = await layout();
        assert.deepEqual([shown.header, shown.banner], [false, false]);
        for (const part of ['field', 'buttons']) {
          assert.ok(
              shown[part] <= shown.height, `${part} ends at ${shown[part]} of ${shown.height}`);
        }
        assert.ok(shown.result + 40 <= shown.height, `the result starts at ${shown.result}`);
      } finally {
        await app.setWindowSize(1200, 800);
      }
    });
  }

  test('a tall window keeps the category header and the banner above an open tool', async () => {
    await app.waitFor(() => innerHeight > 720);
    await openTool(app, 'JSON 格式化');
    const shown = await layout();
    assert.deepEqual([shown.header, shown.banner], [true, true]);
  });
});
