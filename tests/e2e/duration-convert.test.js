// "时长转换" in the real window: the unit lists, conversions in the number text form, every
// message the number field lets through, and a failure leaving the earlier panel.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {converterView} from './lib/converter-view.js';
import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const UNITS = [
  ['ms', '毫秒 (ms)'], ['s', '秒 (s)'], ['min', '分钟 (min)'], ['h', '小时 (h)'], ['d', '天 (d)']
];

describe('时长转换', () => {
  const app = useApp({injectScript: fakeClock});
  const view = converterView(app, 'duration', '#duration-convert-btn');
  const line = (text) => ({error: null, title: '转换结果', rows: null, line: text, swatch: null});

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '时长转换');
  });

  test('the view as built, converting its initial value', async () => {
    const built = await app.execute(() => {
      const input = document.getElementById('duration-input');
      const list = (id) => [...document.getElementById(id).options].map(
          (option) => [option.value, option.textContent]);
      return {
        labels:
            [...document.querySelectorAll('.tool-form-label')].map((label) => label.textContent),
        type: input.type,
        value: input.value,
        placeholder: input.placeholder,
        from: list('duration-from'),
        to: list('duration-to'),
        selected: [
          document.getElementById('duration-from').value,
          document.getElementById('duration-to').value,
        ],
        sideBySide: document.getElementById('duration-from').closest('.tool-row') ===
            document.getElementById('duration-to').closest('.tool-row'),
      };
    });
    assert.deepEqual(built, {
      labels: ['输入时长', '从', '到'],
      type: 'number',
      value: '3600',
      placeholder: '输入数值',
      from: UNITS,
      to: UNITS,
      selected: ['s', 'min'],
      sideBySide: true,
    });
    assert.deepEqual(await view.press(), line('3600 s = 60 min'));
  });

  test('conversions between every kind of unit', async () => {
    const cases = [
      ['1', 'ms', 'd', '1 ms = 1.1574074074074074e-8 d'],
      ['1.1', 'h', 'min', '1.1 h = 66.00000000000001 min'],
      ['0.7', 'd', 'h', '0.7 d = 16.799999999999997 h'],
      ['0', 'min', 'ms', '0 min = 0 ms'],
      ['1e3', 's', 'min', '1e3 s = 16.666666666666668 min'],
      ['1e20', 'd', 'ms', '1e20 d = 8.64e+27 ms'],
    ];
    for (const [text, from, to, expected] of cases) {
      assert.deepEqual(
          await view.run(text, {'duration-from': from, 'duration-to': to}), line(expected), text);
    }
  });

  test('every message, and a failure leaves the earlier panel in place', async () => {
    await view.run('90', {'duration-from': 'min', 'duration-to': 'h'});
    const kept = line('90 min = 1.5 h');
    // The number field holds only numbers: anything else reads as empty.
    for (const [text, message] of [['', '请输入时长数值'], ['-1', '请输入有效的正数']]) {
      assert.deepEqual(await view.run(text), {...kept, error: message}, JSON.stringify(text));
    }
    await app.type('#duration-input', 'abc');
    assert.deepEqual(await view.press(), {...kept, error: '请输入时长数值'});
    // The next success hides the message and replaces the panel.
    assert.deepEqual(await view.run('2', {'duration-to': 'min'}), line('2 min = 2 min'));
  });
});
