// "大小写转换" in the real window: five buttons, one conversion each, shown in the copy panel.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {openTool, reloadPage, textTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

describe('大小写转换', () => {
  const app = useApp({injectScript: fakeClock});
  const {run} = textTool(app, 'case');

  beforeEach(async () => {
    await reloadPage(app);
    await openTool(app, '大小写转换');
  });

  test('the view as built', async () => {
    const view =
        await app.execute(() => ({
                            label: document.querySelector('label[for="case-input"]').textContent,
                            placeholder: document.getElementById('case-input').placeholder,
                            buttons: [...document.querySelectorAll('.tool-btn')].map(
                                (button) => [button.id, button.textContent.trim()]),
                            result: document.getElementById('case-result').innerHTML,
                          }));
    assert.deepEqual(view, {
      label: '输入文本',
      placeholder: '输入要转换的文本',
      buttons: [
        ['case-upper-btn', '大写'],
        ['case-lower-btn', '小写'],
        ['case-title-btn', '首字母大写'],
        ['case-camel-btn', '驼峰式'],
        ['case-snake-btn', '蛇形式'],
      ],
      result: '',
    });
  });

  test('each mode over a table of texts', async () => {
    const cases = [
      ['upper', 'straße ǆ', 'STRASSE Ǆ'],
      ['lower', 'ΟΔΟΣ ΣΑΣ', 'οδος σας'],
      ['title', 'hello wORLD it\'s élan', 'Hello WORLD It\'S éLan'],
      ['camel', 'foo_bar-baz qux', 'fooBarBazQux'],
      ['camel', '_foo', 'Foo'],
      ['camel', 'a__', 'a_'],
      ['snake', 'Hello World', 'hello__world'],
      ['snake', 'XMLParser foo-bar', 'x_m_l_parser_foo-bar'],
      ['snake', '  Hello', '_hello'],
      ['upper', '', ''],
    ];
    for (const [mode, text, converted] of cases) {
      assert.deepEqual(
          await run(`#case-${mode}-btn`, text), {error: null, result: converted},
          `${mode} ${JSON.stringify(text)}`);
      assert.equal(await app.execute(() => document.getElementById('case-input').value), text);
    }
  });
});
