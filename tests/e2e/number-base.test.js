// "数字进制转换" in the real window: exact integers in four bases from each input base, the
// longest number the field holds, every message, and a failure leaving the earlier panel.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {converterView} from './lib/converter-view.js';
import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const LABELS = ['二进制 (2):', '八进制 (8):', '十进制 (10):', '十六进制 (16):'];
const labelled = (values) => values.map((value, index) => [LABELS[index], value]);

describe('数字进制转换', () => {
  const app = useApp({injectScript: fakeClock});
  const view = converterView(app, 'num', '#num-convert-btn');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '数字进制转换');
  });

  test('the view as built, converting its initial value', async () => {
    const built = await app.execute(() => {
      const input = document.getElementById('num-input');
      const select = document.getElementById('num-from-base');
      return {
        labels:
            [...document.querySelectorAll('.tool-form-label')].map((label) => label.textContent),
        value: input.value,
        placeholder: input.placeholder,
        options: [...select.options].map((option) => [option.value, option.textContent]),
        selected: select.value,
        button: document.getElementById('num-convert-btn').textContent.trim(),
      };
    });
    assert.deepEqual(built, {
      labels: ['输入数字', '输入进制'],
      value: '255',
      placeholder: '输入要转换的数字',
      options: [
        ['10', '十进制 (10)'], ['2', '二进制 (2)'], ['8', '八进制 (8)'], ['16', '十六进制 (16)']
      ],
      selected: '10',
      button: '转换',
    });
    assert.deepEqual(await view.press(), {
      error: null,
      title: '转换结果',
      rows: labelled(['11111111', '377', '255', 'FF']),
      line: null,
      swatch: null,
    });
  });

  test('integers from every base, exactly at any size', async () => {
    const cases = [
      ['-255', '10', ['-11111111', '-377', '-255', '-FF']],
      ['-0x1f', '16', ['-11111', '-37', '-31', '-1F']],
      ['12abc', '10', ['1100', '14', '12', 'C']],
      ['102', '2', ['10', '2', '2', '2']],
      ['777', '8', ['111111111', '777', '511', '1FF']],
      [
        'FFFFFFFFFFFFFFFF', '16',
        ['1'.repeat(64), '1777777777777777777777', '18446744073709551615', 'FFFFFFFFFFFFFFFF']
      ],
      [
        '1000000000000000000000', '10',
        [
          '1101100011010111001001101011011100010111011110101000000000000000000000',
          '154327115334273650000000', '1000000000000000000000', '3635C9ADC5DEA00000'
        ]
      ],
    ];
    for (const [text, base, values] of cases) {
      const state = await view.run(text, {'num-from-base': base});
      assert.equal(state.error, null, text);
      assert.deepEqual(state.rows, labelled(values), `${text} in base ${base}`);
    }
  });

  test('the longest number the field holds converts; long lines show their beginning', async () => {
    // WebKit keeps at most 524,288 characters in a one-line field.
    await app.fill('#num-input', `${'f'.repeat(524288)}tail`);
    const held = await app.execute(() => document.getElementById('num-input').value.length);
    const digits = Math.min(held, 524288);
    const state = await view.run(
        await app.execute(() => document.getElementById('num-input').value),
        {'num-from-base': '16'});
    assert.equal(state.error, null);
    assert.deepEqual(state.rows.map(([, value]) => value.length), [20000, 20000, 20000, 20000]);
    assert.equal(state.rows[3][1], 'F'.repeat(20000));
    // 16^n - 1 has n·log10(16) decimal digits, rounded up.
    const lengths =
        [digits * 4, Math.ceil(digits * 4 / 3), Math.ceil(digits * Math.log10(16)), digits];
    const notes = await app.execute(
        () => [...document.querySelectorAll('#num-result .tool-result-note')].map(
            (note) => note.querySelector('span').textContent));
    assert.deepEqual(
        notes,
        lengths.map(
            (length) => `共 ${length.toLocaleString('en-US')} 个字符，仅显示前 20,000 个字符`));
    // The copy button beside the binary line copies all of it.
    await app.click('#num-result .converter-copy-btn');
    await app.waitFor(() => document.querySelector('#num-result .converter-copy-btn.copied'));
    assert.equal(app.clipboardText(), '1'.repeat(digits * 4));
  });

  test('every message, and a failure leaves the earlier panel in place', async () => {
    const kept = (await view.run('42', {'num-from-base': '10'})).rows;
    const cases = [
      ['', '10', '请输入数字'],
      [' \u3000\t', '16', '请输入数字'],
      ['9', '8', '无效的数字格式'],
      ['2', '2', '无效的数字格式'],
      ['0x', '16', '无效的数字格式'],
      ['-abc', '10', '无效的数字格式'],
    ];
    for (const [text, base, message] of cases) {
      const state = await view.run(text, {'num-from-base': base});
      assert.equal(state.error, message, JSON.stringify(text));
      assert.deepEqual(state.rows, kept, JSON.stringify(text));
    }
    // The next success hides the message and replaces the panel.
    const state = await view.run('0b101', {'num-from-base': '10'});
    assert.deepEqual(state, {
      error: null,
      title: '转换结果',
      rows: labelled(['0', '0', '0', '0']),
      line: null,
      swatch: null,
    });
  });
});
