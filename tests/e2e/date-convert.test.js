// "日期格式转换" in the real window, in the Asia/Shanghai time zone: the seven rows, the common
// notations read as local time, every message, and a failure leaving the earlier panel.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {converterView} from './lib/converter-view.js';
import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

// The window reads local time from the zone it was started in.
process.env.TZ = 'Asia/Shanghai';

const LABELS = [
  'YYYY-MM-DD:', 'YYYY/MM/DD:', 'DD/MM/YYYY:', 'MM/DD/YYYY:', 'ISO 8601:', 'Unix 时间戳 (秒):',
  'Unix 时间戳 (毫秒):'
];

const labelled = (values) => values.map((value, index) => [LABELS[index], value]);

describe('日期格式转换', () => {
  const app = useApp({injectScript: fakeClock});
  const view = converterView(app, 'date', '#date-convert-btn');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '日期格式转换');
  });

  test('the view as built, converting its initial value', async () => {
    const built = await app.execute(() => {
      const input = document.getElementById('date-input');
      return {
        label: document.querySelector('.tool-form-label').textContent,
        value: input.value,
        placeholder: input.placeholder,
        button: document.getElementById('date-convert-btn').textContent.trim(),
        result: document.getElementById('date-result').innerHTML,
      };
    });
    assert.deepEqual(built, {
      label: '输入日期 支持多种日期格式',
      value: '2024-01-15',
      placeholder: '例如: 2024-01-15 或 01/15/2024',
      button: '转换',
      result: '',
    });
    assert.deepEqual(await view.press(), {
      error: null,
      title: '转换结果',
      rows: labelled([
        '2024-01-15', '2024/01/15', '15/01/2024', '01/15/2024', '2024-01-15T00:00:00.000Z',
        '1705276800', '1705276800000'
      ]),
      line: null,
      swatch: null,
    });
  });

  test('local notations and ISO 8601 forms', async () => {
    const cases = [
      [
        '01/15/2024',
        [
          '2024-01-15', '2024/01/15', '15/01/2024', '01/15/2024', '2024-01-14T16:00:00.000Z',
          '1705248000', '1705248000000'
        ],
      ],
      [
        '2024年1月5日 08:30',
        [
          '2024-01-05', '2024/01/05', '05/01/2024', '01/05/2024', '2024-01-05T00:30:00.000Z',
          '1704414600', '1704414600000'
        ],
      ],
      [
        '\u3000Jan 15 2024 ',
        [
          '2024-01-15', '2024/01/15', '15/01/2024', '01/15/2024', '2024-01-14T16:00:00.000Z',
          '1705248000', '1705248000000'
        ],
      ],
      [
        '2024-01-15T10:20+05:30',
        [
          '2024-01-15', '2024/01/15', '15/01/2024', '01/15/2024', '2024-01-15T04:50:00.000Z',
          '1705294200', '1705294200000'
        ],
      ],
      [
        '1969-12-31T23:59:59.999Z',
        [
          '1970-01-01', '1970/01/01', '01/01/1970', '01/01/1970', '1969-12-31T23:59:59.999Z', '-1',
          '-1'
        ],
      ],
      [
        '+275760-09-13T00:00:00Z',
        [
          '275760-09-13', '275760/09/13', '13/09/275760', '09/13/275760',
          '+275760-09-13T00:00:00.000Z', '8640000000000', '8640000000000000'
        ],
      ],
    ];
    for (const [text, values] of cases) {
      const state = await view.run(text);
      assert.equal(state.error, null, text);
      assert.deepEqual(state.rows, labelled(values), text);
    }
  });

  test('every message, and a failure leaves the earlier panel in place', async () => {
    const kept = (await view.run('2024-07-01')).rows;
    const cases = [
      ['', '请输入日期'],
      [' \t\u3000', '请输入日期'],
      ['2024-02-30', '无法识别的日期格式'],
      ['2023-02-29', '无法识别的日期格式'],
      ['2024-13-01', '无法识别的日期格式'],
      ['2024-01-15T24:00:01', '无法识别的日期格式'],
      ['1705276800', '无法识别的日期格式'],
      ['+275760-09-13T00:00:00.001Z', '无法识别的日期格式'],
      ['明天', '无法识别的日期格式'],
    ];
    for (const [text, message] of cases) {
      const state = await view.run(text);
      assert.equal(state.error, message, JSON.stringify(text));
      assert.deepEqual(state.rows, kept, JSON.stringify(text));
      assert.equal(
          await app.execute(() => document.getElementById('date-input').value), text,
          'the field keeps what was typed');
    }
    // The next success hides the message and replaces the panel.
    const state = await view.run('2024-01-15');
    assert.equal(state.error, null);
    assert.equal(state.rows[6][1], '1705276800000');
  });
});
