// "色盲模拟" in the real window: the four types, the forms of colour the reader takes, every
// message, and a failure leaving the earlier panel in place.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

describe('色盲模拟', () => {
  const app = useApp({injectScript: fakeClock});

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '色盲模拟');
  });

  // Reads the error line (null when hidden) and the panel: header and both swatches' colours.
  const viewState = () => app.execute(() => {
    const error = document.getElementById('cb-error');
    const panel = document.querySelector('#cb-result .tool-result');
    const colour = (css) => getComputedStyle(panel.querySelector(css)).backgroundColor;
    return {
      error: error.classList.contains('visible') ? error.textContent : null,
      panel: panel && {
        header: panel.querySelector('.tool-result-header').textContent.trim(),
        original: colour('.cb-swatch-original'),
        simulated: colour('.cb-swatch-simulated'),
        captions: [...panel.querySelectorAll('.tool-result-header ~ div .swatch-caption')]
                      .map((span) => span.textContent)
                      .filter(Boolean),
        values: [...panel.querySelectorAll('.swatch-value')].map((span) => span.textContent),
        // The arrow's tip: where it points, left or right.
        arrow:
            panel.querySelector('.swatch-pair-arrow svg').classList.contains('icon-chevron-right') ?
            'right' :
            'left',
      },
    };
  });

  const simulate = async (colour, type) => {
    await app.fill('#cb-input', colour);
    await app.execute((value) => {
      const select = document.getElementById('cb-type');
      select.value = value;
      select.dispatchEvent(new Event('change', {bubbles: true}));
    }, type);
    await app.click('#cb-simulate-btn');
    await app.waitFor('#cb-simulate-btn:not([disabled])');
    return viewState();
  };

  test('the view as built', async () => {
    const view =
        await app.execute(() => ({
                            labels: [...document.querySelectorAll('.tool-form-label')].map(
                                (label) => label.textContent),
                            value: document.getElementById('cb-input').value,
                            placeholder: document.getElementById('cb-input').placeholder,
                            options: [...document.getElementById('cb-type').options].map(
                                (option) => [option.value, option.textContent]),
                            selected: document.getElementById('cb-type').value,
                            button: document.getElementById('cb-simulate-btn').textContent.trim(),
                            result: document.getElementById('cb-result').innerHTML,
                          }));
    assert.deepEqual(view, {
      labels: ['输入颜色 (HEX)', '色盲类型'],
      value: '#4F46E5',
      placeholder: '#RRGGBB',
      options: [
        ['protanopia', '红色盲 (Protanopia)'],
        ['deuteranopia', '绿色盲 (Deuteranopia)'],
        ['tritanopia', '蓝色盲 (Tritanopia)'],
        ['achromatopsia', '全色盲 (Achromatopsia)'],
      ],
      selected: 'protanopia',
      button: '模拟',
      result: '',
    });
  });

  test('the initial colour simulated at once, by a real click', async () => {
    await app.click('#cb-simulate-btn');
    await app.waitFor('#cb-result .tool-result');
    assert.deepEqual(await viewState(), {
      error: null,
      panel: {
        header: '红色盲 模拟结果',
        original: 'rgb(79, 70, 229)',
        simulated: 'rgb(75, 75, 229)',
        captions: ['原始', '模拟'],
        values: ['#4F46E5', '#4B4BE5'],
        arrow: 'right',
      },
    });
    await app.click('#cb-result .cb-swatch-simulated-value');
    await app.waitFor('#cb-result .copy-tip');
    assert.equal(await app.clipboardText(), '#4B4BE5');
    assert.equal(
        await app.execute(() => document.querySelector('#cb-result .copy-tip').textContent),
        '已复制');
  });

  test('each type and each accepted form of colour', async () => {
    const cases = [
      ['#4F46E5', 'deuteranopia', '绿色盲', 'rgb(79, 70, 229)', 'rgb(76, 76, 229)'],
      ['#4F46E5', 'tritanopia', '蓝色盲', 'rgb(79, 70, 229)', 'rgb(79, 78, 160)'],
      ['#4F46E5', 'achromatopsia', '全色盲', 'rgb(79, 70, 229)', 'rgb(91, 91, 91)'],
      ['FF0000', 'protanopia', '红色盲', 'rgb(255, 0, 0)', 'rgb(145, 142, 0)'],
      ['4f46e5', 'protanopia', '红色盲', 'rgb(79, 70, 229)', 'rgb(75, 75, 229)'],
      [' #4F46E5 ', 'protanopia', '红色盲', 'rgb(79, 70, 229)', 'rgb(75, 75, 229)'],
      ['12#3456', 'tritanopia', '蓝色盲', 'rgb(18, 52, 86)', 'rgb(18, 54, 71)'],
      ['#ffffff', 'achromatopsia', '全色盲', 'rgb(255, 255, 255)', 'rgb(255, 255, 255)'],
      // A signed pair reads below 0; the swatch shows it clamped.
      ['-1ff7f', 'protanopia', '红色盲', 'rgb(0, 255, 127)', 'rgb(110, 112, 127)'],
    ];
    for (const [colour, type, shortName, original, simulated] of cases) {
      const {error, panel} = await simulate(colour, type);
      assert.equal(error, null, colour);
      const hex = (css) => `#${
                               css.match(/\d+/g)
                                   .map((channel) => Number(channel).toString(16).padStart(2, '0'))
                                   .join('')}`
                               .toUpperCase();
      assert.deepEqual(panel.values, [hex(original), hex(simulated)], `${colour} ${type}`);
      assert.deepEqual(
          [panel.header, panel.original, panel.simulated],
          [`${shortName} 模拟结果`, original, simulated], `${colour} ${type}`);
    }
  });

  test('every message, and a failure leaves the earlier panel in place', async () => {
    const earlier = await simulate('#FF0000', 'deuteranopia');
    const cases = [
      ['', '请输入颜色值'],
      [' \u3000 ', '请输入颜色值'],
      ['#FFF', '无效的颜色格式'],
      ['#4F46E5FF', '无效的颜色格式'],
      ['#GG0000', '无效的颜色格式'],
    ];
    for (const [colour, message] of cases) {
      assert.deepEqual(
          await simulate(colour, 'protanopia'), {error: message, panel: earlier.panel}, colour);
    }
    // The next success clears the message.
    assert.equal((await simulate('#000000', 'protanopia')).error, null);
  });

  test('changing the type alone does not recompute', async () => {
    const shown = await simulate('#FF0000', 'protanopia');
    await app.execute(() => {
      const select = document.getElementById('cb-type');
      select.value = 'achromatopsia';
      select.dispatchEvent(new Event('change', {bubbles: true}));
    });
    assert.deepEqual(await viewState(), shown);
  });
});
