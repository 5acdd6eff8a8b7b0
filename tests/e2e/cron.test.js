// "Cron 表达式" in the real window.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

describe('Cron 表达式', () => {
  const app = useApp({injectScript: fakeClock});
  const {run} = textTool(app, 'cron');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'Cron 表达式');
  });

  test('gives the result or the message', async () => {
    assert.deepEqual(await run('#cron-btn', ''), {error: '请输入文本', result: null});
    assert.deepEqual(await run('#cron-btn', '匠匣'), {error: null, result: '匠匣'});
  });
});
