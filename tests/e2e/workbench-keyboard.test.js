// The keyboard in a tool's view: Enter in a one-line field and Ctrl+Enter run the tool's main
// action, Escape leaves a field and then the view, Ctrl+F reaches the search, and "?" or Ctrl+/
// show the sheet of shortcuts.
import assert from 'node:assert/strict';
import {beforeEach, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {catalogue as readCatalogue} from '../../tools/declarations.mjs';

import {freshPage, openTool, useApp} from './lib/use-app.js';

const fakeClock = fileURLToPath(new URL('./lib/fake-clock.js', import.meta.url));

describe('keyboard', () => {
  const app = useApp({injectScript: fakeClock});
  beforeEach(() => freshPage(app));

  // A key press on the element `css` (or the focused one), as the keyboard would deliver it.
  const press = (key, modifiers = {}, css = null) => app.execute((pressed, held, selector) => {
    const target = (selector && document.querySelector(selector)) ?? document.activeElement;
    target.focus();
    return target.dispatchEvent(
        new KeyboardEvent('keydown', {key: pressed, bubbles: true, cancelable: true, ...held}));
  }, key, modifiers, css);
  const resultText = (id) => app.execute(
      (panel) => document.querySelector(`#${panel} .tool-result-content`)?.textContent ?? null, id);
  const settle = () => app.waitFor(() => !document.querySelector('#tool-detail button[disabled]'));

  test(
      'Enter in a one-line field runs the main action; in a text area it stays a line break',
      async () => {
        await openTool(app, 'HTTP 状态码查询');
        await app.fill('#http-input', '404');
        assert.equal(await press('Enter', {}, '#http-input'), false, 'Enter is taken');
        await settle();
        assert.equal(
            await app.execute(
                () => document.querySelector('#http-result .http-status-line')?.textContent),
            '404 Not Found');

        await openTool(app, 'JSON 格式化');
        await app.fill('#json-fmt-input', '[1,2]');
        assert.equal(await press('Enter', {}, '#json-fmt-input'), true, 'Enter is left alone');
        assert.equal(await resultText('json-fmt-result'), null);
      });

  test('Ctrl+Enter runs the main action from anywhere in the view', async () => {
    await openTool(app, 'JSON 格式化');
    await app.fill('#json-fmt-input', '[1,2]');
    await press('Enter', {ctrlKey: true}, '#json-fmt-input');
    await settle();
    assert.equal(await resultText('json-fmt-result'), '[\n  1,\n  2\n]');
    await app.fill('#json-fmt-input', '{"a":1}');
    await press('Enter', {ctrlKey: true}, '#tool-detail .tool-detail-title');
    await settle();
    assert.equal(await resultText('json-fmt-result'), '{\n  "a": 1\n}');
  });

  test('Escape leaves the field first, then the view', async () => {
    await openTool(app, 'JSON 格式化');
    await app.fill('#json-fmt-input', 'kept');
    await press('Escape', {}, '#json-fmt-input');
    assert.notEqual(await app.execute(() => document.activeElement.id), 'json-fmt-input');
    assert.equal(await app.execute(() => quillbarn.state.currentToolName), 'JSON 格式化');
    await press('Escape', {}, '#tool-detail .tool-detail-title');
    assert.equal(await app.execute(() => quillbarn.state.currentToolName), null);
    assert.equal(
        await app.execute(
            () => getComputedStyle(document.getElementById('tool-grid')).display !== 'none'),
        true);
  });

  test('Ctrl+F focuses the search field', async () => {
    await openTool(app, 'JSON 格式化');
    assert.equal(await press('f', {ctrlKey: true}, '#json-fmt-input'), false);
    assert.equal(await app.execute(() => document.activeElement.id), 'search-input');
  });

  test('"?" and Ctrl+/ open and close the sheet of shortcuts; Escape closes it', async () => {
    const sheet = () => app.execute(() => {
      const shown = document.getElementById('shortcut-sheet');
      return shown ? [...shown.querySelectorAll('.shortcut-keys')].map((cell) => cell.textContent) :
                     null;
    });
    await app.execute(() => document.activeElement.blur());
    await press('?', {}, 'body');
    assert.deepEqual(await sheet(), [
      'Ctrl+K、Ctrl+F、/', 'Enter', '↑ ↓', 'Ctrl+Shift+V', 'Enter', 'Ctrl+Enter', 'Esc', '?、Ctrl+/'
    ]);
    await press('/', {ctrlKey: true}, 'body');
    assert.equal(await sheet(), null);
    await press('/', {ctrlKey: true}, 'body');
    assert.notEqual(await sheet(), null);
    await press('Escape', {}, 'body');
    assert.equal(await sheet(), null);
    // Typed into a field, "?" is a character.
    await openTool(app, 'JSON 格式化');
    assert.equal(await press('?', {}, '#json-fmt-input'), true);
    assert.equal(await sheet(), null);
  });

  test('every tool names a main action that its view has', async () => {
    const missing = [];
    for (const category of readCatalogue().categories) {
      for (const tool of category.tools) {
        if (!tool.mainAction) continue;
        await openTool(app, tool.name);
        const found = await app.execute(
            (action) => Boolean(document.querySelector(
                `#tool-detail button[data-command="${action}"], #tool-detail button#${action}`)),
            tool.mainAction);
        if (!found) missing.push(`${tool.name}: ${tool.mainAction}`);
      }
    }
    assert.deepEqual(missing, []);
  });
});
