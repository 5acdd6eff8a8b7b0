// "颜色拾取" in the real window: the initial colour, colours set in the field, and a colour
// picked in the platform's own chooser.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

describe('颜色拾取', () => {
  const app = useApp({injectScript: fakeClock});

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '颜色拾取');
  });

  const panelState = () => app.execute(() => {
    const panel = document.querySelector('#picker-result .tool-result');
    return panel && {
      header: panel.querySelector('.tool-result-header').textContent.trim(),
      hex: panel.querySelector('.picker-hex').textContent,
      rgb: panel.querySelector('.picker-rgb').textContent,
      swatch: getComputedStyle(panel.querySelector('.picker-swatch')).backgroundColor,
      copyButton: panel.querySelector('.copy-btn') !== null,
    };
  });

  const analyse = async () => {
    await app.click('#picker-analyze-btn');
    await app.waitFor('#picker-analyze-btn:not([disabled])');
    return panelState();
  };

  test('the view as built, and the initial colour analysed at once', async () => {
    const view = await app.execute(() => {
      const field = document.getElementById('picker-input');
      return {
        label: document.querySelector('.tool-form-label').textContent,
        type: field.type,
        value: field.value,
        height: getComputedStyle(field).height,
        button: document.getElementById('picker-analyze-btn').textContent.trim(),
        result: document.getElementById('picker-result').innerHTML,
      };
    });
    assert.deepEqual(view, {
      label: '选取颜色',
      type: 'color',
      value: '#4f46e5',
      height: '48px',
      button: '分析颜色',
      result: '',
    });
    assert.deepEqual(await analyse(), {
      header: '颜色分析',
      hex: 'HEX: #4f46e5',
      rgb: 'RGB: rgb(79, 70, 229)',
      swatch: 'rgb(79, 70, 229)',
      copyButton: false,
    });
  });

  test('colours held by the field, always named in lower case', async () => {
    const cases = [
      ['#000000', 'HEX: #000000', 'RGB: rgb(0, 0, 0)'],
      ['#FFFFFF', 'HEX: #ffffff', 'RGB: rgb(255, 255, 255)'],
      ['#0A7fC3', 'HEX: #0a7fc3', 'RGB: rgb(10, 127, 195)'],
    ];
    for (const [value, hex, rgb] of cases) {
      await app.execute((colour) => {
        document.getElementById('picker-input').value = colour;
      }, value);
      const panel = await analyse();
      assert.deepEqual([panel.hex, panel.rgb], [hex, rgb], value);
    }
  });

  test('a colour picked in the chooser is shown only once the button is pressed', async () => {
    await analyse();
    const before = await panelState();
    await app.click('#picker-input');
    const chooser = '^(Select Colou?r|选择颜色)$';
    // A swatch of the chooser's first row, away from the initial colour.
    await app.clickInNativeWindow(chooser, 243, 27);
    await app.waitFor(() => document.getElementById('picker-input').value !== '#4f46e5');
    // The chooser's default button keeps the pick; closing it otherwise would undo it.
    if (app.hasNativeWindow(chooser)) await app.pressKeyInNativeWindow(chooser, 'Return');
    const picked = await app.execute(() => document.getElementById('picker-input').value);
    assert.notEqual(picked, '#4f46e5');
    assert.deepEqual(await panelState(), before);
    const panel = await analyse();
    assert.equal(panel.hex, `HEX: ${picked}`);
    const [r, g, b] = [1, 3, 5].map((at) => parseInt(picked.slice(at, at + 2), 16));
    assert.equal(panel.rgb, `RGB: rgb(${r}, ${g}, ${b})`);
  });
});
