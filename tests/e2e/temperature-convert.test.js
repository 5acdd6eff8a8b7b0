// "温度转换" in the real window: the scale lists, conversions with two decimals, every message
// the number field lets through, and a failure leaving the earlier panel.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {converterView} from './lib/converter-view.js';
import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const SCALES = [['c', '摄氏 (℃)'], ['f', '华氏 (℉)'], ['k', '开尔文 (K)']];

describe('温度转换', () => {
  const app = useApp({injectScript: fakeClock});
  const view = converterView(app, 'temp', '#temp-convert-btn');
  const line = (text) => ({error: null, title: '转换结果', rows: null, line: text, swatch: null});

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '温度转换');
  });

  test('the view as built, converting its initial value', async () => {
    const built = await app.execute(() => {
      const input = document.getElementById('temp-input');
      const list = (id) => [...document.getElementById(id).options].map(
          (option) => [option.value, option.textContent]);
      return {
        labels:
            [...document.querySelectorAll('.tool-form-label')].map((label) => label.textContent),
        type: input.type,
        value: input.value,
        placeholder: input.placeholder,
        from: list('temp-from'),
        to: list('temp-to'),
        selected:
            [document.getElementById('temp-from').value, document.getElementById('temp-to').value],
      };
    });
    assert.deepEqual(built, {
      labels: ['输入温度', '从', '到'],
      type: 'number',
      value: '25',
      placeholder: '输入温度值',
      from: SCALES,
      to: SCALES,
      selected: ['c', 'f'],
    });
    assert.deepEqual(await view.press(), line('25℃ = 77.00℉'));
  });

  test('conversions through Celsius', async () => {
    const cases = [
      ['-40', 'f', 'c', '-40℉ = -40.00℃'],
      ['0', 'k', 'c', '0K = -273.15℃'],
      ['98.6', 'f', 'c', '98.6℉ = 37.00℃'],
      ['31.999', 'f', 'c', '31.999℉ = -0.00℃'],
      ['300', 'k', 'f', '300K = 80.33℉'],
      ['1e2', 'c', 'c', '100℃ = 100.00℃'],
      ['1e22', 'c', 'c', '1e+22℃ = 1e+22℃'],
      ['-500', 'c', 'k', '-500℃ = -226.85K'],
    ];
    for (const [text, from, to, expected] of cases) {
      assert.deepEqual(
          await view.run(text, {'temp-from': from, 'temp-to': to}), line(expected), text);
    }
  });

  test('every message, and a failure leaves the earlier panel in place', async () => {
    const kept = await view.run('0', {'temp-from': 'c', 'temp-to': 'k'});
    assert.deepEqual(kept, line('0℃ = 273.15K'));
    assert.deepEqual(await view.run(''), {...kept, error: '请输入温度值'});
    // The number field holds only numbers: anything else reads as empty.
    await app.type('#temp-input', '12abc');
    assert.deepEqual(await view.press(), {...kept, error: '请输入温度值'});
    // The next success hides the message and replaces the panel.
    assert.deepEqual(await view.run('100'), line('100℃ = 373.15K'));
  });
});
