// "密码生成" in the real window: the slider and its number, the character classes, the message
// when none is checked, and fresh passwords on every press.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

const GENERATE = '#pwd-generate-btn';
const CLASSES = {
  'pwd-upper': 'ABCDEFGHIJKLMNOPQRSTUVWXYZ',
  'pwd-lower': 'abcdefghijklmnopqrstuvwxyz',
  'pwd-digits': '0123456789',
  'pwd-symbols': '!@#$%^&*()_+-=[]{}|;:,.<>?',
};

describe('密码生成', () => {
  const app = useApp({injectScript: fakeClock});
  const {state: viewState, press} = textTool(app, 'pwd');

  // Moves the slider as a drag would: the value changes and an input event follows.
  const slide = (value) => app.execute((to) => {
    const slider = document.getElementById('pwd-length');
    slider.value = to;
    slider.dispatchEvent(new Event('input', {bubbles: true}));
    return document.getElementById('pwd-length-value').textContent;
  }, String(value));
  const check = (boxes) => app.execute((checked) => {
    for (const box of document.querySelectorAll('.tool-checkbox input')) {
      box.checked = checked.includes(box.id);
    }
  }, boxes);

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '密码生成');
  });

  test('the view as built', async () => {
    const view = await app.execute(() => {
      const slider = document.getElementById('pwd-length');
      return {
        labels:
            [...document.querySelectorAll('.tool-form-label')].map((label) => label.textContent),
        slider: [slider.type, slider.min, slider.max, slider.step, slider.value],
        shown: document.getElementById('pwd-length-value').textContent,
        boxes: [...document.querySelectorAll('.tool-checkbox')].map(
            (box) =>
                [box.querySelector('input').id, box.textContent,
                 box.querySelector('input').checked]),
        button: document.getElementById('pwd-generate-btn').textContent.trim(),
        // The error line stands between the check boxes and the button.
        errorAfterBoxes: document.querySelector('.tool-checkbox-group + #pwd-error') !== null,
      };
    });
    assert.deepEqual(view, {
      labels: ['密码长度', '包含字符'],
      slider: ['range', '4', '64', '1', '16'],
      shown: '16',
      boxes: [
        ['pwd-upper', '大写字母 A-Z', true],
        ['pwd-lower', '小写字母 a-z', true],
        ['pwd-digits', '数字 0-9', true],
        ['pwd-symbols', '特殊符号 !@#$%', true],
      ],
      button: '生成密码',
      errorAfterBoxes: true,
    });
    assert.deepEqual(await viewState(), {error: null, result: null});
  });

  test('passwords of the chosen length from the checked classes only', async () => {
    const first = (await press(GENERATE)).result;
    assert.equal(first.length, 16);
    const cases = [
      [4, ['pwd-digits']],
      [64, Object.keys(CLASSES)],
      [9, ['pwd-lower', 'pwd-symbols']],
      [30, ['pwd-upper']],
    ];
    for (const [length, boxes] of cases) {
      assert.equal(await slide(length), String(length));
      await check(boxes);
      const {error, result} = await press(GENERATE);
      assert.equal(error, null);
      assert.equal(result.length, length, result);
      const alphabet = boxes.map((box) => CLASSES[box]).join('');
      for (const character of result) assert.ok(alphabet.includes(character), result);
    }
    assert.notEqual((await press(GENERATE)).result, (await press(GENERATE)).result);
  });

  test('no class checked shows the message and keeps the earlier password', async () => {
    const kept = (await press(GENERATE)).result;
    await check([]);
    assert.deepEqual(await press(GENERATE), {error: '请至少选择一种字符类型', result: kept});
    await check(['pwd-digits']);
    const {error, result} = await press(GENERATE);
    assert.equal(error, null);
    assert.match(result, /^[0-9]{16}$/);
  });
});
