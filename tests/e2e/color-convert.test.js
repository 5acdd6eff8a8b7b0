// "颜色格式转换" in the real window: HEX and rgb() notations, the swatch, every message, and a
// failure leaving the earlier panel.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {converterView} from './lib/converter-view.js';
import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const panel = (hex, rgb, hsl, swatch) => ({
  error: null,
  title: '颜色信息',
  rows: [['HEX:', hex], ['RGB:', rgb], ['HSL:', hsl]],
  line: null,
  swatch,
});

const INDIGO = panel('#4f46e5', 'rgb(79, 70, 229)', 'hsl(243, 75%, 59%)', 'rgb(79, 70, 229)');

describe('颜色格式转换', () => {
  const app = useApp({injectScript: fakeClock});
  const view = converterView(app, 'color', '#color-convert-btn');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '颜色格式转换');
  });

  test('the view as built, converting its initial value', async () => {
    const built = await app.execute(() => {
      const input = document.getElementById('color-input');
      return {
        label: document.querySelector('.tool-form-label').textContent,
        value: input.value,
        placeholder: input.placeholder,
        button: document.getElementById('color-convert-btn').textContent.trim(),
        result: document.getElementById('color-result').innerHTML,
      };
    });
    assert.deepEqual(built, {
      label: '输入颜色 支持 HEX、RGB、HSL',
      value: '#4F46E5',
      placeholder: '例如: #4F46E5 或 rgb(79,70,229)',
      button: '转换',
      result: '',
    });
    assert.deepEqual(await view.press(), INDIGO);
    const swatchBox = await app.execute(() => {
      const swatch = getComputedStyle(document.querySelector('#color-result .color-swatch'));
      return [swatch.width, swatch.height, swatch.borderRadius];
    });
    assert.deepEqual(swatchBox, ['48px', '48px', '8px']);
  });

  test('HEX and rgb() notations', async () => {
    const cases = [
      ['#abc', panel('#aabbcc', 'rgb(170, 187, 204)', 'hsl(210, 25%, 73%)', 'rgb(170, 187, 204)')],
      ['rgb(79,70,229)', INDIGO],
      ['  rgb(79, 70,  229) ', INDIGO],
      ['#FF0001', panel('#ff0001', 'rgb(255, 0, 1)', 'hsl(360, 100%, 50%)', 'rgb(255, 0, 1)')],
      ['#1z2y3x', panel('#010203', 'rgb(1, 2, 3)', 'hsl(210, 50%, 1%)', 'rgb(1, 2, 3)')],
      // No range check; the swatch shows what CSS makes of it.
      ['rgb(300,0,0)', panel('#12c0000', 'rgb(300, 0, 0)', 'hsl(0, 143%, 59%)', 'rgb(255, 0, 0)')],
    ];
    for (const [text, expected] of cases) {
      assert.deepEqual(await view.run(text), expected, text);
    }
  });

  test('every message, and a failure leaves the earlier panel in place', async () => {
    const kept = await view.run('#4F46E5');
    const cases = [
      ['', '请输入颜色值'],
      [' \u3000', '请输入颜色值'],
      ['#4F46E5FF', '无法识别的颜色格式'],
      ['##4F46E', '无法识别的颜色格式'],
      ['#12zz56', '无法识别的颜色格式'],
      ['rgb( 79,70,229)', '无法识别的颜色格式'],
      ['rgba(79,70,229,1)', '无法识别的颜色格式'],
      ['RGB(79,70,229)', '无法识别的颜色格式'],
      ['hsl(243, 75%, 59%)', '无法识别的颜色格式'],
      ['<b>red</b>', '无法识别的颜色格式'],
    ];
    for (const [text, message] of cases) {
      assert.deepEqual(await view.run(text), {...kept, error: message}, JSON.stringify(text));
    }
    // The next success hides the message and replaces the panel.
    assert.deepEqual(
        await view.run('#000'), panel('#000000', 'rgb(0, 0, 0)', 'hsl(0, 0%, 0%)', 'rgb(0, 0, 0)'));
  });
});
