// "Cron 表达式" in the real window, in New York, its page clock stopped at
// 2024-11-01 12:00 EDT: the view as built, the autumn hour that comes twice, the count chosen,
// and each message leaving the earlier panel. The expected times are Python's zoneinfo's.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {converterView} from './lib/converter-view.js';
import {openTool, reloadPage, useApp} from './lib/use-app.js';

process.env.TZ = 'America/New_York';

// The fake clock, starting at the chosen instant.
const clockFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'cron-e2e-'));
const clockScript = path.join(clockFolder, 'clock.js');
fs.writeFileSync(
    clockScript,
    `window.__fakeClockStart = ${Date.UTC(2024, 10, 1, 16)};\n` +
        fs.readFileSync(fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url)), 'utf8'));

describe('Cron 表达式', () => {
  const app = useApp({injectScript: clockScript});
  const view = converterView(app, 'cron', '#cron-btn');
  after(() => fs.rmSync(clockFolder, {recursive: true, force: true}));

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'Cron 表达式');
  });

  test('the view as built, with the next 10 weekday mornings', async () => {
    const built =
        await app.execute(() => ({
                            labels: [...document.querySelectorAll('.tool-form-label')].map(
                                (label) => label.textContent),
                            value: document.getElementById('cron-input').value,
                            count: document.getElementById('cron-count').value,
                            button: document.getElementById('cron-btn').textContent.trim(),
                          }));
    assert.deepEqual(built, {
      labels: ['输入 Cron 表达式 分钟 小时 日 月 星期，可在最前加秒，或 @daily 等', '列出执行时间'],
      value: '30 9 * * 1-5',
      count: '10',
      button: '解析',
    });
    assert.deepEqual(await view.press(), {
      error: null,
      title: '解析结果',
      rows: [
        ['含义:', '每周一至周五 09:30'],
        ['第 1 次:', '2024-11-04 09:30 周一 UTC-05:00'],
        ['第 2 次:', '2024-11-05 09:30 周二 UTC-05:00'],
        ['第 3 次:', '2024-11-06 09:30 周三 UTC-05:00'],
        ['第 4 次:', '2024-11-07 09:30 周四 UTC-05:00'],
        ['第 5 次:', '2024-11-08 09:30 周五 UTC-05:00'],
        ['第 6 次:', '2024-11-11 09:30 周一 UTC-05:00'],
        ['第 7 次:', '2024-11-12 09:30 周二 UTC-05:00'],
        ['第 8 次:', '2024-11-13 09:30 周三 UTC-05:00'],
        ['第 9 次:', '2024-11-14 09:30 周四 UTC-05:00'],
        ['第 10 次:', '2024-11-15 09:30 周五 UTC-05:00'],
      ],
      line: null,
      swatch: null,
    });
  });

  test('the hour the clocks repeat comes twice, five times listed', async () => {
    assert.deepEqual((await view.run('30 1 * * *', {'cron-count': '5'})).rows, [
      ['含义:', '每天 01:30'],
      ['第 1 次:', '2024-11-02 01:30 周六 UTC-04:00'],
      ['第 2 次:', '2024-11-03 01:30 周日 UTC-04:00'],
      ['第 3 次:', '2024-11-03 01:30 周日 UTC-05:00'],
      ['第 4 次:', '2024-11-04 01:30 周一 UTC-05:00'],
      ['第 5 次:', '2024-11-05 01:30 周二 UTC-05:00'],
    ]);
  });

  test('each message, leaving the earlier panel', async () => {
    const shown = await view.press();
    for (
        const [text, message] of [
            ['', '请输入 Cron 表达式，例如 30 9 * * 1-5'],
            ['0 24 * * *', '第 2 个字段（小时）：取值必须在 0 到 23 之间: 24'],
            ['0 0 * FOO *', '第 4 个字段（月）：无法识别的值: FOO'],
            [
              '* * *',
              'Cron 表达式应有 5 个字段（分钟 小时 日 月 星期）或 6 个字段（秒在最前），这里有 3 个'
            ],
            ['@reboot', '@reboot 在系统启动时执行，没有固定的执行时间'],
    ]) {
      const failed = await view.run(text);
      assert.equal(failed.error, message, text);
      assert.deepEqual(failed.rows, shown.rows, text);
      assert.equal(await app.execute(() => document.getElementById('cron-input').value), text);
    }
  });
});
