// "JWT 签名/验证" in the real window.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

describe('JWT 签名/验证', () => {
  const app = useApp({injectScript: fakeClock});
  const {run} = textTool(app, 'jwt-sign');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, 'JWT 签名/验证');
  });

  test('gives the result or the message', async () => {
    assert.deepEqual(await run('#jwt-sign-btn', ''), {error: '请输入文本', result: null});
    assert.deepEqual(await run('#jwt-sign-btn', '匠匣'), {error: null, result: '匠匣'});
  });
});
