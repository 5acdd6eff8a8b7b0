// "时间戳转换" in the real window, in the Asia/Shanghai time zone: every notation of one value,
// the unit chosen over the size, a column converted the other way, "现在" and each message.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {converterView} from './lib/converter-view.js';
import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

// The window reads local time from the zone it was started in.
process.env.TZ = 'Asia/Shanghai';

describe('时间戳转换', () => {
  const app = useApp({injectScript: fakeClock});
  const view = converterView(app, 'timestamp', '#timestamp-convert-btn');
  const column = textTool(app, 'timestamp');
  const clockSeconds = async () => Math.floor(await app.execute(() => window.__clock.now()) / 1000);

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '时间戳转换');
  });

  test('the view as built, converting its initial value', async () => {
    const built =
        await app.execute(() => ({
                            labels: [...document.querySelectorAll('.tool-form-label')].map(
                                (label) => label.textContent),
                            value: document.getElementById('timestamp-input').value,
                            unit: document.getElementById('timestamp-unit').value,
                            buttons: [...document.querySelectorAll('.tool-btn')].map(
                                (button) => button.textContent.trim()),
                          }));
    assert.deepEqual(built, {
      labels: ['输入时间戳或日期 每行一个可整列转换', '时间戳单位'],
      value: '1717000000',
      unit: 'auto',
      buttons: ['转换', '现在'],
    });
    const {error, title, rows} = await view.press();
    assert.equal(error, null);
    assert.equal(title, '转换结果');
    assert.deepEqual(rows.slice(0, 11), [
      ['本地时间:', '2024-05-30 00:26:40 (UTC+08:00)'],
      ['UTC:', '2024-05-29 16:26:40'],
      ['ISO 8601:', '2024-05-29T16:26:40Z'],
      ['RFC 2822:', 'Thu, 30 May 2024 00:26:40 +0800'],
      ['Unix 时间戳 (秒):', '1717000000'],
      ['Unix 时间戳 (毫秒):', '1717000000000'],
      ['Unix 时间戳 (微秒):', '1717000000000000'],
      ['Unix 时间戳 (纳秒):', '1717000000000000000'],
      ['星期:', '星期四'],
      ['一年中的第几天:', '第 151 天'],
      ['ISO 周:', '2024-W22-4'],
    ]);
    assert.equal(rows[11][0], '相对现在:');
  });

  test('the chosen unit holds over the size, and dates are read to the nanosecond', async () => {
    const asMilliseconds = await view.run('1717000000', {'timestamp-unit': 'ms'});
    assert.deepEqual(asMilliseconds.rows[1], ['UTC:', '1970-01-20 20:56:40']);
    const rfc1123 = await view.run('Wed, 29 May 2024 08:26:40 GMT', {'timestamp-unit': 'auto'});
    assert.deepEqual(rfc1123.rows[4], ['Unix 时间戳 (秒):', '1716971200']);
    const precise = await view.run('2024-05-29T16:26:40.123456789Z');
    assert.deepEqual(precise.rows[7], ['Unix 时间戳 (纳秒):', '1717000000123456789']);
  });

  test('relative to the page clock, and "现在" writes the clock in the chosen unit', async () => {
    const earlier = await view.run(String(await clockSeconds() - 3 * 3600 - 5));
    assert.deepEqual(earlier.rows[11], ['相对现在:', '3 小时前']);

    await app.click('#timestamp-now-btn');
    await app.waitFor('#timestamp-convert-btn:not([disabled])');
    assert.equal(
        await app.execute(() => document.getElementById('timestamp-input').value),
        String(await clockSeconds()));
    assert.deepEqual((await view.state()).rows[11], ['相对现在:', '刚刚']);

    await app.execute(() => {
      document.getElementById('timestamp-unit').value = 'ns';
    });
    await app.click('#timestamp-now-btn');
    await app.waitFor('#timestamp-convert-btn:not([disabled])');
    const now = await app.execute(() => window.__clock.now());
    assert.equal(
        await app.execute(() => document.getElementById('timestamp-input').value), `${now}000000`);
  });

  test('one value a line converts the column the other way', async () => {
    await app.execute(() => {
      document.getElementById('timestamp-unit').value = 'auto';
    });
    assert.deepEqual(
        await column.run('#timestamp-convert-btn', '1717000000\n\n2024-05-30 00:26:40\n'),
        {error: null, result: '2024-05-30 00:26:40\n\n1717000000'});
    assert.deepEqual(await column.run('#timestamp-convert-btn', '1\nabc'), {
      error: '第 2 行：无法识别的时间戳或日期',
      result: '2024-05-30 00:26:40\n\n1717000000',
    });
  });

  test('each message, leaving the earlier panel', async () => {
    const shown = await view.press();
    for (const [text, message] of [
             ['', '请输入时间戳或日期'],
             ['abc', '无法识别的时间戳或日期'],
             ['99999999999999999999999', '时间戳超出可表示的范围'],
             ['1.0000000001', '小数位数超出纳秒精度'],
    ]) {
      const failed = await view.run(text);
      assert.equal(failed.error, message, text);
      assert.deepEqual(failed.rows, shown.rows, text);
    }
  });
});
